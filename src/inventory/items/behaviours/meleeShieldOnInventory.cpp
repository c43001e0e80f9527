/*
 * Connects a shield item to the character's melee roster, which does the actual drawing, sheathing
 * and equipping under the name held by the pickup.
 */
#include "inventory/items/behaviours/meleeShieldOnInventory.h"

#include "character/playerComponentsManager.h"
#include "inventory/pickups/kinds/meleeShieldPickup.h"
#include "melee/armed/meleeWeaponsGrabbedManager.h"

namespace Torvane {

namespace {

Ref<meleeWeaponsGrabbedManager> rosterOf(Ref<SceneObject> currentPlayer)
{
    const auto registry = currentPlayer ? currentPlayer->getComponent<playerComponentsManager>() : nullptr;
    return registry ? registry->getMeleeWeaponsGrabbedManager() : nullptr;
}

}

void meleeShieldOnInventory::activateUseObjectActionOnInventory(Ref<SceneObject> currentPlayer, int amountToUse)
{
    // Nothing is reported, so the slot keeps its amount.
    checkExternalElementsOnUseInventoryObject(currentPlayer);
    // External elements have been told by now, even if there is no roster or pickup and the shield
    // stays as it is.
    if (const auto roster = rosterOf(currentPlayer); roster && mainMeleeShieldPickup)
        roster->toggleDrawOrSheatheShield(mainMeleeShieldPickup->shieldName);
}

bool meleeShieldOnInventory::setObjectEquippedStateOnInventory(Ref<SceneObject> currentPlayer, bool state)
{
    const auto roster = rosterOf(currentPlayer);
    // Without a roster or a pickup the change is refused; otherwise the roster's own answer is
    // passed back.
    if (!roster || !mainMeleeShieldPickup) return false;
    return state ? roster->equipShield(mainMeleeShieldPickup->shieldName)
                 : roster->unequipeShield(mainMeleeShieldPickup->shieldName);
}

}
