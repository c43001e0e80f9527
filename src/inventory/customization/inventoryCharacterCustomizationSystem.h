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
};

}
