#pragma once
#include "weapons/projectiles/projectileSystem.h"

namespace Torvane {

/// A blade that sticks into the nearest bone of what it hits and hurts it; it flies on through the dead.
class nanoBlade : public projectileSystem {
public:
    void checkObjectDetected(Ref<Collider> col);
    void resetProjectile() override;
};

}
