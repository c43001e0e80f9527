#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// An input group that is silenced for a while: during an action, a movement mode or crafting.
struct inputToPauseOnActionIfo {
    std::string inputName;  ///< A group of `playerInputManager`.
    bool previousActiveState = false;  ///< Only a group that was active is switched on again.
};

}
