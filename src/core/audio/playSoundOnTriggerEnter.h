#pragma once
#include "core/audio/AudioElement.h"

namespace Torvane {

/// Plays a sound when something with one of the tags enters, unless it is still playing.
class playSoundOnTriggerEnter : public Component {
public:
    // Settings
    Ref<AudioClip> soundToPlay;
    AudioElement soundToPlayAudioElement;
    List<Tag> tagListToCheck;
    Ref<AudioSource> mainAudioSource;  ///< Needed to tell when the sound has ended.
    bool useEventTriggerSystem = false;  ///< Ignore the trigger; only `playSound` plays it.

    // State
    bool playingSound = false;

    void playSound();

protected:
    void onStart() override;
    void onUpdate() override;
    void onTriggerEnter(Ref<Collider> other) override;
};

}
