#pragma once
#include "save/records/craftObjectInTimeSimpleInfo.h"

// The records of the inventory, bank and vendor files. Members are stored in the order declared here.

namespace Torvane {

/// One item of an inventory, a bank or a vendor's stock. Each keeps only the members that it uses.
struct persistanceInventoryObjectInfo {
    std::string Name = "New Object";
    int amount = 0;
    bool infiniteAmount = false;
    std::string inventoryObjectName;
    int categoryIndex = 0;
    int elementIndex = 0;
    bool isEquipped = false;
    int quickAccessSlotIndex = -1;  ///< -1 for none.
    float vendorPrice = 0;
    float sellPrice = 0;
    bool useMinLevelToBuy = false;
    float minLevelToBuy = 0;
    bool spawnObject = false;
    bool useDurability = false;
    float durabilityAmount = 0;
    float maxDurabilityAmount = 0;
    bool objectIsBroken = false;
    bool isWeapon = false;
    bool isMeleeWeapon = false;
    int projectilesInMagazine = -1;  ///< Loaded rounds of a firearm; -1 for anything else.
};

/// One player's inventory in one slot.
struct persistanceInventoryListByPlayerInfo {
    int playerID = 0;
    int inventorySlotAmount = 0;
    bool infiniteSlots = false;
    List<Shared<persistanceInventoryObjectInfo>> inventoryObjectList;
    bool useOnlyBlueprintsUnlocked = false;
    List<std::string> blueprintsUnlockedList;
    bool anyObjectToCraftInTimeActive = false;
    List<Shared<craftObjectInTimeSimpleInfo>> craftObjectInTimeSimpleInfoList;
    List<std::string> objectCategoriesToCraftAvailableAtAnyMoment;
};

/// One slot of the file.
struct persistanceInventoryListBySaveSlotInfo {
    int saveNumber = 0;
    bool gameSavedOnHomeMenu = false;  ///< A starting inventory made on the home menu, taken once by a new game.
    List<Shared<persistanceInventoryListByPlayerInfo>> playerInventoryList;
};

}
