/*
 * Forwards to the `Ticker`, which does the resting and knows which components rest.
 */
#include "platform/scene/ticks.h"

#include "platform/scene/internal/Ticker.h"

namespace Torvane {

void setTicksResting(Component& component, bool resting)
{
    Ticker::rest(component, resting);
}

bool ticksResting(const Component& component)
{
    return Ticker::isResting(component);
}

}
