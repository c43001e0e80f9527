/*
 * Forwards event-style calls to the player's navigation system, turning transforms into world
 * positions and passing waypoint lists on. Every call does nothing when mainPlayerNavMeshSystem is
 * unset.
 */
#include "ai/point_and_click/remotePlayerNavmeshOverride.h"

#include "ai/point_and_click/playerNavMeshSystem.h"

namespace Torvane {

void remotePlayerNavmeshOverride::setPlayerNavMeshEnabledState(bool state)
{
    if (!mainPlayerNavMeshSystem) return;

    mainPlayerNavMeshSystem->setUsingPlayerNavmeshExternallyState(state);
    mainPlayerNavMeshSystem->setPlayerNavMeshEnabledState(state);
    // Recorded after both calls have gone through, so without a navigation system the flag keeps
    // its previous value.
    playerNavMeshActive = state;
}

void remotePlayerNavmeshOverride::setPlayerNavMeshTargetPosition()
{
    if (mainPlayerNavMeshSystem) mainPlayerNavMeshSystem->checkRaycastPositionWithVector3(transform()->position());
}

void remotePlayerNavmeshOverride::setPlayerNavMeshTransformTargetPosition(Ref<Transform> newTransformPosition)
{
    // A missing transform leaves the current destination alone.
    if (mainPlayerNavMeshSystem && newTransformPosition)
        mainPlayerNavMeshSystem->checkRaycastPositionWithVector3(newTransformPosition->position());
}

void remotePlayerNavmeshOverride::setPlayerNavMeshWaypointTargetPosition(List<Ref<Transform>> waypointList)
{
    if (mainPlayerNavMeshSystem) mainPlayerNavMeshSystem->setNewWaypointList(waypointList);
}

}
