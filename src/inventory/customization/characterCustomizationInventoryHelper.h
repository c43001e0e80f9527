#pragma once
#include "inventory/manager/inventoryManagerInfo.h"

namespace Torvane {

class characterCustomizationManager;
class inventoryListManager;

/// Lists what a character wears as inventory records, so that the inventory save can keep a character that has no
/// inventory of its own.
class characterCustomizationInventoryHelper : public inventoryManagerInfo {
public:
    bool setCharacterElementsEquipped = true;
    int amountOnElements = 1;
    Ref<characterCustomizationManager> mainCharacterCustomizationManager;
    Ref<inventoryListManager> mainInventoryListManager;  ///< The scene's catalogue.

    void storeCustomizationElementsAsInventory();
};

}
