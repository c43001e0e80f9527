/*
 * Connects the inventory with the systems around it: the quick-access bar, the holders of
 * firearms, melee weapons and clothing, and the first-play tutorial. Calls meant for the bar do
 * nothing when no bar is set, and queries then answer with an empty string or false. The
 * durability half works in two directions: wear arrives by object name and slot index and is
 * written to the slot, while repairs and refreshes go from the inventory out to the holders. Wear,
 * amount queries and refreshes stop at checkDurabilityOnObjectEnabled, whereas repairing and the
 * broken and complete checks look only at the slot's own useDurability.
 */
#include "game/GamePlayManager.h"
#include "inventory/customization/inventoryCharacterCustomizationSystem.h"
#include "inventory/items/inventoryListManager.h"
#include "inventory/manager/inventoryManager.h"
#include "inventory/quick_access/inventoryMenuIconElement.h"
#include "inventory/quick_access/inventoryQuickAccessSlotsSystem.h"
#include "melee/armed/meleeWeaponsGrabbedManager.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane {

// The quick-access bar. Each of these passes its arguments on unchanged.

void inventoryManager::updateQuickAccessSlotInfo(
    int slotIndex, Shared<inventoryInfo> currentSlotToMove,
    Shared<inventoryQuickAccessSlotElement::quickAccessSlotInfo> slotToUnEquip,
    Ref<playerWeaponSystem> secondaryWeaponToEquip)
{
    if (mainInventoryQuickAccessSlotsSystem)
        mainInventoryQuickAccessSlotsSystem->updateQuickAccessSlotInfo(slotIndex, currentSlotToMove, slotToUnEquip,
                                                                       secondaryWeaponToEquip);
}

void inventoryManager::updateQuickAccesSlotAmount(int slotIndex)
{
    if (mainInventoryQuickAccessSlotsSystem) mainInventoryQuickAccessSlotsSystem->updateQuickAccesSlotAmount(slotIndex);
}

void inventoryManager::updateAllQuickAccessSlotsAmount()
{
    if (mainInventoryQuickAccessSlotsSystem) mainInventoryQuickAccessSlotsSystem->updateAllQuickAccessSlotsAmount();
}

void inventoryManager::updateAllWeaponSlotAmmo()
{
    // Ammunition has no narrower refresh here: the amounts of the whole bar are updated together.
    updateAllQuickAccessSlotsAmount();
}

void inventoryManager::showWeaponSlotsParentWhenWeaponSelectedByName(std::string_view objectName)
{
    if (mainInventoryQuickAccessSlotsSystem)
        mainInventoryQuickAccessSlotsSystem->showQuickAccessSlotsParentWhenSlotSelectedByName(objectName);
}

void inventoryManager::showWeaponSlotsParentWhenWeaponSelected(int slotIndex)
{
    if (mainInventoryQuickAccessSlotsSystem)
        mainInventoryQuickAccessSlotsSystem->showQuickAccessSlotsParentWhenSlotSelected(slotIndex);
}

void inventoryManager::stopShowWeaponSlotsParentWhenWeaponSelectedCoroutuine()
{
    if (mainInventoryQuickAccessSlotsSystem)
        mainInventoryQuickAccessSlotsSystem->stopShowQuickAccessSlotsParentWhenSlotSelectedCoroutuine();
}

void inventoryManager::checkQuickAccessSlotToSelectByName(std::string_view objectName)
{
    if (mainInventoryQuickAccessSlotsSystem)
        mainInventoryQuickAccessSlotsSystem->checkQuickAccessSlotToSelectByName(objectName);
}

void inventoryManager::moveWeaponSlotsToInventory()
{
    if (mainInventoryQuickAccessSlotsSystem) mainInventoryQuickAccessSlotsSystem->moveQuickAccessSlotsToInventory();
}

void inventoryManager::moveWeaponSlotsOutOfInventory()
{
    if (mainInventoryQuickAccessSlotsSystem) mainInventoryQuickAccessSlotsSystem->moveQuickAccessSlotsOutOfInventory();
}

void inventoryManager::updateWeaponCurrentlySelectedIcon(int slotIndex, bool activeCurrentWeaponSlot)
{
    if (mainInventoryQuickAccessSlotsSystem)
        mainInventoryQuickAccessSlotsSystem->updateCurrentlySelectedSlotIcon(slotIndex, activeCurrentWeaponSlot);
}

void inventoryManager::resetDragAndDropWeaponSlotState()
{
    if (mainInventoryQuickAccessSlotsSystem) mainInventoryQuickAccessSlotsSystem->resetDragAndDropSlotState();
}

void inventoryManager::updateSingleWeaponSlotInfo(std::string rightWeaponName, std::string leftWeaponName)
{
    if (mainInventoryQuickAccessSlotsSystem)
        mainInventoryQuickAccessSlotsSystem->updateSingleWeaponSlotInfo(std::move(rightWeaponName),
                                                                        std::move(leftWeaponName));
}

void inventoryManager::updateSingleWeaponSlotInfoWithoutAddingAnotherSlot(std::string rightWeaponName)
{
    if (mainInventoryQuickAccessSlotsSystem)
        mainInventoryQuickAccessSlotsSystem->updateSingleWeaponSlotInfoWithoutAddingAnotherSlot(
            std::move(rightWeaponName));
}

void inventoryManager::updateDualWeaponSlotInfo(std::string rightWeaponName, std::string leftWeaponName)
{
    if (mainInventoryQuickAccessSlotsSystem)
        mainInventoryQuickAccessSlotsSystem->updateDualWeaponSlotInfo(std::move(rightWeaponName),
                                                                      std::move(leftWeaponName));
}

// An empty string comes back when there is no bar, so a caller has to be ready for a result that
// names no weapon.
std::string inventoryManager::getFirstSingleWeaponSlot(std::string weaponNameToAvoid)
{
    return mainInventoryQuickAccessSlotsSystem
               ? mainInventoryQuickAccessSlotsSystem->getFirstSingleWeaponSlot(weaponNameToAvoid)
               : std::string();
}

void inventoryManager::disableCurrentlySelectedIcon()
{
    if (mainInventoryQuickAccessSlotsSystem) mainInventoryQuickAccessSlotsSystem->disableCurrentlySelectedIcon();
}

void inventoryManager::setWeaponSlotsBackgroundColorAlphaValue(float newAlphaValue)
{
    if (mainInventoryQuickAccessSlotsSystem)
        mainInventoryQuickAccessSlotsSystem->setQuickAccessSlotsBackgroundColorAlphaValue(newAlphaValue);
}

void inventoryManager::changeToMeleeWeapons(std::string meleeWeaponName)
{
    if (mainInventoryQuickAccessSlotsSystem)
        mainInventoryQuickAccessSlotsSystem->changeToMeleeWeapons(std::move(meleeWeaponName));
}

void inventoryManager::enableOrDisableHUD(bool state)
{
    if (mainInventoryQuickAccessSlotsSystem) mainInventoryQuickAccessSlotsSystem->enableOrDisableHUD(state);
}

void inventoryManager::enableOrDisableWeaponSlotsParentOutOfInventory(bool state)
{
    if (mainInventoryQuickAccessSlotsSystem)
        mainInventoryQuickAccessSlotsSystem->enableOrDisableQuickAccessSlotsParentOutOfInventory(state);
}

void inventoryManager::checkToEnableOrDisableWeaponSlotsParentOutOfInventory(bool state)
{
    if (mainInventoryQuickAccessSlotsSystem)
        mainInventoryQuickAccessSlotsSystem->checkToEnableOrDisableQuickAccessSlotsParentOutOfInventory(state);
}

void inventoryManager::checkToEnableOrDisableQuickAccessSlotsParentOutOfInventoryFromFireWeaponsMode(bool state)
{
    if (mainInventoryQuickAccessSlotsSystem)
        mainInventoryQuickAccessSlotsSystem
            ->checkToEnableOrDisableQuickAccessSlotsParentOutOfInventoryFromFireWeaponsMode(state);
}

void inventoryManager::checkToEnableOrDisableQuickAccessSlotsParentOutOfInventoryFromMeleeWeaponsMode(bool state)
{
    if (mainInventoryQuickAccessSlotsSystem)
        mainInventoryQuickAccessSlotsSystem
            ->checkToEnableOrDisableQuickAccessSlotsParentOutOfInventoryFromMeleeWeaponsMode(state);
}

bool inventoryManager::isShowWeaponSlotsAlwaysActive() const
{
    // The pointer is tested first, so a character without a bar reads as not showing it always.
    return mainInventoryQuickAccessSlotsSystem && mainInventoryQuickAccessSlotsSystem->showQuickAccessSlotsAlways;
}

void inventoryManager::setShowWeaponSlotsPausedState(bool state)
{
    if (mainInventoryQuickAccessSlotsSystem) mainInventoryQuickAccessSlotsSystem->showQuickAccessSlotsPaused = state;
}

void inventoryManager::setOnQuickSlotsCurrentObjectDirectly()
{
    // Both a selected object and a bar are needed; otherwise neither the bar nor the options panel
    // is touched.
    if (!isCurrentObjectNotNull() || !mainInventoryQuickAccessSlotsSystem) return;
    mainInventoryQuickAccessSlotsSystem->setOnQuickSlotsCurrentObjectDirectly(currentInventoryObject, -1);
    // Runs the options panel through again with the state it already has. An open panel thus gets
    // its buttons worked out afresh from the slot after the bar has dealt with the object, and a
    // closed one stays closed.
    checkInventoryOptionsOnSlot(inventoryOptionsOnSlotPanelActive);
}

void inventoryManager::selectWeaponByPressingSlotWeapon(Ref<SceneObject> buttonToCheck)
{
    // The first-play tutorial stops the game at its weapon step, and this press moves it on.
    const Ref<GamePlayManager> level = GamePlayManager::Instance;
    // The tutorial moves on only if time stands still, the preference is 0 or unset, and the level
    // is at step 1. The level pointer is tested before its step is read, so a scene without a
    // level just selects the slot.
    if (Time::scale() == 0 && Preferences::getInt("tutorial", 0) == 0 && level && level->tutorialCount == 1) {
        Time::setScale(1);
        // The step doubles as the index into both lists. It is still 1 here, so panel 1 is hidden;
        // only then does it become 2, so trigger 2 is the one switched on. Advancing it earlier
        // would hide the wrong panel. A missing entry is logged and does not hold the step back.
        if (level->tutorialobjs.hasIndex(level->tutorialCount) && level->tutorialobjs[level->tutorialCount])
            level->tutorialobjs[level->tutorialCount]->setActive(false);
        else
            Log::warning("WARNING: the tutorial has no panel for step {}", level->tutorialCount);
        level->tutorialCount = 2;
        if (level->colliderobj.hasIndex(level->tutorialCount) && level->colliderobj[level->tutorialCount])
            level->colliderobj[level->tutorialCount]->setActive(true);
        else
            Log::warning("WARNING: the tutorial has no trigger for step {}", level->tutorialCount);
    }

    // The press selects its slot whether or not it also moved the tutorial on.
    if (mainInventoryQuickAccessSlotsSystem)
        mainInventoryQuickAccessSlotsSystem->selectQuickAccessSlotByPressingSlot(buttonToCheck);
}

// Durability

void inventoryManager::updateDurabilityAmountStateOnAllInventoryObjects()
{
    if (!checkDurabilityOnObjectEnabled) return;
    // Each holder is asked separately, so a character that lacks one of them still has the others
    // refreshed.
    if (weaponsManager) weaponsManager->updateDurabilityAmountStateOnAllObjects();
    if (mainMeleeWeaponsGrabbedManager) mainMeleeWeaponsGrabbedManager->updateDurabilityAmountStateOnAllObjects();
    if (mainInventoryCharacterCustomizationSystem)
        mainInventoryCharacterCustomizationSystem->updateDurabilityAmountStateOnAllObjects();
}

// Changes the durability of one slot and carries out what follows from reaching zero. The amount
// is added unless setAmountAsCurrentValue is set: with 30 left, a newAmount of -5 gives 25, while
// 5 with the flag set gives 5.
void inventoryManager::addOrRemoveDurabilityAmountToObjectByName(std::string_view objectName, int objectIndex,
                                                                 float newAmount, bool setAmountAsCurrentValue)
{
    if (!checkDurabilityOnObjectEnabled) return;

    // A holder keeps the slot index it was equipped from; slots move since, so the index is only trusted while it
    // still holds an object of that name.
    if (!inventoryList.hasIndex(objectIndex) || inventoryList[objectIndex]->Name != objectName) {
        // An index of -1 goes to the search by name without a log line; any other stale index is
        // reported when debug printing is on.
        if (objectIndex != -1 && showDebugPrint)
            Log::info("The slot {} no longer holds {}; looking for it by name", objectIndex, objectName);
        objectIndex = getInventoryObjectIndexByName(objectName);
        // The object is not in the inventory under that name, so there is no slot to wear down.
        if (objectIndex < 0) return;
    }
    // Holding the slot itself, not its index, keeps this entry valid for the icon update below
    // even if unequipping moves slots about.
    const Shared<inventoryInfo> entry = inventoryList[objectIndex];
    if (!entry->useDurability) return;

    entry->durabilityAmount = setAmountAsCurrentValue ? newAmount : entry->durabilityAmount + newAmount;

    // The outcomes at zero have a fixed precedence: destroying comes before dropping, and dropping
    // before breaking and unequipping. With 3 left and a change of -5 the sum is -2, which is
    // stored as 0 before one of them is chosen.
    if (entry->durabilityAmount <= 0) {
        entry->durabilityAmount = 0;
        if (destroyObjectsOnEmptyDurability) {
            removeObjectAmountFromInventory(objectIndex, 1);
            return;
        }
        if (dropObjectsOnEmptyDurability) {
            // Only an equipped object is dropped. One that is merely carried stays in its slot
            // with a durability of 0, and in both cases the breaking and unequipping below are
            // skipped.
            if (entry->isEquipped) {
                const bool instantiateInventoryObjectPrefab = true, dropOnlyObjectMesh = false;
                dropEquipByIndex(objectIndex, 1, instantiateInventoryObjectPrefab, dropOnlyObjectMesh);
            }
            return;
        }
        if (setObjectsAsBrokenOnEmptyDurability) entry->objectIsBroken = true;
        if (unequipObjectOnEmptyDurability && entry->isEquipped) {
            // unEquipCurrentObject takes no argument and works on the selection, so the worn-out
            // slot has to become the selection first. It remains selected afterwards.
            currentInventoryObject = entry;
            unEquipCurrentObject();
        }
    } else if (setObjectsAsBrokenOnEmptyDurability) {
        // Any value above zero mends the object again: raising it from 0 to 10 clears the flag,
        // provided breaking is in use at all.
        entry->objectIsBroken = false;
    }

    // Only the value is written, since the slider's maximum is set where showDurability draws the
    // slot. A slot without an icon, or an icon without a slider, is left undrawn.
    if (inventoryMenuIconElement* icon = entry->menuIconElement.get(); icon && icon->durabilitySlider) {
        icon->durabilitySlider->setValue(entry->durabilityAmount);
        if (icon->objectBrokenIconGameObject) icon->objectBrokenIconGameObject->setActive(entry->objectIsBroken);
    }
}

// Returns -1 when durability is switched off, the name is not found or the object does not use it.
// A result of 0 is a real value, a fully worn object, so callers should test for below zero.
float inventoryManager::getDurabilityValueOnObjectByName(std::string_view objectName) const
{
    if (!checkDurabilityOnObjectEnabled) return -1;
    const Shared<inventoryInfo> entry = inventoryList.findByName(objectName);
    return entry && entry->useDurability ? entry->durabilityAmount : -1;
}

// The maximum comes from the list manager and not from a slot, so this method does not require the
// object to be carried. Without the manager, or with durability off, it is -1.
float inventoryManager::getMaxDurabilityValueOnObjectByName(std::string_view objectName) const
{
    if (!checkDurabilityOnObjectEnabled || !mainInventoryListManager) return -1;
    return mainInventoryListManager->getMaxDurabilityValueOnObjectByName(objectName);
}

// Hands the repair to whichever holder looks after the kind of object; the slot's own values are
// not written here. True tells that the slot exists and uses durability.
bool inventoryManager::repairDurabilityObjectByIndex(int objectIndex)
{
    // -1 is turned down quietly, while any other position outside the list is logged as a mistake
    // of the caller.
    if (objectIndex == -1) return false;
    if (!inventoryList.hasIndex(objectIndex)) {
        Log::warning("WARNING: there is no inventory slot at position {} to repair", objectIndex);
        return false;
    }
    const inventoryInfo& entry = *inventoryList[objectIndex];
    if (!entry.useDurability) return false;

    // An object flagged both isWeapon and isMeleeWeapon goes to the melee holder, and isWeapon
    // alone means the firearms. For the rest, clothing and shield are tested one after the other,
    // so an object with both flags is repaired by both holders.
    if (entry.isWeapon && !entry.isMeleeWeapon) {
        if (weaponsManager) weaponsManager->repairObjectFully(entry.Name);
    } else if (entry.isMeleeWeapon) {
        if (mainMeleeWeaponsGrabbedManager) mainMeleeWeaponsGrabbedManager->repairObjectFully(entry.Name);
    } else {
        if (entry.isArmorClothAccessory && mainInventoryCharacterCustomizationSystem)
            mainInventoryCharacterCustomizationSystem->repairObjectFully(entry.Name);
        if (entry.isMeleeShield && mainMeleeWeaponsGrabbedManager)
            mainMeleeWeaponsGrabbedManager->repairObjectShieldFully(entry.Name);
    }
    return true;
}

// A position outside the list counts as not broken, and so does an object without durability even
// if its flag is set.
bool inventoryManager::isObjectBroken(int objectIndex) const
{
    if (!inventoryList.hasIndex(objectIndex)) return false;
    const inventoryInfo& entry = *inventoryList[objectIndex];
    return entry.useDurability && entry.objectIsBroken;
}

// A position outside the list, or an object without durability, counts as complete, meaning there
// is nothing to repair. At 40 of 100 the answer is false, at 100 of 100 true.
bool inventoryManager::isObjectDurabilityComplete(int objectIndex) const
{
    if (!inventoryList.hasIndex(objectIndex)) return true;
    const inventoryInfo& entry = *inventoryList[objectIndex];
    return !(entry.useDurability && entry.durabilityAmount < entry.maxDurabilityAmount);
}

// A state of false stands for a failed repair: it raises only the failure event and redraws
// nothing.
void inventoryManager::updateUIAfterRepairingCurrentObjectSelectedOnInventoryMenu(bool state)
{
    if (!checkDurabilityOnObjectEnabled) return;
    if (!state) {
        if (useEventOnRepairCurrentObject) eventOnUnableToRepairCurrentObject();
        return;
    }
    if (currentInventoryObject) {
        // showDurability also works out objectIsBroken from the slot's amount, so the broken mark
        // goes as soon as that amount is above zero.
        showDurability(*currentInventoryObject, currentInventoryObject->menuIconElement);
        Log::info("update UI after repairing object {}", currentInventoryObject->Name);
    }
    if (useEventOnRepairCurrentObject) eventOnRepairCurrentObject();
}

}
