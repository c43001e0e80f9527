/*
 * Slows an AI-driven character by handing its controller first the duration, then the strength.
 */
#include "character/effects/characterSlowDownVelocity.h"

#include "character/controller/playerController.h"

namespace Torvane {

namespace {

/// Below this the character counts as stopped.
constexpr float slowestMovingSpeed = 0.09f;

}

void characterSlowDownVelocity::activateStateAffected(float stateDuration, float stateAmount)
{
    if (!animationSpeedCanBeChanged || !mainPlayerController->usedByAI) return;

    mainPlayerController->setNewAnimSpeedMultiplierDuringXTime(stateDuration);
    mainPlayerController->setReducedVelocity(stateAmount);
    // A strength of 0.05 also stops the AI from moving; 0.09 itself only slows it.
    if (stateAmount < slowestMovingSpeed) mainPlayerController->setCanMoveAIState(false);
}

}
