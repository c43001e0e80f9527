/*
 * Moves the contents of the inventory bank between its manager and the stock file. A save turns
 * the manager's live list into a player entry and hands its records to stockFile. A load works in
 * two steps: loadGameContent fills persistanceInfoList, then loadInfoOnMainComponent passes that
 * list to the manager. Both paths first resolve the manager through getMainManager.
 */
#include "save/components/saveInventoryBankInfo.h"

#include "core/utilities/TVN_Utils.h"
#include "inventory/items/inventoryListManager.h"
#include "inventory/trade/inventoryBankManager.h"
#include "save/components/internal/stockFile.h"

namespace Torvane {

bool saveInventoryBankInfo::saveGame(int saveNumber, int playerID, std::string path, bool showDebugInfo)
{
    return saveGameContent(saveNumber, playerID, std::move(path), showDebugInfo);
}

void saveInventoryBankInfo::loadGame(int saveNumber, int playerID, std::string path, bool showDebugInfo)
{
    loadGameContent(saveNumber, playerID, std::move(path), showDebugInfo);
}

void saveInventoryBankInfo::initializeValuesOnComponent() {}

void saveInventoryBankInfo::deleteGameInfo(int saveNumber, std::string path)
{
    slotFile::removeSlot<stockFile::Slot>(path, saveNumber);
}

void saveInventoryBankInfo::getMainManager()
{
    // The manager is looked up once and then kept, so calls after a successful lookup end here.
    if (mainInventoryBankManager) return;
    const auto manager = TVN_Utils::findOrCreateMainManager<inventoryListManager>("Main Inventory Manager");
    if (manager) mainInventoryBankManager = manager->getMainInventoryBankManager();
}

bool saveInventoryBankInfo::saveGameContent(int saveNumber, int playerID, std::string path, bool showDebugInfo)
{
    getMainManager();
    // With no manager, or with saving switched off, the file stays as it is and the call still
    // reports success.
    if (!mainInventoryBankManager || !mainInventoryBankManager->saveCurrentBankInventoryToSaveFile) return true;

    if (showDebugInfo) Log::info("\n\nSaving inventory bank");
    const auto entry = getPersistanceList(playerID, showDebugInfo);
    return stockFile::save(path, saveNumber, playerID, entry->inventoryObjectList, gameSavedOnHomeMenu,
                           "INVENTORY BANK", showDebugInfo);
}

// Needs mainInventoryBankManager to be set, which saveGameContent checks first. Null items of the
// bank list are left out.
Shared<persistanceInventoryListByPlayerInfo> saveInventoryBankInfo::getPersistanceList(int playerID, bool showDebugInfo)
{
    auto entry = makeShared<persistanceInventoryListByPlayerInfo>();
    entry->playerID = playerID;
    for (const auto& item : *mainInventoryBankManager->bankInventoryList)
        if (item) entry->inventoryObjectList.add(stockFile::commonRecord(*item));
    return entry;
}

void saveInventoryBankInfo::loadGameContent(int saveNumber, int playerID, std::string path, bool showDebugInfo)
{
    getMainManager();
    if (!mainInventoryBankManager) return;

    // This list outlives the call, so without clearing it the items of an earlier load would join
    // this one.
    persistanceInfoList.clear();
    if (showDebugInfo) Log::info("\n\nLoading inventory bank");
    // slotEntryFound tells a bank saved with no items from a slot with no bank entry; the list
    // ends up empty in both cases.
    for (const auto& saved : stockFile::load(path, saveNumber, slotEntryFound))
        if (saved) persistanceInfoList.add(stockFile::commonElement(*saved));

    if (showDebugInfo)
        stockFile::logLoaded("INVENTORY BANK", "Inventory Bank Loaded in Save Number", saveNumber, persistanceInfoList);
    loadInfoOnMainComponent();
}

void saveInventoryBankInfo::loadInfoOnMainComponent()
{
    // A bank saved empty stays empty, rather than getting its starting stock back.
    if (mainInventoryBankManager && slotEntryFound)
        mainInventoryBankManager->setNewInventoryListManagerList(persistanceInfoList);
}

// Relies on a manager reference that is already set, as getMainManager is not called here; without
// one nothing is written.
void saveInventoryBankInfo::saveGameFromEditor(int saveNumber, int playerID, std::string path, bool showDebugInfo)
{
    if (isPlaying() || !mainInventoryBankManager) return;
    stockFile::save(
        path, saveNumber, playerID,
        stockFile::fromDesignerList(mainInventoryBankManager->inventoryListManagerList, false, showDebugInfo),
        gameSavedOnHomeMenu, "INVENTORY BANK", showDebugInfo);
}

}
