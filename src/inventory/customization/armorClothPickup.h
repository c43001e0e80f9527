#pragma once
#include "inventory/pickups/pickupType.h"

namespace Torvane {

/// The pickup of an armor or cloth piece. On a piece's template it is where the piece's category is written.
class armorClothPickup : public pickupType {
public:
    std::string objectName;  ///< The piece's inventory name.
    std::string categoryName;  ///< The body slot that the piece takes.
    bool storePickedObjectOnInventory = false;

    void setObjectName(std::string newName) { objectName = newName; }

    bool checkIfCanBePicked() override;
    void confirmTakePickup() override;
};

}
