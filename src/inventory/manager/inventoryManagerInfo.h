#pragma once
#include "inventory/items/inventoryInfo.h"

namespace Torvane {

/// The base through which the save side hands an inventory over: its slots, their number, and the list it restores.
class inventoryManagerInfo : public Component {
public:
    bool saveCurrentPlayerInventoryToSaveFile = true;
    bool loadCurrentPlayerInventoryFromSaveFile = true;
    bool setInfiniteSlotValuesOnSaveLoad = true;  ///< Loading also restores `infiniteSlots`.
    int inventorySlotAmount = 0;  ///< Slots the inventory has, unless `infiniteSlots`.
    bool infiniteSlots = false;  ///< The number of slots grows as needed.
    List<Shared<inventoryInfo>> inventoryList;  ///< The slots, in menu order.
    bool isLoadingGame = false;  ///< Set by the save side before start-up.

    virtual void InitializeAudioElements();
    virtual bool isSaveCurrentPlayerInventoryToSaveFileActive() const { return saveCurrentPlayerInventoryToSaveFile; }
    virtual bool isLoadCurrentPlayerInventoryFromSaveFileActive() const
    {
        return loadCurrentPlayerInventoryFromSaveFile;
    }
    virtual void setInventorySlotAmountValue(int newValue) { inventorySlotAmount = newValue; }
    virtual int getInventorySlotAmount() const { return inventorySlotAmount; }
    virtual void setInfiniteSlotsState(bool state) { infiniteSlots = state; }
    virtual bool isSetInfiniteSlotValuesOnSaveLoadActive() const { return setInfiniteSlotValuesOnSaveLoad; }
    virtual bool isInfiniteSlotsActive() const { return infiniteSlots; }
    virtual void initializeInventoryValues() {}
    virtual const List<Shared<inventoryInfo>>& getInventoryList() const { return inventoryList; }
    virtual List<Shared<inventoryListElement>> getCurrentInventoryListManagerList() const { return {}; }
    virtual void setNewInventoryListManagerList(const List<Shared<inventoryListElement>>& newList) {}
    virtual void updateDurabilityAmountStateOnAllInventoryObjects() {}

    void setIsLoadingGameState(bool state) { isLoadingGame = state; }
    bool isLoadingGameState() const { return isLoadingGame; }
};

}
