#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// A player's log of missions.
class objectiveLogSystem : public Component {
public:
    // TODO(missions): redraw the log
    void updateUIElements() {}
};

}
