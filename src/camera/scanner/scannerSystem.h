#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// The scanner visor, which reads out what the player looks at.
class scannerSystem : public Component {
public:
    bool scannerModeIsActivated = false;  ///< The visor is on.

    // TODO(camera): switch the visor off
    void disableScanner() {}
    // TODO(camera): zoom the visor with the main camera
    void enableOrDisableScannerZoom(bool state) {}
};

}
