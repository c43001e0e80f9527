#pragma once
#include "platform/core.h"

namespace Torvane {

class AnimationClip;

namespace Animation {
struct ControllerGraph;
}

/// The parameters, layers, states and transitions that an `Animator` runs: "animators/walker" is the file
/// assets/animators/walker.yaml with its fragments.
class AnimatorController : public Asset {
public:
    explicit AnimatorController(std::shared_ptr<const Animation::ControllerGraph> graph) : graph_(std::move(graph)) {}

    /// Of all layers.
    std::vector<std::string> stateNames() const;

    const std::shared_ptr<const Animation::ControllerGraph>& graph() const { return graph_; }

    /// A set-up step: the state plays this clip from now on, at that speed, looping or not; every animator that starts
    /// afterwards runs it so, while those already running keep what they had. Refuses, with a warning, a layer or
    /// state that is not there, a missing clip, a speed of 0, and a clip of a humanoid controller that moves bones
    /// which its other clips leave alone.
    bool replaceStateClip(std::string_view layerName, std::string_view stateName, const Ref<AnimationClip>& clip,
                          float speed, bool loops);

private:
    std::shared_ptr<const Animation::ControllerGraph> graph_;
    /// Those replaced, whose clips the new graph's untouched states still point into.
    std::vector<std::shared_ptr<const Animation::ControllerGraph>> earlierGraphs_;
};

}
