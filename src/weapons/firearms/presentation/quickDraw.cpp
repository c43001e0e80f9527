/*
 * Puts the weapon into the hands or away in one step instead of blending it there. A quick draw
 * raises the carrying flags, moves the weapon under its original parent and sets the pose. The
 * quick keeps first go through putAwayAtOnce, which ends movement, aim and reload, and then deal
 * with hands and mesh in their own way. setWeaponParentRoutine works over several frames and moves
 * the whole component between the hub's parents; in third person it waits for the hands to let go
 * before leaving the body.
 */
#include "weapons/firearms/firing/firearm/playerWeaponSystem.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"
#include "weapons/firearms/presentation/IKWeaponSystem.h"
#include "weapons/firearms/presentation/weaponAnimatorSystem.h"

namespace Torvane {

namespace {

constexpr int bothHands = 2;

}

void IKWeaponSystem::quickDrawWeaponThirdPerson()
{
    const IKWeaponInfo& view = *thirdPersonWeaponInfo;
    carrying = true;
    checkIfSetNewAnimatorWeaponID();
    setWeaponParent(true);

    currentKeepPath = view.keepPath;
    setWeaponTransformParent(weaponSystemManager->originalParent);

    currentDrawPositionTransform = poseOf(view, &dualWeaponInfo::walkPosition, &IKWeaponInfo::walkPosition);
    checkIfAddFBAWalkPositionOffset();
    checkIfAddFBACrouchPositionOffset();
    // The weapon takes the pose at once; the pose target stays as it was.
    if (currentDrawPositionTransform)
        weaponTransform->setLocalPose(currentDrawPositionTransform->localPosition(),
                                      currentDrawPositionTransform->localRotation());

    if (fullBodyAwarenessActive) {
        if (aiming)
            applyFBAOffsetsToTransform(currentFBAAimPositionOffset, currentFBAAimRotationOffset);
        else if (!hubCrouching())
            applyFBAOffsetsToTransform(currentFBAWalkPositionOffset, currentFBAWalkRotationOffset);
        else
            applyFBAOffsets(currentFBACrouchPositionOffset, currentFBACrouchRotationOffset);
    }

    carryingWeapon = true;
    // finishQuickKeep hides the mesh under the same setting, so it has to be shown again here.
    if (hideWeaponIfKeptInThirdPerson) enableOrDisableWeaponMesh(true);

    resetOtherWeaponsStates();
    disableOtherWeaponsStates();
    setPlayerControllerMovementValues();

    checkDeactivateIKIfNotAiming();
    resetElbowIKPositions();
}

/// Puts the weapon at its keep pose and stops a reload; the hands are dealt with by the caller.
void IKWeaponSystem::putAwayAtOnce(Ref<Transform> parent, Ref<Transform> keepPose)
{
    // Movement is stopped before the pose is set, since a blend still running would pull the
    // weapon off its keep pose.
    stopWeaponMovement();
    aiming = false;
    carrying = false;
    moving = false;

    if (reloadingWeapon) {
        weaponSystemManager->stopReloadRoutine();
        weaponSystemManager->stopReloadAction();
        reloadingWeapon = false;
    }
    aimingWeaponInProcess = false;

    // Either argument may be null, and that part is then left alone: quickKeepWeaponFirstPerson
    // passes two nulls and places the weapon itself. The parent changes before the pose because
    // the pose is local to it.
    if (parent) setWeaponTransformParent(parent);
    if (keepPose) weaponTransform->setLocalPose(keepPose->localPosition(), keepPose->localRotation());
}

void IKWeaponSystem::quickKeepWeaponThirdPerson()
{
    putAwayAtOnce(weaponSystemManager->weaponSettings.weaponParent, thirdPersonWeaponInfo->keepPosition);
    // These are target weights; HandIKWeight itself is not written here, unlike in
    // quickKeepWeaponThirdPersonAction, which zeroes it directly.
    setHandsIKTargetValue(0, 0);
    setElbowsIKTargetValue(0, 0);

    // The hands stay where they are while their weights fade.
    auto letGo = [this](IKWeaponsPosition& hand, bool rightHand) {
        // newWeaponParent is a member, so after a single weapon's loop it holds the mount point of
        // the last hand visited.
        newWeaponParent = rightHand ? rightHandMountPoint : leftHandMountPoint;
        if (hand.waypointFollower) hand.transformFollowByHand = hand.waypointFollower;
        hand.handInPositionToAim = false;
        // Without a mount point the waypoint goes to the hand's own position.
        const Ref<Transform> place = newWeaponParent ? newWeaponParent : hand.handTransform;
        if (hand.waypointFollower && place) hand.waypointFollower->setPosition(place->position());
    };
    // A dual weapon frees just the hand that holds it, and the other hand's state is not touched.
    if (isUsingDualWeapon()) {
        if (const Shared<IKWeaponsPosition> hand = handRecordHand()) letGo(*hand, usingRightHandDualWeapon);
    } else {
        for (const Shared<IKWeaponsPosition>& hand : thirdPersonWeaponInfo->handsInfo)
            letGo(*hand, hand->isRightHand());
    }

    finishQuickKeep();
    checkIfSetNewAnimatorWeaponID();
}

/// A quick keep's last steps, once the hands are dealt with.
void IKWeaponSystem::finishQuickKeep()
{
    carryingWeapon = false;
    if (hideWeaponIfKeptInThirdPerson) enableOrDisableWeaponMesh(false);

    resetOtherWeaponsStates();
    disableOtherWeaponsStates();
    setPlayerControllerMovementValues();
    setWeaponParent(false);
}

void IKWeaponSystem::quickKeepWeaponThirdPersonAction()
{
    putAwayAtOnce(weaponSystemManager->weaponSettings.weaponParent, thirdPersonWeaponInfo->keepPosition);
    setHandsIKTargetValue(0, 0);
    setElbowsIKTargetValue(0, 0);

    // The weight drops to zero directly, so setWeaponParentRoutine has no fade to wait for on
    // these hands.
    auto drop = [](IKWeaponsPosition& hand) {
        hand.handInPositionToAim = false;
        hand.HandIKWeight = 0;
    };
    if (isUsingDualWeapon()) {
        if (const Shared<IKWeaponsPosition> hand = handRecordHand()) drop(*hand);
    } else {
        for (const Shared<IKWeaponsPosition>& hand : thirdPersonWeaponInfo->handsInfo) drop(*hand);
    }

    finishQuickKeep();
    IKPausedOnHandsActive = false;
    checkIfSetNewAnimatorWeaponID();
}

void IKWeaponSystem::quickKeepWeaponFirstPerson()
{
    putAwayAtOnce(nullptr, nullptr);
    resetWeaponPositionInFirstPerson();
    enableOrDisableWeaponMesh(false);
    carryingWeapon = false;

    stopWeaponMovement();
    setPlayerControllerMovementValues();
    if (useWeaponAnimatorFirstPerson && mainWeaponAnimatorSystem)
        mainWeaponAnimatorSystem->setWeaponInFirstPersonStateActiveState(false);
    checkIfSetNewAnimatorWeaponID();
}

void IKWeaponSystem::stopSetWeaponParentRoutine()
{
    stopRoutine(setParentRoutine);
}

Routine IKWeaponSystem::setWeaponParentRoutine(bool state)
{
    playerWeaponsManager& hub = *weaponsManager;
    const bool firstPerson = hub.firstPersonActive;

    // A missing parent falls back to the hub's general parent object. If that is null too, the
    // component stays where it is, but an enabled weapon still goes to its keep pose.
    Ref<Transform> newParent = state ? hub.weaponsParent : hub.temporalParentForWeapons;
    if (!newParent) newParent = hub.getPlayerManagersParentObject();

    const IKWeaponInfo& view = firstPerson ? *firstPersonWeaponInfo : *thirdPersonWeaponInfo;
    const Ref<Transform> keepPose = usingDualWeapon ? handRecord(view).keepPosition : view.keepPosition;

    // Drawing moves the component at once, and so does any change in first person. Putting away in
    // third person waits for the hands further down.
    if (newParent && (firstPerson || state)) {
        transform()->setParent(newParent);
        transform()->resetLocalPose();
    }

    if (weaponEnabled) {
        setWeaponTransformParent(firstPerson ? transform() : weaponSystemManager->getWeaponsParent());
        if (keepPose) weaponTransform->setLocalPose(keepPose->localPosition(), keepPose->localRotation());
    } else if (newParent) {
        setWeaponTransformParent(newParent);
        weaponTransform->resetLocalPose();
    }

    if (firstPerson) {
        co_await Wait::nextFrame();
        co_return;
    }

    // Out of the body only once both hands have let go.
    while (true) {
        // Counted afresh each frame, and a weight must be exactly zero: weights of 0 and 0.2 count
        // as one hand, so the loop waits another frame.
        int released = 0;
        for (const Shared<IKWeaponsPosition>& hand : thirdPersonWeaponInfo->handsInfo)
            released += hand->HandIKWeight == 0;
        if (released >= bothHands) break;
        co_await Wait::nextFrame();
    }
    co_await Wait::nextFrame();
    // A draw already moved the component above, so the parent changes here only when the weapon is
    // put away.
    if (!state && newParent) {
        transform()->setParent(newParent);
        transform()->resetLocalPose();
    }
    co_await Wait::nextFrame();
}

}
