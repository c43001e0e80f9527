#pragma once
#include "movement/externalControllerBehavior.h"

namespace Torvane {

/// Sticking to a wall met in the air, sliding down it and jumping off it with a half turn. Wall-slide zones switch
/// it on and off as a whole.
class wallSlideJumpSystem : public externalControllerBehavior {
public:
    // Values set by zones
    float slideDownSpeedMultiplier = 1;  ///< Times the speed down the wall.
    bool forceSlowDownOnSurfaceActive = false;  ///< Always slide down, whatever the input.

    // TODO(movement): switch the detection of walls on or off, and end a slide that runs
    void setCheckIfDetectSlideActiveState(bool state) {}
};

}
