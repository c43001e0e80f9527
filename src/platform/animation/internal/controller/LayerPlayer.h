#pragma once
#include "platform/animation/AnimatorStateInfo.h"
#include "platform/animation/internal/controller/ControllerGraph.h"
#include "platform/animation/internal/pose/Pose.h"

namespace Torvane::Animation {

/// One visit to a state. Its fields are ordered to leave no gaps, so that it takes 80 bytes, and what a pass reads of a
/// visit to a state that plays nothing comes first.
struct Playback {
    const State* state = nullptr;
    CycleSpan span;  ///< The normalized time that the last pass covered.
    float duration = 1;  ///< Seconds a cycle, at the present blend.
    float fadeTime = 0;
    float weight = 1;  ///< Its share of the layer.
    bool advanced = false;
    float fadeDuration = 0;
    int serial = 0;  ///< Tells this visit from another to the same state.
    std::vector<WeightedClip> clips;

    double time() const { return span.to; }
    float fadeProgress() const { return fadeTime >= fadeDuration ? 1 : fadeTime / fadeDuration; }
    AnimatorStateInfo info() const;
    /// Whether it has no clips, told without reading them where its state's motion is empty.
    bool playsNothing() const { return state->motion.kind == Motion::Kind::empty || clips.empty(); }

    void addPose(double stateTime, float share, PoseMixer& mixer) const;
    void addRootMotion(const CycleSpan& stateSpan, float share, RootMotionMixer& mixer) const;
};

/// Gameplay's order to go to a state, carried out in the next pass.
struct StateRequest {
    int state = 0;
    float fade = 0;
    std::optional<float> startTime;  ///< Without one, a state that is already playing goes on.
    bool inSeconds = false;  ///< Otherwise the fade is a fraction of the old state, and the start of the new.
};

/// Something to tell gameplay once the pass has left the state machine in order.
struct Notification {
    enum class Kind { enter, exit, event };

    Kind kind = Kind::event;
    int layer = 0;
    const State* state = nullptr;
    AnimatorStateInfo info;
    const ClipEvent* event = nullptr;
};

/// Runs the state machine of one layer for one animator.
///
/// Every pass reads the head of the player and its first visit, and a layer that rests in one state reads nothing
/// else. What it reads of them while that state plays nothing fills its first cache line, the rest of a visit to one
/// that plays clips the next, and the players of an animator stand side by side.
class alignas(64) LayerPlayer {
public:
    LayerPlayer(const Layer& layer, int index, const ParameterValues& parameters);

    float weight = 1;

    const Layer& layer() const { return *layer_; }
    void request(const StateRequest& request)
    {
        request_ = request;
        requested_ = true;
    }
    void advance(float deltaTime, ParameterValues& parameters, std::vector<Notification>& notifications);

    bool inTransition() const { return count_ > 1; }
    /// Whether it rests in a state that plays nothing.
    bool isEmpty() const { return !inTransition() && newest().playsNothing(); }
    /// During a transition, the state being left.
    const Playback& current() const { return playbacks_[inTransition() ? count_ - 2 : 0]; }
    /// During a transition, the state being entered; otherwise the current one.
    const Playback& newest() const { return playbacks_[count_ - 1]; }
    /// Oldest first. There are more than two only after a transition was interrupted.
    std::span<const Playback> playbacks() const { return {playbacks_.data(), count_}; }

private:
    struct Pass {
        ParameterValues& parameters;
        std::vector<Notification>& notifications;
    };

    static constexpr size_t mostPlaybacks = 4;

    void carryOut(const StateRequest& request, Pass& pass);
    const Transition* chooseTransition(const ParameterValues& parameters);
    bool staysQuiet(const ParameterValues& parameters) const;
    bool isDue(const Transition& transition, const ParameterValues& parameters, bool& conditionsHold) const;
    Playback& enter(int state, float fadeDuration, const ParameterValues& parameters);
    void moveOn(Playback& playback, float deltaTime, const ParameterValues& parameters);
    void dropFadedOut(Pass& pass);
    void dropOldest(Pass& pass);
    void shareOutWeights();
    void collectEvents(const Playback& playback, Pass& pass) const;
    void notify(Notification::Kind kind, const Playback& playback, Pass& pass) const;

    // The head, beside `weight`, which with the first visit's first fields fills the first line.
    uint16_t count_ = 0;
    /// The conditions of no way out of the state held when its transitions were last looked at, in the last pass.
    bool quiet_ = false;
    bool requested_ = false;  ///< `request_` waits for the next pass.
    const Layer* layer_;
    std::array<Playback, mostPlaybacks + 1> playbacks_;
    int index_;
    int lastSerial_ = 0;
    StateRequest request_;

public:
    /// The layer's mask on this animator's skeleton. Only the pose mix reads it, so it comes after the visits.
    std::vector<bool> movesChannel;
};

static_assert(sizeof(Playback) == 80 && offsetof(Playback, fadeDuration) == 48);

}
