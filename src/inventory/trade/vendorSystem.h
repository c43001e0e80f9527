#pragma once
#include "inventory/trade/inventoryBankManager.h"

namespace Torvane {

class gameManager;
class inventoryListManager;

/// The scene's shared shop stock, on the main inventory manager object. Designers pick the goods from the catalogue,
/// each with an amount, prices and a level gate; before the first frame the picks become live stock records, which
/// every shop counter without a stock of its own sells from.
class vendorSystem : public Component {
public:
    List<Shared<inventoryListElement>> inventoryListManagerList;  ///< The picks: catalogue references with stock data.
    List<Shared<inventoryInfo>> vendorInventoryList;  ///< The live stock, whose records the shop menu shares.

    // Design time
    List<std::string> inventoryManagerListString;  ///< The catalogue's category names.
    List<Shared<inventoryBankManager::inventoryManagerStringInfo>> inventoryManagerStringInfoList;

    // Prices
    bool useGeneralBuyPriceMultiplier = false;  ///< Buy prices are the catalogue's times the buy factor.
    float generalBuyPriceMultiplayerPercentage = 0;  ///< A plain factor: 1 keeps the catalogue's price, 0.5 halves it.
    bool useGeneralSellPriceMultiplier = false;  ///< Sell prices are the catalogue's times the sell factor.
    float generalSellPriceMultiplayerPercentage = 0;  ///< A plain factor of the catalogue's selling price: 1 keeps it.
    bool infiniteVendorAmountAvailable = false;  ///< Every stock record is unlimited.

    Ref<inventoryListManager> mainInventoryManager;
    Ref<gameManager> gameSystemManager;  ///< Design time only.
    bool loadCurrentVendorInventoryFromSaveFile = false;
    bool saveCurrentVendorInventoryToSaveFile = false;  ///< Off: a save writes nothing for the stock.

    void setInventoryFromInventoryListManager();
    List<Shared<inventoryInfo>>& getVendorInventoryList() { return vendorInventoryList; }
    /// The shop menu's write-back: a new list of the same records, in the same order.
    void setVendorInventoryList(const List<Shared<inventoryInfo>>& newList);
    /// The picks that a load hands back; the stock is built from them.
    void setNewInventoryListManagerList(const List<Shared<inventoryListElement>>& newList);

    // Design time
    void getInventoryListManagerList();
    void setInventoryObjectListNames();
    void addNewInventoryObjectToInventoryListManagerList();
    void saveCurrentVendorListToFile();
    void updateComponent() {}

protected:
    void onStart() override;
};

}
