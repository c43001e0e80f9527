/*
 * Turns the press, hold and release of a button into a change of fighting mode and an attack with
 * it. A press for another mode makes that mode current through `selectMode`; `useMode` then either
 * acts at once or picks a weapon and starts `attackOnceChanged`, which attacks after a short wait.
 * While that routine runs, `changeOfModeInProcess` makes the three input methods return early.
 * `pressDownActive` ties a press to its later hold and release. Flags on the weapon managers
 * suppress the draw and holster animations during a switch, and
 * `reactivateRegularDrawActionsOnWeapons` puts them back.
 */
#include "character/states/quickPlayerModeChangeSystem.h"

#include "abilities/powers/otherPowers.h"
#include "character/controller/playerController.h"
#include "character/states/playerStatesManager.h"
#include "inventory/quick_access/inventoryQuickAccessSlotsSystem.h"
#include "melee/armed/meleeWeaponsGrabbedManager.h"
#include "weapons/bow/bowSystem.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane {

namespace {

// In seconds. It caps `minWaitTimeToChangeMode`, so a setting of 5 still attacks after about 1.
constexpr float longestWaitToChangeMode = 1;

}

// ---- The buttons ----

bool quickPlayerModeChangeSystem::canUseInput() const
{
    const playerController& controller = *mainPlayerController;
    return controller.canMove && !controller.playerIsBusy() && !controller.gamePaused &&
           controller.checkPlayerIsNotCarringWeapons() && !controller.closeCombatAttackInProcess;
}

void quickPlayerModeChangeSystem::inputActivateMode(const std::string& modeName)
{
    if (!quickChangeEnabled) return;
    if (changeOfModeInProcess) {
        debugPrint("change of mode in process, cancelling press up on mode ", modeName);
        return;
    }
    // Only a press is checked here. Hold and release skip this, so an attack already held can
    // still be stopped once the character has become busy.
    if (!canUseInput()) {
        debugPrint("player is busy, cancelling checking up action");
        return;
    }

    // A repeated press bypasses `selectMode`, so no select or unselect event fires; a weapon mode
    // attacks straight away, with no new choice of weapon.
    if (isCurrentMode(modeName)) {
        useMode(false);
        return;
    }
    const int index = quickModeInfoList.findIndex([&](const auto& mode) { return mode->quickModeName == modeName; });
    // An unknown name leaves the current mode as it was.
    if (index < 0) return;

    selectMode(index);
    useMode(true);
}

void quickPlayerModeChangeSystem::inputActiveModePressHold(const std::string& modeName)
{
    if (!quickChangeEnabled) return;
    if (changeOfModeInProcess) {
        debugPrint("change of mode in process, cancelling press hold on mode ", modeName);
        return;
    }
    if (!isCurrentMode(modeName)) return;

    debugPrint("pressing hold on current mode ", modeName);
    const quickModeInfo& mode = *currentQuickModeInfo;
    // `useMode` sets `pressDownActive` only for modes with `modeUsesPressDownAndUpInput`, so a
    // power needs that setting as well as `modeUsesPressHoldInput` to keep firing.
    if (mode.modeUsesPressHoldInput && mode.pressDownActive && mode.modeIsPower) mainOtherPowers->inputHoldShootPower();
}

void quickPlayerModeChangeSystem::inputActiveModePressUp(const std::string& modeName)
{
    if (!quickChangeEnabled) return;
    if (changeOfModeInProcess) {
        debugPrint("change of mode in process, cancelling press up on mode ", modeName);
        return;
    }
    if (!isCurrentMode(modeName)) {
        debugPrint("input mode name doesn't match the current mode to press up, cancelling check");
        return;
    }

    debugPrint("pressing up on current mode ", modeName);
    quickModeInfo& mode = *currentQuickModeInfo;
    if (!mode.modeUsesPressDownAndUpInput || !mode.pressDownActive) return;

    releaseHeldAttack(mode);
    // Powers start no routine, so their animation flags are put back on release. Weapon modes get
    // theirs back at the end of `attackOnceChanged`.
    if (!mode.useWeaponOnMode && mode.modeIsPower) reactivateRegularDrawActionsOnWeapons();
    mode.pressDownActive = false;
}

// The null test matters to the hold and release methods, which dereference `currentQuickModeInfo`
// once this returns true.
bool quickPlayerModeChangeSystem::isCurrentMode(const std::string& modeName) const
{
    return currentQuickModeInfo && modeName == currentModeName;
}

// Needs a valid index, which the caller ensures by rejecting negative ones.
void quickPlayerModeChangeSystem::selectMode(int index)
{
    const Shared<quickModeInfo> selected = quickModeInfoList[index];
    currentModeIndex = index;

    for (const Shared<quickModeInfo>& mode : quickModeInfoList) {
        if (mode == selected) continue;

        // Another mode can be chosen while this one's button is still down. Its release will then
        // no longer match the current mode and be ignored, so the held attack has to end here.
        if (mode->isCurrentMode && mode->pressDownActive) releaseHeldAttack(*mode);
        mode->isCurrentMode = false;
        mode->pressDownActive = false;
        // Fires on every other mode that uses events, not just the one being left: with modes A, B
        // and C, choosing B fires it on both A and C.
        if (mode->useEventsOnModeChange) mode->eventOnUnSelectMode();
    }

    // Set after the loop, so handlers of `eventOnUnSelectMode` still see the old mode and name
    // here, though `currentModeIndex` is already the new one.
    currentQuickModeInfo = selected;
    currentModeName = selected->quickModeName;
    selected->isCurrentMode = true;
    if (selected->useEventsOnModeChange) selected->eventOnSelectMode();
}

// ---- Attacking ----

void quickPlayerModeChangeSystem::useMode(bool isSelectingNewMode)
{
    if (!currentQuickModeInfo) return;

    quickModeInfo& mode = *currentQuickModeInfo;
    if (mode.useEventOnUseMode) mode.eventOnUseMode();
    // The press stays open until its release, or until another mode is selected.
    if (mode.modeUsesPressDownAndUpInput) mode.pressDownActive = true;

    if (!mode.useWeaponOnMode)
        useModeWithoutWeapon(isSelectingNewMode);
    else if (!isSelectingNewMode)
        attack(mode.weaponIsMelee);
    else if (mode.weaponIsMelee)
        switchToMeleeWeapon();
    else
        switchToFireWeapon();
}

void quickPlayerModeChangeSystem::useModeWithoutWeapon(bool isSelectingNewMode)
{
    skipMeleeDrawAnimations();
    useQuickDraw();
    if (!isSelectingNewMode) return;

    const quickModeInfo& mode = *currentQuickModeInfo;
    if (mode.setModeToSelect) mainPlayerStatesManager->setPlayerModeByName(mode.playerModeToSelect);
    if (!mode.modeIsPower) return;

    // Without `setNewPower`, the power already chosen in `mainOtherPowers` stays in use.
    if (mode.setNewPower) mainOtherPowers->setCurrentPowerByName(mode.powerNameToUse);
    if (mode.modeUsesPressDownAndUpInput) mainOtherPowers->inputHoldOrReleaseShootPower(true);
}

// Bows are tested inside the melee branch because a bow mode has `weaponIsMelee` set too. The
// firearm call begins a held shot that `releaseHeldAttack` ends.
void quickPlayerModeChangeSystem::attack(bool melee)
{
    if (!melee)
        mainPlayerWeaponsManager->inputHoldOrReleaseShootWeapon(true);
    else if (currentQuickModeInfo->weaponIsBow)
        mainBowSystem->inputFireArrow();
    else
        mainMeleeWeaponsGrabbedManager->activateGrabbedObjectMeleeAttackByIndex();
}

// Takes the mode as a parameter because `selectMode` calls it for the mode being left, not for the
// one being chosen.
void quickPlayerModeChangeSystem::releaseHeldAttack(const quickModeInfo& mode)
{
    if (!mode.useWeaponOnMode) {
        if (!mode.modeIsPower) return;
        debugPrint("mode is powers, stopping shoot");
        mainOtherPowers->inputHoldOrReleaseShootPower(false);
        return;
    }

    debugPrint("using weapons on mode");
    if (!mode.weaponIsMelee) {
        debugPrint("weapon is fire weapon, stopping shoot");
        mainPlayerWeaponsManager->inputHoldOrReleaseShootWeapon(false);
        return;
    }

    debugPrint("weapon is melee");
    // A melee weapon other than a bow strikes once per press, so there is nothing to stop.
    if (!mode.weaponIsBow) return;
    debugPrint("weapon is bow, stoppig fire arrows");
    mainBowSystem->inputStopFireArrowWithoutAim();
}

// ---- Changing weapons ----

void quickPlayerModeChangeSystem::noteWeaponsInHand(bool wantsMelee)
{
    currentlyCarryingFireWeapon = mainPlayerController->isPlayerUsingWeapons();
    currentlyCarringMeleeWeapon = mainPlayerController->isPlayerUsingMeleeWeapons();
    playerIsCarryingWeapons = currentlyCarryingFireWeapon || currentlyCarringMeleeWeapon;

    // A mode can be active with empty hands, so the manager's own flag counts as well as the
    // weapon held. A missing manager counts as an inactive mode.
    const bool onFireMode =
        currentlyCarryingFireWeapon || (mainPlayerWeaponsManager && mainPlayerWeaponsManager->weaponsModeActive);
    const bool onMeleeMode =
        currentlyCarringMeleeWeapon ||
        (mainMeleeWeaponsGrabbedManager && mainMeleeWeaponsGrabbedManager->meleeWeaponsGrabbedManagerActive);
    // With a rifle in hand, melee inactive and `wantsMelee` true, `playerIsOnWeaponModeToUse` is
    // false and `changingModeToUseMeleeWeapons` is true.
    playerIsOnWeaponModeToUse = wantsMelee ? onMeleeMode : onFireMode;
    changingModeToUseMeleeWeapons = wantsMelee && onFireMode;
    changingModeToUseFireWeapons = !wantsMelee && onMeleeMode;
    if (!showDebugPrint) return;

    const auto print = [](std::string_view name, bool value) { Log::info("{} {}", name, value ? "True" : "False"); };
    print("playerIsCarryingWeapons", playerIsCarryingWeapons);
    print("playerIsOnWeaponModeToUse", playerIsOnWeaponModeToUse);
    print("currentlyCarringMeleeWeapon", currentlyCarringMeleeWeapon);
    print("currentlyCarryingFireWeapon", currentlyCarryingFireWeapon);
    print("changingModeToUseMeleeWeapons", changingModeToUseMeleeWeapons);
    print("changingModeToUseFireWeapons", changingModeToUseFireWeapons);
}

// Attacks at once only if a suitable melee weapon is already in hand. Otherwise it selects one and
// leaves the attack to the routine, which gives the draw time to happen.
void quickPlayerModeChangeSystem::switchToMeleeWeapon()
{
    debugPrint("selecting new mode with a melee weapon");
    noteWeaponsInHand(true);
    skipMeleeDrawAnimations();

    if (playerIsOnWeaponModeToUse) {
        mainMeleeWeaponsGrabbedManager->resetCurrentAttackByIndex();
        if (playerIsCarryingWeapons && isWrongMeleeWeaponInHand()) {
            debugPrint("current mode is melee and character is carrying melee weapon, but it is not the one for this "
                       "mode, selecting proper weapon");
            // Clearing the flag skips the immediate attack below and falls through to the
            // selection of the right weapon, although the wrong one is still in hand.
            playerIsCarryingWeapons = false;
        }
        if (playerIsCarryingWeapons) {
            debugPrint("carrying melee weapon, activating attack by index");
            attack(true);
            return;
        }
        debugPrint("not carrying melee weapon, drawing melee weapon and then, activating attack by index");
    } else {
        debugPrint("player is not on melee weapons mode");
        if (changingModeToUseMeleeWeapons) debugPrint("currently on fire weapons mode, changing mode");
        debugPrint(currentlyCarryingFireWeapon ? "currently carrying a weapon, activating quick holster"
                                               : "currently not carrying a weapon, activating change of mode");
        // The melee flags were set above; these are the firearm's, needed because it is the weapon
        // being put away.
        if (currentlyCarryingFireWeapon) useQuickDraw();
    }

    selectMeleeWeaponOnQuickAccessSlosts();
    startChangeOfMode();
}

// With either "use" setting on, whatever melee weapon is held will do. With both off, a mode
// naming "Sword" while "Axe" is in hand returns true.
bool quickPlayerModeChangeSystem::isWrongMeleeWeaponInHand() const
{
    const quickModeInfo& mode = *currentQuickModeInfo;
    return !mode.useCurrentWeaponIfAlreadyCarriedOnSameMode && !mode.useFirstWeaponTypeEquippedFound &&
           mode.weaponNameToUse != mainMeleeWeaponsGrabbedManager->getCurrentWeaponName();
}

void quickPlayerModeChangeSystem::switchToFireWeapon()
{
    debugPrint("selecting new mode with a fire weapon");
    noteWeaponsInHand(false);
    useQuickDraw();

    if (playerIsOnWeaponModeToUse) {
        // A firearm already in hand is fired without comparing its name to `weaponNameToUse`.
        if (playerIsCarryingWeapons) {
            debugPrint("carrying fire weapon, activating attack by index");
            attack(false);
            return;
        }
        debugPrint("not carrying fire weapon, drawing fire weapon and then");
    } else {
        debugPrint("player is not on fire weapons mode");
        if (changingModeToUseFireWeapons) debugPrint("currently on melee weapons mode, changing mode");
        debugPrint(currentlyCarringMeleeWeapon ? "currently carrying a melee weapon, activating quick holster"
                                               : "currently not carrying a weapon, activating change of mode");
        // Mirrors the melee switch: the weapon being holstered belongs to the other manager, so
        // its animations need skipping too.
        if (currentlyCarringMeleeWeapon) skipMeleeDrawAnimations();
    }

    selectFireWeaponOnQuickAccessSlots();
    startChangeOfMode();
}

// Tries the current weapon, then the first of the wanted type, then the named one if it is
// carried.
void quickPlayerModeChangeSystem::selectMeleeWeaponOnQuickAccessSlosts()
{
    const quickModeInfo& mode = *currentQuickModeInfo;
    meleeWeaponsGrabbedManager& melee = *mainMeleeWeaponsGrabbedManager;
    if (mode.useCurrentWeaponIfAlreadyCarriedOnSameMode) {
        melee.inputDrawOrKeepMeleeWeapon();
        return;
    }

    std::string weaponName;
    if (mode.useFirstWeaponTypeEquippedFound) {
        weaponName = mode.weaponIsBow ? melee.getFirstBowMeleeWeaponTypeAvailableName()
                                      : melee.getFirstRegularMeleeWeaponTypeAvailableName();
    } else if (melee.checkIfCarryingWeaponByName(mode.weaponNameToUse)) {
        weaponName = mode.weaponNameToUse;
    }

    // Empty when the named weapon isn't carried or no name was found for the type; the first melee
    // weapon available then stands in.
    if (weaponName.empty())
        mainInventoryQuickAccessSlotsSystem->selectFirstMeleeWeaponAvailable();
    else
        mainInventoryQuickAccessSlotsSystem->checkQuickAccessSlotToSelectByName(weaponName);
}

// A named firearm that isn't enabled falls back to the first one available, just as
// `useFirstWeaponTypeEquippedFound` does.
void quickPlayerModeChangeSystem::selectFireWeaponOnQuickAccessSlots()
{
    const quickModeInfo& mode = *currentQuickModeInfo;
    if (mode.useCurrentWeaponIfAlreadyCarriedOnSameMode)
        mainPlayerWeaponsManager->inputDrawWeapon();
    else if (!mode.useFirstWeaponTypeEquippedFound &&
             mainPlayerWeaponsManager->checkIfWeaponEnabledByName(mode.weaponNameToUse))
        mainInventoryQuickAccessSlotsSystem->checkQuickAccessSlotToSelectByName(mode.weaponNameToUse);
    else
        mainInventoryQuickAccessSlotsSystem->selectFirstFireWeaponAvailable();
}

// Any earlier routine is stopped first, so two of them can't both attack.
void quickPlayerModeChangeSystem::startChangeOfMode()
{
    stopUpdateCheckChangeOfModeCoroutine();
    changeOfModeRoutine = startRoutine(attackOnceChanged());
}

// The flag has to be cleared by hand: a stopped routine never reaches its own last line, and the
// buttons would stay ignored.
void quickPlayerModeChangeSystem::stopUpdateCheckChangeOfModeCoroutine()
{
    stopRoutine(changeOfModeRoutine);
    changeOfModeInProcess = false;
}

Routine quickPlayerModeChangeSystem::attackOnceChanged()
{
    changeOfModeInProcess = true;
    const bool melee = currentQuickModeInfo->weaponIsMelee;

    const float wait = Math::min(minWaitTimeToChangeMode, longestWaitToChangeMode);
    float elapsed = 0;
    // Waits at least one frame, even with a setting of 0. At 0.3 and frames of 0.125 s, `elapsed`
    // goes 0.125, 0.25, 0.375 and the loop ends after the third frame.
    do {
        elapsed += Time::delta();
        co_await Wait::nextFrame();
    } while (elapsed <= wait);
    if (elapsed > longestWaitToChangeMode) debugPrint("coroutine to check state ran out of time, resuming process");

    if (currentQuickModeInfo->useWeaponOnMode) attack(melee);
    // Comes after the wait and the attack, so that the weapon change runs with its animations
    // still suppressed.
    reactivateRegularDrawActionsOnWeapons();
    changeOfModeInProcess = false;
}

// ---- Draw and holster animations ----

void quickPlayerModeChangeSystem::useQuickDraw()
{
    if (!mainPlayerWeaponsManager) return;

    mainPlayerWeaponsManager->useQuickDrawWeapon = true;
    mainPlayerWeaponsManager->forceWeaponToUseQuickDrawKeepWeaponActive = true;
    mainPlayerWeaponsManager->ignoreUseDrawKeepWeaponAnimation = true;
}

void quickPlayerModeChangeSystem::skipMeleeDrawAnimations()
{
    if (mainMeleeWeaponsGrabbedManager) mainMeleeWeaponsGrabbedManager->setIgnoreUseDrawKeepWeaponAnimationState(true);
    if (mainBowSystem) mainBowSystem->ignoreUseDrawHolsterActionAnimations = true;
}

// Undoes both `useQuickDraw` and `skipMeleeDrawAnimations`; a flag added to either must be
// restored here too. Managers the character lacks are skipped.
void quickPlayerModeChangeSystem::reactivateRegularDrawActionsOnWeapons()
{
    if (mainMeleeWeaponsGrabbedManager)
        mainMeleeWeaponsGrabbedManager->setOriginalIgnoreUseDrawKeepWeaponAnimationState();
    if (mainBowSystem) mainBowSystem->ignoreUseDrawHolsterActionAnimations = false;
    if (!mainPlayerWeaponsManager) return;

    mainPlayerWeaponsManager->setOriginalUseQuickDrawWeaponState();
    mainPlayerWeaponsManager->forceWeaponToUseQuickDrawKeepWeaponActive = false;
    mainPlayerWeaponsManager->ignoreUseDrawKeepWeaponAnimation = false;
}

// The two parts are joined without a separator, so a text followed by a detail must end in a
// space.
void quickPlayerModeChangeSystem::debugPrint(std::string_view text, std::string_view detail) const
{
    if (showDebugPrint) Log::info("{}{}", text, detail);
}

}
