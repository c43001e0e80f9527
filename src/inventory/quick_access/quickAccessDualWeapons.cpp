/*
 * Keeps the bar in step with firearms held in pairs. formDualWeaponPair and splitDualWeaponPair
 * act on a drag, while the update methods rewrite the slots for given weapon names. The home slot
 * of a pair or single weapon comes from a weapon's number key. Before a slot is written,
 * activatingDualWeaponSlot is set to tell whether one or two weapons are meant, so the flag and
 * the updateQuickAccessSlotInfo call belong together.
 */
#include "inventory/manager/inventoryManager.h"
#include "inventory/quick_access/inventoryQuickAccessSlotsSystem.h"
#include "inventory/quick_access/slotWidgets.h"
#include "weapons/firearms/firing/firearm/playerWeaponSystem.h"
#include "weapons/firearms/firing/weaponObjectInfo.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane {

using namespace slotWidgets;

namespace {

/// The slot of a weapon's number key: keys 1 to 9 are slots 1 to 9, key 0 the last slot.
int slotIndexOfNumberKey(int numberKey, int listSize)
{
    // With ten slots, key 1 gives 0, key 9 gives 8 and key 0 gives 9. The result is not limited to
    // the list: key 8 with five slots gives 7.
    return numberKey == 0 ? listSize - 1 : numberKey - 1;
}

}

// Joins the dragged firearm to the one on the target slot. The dragged weapon becomes the right
// one, the weapon already there the left.
void inventoryQuickAccessSlotsSystem::formDualWeaponPair(const Shared<quickAccessSlotInfo>& targetSlot, int targetIndex)
{
    const Shared<inventoryInfo> dragged = currentSlotToMoveInventoryObject;
    const Shared<inventoryInfo> onSlot = targetSlot->inventoryInfoAssigned;
    if (!dragged || !onSlot || !mainPlayerWeaponsManager) return;

    const std::string rightName =
        dragged->mainWeaponObjectInfo ? dragged->mainWeaponObjectInfo->getWeaponName() : dragged->Name;
    const std::string leftName = getSlotWeaponName(*targetSlot);
    setDualWeaponNames(rightName, leftName);

    // Weapons of the same pocket can't be held together, so the drag ends before the slot is
    // updated.
    if (mainPlayerWeaponsManager->checkIfWeaponIsOnSamePocket(rightName, leftName)) {
        print("Both weapons sit in the same weapon pocket: no pair is made");
        resetDragAndDropSlotState();
        return;
    }

    // The flag has to be on for both the slot update and the equip call; the reset at the end
    // turns it off, so it must come last.
    setActivatingDualWeaponSlot(true);
    updateQuickAccessSlotInfo(targetIndex, dragged, nullptr, mainPlayerWeaponsManager->getWeaponSystemByName(leftName));
    mainInventoryManager->setCurrentInventoryObject(dragged);
    mainInventoryManager->equipCurrentObject();
    resetDragAndDropSlotState();
}

// Breaks up the pair on the pressed slot. The slot's main weapon is the right one and
// secondElementName the left.
void inventoryQuickAccessSlotsSystem::splitDualWeaponPair()
{
    const Shared<quickAccessSlotInfo> slot = quickSlotFoundOnPress;
    if (!slot || !mainPlayerWeaponsManager) return;

    const std::string rightName = getSlotWeaponName(*slot);
    const std::string leftName = slot->secondElementName;
    setActivatingDualWeaponSlot(true);
    setDualWeaponNames(rightName, leftName);

    // Normally the left weapon is put away. The right one goes instead when it shares a pocket
    // with a single weapon on the bar and the left does not; if both share one, or neither does,
    // the left goes.
    if (!checkIfWeaponSharesPocketInWeaponSlots(leftName) && checkIfWeaponSharesPocketInWeaponSlots(rightName)) {
        const bool unequippingDualWeapon = true, equipSingleWeaponDirectlyIfUsed = true;
        mainPlayerWeaponsManager->unequipWeapon(rightName, unequippingDualWeapon, equipSingleWeaponDirectlyIfUsed);
        updateSingleWeaponSlotInfoWithoutAddingAnotherSlot(leftName);
        resetDragAndDropSlotState();
        return;
    }

    const bool unequippingDualWeapon = true, equipSingleWeaponDirectlyIfUsed = true;
    mainPlayerWeaponsManager->unequipWeapon(leftName, unequippingDualWeapon, equipSingleWeaponDirectlyIfUsed);
    // There is no reset on this path: on a drop, checkDroppedSlot does it after the split.
    updateQuickAccessSlotInfo(-1, nullptr, slot, nullptr);
}

// Compares the weapon with slots that hold exactly one firearm. Pairs are skipped, so the pair
// being split is not compared with itself.
bool inventoryQuickAccessSlotsSystem::checkIfWeaponSharesPocketInWeaponSlots(std::string_view weaponName) const
{
    if (!mainPlayerWeaponsManager) return false;
    for (const auto& slot : currentQuickAccessList) {
        if (!slot->slotActive || slot->secondarySlotActive || !slot->inventoryInfoAssigned ||
            !isFireWeapon(*slot->inventoryInfoAssigned))
            continue;
        const std::string slotWeaponName = getSlotWeaponName(*slot);
        if (showDebugPrint) Log::info("Comparing the pockets of {} and {}", weaponName, slotWeaponName);
        if (mainPlayerWeaponsManager->checkIfWeaponIsOnSamePocket(std::string(weaponName), slotWeaponName)) return true;
    }
    return false;
}

// Puts a new pair on the bar in a fixed order: remember what the pair's slot held, free the two
// weapons from other slots, write the pair, then find places for the weapons it displaced.
void inventoryQuickAccessSlotsSystem::updateDualWeaponSlotInfo(std::string currentRighWeaponName,
                                                               std::string currentLeftWeaponName)
{
    if (!mainPlayerWeaponsManager || currentQuickAccessList.empty()) return;
    playerWeaponsManager& weapons = *mainPlayerWeaponsManager;
    const Ref<playerWeaponSystem> right = weapons.getWeaponSystemByName(currentRighWeaponName);
    const Ref<playerWeaponSystem> left = weapons.getWeaponSystemByName(currentLeftWeaponName);
    const Shared<inventoryInfo> rightRecord = getFireWeaponInventoryInfo(currentRighWeaponName);
    // Both weapons and the right one's record are required; without them the bar is left
    // untouched.
    if (!right || !left || !rightRecord) return;

    // The pair lives on the slot of the right weapon's number key: key 3 means index 2.
    const int pairIndex = slotIndexOfNumberKey(right->getWeaponNumberKey(), currentQuickAccessList.size());
    if (pairIndex < 0 || pairIndex >= currentQuickAccessList.size()) return;
    const Shared<quickAccessSlotInfo> pairSlot = currentQuickAccessList[pairIndex];
    const auto weaponNamed = [&](const std::string& name) {
        return name.empty() ? Ref<playerWeaponSystem>{} : weapons.getWeaponSystemByName(name);
    };
    // The former weapons are read now because writing the new pair replaces these names.
    const Ref<playerWeaponSystem> formerFirst = weaponNamed(pairSlot->firstElementName);
    const Ref<playerWeaponSystem> formerSecond = weaponNamed(pairSlot->secondElementName);

    // Each weapon of the new pair leaves the slot it had elsewhere; a pair it was part of keeps its other weapon.
    for (const std::string& name : {currentRighWeaponName, currentLeftWeaponName}) {
        Shared<quickAccessSlotInfo> otherSlot;
        bool inPair = false;
        bool isPairRight = false;
        for (const auto& slot : currentQuickAccessList) {
            // The pair's own slot is left out, as it is rewritten below.
            if (slot == pairSlot) continue;
            if (slot->Name == name || slot->firstElementName == name || slot->secondElementName == name)
                otherSlot = slot;
            if (slot->firstElementName == name || slot->secondElementName == name) inPair = true;
            // firstElementName is the right weapon of a pair, which decides below which weapon
            // stays behind.
            if (slot->firstElementName == name) isPairRight = true;
        }
        if (!otherSlot) continue;

        // What stays in the other slot is a single weapon, so the flag must be off for the updates
        // below.
        setActivatingDualWeaponSlot(false);
        const int otherIndex = getQuickAccessSlotIndex(otherSlot);
        if (inPair) {
            // A slot's record belongs to the right weapon. If a slot holds A and B and the new
            // pair takes A, B's record is looked up by name; if it takes B, the slot's own record,
            // that of A, is kept.
            const Shared<inventoryInfo> keeps = isPairRight ? getFireWeaponInventoryInfo(otherSlot->secondElementName)
                                                            : otherSlot->inventoryInfoAssigned;
            // Without a record of the weapon it keeps, that slot is left as it is.
            if (keeps) updateQuickAccessSlotInfo(otherIndex, keeps, nullptr, nullptr);
        } else {
            updateQuickAccessSlotInfo(-1, nullptr, otherSlot, nullptr);
        }
    }

    // The flag is on for this one write and off again at once, so the placements below start as
    // single weapons.
    setActivatingDualWeaponSlot(true);
    updateQuickAccessSlotInfo(pairIndex, rightRecord, nullptr, left);
    setActivatingDualWeaponSlot(false);

    // The weapons of the slot's former pair are placed again.
    const auto outsideNewPair = [&](const Ref<playerWeaponSystem>& weapon) {
        // A former weapon that is also in the new pair already has its place and must not appear
        // twice. A null weapon counts as nothing to place.
        return weapon && weapon->getWeaponSystemName() != currentRighWeaponName &&
               weapon->getWeaponSystemName() != currentLeftWeaponName;
    };
    const auto placeAlone = [&](const Ref<playerWeaponSystem>& weapon) {
        // The free slot is looked up anew for each weapon, since placing the one before may have
        // filled a slot. Without a free slot or a record the weapon is left off the bar.
        const int freeIndex = getFirstFreeSlotIndex();
        const auto record = getFireWeaponInventoryInfo(weapon->getWeaponSystemName());
        if (freeIndex >= 0 && record) updateQuickAccessSlotInfo(freeIndex, record, nullptr, nullptr);
    };

    // Counted after the new pair is written, so slots its weapons have just left are included.
    const int freeSlots = countFreeSlots();
    if (freeSlots >= 2) {
        if (outsideNewPair(formerFirst)) placeAlone(formerFirst);
        if (outsideNewPair(formerSecond)) placeAlone(formerSecond);
    } else if (static_cast<bool>(formerFirst) != static_cast<bool>(formerSecond)) {
        const Ref<playerWeaponSystem> single = formerFirst ? formerFirst : formerSecond;
        if (outsideNewPair(single)) placeAlone(single);
    } else if (outsideNewPair(formerFirst) && outsideNewPair(formerSecond)) {
        // With one slot free, a displaced pair A and B goes back as a pair on that slot, with A as
        // the right weapon.
        const int freeIndex = getFirstFreeSlotIndex();
        const auto record = getFireWeaponInventoryInfo(formerFirst->getWeaponSystemName());
        if (freeIndex >= 0 && record) {
            setActivatingDualWeaponSlot(true);
            updateQuickAccessSlotInfo(freeIndex, record, nullptr, formerSecond);
            setActivatingDualWeaponSlot(false);
        }
    }
}

// Turns a pair back into single weapons: the right one stays on the slot of its number key, and
// the left one gets the first free slot.
void inventoryQuickAccessSlotsSystem::updateSingleWeaponSlotInfo(std::string currentRighWeaponName,
                                                                 std::string currentLeftWeaponName)
{
    if (!mainPlayerWeaponsManager || currentQuickAccessList.empty()) return;
    const Ref<playerWeaponSystem> right = mainPlayerWeaponsManager->getWeaponSystemByName(currentRighWeaponName);
    if (!right) return;

    const int slotIndex = slotIndexOfNumberKey(right->getWeaponNumberKey(), currentQuickAccessList.size());
    if (slotIndex >= 0 && slotIndex < currentQuickAccessList.size()) {
        const Shared<quickAccessSlotInfo> slot = currentQuickAccessList[slotIndex];
        setActivatingDualWeaponSlot(false);
        // Writing the slot's own record back without a second weapon leaves the right weapon there
        // alone.
        if (slot->inventoryInfoAssigned)
            updateQuickAccessSlotInfo(slotIndex, slot->inventoryInfoAssigned, nullptr, nullptr);
    }

    const int freeIndex = getFirstFreeSlotIndex();
    const Shared<inventoryInfo> leftRecord = getFireWeaponInventoryInfo(currentLeftWeaponName);
    if (freeIndex >= 0) {
        if (leftRecord) updateQuickAccessSlotInfo(freeIndex, leftRecord, nullptr, nullptr);
    } else {
        // On a full bar the left weapon is unequipped rather than pushing another object out.
        const bool unequippingDualWeapon = false, equipSingleWeaponDirectlyIfUsed = true;
        mainPlayerWeaponsManager->unequipWeapon(currentLeftWeaponName, unequippingDualWeapon,
                                                equipSingleWeaponDirectlyIfUsed);
    }
}

// Puts one weapon on the slot of its own number key and finds no place for a partner. Despite the
// parameter's name, splitDualWeaponPair passes the left weapon here.
void inventoryQuickAccessSlotsSystem::updateSingleWeaponSlotInfoWithoutAddingAnotherSlot(
    std::string currentRighWeaponName)
{
    if (!mainPlayerWeaponsManager || currentQuickAccessList.empty()) return;
    const Ref<playerWeaponSystem> weapon = mainPlayerWeaponsManager->getWeaponSystemByName(currentRighWeaponName);
    const Shared<inventoryInfo> record = getFireWeaponInventoryInfo(currentRighWeaponName);
    if (!weapon || !record) return;

    // splitDualWeaponPair has turned the flag on before it calls this; it must be off for a single
    // weapon to be written.
    setActivatingDualWeaponSlot(false);
    updateQuickAccessSlotInfo(slotIndexOfNumberKey(weapon->getWeaponNumberKey(), currentQuickAccessList.size()), record,
                              nullptr, nullptr);
}

// Returns the name on the first slot, in bar order, that holds exactly one firearm, or an empty
// string if there is none.
std::string inventoryQuickAccessSlotsSystem::getFirstSingleWeaponSlot(std::string_view weaponNameToAvoid) const
{
    for (const auto& slot : currentQuickAccessList) {
        if (!slot->slotActive || slot->secondarySlotActive || !slot->inventoryInfoAssigned ||
            !isFireWeapon(*slot->inventoryInfoAssigned))
            continue;
        // An empty weaponNameToAvoid rules nothing out.
        if (!weaponNameToAvoid.empty() && slot->Name == weaponNameToAvoid) continue;
        return slot->Name;
    }
    return {};
}

}
