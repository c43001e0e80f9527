/*
 * Turns number keys, the mouse wheel, presses on a slot, and objects given by kind or name into
 * the choice of one slot of the quick access bar. These requests meet in
 * checkQuickAccessSlotToSelect, which uses an ordinary object at once and passes a weapon on to
 * the melee or firearm manager. If the other weapon mode is on, a coroutine first has the carried
 * weapons put away, then switches the mode and asks for the new weapon. changeOfWeaponsInProccess
 * holds back the number keys meanwhile, and lastTimeQuickAccessSlotSelected spaces selections in
 * time. A second coroutine shows the bar for a while and moves the mark, whose currentSlotIndex is
 * where the wheel steps from.
 */
#include "input/player/playerInputManager.h"
#include "inventory/manager/inventoryManager.h"
#include "inventory/quick_access/inventoryQuickAccessSlotsSystem.h"
#include "inventory/quick_access/slotWidgets.h"
#include "melee/armed/meleeWeaponsGrabbedManager.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane {

using namespace slotWidgets;

namespace {

/// Digit 1 is the first slot and 0 the tenth, as the slots' labels read.
int slotIndexOfDigit(int digit)
{
    // Digit 3 gives index 2. On a bar of 6 slots digit 0 still gives 9, so callers must check the
    // result against the list.
    return digit == 0 ? 9 : digit - 1;
}

}

// Number keys

void inventoryQuickAccessSlotsSystem::updateQuickAccessInputKeysState(bool inventoryMenuOpened)
{
    constexpr int numberKeys = 10;

    if (!quickAccessInputNumberKeysEnabled || quickAccessInputNumberKeysPaused || changeOfWeaponsInProccess) return;
    if (!playerInput) return;

    // The argument is capped at the ten digits: 4 slots pass 5, while 10 slots pass 10 and not 11.
    const int digit = playerInput->checkNumberInput(std::min(numberQuickAccessSlots + 1, numberKeys));
    if (digit < 0) return;

    if (!inventoryMenuOpened) {
        // The flag is up just for this call. It lets selectMeleeObject and selectFireWeapon put
        // away a weapon whose own digit is pressed again; the wheel, a slot press and a choice by
        // name do not raise it, so they ask for the weapon instead.
        selectingSlotByInputActive = true;
        inputSetSlotByIndex(digit);
        selectingSlotByInputActive = false;
        return;
    }

    if (!assignQuickAccesssSlotsOnNumberKeysOnInventoryOpenedEnabled || !mainInventoryManager) return;
    // With the inventory open a digit uses nothing: it assigns the object currently chosen in the
    // menu to that digit's slot, if the slot exists.
    const Shared<inventoryInfo> current = mainInventoryManager->currentInventoryObject;
    const int slotIndex = slotIndexOfDigit(digit);
    if (current && slotIndex < currentQuickAccessList.size()) setOnQuickSlotsCurrentObjectDirectly(current, slotIndex);
}

void inventoryQuickAccessSlotsSystem::inputSetSlotByIndex(int currentNumberInput)
{
    // The same conditions as in updateQuickAccessInputKeysState, repeated for calls that arrive by
    // another way.
    if (!quickAccessInputNumberKeysEnabled || quickAccessInputNumberKeysPaused || changeOfWeaponsInProccess) return;
    if (currentQuickAccessList.empty()) return;

    const int slotIndex = slotIndexOfDigit(currentNumberInput);
    if (slotIndex < 0 || slotIndex >= currentQuickAccessList.size()) return;
    if (!canUseInput() || !canSelectSlot()) return;
    checkQuickAccessSlotToSelect(slotIndex);
}

// Guards

bool inventoryQuickAccessSlotsSystem::canUseInput() const
{
    // The inventory manager is required, so without it the answer is no. The firearm manager is
    // optional, and its check is skipped when there is none.
    if (!mainInventoryManager) return false;
    if (mainInventoryManager->playerIsBusy() || mainInventoryManager->isGamePaused()) return false;
    if (mainPlayerWeaponsManager && mainPlayerWeaponsManager->isActionActiveInPlayer()) return false;
    return mainInventoryManager->canUseInput();
}

// Without a firearm manager nothing here can forbid a selection. The selections by kind and by
// name do not ask this first, which is why selectMeleeObject and selectFireWeapon ask it again
// before putting a weapon away.
bool inventoryQuickAccessSlotsSystem::canSelectSlot() const
{
    if (!mainPlayerWeaponsManager) return true;
    if (mainPlayerWeaponsManager->isActionActiveInPlayer()) {
        print("An action is running: no slot is selected");
        return false;
    }
    if (mainPlayerWeaponsManager->currentWeaponIsMoving()) {
        print("The current weapon is moving: no slot is selected");
        return false;
    }
    if (mainPlayerWeaponsManager->weaponsAreMoving()) {
        print("The weapons are changing: no slot is selected");
        return false;
    }
    return true;
}

// Selecting a slot

void inventoryQuickAccessSlotsSystem::checkQuickAccessSlotToSelect(int quickAccessSlotIndex)
{
    // Zero stands for no selection yet, so the first one is never held back. With the last
    // selection at 20.0 and a minimum of 0.5, a call at 20.3 is dropped and one at 20.5 goes on.
    if (lastTimeQuickAccessSlotSelected != 0 &&
        Time::now() < lastTimeQuickAccessSlotSelected + minTimeToSelectQuickAccessSlot) {
        print("Too soon after the last selection");
        return;
    }
    // Needed even for calls from this class: the wheel steps through numberQuickAccessSlots, which
    // may exceed the list's size.
    if (quickAccessSlotIndex < 0 || quickAccessSlotIndex >= currentQuickAccessList.size()) return;

    const Shared<quickAccessSlotInfo> slot = currentQuickAccessList[quickAccessSlotIndex];
    if (!slot->slotActive || !slot->inventoryInfoAssigned || !mainInventoryManager) return;

    // These shared copies keep the slot and its object alive through the calls below, even if one
    // of them clears the slot. The select methods rely on this, as they take the object by
    // reference.
    const Shared<inventoryInfo> object = slot->inventoryInfoAssigned;
    // Melee is decided first, so an object flagged both isWeapon and isMeleeWeapon goes to the
    // melee manager. A shield counts as melee too.
    const bool melee = object->isMeleeWeapon || object->isMeleeShield;
    const bool fireWeapon = object->isWeapon && !melee;

    if (!melee && !fireWeapon) {
        // Ordinary objects stamp the time here, before use. Weapons stamp it in the select methods
        // or, after a change of mode, at the end of the coroutine.
        lastTimeQuickAccessSlotSelected = Time::now();
        if (object->canBeEquiped) {
            mainInventoryManager->useEquippedObjectAction(object->Name, object);
            return;
        }
        mainInventoryManager->setCurrentInventoryObject(object);
        // The state must be set before the use and cleared right after it; a return added between
        // the two calls would leave it on.
        mainInventoryManager->setUsingCurrentObjectFromQuickAccessSlotsInventoryState(true);
        mainInventoryManager->useCurrentObject();
        mainInventoryManager->setUsingCurrentObjectFromQuickAccessSlotsInventoryState(false);
        // The amount is read after the use. Below 1 the slot is updated with no object, and is
        // passed itself with -1 in place of an index; otherwise just its number is refreshed.
        if (object->amount < 1)
            updateQuickAccessSlotInfo(-1, nullptr, slot, nullptr);
        else
            updateQuickAccesSlotAmount(quickAccessSlotIndex);
        return;
    }

    // From here on the object is a weapon or shield. The checks below do not hold back ordinary
    // objects, which have already returned.
    if (mainInventoryManager->isUsingGenericModelActive()) return;
    if (mainMeleeWeaponsGrabbedManager && mainMeleeWeaponsGrabbedManager->isCarryingRegularPhysicalObject()) {
        print("A physical object is carried: no weapon is selected");
        return;
    }
    // The last condition acts as well as answers, so it must stay last: it is reached just when
    // melee mode is on and the current weapon is thrown. If it returns true, the request is spent
    // on the thrown weapon and no slot is selected.
    if (mainMeleeWeaponsGrabbedManager && mainMeleeWeaponsGrabbedManager->meleeWeaponsGrabbedManagerActive &&
        mainMeleeWeaponsGrabbedManager->isCurrentWeaponThrown() &&
        mainMeleeWeaponsGrabbedManager->checkIfReturnThrowWeaponOrDropItExternally())
        return;

    if (melee)
        selectMeleeObject(*object, quickAccessSlotIndex);
    else
        selectFireWeapon(*object, quickAccessSlotIndex);
}

// Ends in one of three ways: a change of mode if melee mode is off, putting away the weapon in
// hand if its own digit was pressed, or a request to draw.
void inventoryQuickAccessSlotsSystem::selectMeleeObject(const inventoryInfo& object, int quickAccessSlotIndex)
{
    constexpr float minSecondsBeforeSheathing = 0.7f;

    if (!mainMeleeWeaponsGrabbedManager) return;
    meleeWeaponsGrabbedManager& roster = *mainMeleeWeaponsGrabbedManager;
    if (!roster.meleeWeaponsGrabbedManagerActive) {
        changeFromFireToMeleeWeapons(object.Name, quickAccessSlotIndex);
        return;
    }

    std::string nameToDraw = object.Name;
    bool putAway = false;
    if (selectingSlotByInputActive && sheatheMeleeWeaponsIfSlotAlreadySelected && canSelectSlot()) {
        if (roster.characterIsCarryingWeapon()) {
            // A shield is compared with the shield in hand and a weapon with the weapon, since
            // both can be carried at once.
            const std::string nameInHand =
                object.isMeleeShield ? roster.getCurrentShieldName() : roster.getCurrentWeaponName();
            // A weapon drawn at 10.0 is put away by its digit at 10.8, but not at 10.5. The early
            // press falls through to the ordinary selection below, so a quick double press does
            // not undo the draw.
            if (nameInHand == object.Name &&
                Time::now() > roster.getLastTimeDrawMeleeWeapon() + minSecondsBeforeSheathing) {
                roster.checkToKeepWeapon();
                putAway = true;
            }
        } else if (object.isMeleeShield) {
            // With nothing in the hands, a shield is not asked for by its own name: the roster
            // names an empty weapon to go with it.
            nameToDraw = roster.getEmptyWeaponToUseOnlyShield();
        }
    }

    if (!putAway) roster.checkWeaponToSelectOnQuickAccessSlots(nameToDraw);
    // The methods that show the bar count slots from 1, so index 0 is passed as 1. Passing the
    // bare index would show the neighbouring slot, and 0 would mean the last.
    showQuickAccessSlotsParentWhenSlotSelected(quickAccessSlotIndex + 1);
    lastTimeQuickAccessSlotSelected = Time::now();
}

void inventoryQuickAccessSlotsSystem::selectFireWeapon(const inventoryInfo& object, int quickAccessSlotIndex)
{
    if (!mainPlayerWeaponsManager) return;
    playerWeaponsManager& weapons = *mainPlayerWeaponsManager;
    if (!weapons.weaponsModeActive) {
        changeFromMeleeToFireWeapons(object.Name, quickAccessSlotIndex);
        return;
    }

    // The toggle holsters one weapon: with a pair in the hands it would put the left one away and leave the right one
    // out, and the name it compares may still be that of the gun the pair was drawn from. The hub handles a digit
    // during a pair itself.
    if (selectingSlotByInputActive && holsterFireWeaponIfSlotAlreadySelected && canSelectSlot() &&
        weapons.isUsingWeapons() && !weapons.usingDualWeapon && object.Name == weapons.currentWeaponName)
        weapons.drawOrKeepWeaponInput();
    else
        weapons.checkWeaponToSelectOnQuickAccessSlots(object.Name, false);
    // Reached after holstering as well as after drawing, so both count for the minimum time
    // between selections.
    lastTimeQuickAccessSlotSelected = Time::now();
}

// Selecting by kind or name

void inventoryQuickAccessSlotsSystem::selectFirstMeleeWeaponAvailable()
{
    // Shields do not count here, as isMeleeWeapon alone is tested. The search ends at the first
    // match, even if checkQuickAccessSlotToSelect then refuses it.
    for (int i = 0; i < currentQuickAccessList.size(); i++) {
        const auto& slot = currentQuickAccessList[i];
        if (slot->slotActive && slot->inventoryInfoAssigned && slot->inventoryInfoAssigned->isMeleeWeapon) {
            checkQuickAccessSlotToSelect(i);
            return;
        }
    }
}

void inventoryQuickAccessSlotsSystem::selectFirstFireWeaponAvailable()
{
    for (int i = 0; i < currentQuickAccessList.size(); i++) {
        const auto& slot = currentQuickAccessList[i];
        if (slot->slotActive && slot->inventoryInfoAssigned && isFireWeapon(*slot->inventoryInfoAssigned)) {
            checkQuickAccessSlotToSelect(i);
            return;
        }
    }
}

void inventoryQuickAccessSlotsSystem::checkQuickAccessSlotToSelectByName(std::string_view objectOnSlotName)
{
    for (int i = 0; i < currentQuickAccessList.size(); i++) {
        const auto& slot = currentQuickAccessList[i];
        // This compares the name of the assigned object, not the slot's own Name, so empty slots
        // cannot match.
        if (slot->slotActive && slot->inventoryInfoAssigned && slot->inventoryInfoAssigned->Name == objectOnSlotName) {
            checkQuickAccessSlotToSelect(i);
            return;
        }
    }
}

void inventoryQuickAccessSlotsSystem::selectQuickAccessSlotByPressingSlot(Ref<SceneObject> buttonToCheck)
{
    // A press that names no slot must not match the slots that have no widget.
    if (!buttonToCheck || !canUseInput() || !canSelectSlot() || inventoryOpened) return;
    for (int i = 0; i < currentQuickAccessList.size(); i++)
        if (currentQuickAccessList[i]->slot == buttonToCheck) checkQuickAccessSlotToSelect(i);
}

void inventoryQuickAccessSlotsSystem::inputSelectNextOrPreviousQuickAccessSlot(bool state)
{
    constexpr int maxCandidates = 101;

    if (!canUseInput() || !canSelectSlot() || !useInventoryQuickAccessSlots || !changeWeaponsWithKeysActive) return;
    if (numberQuickAccessSlots <= 0 || currentQuickAccessList.empty()) return;

    const int last = numberQuickAccessSlots - 1;
    // Steps wrap at both ends: with 5 slots, next from 4 is 0 and previous from 0 is 4. A
    // currentSlotIndex of -1, when no slot is marked yet, leads to 0 or 4.
    const auto step = [&](int index) {
        if (state) return index + 1 > last ? 0 : index + 1;
        return index - 1 < 0 ? last : index - 1;
    };
    // Indexes past the end of the list count as inactive, so the search passes over them without
    // reading them.
    const auto active = [&](int index) {
        return index < currentQuickAccessList.size() && currentQuickAccessList[index]->slotActive;
    };

    int candidate = step(currentSlotIndex);
    // The limit ends the search when no slot is active; the candidate left over is then rejected
    // by checkQuickAccessSlotToSelect. If just the current slot is active, the search comes round
    // to it again.
    for (int examined = 1; !active(candidate) && examined < maxCandidates; examined++) candidate = step(candidate);
    checkQuickAccessSlotToSelect(candidate);
}

void inventoryQuickAccessSlotsSystem::inputNextOrPreviousQuickAccessSlotByMouseWheel(bool state)
{
    if (quickAccessInputMouseWheelActive) inputSelectNextOrPreviousQuickAccessSlot(state);
}

// Changing between firearms and melee weapons

void inventoryQuickAccessSlotsSystem::changeFromMeleeToFireWeapons(std::string weaponName, int quickAccessSlotIndex)
{
    stopChangeOfWeaponsCoroutine();
    restart(changeBetweenWeaponsCoroutine,
            changeOfWeaponsCoroutine(weaponChangeDirection::meleeToFire, std::move(weaponName), quickAccessSlotIndex));
}

void inventoryQuickAccessSlotsSystem::changeFromFireToMeleeWeapons(std::string weaponName, int quickAccessSlotIndex)
{
    stopChangeOfWeaponsCoroutine();
    restart(changeBetweenWeaponsCoroutine,
            changeOfWeaponsCoroutine(weaponChangeDirection::fireToMelee, std::move(weaponName), quickAccessSlotIndex));
}

void inventoryQuickAccessSlotsSystem::changeToMeleeWeapons(std::string meleeWeaponName)
{
    // The running change is stopped before the search, so it ends even when no slot has the name.
    stopChangeOfWeaponsCoroutine();
    for (int i = 0; i < currentQuickAccessList.size(); i++)
        if (currentQuickAccessList[i]->Name == meleeWeaponName) {
            restart(changeBetweenWeaponsCoroutine, changeToMeleeWeaponsCoroutine(meleeWeaponName, i));
            return;
        }
}

void inventoryQuickAccessSlotsSystem::stopChangeOfWeaponsCoroutine()
{
    stopRoutine(changeBetweenWeaponsCoroutine);
    // A stopped coroutine never reaches its own line that clears this flag. Left true, the flag
    // would keep the number keys shut out.
    changeOfWeaponsInProccess = false;
}

Routine inventoryQuickAccessSlotsSystem::changeToMeleeWeaponsCoroutine(std::string weaponName, int quickAccessSlotIndex)
{
    return changeOfWeaponsCoroutine(weaponChangeDirection::fireToMelee, std::move(weaponName), quickAccessSlotIndex);
}

// The name is taken by value because the coroutine runs on for many frames, after the caller's
// object may be gone.
Routine inventoryQuickAccessSlotsSystem::changeOfWeaponsCoroutine(weaponChangeDirection direction,
                                                                  std::string weaponName, int quickAccessSlotIndex)
{
    constexpr float waitBeforeChecking = 0.1f;
    constexpr float maxSecondsToHolster = 4;

    changeOfWeaponsInProccess = true;
    const bool toFireWeapons = direction == weaponChangeDirection::meleeToFire;
    if (toFireWeapons) {
        if (mainMeleeWeaponsGrabbedManager && mainMeleeWeaponsGrabbedManager->characterIsCarryingWeapon())
            mainMeleeWeaponsGrabbedManager->drawOrKeepMeleeWeaponWithoutCheckingInputActive();
    } else if (mainPlayerWeaponsManager && mainPlayerWeaponsManager->isPlayerCarringWeapon()) {
        mainPlayerWeaponsManager->checkIfKeepSingleOrDualWeapon();
    }

    co_await Wait::seconds(waitBeforeChecking);
    // The four seconds count from here, after the first wait, so the longest holstering ends about
    // 4.1 seconds after the start.
    const float waitStart = Time::now();

    bool holstered = false;
    while (!holstered) {
        // A missing manager counts as empty hands, so the change does not wait for it.
        if (toFireWeapons)
            holstered = !mainMeleeWeaponsGrabbedManager || !mainMeleeWeaponsGrabbedManager->characterIsCarryingWeapon();
        else
            holstered = !mainPlayerWeaponsManager || mainPlayerWeaponsManager->checkPlayerIsNotCarringWeapons();
        // A running action keeps the loop waiting even with empty hands. The time limit must come
        // after this line, or an action that does not end would hold the change for ever.
        if (mainPlayerWeaponsManager && mainPlayerWeaponsManager->isActionActiveInPlayer()) holstered = false;
        if (Time::now() > waitStart + maxSecondsToHolster) {
            print("Putting the weapons away took too long; the change goes on");
            holstered = true;
        }
        // This wait also follows the pass that sets holstered, so the mode changes a frame after
        // the hands are found empty.
        co_await Wait::nextFrame();
    }

    if (toFireWeapons) {
        eventToSetFireWeaponsMode();
        if (mainPlayerWeaponsManager) mainPlayerWeaponsManager->checkWeaponToSelectOnQuickAccessSlots(weaponName, true);
    } else {
        eventToSetMeleeWeaponsMode();
        if (mainMeleeWeaponsGrabbedManager)
            mainMeleeWeaponsGrabbedManager->checkWeaponToSelectOnQuickAccessSlots(weaponName);
        showQuickAccessSlotsParentWhenSlotSelected(quickAccessSlotIndex + 1);
    }

    co_await Wait::nextFrame();
    // The time is stamped at the end, so the minimum before the next selection counts from the
    // finished change and not from the key press.
    lastTimeQuickAccessSlotSelected = Time::now();
    changeOfWeaponsInProccess = false;
}

// Showing the bar after a selection

void inventoryQuickAccessSlotsSystem::showQuickAccessSlotsParentWhenSlotSelected(int slotIndex)
{
    // Positions run from 1 to quickAccessSlotInfoListCount, and 0 is let through because the
    // coroutine reads it as the last slot.
    if (!showQuickAccessSlotsWhenChangingSlot || slotIndex < 0 || inventoryOpened ||
        slotIndex > quickAccessSlotInfoListCount)
        return;
    restart(slotsParentCouroutine, showQuickAccessSlotsParentWhenSlotSelectedCoroutine(slotIndex));
}

void inventoryQuickAccessSlotsSystem::showQuickAccessSlotsParentWhenSlotSelectedByName(std::string_view objectName)
{
    if (!showQuickAccessSlotsWhenChangingSlot) return;
    for (int i = 0; i < currentQuickAccessList.size(); i++) {
        const auto& slot = currentQuickAccessList[i];
        if (slot->slotActive && slot->inventoryInfoAssigned && slot->inventoryInfoAssigned->Name == objectName) {
            restart(slotsParentCouroutine, showQuickAccessSlotsParentWhenSlotSelectedCoroutine(i + 1));
            return;
        }
    }
}

void inventoryQuickAccessSlotsSystem::stopShowQuickAccessSlotsParentWhenSlotSelectedCoroutuine()
{
    // The steps that put the bar back and hide the icon stand at the coroutine's end, so stopping
    // it leaves both as they are at that moment.
    stopRoutine(slotsParentCouroutine);
}

Routine inventoryQuickAccessSlotsSystem::showQuickAccessSlotsParentWhenSlotSelectedCoroutine(int slotIndex)
{
    constexpr float moment = 0.001f;

    // Checked again because the call by name starts this coroutine without a range check.
    if (slotIndex < 0 || slotIndex > quickAccessSlotInfoListCount) {
        print("The slot to show is not on the bar");
        co_return;
    }
    co_await Wait::seconds(moment);

    // Read after the wait, since the inventory may have been opened in the meantime; the bar then
    // stays where it is.
    if (!inventoryOpened && !keepQuickAccessSlotsHiddenOnMainScreen) {
        moveQuickAccessSlotsOutOfInventory();
        if (showQuickAccessSlotSelectedIcon && quickAccessSlotSelectedIcon) {
            setShown(quickAccessSlotSelectedIcon, true);
            quickAccessSlotSelectedIcon->transform()->setLocalScale(Vec3::one * quickAccessSlotsParentScale);
        }
    }
    if (slotIndex == 0) slotIndex = quickAccessSlotInfoListCount;
    // Besides the mark, this sets currentSlotIndex, so the wheel goes on from the slot shown.
    updateCurrentlySelectedSlotIcon(slotIndex, true);
    updateAllQuickAccessSlotsAmount();
    // The icon's place is read after this second wait, once the bar has been moved out of the
    // inventory.
    co_await Wait::seconds(moment);

    if (quickAccessSlotSelectedIcon && slotIndex >= 1 && slotIndex <= currentQuickAccessList.size())
        if (const auto place = currentQuickAccessList[slotIndex - 1]->slotSelectedIconPosition)
            quickAccessSlotSelectedIcon->transform()->setPosition(place->position());
    co_await Wait::seconds(showQuickAccessSlotsParentDuration);

    // A bar that is shown permanently stays in place, but the icon is hidden in both cases.
    if (!showQuickAccessSlotsAlways) moveQuickAccessSlotsToInventory();
    setShown(quickAccessSlotSelectedIcon, false);
}

// The selected slot's mark

void inventoryQuickAccessSlotsSystem::updateCurrentlySelectedSlotIcon(int slotIndex, bool activeCurrentQuickAccessSlot)
{
    if (currentQuickAccessList.empty()) return;
    if (slotIndex == 0) slotIndex = currentQuickAccessList.size();

    bool anythingToMark = false;
    for (const auto& slot : currentQuickAccessList) anythingToMark = anythingToMark || slot->slotActive;
    // With no active slot, a mark is still allowed if the firearm manager has weapons available.
    if (!anythingToMark && mainPlayerWeaponsManager)
        anythingToMark = mainPlayerWeaponsManager->checkIfWeaponsAvailable();

    // Position 3 marks index 2 and makes it currentSlotIndex. If any condition fails, all marks go
    // off but currentSlotIndex keeps its value.
    const bool mark =
        activeCurrentQuickAccessSlot && slotIndex >= 1 && slotIndex <= currentQuickAccessList.size() && anythingToMark;
    for (int i = 0; i < currentQuickAccessList.size(); i++)
        setShown(currentQuickAccessList[i]->currentlySelectedIcon, mark && i == slotIndex - 1);
    if (mark) currentSlotIndex = slotIndex - 1;
}

void inventoryQuickAccessSlotsSystem::checkModeToUpdateWeaponCurrentlySelectedIcon()
{
    if (mainPlayerWeaponsManager && mainPlayerWeaponsManager->weaponsModeActive) {
        // The manager's index is taken as a position counted from 1, so 0 marks the last slot.
        updateCurrentlySelectedSlotIcon(mainPlayerWeaponsManager->chooseDualWeaponIndex, true);
        return;
    }
    if (mainMeleeWeaponsGrabbedManager && mainMeleeWeaponsGrabbedManager->meleeWeaponsGrabbedManagerActive) {
        const std::string weaponName = mainMeleeWeaponsGrabbedManager->getCurrentWeaponName();
        // If no active slot bears the weapon's name, the method returns with the old mark
        // untouched.
        for (int i = 0; i < currentQuickAccessList.size(); i++)
            if (currentQuickAccessList[i]->slotActive && currentQuickAccessList[i]->Name == weaponName) {
                updateCurrentlySelectedSlotIcon(i + 1, true);
                return;
            }
        return;
    }
    // With neither mode on, the last marked slot is marked again. The test matters: -1 + 1 would
    // be 0, which marks the last slot.
    if (currentSlotIndex != -1) updateCurrentlySelectedSlotIcon(currentSlotIndex + 1, true);
}

void inventoryQuickAccessSlotsSystem::disableCurrentlySelectedIcon()
{
    // Hides the marks but leaves currentSlotIndex alone, so the wheel still steps from the same
    // slot.
    for (const auto& slot : currentQuickAccessList) setShown(slot->currentlySelectedIcon, false);
}

}
