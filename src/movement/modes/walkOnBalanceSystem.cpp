#include "movement/modes/walkOnBalanceSystem.h"

#include "movement/zones/simpleWaypointSystem.h"

namespace Torvane {

void walkOnBalanceSystem::setCurrentWaypoint(Ref<simpleWaypointSystem> newSimpleWaypointSystem)
{
    currentSimpleWaypointSystem = newSimpleWaypointSystem;
    if (newSimpleWaypointSystem) currentWayPoints = newSimpleWaypointSystem->wayPoints;
}

}
