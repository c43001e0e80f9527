#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// A place for the triggers of a particle system's particles; it does nothing of its own.
class particleTriggerDetection : public Component {};

}
