/*
 * Defines the aiming, camera view and running calls of playerWeaponsManager with empty bodies.
 * Each returns at once, changes no state and calls none of the others, so their order does not
 * matter here.
 */
#include "weapons/firearms/hub/playerWeaponsManager.h"

namespace Torvane {

void playerWeaponsManager::inputAimWeapon() {}
void playerWeaponsManager::inputStartOrStopAimWeapon(bool aimingWeapon) {}
void playerWeaponsManager::setAimWeaponState(bool aimingWeapon) {}
void playerWeaponsManager::aimCurrentWeaponInput() {}
// Passing true or false makes no difference, and neither the third-person nor the first-person
// method is reached from here.
void playerWeaponsManager::aimCurrentWeapon(bool state) {}
void playerWeaponsManager::aimOrDrawWeaponThirdPerson(bool state) {}
void playerWeaponsManager::aimOrDrawWeaponFirstPerson(bool state) {}
void playerWeaponsManager::activateOrDeactivateAimMode(bool state) {}
void playerWeaponsManager::checkPlayerCanJumpWhenAimingState() {}
void playerWeaponsManager::enableOrDisableGrabObjectsManager(bool state) {}
void playerWeaponsManager::checkIfStopAimIfPlayerCantGetUpFromCrouch() {}
void playerWeaponsManager::setAimAssistInThirdPersonState() {}
void playerWeaponsManager::setAimAssistInFirstPersonState() {}
void playerWeaponsManager::aimCurrentWeaponWhenItIsReady(bool state) {}
void playerWeaponsManager::stopAimCurrentWeaponWhenItIsReady(bool state) {}
void playerWeaponsManager::changeCameraFov(bool increaseFov) {}
void playerWeaponsManager::changeWeaponsCameraFov(bool increaseFov, float targetFov, float speed) {}
void playerWeaponsManager::stopChangeWeaponsCameraFovRoutine() {}
// The weapon reference is not touched, so a null one does no harm in this body.
void playerWeaponsManager::setPlayerRunningState(bool state, Ref<IKWeaponSystem> IKWeaponToUse) {}
void playerWeaponsManager::disablePlayerRunningState() {}
void playerWeaponsManager::resetPlayerRunningState() {}

}
