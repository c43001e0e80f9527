/*
 * Saves a vendor's stock and restores it, leaving the file handling to stockFile. A save in play
 * turns the live vendorInventoryList into records; a save from the editor takes the designer's
 * inventoryListManagerList instead. Loading turns records back into list elements in
 * persistanceInfoList and hands them to the vendor, provided that the slot had an entry. Prices,
 * level limits and the spawn object are copied here in both directions, beside the fields that
 * stockFile handles, so a new field of that kind needs a line in each.
 */
#include "save/components/saveVendorInfo.h"

#include "inventory/trade/vendorSystem.h"
#include "save/components/internal/stockFile.h"

namespace Torvane {

bool saveVendorInfo::saveGame(int saveNumber, int playerID, std::string path, bool showDebugInfo)
{
    return saveGameContent(saveNumber, playerID, std::move(path), showDebugInfo);
}

void saveVendorInfo::loadGame(int saveNumber, int playerID, std::string path, bool showDebugInfo)
{
    loadGameContent(saveNumber, playerID, std::move(path), showDebugInfo);
}

void saveVendorInfo::initializeValuesOnComponent() {}

void saveVendorInfo::deleteGameInfo(int saveNumber, std::string path)
{
    slotFile::removeSlot<stockFile::Slot>(path, saveNumber);
}

void saveVendorInfo::getMainManager()
{
    // Searches only when no vendor is set yet; the callers handle a scene that has none.
    if (!mainVendorSystem) mainVendorSystem = findInScene<vendorSystem>();
}

bool saveVendorInfo::saveGameContent(int saveNumber, int playerID, std::string path, bool showDebugInfo)
{
    getMainManager();
    // Having no vendor, or one not set to save its stock, gives true with nothing written.
    if (!mainVendorSystem || !mainVendorSystem->saveCurrentVendorInventoryToSaveFile) return true;

    if (showDebugInfo) Log::info("\n\nSaving vendor");
    const auto entry = getPersistanceList(playerID, showDebugInfo);
    const bool saved = stockFile::save(path, saveNumber, playerID, entry->inventoryObjectList, gameSavedOnHomeMenu,
                                       "VENDOR SYSTEM", showDebugInfo);
    if (showDebugInfo)
        for (const auto& item : entry->inventoryObjectList)
            Log::info("Object Name: {} Amount: {}", item->Name, item->amount);
    return saved;
}

Shared<persistanceInventoryListByPlayerInfo> saveVendorInfo::getPersistanceList(int playerID, bool showDebugInfo)
{
    auto entry = makeShared<persistanceInventoryListByPlayerInfo>();
    entry->playerID = playerID;
    if (showDebugInfo) Log::info("\n\n");
    for (const auto& item : mainVendorSystem->vendorInventoryList) {
        // Empty places are dropped, so a record's position in the save can differ from the item's
        // position in the live list.
        if (!item) continue;
        auto record = stockFile::commonRecord(*item);
        // A pick's unlimited flag is what makes a stock record unlimited: it is the one written, so that a line
        // unlimited by its pick loads unlimited again.
        record->infiniteAmount = item->infiniteVendorAmountAvailable;
        record->vendorPrice = item->vendorPrice;
        record->sellPrice = item->sellPrice;
        record->useMinLevelToBuy = item->useMinLevelToBuy;
        record->minLevelToBuy = item->minLevelToBuy;
        record->spawnObject = item->spawnObject;
        entry->inventoryObjectList.add(record);
        if (showDebugInfo) Log::info("{} {}", record->Name, record->amount);
    }
    return entry;
}

void saveVendorInfo::loadGameContent(int saveNumber, int playerID, std::string path, bool showDebugInfo)
{
    getMainManager();
    if (!mainVendorSystem) return;

    persistanceInfoList.clear();
    if (showDebugInfo) Log::info("\n\nLoading vendor");
    // The stock is looked up by slot number alone, as playerID is not passed on. slotEntryFound
    // goes along because an empty list by itself cannot tell a sold-out stock from a slot without
    // an entry.
    for (const auto& saved : stockFile::load(path, saveNumber, slotEntryFound)) {
        if (!saved) continue;
        auto element = stockFile::commonElement(*saved);
        element->vendorPrice = saved->vendorPrice;
        element->sellPrice = saved->sellPrice;
        element->useMinLevelToBuy = saved->useMinLevelToBuy;
        element->minLevelToBuy = saved->minLevelToBuy;
        element->spawnObject = saved->spawnObject;
        persistanceInfoList.add(element);
    }

    if (showDebugInfo)
        stockFile::logLoaded("VENDOR SYSTEM", "Vendor Loaded in Save Number", saveNumber, persistanceInfoList);
    loadInfoOnMainComponent();
}

// Decides by slotEntryFound, not by the length of the list: an entry with no goods gives the
// vendor an empty list, while no entry leaves its present list as it is.
void saveVendorInfo::loadInfoOnMainComponent()
{
    // A stock sold out when saved stays sold out, rather than getting its starting goods back.
    if (mainVendorSystem && slotEntryFound) mainVendorSystem->setNewInventoryListManagerList(persistanceInfoList);
}

void saveVendorInfo::saveGameFromEditor(int saveNumber, int playerID, std::string path, bool showDebugInfo)
{
    // Refuses to run during play, when the stock may have moved on from the designer's list. The
    // scene is not searched here, so the vendor reference must already be set.
    if (isPlaying() || !mainVendorSystem) return;
    stockFile::save(path, saveNumber, playerID,
                    stockFile::fromDesignerList(mainVendorSystem->inventoryListManagerList, true, showDebugInfo),
                    gameSavedOnHomeMenu, "VENDOR SYSTEM", showDebugInfo);
}

}
