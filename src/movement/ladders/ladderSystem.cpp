/*
 * Recognises a tagged character at the edge of the trigger volume and passes this ladder's
 * directions and options to his climbing component. Both handlers first go through findClimber,
 * which refreshes the cached references that they then use.
 */
#include "movement/ladders/ladderSystem.h"

#include "character/playerComponentsManager.h"
#include "movement/ladders/playerLadderSystem.h"

namespace Torvane {

bool ladderSystem::findClimber(Ref<Collider> other)
{
    if (!ladderActive || !other || !other->object()->hasTag(tagToCheck)) return false;
    currentPlayer = other->object();
    mainPlayerComponentsManager = currentPlayer->getComponent<playerComponentsManager>();
    // A character without a components manager ends up with null here too, and gets the same
    // warning.
    mainPlayerLadderSystem =
        mainPlayerComponentsManager ? mainPlayerComponentsManager->getPlayerLadderSystem() : nullptr;
    if (!mainPlayerLadderSystem)
        Log::warning("WARNING: {} has no playerLadderSystem to climb {} with; add one to its components",
                     currentPlayer->name(), object()->name());
    return mainPlayerLadderSystem != nullptr;
}

void ladderSystem::onTriggerEnter(Ref<Collider> other)
{
    if (!findClimber(other)) return;
    playerLadderSystem& climber = *mainPlayerLadderSystem;

    climber.setLadderFoundState(true, this);
    // The climber's physics step uses both transforms without testing them, so neither may be
    // handed over empty. The fallback stays in the field for later entries.
    if (!ladderDirectionTransform) ladderDirectionTransform = transform();
    if (!ladderRaycastDirectionTransform) ladderRaycastDirectionTransform = transform();
    climber.setLadderDirectionTransform(ladderDirectionTransform, ladderRaycastDirectionTransform);
    climber.setLadderHorizontalMovementState(useLadderHorizontalMovement);
    climber.setMoveInLadderCenterState(moveInLadderCenter);
    climber.setUseLocalMovementDirectionState(useLocalMovementDirection);
    if (useEventsEnterExitLadder) eventToSendCurrentPlayerOnEnter(currentPlayer);
}

void ladderSystem::onTriggerExit(Ref<Collider> other)
{
    if (!findClimber(other)) return;
    // Only the found state is taken back; directions and options stay with the climber until the
    // next entry overwrites them.
    mainPlayerLadderSystem->setLadderFoundState(false, this);
    if (useEventsEnterExitLadder) eventToSendCurrentPlayerOnExit(currentPlayer);
}

}
