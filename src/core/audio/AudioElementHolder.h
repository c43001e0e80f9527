/*
 * Passes its calls on to `AudioPlayer` with the stored sound and the component's own object, where
 * a source is looked for when the sound has none.
 */
#pragma once
#include "core/audio/AudioPlayer.h"

namespace Torvane {

/// Keeps one sound for event lists to play.
class AudioElementHolder : public Component {
public:
    AudioElement audioElement;

    void Play() { AudioPlayer::Play(audioElement, object()); }
    void PlayOneShot(float volumeScale) { AudioPlayer::PlayOneShot(audioElement, object(), volumeScale); }
    void PlayOneShot() { PlayOneShot(1); }
    void Stop() { AudioPlayer::Stop(audioElement, object()); }
    void Pause() { AudioPlayer::Pause(audioElement, object()); }
    void UnPause() { AudioPlayer::UnPause(audioElement, object()); }
};

}
