#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// What a device's prompt says.
class deviceStringAction : public Component {
public:
    std::string deviceName;
    bool showIcon = true;
    bool iconEnabled = true;
    // TODO(devices): set the action text and the current one
    void setDeviceAction(std::string newDeviceAction) {}
};

}
