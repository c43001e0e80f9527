#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class inventoryManager;

/// Checks for, or takes, a named object from a character's inventory, and fires events on the outcome.
class getObjectFromInventorySystem : public Component {
public:
    std::string inventoryObjectName;
    bool useInfiniteObjects = false;
    bool checkInventoryManager = true;
    bool showDebugPrint = false;
    int extraInventoryObjectAmount = 0;  ///< Units available besides the inventory's; they are not consumed.
    Event<> eventOnObjectFoundOnInventory;
    Event<> eventOnObjectNotFoundOnInventory;
    Event<> eventOnAmountAvailable;
    Event<> eventOnAmountNotAvailable;
    Ref<inventoryManager> mainInventoryManager;

    void setCurrentPlayer(Ref<SceneObject> player);
    void setNewInventoryObjectName(std::string newName) { inventoryObjectName = std::move(newName); }
    void addExtraInventoryObjectAmount(int extraAmount);
    void checkIfObjectFoundOnInventory();
    void useInventoryObject(int amountToUse);
    bool useInventoryObjectAndGetResult(int amountToUse);

private:
    int getAmountAvailable() const;
};

}
