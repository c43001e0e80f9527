/*
 * Runs dragging between the inventory grid and the quick access bar while the inventory is open.
 * updateInventoryOpenedState polls the pointers: a press goes to findDragOrigin, a long enough
 * hold makes the drag icon follow the pointer, and a release goes to applyDragRelease. That either
 * swaps two grid records or lets checkDroppedSlot place, move or remove an object on the bar. The
 * steps share the origin and target fields, which resetDragAndDropSlotState clears before the next
 * press.
 */
#include "input/touch/touchJoystick.h"
#include "inventory/manager/inventoryManager.h"
#include "inventory/quick_access/inventoryMenuIconElement.h"
#include "inventory/quick_access/inventoryQuickAccessSlotsSystem.h"
#include "inventory/quick_access/slotWidgets.h"
#include "melee/armed/meleeWeaponsGrabbedManager.h"
#include "weapons/firearms/firing/weaponObjectInfo.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane {

using namespace slotWidgets;

namespace {

/// The inventory's record shown by a grid slot, among those that hold something.
Shared<inventoryInfo> findRecordOfButton(const List<Shared<inventoryInfo>>& items, Ref<Button> button,
                                         bool withAmountOnly)
{
    // Without this test a null button would match the first record that has no button of its own.
    if (!button) return {};
    for (const auto& item : items)
        if (item && item->button == button && (!withAmountOnly || item->amount > 0)) return item;
    return {};
}

}

void inventoryQuickAccessSlotsSystem::updateInventoryOpenedState()
{
    // Nothing is dragged while an object is being examined.
    if (!useDragDropInventorySlots || !mainInventoryManager || mainInventoryManager->examiningObject) return;

    currentTimeTime = mainInventoryManager->getTimeTime();
    // Without touch the mouse counts as one pointer and is converted to the same form, so the
    // phases below serve both.
    const int pointers = touchPlatform ? Input::touchCount() : 1;
    for (int i = 0; i < pointers; i++) {
        currentTouch = touchPlatform ? Input::touch(i) : touchJoystick::convertMouseIntoFinger();

        // A press that begins while another is held is ignored, so the origin found first is kept.
        if (currentTouch.phase == TouchPhase::Began && !touching) {
            touching = true;
            lastTimeTouched = currentTimeTime;
            findDragOrigin();
        }

        // With timeToDrag 0.3 and a press at 10.0, the drag starts once the time is past 10.3.
        // Stationary counts too, so holding still is enough, but the press must have found
        // something to move.
        if ((currentTouch.phase == TouchPhase::Moved || currentTouch.phase == TouchPhase::Stationary) && touching &&
            slotToMoveFound && currentTimeTime > lastTimeTouched + timeToDrag) {
            setShown(quickAccessSlotToMove, true);
            inventorySlotReadyToDrag = true;
            if (quickAccessSlotToMove)
                quickAccessSlotToMove->transform()->setPosition({currentTouch.position.x, currentTouch.position.y, 0});
        }

        if (currentTouch.phase == TouchPhase::Ended && touching) {
            touching = false;
            // A release before the hold time is a plain tap: the state is cleared and nothing
            // moves.
            if (slotToMoveFound && inventorySlotReadyToDrag)
                applyDragRelease();
            else
                resetDragAndDropSlotState();
            // resetDragAndDropSlotState leaves this flag alone. If it stayed set, the next quick
            // tap on a slot would be taken for a finished drag.
            inventorySlotReadyToDrag = false;
            slotToMoveFound = false;
        }
    }
}

void inventoryQuickAccessSlotsSystem::findDragOrigin()
{
    captureRaycastResults.clear();
    Widgets::raycast(currentTouch.position, captureRaycastResults);

    for (const auto& hit : captureRaycastResults) {
        // The first hit that yields something to move ends the search; hits that yield nothing are
        // passed over.
        if (slotToMoveFound) break;
        if (!hit.object) continue;

        // These are cleared for each hit so that a rejected one leaves no marks on the next. The
        // reset after a drop does not touch them.
        currentObjectCanBeEquipped = false;
        currentObjectCanBeUsed = false;
        pressedObjecWithoutEquipOrUseProperty = false;
        objectDetectedIsBroken = false;

        if (const auto gridSlot = hit.object->getComponentInParent<inventoryMenuIconElement>()) {
            // Asking for an amount above zero keeps used-up records from being dragged.
            const auto record = findRecordOfButton(mainInventoryManager->inventoryList, gridSlot->button, true);
            if (!record) continue;

            currentObjectCanBeEquipped = record->canBeEquiped;
            currentObjectCanBeUsed = record->canBeUsed;
            if (canPlaceOnQuickAccessSlots(*record)) {
                currentSlotToMoveInventoryObject = record;
                slotToMoveFound = true;
                draggedFromInventoryList = true;
                print("Grid object found to place on the bar: " + record->Name);
            } else if (swapInventoryObjectSlotsOnGridEnabled && !customizingCharacterActive) {
                // An object the bar can't take may still change places on the grid, except while
                // the character is being customized. The flag set here makes checkDroppedSlot
                // refuse it.
                currentSlotToMoveInventoryObject = record;
                slotToMoveFound = true;
                draggedFromInventoryList = true;
                pressedObjecWithoutEquipOrUseProperty = true;
                print("Grid object found to swap on the grid: " + record->Name);
            }
            if (slotToMoveFound && gridSlot->icon) setDragIconTexture(gridSlot->icon->texture());
            continue;
        }

        if (const auto barSlot = hit.object->getComponentInParent<inventoryQuickAccessSlotElement>()) {
            const auto slot = getSlotByWidget(barSlot->object(), true);
            if (!slot) continue;

            // A drag from the bar remembers the slot, not the object, because a slot may hold two
            // weapons.
            quickSlotFoundOnPress = slot;
            slotToMoveFound = true;
            draggedFromQuickAccessSlots = true;
            const Ref<RawImage> picture = slot->secondarySlotActive ? slot->leftSecondarySlotIcon : slot->slotIcon;
            if (picture) setDragIconTexture(picture->texture());
            print("Quick access slot found to drag: " + slot->Name);
        }
    }
}

void inventoryQuickAccessSlotsSystem::setDragIconTexture(Ref<Texture> texture)
{
    if (!quickAccessSlotToMove) return;
    // The icon is still hidden at the press and appears after the hold time, so the search has to
    // include inactive objects.
    if (const auto image = quickAccessSlotToMove->getComponentInChildren<RawImage>(Inactive::include))
        image->setTexture(texture);
}

void inventoryQuickAccessSlotsSystem::applyDragRelease()
{
    captureRaycastResults.clear();
    Widgets::raycast(currentTouch.position, captureRaycastResults);

    bool gridSlotFound = false;
    for (const auto& hit : captureRaycastResults) {
        // The drag icon sits under the pointer and would be hit as well, so it and its children
        // are skipped.
        if (!hit.object ||
            (quickAccessSlotToMove && hit.object->transform()->isChildOf(quickAccessSlotToMove->transform())))
            continue;
        // The loop runs through the whole list, so the last slot hit is the target. gridSlotFound
        // changes along with slotFoundOnDrop to tell which kind it is.
        if (const auto barSlot = hit.object->getComponentInParent<inventoryQuickAccessSlotElement>()) {
            slotFoundOnDrop = barSlot->object();
            gridSlotFound = false;
        } else if (const auto gridSlot = hit.object->getComponentInParent<inventoryMenuIconElement>()) {
            slotFoundOnDrop = gridSlot->object();
            gridSlotFound = true;
        }
    }

    // A swap needs both ends on the grid. A bar slot released over the grid goes to
    // checkDroppedSlot instead, which finds no bar slot there and takes the object off the bar.
    if (gridSlotFound && draggedFromInventoryList && swapInventoryObjectSlotsOnGridEnabled)
        swapInventoryObjectsPositionOnGrid();
    else
        checkDroppedSlot();
}

void inventoryQuickAccessSlotsSystem::checkDroppedSlot()
{
    // An object marked for grid moves ends here when it was not released over a grid slot.
    if (pressedObjecWithoutEquipOrUseProperty || objectDetectedIsBroken) {
        print("The object may only change places on the grid");
        resetDragAndDropSlotState();
        return;
    }

    // Released over no slot, an object from the bar is taken off it, while one from the grid stays
    // as it was.
    if (!slotFoundOnDrop) {
        if (draggedFromQuickAccessSlots) checkSlotInfoToRemove();
        resetDragAndDropSlotState();
        return;
    }

    // A pair can't be moved as a whole. Dropping it on a slot splits it, whichever slot that is,
    // so this comes before the target is looked up.
    if (draggedFromQuickAccessSlots && quickSlotFoundOnPress && quickSlotFoundOnPress->secondarySlotActive) {
        splitDualWeaponPair();
        resetDragAndDropSlotState();
        return;
    }

    // The bar updates that follow place one weapon per slot; formDualWeaponPair sets the flag
    // again when a pair is wanted.
    setActivatingDualWeaponSlot(false);
    const auto barSlot = slotFoundOnDrop->getComponent<inventoryQuickAccessSlotElement>();
    const auto target = barSlot ? getSlotByWidget(slotFoundOnDrop, false) : nullptr;
    const int targetIndex = target ? getQuickAccessSlotIndex(target) : -1;
    // The index is -1 for a grid slot as well as for a widget that belongs to no slot of the bar.
    if (targetIndex < 0) {
        print("The drop is outside the quick access slots");
        if (draggedFromQuickAccessSlots) checkSlotInfoToRemove();
        resetDragAndDropSlotState();
        return;
    }

    if (draggedFromInventoryList) {
        // Refusal is decided before the bar or the equipment is touched, so a refused drop changes
        // neither.
        if (!currentSlotToMoveInventoryObject || refuseGridDrop(*target)) {
            resetDragAndDropSlotState();
            return;
        }
        dropFromGrid(target, targetIndex);
    } else if (draggedFromQuickAccessSlots && quickSlotFoundOnPress) {
        dropFromBar(target, targetIndex);
    }
    resetDragAndDropSlotState();
}

// Returns true when the dragged grid object may not go to the target. It expects
// currentSlotToMoveInventoryObject to be set, which checkDroppedSlot tests first.
bool inventoryQuickAccessSlotsSystem::refuseGridDrop(const quickAccessSlotInfo& target)
{
    const inventoryInfo& object = *currentSlotToMoveInventoryObject;
    if (target.secondarySlotActive) {
        print("A slot that holds two weapons takes no drop");
        return true;
    }

    if (object.isWeapon) {
        // A firearm that takes the place of a melee weapon, or of a firearm while dual weapons are
        // off, adds no weapon, so the limit is not checked. With the limit reached, that firearm
        // is refused on an empty slot but accepted on one holding a melee weapon.
        const bool replacesWeapon = target.slotActive && isFireWeapon(object) && target.inventoryInfoAssigned &&
                                    (target.inventoryInfoAssigned->isMeleeWeapon ||
                                     (isFireWeapon(*target.inventoryInfoAssigned) && mainPlayerWeaponsManager &&
                                      !mainPlayerWeaponsManager->activateDualWeaponsEnabled));
        if (!replacesWeapon && mainInventoryManager->checkLimitOnEquipWeapon()) {
            print("The limit of equipped weapons is reached");
            return true;
        }
    }

    // A firearm that belongs to a pair has to be split from it before it can be placed elsewhere.
    if (isFireWeapon(object))
        for (const auto& slot : currentQuickAccessList)
            if (slot->secondarySlotActive &&
                (slot->firstElementName == object.Name || slot->secondElementName == object.Name)) {
                print("The weapon is already one of a pair on the bar");
                return true;
            }

    if (object.isArmorClothAccessory) {
        // With category checks on, a slot without a category takes any piece, and one with a
        // category takes just its own. With them off, such pieces go on the bar only during
        // character customization.
        if (checkSlotsCategoryNameToDrop) {
            if (!target.slotCategoryName.empty() &&
                target.slotCategoryName != mainInventoryManager->getArmorClothPieceCategoryByName(object.Name)) {
                print("The slot takes another category of armor or cloth");
                return true;
            }
        } else if (!customizingCharacterActive) {
            return true;
        }
    }
    return false;
}

void inventoryQuickAccessSlotsSystem::dropFromGrid(const Shared<quickAccessSlotInfo>& target, int targetIndex)
{
    const Shared<inventoryInfo> dragged = currentSlotToMoveInventoryObject;

    // An object already on the bar moves.
    for (const auto& slot : currentQuickAccessList)
        if (slot->slotActive && slot->Name == dragged->Name) updateQuickAccessSlotInfo(-1, nullptr, slot, nullptr);

    // The former object is put away while the slot still refers to it; updateQuickAccessSlotInfo
    // gives the slot its new object further down.
    if (target->slotActive && target->inventoryInfoAssigned) {
        const Shared<inventoryInfo> previous = target->inventoryInfoAssigned;
        if (!dragged->isWeapon) {
            if (previous->canBeEquiped) {
                // unEquipCurrentObject takes no argument, so the object has to be made the current
                // one first.
                mainInventoryManager->setCurrentInventoryObject(previous);
                mainInventoryManager->unEquipCurrentObject();
            }
        } else if (dragged->isMeleeWeapon) {
            if (mainMeleeWeaponsGrabbedManager) {
                mainMeleeWeaponsGrabbedManager->unEquipMeleeWeapon(previous->Name, false);
                mainMeleeWeaponsGrabbedManager->equipMeleeWeapon(dragged->Name, false);
            }
        } else if (isFireWeapon(*previous)) {
            // With dual weapons on, a firearm dropped on a firearm joins it instead of replacing
            // it. formDualWeaponPair updates the slot and equips the weapon itself, hence the
            // return.
            if (mainPlayerWeaponsManager && mainPlayerWeaponsManager->activateDualWeaponsEnabled) {
                formDualWeaponPair(target, targetIndex);
                return;
            }
            if (mainPlayerWeaponsManager) {
                const bool unequippingDualWeapon = false, equipSingleWeaponDirectlyIfUsed = true;
                mainPlayerWeaponsManager->unequipWeapon(previous->Name, unequippingDualWeapon,
                                                        equipSingleWeaponDirectlyIfUsed);
                // The weapons manager is addressed by the weapon's own name, which may differ from
                // the record's; the record's name serves when there is no weapon object.
                const std::string weaponName =
                    dragged->mainWeaponObjectInfo ? dragged->mainWeaponObjectInfo->getWeaponName() : dragged->Name;
                mainPlayerWeaponsManager->selectWeaponByName(weaponName, true);
            }
        } else if (previous->isMeleeWeapon) {
            // A firearm replacing a melee weapon involves two managers, so the old weapon is taken
            // off in the melee manager and in the inventory.
            if (mainMeleeWeaponsGrabbedManager)
                mainMeleeWeaponsGrabbedManager->unEquipMeleeWeapon(previous->Name, false);
            mainInventoryManager->unEquipObjectByName(previous->Name);
        }
    }

    // The slot gets its object before the equip call, so the bar already shows the object when
    // equipping starts.
    updateQuickAccessSlotInfo(targetIndex, dragged, nullptr, nullptr);
    if (dragged->canBeEquiped) {
        mainInventoryManager->setCurrentInventoryObject(dragged);
        mainInventoryManager->equipCurrentObject();
    }
}

void inventoryQuickAccessSlotsSystem::dropFromBar(const Shared<quickAccessSlotInfo>& target, int targetIndex)
{
    const Shared<quickAccessSlotInfo> origin = quickSlotFoundOnPress;
    // Dropping a slot on itself changes nothing.
    if (origin == target) return;

    const Shared<inventoryInfo> moved = origin->inventoryInfoAssigned;
    if (!moved) return;

    // A weapon moved on the bar is drawn, whether or not the slot it goes to held another.
    if (moved->isMeleeWeapon) {
        if (mainMeleeWeaponsGrabbedManager) {
            mainMeleeWeaponsGrabbedManager->unEquipMeleeWeapon(target->Name, false);
            mainMeleeWeaponsGrabbedManager->equipMeleeWeapon(moved->Name, false);
        }
    } else if (isFireWeapon(*moved) && mainPlayerWeaponsManager) {
        const bool unequippingDualWeapon = false, equipSingleWeaponDirectlyIfUsed = true;
        mainPlayerWeaponsManager->unequipWeapon(target->Name, unequippingDualWeapon, equipSingleWeaponDirectlyIfUsed);
        mainPlayerWeaponsManager->selectWeaponByName(getSlotWeaponName(*origin), true);
    }

    // The name is copied because the loop below clears the origin slot while it is still comparing
    // names.
    const std::string movedName = origin->Name;
    // Moving an object from the second slot to the fifth fills the fifth and then clears the
    // second. The loop skips the target, which by then carries the same name.
    updateQuickAccessSlotInfo(targetIndex, moved, nullptr, nullptr);
    for (const auto& slot : currentQuickAccessList)
        if (slot != target && slot->slotActive && slot->Name == movedName)
            updateQuickAccessSlotInfo(-1, nullptr, slot, nullptr);
}

// Takes the object of the pressed bar slot off the bar, unequipping it first through the manager
// that handles its kind. Drags from the grid are ignored.
void inventoryQuickAccessSlotsSystem::checkSlotInfoToRemove()
{
    if (!draggedFromQuickAccessSlots || !quickSlotFoundOnPress) return;

    const Shared<quickAccessSlotInfo> slot = quickSlotFoundOnPress;
    // Two weapons in one slot are split rather than removed together.
    if (slot->secondarySlotActive) {
        splitDualWeaponPair();
        return;
    }

    if (const Shared<inventoryInfo> object = slot->inventoryInfoAssigned) {
        if (!object->isWeapon) {
            if (object->canBeEquiped && mainInventoryManager) {
                mainInventoryManager->setCurrentInventoryObject(object);
                mainInventoryManager->unEquipCurrentObject();
            }
        } else if (object->isMeleeWeapon) {
            if (mainMeleeWeaponsGrabbedManager) mainMeleeWeaponsGrabbedManager->unEquipMeleeWeapon(object->Name, false);
            if (mainInventoryManager) mainInventoryManager->unEquipObjectByName(object->Name);
        } else if (mainPlayerWeaponsManager) {
            const bool unequippingDualWeapon = false, equipSingleWeaponDirectlyIfUsed = true;
            mainPlayerWeaponsManager->unequipWeapon(getSlotWeaponName(*slot), unequippingDualWeapon,
                                                    equipSingleWeaponDirectlyIfUsed);
        }
    }
    // The slot is cleared last, since the steps above read its record and weapon name. This
    // happens even when the slot has no record.
    updateQuickAccessSlotInfo(-1, nullptr, slot, nullptr);
}

// Swaps two records in the inventory list and then has the grid rebuilt from it, so the order of
// the list is the order that lasts.
void inventoryQuickAccessSlotsSystem::swapInventoryObjectsPositionOnGrid()
{
    if (draggedFromInventoryList && slotFoundOnDrop && currentSlotToMoveInventoryObject && mainInventoryManager) {
        if (const auto gridSlot = slotFoundOnDrop->getComponent<inventoryMenuIconElement>()) {
            auto& items = mainInventoryManager->inventoryList;
            // Records with an amount of zero are accepted here, unlike at the press, so they can
            // be swapped with too.
            const auto other = findRecordOfButton(items, gridSlot->button, false);
            const int draggedIndex =
                mainInventoryManager->getInventoryObjectIndexByInventoryInfo(currentSlotToMoveInventoryObject);
            const int otherIndex = other ? items.indexOf(other) : -1;
            // Dropping an object on its own slot finds the same record and is turned down, as is a
            // record that is not in the list.
            if (other && other != currentSlotToMoveInventoryObject && draggedIndex >= 0 && otherIndex >= 0) {
                // Records at 2 and 5 trade places and the others keep their index.
                items[otherIndex] = currentSlotToMoveInventoryObject;
                items[draggedIndex] = other;
                mainInventoryManager->updateFullInventorySlots();
            } else {
                print("The grid objects can't swap places");
            }
        }
    }
    resetDragAndDropSlotState();
}

// Ends a drag whatever its outcome. The dragged record and the flags about what was pressed keep
// their values until a later press sets them anew, so read them together with slotToMoveFound.
void inventoryQuickAccessSlotsSystem::resetDragAndDropSlotState()
{
    setActivatingDualWeaponSlot(false);
    setShown(quickAccessSlotToMove, false);
    slotFoundOnDrop = nullptr;
    quickSlotFoundOnPress = nullptr;
    draggedFromInventoryList = false;
    draggedFromQuickAccessSlots = false;
    slotToMoveFound = false;
}

// The inventory manager holds its own copy of this flag; changing it through here keeps the two
// equal.
void inventoryQuickAccessSlotsSystem::setActivatingDualWeaponSlot(bool state)
{
    activatingDualWeaponSlot = state;
    if (mainInventoryManager) mainInventoryManager->activatingDualWeaponSlot = state;
}

void inventoryQuickAccessSlotsSystem::setDualWeaponNames(std::string rightName, std::string leftName)
{
    // The local copies are made first because the moves below empty the parameters.
    currentRighWeaponName = rightName;
    currentLeftWeaponName = leftName;
    if (mainInventoryManager) {
        mainInventoryManager->currentRighWeaponName = std::move(rightName);
        mainInventoryManager->currentLeftWeaponName = std::move(leftName);
    }
}

}
