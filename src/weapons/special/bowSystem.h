#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Draws and fires a bow.
class bowSystem : public Component {
public:
    bool ignoreUseDrawHolsterActionAnimations = false;

    // TODO(weapons): fire the loaded arrow
    void inputFireArrow() {}
    // TODO(weapons): end a shot made without aiming
    void inputStopFireArrowWithoutAim() {}
};

}
