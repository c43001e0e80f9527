#pragma once
#include "core/events/eventParameters.h"

namespace Torvane {

class headBob;
class headTrack;
class menuPause;
class playerCamera;
class playerController;
class playerInputManager;
class playerStatesManager;

/// Freezes a player, its camera rig, its input and its HUD for a cut-scene, and gives them back afterwards.
class pauseOrResumePlayerControllerAndCameraSystem : public Component {
public:
    // The player
    bool searchPlayerOnSceneIfNotAssigned = true;
    bool assignPlayerManually = false;
    Ref<SceneObject> currentPlayer;

    // While paused
    bool unlockCursor = false;
    bool activatePlayerMeshModel = true;  ///< The body shows, even in first person.
    bool pauseEscapeMenu = false;
    bool disableSecondaryPlayerHUD = false;
    bool disableAllPlayerHUD = true;
    bool disableTouchControls = true;
    bool disableDynamiUIElements = false;
    bool resumePlayerAfterDelay = false;
    float delayToResumePlayer = 0;  ///< Seconds of game time.

    // The camera
    bool cameraIsMoved = false;  ///< It leaves its rig; end the pause with `resetCameraPosition`.
    bool setNewCameraParent = false;
    Ref<Transform> newCameraParent;
    float resetCameraPositionSpeed = 0;  ///< Metres a second.
    bool setCameraDirectionAtEnd = false;
    Ref<Transform> cameraDirection;  ///< The rig takes its rotation.
    Ref<Transform> pivotDirection;  ///< The rig's pivot takes its local rotation.

    // Events
    bool useEventOnPause = false;
    Event<> eventOnPause;
    eventParameters::eventToCallWithGameObject eventToSendCamera;  ///< Just before `eventOnPause`.
    bool useEventOnResume = false;
    Event<> eventOnResume;

    // State
    bool playerAssignedProperly = false;
    bool playerComponentsPaused = false;
    bool playerIsDriving = false;
    bool usingDevicePreviously = false;
    bool headScaleChanged = false;
    Ref<Transform> previousCameraParent;
    Vec3 previousCameraPosition;

    Ref<playerController> playerControllerManager;
    Ref<playerCamera> playerCameraManager;
    Ref<Transform> mainCamera;
    Ref<headBob> headBobManager;
    Ref<playerStatesManager> statesManager;
    Ref<menuPause> pauseManager;
    Ref<playerInputManager> playerInput;
    Ref<headTrack> mainHeadTrack;

    void getCurrentPlayer(Ref<SceneObject> player);
    void findPlayerOnScene();
    void pauseOrPlayPlayerComponents(bool pause);

    void resumePlayerAfterTimeDelay();
    void stopResumePlayerAfterTimeDelay() { stopRoutine(resumeRoutine); }

    /// Glides a moved camera back to its rig, and then resumes the player.
    void resetCameraPosition();
    void setCameraDirection();

protected:
    void onStart() override;

private:
    bool acceptsRequest(bool pause);
    void pauseCharacter(bool pause);
    void showHead(bool pause);
    void showBody(bool pause);
    void freeCursor(bool pause);
    void showHUD(bool shown);
    void handOverCamera();
    Routine resumeAfterDelay();
    Routine returnCamera();

    RoutineHandle resumeRoutine;
    RoutineHandle cameraReturnRoutine;
};

}
