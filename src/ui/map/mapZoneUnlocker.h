#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Unlocks parts of the map: the listed floors of the listed buildings of the scene's map creator.
class mapZoneUnlocker : public Component {
public:
    // TODO(ui): enable the map parts of each enabled floor of each listed building
    void unlockMapZone() {}
};

}
