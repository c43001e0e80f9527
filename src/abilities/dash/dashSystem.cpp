#include "abilities/dash/dashSystem.h"

namespace Torvane {

void dashSystem::activateDashStateWithCustomDirection(Vec3 dashDirection)
{
    if (!enabled() || !dashEnabled) return;
    customDashDirection = dashDirection;
    customDashDirectionActive = true;
    // TODO(abilities): start the dash in that direction
}

}
