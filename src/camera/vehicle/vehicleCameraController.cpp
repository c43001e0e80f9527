#include "camera/vehicle/vehicleCameraController.h"

namespace Torvane {

Shared<vehicleCameraController::vehicleCameraStateInfo>
vehicleCameraController::vehicleCameraStateInfo::copyOf(const vehicleCameraStateInfo& source)
{
    return makeShared<vehicleCameraStateInfo>(source);
}

void vehicleCameraController::getPlayer(Ref<SceneObject> playerToUse) {}

void vehicleCameraController::setFirstPersonCameraState() {}

void vehicleCameraController::setCameraPosition(bool firstPerson) {}

void vehicleCameraController::changeCameraDrivingState(bool state, bool resetCameraRotation) {}

void vehicleCameraController::adjustCameraToCurrentCollisionDistance() {}

void vehicleCameraController::setCheckCameraShakeActiveState(bool state) {}

void vehicleCameraController::usingBoost(bool state, std::string_view shakeName, bool useBoostCameraShake,
                                         bool moveCameraAwayOnBoost)
{}

void vehicleCameraController::setDamageCameraShake() {}

void vehicleCameraController::setCameraExternalShake(const externalShakeInfo& shake) {}

Vec3 vehicleCameraController::getLookDirection() const
{
    return {};
}

void vehicleCameraController::setVehicleAndCameraParent(Ref<Transform> newParent) {}

bool vehicleCameraController::gameIsPaused() const
{
    return false;
}

void vehicleCameraController::inputChangeCamera() {}

void vehicleCameraController::inputZoom() {}

void vehicleCameraController::inputTakeCapture() {}

void vehicleCameraController::setCameraState(std::string stateName) {}

void vehicleCameraController::changeCameraPosition() {}

void vehicleCameraController::setCameraStateByName(std::string stateName) {}

void vehicleCameraController::setFirstOrThirdPerson(bool firstPerson) {}

void vehicleCameraController::updateCameraPositionOnCameraStateChange(bool smoothTransition) {}

void vehicleCameraController::setZoom(bool state) {}

void vehicleCameraController::disableZoom() {}

void vehicleCameraController::checkPlaceCameraOnCharacterMountPoint(bool place) {}

void vehicleCameraController::changeRotationSpeedValue(float verticalRotationValue, float horizontalRotationValue) {}

void vehicleCameraController::setOriginalRotationSpeed() {}

void vehicleCameraController::resetAxisCameraRotationToVehicleForwardDirection() {}

void vehicleCameraController::resetCameraRotation() {}

void vehicleCameraController::resetCameraTransformRotation() {}

void vehicleCameraController::onStart() {}

void vehicleCameraController::onUpdate() {}

void vehicleCameraController::onPhysicsStep() {}

void vehicleCameraController::followVehicle() {}

void vehicleCameraController::placeCamera() {}

void vehicleCameraController::updateBoostDistance() {}

float vehicleCameraController::checkCameraCollision()
{
    return {};
}

void vehicleCameraController::calculateFixedRotation() {}

void vehicleCameraController::rotateCamera() {}

void vehicleCameraController::rotateRig(float degrees) {}

void vehicleCameraController::checkCameraTranslation() {}

Routine vehicleCameraController::moveCameraToNewState()
{
    co_return;
}

}
