/*
 * Plays the click and flips the light's active state once the lamp is placed; onStart() first ties
 * the sound to its source.
 */
#include "core/looks/simpleLamp.h"

#include "core/audio/AudioPlayer.h"

namespace Torvane {

void simpleLamp::onStart()
{
    audioSource = getComponent<AudioSource>();
    switchAudioElement.adopt(switchSound, audioSource);
}

void simpleLamp::activateDevice()
{
    if (!hasLamp) return;

    AudioPlayer::PlayOneShot(switchAudioElement, object());
    if (lampLight) lampLight->setActive(!lampLight->activeSelf());
}

}
