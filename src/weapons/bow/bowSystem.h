#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Draws and fires a bow.
class bowSystem : public Component {
public:
    /// What an arrow does on one kind of surface, by the surface's name.
    struct arrowSurfaceTypeInfo {
        std::string Name;
        bool isObstacle = false;
        bool arrowBounceOnSurface = false;
        bool dropArrowPickupOnBounce = false;
        bool addExtraForceOnBounce = false;
        float extraForceOnBounce = 0;
    };

    bool ignoreUseDrawHolsterActionAnimations = false;

    // TODO(weapons): fire the loaded arrow
    void inputFireArrow() {}
    // TODO(weapons): end a shot made without aiming
    void inputStopFireArrowWithoutAim() {}
};

}
