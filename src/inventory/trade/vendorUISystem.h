#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// A player's menu for buying and selling.
class vendorUISystem : public Component {
public:
    Ref<SceneObject> currentInventoryBankObject;  ///< The shop counter in use.

    // TODO(inventory): take the counter's stock
    void setCurrentVendorSystem(Ref<SceneObject> vendorGameObject) {}
    // TODO(inventory): redraw both lists
    void updateAllInventoryVendorUI() {}
};

}
