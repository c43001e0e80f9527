#pragma once
#include "inventory/items/inventoryInfo.h"

namespace Torvane {

/// The scene's shared bank, on the main inventory manager object. Every box without a list of its own shows it.
class inventoryBankManager : public Component {
public:
    List<Shared<inventoryListElement>> inventoryListManagerList;  ///< The bank as catalogue references.
    bool saveCurrentBankInventoryToSaveFile = false;
    List<Shared<inventoryInfo>> bankInventoryList;  ///< The live bank.
};

}
