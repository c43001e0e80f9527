#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Keeps its object's colliders from touching a collider it is given.
class ignoreCollisionSystem : public Component {
public:
    // TODO(devices): make its own colliders ignore that one, while enabled
    void activateIgnoreCollision(Ref<Collider> objectToIgnore) {}
};

}
