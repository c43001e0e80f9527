/*
 * Puts objects on the character and takes them off, and keeps the inventory's flags, the icons and
 * the quick-access bar in step. equipCurrentObject first has equipOnCharacter do the physical part
 * and marks the entry only if that succeeds; then come the bar, the choice of weapon and the
 * durability. unEquipCurrentObject goes the other way, whereas unEquipObjectByName only corrects
 * the records. All work on currentInventoryObject, and armor lookups leave their results in shared
 * members that a nested call overwrites.
 */
#include "character/controller/playerController.h"
#include "inventory/customization/inventoryCharacterCustomizationSystem.h"
#include "inventory/items/inventoryObject.h"
#include "inventory/manager/inventoryManager.h"
#include "inventory/quick_access/inventoryMenuIconElement.h"
#include "inventory/quick_access/inventoryQuickAccessSlotsSystem.h"
#include "melee/armed/meleeWeaponsGrabbedManager.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"
#include "weapons/firearms/presentation/IKWeaponSystem.h"

namespace Torvane {

namespace {

using slotInfo = inventoryQuickAccessSlotElement::quickAccessSlotInfo;

void showEquippedMark(const inventoryInfo& item, bool state)
{
    if (item.menuIconElement && item.menuIconElement->equipedIcon) item.menuIconElement->equipedIcon->setActive(state);
}

/// An armor or cloth piece goes only on a slot of its category, or on one that takes any.
bool passesCategoryTest(const slotInfo& slot, std::string_view categoryName)
{
    // An empty category on either side passes. Callers leave it empty for objects that are not
    // armor or cloth, so these are not held to a category.
    return categoryName.empty() || slot.slotCategoryName.empty() || slot.slotCategoryName == categoryName;
}

}

// Equips the current entry. Nothing in the inventory is marked until the character has accepted
// the object, so a refusal leaves the records as they were.
void inventoryManager::equipCurrentObject()
{
    if (isUsingGenericModelActive() || !isCurrentObjectNotNull()) return;
    if (currentInventoryObject->objectIsBroken && brokenObjectsCantBeEquipped) {
        // A broken object is also deselected, not just refused.
        currentInventoryObject = nullptr;
        return;
    }
    if (!currentInventoryObject->canBeEquiped) return;
    if (currentInventoryObject->isWeapon && useMaxNumberOfWeaponsToEquip && checkLimitOnEquipWeapon()) return;

    const Shared<inventoryInfo> equipped = currentInventoryObject;
    const std::string objectName = equipped->Name;
    bool drawAtStart = false;
    if (!equipOnCharacter(*equipped, drawAtStart)) return;

    // A copy, as from a pick-up, stands for the first stored entry of its name.
    if (!currentInventoryObject->menuIconElement) {
        if (const auto stored = inventoryList.findByName(objectName)) {
            // The wear moves to the stored entry, because the durability is started from that
            // entry at the end.
            stored->durabilityAmount = currentInventoryObject->durabilityAmount;
            currentInventoryObject = stored;
        }
    }
    // Read again, since the block above may have replaced the current object; `equipped` may still
    // be the copy.
    const Shared<inventoryInfo> entry = currentInventoryObject;

    showEquippedMark(*entry, true);
    entry->isEquipped = true;
    // -1 when the object is not in the list. The duplicates are then left alone, because no index
    // would be spared.
    const int entryIndex = inventoryList.indexOf(entry);
    if (entry->setMaximumAmountPerSlot && entryIndex >= 0) checkDuplicatedObjectsNotEquipped(objectName, entryIndex);

    bool goesToBar = false;
    if (!entry->isWeapon) {
        goesToBar = entry->canBePlaceOnQuickAccessSlot;
    } else if (entry->isMeleeWeapon) {
        goesToBar = true;
        // The roster is known to exist here: equipOnCharacter returns false for a melee weapon
        // without it.
        entry->mainWeaponObjectInfo = mainMeleeWeaponsGrabbedManager->getWeaponGrabbedByName(objectName);
    } else if (currentIKWeaponSystem->weaponGameObject) {
        // currentIKWeaponSystem was set by equipOnCharacter a moment ago. A firearm goes on the
        // bar only if picked weapons are stored in the inventory.
        entry->mainWeaponObjectInfo = currentIKWeaponSystem;
        goesToBar = storePickedWeaponsOnInventory;
    }

    bool switchedCustomizingOn = false;
    if (entry->isArmorClothAccessory) {
        switchedCustomizingOn = findArmorClothTemplateAndCategory(*entry);
    } else {
        // Cleared so that the template and category of an earlier armor piece are not taken for
        // this object's.
        inventoryObjectPrefabObtained = nullptr;
        currentObjectCategoryName.clear();
    }
    const std::string categoryName =
        entry->isArmorClothAccessory && inventoryObjectPrefabObtained ? currentObjectCategoryName : std::string();

    // An object that belongs on the bar is treated as on it also when it was there already or found no free slot.
    if (goesToBar && mainInventoryQuickAccessSlotsSystem) putEquippedOnBar(entry, categoryName);
    const bool wentToBar = goesToBar && mainInventoryQuickAccessSlotsSystem;

    if (wentToBar && !entry->isWeapon) {
        setEquipButtonState(false);
        checkInventoryOptionsOnSlot(inventoryOptionsOnSlotPanelActive);
    } else {
        if (wentToBar) showWeaponSlotsParentWhenWeaponSelectedByName(objectName);
        setEquipButtonState(false);
        checkInventoryOptionsOnSlot(inventoryOptionsOnSlotPanelActive);
        const bool changeMode = entry->isMeleeWeapon ? changeToMeleeWeaponsModeWhenPickingMeleeWeapon
                                                     : changeToFireWeaponsModeWhenPickingFireWeapon;
        // While the inventory is being built, a weapon is selected only if equipOnCharacter chose
        // it to be drawn; otherwise each weapon loaded would be selected in turn. Later on, the
        // mode option alone decides.
        if (entry->isWeapon && (drawAtStart || !initializingInventory) && changeMode)
            checkQuickAccessSlotToSelectByName(objectName);
    }

    // The mode switched on by the armor lookup lasts until the bar has been filled, then goes
    // back.
    if (switchedCustomizingOn) mainInventoryQuickAccessSlotsSystem->setCustomizingCharacterActiveState(false);

    if (checkDurabilityOnObjectEnabled && entry->useDurability) initializeEquippedDurability(entry);
}

/// The object is put on by its own behaviour, the melee roster or the weapons hub. False when none of them takes it.
bool inventoryManager::equipOnCharacter(inventoryInfo& equipped, bool& drawAtStart)
{
    const std::string objectName = equipped.Name;
    const auto behaviour = getInventoryObjectComponentByInventoryGameObject(equipped.inventoryGameObject);
    if (!equipped.isWeapon) {
        // A piece already worn in the same category has to come off before the new one goes on.
        checkIfEquippingArmorClothObjectOnSlotAlreadyOccupied();
        if (!behaviour || !behaviour->setObjectEquippedStateOnInventoryOnNewBehavior(object(), true)) return false;
    } else if (equipped.isMeleeWeapon) {
        if (!mainMeleeWeaponsGrabbedManager) return false;
        meleeWeaponsGrabbedManager& roster = *mainMeleeWeaponsGrabbedManager;
        // Settled before the weapon is equipped, because the test asks whether the character
        // carries one already. Only melee weapons can set drawAtStart.
        if (initializingInventory && roster.drawWeaponAtStartIfFoundOnInitializingInventory &&
            !roster.characterIsCarryingWeapon())
            drawAtStart = roster.meleeWeaponsGrabbedManagerActive;
        if (!roster.equipMeleeWeapon(objectName, false)) return false;
        if (initializingInventory)
            roster.enableOrDisableMeleeWeaponMeshOnCharacterBodyByNameAndInstantiateMesh(true, objectName);
        if (behaviour) behaviour->setObjectEquippedStateOnInventoryOnNewBehavior(object(), true);
    } else {
        if (!weaponsManager) return false;
        // Kept in a member because equipCurrentObject links the entry to this weapon afterwards.
        currentIKWeaponSystem = weaponsManager->equipWeapon(objectName, initializingInventory, activatingDualWeaponSlot,
                                                            currentRighWeaponName, currentLeftWeaponName);
        if (!currentIKWeaponSystem) {
            if (showDebugPrint) Log::info("The weapons of the character have no weapon called {}", objectName);
            return false;
        }
        if (behaviour) behaviour->setObjectEquippedStateOnInventoryOnNewBehavior(object(), true);
    }
    return true;
}

/// On the first free slot of the quick-access bar that takes its category (its own slot, when the inventory is
/// being built from a save), unless it is there already. False when it found no slot.
bool inventoryManager::putEquippedOnBar(const Shared<inventoryInfo>& entry, const std::string& categoryName)
{
    const std::string objectName = entry->Name;
    inventoryQuickAccessSlotsSystem& bar = *mainInventoryQuickAccessSlotsSystem;
    // Fetched anew, since the indices found below are positions in this list.
    quickAccessSlotInfoList = bar.getCurrentQuickAccessList();
    const bool alreadyOnBar = quickAccessSlotInfoList.any(
        [&](const Shared<slotInfo>& slot) { return slot->slotActive && slot->Name == objectName; });
    if (alreadyOnBar) return false;
    // With a saved index of 3, slot 3 is the only candidate while the inventory is being built,
    // even if slot 0 is free; if 3 is taken, nothing is placed. With -1 the first free slot that
    // fits is used.
    const int slotIndex = quickAccessSlotInfoList.findIndex([&](const Shared<slotInfo>& slot) {
        if (slot->slotActive || slot->Name == objectName) return false;
        if (initializingInventory && entry->quickAccessSlotIndex != -1 &&
            quickAccessSlotInfoList.indexOf(slot) != entry->quickAccessSlotIndex)
            return false;
        return passesCategoryTest(*slot, categoryName);
    });
    if (slotIndex < 0) return false;

    updateQuickAccessSlotInfo(slotIndex, entry, nullptr, nullptr);
    // A firearm shows its ammunition instead of the number of units in the slot.
    if (!entry->isWeapon || entry->isMeleeWeapon)
        updateQuickAccesSlotAmount(slotIndex);
    else if (weaponsManager)
        weaponsManager->checkToUpdateInventoryWeaponAmmoText();
    return true;
}

/// The wear it had is handed to whatever system keeps the durability of its kind.
void inventoryManager::initializeEquippedDurability(const Shared<inventoryInfo>& entry)
{
    const std::string objectName = entry->Name;
    const int index = inventoryList.indexOf(entry);
    // The order of the tests matters when an entry has several flags: armor goes before shield,
    // and shield before melee weapon. An object of none of these kinds is left out.
    if (entry->isArmorClothAccessory) {
        if (mainInventoryCharacterCustomizationSystem)
            mainInventoryCharacterCustomizationSystem->initializeDurabilityValue(entry->durabilityAmount, objectName,
                                                                                 index);
    } else if (entry->isMeleeShield) {
        if (mainMeleeWeaponsGrabbedManager)
            mainMeleeWeaponsGrabbedManager->initializeDurabilityValueOnShield(entry->durabilityAmount, objectName,
                                                                              index);
    } else if (entry->isMeleeWeapon) {
        // No test for the manager is needed in this branch or the next: the entry was equipped
        // through it just before.
        mainMeleeWeaponsGrabbedManager->initializeDurabilityValue(entry->durabilityAmount, objectName, index);
    } else if (entry->isWeapon) {
        weaponsManager->initializeDurabilityValue(entry->durabilityAmount, objectName, index);
    }
}

// Leaves the template and the category in members and switches the bar to customizing. True means
// that this call switched it on and the caller must switch it off; false means there is no bar or
// the mode was on already, so the caller leaves it alone.
bool inventoryManager::findArmorClothTemplateAndCategory(const inventoryInfo& item)
{
    inventoryObjectPrefabObtained = getInventoryPrefabByName(item.Name);
    currentObjectCategoryName = getArmorClothPieceCategoryByName(item.Name);
    if (!mainInventoryQuickAccessSlotsSystem || mainInventoryQuickAccessSlotsSystem->isCustomizingCharacterActive())
        return false;
    mainInventoryQuickAccessSlotsSystem->setCustomizingCharacterActiveState(true);
    return true;
}

// Frees the active slot that holds the object, whether as its main or its secondary element.
// Without a bar or a matching slot nothing happens.
void inventoryManager::clearBarSlotOf(const inventoryInfo& item, std::string_view categoryName)
{
    if (!mainInventoryQuickAccessSlotsSystem) return;
    const auto& slots = mainInventoryQuickAccessSlotsSystem->getCurrentQuickAccessList();
    const Shared<slotInfo> slot = slots.find([&](const Shared<slotInfo>& candidate) {
        const bool holdsIt = candidate->Name == item.Name ||
                             (candidate->secondarySlotActive && candidate->secondElementName == item.Name);
        return candidate->slotActive && holdsIt && passesCategoryTest(*candidate, categoryName);
    });
    // The slot itself is handed over, with -1 in place of an index and no entry to put there.
    if (slot) updateQuickAccessSlotInfo(-1, nullptr, slot, nullptr);
}

// Takes the current entry off the character, then off the bar, then clears its flags.
void inventoryManager::unEquipCurrentObject()
{
    if (!isCurrentObjectNotNull() || !currentInventoryObject->canBeEquiped) return;

    const Shared<inventoryInfo> entry = currentInventoryObject;
    const std::string objectName = entry->Name;
    const auto behaviour = getInventoryObjectComponentByInventoryGameObject(entry->inventoryGameObject);
    bool clearBarSlot = true;

    if (entry->isWeapon) {
        if (entry->isMeleeWeapon) {
            if (mainMeleeWeaponsGrabbedManager) mainMeleeWeaponsGrabbedManager->unEquipMeleeWeapon(objectName, false);
        } else {
            if (weaponsManager) weaponsManager->unequipWeapon(objectName, weaponsManager->usingDualWeapon, false);
            // Mirrors equipping: a firearm was put on the bar only with this option, so only then
            // is there a slot to clear.
            clearBarSlot = storePickedWeaponsOnInventory;
        }
        // The answer is ignored for weapons. For other objects a missing behaviour or a refusal
        // ends the method with the entry still equipped.
        if (behaviour) behaviour->setObjectEquippedStateOnInventoryOnNewBehavior(object(), false);
    } else if (!behaviour || !behaviour->setObjectEquippedStateOnInventoryOnNewBehavior(object(), false)) {
        return;
    }

    bool switchedCustomizingOn = false;
    std::string categoryName;
    if (entry->isArmorClothAccessory) {
        switchedCustomizingOn = findArmorClothTemplateAndCategory(*entry);
        if (inventoryObjectPrefabObtained) categoryName = currentObjectCategoryName;
    }
    if (clearBarSlot) clearBarSlotOf(*entry, categoryName);

    showEquippedMark(*entry, false);
    entry->isEquipped = false;
    entry->quickAccessSlotIndex = -1;
    setEquipButtonState(true);
    checkInventoryOptionsOnSlot(inventoryOptionsOnSlotPanelActive);
    if (switchedCustomizingOn) mainInventoryQuickAccessSlotsSystem->setCustomizingCharacterActiveState(false);

    // Comes last, when the flag and the bar slot no longer show the weapon.
    if (weaponsManager && entry->isWeapon && (entry->isMeleeWeapon || storePickedWeaponsOnInventory))
        weaponsManager->checkEquipSingleWeaponAfterRemovingDualWeapon();
}

// Equips the first entry of that name that can be equipped and is not yet. An unknown name changes
// nothing.
void inventoryManager::equipObjectByName(std::string_view objectName)
{
    const Shared<inventoryInfo> entry = inventoryList.find([&](const Shared<inventoryInfo>& slot) {
        return slot->canBeEquiped && slot->Name == objectName && (!slot->isEquipped || ignoreIfObjectEquippedActive);
    });
    if (!entry) return;

    currentInventoryObject = entry;
    equipCurrentObject();
}

void inventoryManager::equipObjectByNameWithoutCheckIfEquipped(std::string_view objectName)
{
    // Lets the search in equipObjectByName accept entries already marked as equipped. It is
    // lowered straight afterwards, so that later calls skip them again.
    ignoreIfObjectEquippedActive = true;
    equipObjectByName(objectName);
    ignoreIfObjectEquippedActive = false;
}

// Clears the records only: no behaviour, roster or weapons hub is called. It suits an object that
// has already left the character, as when unequipDroppedObject has had the roster release a melee
// weapon.
void inventoryManager::unEquipObjectByName(std::string_view objectName)
{
    const Shared<inventoryInfo> entry = inventoryList.find([&](const Shared<inventoryInfo>& slot) {
        return slot->canBeEquiped && slot->isEquipped && slot->Name == objectName;
    });
    if (!entry) return;

    showEquippedMark(*entry, false);
    entry->isEquipped = false;
    entry->quickAccessSlotIndex = -1;
    setEquipButtonState(true);
    // Such a firearm is not put on the bar by equipCurrentObject, so there is no slot to look for.
    if (entry->isWeapon && !entry->isMeleeWeapon && !storePickedWeaponsOnInventory) return;

    bool switchedCustomizingOn = false;
    std::string categoryName;
    if (entry->isArmorClothAccessory) {
        switchedCustomizingOn = findArmorClothTemplateAndCategory(*entry);
        if (inventoryObjectPrefabObtained) categoryName = currentObjectCategoryName;
    }
    if (mainInventoryQuickAccessSlotsSystem) {
        const auto& slots = mainInventoryQuickAccessSlotsSystem->getCurrentQuickAccessList();
        // Compares only the slot's main name, whereas clearBarSlotOf also accepts the secondary
        // element.
        const Shared<slotInfo> slot = slots.find([&](const Shared<slotInfo>& candidate) {
            return candidate->slotActive && candidate->Name == entry->Name &&
                   passesCategoryTest(*candidate, categoryName);
        });
        if (slot) updateQuickAccessSlotInfo(-1, nullptr, slot, nullptr);
    }
    if (switchedCustomizingOn) mainInventoryQuickAccessSlotsSystem->setCustomizingCharacterActiveState(false);
}

// True means the weapon must be refused, and the player has been told. With a maximum of 2, the
// second weapon passes because 1 is counted, and the third is stopped at 2.
bool inventoryManager::checkLimitOnEquipWeapon()
{
    if (!useMaxNumberOfWeaponsToEquip) return false;
    if (getNumberOfWeaponsEquipped() < maxNumberOfWeaponsToEquip) return false;

    showObjectMessage(maxNumberOfWeaponsEquippedMessage, usedObjectMessageTime, usedObjectMessage);
    return true;
}

int inventoryManager::getNumberOfWeaponsEquipped()
{
    // While the inventory is being built, the stored number is returned as it stands, without
    // counting the slots.
    if (initializingInventory) return currentNumberOfWeaponsEquipped;

    currentNumberOfWeaponsEquipped = 0;
    for (const Shared<inventoryInfo>& slot : inventoryList)
        if (slot->isWeapon && slot->isEquipped) currentNumberOfWeaponsEquipped++;
    return currentNumberOfWeaponsEquipped;
}

// Leaves the entry at indexToIgnore as the only equipped one of its name. The others lose their
// mark, flag and bar index, but nothing is taken off the character.
void inventoryManager::checkDuplicatedObjectsNotEquipped(std::string_view objectName, int indexToIgnore)
{
    for (int index = 0; index < inventoryList.size(); ++index) {
        inventoryInfo& slot = *inventoryList[index];
        if (index == indexToIgnore || slot.Name != objectName || !slot.canBeEquiped || !slot.isEquipped) continue;
        showEquippedMark(slot, false);
        slot.isEquipped = false;
        slot.quickAccessSlotIndex = -1;
    }
}

// Takes off the piece that occupies the category of the current one. It does nothing while the
// inventory is being built, or for objects that are not armor or cloth.
void inventoryManager::checkIfEquippingArmorClothObjectOnSlotAlreadyOccupied()
{
    if (!currentInventoryObject || !currentInventoryObject->isArmorClothAccessory || initializingInventory) return;

    const Shared<inventoryInfo> piece = currentInventoryObject;
    // The mode stays on during the nested unEquipCurrentObject. The lookup in there returns false,
    // so it does not switch the mode off, and the end of this method does.
    const bool switchedCustomizingOn = findArmorClothTemplateAndCategory(*piece);
    if (piece->canBePlaceOnQuickAccessSlot && inventoryObjectPrefabObtained && !currentObjectCategoryName.empty() &&
        mainInventoryQuickAccessSlotsSystem) {
        // Copied, because the lookup for the piece being taken off overwrites the member.
        const std::string categoryName = currentObjectCategoryName;
        // The category must match exactly here. A slot without a category takes any piece, so one
        // standing there is no rival to the new one.
        const Shared<slotInfo> occupied = mainInventoryQuickAccessSlotsSystem->getCurrentQuickAccessList().find(
            [&](const Shared<slotInfo>& slot) { return slot->slotActive && slot->slotCategoryName == categoryName; });
        if (occupied) {
            Log::info("slot of same category already ocuppied {} {}", categoryName, occupied->Name);
            // unEquipCurrentObject works on the current entry, so the worn piece takes that place
            // for the call. The new piece is put back afterwards, because equipCurrentObject goes
            // on with it.
            currentInventoryObject = occupied->inventoryInfoAssigned;
            unEquipCurrentObject();
            currentInventoryObject = piece;
        }
    }
    if (switchedCustomizingOn) mainInventoryQuickAccessSlotsSystem->setCustomizingCharacterActiveState(false);
}

}
