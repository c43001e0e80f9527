/*
 * Puts its rope on the list of jump targets in the player's climbRopeSystem when he enters the
 * volume, and takes it off when he leaves.
 */
#include "movement/ropes/climbRopeTriggerMatchSystem.h"

#include "character/playerComponentsManager.h"
#include "movement/ropes/climbRopeSystem.h"

namespace Torvane {

namespace {

// Null for an object without playerComponentsManager, and both callers then do nothing.
Ref<climbRopeSystem> climberOf(Ref<SceneObject> player)
{
    const Ref<playerComponentsManager> components = player->getComponent<playerComponentsManager>();
    return components ? components->climbRopeExternaControllerBehavior.as<climbRopeSystem>() : nullptr;
}

}

void climbRopeTriggerMatchSystem::onTriggerEnter(Ref<Collider> other)
{
    if (!movementZoneActive || !checkOnTriggerEnter || !other || !other->object()->hasTag(tagToCheck)) return;
    currentPlayer = other->object();
    if (const Ref<climbRopeSystem> climber = climberOf(currentPlayer)) climber->addClimbRopeTriggerMatchSystem(this);
}

void climbRopeTriggerMatchSystem::onTriggerExit(Ref<Collider> other)
{
    // With checkOnTriggerExit off, the rope stays on offer after the player has left.
    if (!movementZoneActive || !checkOnTriggerExit || !other || !other->object()->hasTag(tagToCheck)) return;
    currentPlayer = other->object();
    if (const Ref<climbRopeSystem> climber = climberOf(currentPlayer)) climber->removeClimbRopeTriggerMatchSystem(this);
}

}
