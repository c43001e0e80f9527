#pragma once
#include "inventory/items/inventoryInfo.h"

namespace Torvane {

/// A stored copy of the catalogue's categories.
class inventoryListManagerData : public Asset {
public:
    List<Shared<inventoryCategoryInfo>> inventoryList;
};

/// An initial inventory that a character can start a new game with.
class initialinventoryListData : public Asset {
public:
    struct initialInventoryObjectInfo {
        std::string Name;
        int amount = 0;
        bool isEquipped = false;
        bool addInventoryObject = true;
    };

    std::string Name;
    int ID = 0;
    List<Shared<initialInventoryObjectInfo>> initialInventoryObjectInfoList;
};

}
