#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// On a pickup template: fills the template's pickup from its record when the template is built.
class inventoryPrefabCreationSystem : public Component {
public:
    virtual void createInventoryPrefabObject() {}
};

}
