#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Says what the collider beside it sounds like underfoot.
class footStepSurfaceSystem : public Component {
public:
    std::string surfaceName;  ///< The name of one of `footStepManager::footSteps`.

    const std::string& getSurfaceName() const { return surfaceName; }
};

}
