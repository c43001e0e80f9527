/*
 * Enables a named power on the player or character who takes it. The check finds the ability
 * system and keeps it for the confirmation.
 */
#include "inventory/pickups/kinds/powerPickup.h"

#include "abilities/powers/powersAndAbilitiesSystem.h"
#include "inventory/pickups/pickUpObject.h"

namespace Torvane {

bool powerPickup::checkIfCanBePicked()
{
    // The pickup's own object is the fallback when neither finder flag is set.
    Ref<SceneObject> target = object();
    if (finderIsPlayer)
        target = player;
    else if (finderIsCharacter)
        target = npc;

    powersAndAbilitiesManager = target ? target->getComponentInChildren<powersAndAbilitiesSystem>() : nullptr;
    canPickCurrentObject = static_cast<bool>(powersAndAbilitiesManager);
    return canPickCurrentObject;
}

void powerPickup::confirmTakePickup()
{
    if (!mainPickupObject) return;
    if (powersAndAbilitiesManager && (finderIsPlayer || finderIsCharacter)) {
        powersAndAbilitiesManager->enableGeneralPower(powerName);
        // A character gains the power too, but only the player is told.
        if (finderIsPlayer) showTakenMessage(powerName + " Activated");
    }
    mainPickupObject->playPickupSound();
    mainPickupObject->removePickupFromLevel();
}

}
