#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Designer-wired events for the moments an object is grabbed and dropped, by any grabbing tool.
class grabObjectEventSystem : public Component {
public:
    bool useEventOnGrab = true;
    Event<> eventOnGrab;
    bool useEventOnDrop = false;
    Event<> eventOnDrop;

    void callEventOnGrab()
    {
        if (useEventOnGrab) eventOnGrab();
    }

    void callEventOnDrop()
    {
        if (useEventOnDrop) eventOnDrop();
    }
};

}
