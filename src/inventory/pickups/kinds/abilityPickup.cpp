/*
 * Grants an ability to whoever picks the object up. checkIfCanBePicked finds the character's
 * abilities system and remembers both in fields, which confirmTakePickup then uses, so the check
 * has to run first.
 */
#include "inventory/pickups/kinds/abilityPickup.h"

#include "abilities/playerAbilitiesSystem.h"
#include "character/playerComponentsManager.h"
#include "core/utilities/TVN_Utils.h"
#include "inventory/pickups/pickUpObject.h"

namespace Torvane {

bool abilityPickup::checkIfCanBePicked()
{
    // When the finder is neither player nor character, the pickup's own object is searched.
    Ref<SceneObject> target = object();
    if (finderIsPlayer)
        target = player;
    else if (finderIsCharacter)
        target = npc;

    const auto registry = target ? target->getComponent<playerComponentsManager>() : nullptr;
    mainPlayerAbilitiesSystem = registry ? registry->getPlayerAbilitiesSystem() : nullptr;
    canPickCurrentObject = static_cast<bool>(mainPlayerAbilitiesSystem);
    // A failed check leaves the previous character in place.
    if (canPickCurrentObject) lastCharacter = target;
    return canPickCurrentObject;
}

void abilityPickup::confirmTakePickup()
{
    if (!mainPickupObject) return;
    if (mainPlayerAbilitiesSystem && (finderIsPlayer || finderIsCharacter)) {
        mainPlayerAbilitiesSystem->enableAbilityByName(abilityName);
        // Other characters get the ability without a message.
        if (finderIsPlayer) showTakenMessage(abilityName + " Unlocked");
    }
    if (lastCharacter) TVN_Utils::setUnlockStateOnSkill(lastCharacter->transform(), abilityName, true);
    mainPickupObject->playPickupSound();
    // Removal comes last, after the sound has been started on the same pickup object.
    mainPickupObject->removePickupFromLevel();
}

}
