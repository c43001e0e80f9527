#pragma once
#include "ai/friends/orders/customOrderBehavior.h"

namespace Torvane {

/// Has the friend drop its weapon and throw it to the player, who may pick it up at once.
class customOrderBehaviorToBorrowWeapon : public customOrderBehavior {
public:
    ForceMode dropForceMode = ForceMode::force;
    float extraForceAmount = 5;
    bool useParableSpeed = false;  ///< Throws along an arc that lands on the player.
    bool pickWeaponDirectlyOnPlayer = false;

    void activateOrder(Ref<Transform> character, Ref<Transform> orderOwner) override;
    using customOrderBehavior::activateOrder;
};

}
