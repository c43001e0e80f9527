#include "character/ik/firstPersonArmsSystem.h"

#include "character/controller/playerController.h"
#include "character/ik/IKSystem.h"
#include "movement/ladders/ladderSystem.h"
#include "movement/ladders/playerLadderSystem.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane {

namespace {

constexpr float shortestReach = 0.01f;  ///< Metres: a grip nearer the shoulder than this is in the body.

}

void firstPersonArmsSystem::onLateUpdate()
{
    if (!armsMayShow()) {
        hideArms();
        return;
    }
    holdingGrips = holdGrips();
    holdingRungs = !holdingGrips && holdRungs();
    if (!holdingRungs) rightRung = leftRung = -1;
    armsShown = holdingGrips || holdingRungs;
    if (!armsShown) hideArms();
}

bool firstPersonArmsSystem::armsMayShow() const
{
    if (!playerControllerManager || !viewTransform || !playerControllerManager->isPlayerOnFirstPerson()) return false;
    return !weaponsManager || !weaponsManager->isUsingWeapons();
}

void firstPersonArmsSystem::hideArms()
{
    setArmShown(rightArm, false);
    setArmShown(leftArm, false);
    armsShown = holdingGrips = holdingRungs = false;
    rightRung = leftRung = -1;
}

/// The hand entries that the arms' inverse kinematics follows in third person, while it holds something.
bool firstPersonArmsSystem::holdGrips()
{
    if (!IKManager || !IKManager->objectGrabbed || !IKManager->IKSystemEnabledToGrab) return false;

    bool rightHeld = false;
    bool leftHeld = false;
    for (const auto& hand : IKManager->handInfoList) {
        if (!hand->useHand || !hand->handTransform) continue;
        const bool right = hand->IKGoal == LimbGoal::rightHand;
        // The grip's own turn, as the body's hand takes it: a side grip has the palm in and the forearm behind.
        const Transform& grip = *hand->handTransform;
        const bool held = placeArm(right ? rightArm : leftArm, right ? rightShoulderOffset : leftShoulderOffset,
                                   grip.position(), grip.rotation());
        (right ? rightHeld : leftHeld) = held;
    }
    setArmShown(rightArm, rightHeld);
    setArmShown(leftArm, leftHeld);
    return rightHeld || leftHeld;
}

/// Each hand keeps its rung while the rung lies within reach of the view, and then goes over to the highest one free.
bool firstPersonArmsSystem::holdRungs()
{
    if (!ladderManager || !ladderManager->ladderFound || !ladderManager->currentLadderSystem) return false;

    const Transform& ladder = *ladderManager->currentLadderSystem->transform();
    const Vec3 origin = ladder.position();
    const Vec3 up = ladder.up();
    // The climber faces the ladder from either side: his right hand goes to his right.
    const Vec3 across = Vec3::dot(viewTransform->right(), ladder.right()) < 0 ? -ladder.right() : ladder.right();
    const float viewHeight = Vec3::dot(viewTransform->position() - origin, up);

    const int rightBefore = rightRung;
    const int leftBefore = leftRung;
    rightRung = nextRung(rightRung, leftRung, viewHeight);
    leftRung = nextRung(leftRung, rightRung, viewHeight);
    if (rightRung < 0 && leftRung < 0) return false;

    // A hand that held nothing takes its rung at once; one that held a rung glides over to the next.
    const float step = handMoveSpeed * Time::delta();
    const auto follow = [&](Vec3& hand, int rung, int before, float side) {
        if (rung < 0) return;
        const Vec3 target = origin + up * rungHeight(rung) + across * (rungHandSpacing * side);
        hand = before < 0 ? target : Vec3::moveTowards(hand, target, step);
    };
    follow(rightHandPosition, rightRung, rightBefore, 1);
    follow(leftHandPosition, leftRung, leftBefore, -1);

    // Each forearm comes from its shoulder, the back of the hand up the ladder and the rung across the palm.
    const auto reachFor = [&](Vec3 shoulderOffset, Vec3 hand) {
        const Vec3 reach = hand - viewTransform->transformPoint(shoulderOffset);
        return reach.lengthSquared() > 0 ? Quat::lookRotation(reach, up) : ladder.rotation();
    };
    const bool rightHeld = rightRung >= 0 && placeArm(rightArm, rightShoulderOffset, rightHandPosition,
                                                      reachFor(rightShoulderOffset, rightHandPosition));
    const bool leftHeld = leftRung >= 0 && placeArm(leftArm, leftShoulderOffset, leftHandPosition,
                                                    reachFor(leftShoulderOffset, leftHandPosition));
    setArmShown(rightArm, rightHeld);
    setArmShown(leftArm, leftHeld);
    return rightHeld || leftHeld;
}

int firstPersonArmsSystem::nextRung(int held, int other, float viewHeight) const
{
    const float highest = viewHeight + highestRungAboveView;
    const float lowest = viewHeight - lowestRungBelowView;
    if (held >= 0 && held < rungCount && rungHeight(held) <= highest && rungHeight(held) >= lowest) return held;
    if (rungSpacing <= 0 || rungCount <= 0) return -1;

    int rung = std::min(Math::floorToInt((highest - firstRungHeight) / rungSpacing), rungCount - 1);
    if (rung == other) --rung;
    return rung >= 0 && rungHeight(rung) >= lowest ? rung : -1;
}

bool firstPersonArmsSystem::placeArm(Ref<Transform> arm, Vec3 shoulderOffset, Vec3 hand, Quat handRotation)
{
    if (!arm) return false;
    const float reach = Vec3::distance(hand, viewTransform->transformPoint(shoulderOffset));
    if (reach > maxReach || reach < shortestReach) return false;
    arm->setPose(hand, handRotation);
    return true;
}

void firstPersonArmsSystem::setArmShown(Ref<Transform> arm, bool shown)
{
    if (arm && arm->object()->activeSelf() != shown) arm->object()->setActive(shown);
}

}
