#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class vehicleGravityControl;

/// The base of whatever seats characters on something rideable: a vehicle with seats or a mount for one rider.
/// Other systems reach the rideable through these operations without knowing which kind they hold.
class mainRiderSystem : public Component {
public:
    bool isExternalVehicleController = false;  ///< The rideable is steered through a controller of its own.
    bool isBeingDriven = false;

    virtual Ref<SceneObject> getVehicleCameraGameObject() const { return nullptr; }
    virtual Ref<vehicleGravityControl> getVehicleGravityControl() const { return nullptr; }
    virtual Ref<SceneObject> getVehicleGameObject() const { return nullptr; }
    virtual void setTriggerToDetect(Ref<Collider> newCollider) {}
    virtual void setPlayerVisibleInVehicleState(bool state) {}
    virtual void setResetCameraRotationWhenGetOnState(bool state) {}
    virtual void setEjectPlayerWhenDestroyedState(bool state) {}
    virtual Ref<Transform> getCustomVehicleTransform() { return nullptr; }
    virtual void setEnteringOnVehicleFromDistanceState(bool state) {}

    virtual Ref<SceneObject> getCurrentDriver() const { return nullptr; }

    /// The rider system of a rideable: the first on the object or its children, else the one its socket names.
    static Ref<mainRiderSystem> findRiderSystem(Ref<SceneObject> rideable);
};

}
