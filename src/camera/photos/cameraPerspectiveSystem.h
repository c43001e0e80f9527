#pragma once
#include "core/audio/AudioElement.h"

namespace Torvane {

class playerComponentsManager;
class smartphoneDevice;

/// A puzzle solved by a photo: stand near `positionToStay`, face `positionToLook` and photograph, with the carried
/// phone, every object of `objectToLookList`. While the player is inside the zone a beep repeats faster and higher the
/// nearer the spot. A correct photo solves the zone once: a sound, objects shown and hidden, and an event.
class cameraPerspectiveSystem : public Component {
public:
    // The photo to take
    Ref<Transform> positionToStay;
    Ref<Transform> positionToLook;
    List<Ref<SceneObject>> objectToLookList;  ///< Must all be in the phone's picture.
    float maxDistance = 0;  ///< Metres from `positionToStay`.
    float maxAngle = 0;  ///< Degrees between the camera's forward axis and `positionToLook`; the limit fails.
    LayerMask layerForUsers;

    // Sounds
    bool useProximitySound = false;
    Ref<AudioClip> proximitySound;
    Shared<AudioElement> proximityAudioElement = makeShared<AudioElement>();
    Ref<AudioSource> bipAudioSource;
    float maxPitchValue = 3;
    bool useCaptureSound = false;
    Ref<AudioClip> captureSound;
    Shared<AudioElement> captureAudioElement = makeShared<AudioElement>();
    Ref<AudioSource> captureAudioSource;

    // When solved
    bool activateObjectOnCapture = false;
    List<Ref<SceneObject>> objectToActiveList;
    bool disableObjectOnCapture = false;
    List<Ref<SceneObject>> objectToDisableList;
    bool useEventFunction = false;
    Event<> eventFunction;

    bool showDebugPrint = false;
    // Drawn in an editor only
    bool showGizmo = true;
    float gizmoArrowLength = 1;
    float gizmoArrowAngle = 20;
    Color gizmoArrowColor{1, 1, 1, 1};

    // State
    bool captureTakenCorrectly = false;  ///< Solved.
    bool playerInside = false;
    Ref<SceneObject> currentPlayer;
    Ref<playerComponentsManager> mainPlayerComponentsManager;
    Ref<smartphoneDevice> smartphoneDeviceManager;
    bool usingScreenSpaceCamera = false;
    float triggerDistance = 0;  ///< From the spot, on entry.
    float distancePercentage = 1;
    float soundRate = 0;  ///< Seconds until the next beep.
    float lastTimePlayed = 0;
    Vec3 screenPoint;
    bool targetOnScreen = false;
    float screenWidth = 0;
    float screenHeight = 0;

    void checkCurrentPlayerPosition(Ref<Transform> playerPosition, Ref<Transform> cameraTransform,
                                    Ref<Camera> deviceCamera);
    void updateSystem();
    void checkTriggerInfo(Ref<Collider> collider, bool isEnter);
    void playSound();
    void InitializeAudioElements();

protected:
    void onStart() override;
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;

private:
    bool allObjectsOnScreen(Ref<Camera> deviceCamera);
    void solve();
    Routine updateRoutine();
    RoutineHandle updateCoroutine;
};

}
