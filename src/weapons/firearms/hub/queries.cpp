/*
 * Reports on the carried weapon, the player and the ammo with fixed answers, and accepts ammo,
 * action and jump calls without acting on them. The weapon and player queries are const and read
 * no field, so they can be called at any point. The three ammo queries are not const, so they
 * cannot be called through a const reference to the manager.
 */
#include "weapons/firearms/hub/playerWeaponsManager.h"

namespace Torvane {

// This is separate from isUsingWeapons, which reads the two carrying flags. With
// carryingWeaponInThirdPerson true, isUsingWeapons gives true and this gives false.
bool playerWeaponsManager::isPlayerCarringWeapon() const
{
    return false;
}
bool playerWeaponsManager::currentWeaponIsMoving() const
{
    return false;
}
bool playerWeaponsManager::currentWeaponWithHandsInPosition() const
{
    return false;
}
bool playerWeaponsManager::isPlayerCrouching() const
{
    return false;
}
bool playerWeaponsManager::isActionActiveInPlayer() const
{
    return false;
}
bool playerWeaponsManager::isPlayerOnGroundForWeapons() const
{
    return false;
}
bool playerWeaponsManager::isPlayerMoving() const
{
    return false;
}
bool playerWeaponsManager::isObstacleToAvoidMovementFound() const
{
    return false;
}
bool playerWeaponsManager::hasAmmoLimit(std::string_view weaponName)
{
    return false;
}
bool playerWeaponsManager::hasMaximumAmmoAmount(std::string_view weaponName)
{
    return false;
}
// 0 is not proof of a full stock, since hasMaximumAmmoAmount returns false for the same name.
int playerWeaponsManager::getAmmoAmountToMaximumLimit(std::string_view weaponName)
{
    return 0;
}
void playerWeaponsManager::activateCrouch() {}
void playerWeaponsManager::checkEventOnWeaponStolen() {}
void playerWeaponsManager::setUsingNewWeaponID(bool state) {}
void playerWeaponsManager::setCurrentWeaponID(int newValue) {}
void playerWeaponsManager::setCurrentCrouchID(int newValue) {}
void playerWeaponsManager::activateCustomAction(std::string actionName) {}
void playerWeaponsManager::setWeaponsJumpStartPositionState(bool state) {}
void playerWeaponsManager::setWeaponsJumpEndPositionState(bool state) {}
void playerWeaponsManager::disableWeaponJumpState() {}
void playerWeaponsManager::enableOrDisableIKOnWeaponsDuringAction(bool state) {}
void playerWeaponsManager::setActionActiveState(bool state) {}
void playerWeaponsManager::enableAllAttachmentsInCurrentWeapon() {}
void playerWeaponsManager::setKillInOneShootToAllWeaponsState(bool state) {}
// amount is an int here but a float in addAmmoToCurrentWeapon, so 2.5f passed here is cut to 2
// before the body runs.
void playerWeaponsManager::AddAmmo(int amount, std::string weaponName) {}
void playerWeaponsManager::addAmmoToCurrentWeapon(float amount) {}
void playerWeaponsManager::addAmmoForAllWeapons(float amount) {}
void playerWeaponsManager::inputPressDownOrReleaseDropWeapon(bool holdingButton) {}
void playerWeaponsManager::inputHoldDropWeapon() {}
void playerWeaponsManager::inputActivateSecondaryAction() {}
void playerWeaponsManager::inputActivateSecondaryActionOnPressDown() {}
void playerWeaponsManager::inputActivateSecondaryActionOnPressUp() {}
void playerWeaponsManager::inputActivateSecondaryActionOnPressHold() {}
void playerWeaponsManager::inputEditWeaponAttachments() {}
void playerWeaponsManager::inputSetCurrentWeaponAsOneOrTwoHandsWield() {}

}
