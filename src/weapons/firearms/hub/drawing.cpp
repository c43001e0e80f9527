/*
 * Defines the calls of playerWeaponsManager for drawing and keeping a weapon, for players and AI
 * alike, with empty bodies. They return at once, and the carrying state, hands and cursor stay as
 * they were.
 */
#include "weapons/firearms/hub/playerWeaponsManager.h"

namespace Torvane {

void playerWeaponsManager::drawOrKeepWeaponInput() {}
void playerWeaponsManager::inputDrawWeapon() {}
// Does not pass the request on to the third-person or first-person variant below; a caller gets no
// effect from either value of state.
void playerWeaponsManager::drawOrKeepWeapon(bool state) {}
void playerWeaponsManager::drawOrKeepWeaponThirdPerson(bool state) {}
void playerWeaponsManager::drawOrKeepWeaponFirstPerson(bool state) {}
void playerWeaponsManager::quickDrawWeaponThirdPersonAction() {}
void playerWeaponsManager::quickKeepWeaponThirdPersonAction() {}
void playerWeaponsManager::setCarryingWeaponInThirdPersonState(bool state) {}
void playerWeaponsManager::setCarryingWeaponInFirstPersonState(bool state) {}
void playerWeaponsManager::weaponReadyToMove() {}
void playerWeaponsManager::weaponReadyToMoveDirectlyOnDrawHand() {}
void playerWeaponsManager::grabWeaponWithNoDrawHand() {}
void playerWeaponsManager::enableOrDisableIKOnHands(bool state) {}
void playerWeaponsManager::checkIfWeaponUseAmmoFromInventory() {}
void playerWeaponsManager::drawWeaponAIInput() {}
void playerWeaponsManager::keepWeaponAIInput() {}
void playerWeaponsManager::drawCurrentWeaponWhenItIsReady(bool state) {}
void playerWeaponsManager::keepCurrentWeaponWhenItIsReady(bool state) {}
void playerWeaponsManager::lockCursorAgain() {}

}
