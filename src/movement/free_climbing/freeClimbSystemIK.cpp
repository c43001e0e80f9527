/*
 * Holds a climber's limbs against the wall by easing a weight for each limb towards 1 when its ray
 * hits and towards 0 otherwise, then passing target and weight to the animator.
 * `setActiveState(true)` has to come first: it takes the limb count, which starts at 0, fills in
 * missing ray starts and clears old weights.
 */
#include "movement/free_climbing/freeClimbSystemIK.h"

#include "movement/free_climbing/freeClimbSystem.h"

namespace Torvane {

namespace {

/// The limbs' rays start this far behind them, so that a hand already at the wall still finds it.
constexpr float rayStartBehind = 1;

}

void freeClimbSystemIK::setActiveState(bool state)
{
    climbSystemIKActive = state;
    if (!state) return;

    bodyPartIKInfoListCount = bodyPartIKInfoList.size();
    for (const Shared<bodyPartIKInfo>& limb : bodyPartIKInfoList) {
        if (!limb->IKGoalTransform) limb->IKGoalTransform = mainAnimator->boneTransform(limb->mainBone);
        limb->IKWeight = 0;
        limb->targetWeight = 0;
        limb->newBodyPartPosition = Vec3::zero;
    }
}

void freeClimbSystemIK::updateOnAnimatorIKState()
{
    if (!updateIKEnabled || !mainFreeClimbSystem->climbActive) return;

    currentTransformForward = playerTransform->forward();
    const bool holdingStill = !mainFreeClimbSystem->moving;
    const float deltaTime = Time::physicsStep();
    Animator& animator = *mainAnimator;

    // The second test covers a list that shrank after activation; limbs added since then wait for
    // the next one.
    for (int index = 0; index < bodyPartIKInfoListCount && index < bodyPartIKInfoList.size(); index++) {
        currentBodyPartIKInfo = bodyPartIKInfoList[index];
        bodyPartIKInfo& limb = *currentBodyPartIKInfo;
        limb.targetWeight = 0;
        currentAdjustmentSpeed = IKWeightDisabledSpeed;

        // While the climber moves no ray is cast, so that every limb fades back to the clip.
        if (holdingStill && limb.IKGoalTransform) {
            // At the default 1.3 m, the ray reaches 0.3 m past the limb.
            const Vec3 origin = limb.IKGoalTransform->position() - currentTransformForward * rayStartBehind;
            if (Physics::raycast(origin, currentTransformForward, hit, raycastDistance, layerMask)) {
                limb.newBodyPartPosition = hit.point - currentTransformForward * limb.bodyPartOffset;
                limb.targetWeight = 1;
                currentAdjustmentSpeed = IKWeightEnabledSpeed;
            }
        }

        const float share = Math::clamp01(deltaTime * currentAdjustmentSpeed);
        // Covers a share of the remaining gap: at speed 10 and a 0.02 s step, 0 goes to 0.2, then
        // 0.36. A fading limb keeps its last wall position as target.
        limb.IKWeight = Math::clamp01(limb.IKWeight + (limb.targetWeight - limb.IKWeight) * share);
        if (limb.IKWeight >= minIKValue) {
            animator.setIKPosition(limb.IKGoal, limb.newBodyPartPosition);
            animator.setIKPositionWeight(limb.IKGoal, limb.IKWeight);
        }
    }
}

}
