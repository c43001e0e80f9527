#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// A character's oxygen meter, for places without air.
class oxygenSystem : public Component {
public:
    bool firstPersonActive = false;

    void setFirstPersonActiveState(bool state) { firstPersonActive = state; }
};

}
