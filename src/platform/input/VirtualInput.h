#pragma once

#include "platform/core.h"

namespace Torvane {

/// A named value that an on-screen control writes.
struct VirtualAxis {
    std::string name;
    bool matchesDeviceAxis = true;  ///< It stands in for a device's axis of the same name.
    float value = 0;
};

/// The registry in which on-screen controls offer axes and buttons to whatever reads them by name.
class VirtualInput {
public:
    /// Registers a new axis, in place of any other of that name.
    static Shared<VirtualAxis> registerAxis(std::string_view name, bool matchesDeviceAxis = true);
    static void removeAxis(std::string_view name);
    static bool axisExists(std::string_view name);
    /// Missing when there is none of that name.
    static Shared<VirtualAxis> findAxis(std::string_view name);
    /// The axis' value; 0 when there is none of that name.
    static float axis(std::string_view name);

    // Buttons need no registering.
    static void pressButton(std::string_view name);
    static void releaseButton(std::string_view name);

    // Held; pressed this frame; released this frame.
    static bool button(std::string_view name);
    static bool buttonDown(std::string_view name);
    static bool buttonUp(std::string_view name);
};

}
