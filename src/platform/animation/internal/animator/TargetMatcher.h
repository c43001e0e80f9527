#pragma once
#include "platform/animation/Animator.h"
#include "platform/animation/internal/controller/LayerPlayer.h"
#include "platform/animation/internal/humanoid/HumanRig.h"

namespace Torvane::Animation {

/// Bends the root motion so that a part of the character is on a pose at a given time of a state.
///
/// Each pass it works out where the rest of the state's own motion would leave the part, and makes up a share of
/// the miss. A character that is pushed on the way therefore still arrives.
class TargetMatcher {
public:
    bool isMatching() const { return matching_; }
    void begin(const TargetMatch& request, const LayerPlayer& layer);
    void interrupt() { matching_ = false; }

    /// Corrects `root`, the world pose that this pass's root motion leads to. It may leave the bones in any pose.
    void correct(RigidPose& root, AnimatorRuntime& runtime, const HumanRig& rig, const Transform& transform);

private:
    /// The part's pose relative to the root, in world units, as the bones are posed now.
    RigidPose measurePart(const HumanRig& rig, const Transform& transform) const;
    /// The part's pose at the end time, relative to the root's pose at the end of this pass.
    RigidPose lookAhead(const Playback& playback, Vec3 scale) const;
    void chooseGoal(const RigidPose& root, const RigidPose& arrival);
    void closeIn(RigidPose& root, const RigidPose& ahead, float share) const;

    TargetMatch request_;
    bool matching_ = false;
    int serial_ = 0;
    double startTime_ = 0;
    double endTime_ = 0;
    RigidPose part_;
    std::optional<RigidPose> goal_;  ///< The target after the weights; chosen when the start time comes.
};

}
