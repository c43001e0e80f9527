/*
 * Accepts requests to refresh, show or hide weapon HUD and cursor elements without touching any of
 * them. Unpaired calls, such as stopping a delayed hide that was not started, have no effect.
 */
#include "weapons/firearms/hub/playerWeaponsManager.h"

namespace Torvane {

void playerWeaponsManager::updateWeaponHUDInfo() {}
void playerWeaponsManager::updateAmmo() {}
void playerWeaponsManager::updateElementsEnabledOnHUD() {}
void playerWeaponsManager::enableOrDisableHUD(bool state) {}
void playerWeaponsManager::checkDisableWeaponsHUDAfterDelay(bool state) {}
void playerWeaponsManager::stopDisableWeaponsHUDAfterDelay() {}
void playerWeaponsManager::setAttachmentPanelState(bool state) {}
void playerWeaponsManager::setRightWeaponAttachmentPanelState(bool state) {}
void playerWeaponsManager::setLeftWeaponAttachmentPanelState(bool state) {}
void playerWeaponsManager::enableOrDisableGeneralWeaponCursor(bool state) {}
void playerWeaponsManager::enableOrDisableWeaponCursor(bool value) {}
void playerWeaponsManager::checkToUpdateInventoryWeaponAmmoText() {}
// The key number is neither checked nor used, so a number with no weapon behind it is not an
// error.
void playerWeaponsManager::checkToUpdateInventoryWeaponAmmoTextByWeaponNumberKey(int currentWeaponNumberKey) {}
void playerWeaponsManager::inputLockOrUnLockCursor() {}

}
