/*
 * Runs a place that takes inventory objects until its needs are met. A player entering the trigger
 * becomes the current one, and selectObjectOnInventory looks for the first open entry that the
 * inventory can serve, then registers the place there or, in automatic mode, hands over at once.
 * Units arrive through useObject, which counts them per entry and in total, and solveObject
 * unlocks when the total is reached. onStart must run before that, because it computes the total.
 * A loose pickup that enters takes the same route with its own record in place of an inventory
 * search.
 */
#include "inventory/places/useInventoryObject.h"

#include "core/audio/AudioPlayer.h"
#include "core/utilities/TVN_Utils.h"
#include "damage/applying/applyDamage.h"
#include "devices/interaction/deviceStringAction.h"
#include "devices/interaction/usingDevicesSystem.h"
#include "inventory/items/inventoryObject.h"
#include "inventory/manager/inventoryManager.h"
#include "inventory/pickups/pickUpObject.h"

namespace Torvane {

namespace {

/// More nested selections than this in one chain of hand-overs means the chain does not end.
constexpr int maxSelectionsInOneChain = 100;

}

void useInventoryObject::onStart()
{
    if (!deviceStringActionManager) deviceStringActionManager = getComponent<deviceStringAction>();
    // Kept so that solveObject can put the prompt back when the place stays within reach.
    if (deviceStringActionManager) previousAction = deviceStringActionManager->deviceAction;

    // Sums units, not entries, because useObject adds units too: entries needing 1 and 3 give 4.
    for (const Shared<inventoryObjectNeededInfo>& entry : inventoryObjectNeededList)
        numberOfObjectsNeeded += entry->amountNeeded;

    if (!mainAudioSource) mainAudioSource = getComponent<AudioSource>();
    for (const Shared<inventoryObjectNeededInfo>& entry : inventoryObjectNeededList)
        entry->usedObjectAudioElement.adopt(entry->usedObjectSound, mainAudioSource);

    if (!mainCollider) mainCollider = getComponent<Collider>();
    if (useInventoryType == useInventoryObjectType::button) object()->setTag(tagToConfigure);
    // Saved for setOriginalUseInventoryType, which undoes a later setUseInventoryType.
    originalUseInventoryType = useInventoryType;
}

bool useInventoryObject::entryWants(const inventoryObjectNeededInfo& entry, Ref<SceneObject> mesh,
                                    std::string_view name) const
{
    return entry.useObjectNeededName ? entry.objectNeededName == name : entry.objectNeeded == mesh;
}

// For the player's inventory

bool useInventoryObject::inventoryObjectNeededListContainsObject(Ref<SceneObject> objectToCheck,
                                                                 std::string_view objectName)
{
    // More than a question: the first open match also becomes the current object. Complete entries
    // are skipped, so a second entry for the same object can still match.
    for (const Shared<inventoryObjectNeededInfo>& entry : inventoryObjectNeededList) {
        if (entry->objectUsed || !entryWants(*entry, objectToCheck, objectName)) continue;
        if (entry->useObjectNeededName) {
            currentObjectToUseName = entry->objectNeededName;
        } else {
            currentObjectToUse = entry->objectNeeded;
            currentObjectToUseName.clear();
        }
        return true;
    }
    return false;
}

int useInventoryObject::getInventoryObjectNeededAmount(Ref<SceneObject> objectToCheck, std::string_view objectName)
{
    // A reusable place asks for one unit at a time, whatever its entries say, and does not check
    // here that the object is wanted.
    if (canBeReUsed) return 1;
    for (const Shared<inventoryObjectNeededInfo>& entry : inventoryObjectNeededList) {
        if (entry->objectUsed || !entryWants(*entry, objectToCheck, objectName)) continue;
        // With 3 needed and 1 handed over, the answer is 2.
        currentNumberOfObjectsNeeded = entry->amountNeeded - entry->amountOfObjectsUsed;
        return currentNumberOfObjectsNeeded;
    }
    // Tells the caller that no open entry wants the object.
    return -1;
}

void useInventoryObject::useObject(int amountUsed, std::string inventoryObjectName, Ref<SceneObject> objectToCheck)
{
    if (objectUsed) return;

    for (const Shared<inventoryObjectNeededInfo>& entry : inventoryObjectNeededList) {
        if (entry->objectUsed || !entryWants(*entry, objectToCheck, inventoryObjectName)) continue;

        entry->amountOfObjectsUsed += amountUsed;
        // Completion needs an exact match, so the amount handed in must not exceed what the entry
        // still lacks: with 2 of 3 placed, 1 completes it.
        if (entry->amountOfObjectsUsed == entry->amountNeeded) {
            entry->objectUsed = true;
            if (entry->useEventOnObjectsPlaced) entry->eventOnObjectsPlaced();
        }
        numberOfObjectsUsed += amountUsed;
        currentAmountUsed = amountUsed;

        // The first amountOfObjectsUsed elements are due. If 1 unit came before and 2 arrive now,
        // elements 0 to 2 are visited, and objectActivated keeps element 0 from repeating its
        // effects. Units beyond the end of the element list are counted but have no effect of
        // their own.
        for (int index = 0; index < entry->inventoryObjectNeededList.size() && index < entry->amountOfObjectsUsed;
             ++index) {
            inventoryElementNeededInfo& element = *entry->inventoryObjectNeededList[index];
            if (element.objectActivated) continue;
            element.objectActivated = true;
            // Placing a copy takes precedence: enableObject is looked at only when
            // instantiateObject is off.
            if (element.instantiateObject) {
                if (entry->objectNeeded && element.placeForObject)
                    instantiate(entry->objectNeeded, element.placeForObject->position(),
                                element.placeForObject->rotation());
            } else if (element.enableObject && element.objectToEnable) {
                element.objectToEnable->setActive(true);
            }
            if (element.useEventOnObjectPlaced) element.eventOnObjectPlaced();
            if (element.useAnimation && element.objectWithAnimation)
                if (const auto clips = element.objectWithAnimation->getComponent<ClipPlayer>())
                    clips->play(element.animationName);
        }

        currentNumberOfObjectsNeeded = entry->amountNeeded - entry->amountOfObjectsUsed;
        // Set before solveObject runs, because that appends the place's own message to this one.
        currentObjectUsedMessage = entry->objectUsedMessage;
        if (entry->useObjectSound) AudioPlayer::PlayOneShot(entry->usedObjectAudioElement, object(), 1);
    }

    // Checked after the loop, so the entry's events, animations and sound come before the
    // unlocking.
    if (numberOfObjectsUsed >= numberOfObjectsNeeded) solveObject(false);
}

bool useInventoryObject::setToNullCurrentInventoryObject() const
{
    return useInventoryType != useInventoryObjectType::inventoryOnSide;
}

void useInventoryObject::updateUseInventoryObjectState()
{
    // For a reusable place canBeUsed alone decides between selecting again and withdrawing from
    // the inventory; the handling by mode below is not reached.
    if (canBeReUsed) {
        if (canBeUsed)
            selectObjectOnInventory();
        else
            removePlayerInventoryInfo();
        return;
    }
    if (objectUsed) return;

    switch (useInventoryType) {
    case useInventoryObjectType::menu:
    case useInventoryObjectType::inventoryOnSide: findCurrentObjectToUse(); break;
    case useInventoryObjectType::button: {
        selectObjectOnInventory();
        // When open entries remain but none is held, the lookup leaves both fields empty and there
        // is nothing to hand over. With one-by-one use the call is left to activateDevice.
        const bool found = currentObjectToUse || !currentObjectToUseName.empty();
        if (!useObjectsOneByOneUsingButton && found && playerInventoryManager)
            playerInventoryManager->useCurrentObject();
        break;
    }
    case useInventoryObjectType::automatic: selectObjectOnInventory(); break;
    }
}

void useInventoryObject::selectObjectOnInventory()
{
    // A hand-over may select again from inside itself; the count bounds one such chain and starts afresh with the
    // next, so that the place keeps working after many uses.
    const bool outermost = counter == 0;
    if (counter >= maxSelectionsInOneChain) {
        Log::warning("ERROR: {} selected its object more than {} times in one go", object()->name(),
                     maxSelectionsInOneChain);
        return;
    }
    // A return added between here and the reset at the end would leave the counter above zero, and
    // no later call would count as outermost.
    counter++;

    // The general text goes first, since findCurrentObjectToUse may replace it with the entry's
    // own text and count.
    if (deviceStringActionManager && !inventoryObjectAction.empty())
        deviceStringActionManager->setDeviceAction(inventoryObjectAction);

    if (inventoryPickupObjectDetected) {
        handOverAutomatically();
        // Cleared only now, because handOverAutomatically reads the flag to choose the pickup's
        // record. The next selection searches the inventory again.
        inventoryPickupObjectDetected = false;
    } else {
        findCurrentObjectToUse();
        if (playerInventoryManager) {
            // The modes differ in how far they go: the menu modes only register the place, button
            // also sets the current object for a later useCurrentObject, and automatic hands over
            // immediately.
            switch (useInventoryType) {
            case useInventoryObjectType::menu:
            case useInventoryObjectType::inventoryOnSide:
                playerInventoryManager->setCurrentUseInventoryGameObject(object());
                break;
            case useInventoryObjectType::button:
                playerInventoryManager->setCurrenObjectByPrefab(currentObjectToUse, currentObjectToUseName);
                playerInventoryManager->setCurrentUseInventoryGameObject(object());
                break;
            case useInventoryObjectType::automatic: handOverAutomatically(); break;
            }
        }
    }

    if (outermost) counter = 0;
}

void useInventoryObject::handOverAutomatically()
{
    if (!playerInventoryManager) return;
    // The pickup was never looked up in the player's inventory, so it is passed by its own record
    // instead of by mesh or name.
    if (inventoryPickupObjectDetected && currentInventoryInfoPickupDetected)
        playerInventoryManager->setCurrenInventoryInfoByPickup(currentInventoryInfoPickupDetected);
    else
        playerInventoryManager->setCurrenObjectByPrefab(currentObjectToUse, currentObjectToUseName);
    playerInventoryManager->searchForObjectNeed(object());
}

void useInventoryObject::findCurrentObjectToUse()
{
    if (!playerInventoryManager) return;

    for (const Shared<inventoryObjectNeededInfo>& entry : inventoryObjectNeededList) {
        if (entry->objectUsed) continue;
        const bool held = entry->useObjectNeededName
                              ? playerInventoryManager->existInPlayerInventoryFromName(entry->objectNeededName)
                              : playerInventoryManager->inventoryContainsObject(entry->objectNeeded);
        // Wipes what an earlier lookup left, so a failed search ends with no current object. The
        // search goes on: if entry 0 is not held but entry 1 is, entry 1 is chosen.
        if (!held) {
            currentObjectToUse = nullptr;
            currentObjectToUseName.clear();
            continue;
        }

        if (entry->useObjectNeededName) {
            currentObjectToUseName = entry->objectNeededName;
        } else {
            currentObjectToUse = entry->objectNeeded;
            currentObjectToUseName.clear();
        }
        currentNumberOfObjectsNeeded = entry->amountNeeded - entry->amountOfObjectsUsed;
        // With the action "Insert battery", 3 needed and 1 placed, the prompt reads "Insert
        // battery x 2".
        if (entry->useObjectAction && deviceStringActionManager) {
            deviceStringActionManager->setDeviceAction(
                fmt::format("{} x {}", entry->objectAction, currentNumberOfObjectsNeeded));
            if (usingDevicesManager) usingDevicesManager->checkDeviceName();
        }
        return;
    }
}

// Unlocking

void useInventoryObject::solveObject(bool fromLoadingGame)
{
    // Appended, so that the entry's message from useObject stays in front of the place's own.
    currentObjectUsedMessage += "\n" + objectUsedMessage;

    // At most one of the two events runs. On a first unlock objectUsed is not yet set, so a
    // listener that asks isInventoryPlaceUsed gets false.
    if (fromLoadingGame)
        unlockEventFromLoadingGame();
    else if (unlockFunctionCall.storedListenerCount() > 0)
        unlockFunctionCall();

    // A place without a prompt is still put out of reach.
    if (disableObjectActionAfterUse) {
        if (deviceStringActionManager) deviceStringActionManager->showIcon = false;
        if (usingDevicesManager) usingDevicesManager->removeDeviceFromListExternalCall(object());
        if (mainCollider) mainCollider->setEnabled(false);
    } else if (deviceStringActionManager) {
        deviceStringActionManager->setDeviceAction(previousAction);
    }

    if (useAnimation && objectWithAnimation)
        if (const auto clips = objectWithAnimation->getComponent<ClipPlayer>()) clips->play(animationName);

    if (!canBeReUsed) objectUsed = true;
    if (enableObjectWhenActivate && objectToEnable) objectToEnable->setActive(true);
    if (useEventOnUnlockWithDelay) restart(eventWithDelayCoroutine, activateEventWithDelay());

    // Both the entries and the total start over. Otherwise the entries would still be skipped as
    // complete and the old total would count towards the next unlock.
    if (canBeReUsed) {
        for (const Shared<inventoryObjectNeededInfo>& entry : inventoryObjectNeededList) {
            entry->objectUsed = false;
            entry->amountOfObjectsUsed = 0;
        }
        numberOfObjectsUsed = 0;
    }
}

Routine useInventoryObject::activateEventWithDelay()
{
    co_await Wait::realSeconds(delayToActivateEvent);
    eventOnUnlockWithDelay();
}

void useInventoryObject::solveThisInventoryObject()
{
    // Unlocks at once; what has been handed over so far is not consulted.
    solveObject(false);
}

void useInventoryObject::solveThisInventoryObjectFromLoadingGame()
{
    // With the option off, loading fires the ordinary unlockFunctionCall instead.
    solveObject(useUnlockEventFromLoadingGame);
}

// Who is at the place

void useInventoryObject::onTriggerEnter(Ref<Collider> other)
{
    checkTriggerEnter(other);
}

// Takes the same path as walking into the trigger, so the tag still matters: a character without
// playerTag is not taken as the player.
void useInventoryObject::setCharacterDirectly(Ref<SceneObject> character)
{
    if (!character) return;
    if (const auto collider = character->getComponent<Collider>())
        checkTriggerEnter(collider);
    else
        Log::warning("WARNING: {} has no collider to enter {} with", character->name(), object()->name());
}

// A null player clears all three references, and the null checks elsewhere then skip the inventory
// and device-list work.
void useInventoryObject::setCurrentPlayer(Ref<SceneObject> player)
{
    currentPlayer = player;
    playerInventoryManager = player ? player->getComponent<inventoryManager>() : nullptr;
    usingDevicesManager = player ? player->getComponent<usingDevicesSystem>() : nullptr;
}

// Tests three cases in order: the player, a driven vehicle, and a loose pickup that some open
// entry wants. Anything else is ignored.
void useInventoryObject::checkTriggerEnter(Ref<Collider> other)
{
    if (objectUsed || !other) return;
    const Ref<SceneObject> entering = other->object();

    if (entering->hasTag(playerTag)) {
        setCurrentPlayer(entering);
        selectObjectOnInventory();
        return;
    }

    // While this option is on, a vehicle never falls through to the pickup case, even without a
    // driver.
    if (checkPlayerInventoryWhileDriving && entering->hasTag(vehicleTag)) {
        if (const auto driver = applyDamage::getVehicleDriver(entering)) {
            setCurrentPlayer(driver);
            selectObjectOnInventory();
        }
        return;
    }

    if (!canUseAndUseInventoryPickupsOnTriggerEnabled) return;
    const auto pickup = entering->getComponent<pickUpObject>();
    const auto holder = pickup ? entering->getComponentInChildren<inventoryObject>(Inactive::include) : nullptr;
    if (!holder || !holder->inventoryObjectInfo) return;

    const inventoryInfo& record = *holder->inventoryObjectInfo;
    const auto wanting = inventoryObjectNeededList.find([&](const Shared<inventoryObjectNeededInfo>& entry) {
        return !entry->objectUsed && entryWants(*entry, record.inventoryGameObject, record.Name);
    });
    if (!wanting) return;

    if (wanting->useObjectNeededName) {
        currentObjectToUseName = wanting->objectNeededName;
    } else {
        currentObjectToUse = wanting->objectNeeded;
        currentObjectToUseName.clear();
    }
    currentNumberOfObjectsNeeded = wanting->amountNeeded - wanting->amountOfObjectsUsed;
    if (wanting->useObjectAction && deviceStringActionManager)
        deviceStringActionManager->setDeviceAction(
            fmt::format("{} x {}", wanting->objectAction, currentNumberOfObjectsNeeded));

    // This shared reference keeps the record available after the pickup itself is destroyed below,
    // which happens only once the selection has run.
    currentInventoryInfoPickupDetected = holder->inventoryObjectInfo;
    inventoryPickupObjectDetected = true;
    // A pickup can arrive with nobody at the place, and the hand-over needs an inventory to go
    // through.
    if (!currentPlayer) setCurrentPlayer(TVN_Utils::findMainPlayerOnScene());
    selectObjectOnInventory();
    if (removeInventoryPickupObjectOnTrigger) destroy(entering);
}

void useInventoryObject::onTriggerExit(Ref<Collider> other)
{
    if (objectUsed || !other) return;
    const Ref<SceneObject> leaving = other->object();
    // A pickup or a driverless vehicle that leaves does not disturb the player's state.
    const bool playerLeft =
        leaving->hasTag(playerTag) ||
        (checkPlayerInventoryWhileDriving && leaving->hasTag(vehicleTag) && applyDamage::getVehicleDriver(leaving));
    if (!playerLeft) return;

    // Must come before the references are cleared, since it does nothing without
    // playerInventoryManager.
    removePlayerInventoryInfo();
    currentPlayer = nullptr;
    playerInventoryManager = nullptr;
}

void useInventoryObject::removePlayerInventoryInfo()
{
    if (!playerInventoryManager) return;
    playerInventoryManager->setCurrentUseInventoryGameObject(nullptr);
    playerInventoryManager->removeCurrentInventoryObject();
}

void useInventoryObject::activateDevice()
{
    if (useInventoryType == useInventoryObjectType::button && !objectUsed && playerInventoryManager)
        playerInventoryManager->useCurrentObject();
}

void useInventoryObject::enableOrDisableTrigger(bool state)
{
    if (!mainCollider) mainCollider = getComponent<Collider>();
    // If the collider is already in the wanted state, nothing changes, canBeUsed included.
    if (!mainCollider || mainCollider->enabled() == state) return;

    canBeUsed = state;
    mainCollider->setEnabled(state);
    if (!state && usingDevicesManager) usingDevicesManager->removeDeviceFromList(object());
}

void useInventoryObject::removeCurrentPlayer()
{
    // Unlike onTriggerExit, this only forgets the player; the inventory is not told to drop the
    // place.
    currentPlayer = nullptr;
    playerInventoryManager = nullptr;
}

void useInventoryObject::openOrClosePlayerInventoryMenu()
{
    if (!openPlayerInventoryMenu || !playerInventoryManager) return;

    // Flipped first, so both calls below see the new state. Starting closed, the first call picks
    // newInventoryPanelName and opens, the second picks defaultInventoryPanelName and closes.
    playerInventoryMenuOpened = !playerInventoryMenuOpened;
    if (setNewInventoryPanel)
        playerInventoryManager->setInventoryPanelByName(playerInventoryMenuOpened ? newInventoryPanelName
                                                                                  : defaultInventoryPanelName);
    playerInventoryManager->openOrClosePlayerMenuFromUseInventoryObject(playerInventoryMenuOpened);
}

void useInventoryObject::disableInventoryMenu()
{
    if (playerInventoryManager) playerInventoryManager->enableOrDisableInventoryMenu(false);
}

// Design time

void useInventoryObject::addInventoryObjectNeededInfo()
{
    // The entry wants 0 units until it is edited, and onStart includes it in the total only if it
    // was added before.
    const auto entry = makeShared<inventoryObjectNeededInfo>();
    entry->Name = "New Object";
    inventoryObjectNeededList.add(entry);
}

void useInventoryObject::addSubInventoryObjectNeededList(int entryIndex)
{
    // Positions count from 0; one outside the list leaves everything unchanged.
    if (!inventoryObjectNeededList.hasIndex(entryIndex)) {
        Log::warning("WARNING: there is no needed object at position {}", entryIndex);
        return;
    }
    inventoryObjectNeededList[entryIndex]->inventoryObjectNeededList.add(makeShared<inventoryElementNeededInfo>());
}

}
