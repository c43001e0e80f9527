/*
 * Moves every voice on once a frame, then matches the voices to the device's channels. Time is
 * advanced and ended voices are dropped before the device is looked at, so both happen without
 * one. A voice that turns faint or stops running loses its channel but stays in the list, and
 * takes another at its current time.
 */
#include "platform/audio/internal/AudioSystem.h"

namespace Torvane {

namespace {

/// Anything quieter is not worth a channel.
constexpr float faintestGain = 0.002f;

bool hasEnded(const Voice& voice)
{
    return voice.time >= voice.clip->length();
}

// With a range of 1 to 11, a distance of 6 gives 0.5 on the straight line, and 4 gives 1/4 on the
// logarithmic curve. That curve is cut to 0 at the maximum distance.
float attenuation(const AudioSource& source, float distance)
{
    if (distance <= source.minDistance()) return 1;
    if (distance >= source.maxDistance()) return 0;
    if (source.rolloff() == AudioRolloff::Logarithmic) return source.minDistance() / distance;
    return Math::inverseLerp(source.maxDistance(), source.minDistance(), distance);
}

}

void Voice::silence()
{
    if (channel) std::exchange(channel, nullptr)->stop();
}

void AudioSystem::setDevice(std::unique_ptr<AudioDevice> device)
{
    // Voices point into the old device's channels, so they let go before it is destroyed.
    for (Voice& voice : voices) voice.silence();
    device_ = std::move(device);
}

Voice* AudioSystem::mainVoice(Ref<AudioSource> source)
{
    const auto isMain = [&](const Voice& voice) { return voice.source == source && !voice.isOneShot; };
    const auto found = std::ranges::find_if(voices, isMain);
    return found != voices.end() ? &*found : nullptr;
}

void AudioSystem::afterLateUpdate()
{
    // Comes first, because the steps below dereference both handles.
    stopVoices([](const Voice& voice) { return !voice.source || !voice.clip; });
    for (Voice& voice : voices) advance(voice);
    removeEndedVoices();

    if (!device_) return;
    for (Voice& voice : voices) makeHeard(voice);
}

bool AudioSystem::isRunning(const Voice& voice) const
{
    const bool heldByListener = paused && !voice.source->ignoreListenerPause();
    return !voice.paused && !heldByListener && voice.source->pitch() > 0;
}

void AudioSystem::advance(Voice& voice) const
{
    const bool hadBegun = std::exchange(voice.begun, true);
    if (!hadBegun || !isRunning(voice)) return;

    voice.time += Time::unscaledDelta() * voice.source->pitch();
    // In a 3-second clip, 3.1 becomes 0.1, so a looping voice does not count as ended.
    if (voice.loops()) voice.time = std::fmod(voice.time, voice.clip->length());
}

void AudioSystem::removeEndedVoices()
{
    for (Voice& voice : voices) {
        // Must precede the erase, which would lose the pointer while the channel was still taken.
        if (voice.channel && hasEnded(voice)) voice.channel->release();
    }
    std::erase_if(voices, hasEnded);
}

void AudioSystem::makeHeard(Voice& voice) const
{
    const AudioMix mix = mixOf(voice);
    const bool audible = isRunning(voice) && mix.gain >= faintestGain && voice.clip->hasSound();
    if (!audible) {
        voice.silence();
    } else if (voice.channel) {
        voice.channel->update(mix);
    } else {
        // Null when all channels are busy; the voice then tries again next frame.
        voice.channel = device_->play(*voice.clip, voice.time, mix);
    }
}

AudioMix AudioSystem::mixOf(const Voice& voice) const
{
    const AudioSource& source = *voice.source;
    AudioMix mix{.pitch = source.pitch(), .loop = voice.loops()};
    mix.gain = source.mute() ? 0 : volume * source.volume() * voice.volumeScale;

    const float blend = source.spatialBlend();
    if (blend == 0) return mix;
    if (listeners.empty()) {
        mix.gain *= 1 - blend;
        return mix;
    }

    const Ref<Transform> ears = listeners.last()->transform();
    const Vec3 offset = ears->inverseTransformDirection(source.transform()->position() - ears->position());
    // Only the spatial share fades: at a blend of 0.5, an attenuation of 0.2 gives a factor of
    // 0.6.
    mix.gain *= Math::lerp(1, attenuation(source, offset.length()), blend);
    mix.direction = Vec3::lerp(Vec3::forward, offset.normalized(), blend);
    return mix;
}

}
