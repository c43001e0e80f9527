/*
 * Answers weapon selection requests with fixed results: the void methods return at once without
 * changing anything, and the checks return false whatever their arguments. The methods neither
 * call one another nor touch shared state, so they can be called in any order and as often as
 * wanted. A caller that acts only on a true result therefore takes its other branch.
 */
#include "weapons/firearms/hub/playerWeaponsManager.h"

namespace Torvane {

void playerWeaponsManager::chooseNextWeapon(bool isDroppingWeapon, bool checkIfMoreThanOneWeaponAvailable) {}
void playerWeaponsManager::choosePreviousWeapon(bool isDroppingWeapon, bool checkIfMoreThanOneWeaponAvailable) {}
void playerWeaponsManager::checkIfChangeWeapon(bool isDroppingWeapon) {}
bool playerWeaponsManager::checkWeaponToChangeByIndex(Ref<IKWeaponSystem> weaponToCheck, int keyNumberToCheck,
                                                      int weaponSlotIndex, int weaponIndex)
{
    return false;
}
bool playerWeaponsManager::checkWeaponToSelectOnQuickAccessSlots(std::string weaponName,
                                                                 bool changeToWeaponWithoutDoubleSelection)
{
    return false;
}
void playerWeaponsManager::inputNextOrPreviousWeaponByButton(bool setNextWeapon) {}
void playerWeaponsManager::inputNextOrPreviousWeapnByMouse(bool setNextWeapon) {}
void playerWeaponsManager::setNextOrPreviousWeapon(bool setNextWeapon) {}
bool playerWeaponsManager::moreThanOneWeaponAvailable()
{
    return false;
}
void playerWeaponsManager::setWeaponByName(std::string weaponName) {}
void playerWeaponsManager::setWeaponByElement(Ref<IKWeaponSystem> weaponToCheck) {}
bool playerWeaponsManager::setNextWeaponAvailableToIndex(int currentIndex)
{
    return false;
}
void playerWeaponsManager::setFirstWeaponAvailable() {}
void playerWeaponsManager::weaponChanged() {}
void playerWeaponsManager::quicChangeWeaponThirdPersonAction() {}
void playerWeaponsManager::checkShowWeaponSlotsParentWhenWeaponSelected(int weaponSlotIndex) {}
void playerWeaponsManager::updateCurrentChoosedDualWeaponIndex() {}
void playerWeaponsManager::updateWeaponSlotInfo() {}
// This check is phrased in the negative, so its false says the opposite of the false from
// moreThanOneWeaponAvailable: one denies that the player is without weapons, the other denies that
// there is a choice of them.
bool playerWeaponsManager::checkPlayerIsNotCarringWeapons()
{
    return false;
}
bool playerWeaponsManager::canUseInput()
{
    return false;
}
bool playerWeaponsManager::checkIfWeaponEnabledByName(std::string_view weaponName)
{
    return false;
}
bool playerWeaponsManager::checkIfWeaponExists(std::string_view weaponName)
{
    return false;
}
bool playerWeaponsManager::checkIfWeaponIsAvailable(std::string_view weaponName)
{
    return false;
}
bool playerWeaponsManager::checkIfWeaponCanBePicked(std::string weaponName)
{
    return false;
}
// The result is returned by value and holds nothing of ammoName, so it stays valid after the
// buffer behind the view is gone.
std::string playerWeaponsManager::getWeaponNameByAmmoName(std::string_view ammoName)
{
    return {};
}
void playerWeaponsManager::enableWeaponByName(std::string weaponName) {}

}
