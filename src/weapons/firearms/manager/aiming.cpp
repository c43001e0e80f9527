/*
 * Turns aim input into an aim state for the active view and passes it on to the weapon, camera,
 * player controller, body rotation and aim assist. Input methods record the button in
 * aimModeInputPressed, then aimCurrentWeapon picks the third or first person path. Each path first
 * checks whether the aim is possible, then sets its own aiming flag, and only after that calls the
 * helpers that read this flag. An aim refused because the hands are not yet on the weapon is
 * remembered and can be taken up later. Field of view changes for aiming and running are handled
 * here too, and share the same cameras.
 */
#include "camera/rig/playerCamera.h"
#include "character/body/upperBodyRotationSystem.h"
#include "character/controller/playerController.h"
#include "character/ik/headTrack.h"
#include "grab_gravity/grab/grabObjects.h"
#include "weapons/firearms/firing/firearm/playerWeaponSystem.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"
#include "weapons/firearms/presentation/IKWeaponSystem.h"

namespace Torvane {

// Works as a toggle: one press raises the aim and the next lowers it. With no weapon in use, the
// third person view can draw one quickly first and then aim it. Unlike inputStartOrStopAimWeapon,
// it also accepts a pair of weapons.
void playerWeaponsManager::inputAimWeapon()
{
    if (!generalWeaponsInputActive || !playerCanAIm() || !canUseWeaponsInput()) return;

    // Flipped only after the guards, so a refused press doesn't put the flag out of step with the
    // aim.
    aimModeInputPressed = !aimModeInputPressed;
    if (isUsingWeapons()) {
        // An aim that came from firing is already up, so toggling would lower it. Passing true
        // keeps it, and aimOrDrawWeaponThirdPerson can then turn it into a deliberate aim.
        if (aimingInThirdPerson && (checkToKeepWeaponAfterAimingWeaponFromShooting || usingFreeFireMode))
            aimCurrentWeapon(true);
        else
            aimCurrentWeaponInput();
    } else if (isThirdPersonView && drawAndAimWeaponIfFireButtonPressed) {
        quickDrawWeaponThirdPersonAction();
        aimCurrentWeaponInput();
    }
    noteAimHeldBeforeTheGrip();
}

void playerWeaponsManager::inputStartOrStopAimWeapon(bool aimingWeapon)
{
    if (!generalWeaponsInputActive || usingDualWeapon || !playerCanAIm() || !canUseWeaponsInput()) return;
    setAimWeaponState(aimingWeapon);
}

// Sets the aim to follow a held button instead of toggling it. When nothing is drawn, only a press
// starts the quick draw; a release just clears the flag.
void playerWeaponsManager::setAimWeaponState(bool aimingWeapon)
{
    aimModeInputPressed = aimingWeapon;
    if (isUsingWeapons()) {
        // Releasing the button keeps a free-fire aim.
        aimCurrentWeapon(usingFreeFireMode || aimingWeapon);
    } else if (isThirdPersonView && drawAndAimWeaponIfFireButtonPressed && aimingWeapon) {
        setActionActiveState(false);
        quickDrawWeaponThirdPersonAction();
        aimCurrentWeaponInput();
    }
    noteAimHeldBeforeTheGrip();
}

// Works out anew after each aim input whether the button is held while the hands are still on
// their way. For example, a press during the draw is refused by aimOrDrawWeaponThirdPerson, so
// aimingInThirdPerson stays false and the flag becomes true. A release before the hands arrive
// clears aimModeInputPressed, and with it this flag.
void playerWeaponsManager::noteAimHeldBeforeTheGrip()
{
    // A brain's aim goes through requests that are retried until they take effect.
    aimHeldBeforeTheGrip = !usedByAI && aimModeInputPressed && isThirdPersonView && !usingDualWeapon &&
                           isUsingWeapons() && !aimingInThirdPerson && currentIKWeapon &&
                           !currentIKWeapon->isWeaponHandsOnPositionToAim();
}

// Replays a remembered aim once the hands are in place, and does nothing until then, so it can be
// called repeatedly.
void playerWeaponsManager::takeUpAimHeldBeforeTheGrip()
{
    if (!aimHeldBeforeTheGrip || !currentIKWeapon || !currentIKWeapon->isWeaponHandsOnPositionToAim()) return;
    // Cleared before the replay because setAimWeaponState works the flag out again. If the input
    // guards refuse the replay, the request is dropped and not tried again.
    aimHeldBeforeTheGrip = false;
    if (aimModeInputPressed && !aimingInThirdPerson) inputStartOrStopAimWeapon(true);
}

void playerWeaponsManager::aimCurrentWeaponInput()
{
    aimCurrentWeapon(!(isThirdPersonView ? aimingInThirdPerson : aimingInFirstPerson));
}

// The times are stamped even when the chosen path refuses the aim, because neither path reports a
// result.
void playerWeaponsManager::aimCurrentWeapon(bool state)
{
    if (isThirdPersonView)
        aimOrDrawWeaponThirdPerson(state);
    else
        aimOrDrawWeaponFirstPerson(state);
    setLastTimeFired();
    lastTimeWeaponUsed = Time::now();
}

// Raises or lowers the aim in third person, for one weapon or a pair. The early returns come
// before aimingInThirdPerson is written, so a refused call leaves the weapon, camera and cursor as
// they were, though the player may have stood up and free fire may have ended.
void playerWeaponsManager::aimOrDrawWeaponThirdPerson(bool state)
{
    // Lets a call with true through although the aim is already up, so that a deliberate aim can
    // replace one held by free fire. Without it the equality test below would swallow the press.
    const bool convertingFreeFire = state && aimModeInputPressed && isUsingFreeFireMode();
    if (state == aimingInThirdPerson && !convertingFreeFire) return;
    // Only raising needs weapons mode; an aim that is already up can still be lowered after the
    // mode is switched off.
    if (state && !weaponsModeActive) return;

    if (playerManager && (!playerManager->canCrouchWhenUsingWeaponsOnThirdPerson || ignoreCrouchWhileWeaponActive) &&
        playerManager->crouching) {
        // The state is tested again after the call, because a player who is still crouching must
        // not go on to aim.
        playerManager->crouch();
        if (playerManager->crouching) return;
    }

    if (aimModeInputPressed && isUsingFreeFireMode()) disableFreeFireModeState();

    if (usingDualWeapon) {
        // Each weapon of a pair has one hand, which is on its grip before the weapon has come out of the holster; an
        // aim then would cut the draw short and leave the weapon never drawn, so both must be drawn first.
        if (!currentRightIKWeapon || !currentLeftIkWeapon ||
            !currentRightIKWeapon->isRightWeaponHandOnPositionToAim() ||
            !currentLeftIkWeapon->isLeftWeaponHandOnPositionToAim() || !currentRightIKWeapon->carryingWeapon ||
            !currentLeftIkWeapon->carryingWeapon)
            return;
    } else if (!currentIKWeapon || !currentIKWeapon->isWeaponHandsOnPositionToAim()) {
        return;
    }

    // Must be set before the calls below: the jump check and the aim assist read this member, not
    // the parameter.
    aimingInThirdPerson = state;
    enableOrDisableWeaponCursor(state);
    checkPlayerCanJumpWhenAimingState();
    enableOrDisableGrabObjectsManager(state);

    auto aimWeapon = [state](IKWeaponSystem& weapon) {
        weapon.aimOrDrawWeaponThirdPerson(state);
        const Ref<playerWeaponSystem> weaponSystem = weapon.getWeaponSystemManager();
        weaponSystem->setWeaponAimState(state, false);
        weaponSystem->enableHUD(state);
    };
    // Visits the drawn weapons through one path, so a pair gets the same aim and HUD state on both
    // sides.
    forDrawnWeapons(aimWeapon);

    activateOrDeactivateAimMode(state);
    setAimAssistInThirdPersonState();

    // With a single weapon, the hand check above has already proved that currentIKWeapon is set.
    // The camera speed is lowered while aiming and restored afterwards, and full body awareness
    // uses the first person speeds even though this is the third person path.
    if (!usingDualWeapon && playerCameraManager) {
        const IKWeaponSystem& weapon = *currentIKWeapon;
        if (fullBodyAwarenessActive && weapon.useLowerRotationSpeedAimed) {
            if (state)
                playerCameraManager->changeRotationSpeedValue(weapon.verticalRotationSpeedAimedInFirstPerson,
                                                              weapon.horizontalRotationSpeedAimedInFirstPerson);
            else
                playerCameraManager->setOriginalRotationSpeed();
        } else if (!fullBodyAwarenessActive && weapon.useLowerRotationSpeedAimedThirdPerson) {
            if (state)
                playerCameraManager->changeRotationSpeedValue(weapon.verticalRotationSpeedAimedInThirdPerson,
                                                              weapon.horizontalRotationSpeedAimedInThirdPerson);
            else
                playerCameraManager->setOriginalRotationSpeed();
        }
    }

    // Aims that come from firing start a run only if runAlsoWhenFiringWithoutAiming allows it.
    const bool fromFreeFire = aimingWeaponFromShooting || usingFreeFireMode;
    if (runWhenAimingWeaponInThirdPerson && (!fromFreeFire || runAlsoWhenFiringWithoutAiming) && playerManager) {
        if (state) {
            // Remembers how the player moved before the aim. A walking player stores false, is
            // made to run, and is stopped again when the aim ends if stopRunIfPreviouslyNotRunning
            // is set; a player who was already running stores true and keeps running.
            runningPreviouslyAiming = running;
            if (!running) playerManager->checkIfCanRun();
        } else if (stopRunIfPreviouslyNotRunning && !runningPreviouslyAiming) {
            playerManager->stopRun();
        }
    }
}

// Switches the camera, the controller and the body between aiming and normal posture. It doesn't
// write aimingInThirdPerson, so the methods that put a weapon away call it with false and clear
// that flag themselves.
void playerWeaponsManager::activateOrDeactivateAimMode(bool state)
{
    if (playerCameraManager) {
        if (state) {
            // The aim camera is held back only when all three conditions are met: firing without
            // aiming is allowed, this aim came from firing, and the free fire camera option is
            // off. Lowering has no such test, so the camera is told to stop in every case.
            if (!(canFireWeaponsWithoutAiming && aimingWeaponFromShooting && !useAimCameraOnFreeFireMode)) {
                checkUseCustomCameraStateOnAim();
                playerCameraManager->activateAiming();
            }
        } else {
            playerCameraManager->deactivateAiming();
        }
    }
    if (playerManager) playerManager->enableOrDisableAiminig(state);

    // Here the head track takes the aim state instead, and the return skips the rotation points
    // and the extra body rotation.
    if (ignoreUpperBodyRotationSystem) {
        if (headTrackManager) headTrackManager->setHeadTrackActiveWhileAimingState(state);
        return;
    }
    if (!upperBodyRotationManager) return;

    upperBodyRotationSystem& upperBody = *upperBodyRotationManager;
    if (isThirdPersonView) {
        if (usingDualWeapon) {
            auto giveRotationPoint = [&](const Ref<IKWeaponSystem>& weapon, bool isRightWeapon) {
                if (!weapon || !weapon->thirdPersonWeaponInfo->useWeaponRotationPoint) return;
                // A weapon of a pair uses its side's own rotation point if that side asks for one,
                // and otherwise the point it uses when held alone.
                const dualWeaponInfo& side = weapon->thirdPersonWeaponInfo->dualInfo(isRightWeapon);
                const Ref<Transform> point = side.useDualRotationPoint
                                                 ? side.weaponRotationPoint
                                                 : weapon->thirdPersonWeaponInfo->weaponRotationPoint;
                if (isRightWeapon)
                    upperBody.setCurrentRightWeaponRotationPoint(
                        point, share(weapon->thirdPersonWeaponInfo->rotationPointInfo), 1);
                else
                    upperBody.setCurrentLeftWeaponRotationPoint(
                        point, share(weapon->thirdPersonWeaponInfo->rotationPointInfo), 1);
            };
            giveRotationPoint(currentRightIKWeapon, true);
            giveRotationPoint(currentLeftIkWeapon, false);
            upperBody.setUsingDualWeaponState(true);
        } else {
            if (currentIKWeapon && currentIKWeapon->thirdPersonWeaponInfo->useWeaponRotationPoint)
                upperBody.setCurrentWeaponRotationPoint(
                    currentIKWeapon->thirdPersonWeaponInfo->weaponRotationPoint,
                    share(currentIKWeapon->thirdPersonWeaponInfo->rotationPointInfo), 1);
            upperBody.setUsingDualWeaponState(false);
        }
        upperBody.setUsingWeaponRotationPointState(true);
    }

    // While paused, the rotation points above are still handed over, but the upper body IK and the
    // extra rotation keep their last state.
    if (!pauseUpperBodyRotationSystemActive) {
        checkSetExtraRotationRoutine(state);
        upperBody.enableOrDisableIKUpperBody(state);
        upperBody.setCurrentBodyRotation(extraRotation);
        checkUpperBodyRotationSystemValues(state);
    }
}

// Eases extraRotation to its goal over about one second, feeding the body and the weapon each
// frame. The blend starts from the current value, so a new run can take over halfway without a
// jump. With a target of 20 and frames of 0.25 s, it goes from 0 to 5, 12.5, 18.125 and 20.
Routine playerWeaponsManager::setExtraRotation(bool state)
{
    // With no target there is nothing to turn towards, but lowering still runs if an earlier
    // rotation is left to unwind.
    if (targetRotation == 0 && (state || extraRotation == 0)) co_return;

    float t = 0;
    while (t < 1) {
        t += Time::delta();
        const float goal = state ? targetRotation : 0;
        // The clamp makes the last step use exactly 1, so the value lands on the goal even when a
        // long frame carries t past it.
        extraRotation = Math::lerp(extraRotation, goal, Math::clamp01(t));
        // The weapon gets the opposite angle to the one given to the body.
        if (currentWeaponObject) currentWeaponObject->transform()->setLocalRotation(Quat::euler(0, -extraRotation, 0));
        if (upperBodyRotationManager) upperBodyRotationManager->setCurrentBodyRotation(extraRotation);
        co_await Wait::nextFrame();
    }
}

void playerWeaponsManager::aimOrDrawWeaponFirstPerson(bool state)
{
    // Pairs can't aim in first person, and a weapon can rule it out for itself. Lowering is not
    // blocked by weapons mode, so an aim can end after the mode is off.
    if ((state && !weaponsModeActive) || usingDualWeapon || !currentIKWeapon || !currentIKWeapon->canAimInFirstPerson)
        return;

    IKWeaponSystem& weapon = *currentIKWeapon;
    aimingInFirstPerson = state;
    if (state) enableOrDisableGeneralWeaponCursor(true);
    enableOrDisableWeaponCursor(state);
    weapon.aimOrDrawWeaponFirstPerson(state);
    // The sense is inverted for these weapons: their HUD hides while aiming and returns when the
    // aim is lowered.
    if (currentWeaponSystem && currentWeaponSystem->weaponSettings.disableHUDInFirstPersonAim)
        currentWeaponSystem->enableHUD(!state);
    changeCameraFov(state);
    if (weapon.useLowerRotationSpeedAimed && playerCameraManager) {
        if (state)
            playerCameraManager->changeRotationSpeedValue(weapon.verticalRotationSpeedAimedInFirstPerson,
                                                          weapon.horizontalRotationSpeedAimedInFirstPerson);
        else
            playerCameraManager->setOriginalRotationSpeed();
    }
    // The arguments are the third and first person aim in that order; the third person path passes
    // (state, false).
    if (currentWeaponSystem) currentWeaponSystem->setWeaponAimState(false, state);
    if (playerManager) playerManager->enableOrDisableAiminig(state);
    setAimAssistInFirstPersonState();
}

// Reads the aiming flag and takes no argument, so callers must update the flag first.
void playerWeaponsManager::checkPlayerCanJumpWhenAimingState()
{
    if (!canJumpWhileAimingThirdPerson && playerManager) playerManager->setcanJumpActiveState(!aimingInThirdPerson);
}

void playerWeaponsManager::enableOrDisableGrabObjectsManager(bool state)
{
    if (!canGrabObjectsCarryingWeapons || !grabObjectsManager) return;
    grabObjectsManager->setAimingState(state);
    // Lowering the aim also lets go of whatever the player holds.
    if (!state) grabObjectsManager->dropObject();
}

void playerWeaponsManager::checkIfStopAimIfPlayerCantGetUpFromCrouch()
{
    if (ignoreCrouchWhileWeaponActive && aimingInThirdPerson && playerManager &&
        !playerManager->playerCanGetUpFromCrouch()) {
        // Cleared first so that the button no longer counts as held once the aim is lowered.
        aimModeInputPressed = false;
        aimCurrentWeapon(false);
    }
}

// ---- Aim assist ----

void playerWeaponsManager::setAimAssistInThirdPersonState()
{
    if (!useAimAssistInThirdPerson || !playerCameraManager) return;

    playerCamera& camera = *playerCameraManager;
    // Decides whether the look-at state may be touched. When the look is kept during firing
    // without aiming, it passes only for a deliberate aim outside free fire, or after an aim has
    // ended with no target being looked at.
    checkAimAssistState = !keepLookAtTargetActiveWhenFiringWithoutAiming ||
                          (aimModeInputPressed && !isUsingFreeFireMode()) ||
                          (!aimingInThirdPerson && !camera.isPlayerLookingAtTarget());
    // A locked camera skips this decision, and also skips the speed and time limit set for a free
    // camera.
    if (lockedCameraActive) {
        checkAimAssistState = true;
    } else {
        if (!checkAimAssistState) return;
        camera.setLookAtTargetSpeedValue(aimAssistLookAtTargetSpeed);
        camera.setLookAtTargetEnabledStateDuration(true, camera.timeToStopAimAssist, true);
    }

    camera.setCurrentLockedCameraCursor(aimingInThirdPerson ? cursorRectTransform : Ref<RectTransform>());
    camera.setMaxDistanceToCameraCenter(useMaxDistanceToCameraCenterAimAssist, maxDistanceToCameraCenterAimAssist);
    if (lockedCameraActive && useAimAssistInLockedCamera) camera.setLookAtTargetOnLockedCameraState();
    camera.setLookAtTargetState(aimingInThirdPerson, nullptr);
    camera.disableStrafeModeActivateFromNoTargetsFoundActive();
}

void playerWeaponsManager::setAimAssistInFirstPersonState()
{
    if (!useAimAssistInFirstPerson || !playerCameraManager) return;

    playerCamera& camera = *playerCameraManager;
    // Raising the aim always goes ahead; lowering it is skipped while the player is still looking
    // at a target.
    checkAimAssistState = aimingInFirstPerson || !camera.isPlayerLookingAtTarget();
    if (!checkAimAssistState) return;
    if (!lockedCameraActive) {
        camera.setLookAtTargetSpeedValue(aimAssistLookAtTargetSpeed);
        camera.setLookAtTargetEnabledStateDuration(true, camera.timeToStopAimAssist, true);
    }
    camera.setMaxDistanceToCameraCenter(useMaxDistanceToCameraCenterAimAssist, maxDistanceToCameraCenterAimAssist);
    camera.setLookAtTargetState(aimingInFirstPerson, nullptr);
}

// The two pending requests exclude each other. Either call clears the other request even when
// passed false, so aimCurrentWeaponWhenItIsReady(false) leaves neither pending.
void playerWeaponsManager::aimCurrentWeaponWhenItIsReady(bool state)
{
    aimWhenItIsReady = state;
    stopAimWhenItIsReady = false;
}

void playerWeaponsManager::stopAimCurrentWeaponWhenItIsReady(bool state)
{
    stopAimWhenItIsReady = state;
    aimWhenItIsReady = false;
}

// ---- Fields of view ----

void playerWeaponsManager::changeCameraFov(bool increaseFov)
{
    // Must come first: ending the run sets the main camera back to its original field of view,
    // which would overwrite the aim value if done later.
    disablePlayerRunningState();
    if (!playerCameraManager) return;
    playerCameraManager->disableZoom();

    const Ref<IKWeaponSystem> weapon = usingDualWeapon ? currentRightIKWeapon : currentIKWeapon;
    if (!weapon) return;
    playerCameraManager->setMainCameraFov(increaseFov ? weapon->aimFovValue : originalFov, weapon->aimFovSpeed);
    if (weaponsCamera && weaponsCamera->fieldOfView != originalWeaponsCameraFov)
        changeWeaponsCameraFov(false, originalWeaponsCameraFov, weapon->aimFovSpeed);
}

void playerWeaponsManager::changeWeaponsCameraFov(bool increaseFov, float targetFov, float speed)
{
    // An earlier change is stopped first, or two routines would pull the same camera towards
    // different values.
    stopChangeWeaponsCameraFovRoutine();
    cameraFovRoutine = startRoutine(changeWeaponsCameraFovRoutine(increaseFov, targetFov, speed));
}

Routine playerWeaponsManager::changeWeaponsCameraFovRoutine(bool increaseFov, float targetFov, float speed)
{
    // targetFov counts only when increaseFov is true. With false the goal is the original value,
    // whatever is passed.
    const float goal = increaseFov ? targetFov : originalWeaponsCameraFov;
    if (!weaponsCamera) co_return;
    // A speed of zero or less would never arrive.
    if (speed <= 0) {
        weaponsCamera->fieldOfView = goal;
        co_return;
    }
    // The exact comparison ends because moveTowards never overshoots and returns the goal itself
    // on the last step. From 60 to 50 at speed 20 with frames of 0.1 s, it moves 2 per frame and
    // takes about five frames. The camera is tested each time because it may go away between
    // frames.
    while (weaponsCamera && weaponsCamera->fieldOfView != goal) {
        weaponsCamera->fieldOfView = Math::moveTowards(weaponsCamera->fieldOfView, goal, Time::delta() * speed);
        co_await Wait::nextFrame();
    }
}

void playerWeaponsManager::stopChangeWeaponsCameraFovRoutine()
{
    stopRoutine(cameraFovRoutine);
}

void playerWeaponsManager::setPlayerRunningState(bool state, Ref<IKWeaponSystem> IKWeaponToUse)
{
    if (!IKWeaponToUse) return;
    IKWeaponToUse->playerRunning = state;
    playerRunningWithNewFov = state;

    // For a pair, the right weapon supplies the field of view, while the running flag goes to the
    // weapon that was passed in.
    const Ref<IKWeaponSystem> weapon = usingDualWeapon && currentRightIKWeapon ? currentRightIKWeapon : IKWeaponToUse;
    if (!playerCameraManager) return;
    playerCamera& camera = *playerCameraManager;
    const IKWeaponInfo& firstPerson = *weapon->firstPersonWeaponInfo;
    if (!state) {
        camera.setMainCameraFov(camera.getOriginalCameraFov(), firstPerson.changeFovSpeed);
        return;
    }
    camera.setMainCameraFov(firstPerson.newFovOnRun, firstPerson.changeFovSpeed);
    if (camera.usingZoomOn) {
        changeWeaponsCameraFov(false, originalWeaponsCameraFov, weapon->aimFovSpeed);
        camera.disableZoom();
    }
}

void playerWeaponsManager::disablePlayerRunningState()
{
    const Ref<IKWeaponSystem> weapon = usingDualWeapon ? currentRightIKWeapon : currentIKWeapon;
    // Acts only if the weapon is marked as running, so the camera isn't reset on every aim.
    if (weapon && weapon->playerRunning) setPlayerRunningState(false, weapon);
}

// Clears the manager's own flag and resets the camera, but leaves each weapon's playerRunning as
// it is.
void playerWeaponsManager::resetPlayerRunningState()
{
    playerRunningWithNewFov = false;
    if (playerCameraManager)
        playerCameraManager->setMainCameraFov(playerCameraManager->getOriginalCameraFov(),
                                              playerCameraManager->zoomSpeed);
}

}
