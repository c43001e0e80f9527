#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// A player's menu for buying and selling.
class vendorUISystem : public Component {
public:
    // TODO(inventory): redraw both lists
    void updateAllInventoryVendorUI() {}
};

}
