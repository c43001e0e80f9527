#pragma once
#include "inventory/items/behaviours/objectOnInventory.h"

namespace Torvane {

class grabPhysicalObjectSystem;

/// Has the character grab the object physically once it is dropped to be held.
class carryPhysicallyObjectFromInventory : public objectOnInventory {
public:
    Ref<grabPhysicalObjectSystem> mainGrabPhysicalObjectSystem;

    void carryPhysicalObjectFromInventory(Ref<SceneObject> currentPlayer) override;
};

}
