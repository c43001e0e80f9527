#pragma once
#include "platform/core.h"

namespace Torvane {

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

private:
    std::shared_ptr<const Animation::ControllerGraph> graph_;
};

}
