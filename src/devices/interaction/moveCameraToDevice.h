#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class footStepManager;
class grabObjects;
class headBob;
class headTrack;
class menuPause;
class playerCamera;
class playerController;
class playerWeaponsManager;
class usingDevicesSystem;

/// Glides the player's camera to a viewpoint of a device (a terminal screen, a keypad) while it is in use, freezes the
/// character there, and gives everything back when the use ends.
class moveCameraToDevice : public Component {
public:
    // The move
    bool cameraMovementActive = true;  ///< Without it the camera stays where it is.
    Ref<Transform> cameraPosition;  ///< The viewpoint, which the camera becomes a child of. This object when empty.
    bool smoothCameraMovement = true;  ///< Over time, or else in one jump.
    bool useFixedLerpMovement = true;
    float fixedLerpMovementSpeed = 2;  ///< Whole ways a second.
    float cameraMovementSpeedThirdPerson = 1;  ///< Units a second, when the move goes by distance.
    float cameraMovementSpeedFirstPerson = 0.2f;
    bool secondMoveCameraToDevice = false;  ///< Moves the camera but leaves the character to the first mover.
    bool ignoreMoveCameraFunctionEnabled = false;  ///< Every request is ignored.

    // The cursor
    bool unlockCursor = true;
    bool ignoreHideCursorOnClick = false;
    bool setNewMouseCursorControllerSpeed = false;
    float newMouseCursroControllerSpeed = 0;

    // The body
    bool disablePlayerMeshGameObject = true;  ///< The body is hidden while in use.
    bool enablePlayerMeshGameObjectIfFirstPersonActive = false;  ///< The mesh is shown in first person while in use.
    bool ignoreFBAActiveIfDisablePlayerMesh = false;  ///< Hide the body under full-body awareness too.
    bool ignoreCameraPositionAdjusmentOnFBA = false;  ///< Under full-body awareness only the camera turns.

    // Weapons
    bool disableWeaponsCamera = false;
    bool keepWeaponsIfCarrying = false;
    bool drawWeaponsIfPreviouslyCarrying = false;
    bool keepOnlyIfPlayerIsOnFirstPerson = false;
    bool disableWeaponsDirectlyOnStart = false;  ///< Put away at once instead of holstered.
    bool carryWeaponOnLowerPositionActive = false;  ///< For the free-interaction pair.

    // The camera on exit
    bool setPlayerCameraRotationOnExit = false;
    Ref<Transform> playerPivotTransformThirdPerson;
    Ref<Transform> playerCameraTransformThirdPerson;
    Ref<Transform> playerPivotTransformFirstPerson;
    Ref<Transform> playerCameraTransformFirstPerson;

    // Aligning the character with the viewpoint
    bool alignPlayerWithCameraPositionOnStartUseDevice = false;
    bool alignPlayerWithCameraPositionOnStopUseDevice = false;
    bool alignPlayerWithCameraRotationOnStartUseDevice = false;
    bool alignPlayerWithCameraRotationOnStopUseDevice = false;
    Ref<Transform> customAlignPlayerTransform;  ///< Instead of the viewpoint.
    bool resetPlayerCameraDirection = false;  ///< The look angles become zero on start.

    // What is hidden while in use
    bool disableSecondaryPlayerHUD = true;
    bool disableAllPlayerHUD = false;
    bool disableTouchControls = false;
    bool disableInteractionTouchButtonOnUsingDevice = false;

    // For the editor
    bool showGizmo = false;
    float gizmoRadius = 0.1f;
    Color gizmoArrowColor = Color::white;
    float gizmoArrowLineLength = 0.5f;
    float gizmoArrowLength = 0.3f;
    float gizmoArrowAngle = 20;  ///< Degrees.

    // State
    bool deviceEnabled = false;
    bool movingCamera = false;
    bool carryingWeaponsPreviously = false;
    bool firstPersonActive = false;
    bool previouslyIconButtonActive = false;
    Ref<Transform> cameraParentTransform;  ///< The camera's parent before the move.
    Vec3 mainCameraTargetPosition;
    Quat mainCameraTargetRotation;

    // The player's parts
    Ref<SceneObject> currentPlayer;
    Ref<playerController> playerControllerManager;
    Ref<playerCamera> playerCameraManager;
    Ref<Transform> mainCamera;
    Ref<usingDevicesSystem> usingDevicesManager;
    Ref<headBob> headBobManager;
    Ref<playerWeaponsManager> weaponsManager;
    Ref<footStepManager> stepManager;
    Ref<menuPause> pauseManager;
    Ref<grabObjects> grabObjectsManager;
    Ref<headTrack> headTrackManager;

    void setCurrentPlayer(Ref<SceneObject> player);
    void moveCamera(bool state);
    void hasSecondMoveCameraToDevice() { secondMoveCameraToDevice = true; }
    void stopMovement();
    bool isCameraMoving() const { return movingCamera; }

    // For designer-wired events
    void enableFreeInteractionState();
    void disableFreeInteractionState();
    void setCurrentPlayerUseDeviceButtonEnabledState(bool state);

protected:
    void onStart() override;

private:
    void enterUsingDeviceState();
    void leaveUsingDeviceState();
    void keepWeapons();
    void drawWeaponsAgain();
    void setBodyVisible(bool visible);
    void moveCameraUnderViewpoint();
    void alignPlayerOnStart();
    void alignPlayerOnStop();
    void turnCameraBackOnExit();
    void moveCameraAndHeadTrack();
    void handleCursor();
    bool firstPersonNow() const;
    float currentSpeed() const;

    Routine adjustCamera();
    Routine adjustHeadTrack();
    RoutineHandle cameraRoutine;
    RoutineHandle headTrackRoutine;
};

}
