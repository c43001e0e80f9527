/*
 * Joins two picked slots into one result, or hands the pair to the behaviour of one of the
 * objects. combineCurrentObject makes the choice: a behaviour goes before a recipe, and a pair
 * with neither is refused with a message. A recipe is completed on the spot, while the outcome of
 * a behaviour is booked by setCombineObjectsWithNewBehaviorResult. Until then the pair stays in
 * the members for the picks and in those for the new behaviour, so both methods depend on that
 * shared state.
 */
#include "inventory/items/inventoryListManager.h"
#include "inventory/items/inventoryObject.h"
#include "inventory/manager/inventoryManager.h"
#include "inventory/quick_access/inventoryMenuIconElement.h"

namespace Torvane {

namespace {

void showCombineMark(const Shared<inventoryInfo>& item, bool state)
{
    if (item && item->menuIconElement && item->menuIconElement->combineIcon)
        item->menuIconElement->combineIcon->setActive(state);
}

}

void inventoryManager::setCombiningObjectsState(bool state)
{
    if (!isCurrentObjectNotNull() || !currentInventoryObject->canBeCombined) return;
    combiningObjects = state;
    setCombineIcontPressedState(state, currentInventoryObject);
    checkInventoryOptionsOnSlot(inventoryOptionsOnSlotPanelActive);
}

// Lighting the mark needs an entry with a mesh, but putting it out does not, so an entry that has
// lost its mesh can still be unmarked.
void inventoryManager::setCombineIcontPressedState(bool state, Shared<inventoryInfo> objectInfo)
{
    if (!objectInfo || (state && !objectInfo->inventoryGameObject)) return;
    showCombineMark(objectInfo, state);
}

void inventoryManager::disableObjectsToCombineIcon()
{
    showCombineMark(firstObjectToCombine, false);
    showCombineMark(secondObjectToCombine, false);
}

// Looks inside the mesh first, inactive children included, and only then asks the general lookup.
// A null mesh gives null.
Ref<inventoryObject> inventoryManager::behaviourOf(Ref<SceneObject> inventoryObjectMesh) const
{
    if (!inventoryObjectMesh) return nullptr;
    if (const auto inMesh = inventoryObjectMesh->getComponentInChildren<inventoryObject>(Inactive::include))
        return inMesh;
    return getInventoryObjectComponentByInventoryGameObject(inventoryObjectMesh);
}

void inventoryManager::combineCurrentObject()
{
    // The mode ends here on every path, even when a pick is missing and nothing else happens.
    combiningObjects = false;
    if (!firstObjectToCombine || !secondObjectToCombine) return;

    // Local handles, because the behaviour branch may swap them while the members keep the order
    // of picking.
    Shared<inventoryInfo> first = firstObjectToCombine;
    Shared<inventoryInfo> second = secondObjectToCombine;
    // A slot paired with itself, or an entry without a mesh, is no pair: both picks are dropped
    // without a message.
    if (!first->inventoryGameObject || !second->inventoryGameObject || first == second) {
        disableObjectsToCombineIcon();
        firstObjectToCombine = nullptr;
        secondObjectToCombine = nullptr;
        return;
    }

    const bool bothCombine = first->canBeCombined && second->canBeCombined;
    const bool byBehaviour = bothCombine && (first->useNewBehaviorOnCombine || second->useNewBehaviorOnCombine);
    // It is enough that one record names the other's mesh. If A names B and B names nothing,
    // picking A then B or B then A matches alike.
    const bool byRecipe = bothCombine && !byBehaviour &&
                          (first->objectToCombine == second->inventoryGameObject ||
                           second->objectToCombine == first->inventoryGameObject);

    Ref<inventoryObject> combiningBehaviour;
    Shared<inventoryInfo> result;
    if (byBehaviour) {
        // Afterwards `first` is the object that asked for the behaviour, because
        // setCombineObjectsWithNewBehaviorResult lowers the amount of that one. If only the second
        // pick has useNewBehaviorOnCombine, the two are swapped; if both have it, the first pick
        // keeps its place.
        if (first->objectToCombine && second->objectToCombine) {
            if (first->useNewBehaviorOnCombine) {
                combiningBehaviour = behaviourOf(second->objectToCombine);
            } else {
                combiningBehaviour = behaviourOf(first->objectToCombine);
                std::swap(first, second);
            }
        } else if (first->useNewBehaviorOnCombine) {
            combiningBehaviour = getInventoryObjectComponentByInventoryGameObject(first->inventoryGameObject);
        } else {
            combiningBehaviour = getInventoryObjectComponentByInventoryGameObject(second->inventoryGameObject);
            std::swap(first, second);
        }
        firstObjectCombinedOnNewBehavior = first;
        secondObjectCombinedOnNewBehavior = second;
    } else if (byRecipe) {
        // Either side may name the result; a recipe that names none cannot be made.
        const Ref<SceneObject> resultMesh = first->combinedObject ? first->combinedObject : second->combinedObject;
        const auto resultBehaviour = behaviourOf(resultMesh);
        if (resultBehaviour) result = resultBehaviour->inventoryObjectInfo;
        // The template may carry no behaviour or no record, so the catalogue is asked for the mesh
        // as a second source.
        if (!result && resultMesh && mainInventoryListManager) result = getInventoryInfoByMesh(resultMesh);
        if (!result)
            Log::warning("WARNING: {} and {} combine, but neither names a result with a record", first->Name,
                         second->Name);
    }

    if ((byBehaviour && combiningBehaviour) || (byRecipe && result)) {
        // A part with a single unit gives up its slot to the result. With amounts 1 and 5 a full
        // inventory is no obstacle; with 2 and 5 both slots stay occupied, so a free one is
        // needed.
        const bool room = infiniteSlots || first->amount == 1 || second->amount == 1 || getRealAmountOfFreeSlots() > 0;
        if (!room) {
            showObjectMessage(notEnoughSpaceToCombineMessage, combineObjectMessageTime, combinedObjectMessage);
            checkCurrentUseInventoryObject();
            return;
        }

        // Taken from the member, so the text is that of the second pick even after a swap.
        showObjectMessage(secondObjectToCombine->combinedObjectMessage, combineObjectMessageTime,
                          combinedObjectMessage);
        showCombineMark(firstObjectToCombine, false);

        if (byBehaviour) {
            // The picks are not cleared here: setCombineObjectsWithNewBehaviorResult does that
            // once the outcome is known.
            combiningBehaviour->combineObjectsOnNewBehavior(object(), firstObjectCombinedOnNewBehavior);
            return;
        }

        // One unit of each part leaves before the result is added, so that a slot emptied here can
        // already be counted as free.
        for (const Shared<inventoryInfo>& part : {first, second}) {
            lowerAmount(*part, 1);
            updateAmount(part, part->amount);
            if (part->amount <= 0) removeButton(part);
        }
        // A copy, since setting the amount on `result` would change the template's or the
        // catalogue's own record.
        const Shared<inventoryInfo> made = inventoryInfo::copyOf(*result);
        made->amount = 1;
        addObjectToInventory(made, 1, -1);
        refreshSlotsAfterChange();

        firstObjectToCombine = nullptr;
        secondObjectToCombine = nullptr;
        // The slot that now holds the result is searched by mesh instead of assuming that `made`
        // itself is in the list. An entry without a button is not pressed.
        const Shared<inventoryInfo> stored = inventoryList.find([&](const Shared<inventoryInfo>& slot) {
            return slot->amount > 0 && slot->inventoryGameObject == made->inventoryGameObject;
        });
        if (stored && stored->button) getPressedButton(stored->button);
        eventOnClickInventoryChange();
        eventOnInventoryListChange();
        checkCurrentUseInventoryObject();
        return;
    }

    showObjectMessage(unableToCombineMessage, combineObjectMessageTime, combinedObjectMessage);
    checkCurrentUseInventoryObject();
    // The marks go out first, because they are reached through the two members cleared next.
    disableObjectsToCombineIcon();
    firstObjectToCombine = nullptr;
    secondObjectToCombine = nullptr;
}

Shared<inventoryInfo> inventoryManager::getInventoryInfoByMesh(Ref<SceneObject> inventoryObjectMesh) const
{
    return mainInventoryListManager
               ? mainInventoryListManager->getInventoryInfoFromInventoryGameObject(inventoryObjectMesh)
               : nullptr;
}

// Books the outcome of a combination by behaviour. Only the object that asked for it loses units;
// the second one lends its name to the messages. Both picks are cleared whatever the outcome.
void inventoryManager::setCombineObjectsWithNewBehaviorResult(int amountPicked, bool combinedSuccessfully)
{
    const Shared<inventoryInfo> first = firstObjectCombinedOnNewBehavior;
    const Shared<inventoryInfo> second = secondObjectCombinedOnNewBehavior;

    if (combinedSuccessfully && first && second) {
        // Success with nothing taken means the second object was full, so no units are removed.
        if (amountPicked < 1) {
            showObjectMessage(Strings::replace(canBeCombinedButObjectIsFullMessage, "-OBJECTNAME-", second->Name),
                              usedObjectMessageTime, usedObjectMessage);
        } else {
            if (!first->newBehaviorOnCombineMessage.empty()) {
                // With one unit per combination the message shows what a unit contains. If
                // amountPerUnit is 30 and amountPicked is 12, it says 30 and the slot loses 1;
                // without that option it says 12 and the slot loses 12.
                const int amountShown = first->useOneUnitOnNewBehaviourCombine ? first->amountPerUnit : amountPicked;
                std::string message = Strings::replace(first->newBehaviorOnCombineMessage, "-OBJECT-", second->Name);
                showObjectMessage(Strings::replace(message, "-AMOUNT-", std::to_string(amountShown)),
                                  usedObjectMessageTime, usedObjectMessage);
            }
            lowerAmount(*first, first->useOneUnitOnNewBehaviourCombine ? 1 : amountPicked);
            updateAmount(first, first->amount);
            if (first->amount <= 0) {
                removeButton(first);
                refreshSlotsAfterChange();
            }
        }
        eventOnInventoryListChange();
    } else {
        showObjectMessage(unableToCombineMessage, usedObjectMessageTime, usedObjectMessage);
    }

    firstObjectToCombine = nullptr;
    secondObjectToCombine = nullptr;
    eventOnClickInventoryChange();
}

}
