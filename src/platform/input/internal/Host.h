#pragma once

#include "platform/core.h"
#include "platform/input/Cursor.h"

#include <optional>

namespace Torvane {

/// The state behind `Screen`, `Cursor` and `Application`. Gameplay writes its wishes here, and the window, when
/// there is one, carries them out once a frame and writes back what is so.
class Host : public System {
public:
    struct Resolution {
        int width = 1280;
        int height = 720;
        bool fullScreen = false;
    };

    static Host& current() { return World::current().system<Host>(); }

    Resolution resolution;
    bool resolutionRequested = false;

    bool cursorVisible = true;
    CursorLockMode cursorLockMode = CursorLockMode::None;
    std::optional<Vec2> requestedCursorPosition;

    bool isPhone = false;
    int targetFrameRate = -1;
    int verticalSyncCount = 1;
    bool quitting = false;
};

}
