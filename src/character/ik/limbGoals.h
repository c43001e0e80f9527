#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Draws a hand or foot to a pose for this animation pass, with one weight for its position and its rotation.
void setLimbGoal(Animator& animator, LimbGoal goal, float weight, Vec3 position, Quat rotation);
void setLimbGoal(Animator& animator, LimbGoal goal, float weight, const Transform& target);

/// Turns an elbow or knee towards a point for this animation pass.
void setLimbHint(Animator& animator, LimbHint hint, float weight, Vec3 position);

/// Blends a weight towards its target, and lands on it once the rest cannot be seen. A plain blend never arrives, and
/// some fades end only at exactly 0.
float easeWeight(float weight, float target, float fraction);

}
