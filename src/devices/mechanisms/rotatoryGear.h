#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// A gear that turns while it is held.
class rotatoryGear : public Component {
public:
    bool rotationEnabled = false;
};

}
