/*
 * Ties the hands to the weapon through IK, lets them go for an action and brings them back. For a
 * weapon of a pair the work goes to the hand of its hand record, with usingRightHandDualWeapon
 * giving the side; otherwise the view's hand entries are walked and told apart by limb. Letting go
 * hangs the weapon on the drawing hand's mount point and remembers its former parent, and taking
 * hold again restores that parent and moves the weapon back. enableOrDisableIKOnHands adds a pause
 * that blocks such changes until it is lifted.
 */
#include "weapons/firearms/firing/firearm/playerWeaponSystem.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"
#include "weapons/firearms/presentation/IKWeaponSystem.h"

namespace Torvane {

namespace {

/// Hand entries hold only hands; one with another goal takes no part.
bool isHand(LimbGoal limb)
{
    return limb == LimbGoal::leftHand || limb == LimbGoal::rightHand;
}

// Whatever is not the right hand gets the left value, so callers sort out other limbs with isHand
// first.
float bySide(LimbGoal limb, float leftValue, float rightValue)
{
    return limb == LimbGoal::rightHand ? rightValue : leftValue;
}

// Weight and target are cleared together; a target left at 1 would ask for the hand to be drawn
// back to the weapon.
void clearHand(IKWeaponsPosition& hand)
{
    hand.HandIKWeight = 0;
    hand.targetValue = 0;
    hand.elbowInfo.elbowIKWeight = 0;
    hand.elbowInfo.targetValue = 0;
}

// Copies local values, so the result depends on the parent of the moved transform, which has to be
// in place first.
void placeAt(Ref<Transform> moved, Ref<Transform> pose)
{
    if (moved && pose) moved->setLocalPose(pose->localPosition(), pose->localRotation());
}

}

// ---- Targets and weights ----

void IKWeaponSystem::setHandsIKTargetValue(float leftValue, float rightValue)
{
    // The record's hand is served whether or not a pair is in use, and the view's hands follow in
    // either case. For a right-hand weapon, values of 0 and 1 give the record's hand 1.
    if (const Shared<IKWeaponsPosition> hand = handRecordHand())
        hand->targetValue = usingRightHandDualWeapon ? rightValue : leftValue;
    for (const Shared<IKWeaponsPosition>& hand : thirdPersonWeaponInfo->handsInfo) {
        if (isHand(hand->limb)) hand->targetValue = bySide(hand->limb, leftValue, rightValue);
    }
}

// Picks sides as setHandsIKTargetValue does. The two are called together, so that an elbow does
// not keep its pull on an arm whose hand has let go.
void IKWeaponSystem::setElbowsIKTargetValue(float leftValue, float rightValue)
{
    if (const Shared<IKWeaponsPosition> hand = handRecordHand())
        hand->elbowInfo.targetValue = usingRightHandDualWeapon ? rightValue : leftValue;
    for (const Shared<IKWeaponsPosition>& hand : thirdPersonWeaponInfo->handsInfo) {
        if (isHand(hand->limb)) hand->elbowInfo.targetValue = bySide(hand->limb, leftValue, rightValue);
    }
}

// Writes the weights themselves, not targets to fade to. For a pair the view's own hands are left
// untouched, even if the record has no hand.
void IKWeaponSystem::setIKWeight(float leftValue, float rightValue)
{
    if (isUsingDualWeapon()) {
        if (const Shared<IKWeaponsPosition> hand = handRecordHand())
            hand->HandIKWeight = usingRightHandDualWeapon ? rightValue : leftValue;
        return;
    }
    for (const Shared<IKWeaponsPosition>& hand : thirdPersonWeaponInfo->handsInfo) {
        if (isHand(hand->limb)) hand->HandIKWeight = bySide(hand->limb, leftValue, rightValue);
    }
}

void IKWeaponSystem::resetElbowIKPositions()
{
    for (const Shared<IKWeaponsPosition>& hand : thirdPersonWeaponInfo->handsInfo) {
        const IKWeaponsPositionElbow& elbow = hand->elbowInfo;
        if (!elbow.position || !elbow.elbowOriginalPosition) continue;
        // The parent changes before the local pose is reset, so the elbow ends exactly on its
        // original position.
        elbow.position->setParent(elbow.elbowOriginalPosition);
        elbow.position->resetLocalPose();
    }
}

// ---- Held by the drawing hand alone ----

void IKWeaponSystem::checkDeactivateIKIfNotAiming()
{
    // When the weapon is carried without IK, the weights drop at once and the weapon becomes a
    // child of the drawing hand, so that it follows the arm's animation.
    if (!checkIfDeactivateIKIfNotAimingActive()) return;

    const IKWeaponInfo& view = *thirdPersonWeaponInfo;
    if (isUsingDualWeapon()) {
        const Shared<IKWeaponsPosition> hand = handRecordHand();
        if (!hand) return;
        // newWeaponParent is set even if this hand does not draw, but the weapon changes parent
        // only for a drawing hand. With no mount point the hand's own transform takes its place.
        newWeaponParent = usingRightHandDualWeapon ? rightHandMountPoint : leftHandMountPoint;
        clearHand(*hand);
        if (hand->usedToDrawWeapon) {
            setWeaponTransformParent(newWeaponParent ? newWeaponParent : hand->handTransform);
            placeAt(weaponTransform, handRecord(view).weaponPositionInHandForDeactivateIK);
        }
        return;
    }

    for (const Shared<IKWeaponsPosition>& hand : view.handsInfo) {
        if (!isHand(hand->limb)) continue;
        clearHand(*hand);
        // The other hand loses its weights as well but has no say in where the weapon hangs.
        if (!hand->usedToDrawWeapon) continue;
        newWeaponParent = mountPointOf(*hand, hand->isRightHand());
        setWeaponTransformParent(newWeaponParent);
        placeAt(weaponTransform, view.weaponPositionInHandForDeactivateIK);
    }
}

// Corrects only the local pose and changes no parent, so the weapon should already hang on the
// hand, as checkDeactivateIKIfNotAiming leaves it.
void IKWeaponSystem::adjustWeaponPositionToDeactivateIKOnHands()
{
    const IKWeaponInfo& view = *thirdPersonWeaponInfo;
    if (isUsingDualWeapon()) {
        placeAt(weaponTransform, handRecord(view).weaponPositionInHandForDeactivateIK);
        return;
    }
    for (const Shared<IKWeaponsPosition>& hand : view.handsInfo) {
        if (isHand(hand->limb) && hand->usedToDrawWeapon)
            placeAt(weaponTransform, view.weaponPositionInHandForDeactivateIK);
    }
}

bool IKWeaponSystem::isWeaponHandsOnPositionToAim() const
{
    int inPosition = 0;
    for (const Shared<IKWeaponsPosition>& hand : thirdPersonWeaponInfo->handsInfo)
        inPosition += isHand(hand->limb) && hand->handInPositionToAim;
    // Exactly two ready hands are needed, so a view with a single hand entry never passes.
    return inPosition == 2;
}

// A record without a hand counts as not ready.
bool IKWeaponSystem::isRightWeaponHandOnPositionToAim() const
{
    const Shared<IKWeaponsPosition> hand = thirdPersonWeaponInfo->rightHandDualWeaopnInfo->holdingHand();
    return hand && hand->handInPositionToAim;
}

bool IKWeaponSystem::isLeftWeaponHandOnPositionToAim() const
{
    const Shared<IKWeaponsPosition> hand = thirdPersonWeaponInfo->leftHandDualWeaponInfo->holdingHand();
    return hand && hand->handInPositionToAim;
}

// ---- Letting go for an action ----

void IKWeaponSystem::enableOrDisableIKOnWeaponsDuringAction(bool state)
{
    if (IKPausedOnHandsActive || !carryingWeapon) return;
    // With IK released outside aiming, the hands are already off the weapon and there is nothing
    // to let go of or take back.
    if (isDeactivateIKIfNotAimingActive() && !aiming) return;

    // The argument tells whether IK is wanted, so the action is active when it is false.
    actionActive = !state;
    if (surfaceDetected) {
        surfaceDetected = false;
        setWeaponRegularCursorState(firstPersonNow());
    }

    const IKWeaponInfo& view = *thirdPersonWeaponInfo;
    // Only taking hold again needs a pose and freshly loaded offsets. Letting go carries on with
    // the last ones.
    if (state) {
        currentDrawPositionTransform = aiming
                                           ? poseOf(view, &dualWeaponInfo::aimPosition, &IKWeaponInfo::aimPosition)
                                           : poseOf(view, &dualWeaponInfo::walkPosition, &IKWeaponInfo::walkPosition);
        if (aiming) {
            checkIfAddFBAAimPositionOffset();
        } else {
            checkIfAddFBAWalkPositionOffset();
            checkIfAddFBACrouchPositionOffset();
        }
    }

    if (aiming) weaponsManager->enableOrDisableIKUpperBodyExternally(!actionActive);

    setPoseTarget(currentDrawPositionTransform);
    if (aiming)
        applyFBAOffsets(currentFBAAimPositionOffset, currentFBAAimRotationOffset);
    else
        applyWalkOrCrouchFBAOffsets();

    // Two handles may be driving the weapon: an ordinary movement and an earlier release or return
    // that has not finished. Both are stopped, or they would pull against the new routine.
    stopWeaponMovement();
    stopEnableOrDisableIKOnWeaponsDuringActionRoutine();
    actionRoutine = startRoutine(enableOrDisableIKOnWeaponsDuringActionRoutine(state));

    disableOtherWeaponsStates();
    setPlayerControllerMovementValues();
    if (view.useSwayInfo) {
        setCurrentSwayInfo(!weaponInRunPosition);
        if (aiming) resetSwayValue();
    }
}

void IKWeaponSystem::stopEnableOrDisableIKOnWeaponsDuringActionRoutine()
{
    stopRoutine(actionRoutine);
}

Routine IKWeaponSystem::enableOrDisableIKOnWeaponsDuringActionRoutine(bool state)
{
    const IKWeaponInfo& view = *thirdPersonWeaponInfo;
    // Holds the hands that carry the weapon: the record's hand for a pair, otherwise the drawing
    // hands. If it stays empty the targets are still set, but no hand is tied or untied.
    List<Shared<IKWeaponsPosition>> hands;
    if (isUsingDualWeapon()) {
        if (const Shared<IKWeaponsPosition> hand = handRecordHand()) hands.add(hand);
    } else {
        for (const Shared<IKWeaponsPosition>& hand : view.handsInfo) {
            if (isHand(hand->limb) && hand->usedToDrawWeapon) hands.add(hand);
        }
    }
    const bool dualState = isUsingDualWeapon();

    if (!state) {
        // The weapon rides on the animated hand while the weights fade out.
        previousParentBeforeActivateAction = weaponTransform->parent();
        for (const Shared<IKWeaponsPosition>& hand : hands) {
            const bool rightHand = dualState ? usingRightHandDualWeapon : hand->isRightHand();
            newWeaponParent = mountPointOf(*hand, rightHand);
            // The follower takes over the grip's world pose before the weapon changes parent, so
            // the hand does not jump when it starts to follow it.
            if (hand->waypointFollower && hand->position)
                hand->waypointFollower->setPose(hand->position->position(), hand->position->rotation());
            setWeaponTransformParent(newWeaponParent);
            if (hand->waypointFollower) hand->transformFollowByHand = hand->waypointFollower;
        }
        co_await Wait::endOfFrame();
        // The fade begins only once the frame in which the weapon changed parent has ended.
        setHandsIKTargetValue(0, 0);
        setElbowsIKTargetValue(0, 0);
        co_await Wait::nextFrame();
        co_return;
    }

    bool rightHand = false;
    for (const Shared<IKWeaponsPosition>& hand : hands) {
        if (hand->waypointFollower && hand->position)
            hand->waypointFollower->setPose(hand->position->position(), hand->position->rotation());
        hand->transformFollowByHand = hand->position;
        // The carrying hand gets its full weight at once so that it holds the weapon during the
        // way back; the other hand has to wait for the targets at the end.
        hand->HandIKWeight = 1;
        rightHand = dualState ? usingRightHandDualWeapon : hand->isRightHand();
    }

    // If the remembered parent is the one the weapon hangs on now, restoring it would change
    // nothing and leave the weapon on the hand. This system's own transform is used then, and also
    // when no parent was remembered.
    if (previousParentBeforeActivateAction && previousParentBeforeActivateAction == weaponTransform->parent())
        previousParentBeforeActivateAction = transform();
    setWeaponTransformParent(previousParentBeforeActivateAction ? previousParentBeforeActivateAction : transform());

    // During the move only the carrying hand is wanted: left 0 and right 1 for the right hand.
    // Both go to 1 after the weapon has arrived.
    setHandsIKTargetValue(rightHand ? 0 : 1, rightHand ? 1 : 0);
    setElbowsIKTargetValue(rightHand ? 0 : 1, rightHand ? 1 : 0);

    moving = true;
    co_await moveWeaponToPositionRoutine(view.aimMovementSpeed, true);
    moving = false;
    setHandsIKTargetValue(1, 1);
    setElbowsIKTargetValue(1, 1);
}

void IKWeaponSystem::enableOrDisableIKOnHands(bool state)
{
    if (!carryingWeapon || isDeactivateIKIfNotAimingActive()) return;

    if (state) {
        // Lifted before the call, which returns at once while the pause is on.
        IKPausedOnHandsActive = false;
        enableOrDisableIKOnWeaponsDuringAction(true);
        return;
    }
    enableOrDisableIKOnWeaponsDuringAction(false);
    // Set after the call for the same reason. From here on, ordinary action changes have no effect
    // until IK is resumed.
    IKPausedOnHandsActive = true;
    if (actionActive && hubCrouching()) moving = false;
}

// Ending an action also ends an animated reload, while starting one leaves the reload flag alone.
void IKWeaponSystem::setActionActiveState(bool state)
{
    actionActive = state;
    if (!state) setReloadingWithAnimationActiveState(false);
}

// The manager and the weapon system both hold this state, and isReloadingWeapon reads the latter.
// Both must exist when this is called.
void IKWeaponSystem::setReloadingWithAnimationActiveState(bool state)
{
    weaponsManager->setReloadingWithAnimationActiveState(state);
    weaponSystemManager->reloadingWithAnimationActive = state;
}

// The view and both hand records change together, so the setting survives a switch between a
// single and a paired hold.
void IKWeaponSystem::setDeactivateIKIfNotAimingState(bool state)
{
    thirdPersonWeaponInfo->deactivateIKIfNotAiming = state;
    thirdPersonWeaponInfo->rightHandDualWeaopnInfo->deactivateIKIfNotAiming = state;
    thirdPersonWeaponInfo->leftHandDualWeaponInfo->deactivateIKIfNotAiming = state;
}

void IKWeaponSystem::placeMagazineInPlayerHand(Ref<Transform> magazineTransform, Ref<Transform> magazineInHandTransform)
{
    if (!magazineTransform || !magazineInHandTransform) return;
    for (const Shared<IKWeaponsPosition>& hand : thirdPersonWeaponInfo->handsInfo) {
        // The magazine goes to the hand that does not draw, because the other one holds the
        // weapon. If no such hand exists it stays where it is.
        if (!isHand(hand->limb) || hand->usedToDrawWeapon) continue;
        magazineTransform->setParent(mountPointOf(*hand, hand->isRightHand()));
        magazineTransform->setLocalPose(magazineInHandTransform->localPosition(),
                                        magazineInHandTransform->localRotation());
    }
}

// In both pairs of arguments the right hand comes before the left. The view's entries and the
// records for a pair are all updated, so no hold goes on using the hands of a former character.
void IKWeaponSystem::setHandTransform(Ref<Transform> rightHand, Ref<Transform> leftHand,
                                      Ref<Transform> newRightHandMountPoint, Ref<Transform> newLeftHandMountPoint)
{
    const IKWeaponInfo& view = *thirdPersonWeaponInfo;
    for (const Shared<IKWeaponsPosition>& hand : view.handsInfo) {
        if (hand->limb == LimbGoal::rightHand) hand->handTransform = rightHand;
        if (hand->limb == LimbGoal::leftHand) hand->handTransform = leftHand;
    }
    if (const Shared<IKWeaponsPosition> hand = view.rightHandDualWeaopnInfo->holdingHand())
        hand->handTransform = rightHand;
    if (const Shared<IKWeaponsPosition> hand = view.leftHandDualWeaponInfo->holdingHand())
        hand->handTransform = leftHand;
    rightHandMountPoint = newRightHandMountPoint;
    leftHandMountPoint = newLeftHandMountPoint;
}

}
