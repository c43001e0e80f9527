/*
 * Chooses a weapon's pose when it meets a surface, runs, crouches or jumps, and glides it there.
 * The state methods set their flags, pick a pose from the active view and make it the shared
 * target; then, unless a state holds the weapon back, they stop the old movement and start a new
 * one. weaponMovement holds the routine at work, so a new state replaces the previous movement.
 * Flags come first because the pose choice, the offsets and the cursor read them.
 */
#include "weapons/firearms/manager/playerWeaponsManager.h"
#include "weapons/firearms/presentation/IKWeaponSystem.h"
#include "weapons/firearms/presentation/internal/glides.h"
#include "weapons/firearms/presentation/weaponAnimatorSystem.h"

namespace Torvane {

// ---- Against a surface ----

void IKWeaponSystem::walkOrSurfaceCollision(bool state)
{
    if (!currentWeapon) return;

    const bool firstPerson = firstPersonNow();
    const IKWeaponInfo& view = activeView();
    // Stored before the cursor update below, which reads this field rather than the argument.
    surfaceDetected = state;

    if (firstPerson) {
        if (state) {
            // The lowered pose stands in for the collision pose only if the view offers it and the
            // manager is carrying weapons low.
            const bool lowered = view.lowerWeaponPosition && weaponsManager->carryWeaponInLowerPositionActive;
            currentCollisionPositionTransform =
                lowered
                    ? poseOf(view, &dualWeaponInfo::lowerWeaponPosition, &IKWeaponInfo::lowerWeaponPosition)
                    : poseOf(view, &dualWeaponInfo::surfaceCollisionPosition, &IKWeaponInfo::surfaceCollisionPosition);
        } else {
            currentCollisionPositionTransform =
                crouchingActive ? poseOf(view, &dualWeaponInfo::crouchPosition, &IKWeaponInfo::crouchPosition)
                                : poseOf(view, &dualWeaponInfo::walkPosition, &IKWeaponInfo::walkPosition);
        }
    } else {
        // In third person the weapon leaves a surface for its aim pose, whereas first person goes
        // back to crouch or walk.
        currentCollisionPositionTransform =
            state ? poseOf(view, &dualWeaponInfo::surfaceCollisionPosition, &IKWeaponInfo::surfaceCollisionPosition)
                  : poseOf(view, &dualWeaponInfo::aimPosition, &IKWeaponInfo::aimPosition);
        if (!state) checkIfAddFBAAimPositionOffset();
    }
    setPoseTarget(currentCollisionPositionTransform);

    // Against a surface the collision pose is used without offsets. Once clear, crouching is
    // tested before aiming, so a crouched character who aims gets the crouch offsets.
    if (fullBodyAwarenessActive && !surfaceDetected) {
        if (hubCrouching())
            applyFBAOffsets(currentFBACrouchPositionOffset, currentFBACrouchRotationOffset);
        else if (aiming)
            applyFBAOffsets(currentFBAAimPositionOffset, currentFBAAimRotationOffset);
        else
            applyFBAOffsets(currentFBAWalkPositionOffset, currentFBAWalkRotationOffset);
    }

    setWeaponRegularCursorState(firstPerson);
    if (!firstPerson && !isUsingDualWeapon()) weaponsManager->checkSetExtraRotationRoutine(!state);

    stopWeaponMovement();
    activateMoveWeaponToPositionRoutine(view.collisionMovementSpeed);
}

// ---- Running ----

void IKWeaponSystem::walkOrRunWeaponPosition(bool state)
{
    // A repeated call with the same state changes nothing, so it doesn't restart a glide that is
    // under way.
    if (!currentWeapon || state == weaponInRunPosition) return;

    const bool firstPerson = firstPersonNow();
    const IKWeaponInfo& view = activeView();
    weaponInRunPosition = state;
    surfaceDetected = false;
    // Stopping the movement below can end a melee routine before it lowers this flag itself; left
    // raised, it would block later blows.
    meleeAtacking = false;

    // Running overrides crouching, and the crouch pose is a choice in first person only.
    if (state)
        currentWalkOrRunPositionTransform = poseOf(view, &dualWeaponInfo::runPosition, &IKWeaponInfo::runPosition);
    else if (firstPerson && crouchingActive)
        currentWalkOrRunPositionTransform =
            poseOf(view, &dualWeaponInfo::crouchPosition, &IKWeaponInfo::crouchPosition);
    else
        currentWalkOrRunPositionTransform = poseOf(view, &dualWeaponInfo::walkPosition, &IKWeaponInfo::walkPosition);
    if (!state && !firstPerson) checkIfAddFBAWalkPositionOffset();
    setPoseTarget(currentWalkOrRunPositionTransform);

    if (fullBodyAwarenessActive && !state) applyFBAOffsets(currentFBAWalkPositionOffset, currentFBAWalkRotationOffset);

    checkCursorState(firstPerson);
    stopWeaponMovement();

    if (firstPerson && useWeaponAnimatorFirstPerson && mainWeaponAnimatorSystem) {
        if (state)
            mainWeaponAnimatorSystem->setRunState(true);
        else
            mainWeaponAnimatorSystem->setWalkState(true);
        // The animator already shows the walk or run, so the glide is added only if the animator
        // asks for extra movement.
        if (!mainWeaponAnimatorSystem->useWalkRunExtraMovement) return;
    }

    // A crouching character gets the new flags and target but no glide, unless crouching is
    // ignored while the weapon is active.
    if (!ignoreCrouchWhileWeaponActive && hubCrouching()) return;
    activateMoveWeaponToPositionRoutine(view.runMovementSpeed);
}

// ---- Crouching ----

void IKWeaponSystem::setCrouchStatetWeaponPosition(bool state)
{
    if (!currentWeapon) return;

    const IKWeaponInfo& view = activeView();
    lastTimeMoved = Time::now();
    // Recorded even when the weapon is against a surface and the method stops early: on leaving
    // the surface, walkOrSurfaceCollision reads it to choose between crouch and walk in first
    // person.
    crouchingActive = state;
    meleeAtacking = false;
    weaponInRunPosition = false;
    currentCrouchPositionTransform = state
                                         ? poseOf(view, &dualWeaponInfo::crouchPosition, &IKWeaponInfo::crouchPosition)
                                         : poseOf(view, &dualWeaponInfo::walkPosition, &IKWeaponInfo::walkPosition);
    if (!state && !firstPersonNow()) checkIfAddFBAWalkPositionOffset();

    // The weapon stays against the surface.
    if (surfaceDetected) return;

    setPoseTarget(currentCrouchPositionTransform);

    if (fullBodyAwarenessActive) {
        checkIfAddFBACrouchPositionOffset();
        checkIfAddFBAWalkPositionOffset();
        if (crouchingActive)
            applyFBAOffsets(currentFBACrouchPositionOffset, currentFBACrouchRotationOffset);
        else
            applyFBAOffsets(currentFBAWalkPositionOffset, currentFBAWalkRotationOffset);
    }

    stopWeaponMovement();
    activateMoveWeaponToPositionRoutine(view.crouchMovementSpeed);
}

// ---- Jumping ----

void IKWeaponSystem::setJumpStatetWeaponPosition(bool isJumpStart, bool isJumpEnd)
{
    if (!currentWeapon) return;

    const IKWeaponInfo& view = activeView();
    meleeAtacking = false;
    weaponInRunPosition = false;
    // Only isJumpStart selects the pose, speed and routine. isJumpEnd is merely stored, so a call
    // with both false is handled as a landing.
    weaponInJumpStart = isJumpStart;
    weaponInJumpEnd = isJumpEnd;
    // Raised for take-off and landing alike; weaponEndJumpRoutine lowers it when the landing is
    // over.
    jumpingOnProcess = true;
    const float speed = isJumpStart ? view.jumpStartMovementSpeed : view.jumpEndtMovementSpeed;

    currentJumpPositionTransform =
        isJumpStart ? poseOf(view, &dualWeaponInfo::jumpStartPosition, &IKWeaponInfo::jumpStartPosition)
                    : poseOf(view, &dualWeaponInfo::jumpEndPosition, &IKWeaponInfo::jumpEndPosition);
    if (!firstPersonNow()) {
        if (isJumpStart)
            checkIfAddFBAJumpStartPositionOffset();
        else
            checkIfAddFBAJumpEndPositionOffset();
    }
    setPoseTarget(currentJumpPositionTransform);

    if (fullBodyAwarenessActive) {
        if (weaponInJumpStart)
            applyFBAOffsets(currentFBAJumpStartPositionOffset, currentFBAJumpStartRotationOffset);
        else
            applyFBAOffsets(currentFBAJumpEndPositionOffset, currentFBAJumpEndRotationOffset);
    }

    stopWeaponMovement();
    // Take-off glides to its pose and stays there until the next state. A landing needs no further
    // call, as its routine also brings the weapon back.
    if (isJumpStart)
        activateMoveWeaponToPositionRoutine(speed);
    else
        weaponMovement = startRoutine(weaponEndJumpRoutine(speed, view.delayAtJumpEnd));
}

// Glides to the landing pose, pauses, then starts the return. At a speed of 4 with a delay of 0.1,
// the return begins after roughly 0.25 + 0.1 = 0.35 seconds.
Routine IKWeaponSystem::weaponEndJumpRoutine(float movementSpeed, float delayAtJumpEnd)
{
    co_await moveWeaponToPositionRoutine(movementSpeed);
    co_await Wait::seconds(delayAtJumpEnd);

    // The view and crouching are read after the waits, so a change made during the landing decides
    // where the weapon returns to.
    if (firstPersonNow()) {
        const IKWeaponInfo& view = *firstPersonWeaponInfo;
        setPoseTarget(crouchingActive ? poseOf(view, &dualWeaponInfo::crouchPosition, &IKWeaponInfo::crouchPosition)
                                      : poseOf(view, &dualWeaponInfo::walkPosition, &IKWeaponInfo::walkPosition));
    } else {
        if (crouchingActive)
            checkIfAddFBACrouchPositionOffset();
        else
            checkIfAddFBAWalkPositionOffset();
        checkIfAddFBAJumpEndPositionOffset();
        setPoseTarget(poseOf(*thirdPersonWeaponInfo, &dualWeaponInfo::walkPosition, &IKWeaponInfo::walkPosition));
    }
    if (fullBodyAwarenessActive) {
        if (crouchingActive)
            applyFBAOffsets(currentFBACrouchPositionOffset, currentFBACrouchRotationOffset);
        else
            applyFBAOffsets(currentFBAWalkPositionOffset, currentFBAWalkRotationOffset);
    }

    // Starting the return stops this routine, so the last flags are cleared first.
    const float speed = activeView().resetJumpMovementSped;
    weaponInJumpEnd = false;
    jumpingOnProcess = false;
    stopWeaponMovement();
    activateMoveWeaponToPositionRoutine(speed);
}

// ---- The move ----

void IKWeaponSystem::stopWeaponMovement()
{
    // Plain glides, the landing and the melee blow all run in weaponMovement, so this one stop
    // ends whichever is active. The sway reset has a routine of its own and is stopped only while
    // its flag is up; the flag is lowered here because a stopped routine can't do it.
    stopRoutine(weaponMovement);
    if (resetingWeaponSwayValue) {
        stopRoutine(swayValueRoutine);
        resetingWeaponSwayValue = false;
    }
    weaponOnRecoil = false;
}

// Overwrites the stored routine without stopping it. Call stopWeaponMovement first, or the old
// glide would go on writing the pose with nothing left to stop it by.
void IKWeaponSystem::activateMoveWeaponToPositionRoutine(float movementSpeed)
{
    weaponMovement = startRoutine(moveWeaponToPositionRoutine(movementSpeed));
}

/// Without a speed the weapon holds its start pose, and the move runs until another one replaces it; unless the move
/// is one that another step waits on (aiming, a blow, a recoil, a change of grip), which it would hold for good: such a
/// move lands at once.
Routine IKWeaponSystem::moveWeaponToPositionRoutine(float movementSpeed, bool arriveWithoutSpeed)
{
    // The start pose is taken once and each frame blends from it, so progress is even instead of
    // slowing down near the target.
    const Vec3 startPosition = weaponTransform->localPosition();
    const Quat startRotation = weaponTransform->localRotation();

    // The target is read every frame, so that a change redirects the rest of the glide.
    for (float t = 0; t < 1;) {
        // The speed is a share of the glide per second, not a distance. At a speed of 4 and frames
        // of 0.02 seconds, t grows by 0.08 and passes 1 on the 13th step, however far the target
        // is.
        t += arriveWithoutSpeed ? glides::rateStep(movementSpeed, Time::delta()) : Time::delta() * movementSpeed;
        // The last step usually overshoots, such as 1.04; clamping it to 1 puts the weapon exactly
        // on the target.
        const float blend = Math::clamp01(t);
        weaponTransform->setLocalPose(Vec3::lerp(startPosition, weaponPositionTarget, blend),
                                      Quat::slerp(startRotation, weaponRotationTarget, blend));
        // The wait also follows the final step, so a routine awaiting this one resumes a frame
        // after the weapon lands.
        co_await Wait::nextFrame();
    }
}

// ---- The cursor ----

void IKWeaponSystem::setWeaponRegularCursorState(bool firstPersonActive)
{
    playerWeaponsManager& hub = *weaponsManager;
    if (firstPersonActive && isUsingDualWeapon() && surfaceDetected) {
        // With dual weapons in first person, the cursor reacts only once both weapons touch a
        // surface. If just the right one does, the method returns and leaves the cursor as it was;
        // a missing weapon on either side counts as not touching.
        const bool bothAgainstSurface = hub.currentRightIKWeapon && hub.currentLeftIkWeapon &&
                                        hub.currentRightIKWeapon->surfaceDetected &&
                                        hub.currentLeftIkWeapon->surfaceDetected;
        if (!bothAgainstSurface) return;
    }

    const IKWeaponInfo& view = firstPersonActive ? *firstPersonWeaponInfo : *thirdPersonWeaponInfo;
    if (view.hideCursorOnCollision) {
        hub.enableOrDisableGeneralWeaponCursor(!surfaceDetected);
        cursorHidden = surfaceDetected;
    } else {
        hub.enableOrDisableGeneralWeaponCursor(true);
    }

    // The mark for being unable to shoot follows the surface even when the view keeps its cursor
    // visible.
    hub.enableOrDisableWeaponCursorUnableToShoot(surfaceDetected);
    hub.checkIfAnyReticleActive();
}

// Works from weaponInRunPosition as it stands at the moment of the call. A view that doesn't hide
// its cursor on a run leaves both the cursor and cursorHidden untouched.
void IKWeaponSystem::checkCursorState(bool firstPersonActive)
{
    playerWeaponsManager& hub = *weaponsManager;
    const IKWeaponInfo& view = firstPersonActive ? *firstPersonWeaponInfo : *thirdPersonWeaponInfo;
    if (view.hideCursorOnRun) {
        hub.enableOrDisableGeneralWeaponCursor(!weaponInRunPosition);
        cursorHidden = weaponInRunPosition;
    }

    // Sway set up in either view is enough, whichever view is active; the argument is true when
    // the weapon is not in its run position.
    if (firstPersonWeaponInfo->useSwayInfo || thirdPersonWeaponInfo->useSwayInfo)
        setCurrentSwayInfo(!weaponInRunPosition);
    hub.checkIfAnyReticleActive();
}

}
