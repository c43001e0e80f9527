/*
 * Entering the trigger assigns the player, registers this condition with the player's
 * `TVNConditionSystem`, and then asks once through that system or starts polling. Derived kinds
 * supply `conditionHolds`; `checkAndReport` asks it and passes the answer to `setConditionResult`,
 * which raises one of the two events. Leaving the trigger clears the player and stops the polling.
 */
#include "devices/conditions/TVNConditionInfo.h"

#include "character/playerComponentsManager.h"
#include "core/utilities/TVN_Utils.h"

namespace Torvane {

void TVNConditionInfo::setCurrentPlayer(Ref<SceneObject> player)
{
    currentPlayer = player;
    playerAssignedProperly = player != nullptr;
}

void TVNConditionInfo::checkFunctionOnTriggerExit()
{
    if (checkConditionOnUpdate) stopCheckConditionOnUpdate();
}

void TVNConditionInfo::stopCheckConditionOnUpdate()
{
    stopRoutine(updateCoroutine);
    checkConditionOnUpdateInProcess = false;
}

void TVNConditionInfo::setConditionResult(bool state)
{
    if (showDebugPrint) Log::info("Condition result: {}", state ? "True" : "False");
    if (state)
        eventOnConditionComplete();
    else
        eventOnConditionNotComplete();

    // Polling ends only after the event has been raised, so the result that stops it is still
    // reported.
    if (checkConditionOnUpdate &&
        ((state && stopCheckOnUpdateIfConditionComplete) || (!state && stopCheckOnUpdateIfConditionNotComplete)))
        stopCheckConditionOnUpdate();
}

bool TVNConditionInfo::checkIfPlayerAssigned()
{
    if (playerAssignedProperly) return true;
    if (currentPlayer) return false;  // Set, but not through `setCurrentPlayer`.

    if (searchPlayerOnSceneIfNotAssigned)
        if (const auto player = TVN_Utils::findMainPlayerOnScene()) setCurrentPlayer(player);
    if (playerAssignedProperly) return true;

    Log::warning("WARNING: no player controller has been assigned to the mission. Make sure to use a trigger to "
                 "activate the mission or assign the player manually");
    return false;
}

void TVNConditionInfo::findPlayerOnScene()
{
    if (!searchPlayerOnSceneIfNotAssigned) return;
    if (const auto player = TVN_Utils::findMainPlayerOnScene()) setCurrentPlayer(player);
}

bool TVNConditionInfo::checkAndReport(bool needsPlayer)
{
    // Without a player the answer is false but neither event is raised, so listeners hear nothing
    // of it.
    if (needsPlayer && !checkIfPlayerAssigned()) return false;
    const bool result = conditionHolds();
    setConditionResult(result);
    return result;
}

// ---- The trigger ----

void TVNConditionInfo::onTriggerEnter(Ref<Collider> other)
{
    if (!conditionCheckEnabled || checkConditionPaused) return;
    const auto player = other->object();
    if (!layermaskToCheck.contains(player->layer())) return;

    setCurrentPlayer(player);
    const auto components = player->getComponent<playerComponentsManager>();
    const auto system = components ? components->getTVNConditionSystem() : nullptr;
    // The player stays assigned here, but without a condition system there is no check and no
    // enter event.
    if (!system) return;

    system->setCurrentTVNConditionInfo(this);
    if (checkConditionCompleteOnTriggerEnterEnabled) {
        // Polling asks this condition directly. The single check goes through the system, which
        // does nothing while `conditionSystemEnabled` is off.
        if (checkConditionOnUpdate)
            restart(updateCoroutine, checkConditionOnUpdateRoutine());
        else
            system->checkIfConditionComplete();
    }
    if (useEventOnTriggerEnter) eventOnTriggerEnter();
}

void TVNConditionInfo::onTriggerExit(Ref<Collider> other)
{
    if (!conditionCheckEnabled || checkConditionPaused) return;
    const auto player = other->object();
    // Only the player assigned last can end the check: if a second one has entered since, the
    // first one's leaving is ignored.
    if (!layermaskToCheck.contains(player->layer()) || player != currentPlayer) return;

    setCurrentPlayer(nullptr);
    checkFunctionOnTriggerExit();
    if (useEventOnTriggerExit) eventOnTriggerExit();
}

Routine TVNConditionInfo::checkConditionOnUpdateRoutine()
{
    while (true) {
        // Raised before the check, so that a check that stops the polling leaves it lowered.
        checkConditionOnUpdateInProcess = true;
        // If this check stops the polling, the routine is not resumed after the wait below.
        checkConditionOnUpdateState();
        co_await Wait::physicsStep();
    }
}

void TVNConditionSystem::checkIfConditionComplete()
{
    if (conditionSystemEnabled && currentTVNConditionInfo) currentTVNConditionInfo->checkIfConditionComplete();
}

}
