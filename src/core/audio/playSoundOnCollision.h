#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class AudioElementHolder;

/// Plays a sound when this object hits something.
class playSoundOnCollision : public Component {
public:
    bool useMinSpeedForSound = false;
    float minSpeedForSound = 0;  ///< Only a faster impact sounds.
    Ref<AudioSource> mainAudioSource;  ///< This object's when empty.
    Ref<AudioElementHolder> audioElementHolder;  ///< This object's when empty.

    void playSound();

protected:
    void onStart() override;
    void onCollisionEnter(const Collision& collision) override;
};

}
