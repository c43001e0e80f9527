#pragma once
#include "ai/friends/orders/customOrderBehavior.h"

namespace Torvane {

class playerCharactersManager;

/// Sends the friend itself with the order, so that the player can take it over.
class customOrderBehaviorToSwitchCharacter : public customOrderBehavior {
public:
    Ref<playerCharactersManager> mainPlayerCharactersManager;

    void activateOrder(Ref<Transform> character) override {}
    using customOrderBehavior::activateOrder;
    Ref<Transform> getCustomTarget(Ref<Transform> character, Ref<Transform> orderOwner) override { return character; }
    bool checkConditionToShowOrderButton(Ref<Transform> character) override;
};

}
