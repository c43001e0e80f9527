/*
 * Runs the plunge as one coroutine: it sends eventOnStartAttack, casts a ray at the ground once a
 * frame and sends eventOnEndAttack on landing. Stopping it early clears the flag without that end
 * event.
 */
#include "melee/abilities/airAttackToLandSystem.h"

#include "character/controller/playerController.h"

namespace Torvane {

void airAttackToLandSystem::activateAirAttackToLand()
{
    stopRoutine(airAttackRoutine);
    attackLandingInProcess = false;
    restart(airAttackRoutine, airAttackToLandCoroutine());
}

void airAttackToLandSystem::stopActivateAirAttackToLandCoroutine()
{
    stopRoutine(airAttackRoutine);
    attackLandingInProcess = false;
}

Routine airAttackToLandSystem::airAttackToLandCoroutine()
{
    attackLandingInProcess = true;
    eventOnStartAttack();
    bool landed = false;
    while (!landed) {
        if (playerTransform) {
            const Vec3 up = playerTransform->up();
            // Lifted by 0.2 so that the ray does not begin in the ground the character stands on;
            // with a landing distance of 1 it reaches 0.8 below the position.
            const Vec3 origin = playerTransform->position() + up * 0.2f;
            // With no landing distance the ray finds nothing, and the push goes on until the plunge is stopped.
            landed = minDistanceToDetectGround > 0 &&
                     Physics::raycast(origin, -up, minDistanceToDetectGround, raycastLayermask);
            if (!landed && mainPlayerController) mainPlayerController->addExternalForce(-up * downForceAmount);
        }
        co_await Wait::nextFrame();
    }
    eventOnEndAttack();
    attackLandingInProcess = false;
}

}
