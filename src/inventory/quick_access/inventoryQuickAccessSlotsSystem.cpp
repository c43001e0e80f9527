/*
 * Clones a template widget into a row of numbered slots, fills and empties those slots with
 * inventory objects, and moves the row between the inventory menu and the main screen. Lookups and
 * amount updates go through `currentQuickAccessList`, which points at either the bar's own slots
 * or the character-customization slots, so an index means something only for the list in force.
 * `initializeQuickAccessSlots` has to run first, because it fills both lists.
 * `updateQuickAccessSlotInfo` does both the filling and the emptying, and the member flag
 * `activatingDualWeaponSlot` decides whether it treats the slot as a pair of firearms.
 */
#include "inventory/quick_access/inventoryQuickAccessSlotsSystem.h"
#include "inventory/quick_access/slotWidgets.h"

#include "character/playerComponentsManager.h"
#include "input/touch/touchJoystick.h"
#include "inventory/manager/inventoryManager.h"
#include "melee/armed/meleeWeaponsGrabbedManager.h"
#include "weapons/firearms/firing/firearm/playerWeaponSystem.h"
#include "weapons/firearms/firing/weaponObjectInfo.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane {

using namespace slotWidgets;

void inventoryQuickAccessSlotsSystem::print(std::string_view message) const
{
    if (showDebugPrint) Log::info("{}", message);
}

// Building the bar

void inventoryQuickAccessSlotsSystem::initializeQuickAccessSlots()
{
    constexpr int slotWithKeyZero = 10;

    // Neighbours left empty in the scene are the character's own.
    if (const auto registry = getComponent<playerComponentsManager>()) {
        if (!mainInventoryManager) mainInventoryManager = registry->getInventoryManager();
        if (!mainPlayerWeaponsManager) mainPlayerWeaponsManager = registry->getPlayerWeaponsManager();
        if (!mainMeleeWeaponsGrabbedManager) mainMeleeWeaponsGrabbedManager = registry->getMeleeWeaponsGrabbedManager();
        if (!playerInput) playerInput = registry->getPlayerInputManager();
    }

    // The template sits in the row itself, so the clones go under its parent. Without a template
    // the bar has no slots of its own, and the rest of the setup still runs.
    if (slotPrefab) {
        const Ref<Transform> parent = slotPrefab->transform()->parent();
        for (int i = 1; i <= numberQuickAccessSlots; i++) {
            const Ref<SceneObject> newSlot =
                instantiate(slotPrefab, {.position = Vec3::zero, .rotation = Quat::identity, .parent = parent});
            // The local pose is set again after parenting, so the template's own offset, rotation
            // or scale doesn't carry over to the clone.
            newSlot->transform()->setLocalPosition(Vec3::zero);
            newSlot->transform()->setLocalRotation(Quat::identity);
            newSlot->transform()->setLocalScale(Vec3::one);
            newSlot->setName("Quick Access Slot " + std::to_string(i));

            const auto element = newSlot->getComponent<inventoryQuickAccessSlotElement>();
            // Every clone comes from the same template, so if one lacks the element the rest would
            // too: the stray clone is destroyed and the loop ends.
            if (!element) {
                Log::warning("WARNING: the quick access slot template has no inventoryQuickAccessSlotElement");
                destroy(newSlot);
                break;
            }
            const auto slot = element->mainQuickAccessSlotInfo;
            slot->Name.clear();
            slot->slotActive = false;
            // A template may name one of its children as the slot widget. Otherwise the clone's
            // root is used, so that `getSlotByWidget` has something to match.
            if (!slot->slot) slot->slot = newSlot;
            setShown(slot->slotMainSingleContent, false);
            // The label follows the keyboard's number row: slot 3 shows "[3]" and slot 10 shows
            // "[0]".
            const int key = i == slotWithKeyZero ? 0 : i;
            setText(slot->iconNumberKeyText, "[" + std::to_string(key) + "]");
            // Slots are appended and the list is not cleared first, so a second run would add
            // another full set.
            quickAccessSlotInfoList.add(slot);
        }
    }

    // Both lists hold shared pointers to the same slot records, so a change made through the
    // current list is also seen in `quickAccessSlotInfoList`.
    currentQuickAccessList = quickAccessSlotInfoList;
    quickAccessSlotInfoListCount = currentQuickAccessList.size();

    for (const auto widget : characterCustomizationSlotGameObjectList) {
        if (!widget) continue;
        if (const auto element = widget->getComponent<inventoryQuickAccessSlotElement>())
            characterCustomizationSlotList.add(element->mainQuickAccessSlotInfo);
    }

    touchPlatform = touchJoystick::checkTouchPlatform();
    // Hidden only once the cloning is done, so that the template doesn't appear as an extra,
    // unnumbered slot beside its clones.
    setShown(slotPrefab, false);

    // With the bar in use, the weapons manager must stop reacting to the same keys, or one press
    // would be handled twice. With it off, the slots and lists are still built and only the bar's
    // root is hidden.
    if (useInventoryQuickAccessSlots) {
        if (mainPlayerWeaponsManager) {
            mainPlayerWeaponsManager->setChangeWeaponsWithNumberKeysActiveState(false);
            mainPlayerWeaponsManager->setChangeWeaponsWithKeysActive(false);
        }
    } else {
        setShown(inventoryQuickAccessSlots, false);
    }
}

// The count is a cached copy used in bounds checks, so it has to be refreshed whenever the current
// list changes.
void inventoryQuickAccessSlotsSystem::refreshCurrentListCount()
{
    quickAccessSlotInfoListCount = currentQuickAccessList.size();
}

// Putting objects on the bar

void inventoryQuickAccessSlotsSystem::updateQuickAccessSlotInfo(int slotIndex, Shared<inventoryInfo> currentSlotToMove,
                                                                Shared<quickAccessSlotInfo> slotToUnEquip,
                                                                Ref<playerWeaponSystem> secondaryWeaponToEquip)
{
    // A valid index together with an object fills that slot. Anything else, such as index -1 with
    // a null object, falls through to emptying `slotToUnEquip`. The index is tested against the
    // list's size as well as the cached count, because the count can lag behind the list.
    if (slotIndex >= 0 && slotIndex < quickAccessSlotInfoListCount && slotIndex < currentQuickAccessList.size() &&
        currentSlotToMove) {
        quickAccessSlotInfo& slot = *currentQuickAccessList[slotIndex];
        inventoryInfo& object = *currentSlotToMove;
        slot.Name = object.Name;
        slot.slotActive = true;

        // Stays empty for melee weapons, for ordinary objects and for firearms the weapons manager
        // can't supply, so each later use tests it first.
        Ref<playerWeaponSystem> weapon;
        if (isFireWeapon(object) && object.mainWeaponObjectInfo && mainPlayerWeaponsManager)
            weapon = mainPlayerWeaponsManager->getWeaponSystemByName(object.mainWeaponObjectInfo->getWeaponName());

        // The caller sets the flag before the call; it is not a parameter. While it is set, the
        // object is taken as the right weapon and `secondaryWeaponToEquip` as the left.
        slot.secondarySlotActive = activatingDualWeaponSlot;
        if (slot.secondarySlotActive) {
            setText(slot.amountText, "");
            if (slot.rightSecondarySlotIcon && weapon)
                slot.rightSecondarySlotIcon->setTexture(weapon->getWeaponInventorySlotIcon());
            if (slot.leftSecondarySlotIcon && secondaryWeaponToEquip)
                slot.leftSecondarySlotIcon->setTexture(secondaryWeaponToEquip->getWeaponInventorySlotIcon());
            // The pair is remembered by weapon system names. The right one falls back to the
            // object's own name, the left one to an empty string.
            slot.firstElementName = weapon ? weapon->getWeaponSystemName() : object.Name;
            slot.secondElementName = secondaryWeaponToEquip ? secondaryWeaponToEquip->getWeaponSystemName() : "";
        } else {
            slot.firstElementName.clear();
            slot.secondElementName.clear();
            if (!object.isWeapon) {
                setText(slot.amountText, amountText(object));
                if (slot.slotIcon) slot.slotIcon->setTexture(object.icon);
            } else if (!object.isMeleeWeapon) {
                if (weapon) {
                    setText(slot.amountText, weapon->getCurrentAmmoText());
                    if (slot.slotIcon) slot.slotIcon->setTexture(weapon->getWeaponInventorySlotIcon());
                }
            } else {
                setText(slot.amountText, "");
                if (slot.slotIcon) slot.slotIcon->setTexture(object.icon);
            }
        }

        // Ordinary objects show their amount unless they are armor, cloth or accessories. Firearms
        // show it only if they use ammo and the ammo setting is on. Melee weapons never do, and
        // `showSlotAmountEnabled` turns it off for all of them.
        bool showAmount = false;
        if (showSlotAmountEnabled) {
            if (!object.isWeapon)
                showAmount = !object.isArmorClothAccessory;
            else if (!object.isMeleeWeapon)
                showAmount = weapon && weapon->weaponSettings.weaponUsesAmmo && showSlotAmmoAmountEnabled;
        }
        setShown(slot.amountTextContent, showAmount);

        setShown(slot.slotMainSingleContent, !slot.secondarySlotActive);
        setShown(slot.slotMainDualContent, slot.secondarySlotActive);
        slot.inventoryInfoAssigned = currentSlotToMove;

        if (weapon) {
            // Slot indices start at 0 and keys at 1: index 2 gives key 3, and index 9 gives 10,
            // which becomes key 0. Both weapons of a pair get the same key.
            const int numberKey = slotIndex + 1 >= 10 ? 0 : slotIndex + 1;
            weapon->setNumberKey(numberKey);
            if (slot.secondarySlotActive && secondaryWeaponToEquip) secondaryWeaponToEquip->setNumberKey(numberKey);
        }
        // The object keeps the zero-based index, not the key number, so the object on key 0 of a
        // ten-slot bar stores 9.
        object.quickAccessSlotIndex = slotIndex;
        return;
    }

    if (!slotToUnEquip) return;
    quickAccessSlotInfo& slot = *slotToUnEquip;
    // The same flag that builds a pair also splits one here. `Name`, `slotActive` and the assigned
    // record are left alone, so the slot stays occupied by its single weapon.
    if (activatingDualWeaponSlot) {
        // The pair goes back to its right weapon alone.
        if (const auto weapon = mainPlayerWeaponsManager
                                    ? mainPlayerWeaponsManager->getWeaponSystemByName(getSlotWeaponName(slot))
                                    : nullptr) {
            setText(slot.amountText, weapon->getCurrentAmmoText());
            if (slot.slotIcon) slot.slotIcon->setTexture(weapon->getWeaponInventorySlotIcon());
        }
        setShown(slot.slotMainSingleContent, true);
        setShown(slot.slotMainDualContent, false);
        slot.secondarySlotActive = false;
        slot.firstElementName.clear();
        slot.secondElementName.clear();
        return;
    }

    // Clearing `slotActive` is what makes the slot free again for `getFirstFreeSlotIndex`. The key
    // label and category name stay, as they belong to the slot and not to its content.
    slot.Name.clear();
    slot.slotActive = false;
    setText(slot.amountText, "");
    if (slot.slotIcon) slot.slotIcon->setTexture(nullptr);
    slot.inventoryInfoAssigned = nullptr;
    slot.secondarySlotActive = false;
    slot.firstElementName.clear();
    slot.secondElementName.clear();
    setShown(slot.currentlySelectedIcon, false);
    setShown(slot.slotMainSingleContent, false);
    setShown(slot.slotMainDualContent, false);
}

bool inventoryQuickAccessSlotsSystem::canPlaceOnQuickAccessSlots(const inventoryInfo& object)
{
    bool canBePlaced = object.canBePlaceOnQuickAccessSlot;
    // While category checking is on, a missing list refuses every object, just as an empty one
    // does.
    if (canBePlaced && checkObjectCategoriesToUseActive)
        canBePlaced = currentCategoryListToUseActive && currentCategoryListToUseActive->contains(object.categoryName);

    // Tested last, so the broken flag is raised only for an object that would otherwise have been
    // accepted. This method never lowers the flag; the caller has to clear it beforehand.
    if (canBePlaced && mainInventoryManager && mainInventoryManager->checkDurabilityOnObjectEnabled &&
        object.objectIsBroken && mainInventoryManager->brokenObjectsCantBeEquipped) {
        objectDetectedIsBroken = true;
        canBePlaced = false;
    }
    return canBePlaced;
}

void inventoryQuickAccessSlotsSystem::setOnQuickSlotsCurrentObjectDirectly(Shared<inventoryInfo> currentInventoryInfo,
                                                                           int quickAccessSlotIndex)
{
    if (!currentInventoryInfo) return;

    Shared<quickAccessSlotInfo> target;
    // A negative index means "any free slot" and takes the first one. An explicit index is
    // honoured only if that slot is free: an occupied slot is refused, not replaced.
    if (quickAccessSlotIndex < 0) {
        refreshCurrentListCount();
        const int freeIndex = getFirstFreeSlotIndex();
        if (freeIndex < 0) {
            print("No free quick access slot for the object");
            resetDragAndDropSlotState();
            return;
        }
        target = currentQuickAccessList[freeIndex];
    } else {
        if (quickAccessSlotIndex >= currentQuickAccessList.size()) {
            resetDragAndDropSlotState();
            return;
        }
        target = currentQuickAccessList[quickAccessSlotIndex];
        if (target->slotActive) {
            print("The quick access slot is already occupied");
            resetDragAndDropSlotState();
            return;
        }
    }

    // A weapon can't be assigned while the character is carrying a physical object; other objects
    // still can.
    if (currentInventoryInfo->isWeapon && mainMeleeWeaponsGrabbedManager &&
        mainMeleeWeaponsGrabbedManager->isCarryingRegularPhysicalObject()) {
        resetDragAndDropSlotState();
        return;
    }

    // Cleared before the check, so that a broken object from an earlier attempt isn't reported for
    // this one.
    objectDetectedIsBroken = false;
    if (!canPlaceOnQuickAccessSlots(*currentInventoryInfo)) {
        print("The object can't be placed on the quick access slots");
        return;
    }

    // These fields describe a finished drag from the inventory list, released over the target's
    // widget. Direct placement thus goes through `checkDroppedSlot` like a real drop, and they
    // must all be set before that call.
    currentSlotToMoveInventoryObject = currentInventoryInfo;
    slotToMoveFound = true;
    draggedFromInventoryList = true;
    slotFoundOnDrop = target->slot;
    checkDroppedSlot();
}

// Amounts

void inventoryQuickAccessSlotsSystem::updateQuickAccesSlotAmount(int slotIndex)
{
    if (slotIndex >= quickAccessSlotInfoListCount || currentQuickAccessList.empty()) return;
    // -1 stands for the last slot: with ten slots it becomes 9. The range test after it rejects
    // other negative values and an index beyond a list that is shorter than the cached count.
    if (slotIndex == -1) slotIndex = currentQuickAccessList.size() - 1;
    if (slotIndex < 0 || slotIndex >= currentQuickAccessList.size()) return;

    quickAccessSlotInfo& slot = *currentQuickAccessList[slotIndex];
    if (!slot.slotActive || !slot.inventoryInfoAssigned) return;

    const inventoryInfo& object = *slot.inventoryInfoAssigned;
    // Tested before `isWeapon`, so that a melee weapon never reaches the ammo text below.
    if (object.isMeleeWeapon) return;
    if (object.isWeapon) {
        if (object.mainWeaponObjectInfo) setText(slot.amountText, object.mainWeaponObjectInfo->getAmmoText());
    } else {
        setText(slot.amountText, amountText(object));
    }
}

void inventoryQuickAccessSlotsSystem::updateQuickAccessSlotAmountByName(std::string_view objectName)
{
    for (int i = 0; i < currentQuickAccessList.size(); i++) {
        const auto slot = currentQuickAccessList[i];
        if (slot->Name != objectName) continue;

        if (!slot->inventoryInfoAssigned) return;
        // An object that has run out leaves the bar: index -1 with no object selects the emptying
        // half of `updateQuickAccessSlotInfo`. Only the first slot of that name is handled.
        if (slot->inventoryInfoAssigned->amount < 1)
            updateQuickAccessSlotInfo(-1, nullptr, slot, nullptr);
        else
            updateQuickAccesSlotAmount(i);
        return;
    }
}

void inventoryQuickAccessSlotsSystem::updateAllQuickAccessSlotsAmount()
{
    for (int i = 0; i < currentQuickAccessList.size(); i++) updateQuickAccesSlotAmount(i);
}

// Where the bar is shown

void inventoryQuickAccessSlotsSystem::setInventoryQuickAccessSlotsActiveState(bool state)
{
    setShown(inventoryQuickAccessSlots, state);
}

// The bar's root must exist; both callers check it first. The parent is set before scale and
// position because those are relative to it: a scale of 0.7 gives 0.7 on each axis under the new
// parent.
void inventoryQuickAccessSlotsSystem::placeBarUnder(Ref<Transform> parent, float scale)
{
    // A widget keeps its anchors, so the bar takes its new parent's rectangle at once.
    const Ref<Transform> bar = inventoryQuickAccessSlots->transform();
    const auto rectangle = inventoryQuickAccessSlots->getComponent<RectTransform>();
    bar->setParent(parent, rectangle ? Keep::localPose : Keep::worldPose);
    bar->setLocalScale(Vec3::one * scale);
    if (rectangle)
        rectangle->setAnchoredPosition(Vec2::zero);
    else
        bar->setLocalPosition(Vec3::zero);
}

void inventoryQuickAccessSlotsSystem::moveQuickAccessSlotsOutOfInventory()
{
    if (!inventoryQuickAccessSlots || !quickAccessSlotsParentOutOfInventory) return;

    placeBarUnder(quickAccessSlotsParentOutOfInventory, quickAccessSlotsParentScale);
    setQuickAccessSlotsBackgroundColorAlphaValue(quickAccessSlotsAlphaValueOutOfInventory);
}

// Undoes the main-screen look: full scale, opaque backgrounds, and no selection marker.
void inventoryQuickAccessSlotsSystem::moveQuickAccessSlotsToInventory()
{
    if (!inventoryQuickAccessSlots || !quickAccessSlotsParentOnInventory) return;

    placeBarUnder(quickAccessSlotsParentOnInventory, 1);
    setShown(quickAccessSlotSelectedIcon, false);
    setQuickAccessSlotsBackgroundColorAlphaValue(1);
}

void inventoryQuickAccessSlotsSystem::setQuickAccessSlotsBackgroundColorAlphaValue(float newAlphaValue)
{
    // The setting guards restoring the opacity as well as lowering it, so with it off the
    // backgrounds keep the opacity they were given in the scene.
    if (!setQuickAccessSlotsAlphaValueOutOfInventory) return;
    for (const auto& slot : currentQuickAccessList)
        if (slot->backgroundImage)
            slot->backgroundImage->setColor(slot->backgroundImage->color().withAlpha(newAlphaValue));
}

void inventoryQuickAccessSlotsSystem::setQuickAccessSlotsParentOutOfInventoryActiveState(bool state)
{
    if (quickAccessSlotsParentOutOfInventory) setShown(quickAccessSlotsParentOutOfInventory->object(), state);
}

// While paused, requests to hide are ignored as well as requests to show, so the bar's parent
// stays as it was.
void inventoryQuickAccessSlotsSystem::enableOrDisableHUD(bool state)
{
    if (!showQuickAccessSlotsPaused) setQuickAccessSlotsParentOutOfInventoryActiveState(state);
}

void inventoryQuickAccessSlotsSystem::enableOrDisableQuickAccessSlotsParentOutOfInventory(bool state)
{
    if (!showQuickAccessSlotsPaused) setQuickAccessSlotsParentOutOfInventoryActiveState(state);
}

void inventoryQuickAccessSlotsSystem::checkToEnableOrDisableQuickAccessSlotsParentOutOfInventory(bool state)
{
    if (!showQuickAccessSlotsPaused && showQuickAccessSlotsAlways)
        setQuickAccessSlotsParentOutOfInventoryActiveState(state);
}

void inventoryQuickAccessSlotsSystem::checkToEnableOrDisableQuickAccessSlotsParentOutOfInventoryFromFireWeaponsMode(
    bool state)
{
    // Showing needs only the first two conditions, while hiding also needs the mode's own setting.
    // With that setting off, a call with false leaves the bar on screen.
    if (!showQuickAccessSlotsPaused && showQuickAccessSlotsAlways &&
        (state || disableQuickAccessSlotsWhenChangingFromFireWeaponsMode))
        setQuickAccessSlotsParentOutOfInventoryActiveState(state);
}

void inventoryQuickAccessSlotsSystem::checkToEnableOrDisableQuickAccessSlotsParentOutOfInventoryFromMeleeWeaponsMode(
    bool state)
{
    // The same rule as for fire-weapons mode, with the melee setting deciding whether a call with
    // false may hide the bar.
    if (!showQuickAccessSlotsPaused && showQuickAccessSlotsAlways &&
        (state || disableQuickAccessSlotsWhenChangingFromMeleeWeaponsMode))
        setQuickAccessSlotsParentOutOfInventoryActiveState(state);
}

void inventoryQuickAccessSlotsSystem::setOpenOrCloseInventoryMenuState(bool state)
{
    inventoryOpened = state;
    // Runs on opening and on closing, so a drag that was cut short can't carry over into the next
    // state of the menu.
    resetDragAndDropSlotState();
    touching = false;
}

// The current list

void inventoryQuickAccessSlotsSystem::setCustomizingCharacterActiveState(bool state)
{
    customizingCharacterActive = state;
    // The list not in use keeps its slots and their contents, so switching back brings them up as
    // they were. The count must follow at once, since the two lists can differ in length.
    currentQuickAccessList = state ? characterCustomizationSlotList : quickAccessSlotInfoList;
    refreshCurrentListCount();
}

void inventoryQuickAccessSlotsSystem::setCurrentCategoryListToUseActive(Shared<List<std::string>> newList)
{
    currentCategoryListToUseActive = newList;
}

void inventoryQuickAccessSlotsSystem::setShowQuickAccessSlotsAlwaysStateFromEditor(bool state)
{
    showQuickAccessSlotsAlways = state;
}

// Looking slots up

int inventoryQuickAccessSlotsSystem::getQuickAccessSlotIndex(const Shared<quickAccessSlotInfo>& slot) const
{
    return currentQuickAccessList.indexOf(slot);
}

// A slot counts as free by `slotActive`, not by its name. When the bar is full the result is -1,
// which callers must test before indexing.
int inventoryQuickAccessSlotsSystem::getFirstFreeSlotIndex() const
{
    for (int i = 0; i < currentQuickAccessList.size(); i++)
        if (!currentQuickAccessList[i]->slotActive) return i;
    return -1;
}

int inventoryQuickAccessSlotsSystem::countFreeSlots() const
{
    int free = 0;
    for (const auto& slot : currentQuickAccessList)
        if (!slot->slotActive) free++;
    return free;
}

// With `activeOnly` set, a free slot is passed over even if its widget matches. The result is
// empty when nothing matches.
Shared<inventoryQuickAccessSlotsSystem::quickAccessSlotInfo>
inventoryQuickAccessSlotsSystem::getSlotByWidget(Ref<SceneObject> widget, bool activeOnly) const
{
    for (const auto& slot : currentQuickAccessList)
        if (slot->slot == widget && (!activeOnly || slot->slotActive)) return slot;
    return {};
}

// The weapon's own name comes first, because the weapons manager looks weapons up by it and the
// object's inventory name may differ. The slot's name is the fallback.
std::string inventoryQuickAccessSlotsSystem::getSlotWeaponName(const quickAccessSlotInfo& slot) const
{
    if (slot.inventoryInfoAssigned && slot.inventoryInfoAssigned->mainWeaponObjectInfo)
        return slot.inventoryInfoAssigned->mainWeaponObjectInfo->getWeaponName();
    return slot.Name;
}

Shared<inventoryInfo> inventoryQuickAccessSlotsSystem::getFireWeaponInventoryInfo(std::string_view weaponName) const
{
    if (!mainInventoryManager) return {};

    // The last one of that name, as the inventory keeps a weapon's record at the end of its list.
    const auto& items = mainInventoryManager->inventoryList;
    // The index is signed, so an empty inventory starts at -1 and the loop is skipped.
    for (int i = items.size() - 1; i >= 0; i--) {
        const auto& item = items[i];
        if (item && isFireWeapon(*item) && item->Name == weaponName) return item;
    }
    return {};
}

}
