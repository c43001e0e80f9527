/*
 * Applies a zone's wall-running settings to the wall-running mode of any tagged object that
 * enters, and resets that mode when the object leaves. Both trigger callbacks go through
 * `checkZone`, which does nothing unless the object has the tag, the components manager and a
 * wall-running behaviour.
 */
#include "movement/zones/wallRunningZoneSystem.h"

#include "character/playerComponentsManager.h"
#include "movement/walls/wallRunningSystem.h"

namespace Torvane {

void wallRunningZoneSystem::onTriggerEnter(Ref<Collider> other)
{
    checkZone(other, true);
}

void wallRunningZoneSystem::onTriggerExit(Ref<Collider> other)
{
    checkZone(other, false);
}

void wallRunningZoneSystem::checkZone(Ref<Collider> other, bool entering)
{
    if (!wallRunningZoneActive || !other || !other->object()->hasTag(tagToCheck)) return;
    currentPlayer = other->object();
    const Ref<playerComponentsManager> components = currentPlayer->getComponent<playerComponentsManager>();
    if (!components) return;
    const Ref<wallRunningSystem> wallRunning =
        components->wallRunningExternalControllerBehavior.as<wallRunningSystem>();
    if (!wallRunning) return;

    if (entering) {
        wallRunning->setWallRunningEnabledState(wallRunningEnabled);
        wallRunning->autoUseDownMovementOnWallRunningActive = autoUseDownMovementOnWallRunningActive;
        wallRunning->autoUseStopWallRunningAfterDelay = autoUseStopWallRunnigAfterDelay;
    } else {
        wallRunning->setOriginalWallRunningEnabledState();
        // Both flags go to false, not back to what they held before entry; only the enabled state
        // has an original to return to.
        wallRunning->autoUseDownMovementOnWallRunningActive = false;
        wallRunning->autoUseStopWallRunningAfterDelay = false;
    }
}

}
