/*
 * Moves the weapon in the first person view when the player aims, draws, keeps or reloads. These
 * actions stop the running movement, start their own routine in weaponMovement and then refresh
 * the other weapon states and the player's movement values. A routine lets the weapon animator
 * supply the motion when one is in use, and otherwise glides the weapon or leads it along a
 * spline. An animated reload does not end in its routine: reloadAnimatorStateComplete has to be
 * called to clear the flags it leaves set.
 */
#include "core/spline/BezierSpline.h"
#include "weapons/firearms/firing/firearm/playerWeaponSystem.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"
#include "weapons/firearms/presentation/IKWeaponSystem.h"
#include "weapons/firearms/presentation/internal/glides.h"
#include "weapons/firearms/presentation/weaponAnimatorSystem.h"

namespace Torvane {

namespace {

/// Keeping goes at this share of the draw's speed.
constexpr float keepSpeedShare = 0.5f;

}

// Takes both the setting and an existing animator, so code behind a true answer may use
// mainWeaponAnimatorSystem without checking it.
bool IKWeaponSystem::animatorInFirstPerson() const
{
    return useWeaponAnimatorFirstPerson && mainWeaponAnimatorSystem;
}

// ---- Aiming ----

void IKWeaponSystem::aimOrDrawWeaponFirstPerson(bool state)
{
    if (!currentWeapon) return;

    const IKWeaponInfo& view = *firstPersonWeaponInfo;
    aiming = state;
    if (aiming) {
        // Aiming may break into a draw. The draw routine is stopped below and can no longer clear
        // moving or set carryingWeapon at its end, so both are settled here.
        moving = false;
        carryingWeapon = true;
        const bool sight = weaponSystemManager->usingSight && view.useSightPosition;
        currentAimPositionTransform = sight ? view.sightPosition : view.aimPosition;
    } else {
        currentAimPositionTransform = crouchingActive ? view.crouchPosition : view.walkPosition;
    }
    setPoseTarget(currentAimPositionTransform);

    stopWeaponMovement();
    weaponMovement = startRoutine(aimOrDrawWeaponFirstPersonRoutine());
    lastTimeMoved = Time::now();
    disableOtherWeaponsStates();
    setPlayerControllerMovementValues();
    if (aiming) resetSwayValue();
}

// With an animator the aim state is enough, unless useAimExtraMovement asks for the glide as well.
// Without one the glide is the whole motion.
Routine IKWeaponSystem::aimOrDrawWeaponFirstPersonRoutine()
{
    if (animatorInFirstPerson()) {
        mainWeaponAnimatorSystem->setAimState(aiming);
        if (!mainWeaponAnimatorSystem->useAimExtraMovement) co_return;
    }

    co_await moveWeaponToPositionRoutine(firstPersonWeaponInfo->aimMovementSpeed, true);
}

// ---- Drawing and keeping ----

void IKWeaponSystem::drawOrKeepWeaponFirstPerson(bool state)
{
    // A fresh draw starts from the keep pose. If the weapon is still moving, as when a keep is
    // interrupted, it goes on from where it is instead of jumping.
    if (state && !carrying && !moving) resetWeaponPositionInFirstPerson();

    carrying = state;
    if (carrying) {
        checkIfSetNewAnimatorWeaponID();
        setWeaponParent(true);
        // Read before the routine starts, which chooses between the crouch and walk poses by it.
        crouchingActive = hubCrouching();
    } else {
        // The routine hides the weapon at its end only if it is neither carried nor aimed, so a
        // leftover aim would keep it visible.
        aiming = false;
    }

    stopWeaponMovement();
    weaponMovement = startRoutine(drawOrKeepWeaponFirstPersonRoutine());
    lastTimeMoved = Time::now();
    resetOtherWeaponsStates();
    disableOtherWeaponsStates();
    setPlayerControllerMovementValues();
    if (!carrying) checkIfSetNewAnimatorWeaponID();
}

// Draws if carrying is set on entry, otherwise keeps. The mesh and arms are shown before a draw
// and hidden after a keep, so the motion is visible both ways.
Routine IKWeaponSystem::drawOrKeepWeaponFirstPersonRoutine()
{
    const IKWeaponInfo& view = *firstPersonWeaponInfo;
    const bool drawing = carrying;
    moving = true;

    Ref<Transform> target;
    if (drawing) {
        enableOrDisableWeaponMesh(true);
        enableOrDisableFirstPersonArms(true);
        target = crouchingActive ? poseOf(view, &dualWeaponInfo::crouchPosition, &IKWeaponInfo::crouchPosition)
                                 : poseOf(view, &dualWeaponInfo::walkPosition, &IKWeaponInfo::walkPosition);
        weaponSystemManager->changeHUDPosition(false);
    } else {
        target = poseOf(view, &dualWeaponInfo::keepPosition, &IKWeaponInfo::keepPosition);
    }
    currentDrawPositionTransform = target;
    // Without a target pose the present pose stands in for it, so the weapon stays where it is and
    // the duration below is 0.
    const Vec3 targetPosition = target ? target->localPosition() : weaponTransform->localPosition();
    const Quat targetRotation = target ? target->localRotation() : weaponTransform->localRotation();

    if (animatorInFirstPerson()) {
        weaponAnimatorSystem& animator = *mainWeaponAnimatorSystem;
        if (drawing) {
            animator.setDrawState(true);
            // On a draw the transform goes to its target at once and the animation supplies the
            // motion.
            weaponTransform->setLocalPose(targetPosition, targetRotation);
            co_await Wait::seconds(animator.getDrawDuration());
        } else {
            animator.setHolsterState(true);
            // On a keep the order is reversed: the weapon stays in place until the holster time
            // has passed, or it would jump away under the animation.
            co_await Wait::seconds(animator.getHolsterDuration());
            weaponTransform->setLocalPose(targetPosition, targetRotation);
            animator.setWeaponInFirstPersonStateActiveState(false);
        }
    } else {
        // A draw speed of 4 gives 4 for drawing and 2 for keeping.
        const float speed = view.drawWeaponMovementSpeed * (drawing ? 1 : keepSpeedShare);
        const float duration =
            target ? glides::durationFor(Vec3::distance(weaponTransform->position(), target->position()), speed) : 0;
        float t = 0;
        float timer = 0;
        // Each pass starts from the present pose, not the first one, so the gap closes faster as t
        // grows: with t at 0.25 and then 0.5, a gap of 1 shrinks to 0.75 and then 0.375. The time
        // limit ends the loop even if the pose is never quite reached.
        for (bool arrived = false; !arrived;) {
            t += glides::stepOf(duration);
            weaponTransform->setLocalPose(Vec3::lerp(weaponTransform->localPosition(), targetPosition, t),
                                          Quat::lerp(weaponTransform->localRotation(), targetRotation, t));
            timer += Time::delta();
            arrived = glides::reached(*weaponTransform, targetPosition, targetRotation) ||
                      timer > duration + glides::patience;
            co_await Wait::nextFrame();
        }
    }

    if (!aiming && !carrying) {
        // The parent is restored before the pose is reset, because the keep pose is applied as a
        // local pose and counts from the parent.
        setWeaponTransformParent(weaponSystemManager->originalParent);
        resetWeaponPositionInFirstPerson();
        enableOrDisableWeaponMesh(false);
        enableOrDisableFirstPersonArms(false);
    }
    moving = false;
    carryingWeapon = carrying;
    if (!carrying) {
        // The weapons camera goes off only after the motion, otherwise the end of the keep would
        // not be seen.
        weaponsManager->enableOrDisableWeaponsCamera(false);
        setWeaponParent(false);
    }
}

// Puts the weapon in its keep pose without any motion. A weapon that is merely configured as one
// of a pair already uses the hand record's pose. With no such pose the weapon stays where it is.
void IKWeaponSystem::resetWeaponPositionInFirstPerson()
{
    const IKWeaponInfo& view = *firstPersonWeaponInfo;
    currentDrawPositionTransform =
        isUsingDualWeapon() || weaponConfiguredAsDualWeapon ? handRecord(view).keepPosition : view.keepPosition;
    if (currentDrawPositionTransform)
        weaponTransform->setLocalPose(currentDrawPositionTransform->localPosition(),
                                      currentDrawPositionTransform->localRotation());
}

// ---- Reloading ----

void IKWeaponSystem::reloadWeaponFirstPerson()
{
    if (!firstPersonWeaponInfo->useReloadMovement) return;

    // Aim is ended first, so that any movement this starts is stopped below and cannot run beside
    // the reload.
    if (aiming) {
        weaponsManager->aimCurrentWeapon(false);
        weaponsManager->disableAimModeInputPressedState();
    }

    stopWeaponMovement();
    weaponMovement = startRoutine(reloadWeaponFirstPersonRoutine());
    resetOtherWeaponsStates();
    disableOtherWeaponsStates();
    setPlayerControllerMovementValues();
}

Routine IKWeaponSystem::reloadWeaponFirstPersonRoutine()
{
    const IKWeaponInfo& view = *firstPersonWeaponInfo;
    const bool dualState = isUsingDualWeapon();
    moving = true;
    reloadingWeapon = true;
    // May set reloadAnimatorActive, which decides below both where the weapon glides to and who
    // ends the reload.
    if (animatorInFirstPerson()) checkReloadAnimatorState(true);

    const dualWeaponInfo& record = handRecord(view);
    spline = dualState ? record.reloadSpline : view.reloadSpline;
    bezierDuration = dualState ? record.reloadDuration : view.reloadDuration;
    lookDirectionSpeed = dualState ? record.reloadLookDirectionSpeed : view.reloadLookDirectionSpeed;

    // The walk pose is the default; the animator's own position replaces it only during an
    // animated reload.
    currentReloadPosition = dualState ? record.walkPosition : view.walkPosition;
    if (reloadAnimatorActive && mainWeaponAnimatorSystem && mainWeaponAnimatorSystem->useReloadPosition &&
        mainWeaponAnimatorSystem->reloadPosition)
        currentReloadPosition = mainWeaponAnimatorSystem->reloadPosition;

    if (currentReloadPosition) {
        // The distance itself is the duration, in seconds.
        const float duration = Vec3::distance(weaponTransform->position(), currentReloadPosition->position());
        const Vec3 targetPosition = currentReloadPosition->localPosition();
        const Quat targetRotation = currentReloadPosition->localRotation();
        // A distance of 0.3 would give a glide of 0.3 seconds. At or below glides::arrivalDistance
        // the weapon counts as there and the glide is skipped.
        if (duration > glides::arrivalDistance)
            co_await glideTo(targetPosition, targetRotation, duration, glides::patience);
    }

    // An animated reload is ended by the animator.
    if (reloadAnimatorActive) co_return;

    // Without a spline the reload is over as soon as the glide is. Along the spline the position
    // is set in world space, while the rotation is turned in local space.
    if (spline) {
        for (float progress = 0; progress <= 1;) {
            progress += glides::stepOf(bezierDuration);
            weaponTransform->setPosition(spline->GetPoint(progress));
            // Turns by a share of the remaining angle: at a speed of 11 and a frame of 0.02
            // seconds, that is 22 percent.
            weaponTransform->setLocalRotation(Quat::slerp(weaponTransform->localRotation(),
                                                          Quat::euler(spline->GetLookDirection(progress)),
                                                          Time::delta() * lookDirectionSpeed));
            co_await Wait::nextFrame();
        }
    }
    moving = false;
    reloadingWeapon = false;
}

// Covers both kinds of reload, the movement of this view and the animation flagged in the weapon
// system, which may be absent.
bool IKWeaponSystem::isReloadingWeapon() const
{
    return reloadingWeapon || (weaponSystemManager && weaponSystemManager->reloadingWithAnimationActive);
}

void IKWeaponSystem::checkReloadAnimatorState(bool state)
{
    if (!animatorInFirstPerson()) return;
    reloadAnimatorActive = state;
    mainWeaponAnimatorSystem->setReloadState(state);
}

// Clears what the reload routine left set when it handed over to the animator. If the animator had
// its own reload position, the weapon must also return to its walk or crouch pose; otherwise the
// routine already used the walk pose.
void IKWeaponSystem::reloadAnimatorStateComplete()
{
    if (!useWeaponAnimatorFirstPerson) return;
    reloadAnimatorActive = false;
    moving = false;
    reloadingWeapon = false;
    if (mainWeaponAnimatorSystem && mainWeaponAnimatorSystem->useReloadPosition) aimOrDrawWeaponFirstPerson(false);
}

}
