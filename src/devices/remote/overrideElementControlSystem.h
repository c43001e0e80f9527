#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class footStepManager;
class headBob;
class health;
class inputManager;
class mapSystem;
class meleeWeaponsGrabbedManager;
class menuPause;
class objectToOverrideSystem;
class overrideCameraController;
class overrideController;
class overrideInputManager;
class playerAbilitiesSystem;
class playerCamera;
class playerController;
class playerHUDManager;
class playerStatesManager;
class playerWeaponsManager;
class remoteEventSystem;
class usingDevicesSystem;
class vehicleHUDManager;

/// On the player: takes remote control of another object while the body stays where it is. It pauses the character,
/// camera and HUD, flies the view to the object and hands the player's input to the object's receiver; the release
/// undoes each step and flies the view back. A loose physics object is rolled by a rolling controller.
class overrideElementControlSystem : public Component {
public:
    // Settings: selection
    LayerMask layer;
    float raycastDistance = 0;  ///< Metres that the selection ray reaches.
    float raycastRadius = 0.3f;
    bool useTagsToCheck = false;
    List<std::string> allowedTagsToControl;  ///< Controllable without a marker.
    Ref<Transform> raycastPosition;
    bool checkForExternalObjectsToDriveOrRideEnabled = true;  ///< A rideable vehicle is entered from a distance.

    // Settings: the body
    bool hidePlayerWhileControlling = false;
    bool reapearCloseToControllerObject = false;
    bool addForceOnReapear = false;
    float forceOnReapear = 0;
    bool disableMapOnOverride = false;

    // Settings: the view's flight
    bool useSmoothTransition = false;
    float launchCameraSpeed = 0;  ///< World units a second.
    float backCameraSpeed = 0;  ///< The settle into the rig; 0 or less settles at once.
    /// A second, the share of the way that the camera turns to the object on its flight.
    float cameraRotationSpeed = 2;
    float reapearCloseCameraSpeed = 0;

    // Settings: others
    std::string stopOverrideTouchButtonName = "Activate Devices";
    bool startControllingCharacter = false;
    Ref<SceneObject> characterToControlAtStart;
    bool useSmoothTransitionAtStart = false;
    bool useEventsOnStateChange = false;
    Event<> evenOnStateEnabled;
    Event<> eventOnStateDisabled;
    bool showDebugPrint = false;
    Ref<SceneObject> defaultOverrideController;  ///< The rolling controller made for physics objects that carry none.

    // Settings: the player's parts
    Ref<Transform> playerCameraTransform;  ///< The player camera rig's root.
    Ref<Transform> mainCamera;  ///< The engine camera's transform.
    Ref<menuPause> pauseManager;
    Ref<playerController> playerControllerManager;
    Ref<usingDevicesSystem> devicesManager;
    Ref<playerCamera> playerCameraManager;
    Ref<headBob> headBoManager;
    Ref<playerStatesManager> statesManager;
    Ref<mapSystem> mapSystemManager;
    Ref<remoteEventSystem> mainRemoteEventSystem;
    Ref<inputManager> input;  ///< Found in the scene when empty.
    Ref<playerHUDManager> mainPlayerHUDManager;
    Ref<playerWeaponsManager> weaponsManager;
    Ref<meleeWeaponsGrabbedManager> mainMeleeWeaponsGrabbedManager;
    Ref<footStepManager> stepManager;
    Ref<playerAbilitiesSystem> mainPlayerAbilitiesSystem;
    Ref<Transform> mainPlayerTransform;  ///< The character controller's when empty.

    // State
    bool usingOverride = false;
    bool launchingCamera = false;
    bool controllingVehicle = false;
    bool isDefaultController = false;
    bool controllerFoundOnMesh = false;
    bool playerComponentsPaused = false;
    List<Ref<SceneObject>> temporalObjectList;
    bool inputStopOverrideControlPaused = false;
    RaycastHit hit;
    Ref<SceneObject> currentCharacter;
    bool startFunctionCalled = false;
    Ref<Transform> targetTransformPosition;
    Ref<SceneObject> overrideControllerInstance;  ///< Made from `defaultOverrideController`, kept and reused.
    Ref<overrideCameraController> currentOverrideCameraController;
    Ref<overrideInputManager> currentOverrideInputManager;
    Ref<overrideController> currentOverrideController;
    Ref<vehicleHUDManager> currentVehicleHUDManager;
    Vec3 currentOverrideControllerVelocity;
    bool objectToControlIsRigidbody = false;
    Ref<SceneObject> controllerMesh;
    bool followingTargetPosition = false;
    bool currentOverrideActivatedByAbility = false;
    std::string abilityNameUsedToActivateOverride;
    Ref<objectToOverrideSystem> currentObjectToOverrideSystem;

    // Taking and giving up control
    void checkElementToControl();
    void checkElementToControl(Ref<Transform> newRaycastPosition);
    bool overrideElementControl(Ref<SceneObject> objectToControl);
    void stopCurrentOverrideControl();
    void stopOverride();
    void inputStopOverrideControl();
    void setInputStopOverrideControlPausedState(bool state) { inputStopOverrideControlPaused = state; }
    void setCurrentOverrideActivatedByAbilityState(bool state) { currentOverrideActivatedByAbility = state; }
    void setCurrentAbilityNameUsedToActivateOverride(std::string abilityName)
    {
        abilityNameUsedToActivateOverride = std::move(abilityName);
    }

    // Objects that another system controls for a while
    void addNewTemporalObject(Ref<SceneObject> newObject);
    void removeNewTemporalObject(Ref<SceneObject> newObject);
    bool checkIfTemporalObjectOnList(Ref<SceneObject> newObject) const;

    void setCheckForExternalObjectsToDriveOrRideEnabledState(bool state)
    {
        checkForExternalObjectsToDriveOrRideEnabled = state;
    }
    bool isCheckForExternalObjectsToDriveOrRideEnabled() const { return checkForExternalObjectsToDriveOrRideEnabled; }
    void resetValues();
    void setDeadState() {}

    // Steps of the sequence
    void pauseOrPlayPlayerComponents(bool state);
    void checkCharacterMesh(bool state);
    void launchCameraToTarget(bool toObject);
    void startOverride();
    void resetValuesOnStop();
    void reapearCharacter();
    void checkRemoteEventsOnStateChange(bool state);
    void enableOrDisableStopOverridButton(bool state);

protected:
    void onCreate() override;
    void onUpdate() override;

private:
    bool enterRideableVehicle(Ref<SceneObject> objectToControl);
    bool findTarget(Ref<SceneObject> objectToControl);
    bool attachRollingController();
    Ref<overrideController> findRollingController(bool& foundOnMesh);
    void detachRollingController();
    void findInputReceiver();
    void setBodyVisibleState(bool visible);
    void releaseVehicle();
    void pushReappearingBody();
    void endFlight(bool toObject);
    Routine flyCamera(bool toObject);
    Routine flyBackCloseToObject();
    Routine flyToTarget(bool toObject);
    Routine settleCamera();

    /// The settings of the body that a rolled object gives up, for the one it gets back.
    struct bodySettings {
        float mass = 1;
        float drag = 0;
        float angularDrag = 0.05f;
        bool useGravity = true;
        RigidbodyConstraints constraints{};
        RigidbodyInterpolation interpolation{};
    };
    bodySettings controllerMeshBody;

    RoutineHandle flightRoutine;
};

}
