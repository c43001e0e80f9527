#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// On a friendly character: the orders it accepts, each with the event that carries it out.
class characterToReceiveOrders : public Component {
public:
    struct characterOrderInfo {
        std::string Name;
        bool orderEnabled = true;
        bool useEventOnOrderReceived = false;
        Event<> eventOnOrderReceived;
    };

    bool receiveOrdersEnabled = true;
    List<Shared<characterOrderInfo>> characterOrderInfoList;
    bool showDebugPrint = false;

    /// Whether the first order of that name is enabled; false when there is none.
    bool containsOrderName(std::string_view orderName) const;
    void activateOrder(std::string orderName);
};

}
