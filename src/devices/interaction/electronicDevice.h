#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Makes an object a device that a character uses: it switches the device's use state and fires its events.
class electronicDevice : public Component {
public:
    Ref<SceneObject> currentPlayer;  ///< Who is using it now.

    // TODO(devices): switch the use state when the device can be used, else fire the unable-to-use event
    void activateDevice() {}
};

}
