/*
 * Pays the coins into a pocket on the character or its children, then destroys the pickup, which
 * stays if no pocket accepts them.
 */
#include "core/coins/simpleCoinPickup.h"

#include "core/coins/coinPocketSystem.h"

namespace Torvane {

void simpleCoinPickup::checkToPickCoin(Ref<SceneObject> character)
{
    const auto pocket = character ? character->getComponentInChildren<coinPocketSystem>() : nullptr;
    if (!pocket || !pocket->canPickCoins()) return;

    pocket->addCoinAmount(coinAmount);
    destroy(coinPickupGameObject);
}

}
