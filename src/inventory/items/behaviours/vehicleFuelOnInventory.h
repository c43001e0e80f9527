#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Marks a stored can of vehicle fuel. It does nothing itself: vehicles take fuel at the places that need objects.
class vehicleFuelOnInventory : public Component {};

}
