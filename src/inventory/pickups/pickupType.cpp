/*
 * Runs one attempt to take a pickup: the finder's state is copied in from the pickup, the kind's
 * check decides, and a pass hands control back to the pickup for confirmation. The other functions
 * are steps for a kind to call while it is taken, such as storing, messages, abilities, recipes
 * and clearing up. They share the link to the pickup and the amount taken, so storing has to come
 * before a message that shows that amount.
 */
#include "inventory/pickups/pickupType.h"

#include "core/utilities/TVN_Utils.h"
#include "inventory/items/inventoryObject.h"
#include "inventory/manager/inventoryManager.h"
#include "inventory/pickups/pickUpObject.h"

namespace Torvane {

void pickupType::assignPickupObjectState()
{
    // Reset before the early return, so a result from an earlier attempt can't carry over. The
    // base check returns this flag, so a kind that doesn't override it refuses here.
    canPickCurrentObject = false;
    amountTaken = 0;
    if (!mainPickupObject) return;

    const pickUpObject& owner = *mainPickupObject;
    finderIsPlayer = owner.finderIsPlayer;
    finderIsVehicle = owner.finderIsVehicle;
    finderIsCharacter = owner.finderIsCharacter;
    player = owner.player;
    vehicle = owner.vehicle;
    npc = owner.npc;
    takeWithTrigger = owner.takeWithTrigger;
}

void pickupType::takePickupByButton()
{
    // Copied before the check, because an overriding check may read the finder's flags and
    // references.
    assignPickupObjectState();
    if (checkIfCanBePicked() && mainPickupObject) mainPickupObject->confirmTakePickupByButton();
}

void pickupType::takePickupByTrigger()
{
    assignPickupObjectState();
    if (checkIfCanBePicked() && mainPickupObject) mainPickupObject->confirmTakePickupByTrigger();
}

void pickupType::showPickupTakenMessage(int amountToShow)
{
    const std::string& message = storePickupOnInventory ? objectTakenAsInventoryMessage : objectTakenAsPickupMessage;
    if (message.empty() || !mainPickupObject) return;
    // With "Ammo x -AMOUNT-" and 36, the line reads "Ammo x 36".
    mainPickupObject->showRecieveInfo(Strings::replace(message, "-AMOUNT-", std::to_string(amountToShow)));
}

void pickupType::showPickupTakenMessage(std::string messageToUse)
{
    if (!messageToUse.empty() && mainPickupObject) mainPickupObject->showRecieveInfo(messageToUse);
}

void pickupType::checkIfEnableAbilitiesOnTakePickup(Ref<SceneObject> currentPlayer)
{
    if (useAbilitiesListToEnableOnTakePickup && currentPlayer)
        TVN_Utils::enableOrDisableAbilityGroupByName(currentPlayer->transform(), true,
                                                     abilitiesListToEnableOnTakePickup);
}

void pickupType::checkIfActivateAbilitiesOnTakePickup(Ref<SceneObject> currentPlayer)
{
    if (activateAbilityOnTakePickup && currentPlayer)
        TVN_Utils::activateAbilityByName(currentPlayer->transform(), abilityNameToActiveOnTakePickup,
                                         abilityIsTemporallyActivated);
}

void pickupType::checkIfaddNewBlueprintsUnlockedList(Ref<SceneObject> currentPlayer)
{
    if (getCraftingRecipes) TVN_Utils::addNewBlueprintsUnlockedList(currentPlayer, craftingRecipesList);
}

void pickupType::checkIfUseInventoryObjectWhenPicked()
{
    if (!storePickupOnInventory || !useInventoryObjectWhenPicked || !mainPickupObject) return;
    const pickUpObject& owner = *mainPickupObject;
    if (owner.playerInventoryManager && owner.inventoryObjectManager &&
        owner.inventoryObjectManager->inventoryObjectInfo)
        owner.playerInventoryManager->useInventoryObjectByName(owner.inventoryObjectManager->inventoryObjectInfo->Name,
                                                               1);
}

void pickupType::showTakenMessage(std::string fixedText)
{
    // The custom branch drops the fixed text, and an empty designer's message then shows nothing
    // at all.
    if (useCustomPickupMessage)
        showPickupTakenMessage(amountTaken);
    else
        showPickupTakenMessage(std::move(fixedText));
}

std::string pickupType::storedSuffix() const
{
    return storePickupOnInventory ? " Stored" : "";
}

bool pickupType::storeInInventory()
{
    if (!mainPickupObject) return false;
    canPickCurrentObject = mainPickupObject->tryToPickUpObject();
    // Read after the attempt, and copied even when it fails.
    amountTaken = mainPickupObject->inventoryAmountPicked;
    return canPickCurrentObject;
}

void pickupType::removeOrKeepRest()
{
    if (!mainPickupObject) return;
    // With 3 units left, a pickup taken by button stays and reports its rest, while one taken by
    // trigger is removed all the same.
    if (mainPickupObject->amount < 1 || takeWithTrigger)
        mainPickupObject->removePickupFromLevel();
    else
        mainPickupObject->checkEventOnRemainingAmount();
}

}
