/*
 * Switches the weapons mode on and off and handles what follows from it: drawing or putting away a
 * weapon or a pair, selecting by name, and splitting pairs. It also passes weapon state on to the
 * upper body, the camera, the cursors, the pause menu and the character controller.
 * usingDualWeapon is the main switch throughout: when set, the right and left weapon references
 * apply, and otherwise the current one. usingDualWeaponsPreviously carries a pair over from being
 * put away to the next draw. Many changes only set flags such as changingWeapon here and do not
 * finish the change themselves.
 */
#include "camera/rig/playerCamera.h"
#include "character/body/upperBodyRotationSystem.h"
#include "character/controller/playerController.h"
#include "character/ik/IKSystem.h"
#include "character/ik/headTrack.h"
#include "grab_gravity/grab/grabObjects.h"
#include "inventory/manager/inventoryManager.h"
#include "ui/menus/menuPause.h"
#include "weapons/firearms/firing/firearm/playerWeaponSystem.h"
#include "weapons/firearms/firing/weaponInfo.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"
#include "weapons/firearms/presentation/IKWeaponSystem.h"

namespace Torvane {

namespace {

// Seconds after a reload during which changing by name is refused. After a reload at 10.0, a
// change is accepted from 10.5 on.
constexpr float changeDelayAfterReload = 0.5f;

// Having internal linkage, this helper doesn't clash with those of the same name in other source
// files. It ignores null targets and states already set.
void setShown(const Ref<SceneObject>& target, bool state)
{
    if (target && target->activeSelf() != state) target->setActive(state);
}

// A null object counts as hidden, so callers needn't test for it first.
bool shown(const Ref<SceneObject>& target)
{
    return target && target->activeSelf();
}

}

// ---- Weapons mode ----

void playerWeaponsManager::setWeaponsModeActive(bool state)
{
    // The old state is kept because drawing, the events and the inventory update depend on whether
    // the mode really changed.
    const bool previouslyActive = weaponsModeActive;
    weaponsModeActive = state;

    // These conditions gate only the drawing and putting away. The mode flag has already changed,
    // and the notifications below still run, even when the character is busy or has no weapon.
    if (drawKeepWeaponWhenModeChanged && canMove && !playerIsBusy() && anyWeaponAvailable &&
        (startInitialized || !notActivateWeaponsAtStart)) {
        checkTypeView();
        if (state) {
            // A weapon is drawn only on a real change to the mode with nothing in use yet.
            // drawWeaponsPaused holds back one such draw and is then cleared, so the next
            // activation draws normally.
            if (!previouslyActive && !drawWeaponsPaused && !isUsingWeapons()) checkIfDrawSingleOrDualWeapon();
            drawWeaponsPaused = false;
        } else {
            checkIfKeepSingleOrDualWeapon();
            disableFreeFireModeState();
        }
    }

    // Setting the mode to the value it already has must not repeat the events or the inventory
    // update.
    if (previouslyActive == state) return;
    checkEventsOnStateChange(state);
    if (storePickedWeaponsOnInventory && playerInventoryManager)
        playerInventoryManager->checkToEnableOrDisableQuickAccessSlotsParentOutOfInventoryFromFireWeaponsMode(state);
}

void playerWeaponsManager::checkEventsOnStateChange(bool state)
{
    if (!useEventsOnStateChange) return;
    if (state)
        evenOnStateEnabled();
    else
        eventOnStateDisabled();
}

void playerWeaponsManager::checkIfDrawSingleOrDualWeapon()
{
    if (usingDualWeaponsPreviously) {
        // Cleared whether or not the pair can still be drawn. If one of the two weapons is
        // missing, the code goes on to the single weapon.
        usingDualWeaponsPreviously = false;
        if (currentRightWeaponSystem && currentLeftWeaponSystem) {
            drawDualWeapons();
            return;
        }
    }
    if (!currentIKWeapon || !currentIKWeapon->currentWeapon) return;

    if (!activateWaitOnDrawWeaponWithAnimationOnThirdPerson) {
        drawOrKeepWeaponInput();
        return;
    }
    // The request is used up here, so only one draw goes through the routine; later ones use the
    // direct input path until checkIfDrawWeaponWithAnimationAfterAction sets it again.
    activateWaitOnDrawWeaponWithAnimationOnThirdPerson = false;
    restart(drawWeaponRoutine, drawOrKeepWeaponThirdPersonRoutine());
}

// Prepares the next draw for checkIfDrawSingleOrDualWeapon. The flag is updated only in third
// person with the mode on and a current weapon, and it takes the weapon's own setting for draw
// animations; in other cases it keeps its value.
void playerWeaponsManager::checkIfDrawWeaponWithAnimationAfterAction()
{
    if (weaponsModeActive && !isFirstPersonActive() && currentIKWeapon && currentIKWeapon->currentWeapon)
        activateWaitOnDrawWeaponWithAnimationOnThirdPerson = currentIKWeapon->isUseDrawKeepWeaponAnimationActive();
}

// Tells apart a weapon being carried, which is put away through the keep path, and one in use but
// not carried, which is disabled directly. If neither holds, nothing happens.
void playerWeaponsManager::checkIfKeepSingleOrDualWeapon()
{
    if (isPlayerCarringWeapon()) {
        if (usingDualWeapon) {
            keepDualWeapons();
            // Remembers that a pair was put away, so the next checkIfDrawSingleOrDualWeapon tries
            // the pair before the single weapon.
            usingDualWeaponsPreviously = true;
        } else {
            drawOrKeepWeaponInput();
        }
    } else if (isUsingWeapons()) {
        if (usingDualWeapon) {
            disableCurrentDualWeapon();
            usingDualWeaponsPreviously = true;
        } else {
            disableCurrentWeapon();
        }
    }
}

void playerWeaponsManager::checkIfDisableCurrentWeapon()
{
    // Unlike checkIfKeepSingleOrDualWeapon, this disables the weapon at once even if it is
    // carried, without going through the keep path. A pair is still remembered for the next draw.
    if (!isUsingWeapons()) return;
    if (usingDualWeapon) {
        usingDualWeaponsPreviously = true;
        disableCurrentDualWeapon();
    } else {
        disableCurrentWeapon();
    }
}

// ---- Choosing by name ----

void playerWeaponsManager::selectWeaponByName(std::string_view weaponName, bool drawSelectedWeapon)
{
    // A selection during a weapon movement is dropped, not queued.
    if (currentWeaponIsMoving() || weaponsAreMoving()) return;

    for (int i = 0; i < weaponsList.size(); i++) {
        const Ref<IKWeaponSystem>& weapon = weaponsList[i];
        if (!weapon->weaponEnabled || weapon->getWeaponSystemName() != weaponName) continue;
        // Without a draw request the weapon already chosen is passed over and the search
        // continues. With one, the selection ends if that weapon is in use, and goes on to draw it
        // if it isn't.
        if (i == choosedWeapon && !drawSelectedWeapon) continue;
        if (i == choosedWeapon && isUsingWeapons()) return;

        choosedWeapon = i;
        // choosedWeapon already holds the new index, but currentIKWeapon still refers to the old
        // weapon, so this clears the old one's current state.
        if (currentIKWeapon) currentIKWeapon->setCurrentWeaponState(false);
        if (!isUsingWeapons()) {
            if (drawSelectedWeapon) {
                // weaponChanged has to run before the draw input, so that the input acts on the
                // new weapon. With the weapons mode off, only the choice is recorded and nothing
                // is drawn.
                if (weaponsModeActive) {
                    weaponChanged();
                    drawOrKeepWeaponInput();
                }
            } else {
                weaponChanged();
            }
        } else if (useQuickDrawWeapon && isThirdPersonView) {
            quicChangeWeaponThirdPersonAction();
        } else {
            changingWeapon = true;
        }
        return;
    }
}

void playerWeaponsManager::changeCurrentWeaponByName(std::string weaponName)
{
    // Doesn't stop at the first match: each weapon in the list with this name is passed on with
    // its own key and index.
    for (int i = 0; i < weaponsList.size(); i++) {
        const Ref<IKWeaponSystem>& weapon = weaponsList[i];
        if (weapon->getWeaponSystemName() != weaponName) continue;
        const int key = weapon->getWeaponSystemKeyNumber();
        checkWeaponToChangeByIndex(weapon, key, key, i);
    }
}

void playerWeaponsManager::changeCurrentWeaponByNameCheckingIfReady(std::string weaponName)
{
    // Refuses the change while a reload, a weapon movement or a pause is going on, or shortly
    // after a reload. There is no retry, so the caller has to ask again.
    if (!currentIKWeapon || reloadingWithAnimationActive || currentIKWeapon->moving ||
        currentIKWeapon->isReloadingWeapon() || (pauseManager && pauseManager->isGamePaused()) || weaponsAreMoving() ||
        Time::now() < lastTimeReload + changeDelayAfterReload)
        return;
    changeCurrentWeaponByName(std::move(weaponName));
}

// ---- Pairs ----

void playerWeaponsManager::drawDualWeaponsIfNotCarryingWeapons()
{
    if (!activateDualWeaponsEnabled || !canMove || !weaponsModeActive || playerIsBusy() || !anyWeaponAvailable ||
        usingDualWeapon || !currentIKWeapon || !currentIKWeapon->weaponEnabled)
        return;

    // The current weapon becomes the right one. The left one comes from the inventory if picked
    // weapons are stored there, otherwise from the first listed weapon that isn't part of a pair
    // and has another name.
    const std::string rightName = currentIKWeapon->getWeaponSystemName();
    std::string leftName;
    if (storePickedWeaponsOnInventory) {
        if (playerInventoryManager) leftName = playerInventoryManager->getFirstSingleWeaponSlot(rightName);
    } else {
        for (const Ref<IKWeaponSystem>& weapon : weaponsList) {
            if (!weapon->weaponConfiguredAsDualWeapon && weapon->getWeaponSystemName() != rightName) {
                leftName = weapon->getWeaponSystemName();
                break;
            }
        }
    }
    // An empty name means no partner was found, so the single weapon stays as it is.
    if (leftName.empty()) return;
    changeDualWeapons(rightName, leftName);
    updateWeaponSlotInfo();
}

void playerWeaponsManager::removeWeaponConfiguredAsDualWeaponState(int keyNumberToCheck)
{
    // Covers every enabled weapon on this key and clears the partner's name together with the pair
    // mark.
    for (const Ref<IKWeaponSystem>& weapon : weaponsList)
        if (weapon->weaponEnabled && weapon->getWeaponSystemKeyNumber() == keyNumberToCheck)
            weapon->setWeaponConfiguredAsDualWeaponState(false, "");
}

void playerWeaponsManager::separateDualWeapons()
{
    // Read before the pair is put away, because afterwards the question whether it was carried
    // could no longer be answered. The pair is also put away while usingDualWeapon is still set,
    // so the keep path still sees a pair.
    carryingDualWeaponsPreviously = isPlayerCarringWeapon();
    if (carryingDualWeaponsPreviously) keepDualWeapons();
    usingDualWeapon = false;
    disableDualWeaponStateOnWeapons();
    if (currentRightIKWeapon) currentRightIKWeapon->setWeaponConfiguredAsDualWeaponState(false, "");
    if (currentLeftIkWeapon) currentLeftIkWeapon->setWeaponConfiguredAsDualWeaponState(false, "");
    // These flags describe a change to a single weapon with the old one being put away.
    // changingDualWeapon is cleared so that the change isn't taken for one between pairs.
    changingWeapon = true;
    keepingWeapon = true;
    changingDualWeapon = false;
    changingSingleWeapon = true;
    updateSingleWeaponSlotInfo();
}

void playerWeaponsManager::updateSingleWeaponSlotInfo()
{
    if (!storePickedWeaponsOnInventory || !playerInventoryManager) return;
    playerInventoryManager->updateSingleWeaponSlotInfo(currentRighWeaponName, currentLeftWeaponName);
    // Refreshes the index before the icon call below uses it; in the other order the icon would be
    // chosen with the old index.
    updateCurrentChoosedDualWeaponIndex();
    playerInventoryManager->updateWeaponCurrentlySelectedIcon(chooseDualWeaponIndex, true);
}

// ---- Secondary, forward and backward actions ----

void playerWeaponsManager::activateSecondaryAction()
{
    // forDrawnFiringComponents receives the action as a callback, so the handlers in this group
    // differ only in the call they make on a firing component.
    forDrawnFiringComponents([](playerWeaponSystem& weapon) { weapon.activateSecondaryAction(); });
}

void playerWeaponsManager::activateSecondaryActionOnDownPress()
{
    forDrawnFiringComponents([](playerWeaponSystem& weapon) { weapon.activateSecondaryActionOnDownPress(); });
}

void playerWeaponsManager::activateSecondaryActionOnUpPress()
{
    forDrawnFiringComponents([](playerWeaponSystem& weapon) { weapon.activateSecondaryActionOnUpPress(); });
}

void playerWeaponsManager::activateSecondaryActionOnUpHold()
{
    forDrawnFiringComponents([](playerWeaponSystem& weapon) { weapon.activateSecondaryActionOnUpHold(); });
}

void playerWeaponsManager::activateForwardAcion()
{
    forDrawnFiringComponents([](playerWeaponSystem& weapon) { weapon.activateForwardAcion(); });
}

void playerWeaponsManager::activateBackwardAcion()
{
    forDrawnFiringComponents([](playerWeaponSystem& weapon) { weapon.activateBackwardAcion(); });
}

// ---- The upper body ----

void playerWeaponsManager::checkSetExtraRotationRoutine(bool state)
{
    if (ignoreUpperBodyRotationSystem) return;
    // Goes through restart with the stored routine handle, so a new rotation replaces the one in
    // progress instead of running beside it.
    restart(changeExtraRotation, setExtraRotation(state));
}

void playerWeaponsManager::stopSetExtraRotationRoutine()
{
    stopRoutine(changeExtraRotation);
}

void playerWeaponsManager::checkShakeUpperBodyRotationRoutine(float extraAngleValue, float speedValue)
{
    if (!ignoreUpperBodyRotationSystem && upperBodyRotationManager)
        upperBodyRotationManager->checkShakeUpperBodyRotationCoroutine(extraAngleValue, speedValue);
}

void playerWeaponsManager::checkDualWeaponShakeUpperBodyRotationRoutine(float extraAngleValue, float speedValue,
                                                                        bool isRightWeapon)
{
    // The sign comes from the side alone, whatever sign the caller gave. An angle of -5 becomes 5
    // for the right weapon, and 5 becomes -5 for the left.
    const float angle = isRightWeapon ? Math::abs(extraAngleValue) : -Math::abs(extraAngleValue);
    checkShakeUpperBodyRotationRoutine(angle, speedValue);
}

void playerWeaponsManager::checkUpperBodyRotationSystemValues(bool state)
{
    if (!upperBodyRotationManager) return;
    upperBodyRotationSystem& upperBody = *upperBodyRotationManager;

    if (setUpperBodyBendingMultiplier) {
        if (state) {
            upperBody.setHorizontalBendingMultiplierValue(horizontalBendingMultiplier);
            upperBody.setVerticalBendingMultiplierValue(verticalBendingMultiplier);
        } else {
            upperBody.setOriginalHorizontalBendingMultiplier();
            upperBody.setOriginalVerticalBendingMultiplier();
        }
    } else {
        // In this branch -1 means there is no multiplier to undo. Each original value is restored
        // once and the field set to -1, so later calls leave the upper body's multipliers alone.
        if (horizontalBendingMultiplier != -1) upperBody.setOriginalHorizontalBendingMultiplier();
        if (verticalBendingMultiplier != -1) upperBody.setOriginalVerticalBendingMultiplier();
        horizontalBendingMultiplier = -1;
        verticalBendingMultiplier = -1;
    }

    // The clamps are sent only when following is turned on. Turning it off clears the follow state
    // and leaves the clamp settings as they were.
    if (followFullRotationPointDirection && state) {
        upperBody.setFollowFullRotationPointDirectionState(true);
        upperBody.setUseFollowFullRotationClampState(true);
        upperBody.setNewFollowFullRotationClampX(followFullRotationClampX);
        upperBody.setNewFollowFullRotationClampY(followFullRotationClampY);
        upperBody.setNewFollowFullRotationClampZ(followFullRotationClampZ);
    } else {
        upperBody.setFollowFullRotationPointDirectionState(false);
    }
}

void playerWeaponsManager::enableOrDisableIKUpperBodyExternally(bool state)
{
    // When the upper body system is ignored, head tracking takes its place. Its smooth disable
    // gets the opposite state, so it is set as aiming ends.
    if (ignoreUpperBodyRotationSystem) {
        if (headTrackManager) {
            headTrackManager->setHeadTrackActiveWhileAimingState(state);
            headTrackManager->setSmoothHeadTrackDisableState(!state);
        }
        return;
    }
    if (pauseUpperBodyRotationSystemActive || !upperBodyRotationManager) return;
    checkSetExtraRotationRoutine(state);
    upperBodyRotationManager->enableOrDisableIKUpperBody(state);
    checkUpperBodyRotationSystemValues(state);
    // Only ever switched on here; turning the upper body off does not clear it in this method.
    if (state) upperBodyRotationManager->setUsingWeaponRotationPointState(true);
}

void playerWeaponsManager::setHorizontalMaxAngleDifference(float value)
{
    if (upperBodyRotationManager) upperBodyRotationManager->setHorizontalMaxAngleDifference(value);
}

void playerWeaponsManager::setVerticalMaxAngleDifference(float value)
{
    if (upperBodyRotationManager) upperBodyRotationManager->setVerticalMaxAngleDifference(value);
}

void playerWeaponsManager::setOriginalHorizontalMaxAngleDifference()
{
    if (upperBodyRotationManager) upperBodyRotationManager->setOriginalHorizontalMaxAngleDifference();
}

void playerWeaponsManager::setOriginalVerticalMaxAngleDifference()
{
    if (upperBodyRotationManager) upperBodyRotationManager->setOriginalVerticalMaxAngleDifference();
}

void playerWeaponsManager::checkUseCustomCameraStateOnAim()
{
    if (!playerCameraManager || playerCameraManager->isUseCustomThirdPersonAimActivePaused()) return;
    // A pair has one camera state, taken from the right weapon's third-person settings.
    const Ref<IKWeaponSystem> weapon = usingDualWeapon ? currentRightIKWeapon : currentIKWeapon;
    if (!weapon) return;

    const IKWeaponInfo& hold = *weapon->thirdPersonWeaponInfo;
    // Standing and crouching are handled separately, so a weapon can supply a custom aim state for
    // one and not the other. This method only turns the states on.
    if (hold.useCustomThirdPersonAimActive)
        playerCameraManager->setUseCustomThirdPersonAimActiveState(true, hold.customDefaultThirdPersonAimRightStateName,
                                                                   hold.customDefaultThirdPersonAimLeftStateName);
    if (hold.useCustomThirdPersonAimCrouchActive)
        playerCameraManager->setUseCustomThirdPersonAimCrouchActiveState(
            true, hold.customDefaultThirdPersonAimRightCrouchStateName,
            hold.customDefaultThirdPersonAimLeftCrouchStateName);
}

// ---- Cursor and reticles ----

void playerWeaponsManager::enableOrDisableRegularWeaponCursor(bool state)
{
    setShown(weaponCursorRegular, state);
}

// Keeps the plain cursor and the weapon's custom reticle from showing together. Without a custom
// reticle the given cursor follows the state; with one, the reticle takes the cursor's place.
void playerWeaponsManager::checkRegularCustomWeaponReticle(Ref<SceneObject> cursor, bool state,
                                                           bool weaponReticleActive)
{
    // With neither a weapon nor a pair there is nothing to decide, and the cursor stays as the
    // caller set it.
    if (!currentWeaponSystem && !usingDualWeapon) return;

    const Ref<playerWeaponSystem> weapon = usingDualWeapon ? currentRightWeaponSystem : currentWeaponSystem;
    // A pair uses the right weapon's reticle settings and ignores weaponReticleActive. A single
    // weapon needs both that argument and its own custom reticle option.
    const bool customReticle =
        weapon && (usingDualWeapon || weaponReticleActive) && weapon->weaponSettings.useCustomReticle;
    if (!customReticle) {
        setShown(weaponCustomReticle, false);
        setShown(cursor, state);
        return;
    }
    if (!state) {
        setShown(weaponCustomReticle, false);
        return;
    }
    setShown(weaponCustomReticle, true);
    setShown(cursor, false);
    if (!weaponCustomReticle) return;
    if (const Ref<RawImage> image = weaponCustomReticle->getComponent<RawImage>()) {
        const weaponInfo& settings = weapon->weaponSettings;
        // The aiming texture needs both the weapon's option and an actual aim; otherwise the
        // regular one is used. It is chosen only when this method runs, so a change of aim needs
        // another call.
        image->setTexture(settings.useAimCustomReticle && isAimingWeapons() ? settings.aimCustomReticle
                                                                            : settings.regularCustomReticle);
    }
}

void playerWeaponsManager::checkIfAnyReticleActive()
{
    if (!weaponCursor) return;
    // The regular, aiming and custom reticles count only while the general cursor is on as well.
    // The unable-to-shoot mark counts by itself.
    const bool anyShown =
        (shown(weaponCursor) &&
         (shown(weaponCursorRegular) || shown(weaponCursorAimingInFirstPerson) || shown(weaponCustomReticle))) ||
        shown(weaponCursorUnableToShoot);
    checkUpdateReticleActiveState(anyShown);
}

void playerWeaponsManager::checkUpdateReticleActiveState(bool state)
{
    if (playerCameraManager) playerCameraManager->checkUpdateReticleActiveState(state);
}

void playerWeaponsManager::enableOrDisableWeaponCursorUnableToShoot(bool state)
{
    if (!weaponCursorRegular) return;
    // With a pair, the mark appears only if both weapons are blocked by a surface, since one free
    // gun can still fire. Clearing the mark skips this test.
    if (usingDualWeapon && state) {
        const bool rightBlocked = currentRightIKWeapon && currentRightIKWeapon->surfaceDetected;
        const bool leftBlocked = currentLeftIkWeapon && currentLeftIkWeapon->surfaceDetected;
        if (!rightBlocked || !leftBlocked) return;
    }

    if (state) {
        // The states are read before the cursors are hidden; read afterwards they would both be
        // false and nothing would come back when the mark is cleared.
        weaponCursorRegularPreviouslyEnabled = shown(weaponCursorRegular);
        weaponCursorAimingInFirstPersonPreviouslyEnabled = shown(weaponCursorAimingInFirstPerson);
        setShown(weaponCursorRegular, false);
        setShown(weaponCursorAimingInFirstPerson, false);
        setShown(weaponCustomReticle, false);
    } else {
        setShown(weaponCursorRegular, weaponCursorRegularPreviouslyEnabled);
        setShown(weaponCursorAimingInFirstPerson, weaponCursorAimingInFirstPersonPreviouslyEnabled);
        // Still subject to weaponCursorActive: if weapon cursors are turned off, this keeps the
        // general cursor hidden.
        enableOrDisableGeneralWeaponCursor(true);
    }

    // Each view has its own option for the mark. It decides only whether the mark is shown; the
    // other cursors were hidden or restored above in any case.
    const bool allowed = (carryingWeaponInThirdPerson && useWeaponCursorUnableToShootThirdPerson) ||
                         (carryingWeaponInFirstPerson && useWeaponCursorUnableToShootFirstPerson);
    setShown(weaponCursorUnableToShoot, allowed && state);
}

// A state of true means locked, which is normal play, and false hands the cursor to the player.
// Calls that concern play take the state as it is, while those for the free cursor and the menu
// take its opposite.
void playerWeaponsManager::lockOrUnlockCursor(bool state)
{
    cursorLocked = state;
    if (pauseManager) {
        menuPause& pause = *pauseManager;
        pause.showOrHideCursor(!state);
        pause.changeCameraState(state);
        pause.setHeadBobPausedState(!state);
        pause.openOrClosePlayerMenu(!state, nullptr, false);
        pause.usingDeviceState(!state);
    }
    setLastTimeFired();
    setLastTimeMoved();
    // The weapon cursor and the grab cursor are updated even without a pause manager, which is why
    // that manager is tested a second time below.
    enableOrDisableGeneralWeaponCursor(state);
    if (grabObjectsManager) grabObjectsManager->enableOrDisableGeneralCursorFromExternalComponent(state);
    if (!pauseManager) return;
    pauseManager->enableOrDisableDynamicElementsOnScreen(state);
    pauseManager->showOrHideMouseCursorController(!state);

    auto hidesHUD = [](const Ref<IKWeaponSystem>& weapon) { return weapon && weapon->disableHUDWhenCursorUnlocked; };
    // For a pair, one weapon that asks for it is enough to hide the HUD. Locking the cursor again
    // passes true through the same call, which brings the HUD back.
    const bool hideHUD =
        usingDualWeapon ? hidesHUD(currentRightIKWeapon) || hidesHUD(currentLeftIkWeapon) : hidesHUD(currentIKWeapon);
    if (hideHUD) pauseManager->enableOrDisablePlayerHUD(state);
    pauseManager->checkEnableOrDisableTouchZoneList(state);
}

// ---- Input gates ----

bool playerWeaponsManager::canUseWeaponsInput()
{
    // A pair counts as ready by itself; a single weapon must be marked as the current one.
    const bool weaponReady = (currentIKWeapon && currentIKWeapon->currentWeapon) || usingDualWeapon;
    return canMove && weaponsModeActive && !playerCurrentlyBusy && anyWeaponAvailable && weaponReady &&
           !(playerManager && (playerManager->usingGenericModelActive || playerManager->closeCombatAttackInProcess));
}

bool playerWeaponsManager::canUseCarriedWeaponsInput()
{
    // Adds that a weapon must be in use, while canUseWeaponsInput also accepts one that is still
    // put away.
    return canUseWeaponsInput() && isUsingWeapons();
}

bool playerWeaponsManager::playerCanAIm()
{
    if (currentIKWeapon && currentIKWeapon->isReloadingWeapon()) return false;
    // Third person in the air is the one case limited here, unless aiming in the air is allowed.
    // There the answer is whether an aim is already active, so an aim begun on the ground can go
    // on but a new one can't start.
    if (canAimOnAirThirdPerson || !isThirdPersonView || playerOnGround) return true;
    return aimingInThirdPerson;
}

void playerWeaponsManager::stopFreeFireOnDrawWeaponWithAnimation()
{
    if (!isUsingFreeFireMode()) return;
    // The hold-to-shoot routine is stopped before firing and aiming are reset, so it can't go on
    // firing after the reset.
    if (holdShootActive) stopUpdateHoldShootWeaponRoutine();
    resetWeaponFiringAndAimingIfPlayerDisabled();
}

void playerWeaponsManager::stopUpdateHoldShootWeaponRoutine()
{
    stopRoutine(holdShootWeaponRoutine);
    // stopRoutine ends the routine before its own code could clear the flag, so the flag is
    // cleared here.
    holdShootActive = false;
}

// ---- One- and two-handed wield ----

void playerWeaponsManager::setCurrentWeaponAsOneHandWield()
{
    if (!currentIKWeapon) return;
    // One-handed use of a single gun relies on the weapon's dual state, although the manager's
    // usingDualWeapon stays unchanged. The rotation is read again last because the wield has just
    // changed.
    currentIKWeapon->setUsingDualWeaponState(true);
    currentIKWeapon->setCurrentWeaponAsOneHandWield();
    getCurrentWeaponRotation(currentIKWeapon);
}

void playerWeaponsManager::setCurrentWeaponAsTwoHandsWield()
{
    if (!currentIKWeapon) return;
    // Undoes setCurrentWeaponAsOneHandWield in the same order: state, wield, then rotation.
    currentIKWeapon->setUsingDualWeaponState(false);
    currentIKWeapon->setCurrentWeaponAsTwoHandsWield();
    getCurrentWeaponRotation(currentIKWeapon);
}

// ---- The controller's speeds while a weapon is carried ----

void playerWeaponsManager::setPlayerControllerMovementValues(bool useNewCarrySpeed, float newCarrySpeed)
{
    // Without a carry speed of its own, the weapon leaves the controller's speed untouched. In
    // third person the speed is limited to 0 to 1, so 1.5 becomes 1, while first person receives
    // 1.5 unchanged.
    if (!useNewCarrySpeed || !playerManager) return;
    if (isFirstPersonActive())
        playerManager->setNoAnimatorGeneralMovementSpeed(newCarrySpeed, false);
    else
        playerManager->setAnimatorGeneralMovementSpeed(Math::clamp01(newCarrySpeed), false);
}

void playerWeaponsManager::setPlayerControllerCanRunValue(bool canRun)
{
    if (!playerManager) return;
    if (isFirstPersonActive())
        playerManager->setNoAnimatorCanRunState(canRun, false);
    else
        playerManager->setAnimatorCanRunState(canRun, false);
}

void playerWeaponsManager::setPlayerControllerMovementOriginalValues()
{
    if (!playerManager) return;
    // Resets the speed to 1 and allows running, but only through the setters of the view active
    // now. The last argument is true here, where the carry setters above pass false.
    if (isFirstPersonActive()) {
        playerManager->setNoAnimatorGeneralMovementSpeed(1, true);
        playerManager->setNoAnimatorCanRunState(true, true);
    } else {
        playerManager->setAnimatorGeneralMovementSpeed(1, true);
        playerManager->setAnimatorCanRunState(true, true);
    }
}

void playerWeaponsManager::setPlayerControllerCurrentIdleIDValue(int idleID)
{
    if (playerManager) playerManager->setCurrentIdleIDValue(idleID);
}

// ---- Small queries and forwards ----

void playerWeaponsManager::updateCanMoveValue()
{
    // A dead player or a missing controller gives false, so the inputs that check canMove are
    // closed in both cases.
    canMove = !playerIsDead && playerManager && playerManager->canMove;
}

void playerWeaponsManager::resetWeaponHandIKWeight()
{
    if (IKManager) IKManager->resetWeaponHandIKWeight();
}

void playerWeaponsManager::setVisibleToAIState(bool state)
{
    if (playerManager) playerManager->setVisibleToAIState(state);
}

void playerWeaponsManager::externalForce(Vec3 direction)
{
    if (playerManager) playerManager->externalForce(direction);
}

void playerWeaponsManager::setShotCameraNoise(Vec2 noise)
{
    if (playerCameraManager) playerCameraManager->setShotCameraNoise(noise);
}

void playerWeaponsManager::setCameraPositionMouseWheelEnabledState(bool state)
{
    if (playerCameraManager) playerCameraManager->setCameraPositionMouseWheelEnabledState(state);
}

void playerWeaponsManager::changeCameraStateInPauseManager(bool state)
{
    if (pauseManager) pauseManager->changeCameraState(state);
}

Ref<Camera> playerWeaponsManager::getMainCamera()
{
    // The lookup is cached once a camera is found. If the camera isn't there yet,
    // mainCameraAssigned stays false and the next call tries again.
    if (!mainCameraAssigned && playerCameraManager) {
        mainCamera = playerCameraManager->getMainCamera();
        if (mainCamera) mainCameraTransform = mainCamera->transform();
        mainCameraAssigned = mainCamera != nullptr;
    }
    return mainCamera;
}

Ref<Transform> playerWeaponsManager::getMainCameraTransform()
{
    // Called for its side effect of filling mainCameraTransform; the result is null while no
    // camera has been found.
    getMainCamera();
    return mainCameraTransform;
}

Ref<Transform> playerWeaponsManager::getPlayerManagersParentObject()
{
    if (!playerManager || !playerManager->playerManagersParentGameObject) return nullptr;
    return playerManager->playerManagersParentGameObject->transform();
}

bool playerWeaponsManager::isUsingScreenSpaceCamera()
{
    return playerCameraManager && playerCameraManager->isUsingScreenSpaceCamera();
}

bool playerWeaponsManager::isCameraPlacedInFirstPerson()
{
    return playerCameraManager && playerCameraManager->isCameraPlacedInFirstPerson();
}

Vec2 playerWeaponsManager::getMainCanvasSizeDelta()
{
    return playerCameraManager ? playerCameraManager->getMainCanvasSizeDelta() : Vec2();
}

Vec3 playerWeaponsManager::getCurrentNormal()
{
    // Without a controller the world's up direction is returned, as for a character standing on
    // level ground.
    return playerManager ? playerManager->getCurrentNormal() : Vec3::up;
}

bool playerWeaponsManager::isPlayerOnZeroGravityMode()
{
    return playerManager && playerManager->isPlayerOnZeroGravityMode();
}

Ref<SceneObject> playerWeaponsManager::getPlayerObject()
{
    return playerManager ? playerManager->object() : Ref<SceneObject>();
}

Ref<Transform> playerWeaponsManager::getCurrentWeaponTransform()
{
    return currentWeaponSystem ? currentWeaponSystem->transform() : Ref<Transform>();
}

int playerWeaponsManager::getNumberOfWeaponsAvailable()
{
    int owned = 0;
    for (const Ref<IKWeaponSystem>& weapon : weaponsList)
        if (weapon->weaponEnabled) owned++;
    return owned;
}

bool playerWeaponsManager::isPlayerUsingWeapon(std::string_view weaponName) const
{
    // While a pair is used, either of its names matches and the single weapon's name is not
    // considered.
    if (usingDualWeapon) return currentRighWeaponName == weaponName || currentLeftWeaponName == weaponName;
    return currentWeaponName == weaponName;
}

bool playerWeaponsManager::currentWeaponUsesHeadLookWhenAiming() const
{
    const Ref<IKWeaponSystem> weapon = usingDualWeapon ? currentRightIKWeapon : currentIKWeapon;
    // A pair is judged by its right weapon alone. A single weapon must also have been located,
    // which a pair doesn't need.
    return weapon && (usingDualWeapon || currentIKWeaponLocated) && weapon->headLookWhenAiming;
}

float playerWeaponsManager::getCurrentWeaponHeadLookSpeed() const
{
    const Ref<IKWeaponSystem> weapon = usingDualWeapon ? currentRightIKWeapon : currentIKWeapon;
    // Returns 0 when no weapon qualifies, under the same conditions as
    // currentWeaponUsesHeadLookWhenAiming.
    return weapon && (usingDualWeapon || currentIKWeaponLocated) ? weapon->headLookSpeed : 0;
}

Vec3 playerWeaponsManager::getCurrentHeadLookTargetPosition() const
{
    const Ref<IKWeaponSystem> weapon = usingDualWeapon ? currentRightIKWeapon : currentIKWeapon;
    // The zero vector stands for having no target, so callers should ask
    // currentWeaponUsesHeadLookWhenAiming before relying on this position.
    if (!weapon || (!usingDualWeapon && !currentIKWeaponLocated) || !weapon->currentHeadLookTarget) return Vec3::zero;
    return weapon->currentHeadLookTarget->position();
}

}
