#pragma once
#include "core/audio/AudioElement.h"

namespace Torvane::inline Audio {

/// Plays `AudioElement`s. `owner` is the object whose audio source serves an element that has none.
namespace AudioPlayer {

/// Starts the element's clip from its beginning; without a clip, whichever the source has.
void Play(AudioElement& element, Ref<SceneObject> owner);

/// Plays the clip once, over whatever the source is playing.
void PlayOneShot(AudioElement& element, Ref<SceneObject> owner, float volumeScale = 1);

void Stop(AudioElement& element, Ref<SceneObject> owner);
void Pause(AudioElement& element, Ref<SceneObject> owner);
void UnPause(AudioElement& element, Ref<SceneObject> owner);

/// A source that is once found stays with the element, whichever object plays it later.
void GetComponentAudioSourceIfNull(AudioElement& element, Ref<SceneObject> owner);

// The same for shared elements. An empty one is ignored.

void Play(const Shared<AudioElement>& element, Ref<SceneObject> owner);
void PlayOneShot(const Shared<AudioElement>& element, Ref<SceneObject> owner, float volumeScale = 1);
void Stop(const Shared<AudioElement>& element, Ref<SceneObject> owner);
void Pause(const Shared<AudioElement>& element, Ref<SceneObject> owner);
void UnPause(const Shared<AudioElement>& element, Ref<SceneObject> owner);

}

}
