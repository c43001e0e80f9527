#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// A base for equipment that reports its own state to the inventory.
class inventoryObjectToEquipInfo : public Component {
public:
    virtual bool setObjectEquippedState(bool state) { return false; }
    virtual bool isObjectEquipped() { return false; }
    virtual void updateObjectState() {}
};

}
