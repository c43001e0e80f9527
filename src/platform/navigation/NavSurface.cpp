/*
 * Has the current NavWorld build its mesh on start, if needed.
 */
#include "platform/navigation/NavSurface.h"

#include "platform/navigation/internal/NavWorld.h"

namespace Torvane {

void NavSurface::onStart()
{
    NavWorld::current().buildIfNeeded();
}

}
