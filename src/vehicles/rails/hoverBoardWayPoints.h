#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// A rail that carries a driven vehicle along its points.
class hoverBoardWayPoints : public Component {
public:
    // TODO(vehicles): take the vehicle onto the rail, or let it go
    void pickOrReleaseVehicle(bool state, bool auto_) {}
};

}
