#include "ai/friends/orders/customOrderBehaviorToBorrowWeapon.h"

namespace Torvane {

void customOrderBehaviorToBorrowWeapon::activateOrder(Ref<Transform> character, Ref<Transform> orderOwner) {}

}
