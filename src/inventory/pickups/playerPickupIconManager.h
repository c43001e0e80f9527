#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Draws one player's icons over pickups.
class playerPickupIconManager : public Component {
public:
    // TODO(inventory): hide or show the icons
    void pauseOrResumeShowIcons(bool state) {}
};

}
