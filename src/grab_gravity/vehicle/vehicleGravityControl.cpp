#include "grab_gravity/vehicle/vehicleGravityControl.h"

namespace Torvane {

void vehicleGravityControl::setCustomNormal(Vec3 normal) {}

void vehicleGravityControl::activateGravityPower(Vec3 dir, Vec3 right) {}

void vehicleGravityControl::deactivateGravityPower() {}

void vehicleGravityControl::changeGravityControlState(bool state) {}

void vehicleGravityControl::inputEnableOrDisableGravityControl(bool state) {}

void vehicleGravityControl::inputIncreasOrDecreaseGravitySpeed(bool state) {}

void vehicleGravityControl::setCollisionDetected(const Collision& currentCollision) {}

void vehicleGravityControl::rotateVehicleToRaycastDirection(Vec3 raycastDirection) {}

void vehicleGravityControl::rotateVehicleToLandSurface(Vec3 hitNormal) {}

void vehicleGravityControl::setUseCenterPointActiveState(bool state, Ref<Transform> newCenterPoint) {}

void vehicleGravityControl::addParent(Ref<SceneObject> obj) {}

void vehicleGravityControl::removeParent() {}

void vehicleGravityControl::moveInTheAir(Vec3 newVel, float speedMultiplier, float massMultiplier,
                                         Vec3 movementDirection)
{}

void vehicleGravityControl::onStart() {}

void vehicleGravityControl::onPhysicsStep() {}

void vehicleGravityControl::onUpdate() {}

void vehicleGravityControl::searchSurface() {}

void vehicleGravityControl::checkHighFallSpeed() {}

void vehicleGravityControl::followSurface() {}

void vehicleGravityControl::checkObjectsBelow() {}

void vehicleGravityControl::landOn(const RaycastHit& hit) {}

void vehicleGravityControl::setFatherDetectedAsParent() {}

void vehicleGravityControl::setNullParent() {}

void vehicleGravityControl::setNormalOnController(Vec3 normal) {}

void vehicleGravityControl::setGravityControlUseOnController(bool state) {}

void vehicleGravityControl::startCameraShake(std::string_view shakeName) {}

void vehicleGravityControl::stopCameraShake() {}

Quat vehicleGravityControl::alignedRotation(Ref<Transform> target, Vec3 normal) const
{
    return Quat::identity;
}

bool vehicleGravityControl::belongsToRiddenObject(Ref<SceneObject> obj) const
{
    return false;
}

void vehicleGravityControl::restartRotation(Vec3 normal, int rotationSpeed) {}

Routine vehicleGravityControl::rotateToSurface(Vec3 normal, int rotationSpeed)
{
    co_return;
}

Routine vehicleGravityControl::rotateToLandSurface(Vec3 hitNormal)
{
    co_return;
}

Routine vehicleGravityControl::activateCollider()
{
    co_return;
}

}
