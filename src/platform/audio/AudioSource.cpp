/*
 * Turns calls on a source into voices in the current `AudioSystem`'s shared list. One main voice
 * plays the source's own clip, and one-shot voices are added beside it. While there is no main
 * voice, `startTime_` holds the position from which the next `play` begins.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/internal/AudioSystem.h"

namespace Torvane {

namespace {

void setVoicesPaused(Ref<AudioSource> source, bool paused)
{
    for (Voice& voice : AudioSystem::current().voices) {
        if (voice.source == source) voice.paused = paused;
    }
}

void stopMainVoice(Ref<AudioSource> source)
{
    AudioSystem::current().stopVoices([&](const Voice& voice) { return voice.source == source && !voice.isOneShot; });
}

}

void AudioSource::setClip(Ref<AudioClip> clip)
{
    if (clip == clip_) return;

    // One-shots play on; only the main voice belongs to the old clip, as does the start time.
    stopMainVoice(this);
    clip_ = clip;
    startTime_ = 0;
}

void AudioSource::play()
{
    if (!clip_ || !canPlay()) return;

    AudioSystem& audio = AudioSystem::current();
    const Voice* present = audio.mainVoice(this);
    // Resuming also releases the source's paused one-shots. In every other case the main voice is
    // replaced, so calling `play` during playback restarts the clip.
    if (present && present->paused && present->clip == clip_) return unPause();

    stopMainVoice(this);
    // Taking the start time also clears it: after `setTime(3)` on a silent source, the first
    // `play` begins at 3 s and a later restart at 0.
    audio.voices.push_back({.source = this, .clip = clip_, .time = std::exchange(startTime_, 0)});
}

void AudioSource::playOneShot(Ref<AudioClip> clip, float volumeScale)
{
    if (!clip || !canPlay()) return;
    AudioSystem::current().voices.push_back(
        {.source = this, .clip = clip, .isOneShot = true, .volumeScale = volumeScale});
}

void AudioSource::stop()
{
    AudioSystem::current().stopVoices([this](const Voice& voice) { return voice.source == this; });
    startTime_ = 0;
}

void AudioSource::pause()
{
    setVoicesPaused(this, true);
}

void AudioSource::unPause()
{
    setVoicesPaused(this, false);
}

bool AudioSource::isPlaying() const
{
    // Tests the voices' own flags, not the listener's pause.
    const auto sounds = [this](const Voice& voice) { return voice.source == this && !voice.paused; };
    return std::ranges::any_of(AudioSystem::current().voices, sounds);
}

float AudioSource::time() const
{
    const Voice* voice = AudioSystem::current().mainVoice(this);
    return voice ? static_cast<float>(voice->time) : startTime_;
}

void AudioSource::setTime(float seconds)
{
    if (!clip_ || !Math::isFinite(seconds)) return;

    const float time = Math::clamp(seconds, 0, clip_->length());
    if (Voice* voice = AudioSystem::current().mainVoice(this)) {
        voice->silence();
        // On a looping 2 s clip, a request for 5 s is clamped to 2, which wraps round to 0.
        voice->time = loop_ ? Math::repeat(time, clip_->length()) : time;
        voice->begun = false;
    } else {
        startTime_ = time;
    }
}

void AudioSource::onEnable()
{
    if (playOnEnable_) play();
}

void AudioSource::onDisable()
{
    stop();
}

// Not `isActiveAndEnabled`: a neighbour's creation callback may play a source whose own has yet to run.
bool AudioSource::canPlay() const
{
    return enabled() && object()->activeInHierarchy() && !object()->isTemplate();
}

}
