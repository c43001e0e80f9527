#pragma once
#include "core/audio/AudioElement.h"

namespace Torvane {

class cameraCaptureSystem;
class cameraPerspectiveSystem;
class eventObjectFoundOnRaycastSystem;
class overrideElementControlSystem;
class playerWeaponSystem;
class playerWeaponsManager;

/// A phone held like a weapon and used as a camera. Turned on, its screen shows what its own camera sees; it zooms,
/// and takes photos with a short flash and a sound. A photo can be stored in the gallery, solve a perspective puzzle,
/// tell the objects it shows that they were photographed, and take control of a remote-controllable object.
class smartphoneDevice : public Component {
public:
    // Photos
    bool canMakePhotos = false;
    bool usePhotoSound = false;
    Ref<AudioClip> photoSound;
    Shared<AudioElement> photoAudioElement = makeShared<AudioElement>();
    bool canUseFlash = false;
    float flashDuration = 0.1f;  ///< Seconds of game time that the flash shows.
    bool storeCapturesEnabled = true;  ///< Through the player's `cameraCaptureSystem`.

    // What a photo finds
    bool useCapsuleRaycast = false;  ///< Every object around the aim line, not only the first hit.
    float capsuleCastRadius = 0;  ///< Metres.
    bool canUseZoom = false;
    float maxZoomAmout = 0;  ///< Degrees of field of view.
    float minZoomAmount = 0;  ///< Degrees.
    float zoomSpeed = 0;  ///< Degrees per second.
    bool checkObjectFoundOnCapture = false;
    LayerMask layerToCheckObjectFound;
    float rayDistanceToCheckObjectFound = 0;  ///< Metres.
    Ref<Transform> raycastTransform;  ///< The player camera's when empty.
    bool useOverrideSystemOnCapture = false;  ///< A photo takes control of the object it shows.
    bool sendObjectOnCapture = false;
    Ref<SceneObject> objectToSendOnCapture;
    bool useEventOnCapture = false;
    Event<> eventOnCapture;
    bool useEventsOnCameraViewChange = false;
    Event<> eventOnCameraViewChangeToThirdPerson;
    Event<> eventOnCameraViewChangeToFirstPerson;
    bool useEventsOnSmartphoneTurnOnOff = false;
    Event<> eventOnSmartphoneTurnedOn;
    Event<> eventOnSmartphoneTurnedOff;
    bool showDebugPrint = false;

    // Scene
    Ref<SceneObject> smartphoneCamera;
    Ref<SceneObject> smartphoneScreenCanvas;
    Ref<SceneObject> smartphoneScreenCenter;
    Ref<SceneObject> cameraFlash;
    Ref<Transform> mainScreenCenter;
    Ref<Transform> screenCenter;
    Ref<AudioSource> mainAudioSource;
    Ref<Camera> smartphoneMainCamera;
    Ref<playerWeaponSystem> weaponManager;
    Ref<playerWeaponsManager> mainPlayerWeaponsManager;  ///< The weapon's when empty.
    Ref<eventObjectFoundOnRaycastSystem> mainEventObjectFoundOnRaycastSystem;

    // State
    bool firstPersonActive = false;
    bool isActivated = false;
    bool perspectiveSystemLocated = false;
    Ref<cameraPerspectiveSystem> currentPerspectiveSystem;
    Ref<Transform> playerCameraTransform;
    Ref<cameraCaptureSystem> cameraCaptureManager;
    bool cameraCaptureManagerLocated = false;
    Ref<overrideElementControlSystem> mainOverrideElementControlSystem;
    RaycastHit hit;
    List<RaycastHit> hits;
    bool changingZoom = false;
    float currentFov = 0;
    float zoomDirection = -1;
    bool componentsInitialized = false;

    void turnOn() { setSmartphoneState(true); }
    void turnOff() { setSmartphoneState(false); }
    void changeSmartphoneState() { setSmartphoneState(!isActivated); }
    void setSmartphoneState(bool state);
    void takePhoto();
    void changeZoom() { changingZoom = !changingZoom; }
    void rotateScreenToRight();
    void rotateScreenToLeft();
    void setFirstOrThirdPersonViewState(bool state);
    void setCurrentPerspectiveSystem(Ref<cameraPerspectiveSystem> perspective);
    void removeCurrentPerspectiveSystem();
    Ref<Camera> getSmarthphoneMainCamera() const { return smartphoneMainCamera; }
    void setUseEventOnCaptureState(bool state) { useEventOnCapture = state; }
    void setStoreCapturesEnabledState(bool state) { storeCapturesEnabled = state; }
    void setUseOverrideSystemOnCaptureState(bool state) { useOverrideSystemOnCapture = state; }

protected:
    void onStart() override;

private:
    void initializeComponents();
    void zoomStep();
    void checkObjectsOnPhoto();
    void checkObjectDetected(Ref<SceneObject> objectDetected);
    void setScreenRotation(Quat rotation);
    Routine flashRoutine();
    Routine updateRoutine();
    RoutineHandle flashCoroutine;
    RoutineHandle updateCoroutine;
};

}
