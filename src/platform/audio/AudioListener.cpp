/*
 * Forwards the pause and volume to the current `AudioSystem`, so they belong to no single
 * listener. A listener joins that system's list when enabled and leaves it when disabled.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/internal/AudioSystem.h"

namespace Torvane {

bool AudioListener::paused()
{
    return AudioSystem::current().paused;
}

void AudioListener::setPaused(bool paused)
{
    AudioSystem::current().paused = paused;
}

float AudioListener::volume()
{
    return AudioSystem::current().volume;
}

void AudioListener::setVolume(float volume)
{
    AudioSystem::current().volume = Math::clamp01(volume);
}

void AudioListener::onEnable()
{
    AudioSystem::current().listeners.add(this);
}

void AudioListener::onDisable()
{
    AudioSystem::current().listeners.remove(this);
}

}
