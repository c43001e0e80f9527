#pragma once
#include "platform/gameplay.h"

namespace Torvane::mapShown {

/// Switches the map's objects on or off only when their state differs.
inline void setState(Ref<SceneObject> target, bool state)
{
    if (target && target->activeSelf() != state) target->setActive(state);
}

}
