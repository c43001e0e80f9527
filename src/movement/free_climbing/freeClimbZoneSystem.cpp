/*
 * Turns a tagged object's entry into or exit from the volume into calls on its free climber, which
 * is reached through the object's components manager. Objects without one are ignored.
 */
#include "movement/free_climbing/freeClimbZoneSystem.h"

#include "character/controller/playerController.h"
#include "character/playerComponentsManager.h"
#include "movement/free_climbing/freeClimbSystem.h"

namespace Torvane {

void freeClimbZoneSystem::checkTriggerInfo(Ref<Collider> col, bool isEnter)
{
    if (!climbZoneActive || !col || !col->object()->hasTag(tagToCheck)) return;
    // Set before the lookups below, so it also records a tagged object that has no climber.
    currentPlayer = col->object();
    const Ref<playerComponentsManager> components = currentPlayer->getComponent<playerComponentsManager>();
    if (!components || !components->freeClimbSystemBehavior) return;
    const Ref<freeClimbSystem> climber = components->freeClimbSystemBehavior->getComponent<freeClimbSystem>();
    if (!climber) return;

    if (isEnter) {
        if (!activateClimbCheckOnTriggerEnter) return;
        climber->setCheckIfDetectClimbActiveState(true);
        if (!activateClimbStateAutomaticallyOnEnter) return;
        const bool onGround = components->mainPlayerController->playerOnGround;
        // With the air-only option, a player entering on foot gets just the climb check and must
        // grab by himself.
        if (!(climbAutomaticallyOnlyIfPlayerOnAir && onGround)) climber->activateGrabSurface();
    } else if (stopClimbOnTriggerExit) {
        climber->setCheckIfDetectClimbActiveState(false);
    }
}

}
