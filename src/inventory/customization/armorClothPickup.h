#pragma once
#include "inventory/pickups/pickupType.h"

namespace Torvane {

/// The pickup of an armor or cloth piece.
class armorClothPickup : public pickupType {
public:
    std::string categoryName;  ///< The body slot that the piece takes.
};

}
