#pragma once
#include "vehicles/controller/vehicleController.h"

namespace Torvane {

/// A gun post that a character mans from its seat. It never moves: the steering input turns its rotating part, the
/// chassis, about its local up axis, toward a target yaw that the physics step follows smoothly. The vehicle weapons
/// beside it aim and fire. It has no engine, boost, fuel, jump or brake, so its frame step replaces the base one.
class turretController : public vehicleController {
public:
    /// The turret's parts.
    struct otherVehicleParts {
        Ref<SceneObject> chassis;  ///< The part that turns.
    };

    /// How the chassis turns.
    struct vehicleSettings {
        bool turretCanRotate = false;  ///< The chassis turns with the steering input.
        bool rotationLimited = false;  ///< Keep `lookAngle` within `clampTiltXTurret`.
        float rotationSpeed = 0;  ///< Degrees added to the target each frame at full steering input.
        float smoothRotationSpeed = 5;  ///< Rate at which the chassis follows the target, per second.
        Vec2 clampTiltXTurret;  ///< `lookAngle` stays within -x to +y degrees.
        Ref<SceneObject> vehicleCamera;  ///< Kept for designers; nothing reads it.
    };

    otherVehicleParts vehicleParts;
    vehicleSettings settings;
    float lookAngle = 0;  ///< Target yaw, degrees; the chassis turns to -`lookAngle`.

    void vehicleUpdate() override;
    void vehicleFixedUpdate() override;
    void changeVehicleState() override;
    void disableVehicle() override;

protected:
    void onPhysicsStep() override;

private:
    Routine resetTurretRotation();
    RoutineHandle resetRoutine;
};

}
