/*
 * Switches a tagged character's wall-slide mode on while it is inside the zone and off when it
 * leaves, with `checkZone` serving both trigger callbacks.
 */
#include "movement/zones/wallSlideJumpZoneSystem.h"

#include "character/playerComponentsManager.h"
#include "movement/walls/wallSlideJumpSystem.h"

namespace Torvane {

void wallSlideJumpZoneSystem::onTriggerEnter(Ref<Collider> other)
{
    checkZone(other, true);
}

void wallSlideJumpZoneSystem::onTriggerExit(Ref<Collider> other)
{
    checkZone(other, false);
}

void wallSlideJumpZoneSystem::checkZone(Ref<Collider> other, bool entering)
{
    if (!slideZoneActive || !other || !other->object()->hasTag(tagToCheck)) return;
    currentPlayer = other->object();
    const Ref<playerComponentsManager> components = currentPlayer->getComponent<playerComponentsManager>();
    if (!components) return;
    const Ref<wallSlideJumpSystem> slide = components->wallSlideJumpExteralControllerBehavior.as<wallSlideJumpSystem>();
    if (!slide) return;

    // Leaving writes neutral values instead of restoring earlier ones: a zone multiplier of 0.5
    // gives 0.5 inside and 1 afterwards, whatever was set before.
    slide->slideDownSpeedMultiplier = entering ? slideDownSpeedMultiplier : 1;
    slide->forceSlowDownOnSurfaceActive = entering && forceSlowDownOnSurfaceActive;
    slide->setCheckIfDetectSlideActiveState(entering);
}

}
