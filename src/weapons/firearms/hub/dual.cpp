/*
 * Answers the calls for a right and left weapon pair without acting on them: the bodies are empty,
 * so usingDualWeapon and the hand transforms keep their values.
 */
#include "weapons/firearms/hub/playerWeaponsManager.h"

namespace Torvane {

void playerWeaponsManager::changeDualWeapons(std::string rightWeaponName, std::string lefWeaponName) {}
void playerWeaponsManager::drawDualWeapons() {}
void playerWeaponsManager::keepDualWeapons() {}
void playerWeaponsManager::drawRightWeapon() {}
void playerWeaponsManager::drawLeftWeapon() {}
void playerWeaponsManager::drawCurrentDualWeaponSelected(bool isRightWeapon) {}
void playerWeaponsManager::keepDualWeaponAndDrawSingle(bool drawRightWeaponActive) {}
void playerWeaponsManager::changeSingleWeapon(std::string singleWeaponName) {}
void playerWeaponsManager::inputDrawRightWeapon() {}
void playerWeaponsManager::inputDrawLeftWeapon() {}
void playerWeaponsManager::inputKeepDualWeapons() {}
void playerWeaponsManager::dualWeaponReadyToMove(bool isRightWeapon) {}
void playerWeaponsManager::dualWeaponReadyToMoveDirectlyOnDrawHand(bool isRightWeapon) {}
// isRightWeapon is not read, so both hands get the same answer; code that waits for true here
// would not get past its wait.
bool playerWeaponsManager::currentDualWeaponWithHandsInPosition(bool isRightWeapon)
{
    return false;
}

}
