/*
 * Switches the collision between a solid collider and a character on and off, so that the
 * character can pass in one direction. The trigger handlers record the character and its
 * controller, and the update reads these fields to end a pass from below or begin one from above.
 * One character is tracked at a time, the one whose collider entered or left last.
 */
#include "devices/platforms/oneWayPlatformSystem.h"

#include "character/controller/playerController.h"

namespace Torvane {

bool oneWayPlatformSystem::recordCharacter(Ref<Collider> other)
{
    if (!tagToCheck.contains(Tag(other->object()->tag()))) return false;
    currentPlayerTransform = other->object()->transform();
    currentPlayerCollider = other;
    currentPlayerControllerManager = other->object()->getComponent<playerController>();
    return true;
}

void oneWayPlatformSystem::onTriggerEnter(Ref<Collider> other)
{
    if (!recordCharacter(other)) return;
    playerFound = true;
    if (ignoreCollisionOnBottom && platformTransform->position().y > currentPlayerTransform->position().y) {
        Physics::ignoreCollision(platformCollider, currentPlayerCollider);
        ignoringPlayerCollider = true;
    }
}

void oneWayPlatformSystem::onTriggerExit(Ref<Collider> other)
{
    if (!recordCharacter(other)) return;
    // Recording the leaving character first makes sure that this restores the collision for its
    // own collider.
    Physics::ignoreCollision(platformCollider, currentPlayerCollider, false);
    if (ignoreCollisionOnTop && currentPlayerControllerManager)
        currentPlayerControllerManager->setcheckOnGroundStatePausedState(false);
    playerFound = false;
}

void oneWayPlatformSystem::onUpdate()
{
    if (ignoringPlayerCollider && currentPlayerTransform &&
        platformTransform->position().y < currentPlayerTransform->position().y) {
        // Come up through it: it holds the character from now on.
        Physics::ignoreCollision(platformCollider, currentPlayerCollider, false);
        ignoringPlayerCollider = false;
    }

    if (!ignoreCollisionOnTop || !playerFound || !currentPlayerControllerManager) return;
    const auto& character = *currentPlayerControllerManager;
    const bool pullingBack = character.getVerticalInput() < 0;
    const bool crouching = character.isCrouching();
    // Pulling back is enough unless playerNeedsToCrouchToIgnore is set, which asks for both; with
    // useOnlyCrouchToIgnore, crouching alone is enough. The ground check then stays paused until
    // the character leaves the trigger.
    if ((pullingBack && (!playerNeedsToCrouchToIgnore || crouching)) || (useOnlyCrouchToIgnore && crouching)) {
        Physics::ignoreCollision(platformCollider, currentPlayerCollider);
        currentPlayerControllerManager->setcheckOnGroundStatePausedState(true);
    }
}

}
