/*
 * Draws weapons and puts them away in either view, and keeps the carrying flags that the rest of
 * the manager relies on. Requests go through drawOrKeepWeapon, which picks the view and refreshes
 * ammo and slot display after a draw. In third person the arm IK starts the draw and calls back
 * weaponReadyToMove when the weapon should follow, while the quick variants move it at once. The
 * carrying flag is set before those steps, because the callbacks read it to tell a draw from a
 * keep. Putting a weapon away also ends an aim that is still up.
 */
#include "camera/rig/playerCamera.h"
#include "character/controller/playerController.h"
#include "character/ik/IKSystem.h"
#include "character/ik/headTrack.h"
#include "weapons/firearms/firing/firearm/playerWeaponSystem.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"
#include "weapons/firearms/presentation/IKWeaponSystem.h"

namespace Torvane {

namespace {

// How long all weapon inputs wait after an action before its weapon is drawn again with an animation.
constexpr float drawAfterActionDelay = 0.6f;

}

// Toggles by the flag of the active view only; the other view's flag isn't looked at.
void playerWeaponsManager::drawOrKeepWeaponInput()
{
    const bool carryingInThisView = isThirdPersonView ? carryingWeaponInThirdPerson : carryingWeaponInFirstPerson;
    drawOrKeepWeapon(!carryingInThisView);
}

// Serves both directions despite its name: a drawn weapon is put away by the same call. Nothing
// happens while the weapon is moving, so a second press can't reverse a draw halfway.
void playerWeaponsManager::inputDrawWeapon()
{
    if (!generalWeaponsInputActive || !canMove || !weaponsModeActive || playerIsBusy() || !anyWeaponAvailable ||
        !currentIKWeapon || !currentIKWeapon->currentWeapon || usingDualWeapon || currentIKWeapon->moving)
        return;

    IKWeaponSystem& weapon = *currentIKWeapon;
    // A weapon set up as half of a pair brings its partner along. The right-hand name goes first,
    // so a left-hand weapon passes its partner's name before its own.
    if (weapon.weaponConfiguredAsDualWeapon) {
        chooseDualWeaponIndex = weapon.getWeaponSystemKeyNumber();
        const std::string name = weapon.getWeaponSystemName();
        if (weapon.usingRightHandDualWeapon)
            changeDualWeapons(name, weapon.linkedDualWeaponName);
        else
            changeDualWeapons(weapon.linkedDualWeaponName, name);
    } else {
        drawOrKeepWeaponInput();
    }
    disableFreeFireModeState();
    // The input has now been acted on, so requests still waiting are dropped; one left over could
    // undo it.
    drawWhenItIsReady = false;
    keepWhenItIsReady = false;
}

void playerWeaponsManager::drawOrKeepWeapon(bool state)
{
    if (isThirdPersonView) {
        drawOrKeepWeaponThirdPerson(state);
    } else {
        drawOrKeepWeaponFirstPerson(state);
        // Only first person sets the carry state here; the third person path does it at a
        // different point for each of its variants.
        if (currentWeaponSystem) currentWeaponSystem->setWeaponCarryState(false, state);
    }

    // Needed after a draw only, when the ammo count and the chosen slot have to match the weapon
    // in hand.
    if (state) {
        checkIfWeaponUseAmmoFromInventory();
        const Ref<IKWeaponSystem> shown = usingDualWeapon ? currentRightIKWeapon : currentIKWeapon;
        if (shown) checkShowWeaponSlotsParentWhenWeaponSelected(shown->getWeaponSystemKeyNumber());
        updateCurrentChoosedDualWeaponIndex();
        checkToUpdateInventoryWeaponAmmoText();
    }

    setLastTimeFired();
    lastTimeWeaponUsed = Time::now();
    lastTimeDrawWeapon = Time::now();
}

void playerWeaponsManager::drawOrKeepWeaponThirdPerson(bool state)
{
    if (!currentIKWeapon || !currentWeaponSystem) return;
    // Outside weapons mode nothing is drawn; a drawn weapon can still be put away.
    if (!weaponsModeActive && state) {
        currentWeaponSystem->setWeaponCarryState(false, false);
        return;
    }

    if (!cursorLocked) lockOrUnlockCursor(true);

    if (playerManager && !playerManager->canCrouchWhenUsingWeaponsOnThirdPerson && playerManager->crouching) {
        playerManager->crouch();
        // Still crouching means the player couldn't stand up, so the weapon stays as it is,
        // whether it was to be drawn or put away.
        if (playerManager->crouching) return;
    }

    // Besides the general setting, a pair can ask for the quick path through its current weapon.
    if (useQuickDrawWeapon || (usingDualWeapon && currentIKWeapon->isQuickDrawKeepDualWeaponActive())) {
        if (!state) {
            quickKeepWeaponThirdPersonAction();
            enableOrDisableWeaponCursor(false);
            return;
        }
        quickDrawWeaponThirdPersonAction();
        // Must follow the quick draw, which ends by turning the cursor off.
        enableOrDisableWeaponCursor(true);
        return;
    }

    currentWeaponSystem->setWeaponCarryState(state, false);
    // Set before the weapon is moved, because weaponReadyToMove and
    // weaponReadyToMoveDirectlyOnDrawHand take their direction from this flag.
    setCarryingWeaponInThirdPersonState(state);
    enableOrDisableWeaponsHUD(carryingWeaponInThirdPerson);
    if (!usingDualWeapon) getCurrentWeapon();

    // Bound after getCurrentWeapon, so a weapon changed by that call is the one used below.
    IKWeaponSystem& weapon = *currentIKWeapon;
    playerWeaponSystem& weaponSystem = *currentWeaponSystem;
    if (!state) {
        weaponSystem.enableHUD(false);
        // The flag is cleared before the jump check, which reads it. In the other order, jumping
        // could stay disabled after the weapon is away.
        if (aimingInThirdPerson) {
            activateOrDeactivateAimMode(false);
            aimingInThirdPerson = false;
            checkPlayerCanJumpWhenAimingState();
            enableOrDisableGrabObjectsManager(false);
        }
        weaponSystem.setWeaponAimState(false, false);
        if (IKManager)
            IKManager->setIKWeaponState(false, weapon.thirdPersonWeaponInfo, false, weapon.getWeaponSystemName());
        // Skipped if the weapon never left its holster. Weapons with quick draw and no animation
        // go straight from the hand; the others take the normal way back.
        if (weapon.carrying) {
            const IKWeaponInfo& hold = *weapon.thirdPersonWeaponInfo;
            if (hold.useQuickDrawKeepWeapon && !hold.useDrawKeepWeaponAnimation)
                weaponReadyToMoveDirectlyOnDrawHand();
            else
                weaponReadyToMove();
        }
        enableOrDisableWeaponCursor(false);
        setAimAssistInThirdPersonState();
        return;
    }

    updateWeaponHUDInfo();
    updateAmmo();
    weapon.checkWeaponSidePosition();
    // Only the arm starts here. The weapon itself follows when the IK calls back.
    if (IKManager) IKManager->setIKWeaponState(true, weapon.thirdPersonWeaponInfo, true, weapon.getWeaponSystemName());
    enableOrDisableWeaponCursor(true);
}

// Puts the weapon in hand without waiting for the arm IK. The cursor is left off, so a caller that
// wants it shown turns it on afterwards.
void playerWeaponsManager::quickDrawWeaponThirdPersonAction()
{
    if (playerManager && !playerManager->canCrouchWhenUsingWeaponsOnThirdPerson && playerManager->crouching) {
        playerManager->crouch();
        if (playerManager->crouching) return;
    }
    if (playerCameraManager) playerCameraManager->setOriginalRotationSpeed();
    setCarryingWeaponInThirdPersonState(true);
    getCurrentWeapon();
    enableOrDisableWeaponsHUD(true);
    updateWeaponHUDInfo();
    updateAmmo();
    if (usingDualWeapon && IKManager) IKManager->setUsingDualWeaponState(true);
    if (!currentIKWeapon || !currentWeaponSystem) return;

    currentIKWeapon->quickDrawWeaponThirdPersonAction();
    currentWeaponSystem->setPauseDrawKeepWeaponSound();
    currentWeaponSystem->setWeaponCarryState(true, false);
    if (IKManager) IKManager->quickDrawWeaponState(currentIKWeapon->thirdPersonWeaponInfo);
    enableOrDisableWeaponCursor(false);
    if (!usingDualWeapon) currentIKWeapon->checkHandsPosition();
    const Ref<IKWeaponSystem> shown = usingDualWeapon ? currentRightIKWeapon : currentIKWeapon;
    if (shown) checkShowWeaponSlotsParentWhenWeaponSelected(shown->getWeaponSystemKeyNumber());
}

// Reverse of the quick draw. The carrying flag and the HUD are cleared even if there is no current
// weapon, so the manager can't go on counting one as carried.
void playerWeaponsManager::quickKeepWeaponThirdPersonAction()
{
    setCarryingWeaponInThirdPersonState(false);
    enableOrDisableWeaponsHUD(false);
    if (!currentIKWeapon || !currentWeaponSystem) return;

    IKWeaponSystem& weapon = *currentIKWeapon;
    playerWeaponSystem& weaponSystem = *currentWeaponSystem;
    weaponSystem.enableHUD(false);
    if (IKManager) {
        IKManager->setIKWeaponState(false, weapon.thirdPersonWeaponInfo, false, weapon.getWeaponSystemName());
    }
    weapon.quickKeepWeaponThirdPersonAction();
    if (IKManager) IKManager->stopIKWeaponsActions();
    weaponSystem.setPauseDrawKeepWeaponSound();
    weaponSystem.setWeaponCarryState(false, false);
    enableOrDisableWeaponCursor(false);
    if (playerCameraManager) playerCameraManager->setOriginalRotationSpeed();

    // An aim still up is ended by the same steps as in the slower keep, with the flag cleared
    // before the jump check.
    if (aimingInThirdPerson) {
        activateOrDeactivateAimMode(false);
        aimingInThirdPerson = false;
        checkPlayerCanJumpWhenAimingState();
        enableOrDisableGrabObjectsManager(false);
        weaponSystem.setWeaponAimState(false, false);
        const bool lowersSpeed =
            fullBodyAwarenessActive ? weapon.useLowerRotationSpeedAimed : weapon.useLowerRotationSpeedAimedThirdPerson;
        if (lowersSpeed && playerCameraManager) playerCameraManager->setOriginalRotationSpeed();
    }
    // Comes last, when aimingInThirdPerson is already false, so the aim assist is told to let go
    // of its target.
    setAimAssistInThirdPersonState();
}

// Draws or puts away in first person. Drawing needs weapons mode, putting away doesn't.
void playerWeaponsManager::drawOrKeepWeaponFirstPerson(bool state)
{
    if (!weaponsModeActive && state) return;
    if (!currentIKWeapon || !currentWeaponSystem) return;

    // Switched off and on again, it ends enabled.
    enableOrDisableWeaponsCamera(false);
    enableOrDisableWeaponsCamera(true);
    if (!cursorLocked) lockOrUnlockCursor(true);

    setCarryingWeaponInFirstPersonState(state);
    enableOrDisableWeaponsHUD(state);
    if (!usingDualWeapon) getCurrentWeapon();

    IKWeaponSystem& weapon = *currentIKWeapon;
    if (state) {
        updateWeaponHUDInfo();
        updateAmmo();
        // If the player is zoomed in, the weapon camera is moved to the main camera's current
        // field of view so that the two match.
        if (playerCameraManager && playerCameraManager->usingZoomOn && mainCamera)
            changeWeaponsCameraFov(true, mainCamera->fieldOfView, weapon.aimFovSpeed);
    } else {
        // An aim doesn't outlive the weapon: the flag, the weapon system and the camera are all
        // set back before the weapon goes away.
        if (aimingInFirstPerson) {
            aimingInFirstPerson = false;
            currentWeaponSystem->setWeaponAimState(false, false);
            changeCameraFov(false);
        }
        if (IKManager) IKManager->setUsingWeaponsState(false);
    }

    weapon.drawOrKeepWeaponFirstPerson(carryingWeaponInFirstPerson);
    enableOrDisableWeaponCursor(state);
    currentWeaponSystem->enableHUD(carryingWeaponInFirstPerson);
}

// Keeps the controller and the head track in step with the flag, so change the flag through here
// and not directly. With full body awareness, carrying sets the camera body weight to 1 and
// putting away restores the original.
void playerWeaponsManager::setCarryingWeaponInThirdPersonState(bool state)
{
    carryingWeaponInThirdPerson = state;
    if (fullBodyAwarenessActive) checkExtraColliderOnFireWeaponOnFBA(state);
    // The player counts as using weapons while either view carries one, so clearing one flag
    // doesn't end that state if the other is still set.
    if (playerManager)
        playerManager->setPlayerUsingWeaponsState(carryingWeaponInThirdPerson || carryingWeaponInFirstPerson);
    if (fullBodyAwarenessActive && headTrackManager) {
        if (state)
            headTrackManager->setCameraBodyWeightValue(1);
        else
            headTrackManager->setOriginalCameraBodyWeightValue();
    }
}

void playerWeaponsManager::setCarryingWeaponInFirstPersonState(bool state)
{
    carryingWeaponInFirstPerson = state;
    if (playerManager)
        playerManager->setPlayerUsingWeaponsState(carryingWeaponInThirdPerson || carryingWeaponInFirstPerson);
}

// ---- Called back by the arm IK and the weapon ----

void playerWeaponsManager::weaponReadyToMove()
{
    // The same callback serves both directions: the flag says whether the weapon comes out or goes
    // back.
    if (currentIKWeapon) currentIKWeapon->drawOrKeepWeaponThirdPerson(carryingWeaponInThirdPerson);
}

void playerWeaponsManager::weaponReadyToMoveDirectlyOnDrawHand()
{
    if (currentIKWeapon) currentIKWeapon->placeWeaponDirectlyOnDrawHand(carryingWeaponInThirdPerson);
}

void playerWeaponsManager::grabWeaponWithNoDrawHand()
{
    if (IKManager && currentIKWeapon)
        IKManager->setIKWeaponState(carryingWeaponInThirdPerson, currentIKWeapon->thirdPersonWeaponInfo, false,
                                    currentIKWeapon->getWeaponSystemName());
}

void playerWeaponsManager::enableOrDisableIKOnHands(bool state)
{
    forDrawnWeapons([state](IKWeaponSystem& weapon) { weapon.enableOrDisableIKOnHands(state); });
}

void playerWeaponsManager::checkIfWeaponUseAmmoFromInventory()
{
    // With nothing in use or carried, there is no count to refresh.
    if (!isUsingWeapons() && !isPlayerCarringWeapon()) return;
    if (usingDualWeapon) {
        setWeaponRemainAmmoFromInventory(currentRightWeaponSystem);
        setWeaponRemainAmmoFromInventory(currentLeftWeaponSystem);
    } else {
        setWeaponRemainAmmoFromInventory(currentWeaponSystem);
    }
}

// ---- The AI ----

void playerWeaponsManager::drawWeaponAIInput()
{
    // inputDrawWeapon toggles, so this test makes repeated requests harmless. Without it, a brain
    // asking twice for a draw would put the weapon away again.
    const bool carryingInThisView = isThirdPersonView ? carryingWeaponInThirdPerson : carryingWeaponInFirstPerson;
    if (!carryingInThisView) inputDrawWeapon();
}

void playerWeaponsManager::keepWeaponAIInput()
{
    const bool carryingInThisView = isThirdPersonView ? carryingWeaponInThirdPerson : carryingWeaponInFirstPerson;
    if (carryingInThisView) inputDrawWeapon();
}

// Ignored altogether while weapons are in use, so even a call with false leaves the pending
// request as it was.
void playerWeaponsManager::drawCurrentWeaponWhenItIsReady(bool state)
{
    if (!isUsingWeapons()) drawWhenItIsReady = state;
}

void playerWeaponsManager::keepCurrentWeaponWhenItIsReady(bool state)
{
    if (isUsingWeapons()) keepWhenItIsReady = state;
}

void playerWeaponsManager::lockCursorAgain()
{
    if (!cursorLocked) lockOrUnlockCursor(true);
}

// Draws the weapon again after an action, with the weapon input shut off during the wait. It ends
// in a toggle, so it relies on the weapon being away by then.
Routine playerWeaponsManager::drawOrKeepWeaponThirdPersonRoutine()
{
    activateWaitOnDrawWeaponWithAnimationOnThirdPerson = false;
    // Input that was already off stays off after the wait, and then no draw follows.
    const bool inputWasActive = generalWeaponsInputActive;
    generalWeaponsInputActive = false;
    co_await Wait::seconds(drawAfterActionDelay);
    generalWeaponsInputActive = inputWasActive;
    // Checked after the wait, because the player may have lost the ability to move or left weapons
    // mode in the meantime.
    if (canMove && inputWasActive && weaponsModeActive) drawOrKeepWeaponInput();
}

}
