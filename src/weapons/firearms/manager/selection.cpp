/*
 * Decides which weapon is selected and starts the change to it, whether asked by next and previous
 * input, a number key or a quick slot. The selection lives in choosedWeapon, an index into
 * weaponsList, and in a flag on the weapon that getCurrentWeapon turns into currentIKWeapon. With
 * no weapon drawn, a change normally ends at once in weaponChanged; otherwise it runs through the
 * quick draw or raises changingWeapon, which updateWeaponChange works off frame by frame.
 * chooseDualWeaponIndex remembers the last chosen key, so a second press can be told from a first.
 */
#include "character/controller/playerController.h"
#include "grab_gravity/grab/grabObjects.h"
#include "inventory/manager/inventoryManager.h"
#include "ui/menus/menuPause.h"
#include "weapons/firearms/firing/firearm/playerWeaponSystem.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"
#include "weapons/firearms/presentation/IKWeaponSystem.h"

namespace Torvane {

namespace {

// Next and previous give up after this many key numbers without an enabled weapon.
constexpr int maxKeyNumbersToTry = 100;
// Number keys and quick slots are ignored this long after a reload ends.
constexpr float changeDelayAfterReload = 0.5f;

// Keys run from 1 to slots and wrap: with 10 slots, 10 leads to 1. Key 0, used when there is no
// current weapon, also leads to 1.
int nextKey(int key, int slots)
{
    return key + 1 > slots ? 1 : key + 1;
}
// Wraps the other way: with 10 slots, both 1 and 0 lead to 10.
int previousKey(int key, int slots)
{
    return key - 1 < 1 ? slots : key - 1;
}

}

// Walks upward through the key numbers, not through the list. With 10 slots, enabled weapons on
// keys 4 and 9 and key 9 current, it tries 10, 1, 2 and 3 and stops at 4. A lone weapon is reached
// again after a full round.
void playerWeaponsManager::chooseNextWeapon(bool isDroppingWeapon, bool checkIfMoreThanOneWeaponAvailable)
{
    if (checkIfMoreThanOneWeaponAvailable && !moreThanOneWeaponAvailable()) return;

    updateWeaponListCount();
    if (!cursorLocked) lockOrUnlockCursor(true);
    if (currentIKWeapon) currentIKWeapon->setCurrentWeaponState(false);

    int candidate = nextKey(currentIKWeapon ? currentIKWeapon->getWeaponSystemKeyNumber() : 0, weaponsSlotsAmount);
    for (int tries = 0; tries < maxKeyNumbersToTry; tries++) {
        bool found = false;
        // Runs to the end of the list, so of two enabled weapons on one key the later one is
        // chosen.
        for (int i = 0; i < weaponsList.size(); i++) {
            if (weaponsList[i]->weaponEnabled && weaponsList[i]->getWeaponSystemKeyNumber() == candidate) {
                choosedWeapon = i;
                found = true;
            }
        }
        if (found) {
            checkIfChangeWeapon(isDroppingWeapon);
            return;
        }
        candidate = nextKey(candidate, weaponsSlotsAmount);
    }
}

void playerWeaponsManager::choosePreviousWeapon(bool isDroppingWeapon, bool checkIfMoreThanOneWeaponAvailable)
{
    if (checkIfMoreThanOneWeaponAvailable && !moreThanOneWeaponAvailable()) return;

    if (!cursorLocked) lockOrUnlockCursor(true);
    updateWeaponListCount();
    if (currentIKWeapon) currentIKWeapon->setCurrentWeaponState(false);

    int candidate = previousKey(currentIKWeapon ? currentIKWeapon->getWeaponSystemKeyNumber() : 0, weaponsSlotsAmount);
    for (int tries = 0; tries < maxKeyNumbersToTry; tries++) {
        bool found = false;
        // Going backwards makes the earliest of several weapons on one key win, where
        // chooseNextWeapon ends on the latest.
        for (int i = weaponsList.size() - 1; i >= 0; i--) {
            if (weaponsList[i]->weaponEnabled && weaponsList[i]->getWeaponSystemKeyNumber() == candidate) {
                choosedWeapon = i;
                found = true;
            }
        }
        if (found) {
            checkIfChangeWeapon(isDroppingWeapon);
            return;
        }
        candidate = previousKey(candidate, weaponsSlotsAmount);
    }
}

void playerWeaponsManager::checkIfChangeWeapon(bool isDroppingWeapon)
{
    usingQuickDrawWeapon = false;
    // After a drop, changeToNextWeaponWhenDrop decides whether the new weapon is drawn; otherwise
    // it is drawn only if weapons are in use now.
    const bool changeWithDraw = isDroppingWeapon ? changeToNextWeaponWhenDrop : isUsingWeapons();
    const Ref<IKWeaponSystem> chosen = weaponsList[choosedWeapon];

    if (changeWithDraw && canMove) {
        // A weapon configured as half of a pair brings its partner along, so
        // checkWeaponToChangeByIndex works out both names.
        if (chosen->weaponConfiguredAsDualWeapon) {
            const int key = chosen->getWeaponSystemKeyNumber();
            checkWeaponToChangeByIndex(chosen, key, key, choosedWeapon);
            return;
        }
        checkShowWeaponSlotsParentWhenWeaponSelected(chosen->getWeaponSystemKeyNumber());
        // The quick draw finishes the change inside this call. Without it only the flag goes up,
        // and updateWeaponChange puts the old weapon away, waits for it to stop and draws the new
        // one.
        if (isThirdPersonView && useQuickDrawWeapon) {
            usingQuickDrawWeapon = true;
            quicChangeWeaponThirdPersonAction();
        } else {
            changingWeapon = true;
        }
        return;
    }

    // Without a draw, or while the player cannot move, only the selection and the HUD pass to the
    // chosen weapon.
    checkShowWeaponSlotsParentWhenWeaponSelected(chosen->getWeaponSystemKeyNumber());
    weaponChanged();
}

void playerWeaponsManager::weaponChanged()
{
    // The flag goes up before getCurrentWeapon because that method finds a single weapon by it. A
    // pair is found by the two hand names instead.
    if (!usingDualWeapon && !changingDualWeapon && weaponsList.hasIndex(choosedWeapon))
        weaponsList[choosedWeapon]->setCurrentWeaponState(true);
    getCurrentWeapon();
    updateWeaponHUDInfo();
    updateAmmo();
    if (weaponsList.hasIndex(choosedWeapon)) getCurrentWeaponRotation(weaponsList[choosedWeapon]);
}

void playerWeaponsManager::quicChangeWeaponThirdPersonAction()
{
    // The old weapon has to be put away before weaponChanged points currentIKWeapon at the new
    // one, which the second call then draws. Lowering both flags keeps updateWeaponChange from
    // running the change again.
    drawOrKeepWeapon(false);
    weaponChanged();
    drawOrKeepWeapon(true);
    changingWeapon = false;
    keepingWeapon = false;
}

// Returns true when it takes up a new choice; false lets the callers look at further weapons, even
// if this press drew one. Example: weapon 0 is chosen and nothing is drawn. Key 3 for weapon 2
// records 3 and selects it, and a second press of 3 draws it.
bool playerWeaponsManager::checkWeaponToChangeByIndex(Ref<IKWeaponSystem> weaponToCheck, int keyNumberToCheck,
                                                      int weaponSlotIndex, int weaponIndex)
{
    checkShowWeaponSlotsParentWhenWeaponSelected(weaponSlotIndex);
    if (grabObjectsManager && grabObjectsManager->isGrabbedObject() && !grabObjectsManager->isCarryingMeleeWeapon())
        grabObjectsManager->dropObject();

    IKWeaponSystem& weapon = *weaponToCheck;
    if (weapon.weaponConfiguredAsDualWeapon) {
        const std::string name = weapon.getWeaponSystemName();
        // The weapon knows its own hand and its partner's name. If A is linked to B, A in the
        // right hand gives right A and left B; otherwise right B and left A.
        const std::string rightName = weapon.usingRightHandDualWeapon ? name : weapon.linkedDualWeaponName;
        const std::string leftName = weapon.usingRightHandDualWeapon ? weapon.linkedDualWeaponName : name;
        if (chooseDualWeaponIndex == keyNumberToCheck) {
            if (!isPlayerCarringWeapon()) changeDualWeapons(rightName, leftName);
            return false;
        }
        // On a first press the pair replaces a carried weapon at once. With nothing carried the
        // key is only recorded, and the branch above draws the pair on the second press.
        chooseDualWeaponIndex = keyNumberToCheck;
        if (isPlayerCarringWeapon()) changeDualWeapons(rightName, leftName);
        return true;
    }

    if (usingDualWeapon) {
        chooseDualWeaponIndex = keyNumberToCheck;
        settingSingleWeaponFromNumberKeys = true;
        singleWeaponNameToChangeFromNumberkeys = weapon.getWeaponSystemName();
        changeSingleWeapon(singleWeaponNameToChangeFromNumberkeys);
        return true;
    }

    if (choosedWeapon == weaponIndex) {
        // A first press of the chosen weapon's key only records it; a second one draws.
        if (chooseDualWeaponIndex != keyNumberToCheck) {
            chooseDualWeaponIndex = keyNumberToCheck;
            if (changeToWeaponWithoutDoubleSelectionActive && !isPlayerCarringWeapon()) drawOrKeepWeaponInput();
        } else if (!isPlayerCarringWeapon() && !carryingWeaponInThirdPerson) {
            drawOrKeepWeaponInput();
        }
        return false;
    }

    // The index moves first because weaponChanged, called here or later from updateWeaponChange,
    // acts on choosedWeapon.
    chooseDualWeaponIndex = keyNumberToCheck;
    choosedWeapon = weaponIndex;
    if (currentIKWeapon) currentIKWeapon->setCurrentWeaponState(false);
    if (carryingWeaponInThirdPerson) {
        if (useQuickDrawWeapon)
            quicChangeWeaponThirdPersonAction();
        else
            changingWeapon = true;
    } else if (carryingWeaponInFirstPerson || changeToWeaponWithoutDoubleSelectionActive) {
        changingWeapon = true;
    } else {
        weaponChanged();
    }
    return true;
}

// A missing current weapon does not block the change by itself. After a reload at 30.0, a change
// is possible again just past 30.5.
bool playerWeaponsManager::weaponChangeIsPossible()
{
    if (reloadingWithAnimationActive) return false;
    if (currentIKWeapon && (currentIKWeapon->moving || currentIKWeapon->isReloadingWeapon())) return false;
    if (pauseManager && pauseManager->isGamePaused()) return false;
    return !weaponsAreMoving() && Time::now() > lastTimeReload + changeDelayAfterReload;
}

bool playerWeaponsManager::checkWeaponToSelectOnQuickAccessSlots(std::string weaponName,
                                                                 bool changeToWeaponWithoutDoubleSelection)
{
    if (!weaponChangeIsPossible()) return false;

    for (int i = 0; i < weaponsList.size(); i++) {
        const Ref<IKWeaponSystem>& weapon = weaponsList[i];
        if (!weapon->weaponEnabled || weapon->getWeaponSystemName() != weaponName) continue;
        // Raised for one call only: a quick slot may draw without a second press, while number
        // keys keep their two-press rule.
        if (changeToWeaponWithoutDoubleSelection) changeToWeaponWithoutDoubleSelectionActive = true;
        const int key = weapon->getWeaponSystemKeyNumber();
        const bool changed = checkWeaponToChangeByIndex(weapon, key, key, i);
        changeToWeaponWithoutDoubleSelectionActive = false;
        if (changed) return true;
    }
    return false;
}

void playerWeaponsManager::inputNextOrPreviousWeaponByButton(bool setNextWeapon)
{
    if (!generalWeaponsInputActive || !changeWeaponsWithKeysActive || isActionActiveInPlayer()) return;
    setNextOrPreviousWeapon(setNextWeapon);
}

void playerWeaponsManager::inputNextOrPreviousWeapnByMouse(bool setNextWeapon)
{
    if (!generalWeaponsInputActive || !changeWeaponsWithMouseWheelActive || isActionActiveInPlayer()) return;
    setNextOrPreviousWeapon(setNextWeapon);
}

void playerWeaponsManager::setNextOrPreviousWeapon(bool setNextWeapon)
{
    // Both input handlers end here. A weapon must already be current, so this cannot make the
    // first selection.
    if (!canMove || !weaponsModeActive || playerIsBusy() || !anyWeaponAvailable || !currentIKWeapon ||
        !currentIKWeapon->currentWeapon || !weaponChangeIsPossible())
        return;

    if (setNextWeapon)
        chooseNextWeapon(false, true);
    else
        choosePreviousWeapon(false, true);
}

bool playerWeaponsManager::moreThanOneWeaponAvailable()
{
    return getNumberOfWeaponsAvailable() > 1;
}

// Selects by name without looking at weaponEnabled, so a caller that needs an enabled weapon has
// to check beforehand. The current references are set directly, without getCurrentWeapon.
void playerWeaponsManager::setWeaponByName(std::string weaponName)
{
    if (currentIKWeapon) currentIKWeapon->setCurrentWeaponState(false);
    for (int i = 0; i < weaponsList.size(); i++) {
        const Ref<IKWeaponSystem>& weapon = weaponsList[i];
        if (weapon->getWeaponSystemName() != weaponName) continue;
        weapon->setCurrentWeaponState(true);
        currentIKWeapon = weapon;
        currentWeaponSystem = weapon->getWeaponSystemManager();
        choosedWeapon = i;
        currentWeaponName = weaponName;
        anyWeaponAvailable = true;
    }
    checkIfCurrentIkWeaponNotNull();
}

// Compares references, so a different weapon with the same name is not selected. The flags are
// settled before getCurrentWeapon reads them.
void playerWeaponsManager::setWeaponByElement(Ref<IKWeaponSystem> weaponToCheck)
{
    for (int i = 0; i < weaponsList.size(); i++) {
        const bool isThatWeapon = weaponsList[i] == weaponToCheck;
        weaponsList[i]->setCurrentWeaponState(isThatWeapon);
        if (isThatWeapon) choosedWeapon = i;
    }
    getCurrentWeapon();
}

// Takes the first match on a key, and can come back to the weapon at currentIndex if no other is
// enabled. Lowering the old flag and refreshing currentIKWeapon are left to the caller.
bool playerWeaponsManager::setNextWeaponAvailableToIndex(int currentIndex)
{
    if (currentIndex < 0 || currentIndex >= weaponsList.size()) return false;

    int candidate = nextKey(weaponsList[currentIndex]->getWeaponSystemKeyNumber(), weaponsSlotsAmount);
    for (int tries = 0; tries < maxKeyNumbersToTry; tries++) {
        for (int i = 0; i < weaponsList.size(); i++) {
            if (weaponsList[i]->weaponEnabled && weaponsList[i]->getWeaponSystemKeyNumber() == candidate) {
                choosedWeapon = i;
                weaponsList[i]->setCurrentWeaponState(true);
                return true;
            }
        }
        candidate = nextKey(candidate, weaponsSlotsAmount);
    }
    return false;
}

// Goes by list order, not by key number as setFirstWeaponWithLowerKeyNumber does. With nothing
// enabled, the flags are lowered and choosedWeapon keeps its value.
void playerWeaponsManager::setFirstWeaponAvailable()
{
    bool found = false;
    for (int i = 0; i < weaponsList.size(); i++) {
        const bool first = !found && weaponsList[i]->weaponEnabled;
        weaponsList[i]->setCurrentWeaponState(first);
        if (first) {
            choosedWeapon = i;
            found = true;
        }
    }
}

void playerWeaponsManager::checkShowWeaponSlotsParentWhenWeaponSelected(int weaponSlotIndex)
{
    if (storePickedWeaponsOnInventory && playerInventoryManager)
        playerInventoryManager->showWeaponSlotsParentWhenWeaponSelected(weaponSlotIndex);
}

// Records the key of the weapon in use, so its next press counts as a repeat. A pair is
// represented by the key of its right weapon.
void playerWeaponsManager::updateCurrentChoosedDualWeaponIndex()
{
    if (!isUsingWeapons() && !isPlayerCarringWeapon()) return;
    if (usingDualWeapon && currentRightIKWeapon)
        chooseDualWeaponIndex = currentRightIKWeapon->getWeaponSystemKeyNumber();
    else if (currentIKWeapon)
        chooseDualWeaponIndex = currentIKWeapon->getWeaponSystemKeyNumber();
}

void playerWeaponsManager::updateWeaponSlotInfo()
{
    if (!storePickedWeaponsOnInventory || !playerInventoryManager) return;
    playerInventoryManager->updateDualWeaponSlotInfo(currentRighWeaponName, currentLeftWeaponName);
    updateCurrentChoosedDualWeaponIndex();
    playerInventoryManager->updateWeaponCurrentlySelectedIcon(chooseDualWeaponIndex, true);
}

// Tells whether the current weapon is at rest, not whether one is carried: a drawn weapon that
// neither moves nor reloads can still give true.
bool playerWeaponsManager::checkPlayerIsNotCarringWeapons()
{
    if (!anyWeaponAvailable || !currentIKWeapon) return true;
    if (reloadingWithAnimationActive) return false;
    return !currentIKWeapon->moving && !(pauseManager && pauseManager->isGamePaused()) &&
           !currentIKWeapon->isReloadingWeapon() && !weaponsAreMoving();
}

// Only a close combat attack in progress blocks input; without a player controller it is allowed.
bool playerWeaponsManager::canUseInput()
{
    return !(playerManager && playerManager->closeCombatAttackInProcess);
}

bool playerWeaponsManager::checkIfWeaponEnabledByName(std::string_view weaponName)
{
    for (const Ref<IKWeaponSystem>& weapon : weaponsList)
        if (weapon->weaponEnabled && weapon->getWeaponName() == weaponName) return true;
    return false;
}

bool playerWeaponsManager::checkIfWeaponExists(std::string_view weaponName)
{
    return weaponByName(weaponName) != nullptr;
}

bool playerWeaponsManager::checkIfWeaponIsAvailable(std::string_view weaponName)
{
    return enabledWeaponByName(weaponName) != nullptr;
}

// Not a pure query: with templates in use it first adds the weapon to the list so the lookup can
// find it. An unknown name or an already enabled weapon gives false.
bool playerWeaponsManager::checkIfWeaponCanBePicked(std::string weaponName)
{
    if (useUsableWeaponTemplateInfoList) instantiateWeaponInRunTime(weaponName);
    const Ref<IKWeaponSystem> weapon = weaponByName(weaponName);
    return weapon && !weapon->weaponEnabled;
}

// Ignores case and returns the first weapon in list order that uses this ammunition, enabled or
// not. No match gives an empty string.
std::string playerWeaponsManager::getWeaponNameByAmmoName(std::string_view ammoName)
{
    const std::string wanted = Strings::lower(ammoName);
    for (const Ref<IKWeaponSystem>& weapon : weaponsList) {
        const Ref<playerWeaponSystem> weaponSystem = weapon->getWeaponSystemManager();
        if (weaponSystem && Strings::lower(weaponSystem->weaponSettings.ammoName) == wanted)
            return weapon->getWeaponSystemName();
    }
    return {};
}

// With an inventory in use the pickup goes through it, and this method does not enable the weapon
// itself.
void playerWeaponsManager::enableWeaponByName(std::string weaponName)
{
    if (storePickedWeaponsOnInventory) {
        if (playerInventoryManager) playerInventoryManager->tryToPickUpObjectByName(weaponName);
    } else {
        pickWeapon(weaponName);
    }
}

}
