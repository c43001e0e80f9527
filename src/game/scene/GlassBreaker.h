#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class BreakGlass;

/// A moving body that breaks the glass panes it hits, and is slowed by each one.
class GlassBreaker : public Component {
public:
    Vec3 vel;
    Ref<BreakGlass> g;

protected:
    void onPhysicsStep() override;
    void onCollisionEnter(const Collision& collision) override;
};

}
