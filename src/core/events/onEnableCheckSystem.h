#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Fires an event each time it is enabled or its object becomes active.
class onEnableCheckSystem : public Component {
public:
    bool checkEnabled = false;
    Event<> eventOnEnabled;

protected:
    void onEnable() override
    {
        if (checkEnabled) eventOnEnabled();
    }
};

}
