#pragma once

#include "platform/input/internal/DeviceState.h"

namespace Torvane {

/// Gives the devices' controls the axis names that gameplay asks for.
class NamedAxes {
public:
    /// Moves "Horizontal" and "Vertical" towards what their keys say.
    void ease(const DeviceState& devices, float deltaTime);

    // None for an unknown name.
    std::optional<float> eased(const DeviceState& devices, std::string_view name) const;
    static std::optional<float> raw(const DeviceState& devices, std::string_view name);

private:
    Vec2 easedKeys_;
};

}
