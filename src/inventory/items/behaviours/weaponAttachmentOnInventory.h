#pragma once
#include "inventory/items/behaviours/objectOnInventory.h"

namespace Torvane {

class weaponAttachmentPickup;

/// Fits an attachment on the weapon it is combined with.
class weaponAttachmentOnInventory : public objectOnInventory {
public:
    Ref<weaponAttachmentPickup> mainWeaponAttachmentPickup;
    std::string attachmentName;

    void activateCombineObjectActionOnInventory(Ref<SceneObject> currentPlayer,
                                                Shared<inventoryInfo> inventoryInfoToUse) override;
};

}
