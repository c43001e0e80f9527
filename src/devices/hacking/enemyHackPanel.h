#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// The panel on a hackable enemy device (a turret) that opens the hack mini-game.
class enemyHackPanel : public Component {
public:
    // TODO(devices): slide the panel back and stop offering the hack
    void disablePanelHack() {}
};

}
