#include "vehicles/turret/turretController.h"

#include "camera/vehicle/vehicleCameraController.h"
#include "input/actions/inputActionManager.h"

namespace Torvane {

void turretController::vehicleUpdate()
{
    if (!driving || !settings.turretCanRotate) return;

    horizontalAxis = getPlayerMovementAxis().x;
    if (!useHorizontalInputLerp && !touchPlatform) {
        rawAxisValues = mainInputActionManager ? mainInputActionManager->getPlayerRawMovementAxis() : Vec2::zero;
        horizontalAxis = rawAxisValues.x;
    }
    steering = horizontalAxis;

    // With no steering, the view turns the gun: its look direction, seen from the chassis, steers it. A look behind
    // steers hard round to its side. Unlike a car's there is no reversing rule, since a gun post has no throttle.
    const auto chassis = vehicleParts.chassis;
    if (mainVehicleCameraController && mainVehicleCameraController->currentState &&
        mainVehicleCameraController->currentState->useCameraSteer && steering == 0 && chassis) {
        localLook = chassis->transform()->inverseTransformDirection(mainVehicleCameraController->getLookDirection());
        if (localLook.z < 0) localLook.x = localLook.x >= 0 ? 1 : -1;
        steering = Math::clamp(localLook.x, -1.0f, 1.0f);
        horizontalAxis = steering;
    }

    lookAngle -= steering * settings.rotationSpeed;
    if (settings.rotationLimited)
        lookAngle = Math::clamp(lookAngle, -settings.clampTiltXTurret.x, settings.clampTiltXTurret.y);
}

void turretController::onPhysicsStep()
{
    vehicleFixedUpdate();
}

void turretController::vehicleFixedUpdate()
{
    if (!driving || !settings.turretCanRotate || !vehicleParts.chassis) return;
    const auto chassis = vehicleParts.chassis->transform();
    const Quat target = Quat::euler(0, -lookAngle, 0);
    chassis->setLocalRotation(
        Quat::slerp(chassis->localRotation(), target, Math::clamp01(settings.smoothRotationSpeed * Time::delta())));
}

void turretController::changeVehicleState()
{
    driving = !driving;
    if (driving) return;
    restart(resetRoutine, resetTurretRotation());
    lookAngle = 0;
}

void turretController::disableVehicle()
{
    setEnabled(false);
}

Routine turretController::resetTurretRotation()
{
    constexpr float resetSpeed = 3;  // A third of a second from any angle back to rest.

    if (!vehicleParts.chassis) co_return;
    const auto chassis = vehicleParts.chassis->transform();
    const Quat start = chassis->localRotation();
    for (float t = 0; t < 1;) {
        t += resetSpeed * Time::delta();
        chassis->setLocalRotation(Quat::slerp(start, Quat::identity, Math::clamp01(t)));
        co_await Wait::nextFrame();
    }
}

}
