#pragma once
#include "ai/friends/orders/customOrderBehavior.h"

namespace Torvane {

/// Sends the player along with the order, as the one to go to.
class customOrderBehaviorToWait : public customOrderBehavior {
public:
    void activateOrder(Ref<Transform> character) override {}
    using customOrderBehavior::activateOrder;
    Ref<Transform> getCustomTarget(Ref<Transform> character, Ref<Transform> orderOwner) override { return orderOwner; }
};

}
