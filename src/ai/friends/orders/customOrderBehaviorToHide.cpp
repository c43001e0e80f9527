#include "ai/friends/orders/customOrderBehaviorToHide.h"

namespace Torvane {

Ref<Transform> customOrderBehaviorToHide::getCustomTarget(Ref<Transform> character, Ref<Transform> orderOwner)
{
    return {};
}

Ref<Transform> customOrderBehaviorToHide::getClosestHidePosition(Ref<Transform> character)
{
    return {};
}

}
