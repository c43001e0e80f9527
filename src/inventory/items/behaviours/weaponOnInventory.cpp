/*
 * Carries a weapon's magazine count across a drop and a later pickup, and sends the equip events.
 * Dropping reads the count from the character's weapon system into this behaviour, and picking up
 * writes it back, so both need the weapon to be found by name.
 */
#include "inventory/items/behaviours/weaponOnInventory.h"

#include "character/playerComponentsManager.h"
#include "inventory/pickups/kinds/weaponPickup.h"
#include "weapons/firearms/firing/firearm/playerWeaponSystem.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane {

namespace {

Ref<playerWeaponSystem> weaponOf(Ref<SceneObject> currentPlayer, std::string_view weaponName)
{
    const auto registry = currentPlayer ? currentPlayer->getComponent<playerComponentsManager>() : nullptr;
    const auto weapons = registry ? registry->getPlayerWeaponsManager() : nullptr;
    return weapons ? weapons->getWeaponSystemByName(weaponName) : nullptr;
}

}

bool weaponOnInventory::setObjectEquippedStateOnInventory(Ref<SceneObject> currentPlayer, bool state)
{
    if (checkEventsOnChangeEquipState) {
        checkRemoteEvents(currentPlayer);
        checkRemoteEventsOnSetObjectEquipState(currentPlayer, state);
    }
    // True whether or not events were sent, unlike the base method.
    return true;
}

void weaponOnInventory::eventOnDropObject(Ref<SceneObject> currentPlayer)
{
    if (mainWeaponPickup) weaponName = mainWeaponPickup->weaponName;
    if (const auto weapon = weaponOf(currentPlayer, weaponName)) remainingAmmo = weapon->getProjectilesInMagazine();
}

void weaponOnInventory::eventOnPickObject(Ref<SceneObject> currentPlayer)
{
    // Zero is a recorded count, so a weapon dropped empty comes back empty.
    if (remainingAmmo < 0) return;
    if (mainWeaponPickup && weaponName.empty()) weaponName = mainWeaponPickup->weaponName;
    if (const auto weapon = weaponOf(currentPlayer, weaponName)) weapon->setCurrentProjectilesInMagazine(remainingAmmo);
}

}
