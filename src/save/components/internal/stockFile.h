/*
 * Reads, changes and rewrites a slot file in which one item list stands for a whole slot, and
 * converts items between their in-game and saved forms. `save` and `load` both take the first
 * entry with the slot's number and use player entry 0 in it, so the player ID plays no part in
 * finding a stock. `commonRecord` and `fromDesignerList` build records for the file, and
 * `commonElement` builds an element from a record. No state is held between calls: each save reads
 * the file anew and writes the whole list back.
 */
#pragma once
#include "inventory/items/inventoryInfo.h"
#include "save/components/internal/slotFile.h"
#include "save/records/persistanceInventoryInfo.h"

/// The bank and the vendor keep one stock per slot, which every player shares: the slot's first player entry.
namespace Torvane::stockFile {

using Slot = persistanceInventoryListBySaveSlotInfo;
using Player = persistanceInventoryListByPlayerInfo;

/// Replaces the slot's stock, or adds the slot, stamped with the component's `gameSavedOnHomeMenu`.
inline bool save(const std::string& path, int saveNumber, int playerID,
                 const List<Shared<persistanceInventoryObjectInfo>>& items, bool gameSavedOnHomeMenu,
                 std::string_view heading, bool showDebugInfo)
{
    List<Shared<Slot>> slots = slotFile::read<Slot>(path);
    const int slotIndex = slotFile::findSaveNumber(slots, saveNumber, slotFile::Match::first);
    if (showDebugInfo) {
        Log::info("{}", heading);
        Log::info("Number of objects: {}", items.size());
        Log::info("Current Save Number {}", saveNumber);
        Log::info("Save Located {}", slotFile::flag(slotIndex >= 0));
    }

    // The tests run left to right and their order matters: `slotIndex` is -1 for an unknown slot
    // and must not reach the indexing. A slot without any player entry takes the other branch,
    // which adds only the player entry to it.
    if (slotIndex >= 0 && !slots[slotIndex]->playerInventoryList.empty() && slots[slotIndex]->playerInventoryList[0]) {
        // Only the item list changes. The entry keeps the `playerID` it was made with, and the
        // slot keeps its `gameSavedOnHomeMenu`, which is set only on a slot made below.
        slots[slotIndex]->playerInventoryList[0]->inventoryObjectList = items;
    } else {
        auto player = makeShared<Player>();
        player->playerID = playerID;
        player->inventoryObjectList = items;
        if (slotIndex >= 0) {
            slots[slotIndex]->playerInventoryList.add(player);
        } else {
            auto slot = slotFile::newSlot<Slot>(saveNumber);
            slot->gameSavedOnHomeMenu = gameSavedOnHomeMenu;
            slot->playerInventoryList.add(player);
            slots.add(slot);
        }
    }
    return slotFile::write(path, slots);
}

/// The slot's stock; nothing when the slot has none. `found` tells an empty stock from a missing one.
inline List<Shared<persistanceInventoryObjectInfo>> load(const std::string& path, int saveNumber, bool& found)
{
    found = false;
    // `found` is already false here, so a negative number is reported as a missing stock without
    // the file being read.
    if (saveNumber < 0) return {};
    const List<Shared<Slot>> slots = slotFile::read<Slot>(path);
    const int slotIndex = slotFile::findSaveNumber(slots, saveNumber, slotFile::Match::first);
    if (slotIndex < 0 || slots[slotIndex]->playerInventoryList.empty() || !slots[slotIndex]->playerInventoryList[0])
        return {};
    found = true;
    return slots[slotIndex]->playerInventoryList[0]->inventoryObjectList;
}

inline void logLoaded(std::string_view heading, std::string_view label, int saveNumber,
                      const List<Shared<inventoryListElement>>& items)
{
    Log::info("\n\n");
    Log::info("{}", heading);
    Log::info("{} {}", label, saveNumber);
    Log::info("Number of objects: {}", items.size());
    for (const auto& item : items) Log::info("Object Name: {} Amount: {}", item->Name, item->amount);
}

/// The catalogue columns that every holder keeps.
inline Shared<persistanceInventoryObjectInfo> commonRecord(const inventoryInfo& item)
{
    auto record = makeShared<persistanceInventoryObjectInfo>();
    record->Name = item.Name;
    record->amount = item.amount;
    record->infiniteAmount = item.infiniteAmount;
    // `Name` fills both name fields here, while `fromDesignerList` copies the two separately.
    // Prices and the level limit are not set, so a caller that needs them must set them itself.
    record->inventoryObjectName = item.Name;
    record->categoryIndex = item.categoryIndex;
    record->elementIndex = item.elementIndex;
    return record;
}

// The way back from a saved record, with the same six fields as `commonRecord`. Prices are not
// carried over.
inline Shared<inventoryListElement> commonElement(const persistanceInventoryObjectInfo& saved)
{
    auto element = makeShared<inventoryListElement>();
    element->Name = saved.Name;
    element->amount = saved.amount;
    element->infiniteAmount = saved.infiniteAmount;
    element->inventoryObjectName = saved.inventoryObjectName;
    element->categoryIndex = saved.categoryIndex;
    element->elementIndex = saved.elementIndex;
    return element;
}

/// A designer's list, as a design-time save writes it.
inline List<Shared<persistanceInventoryObjectInfo>> fromDesignerList(const List<Shared<inventoryListElement>>& list,
                                                                     bool withPrices, bool showDebugInfo)
{
    List<Shared<persistanceInventoryObjectInfo>> items;
    for (const auto& element : list) {
        auto record = makeShared<persistanceInventoryObjectInfo>();
        record->Name = element->Name;
        record->amount = element->amount;
        record->infiniteAmount = element->infiniteAmount;
        record->inventoryObjectName = element->inventoryObjectName;
        record->categoryIndex = element->categoryIndex;
        record->elementIndex = element->elementIndex;
        // Without prices these five fields stay as `makeShared` leaves them.
        if (withPrices) {
            record->vendorPrice = element->vendorPrice;
            record->sellPrice = element->sellPrice;
            record->useMinLevelToBuy = element->useMinLevelToBuy;
            record->minLevelToBuy = element->minLevelToBuy;
            record->spawnObject = element->spawnObject;
        }
        items.add(record);
        if (showDebugInfo) Log::info("{} {}", record->Name, record->amount);
    }
    return items;
}

}
