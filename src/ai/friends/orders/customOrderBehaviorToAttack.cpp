#include "ai/friends/orders/customOrderBehaviorToAttack.h"

namespace Torvane {

Ref<Transform> customOrderBehaviorToAttack::getCustomTarget(Ref<Transform> character, Ref<Transform> orderOwner)
{
    return {};
}

bool customOrderBehaviorToAttack::canAIAttack(Ref<Transform> character)
{
    return false;
}

Ref<Transform> customOrderBehaviorToAttack::getClosestEnemy(Vec3 position)
{
    return {};
}

}
