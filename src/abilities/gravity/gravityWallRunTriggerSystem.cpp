/*
 * Switches a player's wall run on or off as its collider enters and leaves a trigger zone. Both
 * callbacks meet in checkTrigger, which ignores colliders without the tag or a wall run system.
 * Leaving also clears the forced start.
 */
#include "abilities/gravity/gravityWallRunTriggerSystem.h"

#include "abilities/gravity/gravityWallRunSystem.h"
#include "character/playerComponentsManager.h"

namespace Torvane {

void gravityWallRunTriggerSystem::onTriggerEnter(Ref<Collider> other)
{
    checkTrigger(other, true);
}

void gravityWallRunTriggerSystem::onTriggerExit(Ref<Collider> other)
{
    checkTrigger(other, false);
}

void gravityWallRunTriggerSystem::checkTrigger(Ref<Collider> other, bool isEnter)
{
    if (!wallRunningZoneActive || !other || !other->hasTag(tagToCheck)) return;

    const auto registry = other->object()->getComponent<playerComponentsManager>();
    if (!registry || !registry->mainGravityWallRunSystem) return;

    currentPlayer = other->object();
    gravityWallRunSystem& wallRun = *registry->mainGravityWallRunSystem;
    if (isEnter) {
        if (stopWallRunningOnEnter) {
            wallRun.enableOrDisableWalkWallExternally(false, false);
            return;
        }
        // Set before the call below, because a run started there reads the multiplier right away.
        if (setNewAnimSpeedMultiplierOnWallRun) wallRun.animSpeedMultiplierOnWallRun = animSpeedMultiplierOnWallRun;
        if (setForceWalkWallActiveExternally) wallRun.forceWalkWallActiveExternally = true;
        wallRun.enableOrDisableWalkWallExternally(true, activateRunAction);
        return;
    }

    if (stopWallRunningOnExit) wallRun.enableOrDisableWalkWallExternally(false, false);
    // Goes back to the value saved in the wall run's onStart, not to the one in use just before
    // entry.
    if (setNewAnimSpeedMultiplierOnWallRun)
        wallRun.animSpeedMultiplierOnWallRun = wallRun.originalAnimSpeedMultiplierOnWallRun;
    wallRun.forceWalkWallActiveExternally = false;
}

}
