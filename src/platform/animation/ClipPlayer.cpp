/*
 * Plays clips by name through a runtime that is created on first need. Calls that change a named
 * clip look it up with `require`, which warns about unknown names, and starting one also enters
 * the player in the animation system's pass. Disabling the component alone keeps its clips playing
 * in the runtime, so that enabling it again resumes them.
 */
#include "platform/animation/ClipPlayer.h"

#include "platform/animation/internal/AnimationSystem.h"
#include "platform/animation/internal/clips/ClipPlayerRuntime.h"

namespace Torvane {

bool ClipPlayer::hasClip(const std::string& name) const
{
    return runtime().find(name) >= 0;
}

ClipState& ClipPlayer::state(const std::string& name)
{
    const int clip = require(name);
    // The assignment belongs to the last branch only: each unknown name resets the spare state, so
    // nothing written to it earlier shows up again.
    return clip >= 0 ? runtime().state(clip) : unknownState_ = {};
}

bool ClipPlayer::play(const std::string& name)
{
    crossFade(name, 0);
    // `crossFade` has already warned about an unknown name; `hasClip` gives the result without a
    // second warning.
    return hasClip(name);
}

bool ClipPlayer::play()
{
    return !clips.empty() && clips.first() && play(clips.first()->name());
}

void ClipPlayer::crossFade(const std::string& name, float seconds)
{
    const int clip = require(name);
    if (clip < 0) return;

    runtime().start(clip, seconds);
    joinPass();
}

void ClipPlayer::stop(const std::string& name)
{
    if (const int clip = require(name); clip >= 0) runtime().stop(clip);
}

void ClipPlayer::stop()
{
    for (int clip = 0; clip < runtime().clipCount(); ++clip) runtime().stop(clip);
}

void ClipPlayer::rewind(const std::string& name)
{
    state(name).time = 0;
}

void ClipPlayer::rewind()
{
    for (int clip = 0; clip < runtime().clipCount(); ++clip) runtime().state(clip).time = 0;
}

void ClipPlayer::sample()
{
    runtime().writePose();
}

bool ClipPlayer::isPlaying(const std::string& name) const
{
    // Asks `runtime_` directly, so that a mere query does not create the runtime.
    const int clip = runtime_ ? runtime_->find(name) : -1;
    return clip >= 0 && runtime_->isPlaying(clip);
}

bool ClipPlayer::isPlaying() const
{
    return runtime_ && runtime_->isPlaying();
}

void ClipPlayer::advance(float deltaTime)
{
    runtime().advance(deltaTime, *object());
}

void ClipPlayer::onEnable()
{
    if (playAutomatically) play();
    // Also covers clips that were still playing when the component was disabled, with
    // `playAutomatically` off.
    if (isPlaying()) joinPass();
}

void ClipPlayer::onDisable()
{
    // Stops the clips only when the object itself went inactive.
    if (isPlaying() && object() && !object()->activeInHierarchy()) stop();
}

Animation::ClipPlayerRuntime& ClipPlayer::runtime() const
{
    if (!runtime_) runtime_ = std::make_shared<Animation::ClipPlayerRuntime>(clips, transform());
    return *runtime_;
}

void ClipPlayer::joinPass()
{
    // A clip started while the player is inactive or disabled is not entered here; `onEnable` does
    // that later if it is still playing.
    if (isActiveAndEnabled()) World::current().system<Animation::AnimationSystem>().add(*this);
}

int ClipPlayer::require(const std::string& name) const
{
    const int index = runtime().find(name);
    if (index >= 0) return index;

    std::vector<std::string> known;
    for (const Ref<AnimationClip>& clip : clips) {
        if (clip) known.push_back(clip->name());
    }
    Log::warning("{}: the clip player has no clip '{}'{}", path(), name, Strings::suggestion(name, known));
    return -1;
}

}
