#pragma once
#include "ai/friends/orders/customOrderBehavior.h"

namespace Torvane {

class AIHidePositionsManager;

/// Sends the hide position nearest to the friend with the order.
class customOrderBehaviorToHide : public customOrderBehavior {
public:
    Ref<AIHidePositionsManager> mainAIHidePositionsManager;  ///< Found in the scene when unset.

    void activateOrder(Ref<Transform> character) override {}
    using customOrderBehavior::activateOrder;
    Ref<Transform> getCustomTarget(Ref<Transform> character, Ref<Transform> orderOwner) override;

    Ref<Transform> getClosestHidePosition(Ref<Transform> character);

private:
    bool hidePositionsManagerSearched = false;
};

}
