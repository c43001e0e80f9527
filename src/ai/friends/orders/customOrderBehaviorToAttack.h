#pragma once
#include "ai/friends/orders/customOrderBehavior.h"

namespace Torvane {

/// Sends the enemy to attack with the order: the one the player has locked on to, or the nearest living one.
class customOrderBehaviorToAttack : public customOrderBehavior {
public:
    List<Tag> tagToLocate;
    bool checkIfTargetOnLockOnViewEnabled = true;

    void activateOrder(Ref<Transform> character) override {}
    using customOrderBehavior::activateOrder;
    Ref<Transform> getCustomTarget(Ref<Transform> character, Ref<Transform> orderOwner) override;

    /// The friend has a brain that can fight.
    bool canAIAttack(Ref<Transform> character);
    Ref<Transform> getClosestEnemy(Vec3 position);
};

}
