#pragma once
#include "core/audio/AudioElement.h"

namespace Torvane {

/// A device that switches a light with a click.
class simpleLamp : public Component {
public:
    Ref<SceneObject> lampLight;
    bool hasLamp = false;  ///< Until it has been put in place, using it does nothing.
    Ref<AudioClip> switchSound;
    AudioElement switchAudioElement;

    // State
    Ref<AudioSource> audioSource;  ///< Its own; the click plays through it.

    void lampPlaced() { hasLamp = true; }
    void activateDevice();

protected:
    void onStart() override;
};

}
