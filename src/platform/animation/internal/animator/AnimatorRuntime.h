#pragma once
#include "platform/animation/internal/animator/TargetMatcher.h"
#include "platform/animation/internal/controller/LayerPlayer.h"
#include "platform/animation/internal/humanoid/HumanRig.h"
#include "platform/animation/internal/pose/ChannelBindings.h"

namespace Torvane::Animation {

/// One animator's run of one controller.
class AnimatorRuntime {
public:
    explicit AnimatorRuntime(std::shared_ptr<const ControllerGraph> graph);

    const std::shared_ptr<const ControllerGraph> graph;
    ParameterValues parameters;
    std::vector<LayerPlayer> layers;
    std::vector<Notification> notifications;  ///< Of the latest pass.
    TargetMatcher matcher;

    /// Ties the controller's channels and masks to a skeleton. It must come before the first pass.
    void bind(const Skeleton& skeleton, RestValues& restValues);

    void advanceStates(float deltaTime);
    /// The latest pass's root move, in the animator's own axes and before its scale.
    RigidPose rootMotion() const;
    void writePose();
    /// Poses the transforms as one state alone would at a time of its own, for a look ahead.
    void previewPose(const LayerPlayer& layer, const Playback& playback, double stateTime);

private:
    void mixLayers();

    ChannelBindings bindings_;
    PoseMixer mixer_;
    Pose pose_;
    size_t posedChannelCount_ = 0;
};

}
