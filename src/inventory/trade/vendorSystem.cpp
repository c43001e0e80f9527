/*
 * Turns the designers' picks into priced stock records when the component starts, then hands that
 * stock out and takes it back as lists of shared records. The design-time calls at the end work on
 * the picks and the catalogue's names through stockRecords, or ask the game manager for a save.
 */
#include "inventory/trade/vendorSystem.h"

#include "core/startup/gameManager.h"
#include "inventory/items/inventoryListManager.h"
#include "inventory/trade/internal/stockRecords.h"

namespace Torvane {

void vendorSystem::onStart()
{
    setInventoryFromInventoryListManager();
}

void vendorSystem::setInventoryFromInventoryListManager()
{
    if (!mainInventoryManager) return;
    const stockRecords::Pricing pricing = stockRecords::pricingOf(*this);
    for (const Shared<inventoryListElement>& pick : inventoryListManagerList) {
        if (!pick->addObjectToList) continue;
        const Shared<inventoryInfo> record = stockRecords::catalogueRecord(*mainInventoryManager, *pick);
        if (!record) continue;
        // The shop stocks this copy instead of the catalogue's record, so a purchase that lowers
        // the amount does not touch the catalogue.
        Shared<inventoryInfo> copy = stockRecords::heldCopy(*record, *pick);
        stockRecords::price(*copy, *record, *pick, pricing);
        vendorInventoryList.add(copy);
    }
}

void vendorSystem::setVendorInventoryList(const List<Shared<inventoryInfo>>& newList)
{
    vendorInventoryList = List<Shared<inventoryInfo>>(newList);
}

// Changes the picks and not the stock. Picks set before onStart decide the stock; set later, they
// leave the records already built as they are.
void vendorSystem::setNewInventoryListManagerList(const List<Shared<inventoryListElement>>& newList)
{
    inventoryListManagerList = newList;
}

// Design time

void vendorSystem::getInventoryListManagerList()
{
    if (mainInventoryManager)
        stockRecords::listCatalogueNames(*mainInventoryManager, inventoryManagerListString,
                                         inventoryManagerStringInfoList);
}

void vendorSystem::setInventoryObjectListNames()
{
    stockRecords::setNamesFromLabels(inventoryListManagerList);
}

void vendorSystem::addNewInventoryObjectToInventoryListManagerList()
{
    stockRecords::addNewReference(inventoryListManagerList);
}

void vendorSystem::saveCurrentVendorListToFile()
{
    if (!gameSystemManager) return;
    gameSystemManager->saveGameInfoFromEditor("Vendor");
    Log::info("Inventory Vendor List Saved");
}

}
