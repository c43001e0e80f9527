#pragma once
#include "inventory/items/inventoryInfo.h"

namespace Torvane {

/// The catalogue of every inventory object, by category.
class inventoryListManager : public Component {
public:
    // TODO(inventory): search the catalogue, in lower case
    bool existInventoryInfoFromName(std::string_view objectName) const { return false; }
    // TODO(inventory): search the categories
    Shared<inventoryInfo> getInventoryInfoFromCategoryListByName(std::string_view objectName) const { return {}; }
    // TODO(inventory): search the categories' names
    int getInventoryCategoryIndexByName(std::string_view categoryName) const { return -1; }
    // TODO(inventory): append the entry to the category and to the full list
    void addNewInventoryObject(int categoryIndex, Shared<inventoryInfo> entry) {}
    // TODO(inventory): rebuild the full list
    void updateInventoryList() {}

    // TODO(inventory): make a pickup of the object
    static Ref<SceneObject> spawnInventoryObject(Ref<SceneObject> pickupPrefab, Ref<Transform> place, int amount,
                                                 Shared<inventoryInfo> item)
    {
        return {};
    }
};

}
