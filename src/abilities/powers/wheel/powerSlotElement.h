#pragma once
#include "abilities/powers/wheel/powersListManager.h"

namespace Torvane {

/// On every wheel slot and list entry of the power wheel: what it shows.
class powerSlotElement : public Component {
public:
    Shared<powersListManager::powerSlotInfo> slotInfo = makeShared<powersListManager::powerSlotInfo>();
};

}
