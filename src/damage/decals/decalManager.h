#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Leaves the marks, sounds and particles of impacts.
class decalManager : public Component {
public:
    // TODO(damage): look up the impact type
    bool surfaceUseNoise(int impactIndex) const { return false; }
};

}
