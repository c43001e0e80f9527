#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// The instrument panel that aircraft and cars may show while they are driven.
class shipInterfaceInfo : public Component {
public:
    bool interfaceEnabled = false;
    bool enginesOn = false;
    bool canLand = false;

    void enableOrDisableInterface(bool state) { interfaceEnabled = state; }
    // TODO(vehicles): light the engine lamps of the panel
    void shipEnginesState(bool state) { enginesOn = state; }
    // TODO(vehicles): light the landing lamp of the panel
    void shipCanLand(bool state) { canLand = state; }
};

}
