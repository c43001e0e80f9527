/*
 * Turns aim requests from the aim button, the fire button and changes of view into one consistent
 * state across the controller, camera, IK, cursor and parabola. A button press goes through
 * useAimMode, which flips the aim flags first and then applies or removes the effects according to
 * them. Free fire uses the same path but marks the aim as started by firing, keeps it for a while
 * after release and then drops it through useAimMode again. First person skips the toggle, since
 * the change of view sets its aim directly. The flags that record who started the aim decide
 * whether a call toggles it, so they have to be set or cleared before useAimMode is called.
 */
#include "abilities/powers/otherPowers.h"

#include "camera/rig/playerCamera.h"
#include "camera/shake/headBob.h"
#include "character/body/upperBodyRotationSystem.h"
#include "character/controller/playerController.h"
#include "character/ik/IKSystem.h"
#include "character/ik/headTrack.h"
#include "grab_gravity/grab/grabObjects.h"
#include "weapons/firearms/firing/launchTrayectory.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

// Aiming a power: the aim toggle, the permanent aim of first person, free fire and its kept aim, the free-aim arm
// pivot, the cursor, reticles and launch parabola, the hand that holds the shoot zone and the change of view.

namespace Torvane {

namespace {

/// Within this many degrees of the body the right hand aims.
constexpr float rightHandAngle = 45;
/// Beyond this many degrees the looking side may change.
constexpr float sideChangeAngle = 70;

}

// The state is only stored for useAimMode and is not compared with the present aim, which gets
// toggled either way. It therefore expects one call on press and one on release.
void otherPowers::inputSetAimPowerState(bool state)
{
    if (!canUsePowerInput()) return;
    aimModeInputPressed = state;
    useAimMode();
}

void otherPowers::inputAimPower()
{
    if (!canUsePowerInput()) return;
    aimModeInputPressed = !aimModeInputPressed;
    useAimMode();
}

// First person returns here because its aim is permanent. The order after the checks matters: flip
// the flags, drop the free-fire marks if the player pressed aim, then apply the effects that match
// the flags.
void otherPowers::useAimMode()
{
    if (!canMove || !settings.aimModeEnabled || firstPersonActive) return;
    if (playerControllerManager && playerControllerManager->isSphereModeActive()) return;

    // Asks the character to stand up first. If it is still crouching afterwards, there is no aim
    // at all.
    if (!canCrouchWhenUsingPowersOnThirdPerson && playerControllerManager && playerControllerManager->isCrouching()) {
        playerControllerManager->crouch();
        if (playerControllerManager->isCrouching()) return;
    }

    // An aim held by firing is not toggled off. If the player presses aim while it lasts, it stays
    // on, loses its free-fire marks below and so becomes a regular aim that no longer times out.
    const bool keptByFiring = aimingPowerFromShooting || checkToKeepPowersAfterAimingPowerFromShooting;
    if (!(aimingInThirdPerson && keptByFiring)) aimOrKeepPower();

    // freeFireStart clears aimModeInputPressed before it calls in 3D, so the marks it has just set
    // survive this test.
    if (aimModeInputPressed && (checkToKeepPowersAfterAimingPowerFromShooting ||
                                checkToKeepPowersAfterAimingPowerFromShooting2_5d || aimingPowerFromShooting))
        disableFreeFireModeState();

    if (isAimingPower())
        activateAimMode();
    else
        deactivateAimMode();

    if (runWhenAimingPowerInThirdPerson && !aimingPowerFromShooting && playerControllerManager) {
        if (aimingInThirdPerson) {
            // The state before the aim has to be read before checkIfCanRun, which may start a run
            // and hide the answer.
            runningPreviouslyAiming = playerControllerManager->isPlayerRunning();
            if (!runningPreviouslyAiming) playerControllerManager->checkIfCanRun();
        } else if (stopRunIfPreviouslyNotRunning && !runningPreviouslyAiming) {
            playerControllerManager->stopRun();
        }
    }
}

void otherPowers::aimOrKeepPower()
{
    bool aiming;
    // useAimMode never gets here in first person, so this branch serves direct callers.
    if (firstPersonActive) {
        aimingInFirstPerson = !aimingInFirstPerson;
        aiming = aimingInFirstPerson;
    } else {
        aimingInThirdPerson = !aimingInThirdPerson;
        if (!aimingInThirdPerson) weaponAimedFromFiringActive = false;
        aiming = aimingInThirdPerson;
    }
    if (playerControllerManager) playerControllerManager->setAimingPowersState(aiming);

    // The crouch ID follows the aim only with this setting. On the way out, 0 is restored only if
    // an ID was set on the way in.
    if (!setNewAnimatorCrouchID) return;
    if (aiming) {
        if (weaponsManager) weaponsManager->setCurrentCrouchID(newAnimatorCrouchID);
        newAnimatorCrouchIDActive = true;
    } else if (newAnimatorCrouchIDActive) {
        if (weaponsManager) weaponsManager->setCurrentCrouchID(0);
        newAnimatorCrouchIDActive = false;
    }
}

// Expects the aim flags to be set already, because the parabola check reads them. Calling it again
// during an aim repeats the effects and fires the start event again.
void otherPowers::activateAimMode()
{
    if (grabObjectsManager) grabObjectsManager->checkIfDropObjectIfPhysical();
    // A free-fire aim without its camera option leaves the camera as it was. The rest of the
    // aiming setup still runs.
    const bool freeFireWithoutCamera =
        aimingPowerFromShooting && canFirePowersWithoutAiming && !useAimCameraOnFreeFireMode;
    if (playerCameraManager && !freeFireWithoutCamera) playerCameraManager->activateAiming();
    if (headLookWhenAiming && IKSystemManager) IKSystemManager->setHeadLookState(true, headLookSpeed, headLookTarget);

    if (playerControllerManager) playerControllerManager->enableOrDisableAiminig(true);
    setUsingPowersState(true);
    enableOrDisablePowerCursor(true);

    if (grabObjectsManager) grabObjectsManager->setAimingState(true);
    if (IKSystemManager) IKSystemManager->changeArmState(1);

    // The rotation point is handed over before IK is turned on, so IK starts with the right pivot.
    // In first person the point is left out.
    if (upperBodyRotationManager) {
        if (!firstPersonActive && usePowerRotationPoint) {
            upperBodyRotationManager->setCurrentWeaponRotationPoint(powerRotationPoint, rotationPointInfo, -1);
            upperBodyRotationManager->setUsingWeaponRotationPointState(true);
        }
        upperBodyRotationManager->enableOrDisableIKUpperBody(true);
    }

    if (useAimAssistInThirdPerson && playerCameraManager) {
        playerCameraManager->setCurrentLockedCameraCursor(cursorRectTransform);
        playerCameraManager->setMaxDistanceToCameraCenter(useMaxDistanceToCameraCenterAimAssist,
                                                          maxDistanceToCameraCenterAimAssist);
        if (!playerCameraManager->isCameraTypeFree() && useAimAssistInLockedCamera)
            playerCameraManager->setLookAtTargetOnLockedCameraState();
        playerCameraManager->setLookAtTargetState(true, nullptr);
        playerCameraManager->disableStrafeModeActivateFromNoTargetsFoundActive();
    }

    // Has to follow the flip of the aim flags: with both still false, the parabola would stay
    // hidden.
    checkParableTrayectory(true);
    // Firing without aiming keeps the normal turning speed, since the player has not asked for
    // finer control.
    if (!aimingPowerFromShooting && useLowerRotationSpeedAimedThirdPerson && playerCameraManager)
        playerCameraManager->changeRotationSpeedValue(verticalRotationSpeedAimedInThirdPerson,
                                                      horizontalRotationSpeedAimedInThirdPerson);
    checkEventsOnAimStateChange(true);
}

// Undoes activateAimMode and also clears the aim flags itself, because a change of view or a reset
// calls it directly without going through the toggle.
void otherPowers::deactivateAimMode()
{
    if (headLookWhenAiming && IKSystemManager) IKSystemManager->setHeadLookState(false, headLookSpeed, headLookTarget);
    // Skipped during a change of view, which sets up its own aim state right after this call.
    if (playerCameraManager && !ignoreDeactivateAiming) playerCameraManager->deactivateAiming();
    if (playerControllerManager) playerControllerManager->enableOrDisableAiminig(false);
    setUsingPowersState(false);
    enableOrDisablePowerCursor(false);
    if (grabObjectsManager) grabObjectsManager->checkIfDropObjectIfNotPhysical(true);
    if (IKSystemManager) IKSystemManager->changeArmState(0);
    if (upperBodyRotationManager) upperBodyRotationManager->enableOrDisableIKUpperBody(false);

    aimingInFirstPerson = false;
    aimingInThirdPerson = false;
    weaponAimedFromFiringActive = false;
    if (playerControllerManager) playerControllerManager->setAimingPowersState(false);

    if (useAimAssistInThirdPerson && playerCameraManager) {
        playerCameraManager->setCurrentLockedCameraCursor(nullptr);
        playerCameraManager->setMaxDistanceToCameraCenter(useMaxDistanceToCameraCenterAimAssist,
                                                          maxDistanceToCameraCenterAimAssist);
        playerCameraManager->setLookAtTargetState(false, nullptr);
    }

    checkParableTrayectory(false);
    // An empty list means there is nothing to remove, and `homingProjectiles` is then left as it
    // is.
    if (!locatedEnemies.empty()) {
        homingProjectiles = false;
        removeLocatedEnemiesIcons();
    }
    // The restore does not ask how the aim began, since aimingPowerFromShooting may have changed
    // in the meantime.
    if (useLowerRotationSpeedAimedThirdPerson && playerCameraManager) playerCameraManager->setOriginalRotationSpeed();
    checkEventsOnAimStateChange(false);
}

// Sets the flag and tells the controller, without any of the effects of activateAimMode.
void otherPowers::aimOrKeepPowerInThirdPerson(bool state)
{
    aimingInThirdPerson = state;
    if (playerControllerManager) playerControllerManager->setAimingPowersState(state);
    if (!state) weaponAimedFromFiringActive = false;
}

void otherPowers::aimOrKeepPowerInFirstPerson(bool state)
{
    aimingInFirstPerson = state;
    if (playerControllerManager) playerControllerManager->setAimingPowersState(state);
}

void otherPowers::keepPower()
{
    aimingInFirstPerson = false;
    aimingInThirdPerson = false;
    if (playerControllerManager) playerControllerManager->setAimingPowersState(false);
    weaponAimedFromFiringActive = false;
}

// The controller is told about the third-person value only, so a call with (true, false) reports
// that it is not aiming.
void otherPowers::setAimOrKeepPowerState(bool firstPerson, bool thirdPerson)
{
    aimingInFirstPerson = firstPerson;
    aimingInThirdPerson = thirdPerson;
    if (playerControllerManager) playerControllerManager->setAimingPowersState(thirdPerson);
    if (!thirdPerson) weaponAimedFromFiringActive = false;
}

void otherPowers::setUsingPowersState(bool state)
{
    usingPowers = state;
    if (playerControllerManager) playerControllerManager->setUsingPowersState(state);
}

// Records the hand and side before the early return, so they are right when the view goes back to
// third person. In first person the shoot zone hangs under the camera and must not be pulled to a
// hand.
void otherPowers::setAimModeSide(bool rightSide)
{
    aimsettings.handActive = rightSide ? aimsettings.rightHand : aimsettings.leftHand;
    if (IKSystemManager) IKSystemManager->changeArmSide(rightSide);
    usingRightArm = rightSide;
    if (firstPersonActive || !aimsettings.handActive || !shootsettings.shootZone) return;
    shootsettings.shootZone->setParent(aimsettings.handActive->transform());
    // A change of parent can leave an old offset, so both local values are reset to put the zone
    // exactly on the hand.
    shootsettings.shootZone->setLocalPosition(Vec3::zero);
    shootsettings.shootZone->setLocalRotation(Quat::identity);
}

// Showing the cursor also picks the reticle of the current power. Hiding it puts the cursor back
// at the centre of its parent, so the next aim does not start from wherever it was last moved.
void otherPowers::enableOrDisablePowerCursor(bool state)
{
    if (!settings.cursor) return;
    settings.cursor->setActive(state);
    if (state)
        checkCustomReticle();
    else if (cursorRectTransform)
        cursorRectTransform->setLocalPosition(Vec3::zero);
    if (playerCameraManager) playerCameraManager->checkUpdateReticleActiveState(state);
}

void otherPowers::checkCustomReticle()
{
    if (!settings.cursor || !currentPower) return;
    const bool custom = currentPower->useCustomReticle;
    if (settings.customReticle) settings.customReticle->setActive(custom);
    if (settings.regularReticle) settings.regularReticle->setActive(!custom);
    if (custom && settings.customReticleImage) settings.customReticleImage->setTexture(currentPower->customReticle);
}

// `state` only permits the curve. It appears when the current power also launches its projectile
// and has the flag for the view in which the character is aiming. Any other case hides it, except
// that without a current power nothing changes.
void otherPowers::checkParableTrayectory(bool state)
{
    if (!currentPower) return;
    const bool wanted = state && currentPower->launchProjectile &&
                        ((currentPower->activateLaunchParableThirdPerson && aimingInThirdPerson) ||
                         (currentPower->activateLaunchParableFirstPerson && aimingInFirstPerson));
    if (!parable) return;
    if (wanted) {
        // The curve is moved to the shoot zone before it is turned on, so it does not start from
        // its old place.
        if (parableGameObject && shootsettings.shootZone)
            parableGameObject->transform()->setPosition(shootsettings.shootZone->position());
        parable->shootPosition = shootsettings.shootZone;
        parable->changeParableState(true);
    } else {
        parable->changeParableState(false);
    }
}

void otherPowers::changePlayerMode(bool state)
{
    enableOrDisablePowerCursor(state);
    checkParableTrayectory(state);
}

void otherPowers::checkIfChangePlayerMode()
{
    if (usingPowers) changePlayerMode(true);
}

void otherPowers::checkIfChangePlayerModeAccordingToViewType()
{
    changePlayerMode(firstPersonActive);
}

// Ends the old aim completely before firstPersonActive changes, then moves the shoot zone, then
// sets the aim for the new view. Entering first person always leaves aimingInFirstPerson true, and
// entering third person starts without an aim.
void otherPowers::changeCameraToThirdOrFirstView(bool isFirstPersonActive)
{
    ignoreDeactivateAiming = true;
    deactivateAimMode();
    ignoreDeactivateAiming = false;

    firstPersonActive = isFirstPersonActive;
    if (const auto zone = shootsettings.shootZone) {
        if (isFirstPersonActive) {
            if (mainCameraTransform) {
                zone->setParent(mainCameraTransform);
                // The local position is set after the new parent, so the offset counts from the
                // camera. Without a reference point, only the rotation is reset.
                if (shootsettings.firstPersonShootPosition)
                    zone->setLocalPosition(shootsettings.firstPersonShootPosition->localPosition());
            }
        } else if (aimsettings.handActive) {
            zone->setParent(aimsettings.handActive->transform());
            zone->setLocalPosition(Vec3::zero);
        }
        zone->setLocalRotation(Quat::identity);
    }

    aimingInFirstPerson = isFirstPersonActive;
    aimingInThirdPerson = false;
    if (playerControllerManager) playerControllerManager->setAimingPowersState(false);
    weaponAimedFromFiringActive = false;

    // With the mode on, the parabola is checked after the new aim flags are in place, so first
    // person can show it and third person hides it. With the mode off, the aim flag may be true,
    // but the character does not count as using powers.
    if (powersModeActive) {
        checkParableTrayectory(true);
        if (isFirstPersonActive) enableOrDisablePowerCursor(true);
        setUsingPowersState(isFirstPersonActive);
    } else {
        setUsingPowersState(false);
    }
}

// Free fire

void otherPowers::freeFireStart()
{
    if (!playerControllerManager || playerControllerManager->isPlayerNavMeshEnabled()) return;
    if (!canFirePowersWithoutAiming || firstPersonActive) return;

    if (playerControllerManager->isPlayerMovingOn3dWorld()) {
        // The second half catches a new shot during the kept time. The aim goes back to the firing
        // state, so its countdown stops until the next release.
        if (!aimingInThirdPerson || checkToKeepPowersAfterAimingPowerFromShooting) {
            const bool wasAiming = aimingInThirdPerson;
            playerControllerManager->setUsingFreeFireModeState(true);
            aimingPowerFromShooting = true;
            usingFreeFireMode = true;
            if (playerCameraManager) {
                playerCameraManager->setAimingFromShootingState(true);
                playerCameraManager->setCheckToKeepAfterAimingFromShootingState(false);
            }
            weaponAimedFromFiringActive = true;
            checkToKeepPowersAfterAimingPowerFromShooting = false;
            // An aim that is already on only needs its marks renewed. A new one needs
            // aimModeInputPressed false first, or useAimMode would take it for the player's own
            // aim and clear the marks set above.
            if (!wasAiming) {
                playerControllerManager->setCheckToKeepWeaponAfterAimingWeaponFromShootingState(false);
                aimModeInputPressed = false;
                useAimMode();
            }
        }
    } else if (!aimingInThirdPerson) {
        // No release step is needed for this flag: the countdown from the last shot runs from the
        // start, and each shot pushes it back.
        checkToKeepPowersAfterAimingPowerFromShooting2_5d = true;
        useAimMode();
    }
}

// Passes the aim from the firing state to the kept state. The test reads aimingPowerFromShooting,
// so it must come before that flag is cleared; an aim the player started on purpose does not match
// it and is not put on the countdown.
void otherPowers::freeFireRelease()
{
    if (!playerControllerManager) return;
    if (playerControllerManager->isPlayerMovingOn3dWorld() && !firstPersonActive && aimingInThirdPerson &&
        canFirePowersWithoutAiming && aimingPowerFromShooting) {
        checkToKeepPowersAfterAimingPowerFromShooting = true;
        if (playerCameraManager) playerCameraManager->setCheckToKeepAfterAimingFromShootingState(true);
        playerControllerManager->setCheckToKeepWeaponAfterAimingWeaponFromShootingState(true);
    }
    if (aimingPowerFromShooting && playerCameraManager) playerCameraManager->setAimingFromShootingState(false);
    aimingPowerFromShooting = false;
    usingFreeFireMode = false;
    playerControllerManager->setUsingFreeFireModeState(false);
}

// Drops a kept aim once enough time has passed since the last shot. Regular aims carry neither
// flag and never time out here.
void otherPowers::checkStopAimAfterFiring()
{
    if (firstPersonActive || !aimingInThirdPerson) return;
    if (!checkToKeepPowersAfterAimingPowerFromShooting && !checkToKeepPowersAfterAimingPowerFromShooting2_5d) return;
    if (Time::now() > lastTimeFired + timeToStopAimAfterStopFiring) disableFreeFireModeAfterStopFiring();
}

// Ends a kept aim. The two keep flags must be false before useAimMode runs, or it would see an aim
// held by firing and leave it on.
void otherPowers::disableFreeFireModeAfterStopFiring()
{
    if (headTrackManager) headTrackManager->setOriginalCameraBodyWeightValue();
    // Reads the flag before it is cleared below; the camera is told only about the 3D kind of kept
    // aim.
    if (checkToKeepPowersAfterAimingPowerFromShooting && playerCameraManager)
        playerCameraManager->setCheckToKeepAfterAimingFromShootingState(false);
    checkToKeepPowersAfterAimingPowerFromShooting = false;
    checkToKeepPowersAfterAimingPowerFromShooting2_5d = false;
    if (playerControllerManager) playerControllerManager->setCheckToKeepWeaponAfterAimingWeaponFromShootingState(false);
    aimModeInputPressed = false;
    useAimMode();
    if (freeAimModeeActive) disableFreeAimArmsState();
}

// Removes every trace of free fire but does not touch aimingInThirdPerson. That is how an aim
// press during the kept time turns the aim into a regular one without a break.
void otherPowers::disableFreeFireModeState()
{
    if (aimingPowerFromShooting && playerCameraManager) playerCameraManager->setAimingFromShootingState(false);
    aimingPowerFromShooting = false;
    if (checkToKeepPowersAfterAimingPowerFromShooting && playerCameraManager)
        playerCameraManager->setCheckToKeepAfterAimingFromShootingState(false);
    checkToKeepPowersAfterAimingPowerFromShooting = false;
    checkToKeepPowersAfterAimingPowerFromShooting2_5d = false;
    if (playerControllerManager) {
        playerControllerManager->setCheckToKeepWeaponAfterAimingWeaponFromShootingState(false);
        playerControllerManager->setUsingFreeFireModeState(false);
    }
    usingFreeFireMode = false;
    weaponAimedFromFiringActive = false;
}

// The free-aim arm pivot

void otherPowers::updateFreeAimArmsPivot()
{
    float target = 0;
    if (!firstPersonActive) {
        if (!checkToKeepPowersAfterAimingPowerFromShooting && !weaponAimedFromFiringActive) {
            if (freeAimModeeActive) disableFreeAimArmsState();
        } else {
            // Runs once per free aim. The upper body IK that activateAimMode turned on goes off
            // again, as the pivot now turns the arms, and the status is stored before it is
            // replaced.
            if (!freeAimModeeActive && playerControllerManager) {
                playerControllerManager->ignoreLookInCameraDirectionOnFreeFireActive = true;
                playerControllerManager->setIgnoreLookInCameraDirectionValue(true);
                if (headTrackManager) headTrackManager->setHeadTrackActiveWhileAimingState(true);
                if (upperBodyRotationManager) upperBodyRotationManager->enableOrDisableIKUpperBody(false);
                playerControllerManager->setIgnoreStrafeModeInputCheckActiveState(true);
                previousPlayerStatusID = playerControllerManager->getPlayerStatusID();
                playerControllerManager->setPlayerStatusIDValue(freeAimModePlayerStatusID);
                freeAimModeeActive = true;
            }
            if (freeAimModeeActive && mainCameraTransform) {
                const auto body = transform();
                const Vec3 bodyForward = body->forward();
                const Vec3 cameraForward = mainCameraTransform->forward();
                float s = 0;
                // If either direction has no length there is no angle to measure, and `s` stays 0,
                // which counts as straight ahead.
                if (bodyForward.length() * cameraForward.length() >= 1e-15f) {
                    s = Vec3::angle(bodyForward, cameraForward);
                    // The angle alone runs from 0 to 180, so the cross product against the body's
                    // up axis supplies the side. A positive `s` is the side that
                    // checkToLookAtRight stands for.
                    if (Vec3::dot(Vec3::cross(bodyForward, cameraForward), body->up()) < 0) s = -s;
                }
                const float size = Math::abs(s);
                const float limit = 180 - freeAimModLookInOppositeDirectionExtraRange;
                // Near the front the right hand is used whatever side was looked at last.
                if (size <= rightHandAngle) {
                    target = s;
                    if (!usingRightArm) setAimModeSide(true);
                } else if (size <= sideChangeAngle) {
                    target = s;
                } else if (checkToLookAtRight) {
                    // Near the back the sign flips easily, so the old side is kept there. With a
                    // limit of 170, `s` of -175 still gives 175, which clamps to +60; without this
                    // the arms would swing from +60 to -60. At -100 the side really changes and
                    // the left hand takes over.
                    if (s >= 0 || size >= limit) {
                        target = s >= 0 ? s : -s;
                        if (!usingRightArm) setAimModeSide(true);
                    } else {
                        checkToLookAtRight = false;
                        checkToLookAtLeft = true;
                        target = s;
                        if (usingRightArm) setAimModeSide(false);
                    }
                } else if (checkToLookAtLeft) {
                    // The mirror case: at +175 the target becomes -175 and the arms stay at -60,
                    // while +100 changes to the right side and the right hand.
                    if (s <= 0 || size >= limit) {
                        target = s <= 0 ? s : -s;
                        if (usingRightArm) setAimModeSide(false);
                    } else {
                        checkToLookAtLeft = false;
                        checkToLookAtRight = true;
                        target = s;
                        if (!usingRightArm) setAimModeSide(true);
                    }
                } else {
                    target = 0;
                    if (usingRightArm) setAimModeSide(false);
                }
            }
        }
    }

    if (!armsPivotRotationTransform) return;
    // The multiplier comes first and the clamp last, so no multiplier can push the arms past the
    // limit.
    const float clamped =
        Math::clamp(target * armsPivotRotationMultiplier, -armsPivotClampRotation, armsPivotClampRotation);
    // Covers a share of the remaining angle each frame. With a speed of 10, a frame of 0.02 s and
    // a target of 60, it goes from 0 to 12 and then to 21.6.
    currentArmsPivotRotation +=
        (clamped - currentArmsPivotRotation) * Math::clamp01(Time::delta() * armsPivotRotationSpeed);
    armsPivotRotationTransform->setLocalRotation(Quat::euler(0, 0, currentArmsPivotRotation));
}

void otherPowers::disableFreeAimArmsState()
{
    if (playerControllerManager) {
        playerControllerManager->ignoreLookInCameraDirectionOnFreeFireActive = false;
        playerControllerManager->setIgnoreLookInCameraDirectionValue(false);
        // Restores the status only if one was stored, then puts the marker back, so a second call
        // cannot write an old status over a newer one.
        if (previousPlayerStatusID != -100) {
            playerControllerManager->setPlayerStatusIDValue(previousPlayerStatusID);
            previousPlayerStatusID = -100;
        }
    }
    if (headTrackManager) headTrackManager->setHeadTrackActiveWhileAimingState(false);
    // Free aim can end with the left hand active, and the right hand is the normal one for a
    // regular aim.
    if (!usingRightArm) setAimModeSide(true);
    freeAimModeeActive = false;
}

// Forces the aim off in steps that do not depend on useAimMode, which returns early when the
// character cannot move. The kept aim is ended the regular way first, and then flags, firing and
// effects are cleared directly, whatever that did.
void otherPowers::resetPowerFiringAndAimingIfPlayerDisabled()
{
    if (!powersModeActive) return;
    if (checkToKeepPowersAfterAimingPowerFromShooting || checkToKeepPowersAfterAimingPowerFromShooting2_5d)
        disableFreeFireModeAfterStopFiring();
    aimingInThirdPerson = false;
    if (playerControllerManager) playerControllerManager->setAimingPowersState(false);
    weaponAimedFromFiringActive = false;
    disableFreeFireModeState();
    shooting = false;
    powerShoot(false);
    deactivateAimMode();
    if (IKSystemManager) IKSystemManager->disableArmsState();
}

void otherPowers::checkEventsOnAimStateChange(bool state)
{
    if (!useEventOnStartStopAim) return;
    if (state)
        eventOnStartAim();
    else
        eventOnStopAim();
}

}
