/*
 * Hands this component's audio source to the holder's element at start, then plays that element on
 * impacts.
 */
#include "core/audio/playSoundOnCollision.h"

#include "core/audio/AudioElementHolder.h"

namespace Torvane {

void playSoundOnCollision::onStart()
{
    if (!mainAudioSource) mainAudioSource = getComponent<AudioSource>();
    if (!audioElementHolder) audioElementHolder = getComponent<AudioElementHolder>();
    // Must follow both lookups, as it passes on what they found.
    if (audioElementHolder) audioElementHolder->audioElement.adopt(nullptr, mainAudioSource);
}

void playSoundOnCollision::onCollisionEnter(const Collision& collision)
{
    // The comparison is strict: with a minimum of 3, an impact at exactly 3 is silent.
    if (!useMinSpeedForSound || collision.relativeVelocity.length() > minSpeedForSound) playSound();
}

void playSoundOnCollision::playSound()
{
    if (audioElementHolder) AudioPlayer::Play(audioElementHolder->audioElement, object());
}

}
