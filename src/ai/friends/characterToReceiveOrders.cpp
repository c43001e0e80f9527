/*
 * Runs an order by name: the first entry with that name decides, and its event fires only if both
 * the order and its event are switched on.
 */
#include "ai/friends/characterToReceiveOrders.h"

namespace Torvane {

bool characterToReceiveOrders::containsOrderName(std::string_view orderName) const
{
    for (const auto& order : characterOrderInfoList)
        if (order->Name == orderName) return order->orderEnabled;
    return false;
}

void characterToReceiveOrders::activateOrder(std::string orderName)
{
    if (showDebugPrint) Log::info("order to Check {}", orderName);
    for (const auto& order : characterOrderInfoList) {
        if (order->Name != orderName) continue;
        // A disabled match ends the search; a later entry of the same name is not tried.
        if (!order->orderEnabled) return;
        if (showDebugPrint) Log::info("order activated {}", orderName);
        if (order->useEventOnOrderReceived) order->eventOnOrderReceived();
        return;
    }
}

}
