/*
 * Plays several clips at once on the same objects and blends them by weight. `start` and `stop`
 * only change the entries; `advance` then moves their times and weights on, collects the events
 * passed, writes one mixed pose and stops what has finished. Events go out last, when the entries
 * are settled, because a receiver may call back into the player.
 */
#include "platform/animation/internal/clips/ClipPlayerRuntime.h"

namespace Torvane::Animation {

namespace {

/// Keeps a clip that has just begun to fade in from weighing nothing when it plays alone.
constexpr float leastWeight = 1e-4f;

// For ping-pong the odd cycles run backwards, so a normalized time of 1.25 gives phase 0.75.
float phaseIn(const ClipState& state)
{
    if (state.wrap == ClipWrap::pingPong) return Math::pingPong(state.normalizedTime(), 1);
    return phaseOf(state.normalizedTime(), state.wrap == ClipWrap::loop);
}

}

ClipPlayerRuntime::ClipPlayerRuntime(const List<Ref<AnimationClip>>& clips, Ref<Transform> root)
{
    for (const Ref<AnimationClip>& clip : clips) {
        if (!clip) continue;

        Entry& entry = entries_.emplace_back();
        entry.name = clip->name();
        entry.clip = &channels_.add(clip->data(), ChannelSet::RootTracks::pose);
        entry.state.length_ = clip->length();
        entry.state.wrap = clip->wrap();
    }
    // Both are built from the channel set, so they have to wait until the last clip has been added
    // to it.
    bindings_ = ChannelBindings(channels_, Skeleton(root, nullptr));
    mixer_.emplace(channels_);
}

int ClipPlayerRuntime::find(const std::string& name) const
{
    const auto found = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.name == name; });
    return found == entries_.end() ? -1 : static_cast<int>(found - entries_.begin());
}

bool ClipPlayerRuntime::isPlaying() const
{
    return std::any_of(entries_.begin(), entries_.end(), [](const Entry& entry) { return entry.playing; });
}

void ClipPlayerRuntime::start(int clip, float fadeSeconds)
{
    const bool fades = fadeSeconds > 0;
    for (int other = 0; other < clipCount(); ++other) {
        if (other == clip || !isPlaying(other)) continue;
        if (fades) {
            // The rate is for a full weight: a fade of 0.5 seconds gives -2 a second, and a clip
            // that stands at weight 0.5 is gone after 0.25 seconds.
            entries_[other].fadeRate = -1 / fadeSeconds;
        } else {
            stop(other);
        }
    }

    Entry& entry = entries_[clip];
    // A clip that is already playing keeps its time. The flag is or-ed so that a second start
    // before the next pass does not lose it, and with it the events at the very start.
    entry.justStarted |= !entry.playing;
    entry.playing = true;
    // A clip caught while fading out climbs again from the weight it has left, without a jump.
    entry.weight = fades ? std::max(entry.weight, leastWeight) : 1;
    entry.fadeRate = fades ? 1 / fadeSeconds : 0;
}

void ClipPlayerRuntime::stop(int clip)
{
    Entry& entry = entries_[clip];
    entry.playing = false;
    entry.finished = false;
    entry.weight = 0;
    entry.state.time = 0;
}

void ClipPlayerRuntime::advance(float deltaTime, SceneObject& receiver)
{
    dueEvents_.clear();
    for (Entry& entry : entries_) {
        if (entry.playing) moveOn(entry, deltaTime);
    }

    // A clip that has run out still gives this pose, so that it ends exactly on its last key.
    writePose();
    for (int clip = 0; clip < clipCount(); ++clip) {
        if (entries_[clip].finished) stop(clip);
    }

    // By index: a receiver may advance the player again.
    for (size_t i = 0; i < dueEvents_.size(); ++i) dueEvents_[i]->send(receiver);
}

void ClipPlayerRuntime::moveOn(Entry& entry, float deltaTime)
{
    ClipState& state = entry.state;
    const bool repeats = state.wrap == ClipWrap::loop || state.wrap == ClipWrap::pingPong;
    const float before = state.normalizedTime();
    state.time += state.speed * deltaTime;
    if (!repeats) state.time = Math::clamp(state.time, 0.0f, state.length());

    const CycleSpan span{before, state.normalizedTime(), entry.justStarted};
    // One way there and back counts as a single cycle here, so an event is looked for twice in it.
    // Phase 0.25 lies at 0.125 and 0.875, which are the normalized times 0.25 and 1.75.
    const CycleSpan thereAndBack{span.from / 2, span.to / 2, span.includesStart};
    for (const ClipEvent& event : entry.clip->data->events) {
        const bool passed = state.wrap == ClipWrap::pingPong ? thereAndBack.passes(event.phase / 2, true) ||
                                                                   thereAndBack.passes(1 - event.phase / 2, true)
                                                             : span.passes(event.phase, repeats);
        if (passed) dueEvents_.push_back(&event);
    }
    entry.justStarted = false;

    entry.weight = Math::clamp01(entry.weight + entry.fadeRate * deltaTime);
    // A clip played backwards ends at its beginning, and one with speed 0 does not end by time at
    // all.
    const bool atEnd = state.speed < 0 ? state.time <= 0 : state.speed > 0 && state.time >= state.length();
    // Only `once` ends a clip by time; with other wraps it goes on until it is stopped or its
    // weight has faded to nothing.
    entry.finished = entry.weight <= 0 || (state.wrap == ClipWrap::once && atEnd);
}

void ClipPlayerRuntime::writePose()
{
    mixer_->clear();
    for (const Entry& entry : entries_) {
        if (entry.playing) mixer_->add(*entry.clip, phaseIn(entry.state), entry.weight);
    }
    for (size_t channel = 0; channel < channels_.channels().size(); ++channel) {
        // Channels that the mixer does not report as moved are not written, so the objects keep
        // the values they have there.
        if (mixer_->moves(channel)) bindings_.write(channel, mixer_->mean(channel));
    }
}

}
