#pragma once

#include "platform/input/internal/NamedAxes.h"

namespace Torvane {

/// The one road from devices to `Input`. Events wait here until the start of a frame, and are then taken in order.
/// An event that would hide an earlier one waits a frame longer with all that follows it, so that even the
/// quickest tap is seen as a press in one frame and a release in the next.
class InputSystem : public System {
public:
    static InputSystem& current() { return World::current().system<InputSystem>(); }

    void post(DeviceEvent event) { pending_.push_back(std::move(event)); }
    bool hasPendingEvents() const { return !pending_.empty(); }

    /// Moves the cursor at once, without any motion, to the nearest place on the screen.
    void placeCursor(Vec2 position);

    const DeviceState& devices() const { return devices_; }
    const NamedAxes& axes() const { return axes_; }

    int order() const override { return -200; }
    void beginFrame() override;

private:
    void takePendingEvents();
    void updateCursor();
    void announceFocus() const;

    std::vector<DeviceEvent> pending_;
    DeviceState devices_;
    NamedAxes axes_;
};

}
