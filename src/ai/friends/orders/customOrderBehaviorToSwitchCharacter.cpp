#include "ai/friends/orders/customOrderBehaviorToSwitchCharacter.h"

namespace Torvane {

bool customOrderBehaviorToSwitchCharacter::checkConditionToShowOrderButton(Ref<Transform> character)
{
    return false;
}

}
