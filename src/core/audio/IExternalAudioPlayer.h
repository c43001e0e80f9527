#pragma once
#include "core/audio/AudioElement.h"

namespace Torvane::inline Audio {

/// Routes sounds to another audio system. Implement it in a component beside the `AudioManager`.
class IExternalAudioPlayer {
public:
    virtual ~IExternalAudioPlayer() = default;

    virtual void Play(AudioElement& element, Ref<SceneObject> owner) = 0;
    virtual void PlayOneShot(AudioElement& element, Ref<SceneObject> owner, float volumeScale) = 0;
    virtual void Stop(AudioElement& element, Ref<SceneObject> owner) = 0;
    virtual void Pause(AudioElement& element, Ref<SceneObject> owner) = 0;
    virtual void UnPause(AudioElement& element, Ref<SceneObject> owner) = 0;
};

}
