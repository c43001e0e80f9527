#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// What a character carries, and the menu that shows it.
class inventoryManager : public Component {
public:
    bool examineObjectBeforeStoreEnabled = false;

    // TODO(inventory): add up the stacks of that name
    int getInventoryObjectAmountByName(std::string_view objectName) const { return -1; }
    // TODO(inventory): redraw every slot
    void updateFullInventorySlots() {}
};

}
