#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// A character's money.
class currencySystem : public Component {
public:
    // TODO(inventory): add the money and announce it
    void increaseTotalMoneyAmount(float extraValue) {}
};

}
