#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Gives a character a short burst of movement: a roll in third person, a sprint in first person.
class dashSystem : public Component {
public:
    bool dashEnabled = true;

    // State
    bool customDashDirectionActive = false;
    Vec3 customDashDirection;

    /// A dash in the given direction, for callers that choose it themselves.
    void activateDashStateWithCustomDirection(Vec3 dashDirection);
};

}
