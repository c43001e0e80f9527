#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Coins for a character's `coinPocketSystem`.
class simpleCoinPickup : public Component {
public:
    int coinAmount = 1;
    Ref<SceneObject> coinPickupGameObject;  ///< Destroyed once they are taken.

    void checkToPickCoin(Ref<SceneObject> character);
};

}
