#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class vehicleHUDManager;

/// One level of the campaign, on that level's group.
class LevelHandler : public Component {
public:
    bool levelincar = false;  ///< The level is played in a car.
    bool stealcar = false;  ///< The level is about stealing a car.
    Ref<vehicleHUDManager> vhm;  ///< The level's car.
};

}
