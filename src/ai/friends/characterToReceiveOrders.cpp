#include "ai/friends/characterToReceiveOrders.h"

namespace Torvane {

bool characterToReceiveOrders::containsOrderName(std::string_view orderName) const
{
    return false;
}

void characterToReceiveOrders::activateOrder(std::string orderName) {}

}
