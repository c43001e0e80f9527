#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Settings for a door leaf that the player grabs and turns by hand; the grab system reads them.
class movableDoor : public Component {
public:
    float rotationSpeed = 0;  ///< A second, the share of the way that the held leaf turns to the turn asked for.
    Vec3 doorAxis;
    Vec2 limitXAxis;  ///< The allowed yaw of the held leaf.
    Vec2 limitYAxis;
    Vec2 limitZAxis;
};

}
