#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class characterCustomizationManager;

/// Dresses a character in what its inventory has equipped.
class inventoryCharacterCustomizationSystem : public Component {
public:
    Ref<characterCustomizationManager> mainCharacterCustomizationManager;
};

}
