#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// An on-screen button with a press event and a release event. The release also comes when the button is switched
/// off or hidden while held.
class touchButtonEventSystem : public Component {
public:
    // Settings
    bool eventEnabled = false;
    Event<> eventOnPressDown;
    Event<> eventOnPressUp;

    // State
    bool buttonPressed = false;

    void setEventEnabledState(bool state);

protected:
    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
    void onDisable() override;

private:
    void release();
};

}
