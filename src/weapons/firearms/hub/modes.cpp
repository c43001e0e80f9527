/*
 * Groups the calls for weapons mode, secondary actions, upper-body rotation, cursors, camera and
 * controller movement with the queries that go with them. The void methods have empty bodies, so
 * the aiming and carrying flags are not changed from here. The queries return constants: false, 0
 * or an object built from an empty initialiser. Since none of them looks at state, their answers
 * are the same before and after any other call in the file.
 */
#include "weapons/firearms/hub/playerWeaponsManager.h"

namespace Torvane {

// The public field weaponsModeActive is not assigned here, so code that reads it sees the value it
// held before the call.
void playerWeaponsManager::setWeaponsModeActive(bool state) {}
void playerWeaponsManager::checkIfDrawSingleOrDualWeapon() {}
void playerWeaponsManager::checkIfKeepSingleOrDualWeapon() {}
void playerWeaponsManager::checkIfDisableCurrentWeapon() {}
void playerWeaponsManager::checkEventsOnStateChange(bool state) {}
void playerWeaponsManager::checkIfDrawWeaponWithAnimationAfterAction() {}
// The name is a string_view here, while changeCurrentWeaponByName takes a std::string by value.
// The view is not stored, so the text behind it has to outlive only the call.
void playerWeaponsManager::selectWeaponByName(std::string_view weaponName, bool drawSelectedWeapon) {}
void playerWeaponsManager::changeCurrentWeaponByName(std::string weaponName) {}
void playerWeaponsManager::changeCurrentWeaponByNameCheckingIfReady(std::string weaponName) {}
void playerWeaponsManager::drawDualWeaponsIfNotCarryingWeapons() {}
void playerWeaponsManager::removeWeaponConfiguredAsDualWeaponState(int keyNumberToCheck) {}
void playerWeaponsManager::separateDualWeapons() {}
void playerWeaponsManager::updateSingleWeaponSlotInfo() {}
void playerWeaponsManager::activateSecondaryAction() {}
void playerWeaponsManager::activateSecondaryActionOnDownPress() {}
void playerWeaponsManager::activateSecondaryActionOnUpPress() {}
void playerWeaponsManager::activateSecondaryActionOnUpHold() {}
void playerWeaponsManager::activateForwardAcion() {}
void playerWeaponsManager::activateBackwardAcion() {}
// No routine is started, so stopSetExtraRotationRoutine has nothing to stop and the two can be
// called in either order.
void playerWeaponsManager::checkSetExtraRotationRoutine(bool state) {}
void playerWeaponsManager::stopSetExtraRotationRoutine() {}
void playerWeaponsManager::checkShakeUpperBodyRotationRoutine(float extraAngleValue, float speedValue) {}
void playerWeaponsManager::checkDualWeaponShakeUpperBodyRotationRoutine(float extraAngleValue, float speedValue,
                                                                        bool isRightWeapon)
{}
void playerWeaponsManager::checkUpperBodyRotationSystemValues(bool state) {}
void playerWeaponsManager::enableOrDisableIKUpperBodyExternally(bool state) {}
// The value is neither clamped nor kept, so setOriginalHorizontalMaxAngleDifference has no earlier
// angle to put back. The vertical pair works the same way.
void playerWeaponsManager::setHorizontalMaxAngleDifference(float value) {}
void playerWeaponsManager::setVerticalMaxAngleDifference(float value) {}
void playerWeaponsManager::setOriginalHorizontalMaxAngleDifference() {}
void playerWeaponsManager::setOriginalVerticalMaxAngleDifference() {}
void playerWeaponsManager::checkUseCustomCameraStateOnAim() {}
void playerWeaponsManager::enableOrDisableRegularWeaponCursor(bool state) {}
// cursor is not dereferenced, so an empty Ref is accepted with either value of the two flags.
void playerWeaponsManager::checkRegularCustomWeaponReticle(Ref<SceneObject> cursor, bool state,
                                                           bool weaponReticleActive)
{}
void playerWeaponsManager::checkIfAnyReticleActive() {}
void playerWeaponsManager::checkUpdateReticleActiveState(bool state) {}
void playerWeaponsManager::enableOrDisableWeaponCursorUnableToShoot(bool state) {}
void playerWeaponsManager::lockOrUnlockCursor(bool state) {}
// False closes this gate for a caller that tests it, whatever value fireWeaponsInputActive holds.
bool playerWeaponsManager::canUseCarriedWeaponsInput()
{
    return false;
}
bool playerWeaponsManager::canUseWeaponsInput()
{
    return false;
}
bool playerWeaponsManager::playerCanAIm()
{
    return false;
}
void playerWeaponsManager::stopFreeFireOnDrawWeaponWithAnimation() {}
void playerWeaponsManager::stopUpdateHoldShootWeaponRoutine() {}
void playerWeaponsManager::setCurrentWeaponAsOneHandWield() {}
void playerWeaponsManager::setCurrentWeaponAsTwoHandsWield() {}
void playerWeaponsManager::setPlayerControllerMovementValues(bool useNewCarrySpeed, float newCarrySpeed) {}
void playerWeaponsManager::setPlayerControllerCanRunValue(bool canRun) {}
void playerWeaponsManager::setPlayerControllerMovementOriginalValues() {}
void playerWeaponsManager::setPlayerControllerCurrentIdleIDValue(int idleID) {}
void playerWeaponsManager::updateCanMoveValue() {}
void playerWeaponsManager::resetWeaponHandIKWeight() {}
void playerWeaponsManager::setVisibleToAIState(bool state) {}
void playerWeaponsManager::externalForce(Vec3 direction) {}
void playerWeaponsManager::setShotCameraNoise(Vec2 noise) {}
void playerWeaponsManager::setCameraPositionMouseWheelEnabledState(bool state) {}
void playerWeaponsManager::changeCameraStateInPauseManager(bool state) {}
// The Ref is default-constructed and not looked up in the scene, so a caller has to test it before
// use. getMainCameraTransform does the same and does not go through this method.
Ref<Camera> playerWeaponsManager::getMainCamera()
{
    return {};
}
Ref<Transform> playerWeaponsManager::getMainCameraTransform()
{
    return {};
}
Ref<Transform> playerWeaponsManager::getPlayerManagersParentObject()
{
    return {};
}
bool playerWeaponsManager::isUsingScreenSpaceCamera()
{
    return false;
}
// firstPersonActive is not consulted: the answer is false with that field true as well as false.
bool playerWeaponsManager::isCameraPlacedInFirstPerson()
{
    return false;
}
Vec2 playerWeaponsManager::getMainCanvasSizeDelta()
{
    return {};
}
Vec3 playerWeaponsManager::getCurrentNormal()
{
    return {};
}
bool playerWeaponsManager::isPlayerOnZeroGravityMode()
{
    return false;
}
Ref<SceneObject> playerWeaponsManager::getPlayerObject()
{
    return {};
}
Ref<Transform> playerWeaponsManager::getCurrentWeaponTransform()
{
    return {};
}
// The count is not taken from weaponsList: with three entries there, the answer is still 0.
int playerWeaponsManager::getNumberOfWeaponsAvailable()
{
    return 0;
}
bool playerWeaponsManager::isPlayerUsingWeapon(std::string_view weaponName) const
{
    return false;
}
bool playerWeaponsManager::currentWeaponUsesHeadLookWhenAiming() const
{
    return false;
}
float playerWeaponsManager::getCurrentWeaponHeadLookSpeed() const
{
    return 0;
}
Vec3 playerWeaponsManager::getCurrentHeadLookTargetPosition() const
{
    return {};
}

}
