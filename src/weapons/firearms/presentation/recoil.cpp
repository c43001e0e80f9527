/*
 * Kicks the weapon back after a shot and brings it to rest again. startRecoil either leaves the
 * kick to the weapon's animator or starts recoilMovementBack, which blends to a recoil pose with
 * an optional random offset. endRecoil then picks the rest pose, and recoilMovementForward blends
 * back to it. The pose target and currentRecoilSpeed are shared members that must be set before
 * recoilBlend runs. weaponOnRecoil falls at the end of the return, or in
 * shootAnimatorStateComplete when the animator did the work.
 */
#include "weapons/firearms/firing/firearm/playerWeaponSystem.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"
#include "weapons/firearms/presentation/IKWeaponSystem.h"
#include "weapons/firearms/presentation/weaponAnimatorSystem.h"

namespace Torvane {

namespace {

/// The recoil's rates are doubled: a speed of 5 kicks back in a tenth of a second.
constexpr float recoilRateScale = 2;

// Brings an angle into the range from 0 to 360. fmod keeps the sign of its input, so -30 stays -30
// and needs a whole turn added to become 330, while 370 gives 10.
float wrapDegrees(float degrees)
{
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0 ? wrapped + 360 : wrapped;
}

}

void IKWeaponSystem::startRecoil(bool isThirdPersonView)
{
    const IKWeaponInfo& view = isThirdPersonView ? *thirdPersonWeaponInfo : *firstPersonWeaponInfo;
    if (weaponsManager->pauseRecoilOnWeaponActive || !view.weaponHasRecoil) return;

    disableOtherWeaponsStates();

    // Aimed and unaimed shots each have their own switch, so a weapon can animate one and leave
    // the other to the movement below.
    if (!isThirdPersonView && animatorInFirstPerson()) {
        const weaponAnimatorSystem& animator = *mainWeaponAnimatorSystem;
        if (aiming ? animator.useAnimationForRecoilWithAim : animator.useAnimationForRecoilWithoutAim)
            checkShootAnimatorState(true);
    }

    // The animation is the recoil.
    if (shootAnimatorActive) return;

    // The movement in progress is stopped first so that two routines do not drive the weapon
    // together. A quick second shot replaces the first kick.
    stopWeaponMovement();
    weaponMovement = startRoutine(recoilMovementBack(isThirdPersonView));
}

void IKWeaponSystem::startRecoilFromExternalFunction()
{
    startRecoil(!firstPersonNow());
}

// While aiming, the sight pose needs both a sight in use and useSightPosition; otherwise the aim
// pose is taken. Aimed poses come from the view itself even for a dual weapon, while walk and
// crouch poses go through poseOf.
Ref<Transform> IKWeaponSystem::recoilPoseFirstPerson(bool recoil) const
{
    const IKWeaponInfo& view = *firstPersonWeaponInfo;
    if (aiming) {
        const bool sight = weaponSystemManager->usingSight && view.useSightPosition;
        if (recoil) return sight ? view.sightRecoilPosition : view.aimRecoilPosition;
        return sight ? view.sightPosition : view.aimPosition;
    }
    if (recoil)
        return crouchingActive
                   ? poseOf(view, &dualWeaponInfo::crouchRecoilPosition, &IKWeaponInfo::crouchRecoilPosition)
                   : poseOf(view, &dualWeaponInfo::walkRecoilPosition, &IKWeaponInfo::walkRecoilPosition);
    return crouchingActive ? poseOf(view, &dualWeaponInfo::crouchPosition, &IKWeaponInfo::crouchPosition)
                           : poseOf(view, &dualWeaponInfo::walkPosition, &IKWeaponInfo::walkPosition);
}

Routine IKWeaponSystem::recoilMovementBack(bool isThirdPersonView)
{
    const IKWeaponInfo& view = isThirdPersonView ? *thirdPersonWeaponInfo : *firstPersonWeaponInfo;
    weaponOnRecoil = true;
    // Zeroed for each shot, so one without random recoil does not keep the offsets of the shot
    // before.
    recoilExtraPosition = Vec3::zero;
    recoilRandomPosition = Vec3::zero;
    recoilExtraRotatation = Vec3::zero;
    recoilRandomRotation = Vec3::zero;

    if (isThirdPersonView) {
        currentAimRecoilPositionTransform =
            poseOf(view, &dualWeaponInfo::aimRecoilPosition, &IKWeaponInfo::aimRecoilPosition);
        checkIfAddFBAAimRecoilPositionOffset();
        checkIfAddFBAWalkRecoilPositionOffset();
        checkIfAddFBACrouchRecoilPositionOffset();
        setPoseTarget(currentAimRecoilPositionTransform);
        if (fullBodyAwarenessActive) {
            // The aim input decides here and not the aiming flag; endRecoil makes the same test
            // for the way back.
            if (weaponsManager->aimModeInputPressed)
                applyFBAOffsets(currentFBAAimRecoilPositionOffset, currentFBAAimRecoilRotationOffset);
            else if (hubCrouching())
                applyFBAOffsets(currentFBACrouchRecoilPositionOffset, currentFBACrouchRecoilRotationOffset);
            else
                applyFBAOffsets(currentFBAWalkRecoilPositionOffset, currentFBAWalkRecoilRotationOffset);
        }
    } else {
        currentAimRecoilPositionTransform = recoilPoseFirstPerson(true);
        setPoseTarget(currentAimRecoilPositionTransform);
    }

    if (view.useExtraRandomRecoil) {
        // The sway info scales the random kick only for an aimed first person shot. At a factor of
        // 0.5 a random y of 0.2 becomes 0.1.
        const bool scaledByAim = !isThirdPersonView && aiming && currentSwayInfo;
        if (view.useExtraRandomRecoilPosition) {
            const Vec3 range = view.extraRandomRecoilPosition;
            recoilExtraPosition = range;
            // x spreads both ways, y is never negative and z never positive. A range of (0.1, 0.2,
            // 0.3) gives x from -0.1 to 0.1, y from 0 to 0.2 and z from -0.3 to 0.
            const float x = Random::range(-range.x, range.x);
            const float y = Random::range(0.0f, range.y);
            const float z = Random::range(-range.z, 0.0f);
            recoilRandomPosition = {x, y, z};
            if (scaledByAim)
                recoilRandomPosition = recoilRandomPosition * currentSwayInfo->swayPositionPercentageAiming;
            // Added on top of the pose target chosen above, so this block has to follow
            // setPoseTarget.
            weaponPositionTarget = weaponPositionTarget + recoilRandomPosition;
        }
        if (view.useExtraRandomRecoilRotation) {
            const Vec3 range = view.extraRandomRecoilRotation;
            recoilExtraRotatation = range;
            // For the rotation x is the one-sided axis, from -range.x to 0, while y and z go both
            // ways.
            const float x = Random::range(-range.x, 0.0f);
            const float y = Random::range(-range.y, range.y);
            const float z = Random::range(-range.z, range.z);
            recoilRandomRotation = {x, y, z};
            if (scaledByAim)
                recoilRandomRotation = recoilRandomRotation * currentSwayInfo->swayRotationPercentageAiming;
            const Vec3 angles = weaponRotationTarget.eulerAngles();
            // Wrapping does not change the rotation, as it adds or removes whole turns: an angle
            // of -10 becomes 350, and a random -4 then gives 346.
            weaponRotationTarget = Quat::euler(wrapDegrees(angles.x) + recoilRandomRotation.x,
                                               wrapDegrees(angles.y) + recoilRandomRotation.y,
                                               wrapDegrees(angles.z) + recoilRandomRotation.z);
        }
    }

    // recoilBlend reads this member and doubles it, so a recoilSpeed of 3 runs the blend at 6.
    currentRecoilSpeed = view.recoilSpeed;
    co_await recoilBlend();
    // This comes last because endRecoil stops the weapon's current movement, which is this
    // routine.
    endRecoil(isThirdPersonView);
}

void IKWeaponSystem::endRecoil(bool isThirdPersonView)
{
    stopWeaponMovement();
    // Raised after the stop, so the weapon still counts as recoiling until recoilMovementForward
    // is done.
    weaponOnRecoil = true;

    if (isThirdPersonView) {
        currentAimRecoilPositionTransform =
            poseOf(*thirdPersonWeaponInfo, &dualWeaponInfo::aimPosition, &IKWeaponInfo::aimPosition);
        checkIfAddFBAAimPositionOffset();
        checkIfAddFBAWalkPositionOffset();
        checkIfAddFBACrouchPositionOffset();
        // The way back has its own speed, so a sharp kick can have a slow return.
        currentRecoilSpeed = thirdPersonWeaponInfo->endRecoilSpeed;
    } else {
        currentAimRecoilPositionTransform = recoilPoseFirstPerson(false);
        currentRecoilSpeed = firstPersonWeaponInfo->endRecoilSpeed;
    }
    setPoseTarget(currentAimRecoilPositionTransform);
    if (fullBodyAwarenessActive) {
        if (weaponsManager->aimModeInputPressed)
            applyFBAOffsets(currentFBAAimPositionOffset, currentFBAAimRotationOffset);
        else
            applyWalkOrCrouchFBAOffsets();
    }

    weaponMovement = startRoutine(recoilMovementForward());
}

Routine IKWeaponSystem::recoilMovementForward()
{
    co_await recoilBlend();
    weaponOnRecoil = false;
}

Routine IKWeaponSystem::recoilBlend()
{
    co_await moveWeaponToPositionRoutine(currentRecoilSpeed * recoilRateScale, true);
}

void IKWeaponSystem::setWeaponHasRecoilState(bool state)
{
    thirdPersonWeaponInfo->weaponHasRecoil = state;
    firstPersonWeaponInfo->weaponHasRecoil = state;
}

void IKWeaponSystem::checkShootAnimatorState(bool state)
{
    if (!animatorInFirstPerson()) return;
    weaponOnRecoil = state;
    shootAnimatorActive = state;
    mainWeaponAnimatorSystem->setShootState(state);
}

void IKWeaponSystem::shootAnimatorStateComplete()
{
    // Tests the setting and not the current view, so the flags are cleared even if the player left
    // first person during the animation.
    if (!useWeaponAnimatorFirstPerson) return;
    weaponOnRecoil = false;
    shootAnimatorActive = false;
}

void IKWeaponSystem::setShotCameraNoise()
{
    if (!useShotCameraNoise) return;
    // In both amounts x is one bound and y the other, so (1, 3) gives a value between 1 and 3.
    const float vertical = Random::range(verticalShotCameraNoiseAmount.x, verticalShotCameraNoiseAmount.y);
    const float horizontal = Random::range(horizontalShotCameraNoiseAmount.x, horizontalShotCameraNoiseAmount.y);
    weaponsManager->setShotCameraNoise({horizontal, vertical});
}

}
