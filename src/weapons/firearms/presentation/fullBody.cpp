/*
 * Shifts the weapon's pose for full body awareness, with a position and a rotation offset for each
 * situation. Loading and applying are separate steps: the loaders copy the view's offsets into the
 * current fields, and the apply methods combine those with the pose target or the weapon's
 * transform. The pose target must therefore be set and the offsets loaded before they are applied,
 * and the move started after that. Whether an offset replaces the pose or is added to it depends
 * on overrideFBAValuesForOffset, which is refreshed by each load. Presets and a reset write the
 * view's offsets.
 */
#include "weapons/firearms/manager/playerWeaponsManager.h"
#include "weapons/firearms/presentation/IKWeaponSystem.h"

namespace Torvane {

// ---- Loading a situation's offsets ----

/// The left-hand weapon of a pair mirrors its offset's x as the negated square of it: 0.3 becomes -0.09.
void IKWeaponSystem::loadFBAOffsets(Vec3 IKWeaponInfo::*position, Vec3 IKWeaponInfo::*rotation, Vec3& currentPosition,
                                    Vec3& currentRotation, bool asWalkInPair, bool keepJumpPlace)
{
    // Cleared before the mode is checked, so outside full body awareness applying the offsets
    // leaves the pose unchanged. The override must be cleared too, because with it on a zero
    // offset would replace the pose and put the weapon at its parent's origin.
    currentPosition = Vec3::zero;
    currentRotation = Vec3::zero;
    overrideFBAValuesForOffset = false;
    if (!fullBodyAwarenessActive) return;

    const IKWeaponInfo& view = *thirdPersonWeaponInfo;
    currentPosition = view.*position;
    currentRotation = view.*rotation;

    if (usingDualWeapon) {
        // In a jump a paired weapon keeps its own x and z and takes only y, and the rotation about
        // x, from the offsets. At x 0.3 and z 0.2, an offset of {0.19, 1.55, 0.245} becomes {0.3,
        // 1.55, 0.2}, and a rotation of {-9.5, -20, 0} becomes {-9.5, 0, 0}.
        if (keepJumpPlace) {
            const Vec3 place = weaponTransform->localPosition();
            currentPosition.x = place.x;
            currentPosition.z = place.z;
            currentRotation.y = 0;
            currentRotation.z = 0;
        } else {
            // A paired weapon aims with the walk offsets. The member pointer passed in tells
            // whether the plain or the recoil set is wanted.
            if (asWalkInPair) {
                const bool recoil = position == &IKWeaponInfo::FBAAimRecoilPositionOffset;
                currentPosition = recoil ? view.FBAWalkRecoilPositionOffset : view.FBAWalkPositionOffset;
                currentRotation = recoil ? view.FBAWalkRecoilRotationOffset : view.FBAWalkRotationOffset;
            }
            if (!usingRightHandDualWeapon) currentPosition.x = -(currentPosition.x * currentPosition.x);
        }
    }

    // One flag serves every situation, and each load in this mode takes it from the view again.
    overrideFBAValuesForOffset = view.overrideFBAValuesForOffset;
}

// The loaders from here on differ only in their fields and in the last two arguments: the aim ones
// set asWalkInPair, the jump ones keepJumpPlace.
void IKWeaponSystem::checkIfAddFBAWalkPositionOffset()
{
    loadFBAOffsets(&IKWeaponInfo::FBAWalkPositionOffset, &IKWeaponInfo::FBAWalkRotationOffset,
                   currentFBAWalkPositionOffset, currentFBAWalkRotationOffset, false, false);
}

void IKWeaponSystem::checkIfAddFBAWalkRecoilPositionOffset()
{
    loadFBAOffsets(&IKWeaponInfo::FBAWalkRecoilPositionOffset, &IKWeaponInfo::FBAWalkRecoilRotationOffset,
                   currentFBAWalkRecoilPositionOffset, currentFBAWalkRecoilRotationOffset, false, false);
}

// For a pair the aim fields end up holding walk offsets, so callers can apply the aim fields
// without asking about the hold.
void IKWeaponSystem::checkIfAddFBAAimPositionOffset()
{
    loadFBAOffsets(&IKWeaponInfo::FBAAimPositionOffset, &IKWeaponInfo::FBAAimRotationOffset,
                   currentFBAAimPositionOffset, currentFBAAimRotationOffset, true, false);
}

void IKWeaponSystem::checkIfAddFBAAimRecoilPositionOffset()
{
    loadFBAOffsets(&IKWeaponInfo::FBAAimRecoilPositionOffset, &IKWeaponInfo::FBAAimRecoilRotationOffset,
                   currentFBAAimRecoilPositionOffset, currentFBAAimRecoilRotationOffset, true, false);
}

void IKWeaponSystem::checkIfAddFBACrouchPositionOffset()
{
    loadFBAOffsets(&IKWeaponInfo::FBACrouchPositionOffset, &IKWeaponInfo::FBACrouchRotationOffset,
                   currentFBACrouchPositionOffset, currentFBACrouchRotationOffset, false, false);
}

void IKWeaponSystem::checkIfAddFBACrouchRecoilPositionOffset()
{
    loadFBAOffsets(&IKWeaponInfo::FBACrouchRecoilPositionOffset, &IKWeaponInfo::FBACrouchRecoilRotationOffset,
                   currentFBACrouchRecoilPositionOffset, currentFBACrouchRecoilRotationOffset, false, false);
}

// For a pair this reads the weapon's place at the moment of the call, so it belongs right before
// the jump movement; an earlier load would bring back an old x and z.
void IKWeaponSystem::checkIfAddFBAJumpStartPositionOffset()
{
    loadFBAOffsets(&IKWeaponInfo::FBAJumpStartPositionOffset, &IKWeaponInfo::FBAJumpStartRotationOffset,
                   currentFBAJumpStartPositionOffset, currentFBAJumpStartRotationOffset, false, true);
}

void IKWeaponSystem::checkIfAddFBAJumpEndPositionOffset()
{
    loadFBAOffsets(&IKWeaponInfo::FBAJumpEndPositionOffset, &IKWeaponInfo::FBAJumpEndRotationOffset,
                   currentFBAJumpEndPositionOffset, currentFBAJumpEndRotationOffset, false, true);
}

// ---- Applying them ----

void IKWeaponSystem::applyFBAOffsets(Vec3 position, Vec3 rotation)
{
    // Changes the target in place. Unless the override is on, a second call adds the offset again,
    // so set a fresh target with setPoseTarget first.
    offsetPose(weaponPositionTarget, weaponRotationTarget, position, rotation);
}

/// The rule by which the offsets of a situation shift a pose: the pose target, or a routine's own target.
void IKWeaponSystem::offsetPose(Vec3& position, Quat& rotation, Vec3 offsetPosition, Vec3 offsetRotation) const
{
    // With the override the offset is the whole pose, and the pose passed in is dropped. Without
    // it, a pose x of 0.1 and an offset x of 0.22 give 0.32, and the offset rotation is multiplied
    // onto the pose's own.
    if (overrideFBAValuesForOffset) {
        position = offsetPosition;
        rotation = Quat::euler(offsetRotation);
    } else {
        position = position + offsetPosition;
        rotation = rotation * Quat::euler(offsetRotation);
    }
}

// Follows the rule of offsetPose but writes to the weapon at once, past the pose target. Without
// the override, repeated calls add up.
void IKWeaponSystem::applyFBAOffsetsToTransform(Vec3 position, Vec3 rotation)
{
    if (overrideFBAValuesForOffset) {
        weaponTransform->setLocalPose(position, Quat::euler(rotation));
    } else {
        weaponTransform->setLocalPose(weaponTransform->localPosition() + position,
                                      weaponTransform->localRotation() * Quat::euler(rotation));
    }
}

/// The crouch offsets while the character crouches, else the walk offsets, as last loaded.
void IKWeaponSystem::applyWalkOrCrouchFBAOffsets()
{
    // The stance is looked up only now, so walk and crouch offsets should both be loaded
    // beforehand, whichever is used in the end.
    if (hubCrouching())
        applyFBAOffsets(currentFBACrouchPositionOffset, currentFBACrouchRotationOffset);
    else
        applyFBAOffsets(currentFBAWalkPositionOffset, currentFBAWalkRotationOffset);
}

void IKWeaponSystem::setPoseTarget(Ref<Transform> target)
{
    // A missing pose leaves the former target in force.
    if (!target) return;
    weaponPositionTarget = target->localPosition();
    weaponRotationTarget = target->localRotation();
}

// ---- Switching the mode ----

void IKWeaponSystem::updateWeaponWalkPositionToFullBodyAwarenessState(bool state)
{
    // The weapon is moved only from a plain walk hold. While it moves, is aimed, or has its IK
    // released or paused, something else decides its pose, and a new movement would break into
    // that.
    if (moving || isDeactivateIKIfNotAimingActive() || aiming || IKPausedOnHandsActive) return;

    const float speed = thirdPersonWeaponInfo->FBAMoveWalkPositionSpeed;
    currentDrawPositionTransform = isUsingDualWeapon() || weaponConfiguredAsDualWeaponPreviously
                                       ? handRecord(*thirdPersonWeaponInfo).walkPosition
                                       : thirdPersonWeaponInfo->walkPosition;
    setPoseTarget(currentDrawPositionTransform);

    // Leaving the mode needs no offsets, since the bare walk pose is already the target. On
    // entering, the loaders look at fullBodyAwarenessActive and not at this argument, so that flag
    // must be set before the call or they deliver zeros.
    if (state) {
        checkIfAddFBAWalkPositionOffset();
        checkIfAddFBACrouchPositionOffset();
        applyWalkOrCrouchFBAOffsets();
    }

    stopWeaponMovement();
    activateMoveWeaponToPositionRoutine(speed);
}

// ---- Presets ----

void IKWeaponSystem::updateFBAValues(bool useRifleValues)
{
    IKWeaponInfo& view = *thirdPersonWeaponInfo;
    // The presets give no rotations except for the jumps, so older ones have to be cleared first
    // or they would mix with the new positions.
    resetFBAValues();

    const bool rifle = useRifleValues;
    view.FBAWalkPositionOffset = rifle ? Vec3{0.22f, 1.499f, 0.255f} : Vec3{0.25f, 1.56f, 0.3f};
    view.FBAWalkRecoilPositionOffset = rifle ? Vec3{0.22f, 1.499f, 0.23f} : Vec3{0.25f, 1.55f, 0.29f};
    view.FBAAimPositionOffset = rifle ? Vec3{0.153f, 1.5f, 0.252f} : Vec3{0.154f, 1.515f, 0.252f};
    view.FBAAimRecoilPositionOffset = rifle ? Vec3{0.153f, 1.505f, 0.24f} : Vec3{0.154f, 1.505f, 0.24f};
    view.FBACrouchPositionOffset = rifle ? Vec3{0.22f, 1.46f, 0.255f} : Vec3{0.22f, 1.53f, 0.255f};
    view.FBACrouchRecoilPositionOffset = rifle ? Vec3{0.22f, 1.46f, 0.2f} : Vec3{0.22f, 1.53f, 0.24f};
    // The jump values are the same for both presets.
    view.FBAJumpStartPositionOffset = {0.19f, 1.55f, 0.245f};
    view.FBAJumpStartRotationOffset = {-9.5f, -20, 0};
    view.FBAJumpEndPositionOffset = {0.15f, 1.4f, 0.225f};
    view.FBAJumpEndRotationOffset = {0, -10, 0};
    extraColliderCenterOnFireWeaponOnFBA = rifle ? Vec3{0, 0, 0.1f} : Vec3{0, 0, 0.06f};
    extraColliderScaleOnFireWeaponOnFBA = rifle ? Vec3{0.1f, 0.24f, 0.7f} : Vec3{0.1f, 0.24f, 0.31f};
    // The preset positions are whole places, with y near 1.5, and not small shifts. Added to the
    // walk pose instead, they would raise the weapon by that much.
    view.overrideFBAValuesForOffset = true;
    updateComponent();
}

// Clears the view's offsets alone. The current copies keep their values until the next load, and
// overrideFBAValuesForOffset stays as it is.
void IKWeaponSystem::resetFBAValues()
{
    IKWeaponInfo& view = *thirdPersonWeaponInfo;
    for (Vec3* offset :
         {&view.FBAWalkPositionOffset, &view.FBAWalkRotationOffset, &view.FBAWalkRecoilPositionOffset,
          &view.FBAWalkRecoilRotationOffset, &view.FBAAimPositionOffset, &view.FBAAimRotationOffset,
          &view.FBAAimRecoilPositionOffset, &view.FBAAimRecoilRotationOffset, &view.FBACrouchPositionOffset,
          &view.FBACrouchRotationOffset, &view.FBACrouchRecoilPositionOffset, &view.FBACrouchRecoilRotationOffset,
          &view.FBAJumpStartPositionOffset, &view.FBAJumpStartRotationOffset, &view.FBAJumpEndPositionOffset,
          &view.FBAJumpEndRotationOffset})
        *offset = Vec3::zero;
    updateComponent();
}

// Scale comes first and center second. Both have the same type, so the compiler will not notice
// swapped arguments.
void IKWeaponSystem::setNewExtraColliderOnFireWeaponOnFBAValues(Vec3 newScaleValues, Vec3 newCenterValues)
{
    extraColliderScaleOnFireWeaponOnFBA = newScaleValues;
    extraColliderCenterOnFireWeaponOnFBA = newCenterValues;
    updateComponent();
}

}
