#pragma once
#include "inventory/crafting/craftingStationSystem.h"

namespace Torvane {

/// A station that only tells designers when its input is linked and unlinked.
class simpleDeviceStationSystem : public craftingStationSystem {
public:
    bool stationEnabled = true;
    bool stationActive = false;
    Event<> eventOnConnectInput;
    Event<> eventOnDisconnectInput;

    void checkStateOnSetInput() override;
    void checkStateOnRemoveInput() override;
};

}
