#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// The bar of numbered slots for weapons and items.
class inventoryQuickAccessSlotsSystem : public Component {
public:
    // TODO(inventory): select the slot that holds it
    void checkQuickAccessSlotToSelectByName(std::string_view objectName) {}
    // TODO(inventory): select the first melee weapon's slot
    void selectFirstMeleeWeaponAvailable() {}
    // TODO(inventory): select the first firearm's slot
    void selectFirstFireWeaponAvailable() {}
};

}
