/*
 * Takes units out of a slot and, unless they are discarded, puts them into the world as pickups or
 * bare meshes. The public variants first set currentInventoryObject and numberOfObjectsToUse, then
 * call dropCurrentObject, which reads both, as does dropObject for each object it creates. An
 * emptied slot is unequipped and loses its button; one with units left may be refilled from
 * another stack. The menu's number is reset only after the objects have been created, since their
 * placing depends on it.
 */
#include "devices/interaction/deviceStringAction.h"
#include "inventory/customization/inventoryCharacterCustomizationSystem.h"
#include "inventory/items/inventoryObject.h"
#include "inventory/manager/inventoryManager.h"
#include "inventory/pickups/pickUpObject.h"
#include "inventory/quick_access/inventoryMenuIconElement.h"
#include "inventory/quick_access/inventoryQuickAccessSlotsSystem.h"
#include "melee/armed/meleeWeaponsGrabbedManager.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane {

// Drops numberOfObjectsToUse units of the current entry. With false the units are removed and no
// object is created.
void inventoryManager::dropCurrentObject(bool instantiateInventoryObjectPrefab)
{
    const Shared<inventoryInfo> dropped = currentInventoryObject;
    if (!dropped || dropped->amount <= 0) return;

    Ref<SceneObject> objectToDrop;
    if (dropOnlyObjectMeshActive)
        objectToDrop = dropped->inventoryGameObject;
    else if (dropped->useCustomObjectToDrop)
        objectToDrop = dropped->customObjectToDrop;
    else
        objectToDrop = getInventoryPrefab(dropped->inventoryGameObject);
    // The empty template stands in for any of the three sources above that gave nothing.
    if (!objectToDrop) objectToDrop = emptyInventoryPrefab;

    // Units leave the slot only when they can be put into the world: otherwise they would be lost.
    if (instantiateInventoryObjectPrefab && !objectToDrop) {
        Log::warning("WARNING: {} has no template to drop, and the inventory has no empty one", dropped->Name);
        // The flag holds for one drop, so it is lowered on this exit too; otherwise the next drop
        // would use the bare mesh.
        dropOnlyObjectMeshActive = false;
        return;
    }

    // Never more than the slot holds: the rest would be made from nothing.
    if (!dropped->infiniteAmount) numberOfObjectsToUse = std::min(numberOfObjectsToUse, dropped->amount);
    // A negative number counts as 0. A slot of 5 asked for 8 gives 5, but one with infiniteAmount
    // gives all 8.
    const int amountToDrop = std::max(0, numberOfObjectsToUse);

    dropped->amount -= amountToDrop;
    // An infinite slot does not run dry: 5 minus 8 is -3, which becomes 1. With
    // dropSingleObjectOnInfiniteAmount it becomes 0 and the slot is removed below.
    if (dropped->amount < 1 && dropped->infiniteAmount) dropped->amount = dropSingleObjectOnInfiniteAmount ? 0 : 1;

    const Ref<Transform> character = transform();
    const Vec3 offset = dropped->dropObjectOffset;
    // A zero offset means one unit ahead and one up. Otherwise the offset is read in the
    // character's own axes: (0.5, 1, 2) is half a unit to the right, one up and two ahead.
    const Vec3 position = offset == Vec3() ? character->position() + character->forward() + character->up()
                                           : character->position() + character->forward() * offset.z +
                                                 character->up() * offset.y + character->right() * offset.x;

    if (instantiateInventoryObjectPrefab) {
        // Seven units become either one pickup that carries 7 or seven pickups that carry 1 each.
        if (setTotalAmountWhenDropObject) {
            dropObject(objectToDrop, position, amountToDrop);
        } else {
            for (int unit = 0; unit < amountToDrop; ++unit) dropObject(objectToDrop, position, 1);
        }
    }
    // Lowered only now, because dropObject still reads it to choose the layer of a bare mesh.
    dropOnlyObjectMeshActive = false;

    if (dropped->amount < 1) {
        // Taken off before the button goes, while the entry still has its icon and its data.
        if (dropped->isEquipped && dropped->canBeEquiped) unequipDroppedObject(*dropped);
        removeButton(dropped);
    } else {
        updateAmount(dropped, dropped->amount);
        if (combineElementsAtDrop && !infiniteAmountPerSlot) topUpFromOtherStack(inventoryList.indexOf(dropped));
    }

    refreshSlotsAfterChange();
    resetAndDisableNumberOfObjectsToUseMenu();
    checkCurrentUseInventoryObject();
    eventOnClickInventoryChange();
    checkIfWeaponUseAmmoFromInventory();
    updateAllQuickAccessSlotsAmount();
}

// Takes an emptied entry off the character and off the bar. The flags at the end are cleared in
// every case, even when a manager is missing or a behaviour refuses.
void inventoryManager::unequipDroppedObject(inventoryInfo& dropped)
{
    const std::string objectName = dropped.Name;
    const auto behaviour = getInventoryObjectComponentByInventoryGameObject(dropped.inventoryGameObject);

    if (dropped.isWeapon) {
        if (dropped.isMeleeWeapon) {
            if (mainMeleeWeaponsGrabbedManager) mainMeleeWeaponsGrabbedManager->unEquipMeleeWeapon(objectName, false);
            // The roster takes the weapon off the character; this call then clears the inventory's
            // flags and the bar slot for it.
            unEquipObjectByName(objectName);
        } else if (weaponsManager) {
            weaponsManager->unequipWeapon(objectName, weaponsManager->usingDualWeapon, true);
        }
        // For a weapon the behaviour is merely informed. For other objects, below, its answer
        // decides whether the bar slot is cleared.
        if (behaviour) behaviour->setObjectEquippedStateOnInventoryOnNewBehavior(object(), false);
    } else if (behaviour && behaviour->setObjectEquippedStateOnInventoryOnNewBehavior(object(), false)) {
        bool switchedCustomizingOn = false;
        std::string categoryName;
        if (dropped.isArmorClothAccessory) {
            switchedCustomizingOn = findArmorClothTemplateAndCategory(dropped);
            if (inventoryObjectPrefabObtained) categoryName = currentObjectCategoryName;
        }
        clearBarSlotOf(dropped, categoryName);
        // Only undone if it was switched on here, so a customization already in progress goes on.
        if (switchedCustomizingOn) mainInventoryQuickAccessSlotsSystem->setCustomizingCharacterActiveState(false);
    }

    dropped.isEquipped = false;
    dropped.quickAccessSlotIndex = -1;
    if (dropped.menuIconElement && dropped.menuIconElement->equipedIcon)
        dropped.menuIconElement->equipedIcon->setActive(false);
}

// Fills the stack at `index` from one other stack of the same name and returns the units moved, 0
// when there is none to take from.
int inventoryManager::topUpFromOtherStack(int index)
{
    if (!inventoryList.hasIndex(index)) return 0;
    const Shared<inventoryInfo> stack = inventoryList[index];
    const int maximum = getMaximumAmountPerSlot(*stack);

    Shared<inventoryInfo> other;
    // A partly filled stack further on is preferred. Failing that, the search runs back from the
    // end for a full one, so gaps gather towards the end of the list. Stacks before `index` are
    // not touched.
    for (int later = index + 1; later < inventoryList.size() && !other; ++later)
        if (inventoryList[later]->Name == stack->Name && inventoryList[later]->amount > 0 &&
            inventoryList[later]->amount < getMaximumAmountPerSlot(*inventoryList[later]))
            other = inventoryList[later];
    for (int last = inventoryList.size() - 1; last >= index && !other; --last)
        if (inventoryList[last] != stack && inventoryList[last]->Name == stack->Name &&
            inventoryList[last]->amount == getMaximumAmountPerSlot(*inventoryList[last]))
            other = inventoryList[last];
    if (!other) return 0;

    // With a maximum of 10 and 4 in the stack there is room for 6. Another stack of 7 gives 6 and
    // keeps 1; one of 5 gives everything, leaving 9 here, and its button is removed.
    const int room = maximum - stack->amount;
    int moved = 0;
    if (other->amount > room) {
        other->amount -= room;
        stack->amount += room;
        moved = room;
    } else {
        moved = other->amount;
        stack->amount += other->amount;
        other->amount = 0;
        removeButton(other);
    }
    updateAmountsInventoryPanel();
    return moved;
}

// Creates one object for `amount` units of currentInventoryObject, which must still be the entry
// being dropped. The template must not be null; dropCurrentObject makes sure of that.
void inventoryManager::dropObject(Ref<SceneObject> objectToDrop, Vec3 position, int amount)
{
    // When more than one unit is dropped, the given position is replaced by a random one around
    // the point ahead of the character, so that the objects do not all appear in one spot.
    if (numberOfObjectsToUse > 1)
        position = transform()->position() + transform()->forward() + transform()->up() +
                   Random::insideUnitSphere() * maxRadiusToInstantiate;

    const Ref<SceneObject> created = instantiate(objectToDrop, position, Quat::identity);
    lastObjectDropped = created;

    const Shared<inventoryInfo> dropped = currentInventoryObject;
    const auto behaviour = created->getComponentInChildren<inventoryObject>(Inactive::include);
    if (behaviour && dropped) {
        // A copy, so that the pickup's amount can change without touching the slot.
        behaviour->inventoryObjectInfo = inventoryInfo::copyOf(*dropped);
        // The pickup carries what was dropped, not what stayed in the slot, even when its template has already set
        // its record up once.
        behaviour->inventoryObjectInfo->amount = amount;
        const bool storesTotals = behaviour->inventoryObjectInfo->storeTotalAmountPerUnit;
        // The record counts single units here, while the pickup below still gets the slot's
        // amountPerUnit but is not told to use it.
        if (storesTotals) behaviour->inventoryObjectInfo->amountPerUnit = 1;

        if (const auto pickup = created->getComponentInChildren<pickUpObject>(Inactive::include)) {
            pickup->amountPerUnit = dropped->amountPerUnit;
            if (dropped->amountPerUnit > 0 && !storesTotals) pickup->useAmountPerUnit = true;
            pickup->setPickUpAmount(amount);

            if (checkDurabilityOnObjectEnabled && dropped->useDurability) {
                float durability = dropped->durabilityAmount;
                // A negative value means the record holds no figure, so the system that tracks the
                // wear of that kind is asked.
                if (durability < 0) durability = holderDurability(*dropped);
                pickup->setDurabilityInfo(true, durability, dropped->maxDurabilityAmount);
            }
        }

        created->setName(fmt::format("{} (inventory)", dropped->Name));
        if (const auto prompt = created->getComponentInChildren<deviceStringAction>(Inactive::include))
            prompt->deviceName = dropped->Name;
        // Raised last, when record, amount, durability and name are already in place for its
        // listeners.
        behaviour->eventOnDropObjectNewBehaviour(object());
        eventOnInventoryListChange();
        return;
    }

    // An object without a behaviour or a current record is a plain mesh; it gets a body for the
    // physics unless it already has one, even an inactive one.
    if (!created->getComponentInChildren<Rigidbody>(Inactive::include)) created->addComponent<Rigidbody>();
    if (dropOnlyObjectMeshActive && weaponsManager) weaponsManager->setWeaponPartLayerFromCameraView(created, false);
}

// Reads the present wear from whichever system tracks it. Firearms and melee weapons give -1 when
// their manager is missing; other objects fall back on the record's own figure, and for a shield
// the roster has the last word.
float inventoryManager::holderDurability(const inventoryInfo& item)
{
    if (item.isWeapon && !item.isMeleeWeapon)
        return weaponsManager ? weaponsManager->getDurabilityAmountStateOnObjectByName(item.Name) : -1;
    if (item.isMeleeWeapon)
        return mainMeleeWeaponsGrabbedManager
                   ? mainMeleeWeaponsGrabbedManager->getDurabilityAmountStateOnObjectByName(item.Name)
                   : -1;

    float durability = item.durabilityAmount;
    if (item.isArmorClothAccessory && mainInventoryCharacterCustomizationSystem)
        durability = mainInventoryCharacterCustomizationSystem->getDurabilityAmountStateOnObjectByName(item.Name);
    if (item.isMeleeShield && mainMeleeWeaponsGrabbedManager)
        durability = mainMeleeWeaponsGrabbedManager->getDurabilityAmountStateOnObjectShieldByName(item.Name);
    return durability;
}

void inventoryManager::dropAllUnitsObjectAtOnce()
{
    if (!isCurrentObjectNotNull()) return;
    numberOfObjectsToUse = currentInventoryObject->amount;
    dropCurrentObject(true);
}

// Removes the whole amount without putting anything into the world.
void inventoryManager::discardCurrentObject()
{
    if (!isCurrentObjectNotNull()) return;
    numberOfObjectsToUse = currentInventoryObject->amount;
    dropCurrentObject(false);
}

void inventoryManager::dropEquipByName(std::string_view objectName, int amount, bool instantiateInventoryObjectPrefab,
                                       bool dropOnlyObjectMesh)
{
    // Searched from the end, so of several equipped entries with this name the last one is
    // dropped, and only that one.
    for (int index = inventoryList.size() - 1; index >= 0; --index) {
        const Shared<inventoryInfo>& slot = inventoryList[index];
        if (!slot->canBeEquiped || !slot->isEquipped || slot->Name != objectName) continue;

        currentInventoryObject = slot;
        dropOnlyObjectMeshActive = dropOnlyObjectMesh;
        numberOfObjectsToUse = amount;
        dropCurrentObject(instantiateInventoryObjectPrefab);
        return;
    }
}

void inventoryManager::dropEquipByIndex(int objectIndex, int amount, bool instantiateInventoryObjectPrefab,
                                        bool dropOnlyObjectMesh)
{
    if (!inventoryList.hasIndex(objectIndex)) {
        Log::warning("WARNING: there is no inventory slot at position {} to drop", objectIndex);
        return;
    }
    const Shared<inventoryInfo>& slot = inventoryList[objectIndex];
    // A slot that is not equipped is passed over in silence; only a position outside the list is
    // reported.
    if (!slot->canBeEquiped || !slot->isEquipped) return;

    currentInventoryObject = slot;
    dropOnlyObjectMeshActive = dropOnlyObjectMesh;
    numberOfObjectsToUse = amount;
    dropCurrentObject(instantiateInventoryObjectPrefab);
}

void inventoryManager::dropAllInventory()
{
    if (!isPlaying()) return;
    for (int index = inventoryList.size() - 1; index >= 0; --index) {
        // Walking backwards and testing the index again keeps the loop inside the list even if a
        // drop shortens it.
        if (!inventoryList.hasIndex(index) || inventoryList[index]->amount <= 0) continue;
        currentInventoryObject = inventoryList[index];
        numberOfObjectsToUse = currentInventoryObject->amount;
        dropCurrentObject(true);
    }
}

// Goes the same way as dropAllInventory but creates nothing; equipped objects are still taken off,
// since dropCurrentObject does that for each emptied slot.
void inventoryManager::removeAllInventoryWithoutDrops()
{
    if (!isPlaying()) return;
    for (int index = inventoryList.size() - 1; index >= 0; --index) {
        if (!inventoryList.hasIndex(index) || inventoryList[index]->amount <= 0) continue;
        currentInventoryObject = inventoryList[index];
        numberOfObjectsToUse = currentInventoryObject->amount;
        dropCurrentObject(false);
    }
}

// Drops the whole slot, closes the menu and lets the character pick the object up in its hands. If
// the drop makes one object per unit, the last one made is carried.
void inventoryManager::carryPhysicalObjectFromInventory()
{
    if (!isCurrentObjectNotNull()) return;
    numberOfObjectsToUse = currentInventoryObject->amount;
    dropCurrentObject(true);
    if (inventoryOpened) openOrCloseInventory(false);

    if (!lastObjectDropped) return;
    if (const auto behaviour = lastObjectDropped->getComponentInChildren<inventoryObject>(Inactive::include))
        behaviour->carryPhysicalObjectFromInventory(object());
}

// Raises the same event as dropObject, for an object that was put into the world some other way.
void inventoryManager::checkObjectDroppedEvent(Ref<SceneObject> objectDropped)
{
    if (!objectDropped) return;
    if (const auto behaviour = objectDropped->getComponentInChildren<inventoryObject>(Inactive::include))
        behaviour->eventOnDropObjectNewBehaviour(object());
}

}
