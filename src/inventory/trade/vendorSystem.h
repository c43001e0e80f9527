#pragma once
#include "inventory/items/inventoryInfo.h"

namespace Torvane {

/// The scene's shared shop stock, on the main inventory manager object.
class vendorSystem : public Component {
public:
    List<Shared<inventoryListElement>> inventoryListManagerList;  ///< The picks: catalogue references with stock data.
    bool saveCurrentVendorInventoryToSaveFile = false;
    List<Shared<inventoryInfo>> vendorInventoryList;  ///< The live stock.

    /// The picks that a load hands back; the stock is built from them.
    void setNewInventoryListManagerList(const List<Shared<inventoryListElement>>& newList)
    {
        inventoryListManagerList = newList;
    }
};

}
