/*
 * Passes the program's settings and state between gameplay and the current `Host`, whose fields
 * hold them; focus alone comes from the input system's device state. The setters and `quit` store
 * a value and return at once.
 */
#include "platform/input/Application.h"

#include "platform/input/internal/Host.h"
#include "platform/input/internal/InputSystem.h"

namespace Torvane {

bool Application::isPhone()
{
    return Host::current().isPhone;
}

bool Application::hasFocus()
{
    return InputSystem::current().devices().focused;
}

int Application::targetFrameRate()
{
    return Host::current().targetFrameRate;
}

void Application::setTargetFrameRate(int framesPerSecond)
{
    Host::current().targetFrameRate = framesPerSecond;
}

int Application::verticalSyncCount()
{
    return Host::current().verticalSyncCount;
}

void Application::setVerticalSyncCount(int count)
{
    // A negative count is stored as 0, so -1 means no waiting.
    Host::current().verticalSyncCount = Math::max(count, 0);
}

void Application::quit()
{
    Host::current().quitting = true;
}

bool Application::isQuitting()
{
    return Host::current().quitting;
}

}
