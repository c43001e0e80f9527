#pragma once
#include "platform/gameplay.h"

namespace Torvane::inline Audio {

enum class AudioPlayMethod {
    None,
    EngineAudio,  ///< On one of the engine's audio sources.
    External,  ///< Handed to the `AudioManager`'s external player.
};

/// A sound and how to play it; `AudioPlayer` does the playing. In an asset file: `{clip: sounds/creak.wav}`.
struct AudioElement {
    AudioPlayMethod audioPlayMethod = AudioPlayMethod::EngineAudio;
    std::string audioEventName;  ///< For an external player only.
    Ref<AudioClip> clip;
    std::string audioSourceName;  ///< For an external player only.
    Ref<AudioSource> audioSource;  ///< When empty, the first one found on an object that plays the element.
    bool audioSourceAssigned = false;

    /// Takes its owner's clip and source, where these are set.
    void adopt(Ref<AudioClip> ownerClip, Ref<AudioSource> ownerSource)
    {
        if (ownerClip) clip = ownerClip;
        if (ownerSource) audioSource = ownerSource;
    }
};

}
