/*
 * Takes over and releases the player's navigation through a remotePlayerNavmeshOverride, which
 * findOverride looks up on first need and then reuses. If the scene has none, activating and
 * disabling both do nothing.
 */
#include "ai/point_and_click/remotePlayerNavmeshOverrideSystem.h"

#include "ai/point_and_click/playerNavMeshSystem.h"
#include "ai/point_and_click/remotePlayerNavmeshOverride.h"

namespace Torvane {

bool remotePlayerNavmeshOverrideSystem::findOverride()
{
    if (!mainRemotePlayerNavmeshOverride) mainRemotePlayerNavmeshOverride = findInScene<remotePlayerNavmeshOverride>();
    return static_cast<bool>(mainRemotePlayerNavmeshOverride);
}

void remotePlayerNavmeshOverrideSystem::setRemoteNavmeshStateExternally(bool state)
{
    if (state)
        activateRemoteNavmesh();
    else
        disableRemoteNavmesh();
}

void remotePlayerNavmeshOverrideSystem::activateRemoteNavmesh()
{
    if (!findOverride()) return;

    // Control is taken before the destination is sent; disabling goes the same way, state first
    // and then the route.
    mainRemotePlayerNavmeshOverride->setPlayerNavMeshEnabledState(true);
    if (useWaypointList)
        mainRemotePlayerNavmeshOverride->setPlayerNavMeshWaypointTargetPosition(waypointList);
    else
        mainRemotePlayerNavmeshOverride->setPlayerNavMeshTransformTargetPosition(navmeshTargetTransform);
}

void remotePlayerNavmeshOverrideSystem::disableRemoteNavmesh()
{
    if (!findOverride()) return;

    mainRemotePlayerNavmeshOverride->setPlayerNavMeshEnabledState(false);
    // An empty list is sent in place of the route, while this component's own waypointList stays
    // filled for the next activation.
    if (useWaypointList && mainRemotePlayerNavmeshOverride->mainPlayerNavMeshSystem)
        mainRemotePlayerNavmeshOverride->mainPlayerNavMeshSystem->setNewWaypointList({});
}

}
