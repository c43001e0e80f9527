#pragma once
#include "platform/animation/internal/controller/Motion.h"
#include "platform/animation/internal/controller/Parameters.h"
#include "platform/animation/internal/pose/ChannelBindings.h"

namespace Torvane {

class StateBehaviour;

namespace Animation {

struct Transition {
    int destination = 0;
    std::vector<Condition> conditions;
    std::optional<float> exitTime;  ///< Normalized time of the source state.
    float duration = 0.15f;  ///< Seconds.
    float offset = 0;  ///< Normalized time at which the destination starts.
    int priority = 0;
    bool interrupts = false;  ///< May start while another transition is under way.
    bool toSelf = false;  ///< From any state: may restart the destination.
};

struct State {
    std::string name;
    int nameHash = 0;
    int fullPathHash = 0;  ///< Of "Layer.State".
    int tagHash = 0;
    Motion motion;
    /// What its motion's trees blend by (`blendParametersOf`). Without it the clips' shares are worked out again in
    /// every pass.
    std::optional<ParameterSet> blendParameters;
    bool loops = false;
    std::optional<int> speedParameter;
    std::vector<Transition> transitions;  ///< In order of priority.
    /// What the conditions of its own transitions and of its layer's from any state read. Without it the transitions
    /// are looked at in every pass.
    std::optional<ParameterSet> watchedParameters;
    std::vector<std::shared_ptr<StateBehaviour>> behaviours;
    std::vector<ClipEvent> events;  ///< Timed in normalized time.
};

struct Layer {
    std::string name;
    float weight = 1;
    int defaultState = 0;
    std::vector<State> states;
    std::vector<Transition> anyStateTransitions;  ///< In order of priority.
    BoneMask mask;
};

/// Everything in a controller's files, with names resolved to indices. Shared by all animators that run it.
struct ControllerGraph {
    std::vector<Parameter> parameters;
    std::vector<Layer> layers;
    ChannelSet channels;
    /// How many of the channels the clips move. The rest are the other bones of a humanoid, which go back to rest in
    /// each pass so that inverse kinematics does not add up.
    size_t clipChannelCount = 0;
};

}

}
