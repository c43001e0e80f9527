#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// A character's oxygen meter, for places without air.
class oxygenSystem : public Component {
public:
    bool firstPersonActive = false;

    void setFirstPersonActiveState(bool state) { firstPersonActive = state; }

    // TODO(abilities): give the room left for pickups
    float getOxygenAmountToLimit() const { return 0; }
    // TODO(abilities): reserve room for a pickup
    void addAuxOxygenAmount(float amount) {}
    // TODO(abilities): add oxygen
    void getOxygen(float amount) {}
    // TODO(abilities): fill up after the delay
    void refillOxygen(float refillDelay) {}
};

}
