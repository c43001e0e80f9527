/*
 * Provides set-up, state checks and a death hook that leave the manager exactly as they found it.
 * The void methods return at once and the checks answer false, so no call here prepares anything
 * for a later one and their order has no effect.
 */
#include "weapons/firearms/hub/playerWeaponsManager.h"

namespace Torvane {

void playerWeaponsManager::initializePlayerWeaponsValues() {}
void playerWeaponsManager::getComponents() {}
bool playerWeaponsManager::isFirstPersonActive()
{
    return false;
}
void playerWeaponsManager::instantiateWeaponInRunTime(std::string weaponName) {}
bool playerWeaponsManager::checkIfWeaponsAvailable()
{
    return false;
}
void playerWeaponsManager::setFirstWeaponWithLowerKeyNumber() {}
bool playerWeaponsManager::checkAndSetWeaponsAvailable()
{
    return false;
}
void playerWeaponsManager::getCurrentWeapon() {}
void playerWeaponsManager::getCurrentWeaponRotation(Ref<IKWeaponSystem> newWeapon) {}
void playerWeaponsManager::checkInitialWeapon() {}
bool playerWeaponsManager::playerIsBusy()
{
    return false;
}
void playerWeaponsManager::checkTypeView() {}
void playerWeaponsManager::setWeaponSway() {}
void playerWeaponsManager::stopAllRoutinesOnDeath() {}
bool playerWeaponsManager::checkIfUsableWeaponsTemplateListActive()
{
    return false;
}

}
