#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// A gear. While this is set, the grab system turns it as it is held.
class rotatoryGear : public Component {
public:
    bool rotationEnabled = false;

    void setRotationEnabledState(bool state) { rotationEnabled = state; }
};

}
