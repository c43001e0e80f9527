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
    /// Where a pass mixes its pose before writing it. It is scratch, and one animator after another borrows the same
    /// one, so that it stays in the cache: a crowd's men would each read and write a cold one of their own.
    struct MixingRoom {
        std::weak_ptr<const ControllerGraph> fittedTo;
        PoseMixer mixer;
        Pose pose;
        bool inUse = false;
    };
    class BorrowedRoom;

    void mixLayers(MixingRoom& room) const;

    ChannelBindings bindings_;
    size_t posedChannelCount_ = 0;
    float rootMotionScale_ = 1;  ///< A retargeted rig's height over the humanoid's.
    /// A retargeted rig's bones between the humanoid's, with their rest rotations (`HumanRig::bonesBetween`).
    std::vector<std::pair<Ref<Transform>, Quat>> restingBones_;
};

}
