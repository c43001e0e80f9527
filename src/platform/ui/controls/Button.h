#pragma once
#include "platform/ui/controls/Selectable.h"

namespace Torvane {

class Button : public Selectable {
public:
    Event<> eventOnClick;

    /// Fires the event, if the button is usable.
    void click();

    void submit() override;
    void onPointerClick(const PointerEvent& event) override { click(); }
};

}
