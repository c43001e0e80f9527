#pragma once
#include "inventory/items/behaviours/objectOnInventory.h"

namespace Torvane {

class armorClothPickup;

/// An armor or cloth piece in the inventory: equipping it puts it on the character's body.
class armorClothOnInventory : public objectOnInventory {
public:
    Ref<armorClothPickup> mainArmorClothPickup;  ///< The pickup of the same template: the piece and its category.

    bool setObjectEquippedStateOnInventory(Ref<SceneObject> currentPlayer, bool state) override;
    void eventOnPickObject(Ref<SceneObject> currentPlayer) override {}
    void eventOnDropObject(Ref<SceneObject> currentPlayer) override {}
};

}
