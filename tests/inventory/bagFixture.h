#pragma once
#include "inventory/items/inventoryListManager.h"
#include "inventory/manager/inventoryManager.h"
#include "support/testing.h"

namespace Torvane {

/// The small inventory of `inventory/bag`, started, with its catalogue.
struct Bag {
    explicit Bag(TestWorld& world)
    {
        root = world.spawn("inventory/bag");
        inventory = root->getComponentInChildren<inventoryManager>(Inactive::include);
        catalogue = root->getComponentInChildren<inventoryListManager>(Inactive::include);
        world.step();
    }

    Ref<SceneObject> mesh(std::string_view name) const { return catalogue->getInventoryMeshByName(name); }

    /// A copy of the catalogue's record with that amount, as a pickup hands over.
    Shared<inventoryInfo> item(std::string_view name, int amount) const
    {
        Shared<inventoryInfo> copy = inventoryInfo::copyOf(*catalogue->getInventoryInfoFromName(name));
        copy->amount = amount;
        return copy;
    }

    int pick(std::string_view name, int amount) const { return inventory->tryToPickUpObject(item(name, amount)); }

    /// The amounts of the slots, in order.
    std::vector<int> amounts() const
    {
        std::vector<int> result;
        for (const Shared<inventoryInfo>& slot : inventory->inventoryList) result.push_back(slot->amount);
        return result;
    }

    Ref<SceneObject> root;
    Ref<inventoryManager> inventory;
    Ref<inventoryListManager> catalogue;
};

}
