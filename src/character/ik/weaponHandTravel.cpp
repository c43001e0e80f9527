/*
 * Moves the hands between the animation's pose and their grips on a weapon along waypoints.
 * setIKWeaponState sorts the request into draw or keep, and startHandTravel then gives a hand that
 * has to move its own routine. In moveThroughWaypoints the IK goal is a follower that goes from
 * waypoint to waypoint; at the end finishDrawing ties the goal to the grip, or finishKeeping lets
 * the weight fall. Raising disableWeapons tells updateWeaponWeights that the weapon may be let go
 * once the weights are at 0.
 */
#include "character/controller/playerController.h"
#include "character/ik/IKSystem.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"
#include "weapons/firearms/presentation/IKWeaponInfo.h"

namespace Torvane {

namespace {

constexpr float arrivalDegrees = 0.02f;
constexpr float arrivalDistance = 0.02f;

/// Seconds to wait for a hand that cannot get to its waypoint.
constexpr float patience = 0.5f;

/// The way back leaves out the grip, where the hand already is.
List<Ref<Transform>> pathOf(const IKWeaponsPosition& hand, bool keeping)
{
    List<Ref<Transform>> path = hand.wayPoints;
    // Waypoints A, B and grip become B, A; a path of the grip alone becomes empty, and the hand
    // lets go without a leg.
    if (keeping && !path.empty()) {
        path.reverse();
        path.removeAt(0);
    }
    return path;
}

/// One leg of a hand's way, stepped a frame at a time.
class WaypointApproach {
public:
    WaypointApproach(const IKWeaponsPosition& hand, Ref<Transform> waypoint)
        : follower_(hand.waypointFollower), bone_(hand.handTransform), waypoint_(waypoint)
    {
        // A leg of 0.6 units at speed 2 takes 0.3 seconds. At a speed of 0 the duration stays 0,
        // and the first step puts the follower on the waypoint.
        if (hand.handMovementSpeed > 0)
            duration_ = Vec3::distance(follower_->position(), waypoint->position()) / hand.handMovementSpeed;
    }

    /// Tells whether the waypoint is done with.
    bool advance()
    {
        if (!waypoint_ || !follower_) return true;

        timer_ += Time::delta();
        const float progress = duration_ > 0 ? timer_ / duration_ : 1;
        // Both poses are read again at each step, so a waypoint that moves with the weapon is
        // still met.
        follower_->setPose(Vec3::lerp(follower_->position(), waypoint_->position(), progress),
                           Quat::slerp(follower_->rotation(), waypoint_->rotation(), progress));

        // The distance is measured from the hand's bone, not from the follower: the goal may be
        // there while the arm still lags. A leg of 0.3 seconds is given up after 0.8.
        const bool arrived = Quat::angle(follower_->rotation(), waypoint_->rotation()) < arrivalDegrees &&
                             Vec3::distance(waypoint_->position(), bone_->position()) < arrivalDistance;
        return arrived || timer_ > duration_ + patience;
    }

private:
    Ref<Transform> follower_;
    Ref<Transform> bone_;
    Ref<Transform> waypoint_;
    float duration_ = 0;
    float timer_ = 0;
};

}

void IKSystem::setIKWeaponState(bool state, Shared<IKWeaponInfo> IKPositions, bool useHandToDrawWeapon,
                                std::string weaponName)
{
    IKWeaponsSettings = IKPositions;

    // Here the animation does the work, so a draw is reported ready at once and no routine starts.
    if (animationMovesHands(*IKPositions)) {
        if (state) weaponsManager->weaponReadyToMove();
        return;
    }

    const HandTravel travel{.keeping = !state,
                            .deactivate = IKPositions->deactivateIKIfNotAiming,
                            .isRightWeapon = IKPositions->usedOnRightHand,
                            .quick = IKPositions->useQuickDrawKeepWeapon,
                            .weaponName = std::move(weaponName)};
    if (state)
        sendHandsToWeapon(useHandToDrawWeapon, travel);
    else if (!usingDualWeapon)
        takeHandsOffWeapon(travel);
}

void IKSystem::sendHandsToWeapon(bool useHandToDrawWeapon, HandTravel travel)
{
    const Shared<IKWeaponInfo> hold = IKWeaponsSettings;
    usingWeapons = true;

    const bool leftToAnimation = checkIfDeactivateIKIfNotAimingActive(hold);
    // These weights can go to 0 after the draw. If disableWeapons were still up from an earlier
    // keep, updateWeaponWeights would take that for letting go and end usingWeapons.
    if (leftToAnimation) disableWeapons = false;

    if (usingDualWeapon) {
        travel.deactivate = leftToAnimation;
        if (const WeaponHand hand = hold->dualInfo(travel.isRightWeapon).holdingHand()) startHandTravel(hand, travel);
        return;
    }

    for (const WeaponHand& hand : hold->handsInfo) {
        // One call sends either the drawing hands or the others, so a draw that needs both kinds
        // takes two calls.
        if (hand->usedToDrawWeapon == useHandToDrawWeapon) startHandTravel(hand, travel);
    }
}

void IKSystem::takeHandsOffWeapon(HandTravel travel)
{
    for (const WeaponHand& hand : IKWeaponsSettings->handsInfo) {
        if (!hand->usedToDrawWeapon) {
            startHandTravel(hand, travel);
            continue;
        }

        // A drawing hand that is on its grip stays there, to carry the weapon back.
        if (!hand->handInPositionToAim) {
            // Its draw would otherwise go on and mark the hand as in position.
            stopIKWeaponHandMovementCoroutine(hand);
            hand->targetValue = 0;
            disableWeapons = true;
        }
        checkGrabbingHandsState(false, hand->useGrabbingHandID, hand->grabbingHandID, hand->isRightHand());
    }
    IKWeaponsSettings->handsInPosition = false;
}

void IKSystem::startHandTravel(const WeaponHand& hand, const HandTravel& travel)
{
    currentIKWeaponsPosition = hand;
    // On the way back the weight is left alone, as the hand has to follow the goal until
    // finishKeeping.
    if (!travel.keeping) hand->targetValue = 1;
    restart(hand->handMovementRoutine, moveThroughWaypoints(hand, travel));
}

// The hand and the travel come by value because the routine outlives the call that starts it;
// references could point to something gone.
Routine IKSystem::moveThroughWaypoints(WeaponHand hand, HandTravel travel)
{
    travel.deactivate = !fullBodyAwarenessActive && (playerControllerManager->crouching || travel.deactivate);

    if (!hand->handUsedInWeapon) {
        skipUnusedHand(*hand, travel);
        co_return;
    }

    // The goal starts where the animation has the hand.
    hand->waypointFollower->setPose(hand->handTransform->position(), hand->handTransform->rotation());
    hand->transformFollowByHand = hand->waypointFollower;

    const bool skipsTravel = hand->usedToDrawWeapon ? travel.quick : travel.deactivate;
    if (!skipsTravel) {
        for (const Ref<Transform> waypoint : pathOf(*hand, travel.keeping)) {
            WaypointApproach approach(*hand, waypoint);
            for (bool reached = false; !reached;) {
                reached = approach.advance();
                co_await Wait::nextFrame();
            }
        }
    }

    if (travel.keeping)
        finishKeeping(*hand, travel);
    else
        finishDrawing(*hand, travel);
    checkGrabbingHandsState(!travel.keeping, hand->useGrabbingHandID, hand->grabbingHandID, hand->isRightHand());
}

void IKSystem::skipUnusedHand(IKWeaponsPosition& hand, const HandTravel& travel)
{
    // Marked as in position although it never moved, because checkSingleHandsInPosition counts two
    // hands.
    hand.handInPositionToAim = !travel.keeping;
    if (travel.keeping) {
        disableWeapons = true;
        return;
    }

    if (hand.usedToDrawWeapon) reportDrawHandReady(travel.isRightWeapon, false);
    checkHandsInPosition(true);
}

void IKSystem::finishKeeping(IKWeaponsPosition& hand, const HandTravel& travel)
{
    hand.handInPositionToAim = false;
    hand.targetValue = 0;
    hand.elbowInfo.targetValue = 0;
    if (weaponsManager->isPlayerUsingWeapon(travel.weaponName) || weaponsManager->usingDualWeapon)
        disableWeapons = true;
}

void IKSystem::finishDrawing(IKWeaponsPosition& hand, const HandTravel& travel)
{
    hand.transformFollowByHand = hand.position;
    // The flag has to be up before checkHandsInPosition counts the hands.
    hand.handInPositionToAim = true;

    if (hand.usedToDrawWeapon) {
        reportDrawHandReady(travel.isRightWeapon, travel.quick);
    } else if (travel.deactivate) {
        hand.targetValue = 0;
        hand.elbowInfo.targetValue = 0;
    } else {
        hand.elbowInfo.targetValue = 1;
        disableWeapons = false;
    }
    checkHandsInPosition(true);
}

void IKSystem::reportDrawHandReady(bool isRightWeapon, bool directly)
{
    if (usingDualWeapon && directly)
        weaponsManager->dualWeaponReadyToMoveDirectlyOnDrawHand(isRightWeapon);
    else if (usingDualWeapon)
        weaponsManager->dualWeaponReadyToMove(isRightWeapon);
    else if (directly)
        weaponsManager->weaponReadyToMoveDirectlyOnDrawHand();
    else
        weaponsManager->weaponReadyToMove();
}

}
