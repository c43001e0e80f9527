#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// A zone that changes the gravity of what enters it.
class setGravity : public Component {
public:
    // TODO(grab_gravity): apply or remove the zone's gravity
    void checkTriggerType(Ref<Collider> other, bool isEnter) {}
};

}
