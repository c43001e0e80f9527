#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class menuPause;

/// Shows or hides the mouse cursor through the pause menu, for a panel that needs the pointer.
class simpleShowHideMouseCursor : public Component {
public:
    bool showOrHideMouseCursorEnabled = true;
    Ref<menuPause> pauseManager;

    // State
    bool showMouseCursorActive = false;

    void showOrHideMouseCursor(bool state);
    void showMouseCursor() { showOrHideMouseCursor(true); }
    void hideMouseCursor() { showOrHideMouseCursor(false); }
};

}
