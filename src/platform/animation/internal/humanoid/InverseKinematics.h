#pragma once
#include "platform/animation/internal/humanoid/HumanRig.h"

namespace Torvane::Animation {

/// What gameplay asks of one limb in one pass, in world space. What is not set stays as animated.
struct LimbRequest {
    std::optional<Vec3> position;
    std::optional<Quat> rotation;
    std::optional<Vec3> hint;
    float positionWeight = 0;
    float rotationWeight = 0;
    float hintWeight = 0;
};

struct LookRequest {
    std::optional<Vec3> position;
    float weight = 0;
    float bodyWeight = 0;
    float headWeight = 1;
    float eyesWeight = 0;
    float clampWeight = 0.5f;
};

struct IKRequests {
    std::array<LimbRequest, limbCount> limbs;
    LookRequest look;

    LimbRequest& operator[](LimbGoal goal) { return limbs[static_cast<size_t>(goal)]; }
    LimbRequest& operator[](LimbHint hint) { return limbs[static_cast<size_t>(hint)]; }
};

/// Bends the posed bones. The look comes first, because turning the body moves the shoulders.
void solveInverseKinematics(const HumanRig& rig, const IKRequests& requests, Vec3 characterUp);

}
