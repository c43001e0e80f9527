#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Bursts a head: it shrinks to nothing, with a moment of slow motion.
class headExplodeExample : public Component {
public:
    bool useTimeBullet = true;
    float timeBulletDuration = 3;
    float timeScale = 0.2f;
    Ref<Transform> headTransform;

    void explode();

    /// Without the slow motion.
    void explodeBodyPart(Ref<Transform> bodyPart);
};

}
