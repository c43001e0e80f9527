#include "platform/animation/internal/controller/LayerPlayer.h"

namespace Torvane::Animation {

namespace {

constexpr size_t usualClipsInBlend = 8;

}

AnimatorStateInfo Playback::info() const
{
    return {
        .nameHash = state->nameHash,
        .fullPathHash = state->fullPathHash,
        .tagHash = state->tagHash,
        .normalizedTime = static_cast<float>(time()),
        .length = duration,
        .loop = state->loops,
    };
}

void Playback::addPose(double stateTime, float share, PoseMixer& mixer) const
{
    for (const WeightedClip& clip : clips) {
        mixer.add(*clip.clip, phaseOf(clip.cycleAt(stateTime), clip.loops), share * clip.weight);
    }
}

void Playback::addRootMotion(const CycleSpan& stateSpan, float share, RootMotionMixer& mixer) const
{
    if (playsNothing()) return;
    for (const WeightedClip& clip : clips) {
        mixer.add(clip.clip->data->rootMotion(clip.cyclesIn(stateSpan), clip.loops), share * clip.weight);
    }
}

LayerPlayer::LayerPlayer(const Layer& layer, int index, const ParameterValues& parameters)
    : weight(layer.weight), layer_(&layer), index_(index)
{
    static_assert(offsetof(LayerPlayer, playbacks_) == 16, "a layer at rest reads one line");
    for (Playback& playback : playbacks_) playback.clips.reserve(usualClipsInBlend);
    enter(layer.defaultState, 0, parameters);
}

void LayerPlayer::advance(float deltaTime, ParameterValues& parameters, std::vector<Notification>& notifications)
{
    Pass pass{parameters, notifications};
    if (!newest().advanced) notify(Notification::Kind::enter, newest(), pass);

    if (requested_) {
        carryOut(request_, pass);
        requested_ = false;
        // Its transitions went unread in this pass, while the parameters' changes are forgotten after it.
        quiet_ = false;
    } else if (const Transition* transition = chooseTransition(parameters)) {
        parameters.useTriggers(transition->conditions);
        Playback& entered = enter(transition->destination, transition->duration, parameters);
        entered.span.to = transition->offset;
        notify(Notification::Kind::enter, entered, pass);
    }

    for (size_t i = 0; i < count_; ++i) moveOn(playbacks_[i], deltaTime, parameters);
    dropFadedOut(pass);
    shareOutWeights();

    // A state that is mostly faded out keeps quiet, or a cross-fade between gaits would double every footstep.
    for (const Playback& playback : playbacks()) {
        if (weight > 0 && (&playback == &newest() || playback.weight > 0.5f)) collectEvents(playback, pass);
    }
}

void LayerPlayer::carryOut(const StateRequest& request, Pass& pass)
{
    const Playback& playing = newest();
    const bool finished = !playing.state->loops && playing.time() >= 1;
    if (playing.state == &layer_->states[request.state] && !request.startTime && !finished) return;

    const float fade = request.inSeconds ? request.fade : request.fade * playing.duration;
    Playback& entered = enter(request.state, fade, pass.parameters);
    entered.span.to = request.startTime.value_or(0) / (request.inSeconds ? entered.duration : 1);
    notify(Notification::Kind::enter, entered, pass);
}

const Transition* LayerPlayer::chooseTransition(const ParameterValues& parameters)
{
    if (staysQuiet(parameters)) return nullptr;

    quiet_ = false;
    bool conditionsHold = false;
    const State* playing = newest().state;
    for (const Transition& transition : layer_->anyStateTransitions) {
        const bool restarts = &layer_->states[transition.destination] == playing;
        if ((!restarts || transition.toSelf) && isDue(transition, parameters, conditionsHold)) return &transition;
    }
    for (const Transition& transition : playing->transitions) {
        if (isDue(transition, parameters, conditionsHold)) return &transition;
    }
    // During a fade some conditions go unread, as only the transitions that interrupt may start.
    quiet_ = !inTransition() && !conditionsHold;
    return nullptr;
}

/// Conditions that did not hold go on not holding until a parameter that they read changes, and a transition whose
/// conditions do not hold is not due, at any time.
bool LayerPlayer::staysQuiet(const ParameterValues& parameters) const
{
    const std::optional<ParameterSet>& watched = newest().state->watchedParameters;
    return quiet_ && watched && !parameters.changed().meets(*watched);
}

bool LayerPlayer::isDue(const Transition& transition, const ParameterValues& parameters, bool& conditionsHold) const
{
    if (inTransition() && !transition.interrupts) return false;
    if (!parameters.satisfies(transition.conditions)) return false;
    conditionsHold = true;
    if (!transition.exitTime) return true;

    // A looping state offers its exit once a cycle; an exit with no conditions must not be missed, though.
    const Playback& playing = newest();
    const bool onceACycle = playing.state->loops && *transition.exitTime <= 1 && !transition.conditions.empty();
    if (playing.time() < *transition.exitTime) return false;
    return !onceACycle || playing.span.passes(*transition.exitTime, true);
}

Playback& LayerPlayer::enter(int state, float fadeDuration, const ParameterValues& parameters)
{
    quiet_ = false;
    Playback& playback = playbacks_[count_++];
    playback.state = &layer_->states[state];
    playback.serial = ++lastSerial_;
    playback.span = {};
    playback.advanced = false;
    playback.fadeDuration = fadeDuration;
    playback.fadeTime = 0;
    weighClips(playback.state->motion, parameters, playback.clips);
    playback.duration = blendedDuration(playback.clips);
    return playback;
}

void LayerPlayer::moveOn(Playback& playback, float deltaTime, const ParameterValues& parameters)
{
    // The shares were worked out in the last pass, or on entering in this one, and hold while nothing that the trees
    // blend by has changed since: the parameters' changes are forgotten only after every layer has moved on.
    const State& state = *playback.state;
    if (!state.blendParameters || parameters.changed().meets(*state.blendParameters)) {
        weighClips(state.motion, parameters, playback.clips);
        playback.duration = blendedDuration(playback.clips);
    }

    const double speed = state.speedParameter ? parameters[*state.speedParameter] : 1;
    playback.span = {playback.time(), playback.time() + speed * deltaTime / playback.duration, !playback.advanced};
    playback.advanced = true;
    playback.fadeTime += deltaTime;
}

void LayerPlayer::dropFadedOut(Pass& pass)
{
    size_t covered = count_ > mostPlaybacks ? 1 : 0;
    for (size_t i = 1; i < count_; ++i) {
        if (playbacks_[i].fadeProgress() >= 1) covered = i;
    }
    for (size_t i = 0; i < covered; ++i) dropOldest(pass);
}

void LayerPlayer::dropOldest(Pass& pass)
{
    notify(Notification::Kind::exit, playbacks_.front(), pass);
    // Rotated, not erased: the slot keeps its memory for the next state.
    std::rotate(playbacks_.begin(), playbacks_.begin() + 1, playbacks_.begin() + count_);
    --count_;
}

void LayerPlayer::shareOutWeights()
{
    float remaining = 1;
    for (size_t i = count_ - 1; i > 0; --i) {
        playbacks_[i].weight = remaining * playbacks_[i].fadeProgress();
        remaining -= playbacks_[i].weight;
    }
    playbacks_.front().weight = remaining;
}

void LayerPlayer::collectEvents(const Playback& playback, Pass& pass) const
{
    for (const ClipEvent& event : playback.state->events) {
        if (playback.span.passes(event.phase, playback.state->loops)) pass.notifications.push_back({.event = &event});
    }
    if (playback.playsNothing()) return;

    const WeightedClip& heaviest =
        *std::max_element(playback.clips.begin(), playback.clips.end(),
                          [](const WeightedClip& a, const WeightedClip& b) { return a.weight < b.weight; });
    const CycleSpan span = heaviest.cyclesIn(playback.span);
    for (const ClipEvent& event : heaviest.clip->data->events) {
        if (span.passes(event.phase, heaviest.loops)) pass.notifications.push_back({.event = &event});
    }
}

void LayerPlayer::notify(Notification::Kind kind, const Playback& playback, Pass& pass) const
{
    if (playback.state->behaviours.empty()) return;
    pass.notifications.push_back({.kind = kind, .layer = index_, .state = playback.state, .info = playback.info()});
}

}
