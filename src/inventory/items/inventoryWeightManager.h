#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// How much a character can carry.
class inventoryWeightManager : public Component {
public:
    // TODO(inventory): raise the weight limit
    void increaseInventoryBagWeight(float extraWeight) {}
};

}
