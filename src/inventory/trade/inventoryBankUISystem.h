#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// A player's menu for moving objects between the inventory and a bank or a box.
class inventoryBankUISystem : public Component {
public:
    Ref<SceneObject> currentInventoryBankObject;

    // TODO(inventory): take the box's bank
    void setCurrentInventoryBankSystem(Ref<SceneObject> inventoryBankSystem) {}
    // TODO(inventory): open or close the bank menu
    void openOrCloseInventoryBankMenu(bool state) {}
};

}
