#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Marks a body for the gravity zones that affect only marked bodies.
class objectToUseArtificialGravitySystem : public Component {};

}
