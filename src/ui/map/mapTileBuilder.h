#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// One part of a floor's map, which may start undiscovered.
class mapTileBuilder : public Component {
public:
    bool mapPartEnabled = false;  ///< Discovered.
};

}
