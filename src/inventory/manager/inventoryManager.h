#pragma once
#include "inventory/items/inventoryInfo.h"
#include "platform/gameplay.h"

namespace Torvane {

/// What a character carries, and the menu that shows it.
class inventoryManager : public Component {
public:
    bool examineObjectBeforeStoreEnabled = false;

    // TODO(inventory): add up the stacks of that name
    int getInventoryObjectAmountByName(std::string_view objectName) const { return -1; }
    // TODO(inventory): redraw every slot
    void updateFullInventorySlots() {}

    // TODO(inventory): search the catalogue
    bool existInventoryInfoFromName(std::string_view objectName) const { return false; }
    // TODO(inventory): search the catalogue
    Shared<inventoryInfo> getInventoryInfoByName(std::string_view objectName) const { return {}; }
    // TODO(inventory): give the object's pickup template
    Ref<SceneObject> getInventoryPrefab(Ref<SceneObject> inventoryGameObject) const { return {}; }
    // TODO(inventory): tell whether every slot is taken
    bool isInventoryFull() const { return false; }
    // TODO(inventory): look for room
    bool checkIfObjectCanBeStored(Ref<SceneObject> inventoryGameObject, int amount) const { return false; }
    // TODO(inventory): store what fits, and give how many
    int tryToPickUpObject(Shared<inventoryInfo> item) { return 0; }
    // TODO(inventory): add slots
    void addInventoryExtraSpace(int amount) {}
};

}
