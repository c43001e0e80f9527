#pragma once
#include "ai/friends/orders/customOrderBehavior.h"

namespace Torvane {

/// Changes the friend's body, or gives it back its regular one.
class customOrderBehaviorToShapeShiftCharacter : public customOrderBehavior {
public:
    bool changeEnabled = true;
    bool setRegularCharacter = false;
    std::string customCharacterNameToConfigure;

    void activateOrder(Ref<Transform> character) override;
    using customOrderBehavior::activateOrder;
};

}
