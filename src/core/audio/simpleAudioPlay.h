#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Starts an audio source before the first frame.
class simpleAudioPlay : public Component {
public:
    Ref<AudioSource> mainAudioSource;

protected:
    void onStart() override
    {
        if (mainAudioSource) mainAudioSource->play();
    }
};

}
