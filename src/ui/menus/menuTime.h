#pragma once
#include "platform/gameplay.h"

namespace Torvane::menuTime {

/// One frame's step of a menu's fade, at the same pace whatever the time scale. With no speed it arrives at once.
inline float approach(float current, float target, float speed)
{
    if (speed <= 0) return target;

    const float delta = Time::scale() == 1 ? Time::delta() : Time::unscaledDelta();
    return Math::moveTowards(current, target, speed * delta);
}

}
