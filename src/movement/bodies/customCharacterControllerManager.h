#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Swaps a character's body for another one (a creature, a vehicle-like body) and back.
class customCharacterControllerManager : public Component {
public:
    bool customCharacterControllerActive = false;

    // TODO(movement): switch to the body of that name
    void setCustomCharacterControllerState(std::string customCharacterName) {}
    // TODO(movement): return to the regular body
    void disableCustomCharacterControllerState() {}
};

}
