/*
 * Decides whether a player, or a character searching for a weapon, may take this one, and then
 * hands it over. The check must run before the confirm step, because it stores the finder's
 * weapons manager and the confirm step does nothing without it. A finder that is neither player
 * nor character is refused.
 */
#include "inventory/pickups/kinds/weaponPickup.h"

#include "ai/brain/findObjectivesSystem.h"
#include "character/playerComponentsManager.h"
#include "inventory/pickups/pickUpObject.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane {

namespace {

Ref<playerWeaponsManager> weaponsOf(Ref<SceneObject> character)
{
    const auto registry = character ? character->getComponent<playerComponentsManager>() : nullptr;
    return registry ? registry->getPlayerWeaponsManager() : nullptr;
}

}

bool weaponPickup::checkIfCanBePicked()
{
    if (finderIsPlayer) {
        weaponsManager = weaponsOf(player);
        if (!weaponsManager || weaponsManager->isAimingWeapons()) return false;
        // Only one of the two tests runs: a manager that can store any number of one weapon is not
        // asked `checkIfWeaponCanBePicked`.
        const bool pickable = weaponsManager->canStoreAnyNumberSameWeaponState()
                                  ? weaponsManager->checkIfWeaponExists(weaponName)
                                  : weaponsManager->checkIfWeaponCanBePicked(weaponName);
        if (!pickable || weaponsManager->weaponsAreMoving() || weaponsManager->currentWeaponIsMoving()) return false;

        // Storing also needs an inventory object on the pickup; without one the weapon goes
        // through `pickWeapon` on confirming.
        if (weaponsManager->storePickedWeaponsOnInventory && mainPickupObject &&
            mainPickupObject->inventoryObjectManager) {
            storePickedWeaponsOnInventory = true;
            return storeInInventory();
        }
        canPickCurrentObject = true;
        return true;
    }

    if (finderIsCharacter && npc) {
        const auto registry = npc->getComponent<playerComponentsManager>();
        const auto brain = registry ? registry->getFindObjectivesSystem() : nullptr;
        weaponsManager = weaponsOf(npc);
        canPickCurrentObject = brain && brain->searchingWeapon && weaponsManager &&
                               !weaponsManager->isAimingWeapons() &&
                               weaponsManager->checkIfWeaponCanBePicked(weaponName) &&
                               !weaponsManager->weaponsAreMoving() && !weaponsManager->currentWeaponIsMoving();
        return canPickCurrentObject;
    }
    return false;
}

void weaponPickup::confirmTakePickup()
{
    if (!mainPickupObject || !weaponsManager) return;

    bool taken = false;
    // For a stored weapon the short circuit skips `pickWeapon`, so it is not handed over a second
    // time. If `pickWeapon` refuses, the pickup stays in the level, without message or sound.
    if (finderIsPlayer)
        taken = storePickedWeaponsOnInventory || weaponsManager->pickWeapon(weaponName);
    else if (finderIsCharacter)
        taken = weaponsManager->pickWeapon(weaponName);
    if (!taken) return;

    showTakenMessage(weaponName + " Picked");
    mainPickupObject->playPickupSound();
    mainPickupObject->removePickupFromLevel();
}

}
