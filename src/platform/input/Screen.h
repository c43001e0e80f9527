#pragma once

#include "platform/math/Vec2.h"

namespace Torvane {

/// The picture that the game draws: its window, or a size alone when there is none.
class Screen {
public:
    // In pixels.
    static int width();
    static int height();
    static Vec2 size();

    static bool fullScreen();

    /// Resizes the window. A full screen keeps the display's own size, and a size below one pixel is ignored.
    static void setResolution(int width, int height, bool fullScreen);
};

}
