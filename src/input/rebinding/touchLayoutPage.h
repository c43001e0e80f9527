#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class editControlPosition;

/// While this is active, the touch buttons stand in front of the menus and can be dragged. Whatever has not been saved
/// by then goes back to its place.
class touchLayoutPage : public Component {
public:
    Ref<editControlPosition> editor;
    Ref<Canvas> buttonsCanvas;
    int sortingOrderWhileEditing = 50;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    int sortingOrderBefore = 0;
    bool buttonsWereShown = false;
};

}
