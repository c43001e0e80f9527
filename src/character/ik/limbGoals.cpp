/*
 * Writes limb goals and hints to the animator, position and rotation under one weight, and eases
 * the weights.
 */
#include "character/ik/limbGoals.h"

namespace Torvane {

void setLimbGoal(Animator& animator, LimbGoal goal, float weight, Vec3 position, Quat rotation)
{
    animator.setIKPositionWeight(goal, weight);
    animator.setIKRotationWeight(goal, weight);
    animator.setIKPosition(goal, position);
    animator.setIKRotation(goal, rotation);
}

void setLimbGoal(Animator& animator, LimbGoal goal, float weight, const Transform& target)
{
    setLimbGoal(animator, goal, weight, target.position(), target.rotation());
}

void setLimbHint(Animator& animator, LimbHint hint, float weight, Vec3 position)
{
    animator.setIKHintPositionWeight(hint, weight);
    animator.setIKHintPosition(hint, position);
}

float easeWeight(float weight, float target, float fraction)
{
    constexpr float invisible = 0.0005f;
    const float eased = Math::lerp(weight, target, fraction);
    // From 0.9994 towards 1 at a fraction of 0.5 the blend gives 0.9997; the rest of 0.0003 is
    // below the limit, so the result is exactly 1.
    return Math::abs(target - eased) < invisible ? target : eased;
}

}
