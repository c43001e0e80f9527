#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Flying by jetpack, on a tank of fuel.
class jetpackSystem : public Component {
public:
    // TODO(movement): give the room left in the tank
    float getJetpackFuelAmountToPick() const { return 0; }
    // TODO(movement): add fuel up to the tank's maximum and refresh its display
    void getJetpackFuel(float amount) {}
};

}
