/*
 * Spends objects of the inventory, either on a device in the scene or through the object's own
 * behaviour. Callers first set the selected entry, the device and the number to use as members;
 * useCurrentObject then reads those members, so they must be in place before it runs. A device use
 * lowers the stack at once, while an object with its own behaviour has its stack lowered in
 * setUseObjectWithNewBehaviorResult, which works on whatever entry is selected at that time. Both
 * routes end by refreshing slots and raising the inventory events.
 */
#include "character/controller/playerController.h"
#include "core/audio/AudioPlayer.h"
#include "inventory/items/inventoryObject.h"
#include "inventory/manager/inventoryManager.h"
#include "inventory/places/useInventoryObject.h"
#include "inventory/quick_access/inventoryQuickAccessSlotsSystem.h"

namespace Torvane {

// Selecting

bool inventoryManager::isCurrentObjectNotNull() const
{
    return currentInventoryObject && currentInventoryObject->inventoryGameObject;
}

// A name match wins even if that stack is empty; only the fallback by mesh asks for an amount
// above zero. When neither finds an entry, the selection becomes null, which useCurrentObject
// answers with a "not found" message.
void inventoryManager::setCurrenObjectByPrefab(Ref<SceneObject> inventoryObjectMesh, std::string_view objectName)
{
    Shared<inventoryInfo> found;
    if (!objectName.empty()) found = inventoryList.findByName(objectName);
    if (!found)
        found = inventoryList.find([&](const Shared<inventoryInfo>& slot) {
            return slot->amount > 0 && slot->inventoryGameObject == inventoryObjectMesh;
        });
    currentInventoryObject = found;
}

// Using

void inventoryManager::useCurrentObject()
{
    const Ref<useInventoryObject> device = currentUseInventoryObject;

    if (!isCurrentObjectNotNull()) {
        if (useCustomObjectNotFoundMessageActive) {
            if (!customObjectNotFoundMessage.empty() && !objectNotFoundMessage.empty())
                showObjectMessage(customObjectNotFoundMessage, usedObjectMessageTime, usedObjectMessage);
            // The custom message serves one failed use: text and flag are both reset here, so the
            // next failure falls back to the device's message or the default one.
            customObjectNotFoundMessage.clear();
            useCustomObjectNotFoundMessageActive = false;
        } else if (device && device->isCustomObjectNotFoundMessageActive() && !device->isInventoryPlaceUsed()) {
            showObjectMessage(device->getCustomObjectNotFoundMessage(), usedObjectMessageTime, usedObjectMessage);
        } else {
            showObjectMessage(objectNotFoundMessage, usedObjectMessageTime, usedObjectMessage);
        }
        return;
    }

    // A shared copy keeps the entry alive to the end of the method, even after the selection is
    // cleared or the stack's button is removed.
    const Shared<inventoryInfo> entry = currentInventoryObject;
    if (entry->objectIsBroken && brokenObjectsCantBeUsed) {
        currentInventoryObject = nullptr;
        return;
    }
    if (!entry->canBeUsed) return;

    // Objects with their own behaviour need no device, so this branch comes before the device
    // check. No amount is lowered here; that waits for the reported result.
    if (entry->useNewBehaviorOnUse) {
        if (const auto behaviour = getInventoryObjectComponentByInventoryGameObject(entry->inventoryGameObject))
            behaviour->useObjectOnNewBehavior(object(), numberOfObjectsToUse);
        return;
    }

    if (!currentUseInventoryGameObject || !device) {
        showObjectMessage(cantUseThisObjectHereMessage, usedObjectMessageTime, usedObjectMessage);
        return;
    }

    if (!device->inventoryObjectNeededListContainsObject(entry->inventoryGameObject, entry->Name)) {
        if (!unableToUseObjectMessage.empty())
            showObjectMessage(fmt::format("{} {}", entry->Name, unableToUseObjectMessage), usedObjectMessageTime,
                              usedObjectMessage);
        return;
    }

    const int needed = device->getInventoryObjectNeededAmount(entry->inventoryGameObject, entry->Name);
    // Takes the smaller of the two numbers, unless the device insists on its full need. With 3
    // needed and 5 chosen, 3 are used; with 5 needed and 2 chosen, 2 are used, or 5 when
    // useOnlyWhenNeededAmountToUseObject is set.
    const int amountToUse =
        useOnlyWhenNeededAmountToUseObject || needed < numberOfObjectsToUse ? needed : numberOfObjectsToUse;

    // Uses of fewer than two units skip the stock comparison. A stack of 3 asked for 4 goes to the
    // else branch, where nothing is taken, unless its amount is infinite.
    if (amountToUse < 2 || entry->amount >= amountToUse || entry->infiniteAmount) {
        // The device receives contents, the stack loses units: 2 units holding 10 each hand over
        // 20, yet only 2 are passed to lowerAmount.
        const int handedOver = entry->amountPerUnit < 2 ? amountToUse : amountToUse * entry->amountPerUnit;
        device->useObject(handedOver, entry->Name, entry->inventoryGameObject);

        lowerAmount(*entry, amountToUse);
        updateAmount(entry, entry->amount);
        if (entry->useSoundOnUseObject && entry->onUseObjectAudioElement) playSound(entry->onUseObjectAudioElement);
        if (!usingCurrentObjectFromQuickAccessSlotsInventory && mainInventoryQuickAccessSlotsSystem)
            mainInventoryQuickAccessSlotsSystem->updateQuickAccessSlotAmountByName(entry->Name);
        // Must follow lowerAmount, since the test reads the amount left after this use.
        if (entry->amount <= 0) removeButton(entry);
        if (showMessageWhenObjectUsed)
            showObjectMessage(device->getObjectUsedMessage(), usedObjectMessageTime, usedObjectMessage);
        if (inventoryOpened) openOrCloseInventory(false);
        refreshSlotsAfterChange();

        // The answer is fetched before the event but applied after it, so this clearing cannot
        // take the selection away from the event's listeners.
        const bool clearSelection = device->setToNullCurrentInventoryObject();
        eventOnInventoryListChange();
        if (clearSelection) currentInventoryObject = nullptr;
    } else {
        showObjectMessage(nonNeededAmountAvaliable, usedObjectMessageTime, usedObjectMessage);
        currentInventoryObject = nullptr;
    }

    // Reads the member again instead of the copy from the start, so a device replaced or cleared
    // during the use is not updated by mistake.
    if (currentUseInventoryObject) {
        if (currentUseInventoryObject->isInventoryPlaceUsed()) {
            currentUseInventoryObject = nullptr;
            currentInventoryObject = nullptr;
        } else {
            currentUseInventoryObject->updateUseInventoryObjectState();
        }
    }
    eventOnClickInventoryChange();
}

void inventoryManager::useInventoryObjectByName(std::string_view objectName, int amountToUse)
{
    // Stacks with nothing left are passed over, so an empty entry cannot hide a filled one of the
    // same name.
    const Shared<inventoryInfo> entry = inventoryList.find(
        [&](const Shared<inventoryInfo>& slot) { return slot->amount >= 1 && slot->Name == objectName; });
    if (!entry) return;

    currentInventoryObject = entry;
    numberOfObjectsToUse = amountToUse;
    useCurrentObject();
}

void inventoryManager::useInventoryObjectByNameExternally(std::string_view objectName)
{
    if (playerIsBusy()) return;
    if (playerControllerManager &&
        (playerControllerManager->closeCombatAttackInProcess || playerControllerManager->actionActive))
        return;

    // Only names in the usable list get through, and the amount comes from that list, not from the
    // caller.
    const auto usable = usableInventoryObjectInfoList.findByName(objectName);
    if (usable) useInventoryObjectByName(usable->Name, usable->amountToUse);
}

void inventoryManager::searchForObjectNeed(Ref<SceneObject> device)
{
    // The device has to be set first, because useCurrentObject takes it from the members.
    setCurrentUseInventoryGameObject(device);
    useCurrentObject();
}

void inventoryManager::setCurrentUseInventoryGameObject(Ref<SceneObject> device)
{
    currentUseInventoryGameObject = device;
    currentUseInventoryObject = device ? device->getComponent<useInventoryObject>() : nullptr;
}

void inventoryManager::checkCurrentUseInventoryObject()
{
    if (currentUseInventoryObject) currentUseInventoryObject->selectObjectOnInventory();
}

void inventoryManager::setUseObjectWithNewBehaviorResult(int amountPicked)
{
    const Shared<inventoryInfo> entry = currentInventoryObject;
    if (!entry) {
        Log::warning("WARNING: an object reported its use, but no inventory object is selected");
        return;
    }

    if (amountPicked > 0) {
        // An infinite stack is held at 1, so the removal test below never catches it. Otherwise
        // the floor is zero: 5 in stock with 7 picked leaves 0, not -2.
        entry->amount = entry->infiniteAmount ? 1 : std::max(0, entry->amount - amountPicked);
        updateAmount(entry, entry->amount);
        if (showMessageWhenObjectUsed && !entry->newBehaviorOnUseMessage.empty()) {
            // The text counts contents, not units: 2 picked at 10 per unit shows 20, while an
            // entry with storeTotalAmountPerUnit shows 1.
            const int amountShown = entry->storeTotalAmountPerUnit ? 1 : amountPicked * entry->amountPerUnit;
            showObjectMessage(Strings::replace(entry->newBehaviorOnUseMessage, "-AMOUNT-", std::to_string(amountShown)),
                              usedObjectMessageTime, usedObjectMessage);
        }
        if (entry->useSoundOnUseObject && entry->onUseObjectAudioElement) playSound(entry->onUseObjectAudioElement);
        if (!usingCurrentObjectFromQuickAccessSlotsInventory && mainInventoryQuickAccessSlotsSystem)
            mainInventoryQuickAccessSlotsSystem->updateQuickAccessSlotAmountByName(entry->Name);
        if (entry->amount <= 0) removeButton(entry);
        eventOnInventoryListChange();
    } else if (showMessageWhenObjectUsed) {
        if (useCustomMessageOnConditionFailedActive) {
            // Lowered once its message is due, so a later failure shows the entry's own text
            // unless a caller sets the custom one again.
            useCustomMessageOnConditionFailedActive = false;
            showObjectMessage(customMessageOnConditionFailedOnUseObjectWithNewBehavior, usedObjectMessageTime,
                              usedObjectMessage);
        } else {
            showObjectMessage(entry->newBehaviorOnUnableToUseMessage, usedObjectMessageTime, usedObjectMessage);
        }
    }

    refreshSlotsAfterChange();
    resetAndDisableNumberOfObjectsToUseMenu();
    eventOnClickInventoryChange();
}

void inventoryManager::setCustomMessageOnConditionFailedOnUseObjectWithNewBehavior(std::string message, bool state)
{
    customMessageOnConditionFailedOnUseObjectWithNewBehavior = std::move(message);
    useCustomMessageOnConditionFailedActive = state;
}

void inventoryManager::setCustomObjectNotFoundMessage(bool state, std::string message)
{
    useCustomObjectNotFoundMessageActive = state;
    customObjectNotFoundMessage = std::move(message);
}

void inventoryManager::useEquippedObjectAction(std::string_view objectName, Shared<inventoryInfo> objectInfo)
{
    // A passed entry counts only while the list still holds it; otherwise the name decides.
    const Shared<inventoryInfo> entry =
        objectInfo && inventoryList.contains(objectInfo) ? objectInfo : inventoryList.findByName(objectName);
    if (!entry) return;

    currentInventoryObject = entry;
    // Passes a fixed 1, whatever numberOfObjectsToUse holds.
    if (const auto behaviour = getInventoryObjectComponentByInventoryGameObject(entry->inventoryGameObject))
        behaviour->useObjectOnNewBehavior(object(), 1);
}

bool inventoryManager::playerIsBusy() const
{
    // Without a player controller nothing can block the use, so the answer is not busy.
    if (!playerControllerManager) return false;
    const playerController& controller = *playerControllerManager;
    return controller.usingDevice || controller.usingSubMenu || controller.playerMenuActive || !controller.canMove;
}

bool inventoryManager::canUseInput() const
{
    return !playerControllerManager || !playerControllerManager->closeCombatAttackInProcess;
}

bool inventoryManager::isUsingGenericModelActive() const
{
    return playerControllerManager && playerControllerManager->usingGenericModelActive;
}

void inventoryManager::playSound(Shared<AudioElement> soundToPlay)
{
    if (useAudioSounds) AudioPlayer::PlayOneShot(soundToPlay, object(), 1);
}

}
