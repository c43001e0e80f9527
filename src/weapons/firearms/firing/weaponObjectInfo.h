#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// The base of weapons, firearms and melee alike.
class weaponObjectInfo : public Component {};

}
