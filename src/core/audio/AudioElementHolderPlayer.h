#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class AudioElementHolder;

/// Plays the sound of a holder that may be on another object.
class AudioElementHolderPlayer : public Component {
public:
    Ref<AudioElementHolder> audioElementHolder;

    void Play();
    void PlayOneShot(float volumeScale);
    void PlayOneShot() { PlayOneShot(1); }
    void Stop();
    void Pause();
    void UnPause();
};

}
