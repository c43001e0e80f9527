#include "ai/friends/orders/customOrderBehaviorToShapeShiftCharacter.h"

namespace Torvane {

void customOrderBehaviorToShapeShiftCharacter::activateOrder(Ref<Transform> character) {}

}
