#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// An object that slides along a rail while the player holds it.
class railMechanism : public Component {
public:
    float displaceRailSpeed = 0;  ///< Metres a second at which a held rail object slides.

    bool usingRail = false;

    // TODO(devices): fire the rail's events, and send it back to its start when let go short of its end
    void setUsingRailState(bool state) { usingRail = state; }
};

}
