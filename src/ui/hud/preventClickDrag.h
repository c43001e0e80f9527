#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// A scroll view that only its scrollbars and the wheel move, so that its entries can be dragged instead.
class preventClickDrag : public ScrollView {
public:
    void onBeginDrag(const PointerEvent& event) override {}
    void onDrag(const PointerEvent& event) override {}
    void onEndDrag(const PointerEvent& event) override {}
};

}
