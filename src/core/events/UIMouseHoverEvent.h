#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Fires events as the pointer enters and leaves a widget.
class UIMouseHoverEvent : public Component {
public:
    Event<> eventOnTriggerEnter;
    Event<> eventOnTriggerExit;

protected:
    void onPointerEnter(const PointerEvent&) override { eventOnTriggerEnter(); }
    void onPointerExit(const PointerEvent&) override { eventOnTriggerExit(); }
};

}
