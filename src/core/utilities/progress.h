#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// How much of a transition passes in this frame, when the whole lasts one over `speed` seconds. Without a speed it
/// all passes at once, so that the routine which waits for it does end.
inline float progressThisFrame(float speed)
{
    return speed > 0 ? Time::delta() * speed : 1;
}

}
