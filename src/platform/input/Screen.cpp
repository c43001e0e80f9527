/*
 * Reads and sets the picture's size through the current `Host`, which also holds the flag that a
 * change was asked for.
 */
#include "platform/input/Screen.h"

#include "platform/input/internal/Host.h"

namespace Torvane {

int Screen::width()
{
    return Host::current().resolution.width;
}

int Screen::height()
{
    return Host::current().resolution.height;
}

Vec2 Screen::size()
{
    return Vec2(width(), height());
}

bool Screen::fullScreen()
{
    return Host::current().resolution.fullScreen;
}

void Screen::setResolution(int width, int height, bool fullScreen)
{
    if (width < 1 || height < 1) return;

    Host& host = Host::current();
    // Stored at once, so `width` and `height` give the new size right after the call.
    host.resolution = {width, height, fullScreen};
    host.resolutionRequested = true;
}

}
