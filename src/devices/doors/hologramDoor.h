#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// The holographic panel in front of a hologram door: it shows the lock state and opens the door after a delay.
class hologramDoor : public Component {
public:
    bool openOnTrigger = false;  ///< A character stepping in opens the door without using the panel.

    // TODO(devices): open the door as if a character had stepped in, or close it when it is open
    void openHologramDoorByExternalInput() {}
    // TODO(devices): show the locked text and colour
    void lockHologram() {}
    // TODO(devices): show the unlocked text and the colours of the start
    void unlockHologram() {}
};

}
