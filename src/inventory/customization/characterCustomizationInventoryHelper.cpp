/*
 * Rebuilds the inventory list from the names of the worn pieces; accessories are not included.
 */
#include "inventory/customization/characterCustomizationInventoryHelper.h"

#include "inventory/customization/characterCustomizationManager.h"
#include "inventory/items/inventoryListManager.h"

namespace Torvane {

void characterCustomizationInventoryHelper::storeCustomizationElementsAsInventory()
{
    inventoryList.clear();
    if (!mainCharacterCustomizationManager || !mainInventoryListManager) return;

    for (const std::string& pieceName : mainCharacterCustomizationManager->currentPiecesList) {
        const Shared<inventoryInfo> record = mainInventoryListManager->getInventoryInfoFromName(pieceName);
        if (!record) continue;
        // The catalogue's record is copied, because the amount and equipped state set below must
        // not change the catalogue itself. Names without a record are skipped.
        Shared<inventoryInfo> copy = inventoryInfo::copyOf(*record);
        copy->amount = amountOnElements;
        copy->isEquipped = setCharacterElementsEquipped;
        inventoryList.add(copy);
    }
}

}
