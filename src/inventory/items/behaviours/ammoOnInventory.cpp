/*
 * Combines ammunition with a weapon picked in the inventory. It first checks that the two chosen
 * objects belong together, then works out how many rounds the weapon can take, adds them through
 * the weapons manager and reports the count and the outcome. Without an inventory or an item
 * record it ends with no report.
 */
#include "inventory/items/behaviours/ammoOnInventory.h"

#include "character/playerComponentsManager.h"
#include "damage/applying/applyDamage.h"
#include "inventory/manager/inventoryManager.h"
#include "inventory/pickups/kinds/ammoPickup.h"
#include "weapons/firearms/firing/firearm/playerWeaponSystem.h"
#include "weapons/firearms/firing/weaponObjectInfo.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane {

namespace {

/// Whether `weapon` is a weapon whose ammunition is called like `ammo`.
bool usesAmmo(const Shared<inventoryInfo>& weapon, const Shared<inventoryInfo>& ammo)
{
    // The earlier tests guard the later ones, so an empty slot or a weapon without its info simply
    // gives false.
    return weapon && ammo && weapon->isWeapon && weapon->mainWeaponObjectInfo &&
           weapon->mainWeaponObjectInfo->getWeaponAmmoName() == ammo->Name;
}

}

void ammoOnInventory::activateCombineObjectActionOnInventory(Ref<SceneObject> currentPlayer,
                                                             Shared<inventoryInfo> inventoryInfoToUse)
{
    const auto registry = currentPlayer ? currentPlayer->getComponent<playerComponentsManager>() : nullptr;
    const auto inventory = registry ? registry->getInventoryManager() : nullptr;
    const auto weapons = registry ? registry->getPlayerWeaponsManager() : nullptr;
    if (!inventory || !inventoryInfoToUse) return;

    // A character without weapons still hears that the ammunition found nothing to go in.
    if (mainAmmoPickup) ammoName = mainAmmoPickup->ammoName;
    const Ref<playerWeaponSystem> weapon = weapons ? weapons->getWeaponSystemByName(ammoName) : nullptr;
    const auto& first = inventory->firstObjectToCombine;
    const auto& second = inventory->secondObjectToCombine;
    Log::info("{}", "ammo selected for the weapon " + ammoName);
    Log::info("{} {} {}", weapon ? weapon->getWeaponSystemName() : "", first ? first->Name : "",
              second ? second->Name : "");

    // The player may pick the weapon or the ammunition first, so both orders are tried.
    if (!usesAmmo(first, second) && !usesAmmo(second, first)) {
        Log::info("{}", "Weapon selected doesn't use the ammo of the " + ammoName);
        reportCombine(currentPlayer, 0, false);
        return;
    }

    // With an amount of 3 and 30 per unit, a record that stores its total offers 3 rounds, and one
    // that doesn't offers 30.
    const int available =
        inventoryInfoToUse->storeTotalAmountPerUnit ? inventoryInfoToUse->amount : inventoryInfoToUse->amountPerUnit;
    int roundsTaken = 0;
    bool combined = false;
    const bool weaponAvailable = weapons && weapons->checkIfWeaponIsAvailable(ammoName);
    // A weapon with an ammunition limit is handled here alone; once at its maximum it takes 0
    // rounds and the combination is reported as failed.
    if (weaponAvailable && weapons->hasAmmoLimit(ammoName)) {
        if (weapons->hasMaximumAmmoAmount(ammoName))
            Log::info("{}", "maximum amount on " + ammoName);
        else
            roundsTaken = applyDamage::getPlayerWeaponAmmoAmountToPick(weapons, ammoName, available);
    } else if ((weaponAvailable || inventory->existInPlayerInventoryFromName(ammoName)) && weapon) {
        if (weapon->weaponSettings.useRemainAmmoFromInventory) {
            // Only the free room in the magazine is filled: with room for 12 and 30 available, 12
            // are taken. A full magazine takes 0 but still counts as combined, unlike a weapon at
            // its ammunition limit.
            const int room = weapon->getAmmoAmountToRefillMagazine();
            if (room < 1)
                combined = true;  // The weapon is full.
            else
                roundsTaken = std::min(room, available);
        } else {
            roundsTaken = available;
        }
    }

    if (roundsTaken > 0 && weapons) {
        if (weapon) weapons->setWeaponRemainAmmoFromInventory(weapon);
        weapons->AddAmmo(roundsTaken, ammoName);
        combined = true;
    }
    reportCombine(currentPlayer, roundsTaken, combined);
}

}
