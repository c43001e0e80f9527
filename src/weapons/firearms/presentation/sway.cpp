/*
 * Turns look and movement input into a small offset and tilt of the weapon mesh, and brings the
 * mesh back to rest when the sway is reset. setWeaponSway() runs the chain: it filters the input,
 * updates the idle state, picks the rates, then eases the mesh's local position and rotation
 * towards fresh targets. The steps share members such as mouseXABS, playerMoving, idleActive and
 * the multipliers, so their order matters. resetSwayValueRoutine() drives the same mesh, and
 * resetingWeaponSwayValue keeps the two from writing to it at once.
 */
#include "weapons/firearms/firing/firearm/playerWeaponSystem.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"
#include "weapons/firearms/presentation/IKWeaponSystem.h"
#include "weapons/firearms/presentation/internal/glides.h"
#include "weapons/firearms/presentation/weaponAnimatorSystem.h"

namespace Torvane {

namespace {

/// Inputs below this count as none.
constexpr float noInput = 0.01f;

/// For this long after the last input the sway still follows at its moving rates.
constexpr float movingRatesLinger = 0.6f;

}

void IKWeaponSystem::setWeaponSway(float mouseX, float mouseY, float vertical, float horizontal, bool running,
                                   bool shooting, bool onGround, bool externalShakingActive, bool usingDevice,
                                   bool isThirdPersonView, bool canMove, bool isFullBodyAwarenessActive)
{
    // Full body awareness counts as first person here even if isThirdPersonView is true, so it
    // gets the mouse and sideways sway and skips the dual weapon branch below.
    const bool firstPersonLike = !isThirdPersonView || isFullBodyAwarenessActive;
    if (weaponSwayPaused || !currentlyUsingSway || !currentSwayInfo || !currentSwayInfo->useSway) return;
    if (resetingWeaponSwayValue || !carrying || !mainWeaponMeshTransform) return;
    if (!firstPersonLike && isDeactivateIKIfNotAimingActive()) return;

    const weaponSwayInfo& profile = *currentSwayInfo;
    // A dual weapon in plain third person does not sway. Its mesh is eased back to the neutral
    // local pose instead, which removes an offset left from before.
    if (isUsingDualWeapon() && !firstPersonLike) {
        Transform& mesh = *mainWeaponMeshTransform;
        const float rate = Time::physicsStep() * profile.resetSwayRotationSmooth;
        mesh.setLocalPose(Vec3::lerp(mesh.localPosition(), Vec3::zero, Math::clamp01(rate)),
                          Quat::slerp(mesh.localRotation(), Quat::identity, rate));
        return;
    }

    horizontalABS = Math::abs(horizontal);
    verticalABS = Math::abs(vertical);
    mouseXABS = Math::abs(mouseX);
    mouseYABS = Math::abs(mouseY);
    // Has to run before third person zeroes the sideways and mouse values below. Strafing or
    // looking around therefore still ends the idle motion in that view, although neither sways the
    // weapon there.
    if (useWeaponIdle) updateSwayIdleState(onGround, externalShakingActive, usingDevice, canMove);

    SwayInput input;
    if (firstPersonLike) {
        input.mouseX = Math::clamp(mouseX, -1.0f, 1.0f);
    } else {
        // Third person sways only with the forward movement.
        horizontalABS = 0;
        mouseXABS = 0;
        mouseYABS = 0;
        horizontal = 0;
        mouseY = 0;
    }
    input.mouseY = Math::clamp(mouseY, -1.0f, 1.0f);
    input.vertical = vertical;
    input.horizontal = horizontal;
    // Scales the bob with how far the stick is pushed, capped at full strength: 0.3 forward and
    // 0.4 sideways give 0.7, while 1 and 1 give 1 and not 2.
    input.inputFactor = std::min(Math::abs(vertical) + Math::abs(horizontal), 1.0f);

    // The rates come first because both apply methods read the multipliers and smoothing set here.
    // The targets and the two using flags are then cleared, as the apply methods add to the
    // targets and raise the flags only for the effects the profile enables.
    setSwayRates(profile, running);
    swayPosition = Vec3::zero;
    swayRotation = Vec3::zero;
    usingPositionSway = false;
    usingRotationSway = false;
    applyPositionSway(profile, input, onGround);
    applyRotationSway(profile, input, shooting);
    if (!isThirdPersonView && animatorInFirstPerson() && !aiming) setFirstPersonMovementAnimation(onGround, running);
}

void IKWeaponSystem::updateSwayIdleState(bool onGround, bool externalShakingActive, bool usingDevice, bool canMove)
{
    const float now = Time::now();
    movementNotActive = verticalABS < noInput && horizontalABS < noInput;
    cameraRotationNotActive = mouseXABS < noInput && mouseYABS < noInput;
    if (movementNotActive && cameraRotationNotActive && onGround) {
        playerMoving = false;
        if (externalShakingActive) lastTimeMoved = now;
        // Idling starts once the wait has fully passed: with the last movement at 10 s and a wait
        // of 3 s, it begins after 13 s. External shaking keeps moving lastTimeMoved forward, so
        // the wait starts over when the shaking ends.
        idleActive = now > lastTimeMoved + timeToActiveWeaponIdle && !moving && !usingDevice && canMove;
        if (isDeactivateIKIfNotAimingActive() && crouchingActive) idleActive = false;
    } else {
        playerMoving = true;
        idleActive = false;
        lastTimeMoved = now;
        lastTimePlayerMoving = now;
    }
}

void IKWeaponSystem::setSwayRates(const weaponSwayInfo& profile, bool running)
{
    const bool runningNotAimed = running && !aiming;
    swayPositionRunningMultiplier = runningNotAimed ? profile.swayPositionRunningMultiplier : 1;
    swayRotationRunningMultiplier = runningNotAimed ? profile.swayRotationRunningMultiplier : 1;
    bobPositionRunningMultiplier = runningNotAimed ? profile.bobPositionRunningMultiplier : 1;
    bobRotationRunningMultiplier = runningNotAimed ? profile.bobRotationRunningMultiplier : 1;

    // If input stops at 10 s, the moving rates stay in use until 10.6 s and the reset rates
    // follow. The weapon thus does not change its pace at the instant the input is released.
    const bool movingRates = playerMoving || Time::now() < lastTimePlayerMoving + movingRatesLinger;
    currentSwayPositionSmooth = movingRates ? profile.swayPositionSmooth : profile.resetSwayPositionSmooth;
    currentSwayRotationSmooth = movingRates ? profile.swayRotationSmooth : profile.resetSwayRotationSmooth;
}

void IKWeaponSystem::applyPositionSway(const weaponSwayInfo& profile, const SwayInput& input, bool onGround)
{
    if (profile.usePositionSway) {
        usingPositionSway = true;
        swayPosition.x = mouseXABS > profile.minMouseAmountForSway ? -input.mouseX * profile.swayPositionVertical : 0;
        swayPosition.y = mouseYABS > profile.minMouseAmountForSway ? -input.mouseY * profile.swayPositionHorizontal : 0;
        // The running multiplier is applied before the limits, so running cannot push the mouse
        // sway past swayPositionMaxAmount: -0.04 doubled to -0.08 is cut to -0.06 when the maximum
        // is 0.06.
        swayPosition = swayPosition * swayPositionRunningMultiplier;
        swayPosition.x = Math::clamp(swayPosition.x, -profile.swayPositionMaxAmount, profile.swayPositionMaxAmount);
        swayPosition.y = Math::clamp(swayPosition.y, -profile.swayPositionMaxAmount, profile.swayPositionMaxAmount);
    }

    if (profile.useBobPosition) {
        usingPositionSway = true;
        if ((horizontalABS > noInput || verticalABS > noInput) && onGround) {
            const Vec3 speed = profile.bobPositionSpeed;
            const Vec3 amount = profile.bobPositionAmount;
            mainSwayTargetPosition = getSwayPosition(speed.x, speed.y, speed.z, amount.x, amount.y, amount.z, 1);
            if (aiming) mainSwayTargetPosition = mainSwayTargetPosition * profile.bobPositionPercentageAiming;
            mainSwayTargetPosition = mainSwayTargetPosition * bobPositionRunningMultiplier;
            if (profile.useInputMultiplierForBobPosition)
                mainSwayTargetPosition = mainSwayTargetPosition * input.inputFactor;
        } else {
            mainSwayTargetPosition = Vec3::zero;
        }
    }

    if (!usingPositionSway) return;
    swayPosition = swayPosition + mainSwayTargetPosition;
    if (aiming) {
        // This also scales the bob, which has already had its own aiming percentage. A bob of 0.04
        // with both percentages at 0.5 becomes 0.02 and then 0.01.
        swayPosition = swayPosition * profile.swayPositionPercentageAiming;
    } else {
        swayExtraPosition = profile.movingExtraPosition;
        if (input.vertical > noInput) swayPosition = swayPosition + Vec3::forward * swayExtraPosition.z;
        if (input.vertical < -noInput) swayPosition = swayPosition - Vec3::forward * swayExtraPosition.z;
        if (input.horizontal > 0) swayPosition = swayPosition + Vec3::right * swayExtraPosition.x;
        if (input.horizontal < 0) swayPosition = swayPosition - Vec3::right * swayExtraPosition.x;
    }
    // The idle wave replaces what was gathered above instead of adding to it, but the profile's
    // clamp below still applies.
    if (idleActive && !moving)
        swayPosition = getSwayPosition(idleSpeed.x, idleSpeed.y, idleSpeed.z, idlePositionAmount.x,
                                       idlePositionAmount.y, idlePositionAmount.z, 1);
    if (profile.useSwayPositionClamp) {
        swayPosition.x =
            Math::clamp(swayPosition.x, profile.swayPositionHorizontalClamp.x, profile.swayPositionHorizontalClamp.y);
        swayPosition.y =
            Math::clamp(swayPosition.y, profile.swayPositionVerticalClamp.x, profile.swayPositionVerticalClamp.y);
    }
    Transform& mesh = *mainWeaponMeshTransform;
    // Covers a fraction of the remaining distance per call. A step of 0.02 s and a smoothing of 10
    // give 0.2, so a target of 0.1 is approached from 0 as 0.02, then 0.036. The clamp to 1 keeps
    // a large smoothing value from overshooting.
    mesh.setLocalPosition(
        Vec3::lerp(mesh.localPosition(), swayPosition, Math::clamp01(Time::physicsStep() * currentSwayPositionSmooth)));
}

void IKWeaponSystem::applyRotationSway(const weaponSwayInfo& profile, const SwayInput& input, bool shooting)
{
    if (profile.useRotationSway) {
        usingRotationSway = true;
        if (mouseXABS > profile.minMouseAmountForSway) swayRotation.z = input.mouseX * profile.swayRotationHorizontal;
        if (mouseYABS > profile.minMouseAmountForSway) swayRotation.x = input.mouseY * profile.swayRotationVertical;
        swayRotation = swayRotation * swayRotationRunningMultiplier;
    }

    if (profile.useBobRotation) {
        usingRotationSway = true;
        // Shooting removes the tilt from movement but leaves the mouse rotation gathered above.
        if (shooting) {
            swayTilt = Vec3::zero;
        } else {
            swayTilt = Vec3{profile.bobRotationVertical * input.vertical, 0,
                            input.horizontal * profile.bobRotationHorizontal} *
                       bobRotationRunningMultiplier;
            if (aiming) swayTilt = swayTilt * profile.bobRotationPercentageAiming;
            if (profile.useInputMultiplierForBobRotation) swayTilt = swayTilt * input.inputFactor;
        }
    }

    if (!usingRotationSway) return;
    swayRotation = swayRotation + swayTilt;
    if (aiming) swayRotation = swayRotation * profile.swayRotationPercentageAiming;
    if (idleActive && !moving)
        swayRotation = getSwayPosition(idleSpeed.x, idleSpeed.y, idleSpeed.z, idleRotationAmount.x,
                                       idleRotationAmount.y, idleRotationAmount.z, 1);
    if (profile.useSwayRotationClamp) {
        swayRotation.x = Math::clamp(swayRotation.x, profile.swayRotationClampX.x, profile.swayRotationClampX.y);
        swayRotation.z = Math::clamp(swayRotation.z, profile.swayRotationClampZ.x, profile.swayRotationClampZ.y);
    }
    swayTargetRotation = Quat::euler(swayRotation);
    Transform& mesh = *mainWeaponMeshTransform;
    mesh.setLocalRotation(
        Quat::lerp(mesh.localRotation(), swayTargetRotation, Time::physicsStep() * currentSwayRotationSmooth));
}

// Can be called on every sway update: setLoopState() ignores a request for the loop that is
// already playing, so the cross-fade does not restart. mainWeaponAnimatorSystem is dereferenced
// without a check and must be set.
void IKWeaponSystem::setFirstPersonMovementAnimation(bool onGround, bool running)
{
    if (onGround && !movementNotActive) {
        if (running)
            mainWeaponAnimatorSystem->setRunState(true);
        else
            mainWeaponAnimatorSystem->setWalkState(true);
    } else {
        mainWeaponAnimatorSystem->setIdleState(true);
    }
}

// A sine per axis that swings between minus and plus the amount. With speed 2, amount 0.03 and
// multiplier 1, the value peaks at 0.03 when the time is about 0.785 s, since sin(1.57) is about
// 1. The result is also stored in currentSwayPosition, which a later call overwrites.
Vec3 IKWeaponSystem::getSwayPosition(float speedX, float speedY, float speedZ, float amountX, float amountY,
                                     float amountZ, float multiplier)
{
    const float t = Time::now();
    currentSwayPosition =
        Vec3{amountX * std::sin(speedX * t), amountY * std::sin(speedY * t), amountZ * std::sin(speedZ * t)} *
        multiplier;
    return currentSwayPosition;
}

void IKWeaponSystem::stopResetSwayValue()
{
    stopRoutine(swayValueRoutine);
    // A stopped routine does not reach its own last line, so the flag is lowered here. Left
    // raised, it would make setWeaponSway() return early from then on.
    resetingWeaponSwayValue = false;
}

void IKWeaponSystem::checkIfResetWeaponSway()
{
    if (aiming && !firstPersonNow()) resetSwayValue();
}

Routine IKWeaponSystem::resetSwayValueRoutine()
{
    if (!mainWeaponMeshTransform) co_return;
    weaponSwayTransform = mainWeaponMeshTransform;
    resetingWeaponSwayValue = true;

    // The sway stays suspended for the whole duration and its second of patience, also once the mesh is at rest.
    const float duration = meshGlideDuration();
    const bool landsAtOnce = !glides::hasSpeed(activeView().aimMovementSpeed);
    float t = 0;
    for (float timer = 0; timer <= duration + glides::patience; timer += Time::delta()) {
        // t grows while each pass starts from the pose the previous one left, so the mesh settles
        // faster than linearly. If the step were 0.25, the rotation left would be 0.75, 0.375,
        // about 0.09 and then 0 of the original.
        t += glides::stepOf(duration);
        weaponSwayTransform->setLocalPose(Vec3::slerp(weaponSwayTransform->localPosition(), Vec3::zero, t),
                                          Quat::slerp(weaponSwayTransform->localRotation(), Quat::identity, t));
        // Without an aim speed a single pass is made, and the flag is lowered again before the
        // routine has waited for a frame.
        if (landsAtOnce) break;
        co_await Wait::nextFrame();
    }
    resetingWeaponSwayValue = false;
}

/// The mesh's glides back to rest, or to a reference, take its distance from the weapon over the aim's rate.
float IKWeaponSystem::meshGlideDuration() const
{
    const float distance =
        weaponObject ? Vec3::distance(mainWeaponMeshTransform->position(), weaponObject->transform()->position()) : 0;
    // A distance too short to glide over, or 0 for a missing weapon object, is replaced by 1, so
    // the duration is worked out for one unit of travel and not for next to none.
    const float d = distance < glides::arrivalDistance ? 1 : distance;
    return glides::durationFor(d, activeView().aimMovementSpeed);
}

}
