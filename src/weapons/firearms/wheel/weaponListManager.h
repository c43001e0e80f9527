#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// The weapons wheel: a ring of the character's weapons to choose from.
class weaponListManager : public Component {
public:
    bool usingDualWepaon = false;
};

}
