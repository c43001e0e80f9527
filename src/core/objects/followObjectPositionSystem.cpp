/*
 * Updates the position each physics step while following; with the null check on, a lost target
 * switches following off.
 */
#include "core/objects/followObjectPositionSystem.h"

namespace Torvane {

void followObjectPositionSystem::onPhysicsStep()
{
    if (!isFollowing()) return;

    if (checkIfObjectToFollowNull && !objectToFollow) {
        followObjectActive = false;
        return;
    }
    updatePositionOnce();
    if (showDebugPrint) Log::info("Following target active");
}

}
