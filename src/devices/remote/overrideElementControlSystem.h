#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Takes remote control of another object.
class overrideElementControlSystem : public Component {
public:
    // TODO(devices): give the control back
    void stopOverride() {}
};

}
