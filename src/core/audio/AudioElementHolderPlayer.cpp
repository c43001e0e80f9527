/*
 * Relays each playback call to the linked holder, which does the playing. The link is tested on
 * each call, so it can be set, swapped or cleared at run time.
 */
#include "core/audio/AudioElementHolderPlayer.h"

#include "core/audio/AudioElementHolder.h"

namespace Torvane {

void AudioElementHolderPlayer::Play()
{
    if (audioElementHolder) audioElementHolder->Play();
}

void AudioElementHolderPlayer::PlayOneShot(float volumeScale)
{
    if (audioElementHolder) audioElementHolder->PlayOneShot(volumeScale);
}

void AudioElementHolderPlayer::Stop()
{
    if (audioElementHolder) audioElementHolder->Stop();
}

void AudioElementHolderPlayer::Pause()
{
    if (audioElementHolder) audioElementHolder->Pause();
}

void AudioElementHolderPlayer::UnPause()
{
    if (audioElementHolder) audioElementHolder->UnPause();
}

}
