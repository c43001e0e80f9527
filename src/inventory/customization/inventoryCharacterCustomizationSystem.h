#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class characterCustomizationManager;

/// Dresses a character in what its inventory has equipped.
class inventoryCharacterCustomizationSystem : public Component {
public:
    Ref<characterCustomizationManager> mainCharacterCustomizationManager;

    // TODO(inventory): wear or mend the piece of that category
    void addOrRemoveDurabilityAmountToObjectByCategoryName(std::string_view categoryName, float amount,
                                                           bool setAsCurrent)
    {}
    // TODO(inventory): give the piece its stored durability and slot
    void initializeDurabilityValue(float newAmount, std::string objectName, int currentObjectIndex) {}
    // TODO(inventory): repair the piece to its maximum
    void repairObjectFully(std::string objectName) {}
    // TODO(inventory): give the piece's durability
    float getDurabilityAmountStateOnObjectByName(std::string objectName) { return -1; }
    // TODO(inventory): have every worn piece report its durability
    void updateDurabilityAmountStateOnAllObjects() {}
};

}
