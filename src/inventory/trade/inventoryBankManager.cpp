/*
 * Builds the bank's live records from its catalogue references at start, then adds, counts and
 * removes by object name on that live list. The references are plain input: they are read when the
 * list is built, so a load has to hand over its own before the start. The design-time methods work
 * on the references and the name lists and leave the live records alone.
 */
#include "inventory/trade/inventoryBankManager.h"

#include "core/startup/gameManager.h"
#include "inventory/items/inventoryListManager.h"
#include "inventory/trade/internal/stockRecords.h"

namespace Torvane {

void inventoryBankManager::onStart()
{
    setInventoryFromInventoryListManager();
}

void inventoryBankManager::setNewInventoryListManagerList(const List<Shared<inventoryListElement>>& newList)
{
    inventoryListManagerList = newList;
}

void inventoryBankManager::setInventoryFromInventoryListManager()
{
    if (!mainInventoryManager) return;
    // Every reference is taken, whatever its `addObjectToList`; one that names no record, as a save made with another
    // catalogue may, is told and passed over.
    for (const Shared<inventoryListElement>& reference : inventoryListManagerList) {
        const Shared<inventoryInfo> record = stockRecords::catalogueRecord(*mainInventoryManager, *reference);
        if (!record) {
            Log::warning("WARNING: The inventory bank has an object called {} at position {} of category {}, which the "
                         "inventory list doesn't have. Make sure the inventory bank list has the correct fields",
                         reference->Name, reference->elementIndex, reference->categoryIndex);
            continue;
        }
        // The build appends and doesn't clear, so a second run would add the records again. Two
        // references to one record give two entries: with amounts 3 and 4, a count by name gives
        // 7.
        bankInventoryList->add(stockRecords::heldCopy(*record, *reference));
    }
}

void inventoryBankManager::addInventoryObjectByName(std::string objectName, int amountToAdd)
{
    // An object that is already held grows even without a catalogue; a new name needs one to copy
    // its record from.
    stockRecords::addByName(*bankInventoryList, mainInventoryManager ? &*mainInventoryManager : nullptr, objectName,
                            amountToAdd);
}

int inventoryBankManager::getInventoryObjectAmountByName(std::string_view objectName) const
{
    return stockRecords::amountByName(*bankInventoryList, objectName);
}

void inventoryBankManager::removeObjectAmountFromInventory(std::string objectName, int amountToRemove)
{
    // Taking 5 from an entry of 3 leaves -2, which is below 1, so the entry goes and the shortfall
    // isn't reported.
    stockRecords::removeByName(*bankInventoryList, objectName, amountToRemove);
}

// Design time

void inventoryBankManager::getInventoryListManagerList()
{
    if (mainInventoryManager)
        stockRecords::listCatalogueNames(*mainInventoryManager, inventoryManagerListString,
                                         inventoryManagerStringInfoList);
}

void inventoryBankManager::setInventoryObjectListNames()
{
    stockRecords::setNamesFromLabels(inventoryListManagerList);
}

void inventoryBankManager::addNewInventoryObjectToInventoryListManagerList()
{
    stockRecords::addNewReference(inventoryListManagerList);
}

void inventoryBankManager::saveCurrentInventoryListToFile()
{
    if (!gameSystemManager) return;
    gameSystemManager->saveGameInfoFromEditor("Inventory Bank");
    Log::info("Inventory Bank List saved");
}

}
