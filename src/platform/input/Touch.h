#pragma once

#include "platform/math/Vec2.h"

namespace Torvane {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger in one frame. A finger is listed for one frame as `Began`, and for a last one as `Ended` or `Canceled`.
struct Touch {
    int fingerId = 0;  ///< The same from beginning to end; used again afterwards.
    Vec2 position;  ///< Pixels from the bottom left corner.
    Vec2 deltaPosition;  ///< Pixels moved since the previous frame.
    TouchPhase phase = TouchPhase::Began;
};

}
