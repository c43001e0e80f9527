/*
 * Lets one sound play at a time: `playSound` raises `playingSound`, which turns further calls away
 * until `onUpdate` finds the source silent and lowers it again.
 */
#include "core/audio/playSoundOnTriggerEnter.h"

#include "core/audio/AudioPlayer.h"

namespace Torvane {

void playSoundOnTriggerEnter::onStart()
{
    soundToPlayAudioElement.adopt(soundToPlay, mainAudioSource);
}

void playSoundOnTriggerEnter::onUpdate()
{
    if (playingSound && mainAudioSource && !mainAudioSource->isPlaying()) playingSound = false;
}

void playSoundOnTriggerEnter::onTriggerEnter(Ref<Collider> other)
{
    // The tag compared is that of the entering collider.
    if (!useEventTriggerSystem && tagListToCheck.contains(other->tag())) playSound();
}

void playSoundOnTriggerEnter::playSound()
{
    if (playingSound) return;

    AudioPlayer::PlayOneShot(soundToPlayAudioElement, object());
    playingSound = true;
}

}
