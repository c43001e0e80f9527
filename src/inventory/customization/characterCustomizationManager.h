#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// A character's clothes, armour and build.
class characterCustomizationManager : public Component {};

}
