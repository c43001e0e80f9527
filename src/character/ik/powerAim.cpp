/*
 * Stretches an arm ahead of the character while powers are aimed, and turns the head to a target.
 * changeArmSide picks the hand and its full reach, changeArmState sets the weight to fade to,
 * updateArmReach moves weight and reach, and writeArmGoal hands the result to the animator. The
 * recoil routines work on the same currentDist as updateArmReach, which keeps drawing it back to
 * hitDist.
 */
#include "abilities/powers/otherPowers.h"
#include "character/ik/IKSystem.h"
#include "character/ik/limbGoals.h"

namespace Torvane {

namespace {

constexpr float obstacleRayLength = 3;
constexpr float shortestReach = 0.1f;

}

void IKSystem::setCurrentAimModeType(std::string_view newAimModeTypeName)
{
    if (newAimModeTypeName == "Weapons") currentAimMode = aimMode::weapons;
    if (newAimModeTypeName == "Powers") currentAimMode = aimMode::hands;
}

void IKSystem::changeArmState(float value)
{
    usingArms = currentAimMode != aimMode::weapons;
    IKWeightTargetValue = usingZipline ? 1 : value;
}

void IKSystem::disableArmsState()
{
    usingArms = false;
    IKWeightTargetValue = 0;
    IKWeight = 0;
}

void IKSystem::changeArmSide(bool value)
{
    const Ref<Transform> hand = value ? rightHandIKPos : leftHandIKPos;
    const Ref<Transform> elbow = value ? rightElbowIKPos : leftElbowIKPos;
    currentHandIKPos->setPose(hand->position(), hand->rotation());
    currentElbowIKPos->setPosition(elbow->position());
    currentHand = value ? LimbGoal::rightHand : LimbGoal::leftHand;
    currenElbow = value ? LimbHint::rightElbow : LimbHint::leftElbow;

    // Read after setPose, as the reach is the local height of the pose just taken. Equal distances
    // keep the new arm from easing in from the other arm's reach.
    originalDist = currentHandIKPos->localPosition().y;
    currentDist = originalDist;
    hitDist = originalDist;
}

void IKSystem::updateArmReach()
{
    IKWeight = stepWeight(IKWeight, IKWeightTargetValue);
    // The weight is stepped before this test, or an arm just switched on would be switched off at
    // its starting 0.
    if (IKWeight == 0) usingArms = false;
    if (IKWeight <= 0) return;

    RaycastHit hit;
    // A trigger in the way leaves hitDist as it was. With a full reach of 0.6, a wall at 0.3 gives
    // 0.3 and one at 0.05 gives 0.1.
    if (!Physics::raycast(currentHandIKPos->position(), transform()->forward(), hit, obstacleRayLength, layer))
        hitDist = originalDist;
    else if (!hit.collider->isTrigger())
        hitDist = Math::min(hit.distance, originalDist);
    hitDist = Math::clamp(hitDist, shortestReach, originalDist);

    currentDist = Math::lerp(currentDist, hitDist, Time::delta() * IKSpeed);
    currentHandIKPos->setLocalPosition(currentHandIKPos->localPosition().withY(currentDist));
}

void IKSystem::writeArmGoal()
{
    if (usingWeapons || !usingArms || IKWeight <= 0) return;

    setLimbGoal(*animator, currentHand, IKWeight, *currentHandIKPos);
    setLimbHint(*animator, currenElbow, IKWeight, currentElbowIKPos->position());
}

void IKSystem::startRecoil(float recoilSpeed, float recoilAmount)
{
    stopRoutine(powerHandRecoil);
    // At a speed of 0 the progress in easeReach would never grow and its loop would not end.
    if (recoilSpeed > 0) powerHandRecoil = startRoutine(recoilMovementBack(recoilSpeed, recoilAmount));
}

Routine IKSystem::recoilMovementBack(float recoilSpeed, float recoilAmount)
{
    originalCurrentDist = currentDist;
    co_await easeReach(currentDist - recoilAmount, recoilSpeed);
    co_await recoilMovementForward(recoilSpeed);
}

Routine IKSystem::recoilMovementForward(float recoilSpeed)
{
    return easeReach(originalCurrentDist, recoilSpeed);
}

Routine IKSystem::easeReach(float reach, float speed)
{
    for (float progress = 0; progress < 1;) {
        progress += Time::delta() * speed;
        // Each step starts from the distance reached so far, so the move closes in faster than
        // progress grows: with progress in steps of 0.25 and nothing else moving it, 0.75, 0.375,
        // 0.09375 and then 0 of the way is left.
        currentDist = Math::lerp(currentDist, reach, progress);
        co_await Wait::nextFrame();
    }
}

void IKSystem::setHeadLookState(bool state, float newHeadLookSpeed, Ref<Transform> newHeadLookTarget)
{
    // The flag goes up at once, but on switching off it is updatePowerHeadLook that lowers it,
    // after the weight is back at 0.
    if (state) headLookStateEnabled = true;
    headWeightTarget = state ? 1 : 0;
    headLookSpeed = newHeadLookSpeed;
    headLookTarget = newHeadLookTarget;
    disableHeadLookState = !state;
}

void IKSystem::updatePowerHeadLook()
{
    if (!disableHeadLookState)
        headWeightTarget = powersManager->aimingInThirdPerson ? 1 : 0;
    else if (headWeightTarget == 0 && currentHeadWeight == 0)
        headLookStateEnabled = false;

    currentHeadWeight = Math::moveTowards(currentHeadWeight, headWeightTarget, Time::delta() * headLookSpeed);
    if (!headLookTarget) return;

    animator->setLookAtWeight(1, 0, currentHeadWeight);
    animator->setLookAtPosition(headLookTarget->position());
}

}
