/*
 * Shows the flare, waits and hides it; a repeated call restarts the wait, so the flare stays up
 * for the full duration again.
 */
#include "core/looks/simpleLensFlareSystem.h"

namespace Torvane {

void simpleLensFlareSystem::enableOrDisableLesnFlare(bool)
{
    if (lensFlareGameObject) restart(flareRoutine, showFlare());
}

Routine simpleLensFlareSystem::showFlare()
{
    lensFlareGameObject->setActive(true);
    co_await Wait::seconds(lensActiveDuration);
    if (lensFlareGameObject) lensFlareGameObject->setActive(false);
}

}
