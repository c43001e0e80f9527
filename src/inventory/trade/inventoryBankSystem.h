#pragma once
#include "inventory/items/inventoryInfo.h"

namespace Torvane {

/// A chest or bank that stores inventory objects.
class inventoryBankSystem : public Component {
public:
    // TODO(inventory): give its own list, or the shared bank's
    List<Shared<inventoryInfo>> getBankInventoryListFromFullBank() const { return {}; }
};

}
