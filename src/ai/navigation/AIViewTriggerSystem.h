#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// A wider view trigger that hands suspects to the brain.
class AIViewTriggerSystem : public Component {
public:
};

}
