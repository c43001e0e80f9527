/*
 * Turns a target position into two smoothed bend angles and lays the resulting rotation half on
 * the spine and half on the chest. The physics step does the computing and leaves `chestRotation`
 * and `spineRotation` for the late update, which puts them on the bones. Angles are measured in
 * the frame of the spine's parent, against rest directions taken in `onStart`. Beside this, one
 * routine fades `maxBendingAngle` to switch bending on and off, and another swings the chest's
 * extra twist out and back. The weapon points are turned after the bending is computed, and ease
 * back to rest when they have nothing to follow.
 */
#include "character/body/upperBodyRotationSystem.h"

#include "character/controller/playerController.h"
#include "core/utilities/progress.h"

namespace Torvane {

namespace {

constexpr float upDirectionResponsiveness = 5;

/// A divisor of 0 leaves the angle as it is.
float divided(float angle, float divisor)
{
    return divisor != 0 ? angle / divisor : angle;
}

/// Takes an angle in 0..360, and gives a signed one within the limits of its side.
float limitedAngle(float angle, float divisor, Vec2 limits)
{
    // Above 180 is the negative side, where `limits.x` is a positive size. With limits of 30 and
    // 60 and a divisor of 1, an angle of 300 is 60 to that side and gives -30, while 50 stays 50.
    if (angle > 180) return -Math::clamp(divided(360 - angle, divisor), 0, limits.x);
    return Math::clamp(divided(angle, divisor), 0, limits.y);
}

// Up comes out negative and down positive. With both divisors at 2 and no limits, a pitch of 340
// is 20 up and gives -10, and a pitch of 20 gives 10.
float weaponPitch(float referencePitch, const weaponRotationPointInfo& info)
{
    if (referencePitch > 180) {
        const float up = divided(360 - referencePitch, info.rotationUpPointAmountMultiplier);
        return -(info.useRotationUpClamp ? Math::clamp(up, 0, info.rotationUpClampAmount) : up);
    }
    const float down = divided(referencePitch, info.rotationDownPointAmountMultiplier);
    return info.useRotationDownClamp ? Math::clamp(down, 0, info.rotationDownClamp) : down;
}

/// Takes a weapon rotation point a step towards rest, unless it is there already, which it tells.
bool settlePoint(Ref<Transform> point, const Shared<weaponRotationPointInfo>& info, float deltaTime)
{
    if (!point || point->localRotation() == Quat::identity) return true;

    point->setLocalRotation(Quat::lerp(point->localRotation(), Quat::identity, deltaTime * info->rotationPointSpeed));
    return false;
}

}

void upperBodyRotationSystem::onStart()
{
    // The look and up vectors go from the character's frame to the world and then into the frame
    // of the spine's parent, so the spine must have a parent.
    parentRot = spineTransform->parent()->rotation();
    parentRotInv = parentRot.inverse();
    referenceLookDir = parentRotInv * (transform()->rotation() * headLookVector.normalized());
    referenceUpDir = parentRotInv * (transform()->rotation() * headUpVector.normalized());
    dirUp = referenceUpDir;
    weaponRotationPointToFollowLocated = static_cast<bool>(weaponRotationPointToFollow);

    // `setExtraRotation` fades back to `originalAngleDifference`, so these copies have to be taken
    // before a fade changes `maxBendingAngle`.
    originalAngleDifference = maxBendingAngle;
    originalHorizontalBendingMultiplier = horizontalBendingMultiplier;
    originalVerticalBendingMultiplier = verticalBendingMultiplier;
    originalHorizontalMaxAngleDifference = horizontalMaxAngleDifference;
    originalVerticalMaxAngleDifference = verticalMaxAngleDifference;
}

void upperBodyRotationSystem::onPhysicsStep()
{
    if (IKUpperBodyActive) {
        isPlayerDead = playerControllerManager->isDead;
        // This leaves the weapon points as they are too, since their update comes after the
        // return.
        if (isPlayerDead) return;

        currentTime = Time::smoothDelta();
        parentRot = spineTransform->parent()->rotation();
        parentRotInv = parentRot.inverse();

        const Ref<Transform> target = usingTemporalObjectToFollow ? temporalObjectToFollow : objectToFollow;
        lookDirWorld = (target->position() - chestTransform->position()).normalized();
        lookDirGoal = parentRotInv * lookDirWorld;
        // The order matters: `updateBendAngles` reads `lookDirGoal` as the direction to the
        // target, and `updateBoneRotations` overwrites it with the bent direction.
        updateBendAngles();
        updateBoneRotations();
    }
    if (usingWeaponRotationPoint) updateWeaponRotationPoints();
}

void upperBodyRotationSystem::onLateUpdate()
{
    if (!IKUpperBodyActive || isPlayerDead) return;

    // The bend is multiplied onto the rotation that the bone holds now, so it counts on a fresh
    // pose each frame; on an unchanged one the bends would add up. A chest below the spine
    // inherits the spine's half and adds its own, which makes up the whole bend.
    if (chestRotationEnabled) chestTransform->setRotation(chestRotation * chestTransform->rotation());
    if (spineRotationEnabled) spineTransform->setRotation(spineRotation * spineTransform->rotation());
    if (extraHorizontalRotationEnabled && currentExtraRotation != 0) {
        extraRotation = chestUpVector * currentExtraRotation;
        chestTransform->setLocalEulerAngles(chestTransform->localEulerAngles() + extraRotation);
    }
}

// ---- Bending ----

float upperBodyRotationSystem::AngleAroundAxis(Vec3 dirA, Vec3 dirB, Vec3 axis)
{
    // Flattening both directions first keeps any offset along the axis out of the angle.
    return Vec3::signedAngle(Vec3::projectOnPlane(dirA, axis), Vec3::projectOnPlane(dirB, axis), axis);
}

// Two bends compete and the larger wins: the share of what lies past the threshold, and whatever
// exceeds `maxDifference`. With a threshold of 5, a multiplier of 0.2 and a `maxDifference` of 90,
// an offset of 45 gives 40 * 0.2 = 8, and one of 120 gives the larger of 23 and 30.
// `maxBendingAngle` caps the result on both sides, which is how the fade brings the bend down to
// 0.
float upperBodyRotationSystem::bendFor(float angle, float threshold, float multiplier, float maxDifference,
                                       float& angleThr, float& angleABS, float& angleSign) const
{
    angleSign = Math::sign(angle);
    angleABS = Math::abs(angle);
    angleThr = angleSign * Math::max(0, angleABS - threshold);
    const float bend = Math::max(Math::abs(angleThr) * Math::abs(multiplier), angleABS - maxDifference);
    return Math::clamp(Math::sign(multiplier) * angleSign * bend, -maxBendingAngle, maxBendingAngle);
}

void upperBodyRotationSystem::updateBendAngles()
{
    rightOfTarget = Vec3::cross(referenceUpDir, lookDirGoal);
    lookDirGoalinHPlane = Vec3::projectOnPlane(lookDirGoal, referenceUpDir);
    hAngle = AngleAroundAxis(referenceLookDir, lookDirGoal, referenceUpDir);
    // Measured from the levelled direction to the target itself, so that the sideways offset does
    // not leak into the vertical one.
    vAngle = AngleAroundAxis(lookDirGoalinHPlane, lookDirGoal, rightOfTarget);
    // Until here `hAngle` and `vAngle` hold the raw offsets, and from here on the bends.
    hAngle = bendFor(hAngle, horizontalThresholdAngleDifference, horizontalBendingMultiplier,
                     horizontalMaxAngleDifference, hAngleThr, hAngleABS, hAngleSign);
    vAngle = bendFor(vAngle, verticalThresholdAngleDifference, verticalBendingMultiplier, verticalMaxAngleDifference,
                     vAngleThr, vAngleABS, vAngleSign);

    angleH = horizontalRotationEnabled ? Math::lerp(angleH, hAngle, currentTime * horizontalResponsiveness) : 0;
    angleV = verticalRotationEnabled ? Math::lerp(angleV, vAngle, currentTime * verticalResponsiveness) : 0;
}

void upperBodyRotationSystem::updateBoneRotations()
{
    referenceRightDir = Vec3::cross(referenceUpDir, referenceLookDir);
    lookDirGoal =
        Quat::angleAxis(angleH, referenceUpDir) * Quat::angleAxis(angleV, referenceRightDir) * referenceLookDir;
    upDirGoal = referenceUpDir;
    Vec3::orthoNormalize(lookDirGoal, upDirGoal);
    lookDir = lookDirGoal;
    dirUp = Vec3::slerp(dirUp, upDirGoal, currentTime * upDirectionResponsiveness);
    Vec3::orthoNormalize(lookDir, dirUp);

    const Quat rest = parentRot * Quat::lookRotation(referenceLookDir, referenceUpDir);
    // Undoing the rest orientation leaves a pure turn in world space, which can be laid on bones
    // whose own axes differ. With the look and up directions at rest it is the identity.
    lookRot = parentRot * Quat::lookRotation(lookDir, dirUp) * rest.inverse();
    finalLookRotation = upperBodyRotationSpeed > 0
                            ? Quat::slerp(finalLookRotation, lookRot, upperBodyRotationSpeed * currentTime)
                            : lookRot;

    dividedRotation = Quat::slerp(Quat::identity, finalLookRotation, 0.5f);
    chestRotation = dividedRotation;
    spineRotation = dividedRotation;
}

void upperBodyRotationSystem::enableOrDisableIKUpperBody(bool value)
{
    // Set before the fade, because the bend is skipped while this is false. Switching off waits
    // for the end of the fade, so that the body eases back and does not snap.
    if (value) IKUpperBodyActive = true;
    restart(fadeRoutine, setExtraRotation(value));
}

Routine upperBodyRotationSystem::setExtraRotation(bool state)
{
    for (float progress = 0; progress < 1;) {
        progress += progressThisFrame(rotationSpeed);
        // Blends from the present value, so a fade that starts halfway through another carries on
        // from there.
        maxBendingAngle = Math::lerp(maxBendingAngle, state ? originalAngleDifference : 0, progress);
        co_await Wait::nextFrame();
    }
    if (!state) IKUpperBodyActive = false;
}

void upperBodyRotationSystem::setTemporalObjectToFollow(Ref<Transform> target)
{
    temporalObjectToFollow = target;
    usingTemporalObjectToFollow = static_cast<bool>(target);
}

// ---- The chest's twist ----

void upperBodyRotationSystem::setCurrentBodyRotation(float bodyRotation)
{
    currentExtraRotation = bodyRotation;
    auxCurrentExtraRotation = bodyRotation;
}

void upperBodyRotationSystem::checkShakeUpperBodyRotationCoroutine(float extraAngleValue, float speedValue)
{
    if (shakeUpperBodyEnabled && IKUpperBodyActive)
        restart(shakeRoutine, shakeUpperBodyRotation(extraAngleValue, speedValue));
}

Routine upperBodyRotationSystem::shakeUpperBodyRotation(float extraAngleValue, float speedValue)
{
    // The peak is fixed at the start, but the way back reads `auxCurrentExtraRotation` each frame,
    // so a stance set meanwhile becomes the end point. With a stance of 10 and an extra angle of
    // 5, the twist goes to 15 and returns to 10.
    const float peak = auxCurrentExtraRotation + extraAngleValue;
    for (const bool outward : {true, false}) {
        for (float progress = 0; progress < 1;) {
            progress += progressThisFrame(speedValue);
            currentExtraRotation = Math::lerp(currentExtraRotation, outward ? peak : auxCurrentExtraRotation, progress);
            co_await Wait::nextFrame();
        }
    }
}

// ---- Weapon rotation points ----

void upperBodyRotationSystem::setCurrentWeaponRotationPoint(Ref<Transform> point, Shared<weaponRotationPointInfo> info,
                                                            int direction)
{
    currentWeaponRotationPoint = point;
    rotationPointInfo = info;
    currentRotationDirection = direction;
}

void upperBodyRotationSystem::setCurrentRightWeaponRotationPoint(Ref<Transform> point,
                                                                 Shared<weaponRotationPointInfo> info, int direction)
{
    currentRightWeaponRotationPoint = point;
    rightRotationPointInfo = info;
    currentRightRotationDirection = direction;
}

void upperBodyRotationSystem::setCurrentLeftWeaponRotationPoint(Ref<Transform> point,
                                                                Shared<weaponRotationPointInfo> info, int direction)
{
    currentLeftWeaponRotationPoint = point;
    leftRotationPointInfo = info;
    currentLeftRotationDirection = direction;
}

void upperBodyRotationSystem::updateWeaponRotationPoints()
{
    currentDeltatime = Time::smoothDelta();
    const bool aiming = IKUpperBodyActive && weaponRotationPointToFollowLocated;
    if (aiming) currentRotation = weaponRotationPointToFollow->localEulerAngles().x;
    if (aiming && usingDualWeapon) {
        aimPoint(currentRightWeaponRotationPoint, rightRotationPointInfo, currentRightRotationDirection);
        aimPoint(currentLeftWeaponRotationPoint, leftRotationPointInfo, currentLeftRotationDirection);
    } else if (aiming) {
        aimPoint(currentWeaponRotationPoint, rotationPointInfo, currentRotationDirection);
    } else if (usingDualWeapon) {
        // Both points are stepped before the results are combined; joining the calls with `&&`
        // would hold the left one still until the right one had come to rest.
        const bool rightAtRest = settlePoint(currentRightWeaponRotationPoint, rightRotationPointInfo, currentDeltatime);
        const bool leftAtRest = settlePoint(currentLeftWeaponRotationPoint, leftRotationPointInfo, currentDeltatime);
        if (rightAtRest && leftAtRest) usingWeaponRotationPoint = false;
    } else if (currentWeaponRotationPoint &&
               settlePoint(currentWeaponRotationPoint, rotationPointInfo, currentDeltatime)) {
        usingWeaponRotationPoint = false;
    }
}

void upperBodyRotationSystem::aimPoint(Ref<Transform> point, const Shared<weaponRotationPointInfo>& info, int direction)
{
    if (!point) return;

    float share = currentDeltatime * info->rotationPointSpeed;
    Quat target;
    if (followFullRotationPointDirection) {
        target = fullRotationFor(*point);
        share = useSmoothRotationPointValue ? smoothRotationPointValue : currentTime * info->rotationPointSpeed;
    } else {
        rotationXValue = weaponPitch(currentRotation, *info) * direction;
        target = Quat::euler(rotationXValue, 0, 0);
    }
    point->setLocalRotation(Quat::lerp(point->localRotation(), target, share));
}

Quat upperBodyRotationSystem::fullRotationFor(const Transform& point) const
{
    // `aimPoint` sets a local rotation, so the world orientation is brought into the frame of the
    // point's parent.
    const Quat look = point.parent()->rotation().inverse() * Quat::lookRotation(weaponRotationPointToFollow->forward());
    if (!useFollowFullRotationClamp) return look;

    // The axes are divided and limited separately, and limits left at 0 hold their axis at 0.
    const Vec3 angles = look.eulerAngles();
    const Vec3 limited{limitedAngle(angles.x, followFullRotationPointMultipliers.x, followFullRotationClampX),
                       limitedAngle(angles.y, followFullRotationPointMultipliers.y, followFullRotationClampY),
                       limitedAngle(angles.z, followFullRotationPointMultipliers.z, followFullRotationClampZ)};
    return Quat::euler(limited * currentRotationDirection);
}

}
