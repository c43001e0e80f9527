/*
 * Runs the hands on a weapon during the animation pass and keeps the flags that say whether they
 * hold it. updateWeaponWeights steps the weights towards their targets, and writeWeaponGoals sends
 * the goals to the animator with those weights. usingDualWeapon decides where the hands come from:
 * the list in IKWeaponsSettings, or one hand from each of the right and left settings. Letting go
 * needs a disabling flag and targets of 0; updateWeaponWeights clears usingWeapons and
 * usingDualWeapon when two hands have reached 0. Quick draws skip the travel and set weights and
 * targets together.
 */
#include "character/controller/playerController.h"
#include "character/ik/IKSystem.h"
#include "character/ik/limbGoals.h"
#include "platform/base/Prefetch.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"
#include "weapons/firearms/presentation/IKWeaponInfo.h"

namespace Torvane {

namespace {

void askFor(const Ref<Transform>& transform)
{
    prefetchObject(transform.get());
}

constexpr int bothHands = 2;

// Weight and target are set alike, so stepWeaponHand has nothing left to fade. A hand that does
// not hold still counts as in position, so that checkHandsInPosition can find two.
void snapToGrip(IKWeaponsPosition& hand, bool holds)
{
    const float weight = holds ? 1 : 0;
    hand.HandIKWeight = weight;
    hand.targetValue = weight;
    hand.elbowInfo.elbowIKWeight = weight;
    hand.elbowInfo.targetValue = weight;
    hand.transformFollowByHand = hand.position;
    hand.handInPositionToAim = true;
}

}

/// The hand that holds that weapon of a pair; empty when there is no such weapon.
IKSystem::WeaponHand IKSystem::dualHand(bool isRightWeapon) const
{
    const Shared<IKWeaponInfo>& hold = isRightWeapon ? IKWeaponsRightHandSettings : IKWeaponsLeftHandSettings;
    return hold ? hold->dualInfo(isRightWeapon).holdingHand() : nullptr;
}

// Weights and goals go by this one, while stopping and position checks use dualHand and so reach a
// weapon that is not active too.
IKSystem::WeaponHand IKSystem::activeDualHand(bool isRightWeapon) const
{
    const Shared<IKWeaponInfo>& hold = isRightWeapon ? IKWeaponsRightHandSettings : IKWeaponsLeftHandSettings;
    return hold && hold->dualWeaponActive ? dualHand(isRightWeapon) : nullptr;
}

// When this holds, setIKWeaponState starts no hand travel, and checkSingleHandsInPosition sets the
// grips instead.
bool IKSystem::animationMovesHands(const IKWeaponInfo& hold) const
{
    return hold.useDrawKeepWeaponAnimation && !weaponsManager->ignoreUseDrawKeepWeaponAnimation &&
           !weaponsManager->usingDualWeapon;
}

// ---- The animation pass ----

void IKSystem::updateWeaponWeights()
{
    // Counted afresh in each pass while letting go, or one hand at 0 for two passes would pass for
    // two hands.
    if (disableWeapons || disablingDualWeapons) handsDisabled = 0;

    if (usingDualWeapon) {
        for (const bool isRightWeapon : {true, false}) {
            const WeaponHand hand = activeDualHand(isRightWeapon);
            if (!hand) continue;
            currentIKWeaponsPosition = hand;
            // stepWeaponHand stands first because the weight has to move even when nothing is
            // being let go.
            if (stepWeaponHand(*hand, false) && disablingDualWeapons) ++handsDisabled;
        }
    } else if (IKWeaponsSettings) {
        for (const WeaponHand& hand : IKWeaponsSettings->handsInfo) {
            // The grip and the elbow's hint lie in the weapon, apart from the bones: asked for now, they come while
            // the pass's other steps run, before the goals read their world poses.
            askFor(hand->transformFollowByHand);
            askFor(hand->elbowInfo.position);
            currentIKWeaponsPosition = hand;
            if (stepWeaponHand(*hand, true) && disableWeapons) ++handsDisabled;
        }
    }

    if (!(disableWeapons || disablingDualWeapons) || handsDisabled != bothHands) return;

    setDisableWeaponsState(false);
    handsDisabled = 0;
    usingWeapons = false;
    usingDualWeapon = false;
    checkHandsInPosition(false);
}

/// Tells whether the hand has let go.
bool IKSystem::stepWeaponHand(IKWeaponsPosition& hand, bool mayIgnoreWeight)
{
    // Such a hand follows its target down to 0 but not up: at 0.4 with a target of 1 it stays at
    // 0.4.
    const bool onlyFalls = mayIgnoreWeight && hand.ignoreIKWeight;
    IKWeaponsPositionElbow& elbow = hand.elbowInfo;

    if (!onlyFalls || hand.targetValue == 0) hand.HandIKWeight = stepWeight(hand.HandIKWeight, hand.targetValue);
    if (!onlyFalls || elbow.targetValue == 0) elbow.elbowIKWeight = stepWeight(elbow.elbowIKWeight, elbow.targetValue);
    // An exact 0 is needed, and the elbow's weight has no say.
    return hand.HandIKWeight == 0;
}

void IKSystem::writeWeaponGoals()
{
    if (usingDualWeapon) {
        for (const bool isRightWeapon : {true, false}) {
            if (const WeaponHand hand = activeDualHand(isRightWeapon)) writeWeaponHand(hand);
        }
    } else if (IKWeaponsSettings) {
        for (const WeaponHand& hand : IKWeaponsSettings->handsInfo) {
            if (hand->handUsedInWeapon) writeWeaponHand(hand);
        }
    }
}

void IKSystem::writeWeaponHand(const WeaponHand& hand)
{
    if (hand->transformFollowByHand) {
        setLimbGoal(*animator, hand->limb, hand->HandIKWeight, *hand->transformFollowByHand);
    } else {
        // Without a goal the weights still go out, so the animator does not keep the last ones.
        animator->setIKPositionWeight(hand->limb, hand->HandIKWeight);
        animator->setIKRotationWeight(hand->limb, hand->HandIKWeight);
    }

    const IKWeaponsPositionElbow& elbow = hand->elbowInfo;
    if (elbow.position) setLimbHint(*animator, elbow.elbow, elbow.elbowIKWeight, elbow.position->position());
}

void IKSystem::updateWeaponHeadLook()
{
    if (fullBodyAwarenessActive || !weaponsManager->currentWeaponUsesHeadLookWhenAiming()) return;

    headWeightTarget = weaponsManager->aimingInThirdPerson && !weaponsManager->reloadingWithAnimationActive ? 1 : 0;
    // At a speed of 2 and frames of 0.02 seconds the weight moves 0.04 a frame, so 0 to 1 takes 25
    // frames.
    currentHeadWeight = Math::moveTowards(currentHeadWeight, headWeightTarget,
                                          Time::delta() * weaponsManager->getCurrentWeaponHeadLookSpeed());
    // The first argument weighs the look as a whole, so fireWeaponsHeadWeight scales body and
    // head; currentHeadWeight is the head's own share.
    animator->setLookAtWeight(fireWeaponsHeadWeight, fireWeaponsBodyWeight, currentHeadWeight);
    // Weights that turn neither the body nor the head leave the pose as it is, wherever the look is: the target is
    // then not asked for.
    if (!(currentHeadWeight <= 0 && fireWeaponsBodyWeight <= 0))
        animator->setLookAtPosition(weaponsManager->getCurrentHeadLookTargetPosition());
}

// ---- Drawing without travel ----

void IKSystem::quickDrawWeaponState(Shared<IKWeaponInfo> IKPositions)
{
    IKWeaponsSettings = IKPositions;
    // A travel left running would go on to its finish and set its targets over the snapped ones.
    stopWeaponHands();
    usingWeapons = true;

    if (usingDualWeapon) {
        snapDualHandToGrip();
    } else {
        const bool leftToAnimation = checkIfDeactivateIKIfNotAimingActive(IKPositions);
        for (const WeaponHand& hand : IKPositions->handsInfo) {
            // With a one-handed hold, the hand that did not draw stays with the animation.
            const bool spare = IKPositions->usingWeaponAsOneHandWield && !hand->usedToDrawWeapon;
            snapToGrip(*hand, !leftToAnimation && !spare);
        }
    }
    checkHandsInPosition(true);
}

void IKSystem::quickDrawWeaponStateDualWeapon(Shared<IKWeaponInfo> IKPositions, bool isRigthWeapon)
{
    IKWeaponsSettings = IKPositions;
    // The other weapon's hand may still be on its way, so just this one is stopped.
    stopIKWeaponHandMovementCoroutine(dualHand(isRigthWeapon));
    usingWeapons = true;
    snapDualHandToGrip();
    checkHandsInPosition(true);
}

void IKSystem::snapDualHandToGrip()
{
    if (const WeaponHand hand = IKWeaponsSettings->dualInfo(IKWeaponsSettings->usedOnRightHand).holdingHand())
        snapToGrip(*hand, !checkIfDeactivateIKIfNotAimingActive(IKWeaponsSettings));
}

bool IKSystem::checkIfDeactivateIKIfNotAimingActive(Shared<IKWeaponInfo> IKPositions) const
{
    // Full body awareness overrules crouching, and crouching overrules the weapon's own setting.
    if (fullBodyAwarenessActive) return false;
    if (playerControllerManager->crouching) return true;
    if (usingDualWeapon) return IKPositions->dualInfo(IKWeaponsSettings->usedOnRightHand).deactivateIKIfNotAiming;
    return IKPositions->deactivateIKIfNotAiming;
}

// ---- Arriving and letting go ----

void IKSystem::checkHandsInPosition(bool drawingWeapon)
{
    if (!usingDualWeapon) {
        if (IKWeaponsSettings) checkSingleHandsInPosition(drawingWeapon);
        return;
    }

    for (const bool isRightWeapon : {true, false}) {
        const WeaponHand hand = dualHand(isRightWeapon);
        // Each weapon of a pair has one holding hand, which alone settles its handsInPosition.
        if (!hand || hand->handInPositionToAim != drawingWeapon) continue;

        const Shared<IKWeaponInfo>& hold = isRightWeapon ? IKWeaponsRightHandSettings : IKWeaponsLeftHandSettings;
        hold->dualInfo(isRightWeapon).handsInPosition = drawingWeapon;
    }
}

void IKSystem::checkSingleHandsInPosition(bool drawingWeapon)
{
    IKWeaponInfo& hold = *IKWeaponsSettings;

    int handsDone = 0;
    for (const WeaponHand& hand : hold.handsInfo) {
        if (hand->handInPositionToAim == drawingWeapon) ++handsDone;
    }
    // One hand that differs leaves the flag as it was: with one of two arrived, a call with true
    // does not change it.
    if (handsDone == bothHands) hold.handsInPosition = drawingWeapon;
    if (!animationMovesHands(hold)) return;

    // These hands skip moveThroughWaypoints, which would otherwise set the grip. Until both have
    // arrived, id 0 goes out.
    const bool gripping = drawingWeapon && handsDone == bothHands;
    for (const WeaponHand& hand : hold.handsInfo) {
        if (hand->handUsedInWeapon)
            checkGrabbingHandsState(gripping, hand->useGrabbingHandID, hand->grabbingHandID, hand->isRightHand());
    }
}

void IKSystem::checkGrabbingHandsState(bool drawingWeapon, bool useGrabbingHandID, int grabbingHandID, bool isRightHand)
{
    if (useGrabbingHandID) setGrabbingHandState(drawingWeapon ? grabbingHandID : 0, isRightHand);
}

void IKSystem::stopIKWeaponsActions()
{
    // Has to run before usingDualWeapon is cleared, since that flag picks the hands to stop.
    stopWeaponHands();
    usingWeapons = false;
    usingDualWeapon = false;
    setDisableWeaponsState(false);
}

void IKSystem::stopWeaponHands()
{
    if (usingDualWeapon) {
        stopIKWeaponHandMovementCoroutine(dualHand(true));
        stopIKWeaponHandMovementCoroutine(dualHand(false));
    } else {
        stopSingleWeaponHands();
    }
}

void IKSystem::stopSingleWeaponHands()
{
    if (!IKWeaponsSettings) return;
    for (const WeaponHand& hand : IKWeaponsSettings->handsInfo) stopIKWeaponHandMovementCoroutine(hand);
}

void IKSystem::stopIKWeaponHandMovementCoroutine(Shared<IKWeaponsPosition> IKWeaponPositionToCheck)
{
    // dualHand gives an empty hand when a pair lacks that weapon.
    if (IKWeaponPositionToCheck) stopRoutine(IKWeaponPositionToCheck->handMovementRoutine);
}

// ---- Flags and weights that the weapons set ----

void IKSystem::setDisableWeaponsState(bool state)
{
    disableWeapons = state;
    disablingDualWeapons = state;
}

void IKSystem::setUsingDualWeaponState(bool state)
{
    // Switching on is immediate; switching off just asks for it, and updateWeaponWeights clears
    // usingDualWeapon once two hands are at 0. disableUsingDualWeaponState drops it at once.
    if (state)
        usingDualWeapon = true;
    else
        disablingDualWeapons = true;
}

void IKSystem::disableUsingDualWeaponState()
{
    usingDualWeapon = false;
    disablingDualWeapons = false;
}

void IKSystem::resetWeaponHandIKWeight()
{
    if (!IKWeaponsSettings) return;
    // targetValue stays, so a weight with a target of 1 climbs again from 0, unless ignoreIKWeight
    // holds it down.
    for (const WeaponHand& hand : IKWeaponsSettings->handsInfo) hand->HandIKWeight = 0;
}

void IKSystem::setElbowsIKTargetValue(float leftValue, float rightValue)
{
    if (!IKWeaponsSettings) return;
    for (const WeaponHand& hand : IKWeaponsSettings->handsInfo) {
        if (hand->limb == LimbGoal::rightHand) hand->elbowInfo.targetValue = rightValue;
        if (hand->limb == LimbGoal::leftHand) hand->elbowInfo.targetValue = leftValue;
    }
}

void IKSystem::setIKHandTargetValue(Shared<IKWeaponsPosition> IKWeaponPositionToCheck, float newTargetValue)
{
    // The hand must exist; its weight follows in later passes.
    IKWeaponPositionToCheck->targetValue = newTargetValue;
}

void IKSystem::disableIKWeight()
{
    // Just the head's weights go to 0; the hands keep theirs. Power aiming and weapon aiming share
    // these two.
    currentHeadWeight = 0;
    headWeightTarget = 0;
}

}
