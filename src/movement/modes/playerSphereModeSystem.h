#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class gravitySystem;
class mainRiderSystem;
class overrideElementControlSystem;
class playerController;
class usingDevicesSystem;
class vehicleGravityControl;

/// Turns the character into a vehicle, such as a rolling sphere: on request it makes (or reuses) the vehicle of the
/// selected entry, puts it where he stands and seats him in it, as its driver or by remote control, with the
/// controller in sphere mode meanwhile. Leaving gets him out and hides the vehicle, or destroys it.
class playerSphereModeSystem : public Component {
public:
    struct vehicleInfo {
        std::string Name;
        bool playerVisibleInVehicle = false;
        bool adjustVehicleParentToPlayerPosition = false;  ///< Made at him; otherwise far away until placed.
        bool ejectPlayerWhenDestroyed = true;
        bool controlWithOverrideSystem = false;  ///< Steered by remote control rather than driven.
        bool setVehicleRotationWheGetOn = true;
        bool resetCameraRotationWhenGetOn = false;
        bool destroyVehicleOnStopUse = false;
        bool isCurrentVehicle = false;
        Ref<SceneObject> currentVehicleObject;
        Ref<SceneObject> vehicleTemplate;
        bool useEventOnVehicleInfoState = false;
        Event<> eventOnVehicleInfoState;
    };

    // Settings
    bool sphereModeEnabled = false;
    std::string defaultVehicleStateName = "Sphere";
    List<Shared<vehicleInfo>> vehicleInfoList;

    Ref<playerController> playerManager;
    Ref<gravitySystem> gravityManager;
    Ref<usingDevicesSystem> usingDevicesManager;
    Ref<Collider> playerCollider;
    Ref<overrideElementControlSystem> mainOverrideElementControlSystem;

    // State
    Shared<vehicleInfo> currentVehicleInfo;
    bool usingSphereMode = false;
    bool isExternalVehicleController = false;
    Ref<mainRiderSystem> currentRiderSystem;
    Ref<Transform> currentRiderSystemTransform;
    Ref<SceneObject> currentObjectToControl;
    Ref<Transform> currentObjectToControlTransform;
    Ref<Collider> mainVehicleCollider;
    Ref<SceneObject> vehicleCamera;
    Ref<vehicleGravityControl> vehicleGravityManager;
    bool initialized = false;

    /// Enters or leaves, when allowed here and by the controller.
    void setSphereModeActiveState(bool state);
    void toggleSphereModeActiveState() { setSphereModeActiveState(!usingSphereMode); }
    /// Selects the entry of that name; another entry that was selected first ends sphere mode.
    void setCurrentVehicleInfo(const std::string& name);
    void checkCurrentVehicleInfo();
    void getCurrentVehicleComponents();

private:
    Routine setVehicleState(bool state);
    Routine destroyVehicleAfterDelay(Ref<SceneObject> vehicle);
    RoutineHandle setVehicleStateHandle;
    /// Makes the entry's vehicle from its template; false when it has none.
    bool makeVehicle(vehicleInfo& info);
    /// Brings the hidden vehicle to him and shows it; false when there was nothing to place.
    bool placeVehicle(const vehicleInfo& info);
    /// Seats him in the vehicle, or takes remote control of it.
    void getIn(const vehicleInfo& info);
    void stopRemoteControl();
    bool isStillInVehicle() const;
    /// Once he is out: forgets the vehicle as his and hides it.
    void putVehicleAway();
    void enterSphereMode();
    void leaveSphereMode(vehicleInfo& info);
};

}
