#pragma once
#include "core/audio/AudioElement.h"

namespace Torvane {

/// A shot in flight, and its impact.
class projectileSystem : public Component {
public:
    // TODO(weapons): play the sound where the projectile is
    void createImpactSound(AudioElement& impactSoundEffect) {}
};

}
