/*
 * Offers an action, made of a list of steps, to players and takes the offer back.
 * setPlayerActionActive lists a player and passes this action to their playerActionSystem, which
 * does the playing; setPlayerActionDeactivate reverses both. The player list prevents repeated
 * offers and decides when the inside and outside events are due, unless ignorePlayerList bypasses
 * it. The event methods raise an event only if its flag is on, and the design-time methods at the
 * end fill in steps or give an animator state a new clip.
 */
#include "character/actions/actionSystem.h"

#include "character/actions/playerActionSystem.h"
#include "character/playerComponentsManager.h"
#include "core/utilities/objects.h"
#include "devices/interaction/usingDevicesSystem.h"

namespace Torvane {

// Steps

Shared<actionSystem::actionInfo> actionSystem::getCurrentactionInfo() const
{
    return stepAt(currentActionInfoIndex);
}

// An index out of range is logged and gives null, so callers test the result before using it.
Shared<actionSystem::actionInfo> actionSystem::stepAt(int index) const
{
    if (actionInfoList.hasIndex(index)) return actionInfoList[index];

    Log::warning("WARNING: the action {} has no step {}", name(), index);
    return nullptr;
}

// Used for the debug print, so an empty list gives an empty name without a warning.
std::string actionSystem::firstStepName() const
{
    return actionInfoList.empty() ? "" : actionInfoList.first()->Name;
}

void actionSystem::setCurrentActionInfoIndex(int index)
{
    // With three steps, 5 becomes 2 and -1 becomes 0. For an empty list the upper bound would be
    // -1, so it is raised to 0 to keep the range valid; stepAt then reports the missing step.
    currentActionInfoIndex = Math::clamp(index, 0, Math::max(actionInfoList.size() - 1, 0));
}

void actionSystem::setUseMovingPlayerToPositionTargetValues(bool state, float speed, float delay)
{
    if (actionInfoList.empty()) return;

    // Only the first step is changed. Switching the move off leaves its speed and delay as they
    // were.
    actionInfo& step = *actionInfoList.first();
    step.useMovingPlayerToPositionTarget = state;
    if (!state) return;

    step.movingPlayerToPositionTargetSpeed = speed;
    step.movingPlayerToPositionTargetDelay = delay;
}

void actionSystem::setPlayerParentDuringActionActiveValues(bool state, Ref<Transform> newParent)
{
    setPlayerParentDuringActionActive = state;
    playerParentDuringAction = newParent;
}

// Offering

void actionSystem::setPlayerActionActive(Ref<SceneObject> player)
{
    if (!ignorePlayerList) {
        // A player who is already listed has had the offer, so a second call does nothing.
        if (playerList.contains(player)) return;
        // Must be tested before the player is added: only the first one in finds the list empty. A
        // second player joining raises no event.
        if (useEventsOnPlayerInsideOutside && playerList.empty()) eventOnPlayerInside();
        playerList.add(player);
    }

    // A player without these components gets no offer but stays listed, so that leaving still
    // balances the inside and outside events.
    const Ref<playerComponentsManager> components = componentOf<playerComponentsManager>(player);
    if (!components) return;

    // Falls back to this object's own transform, and does so before the action is handed over.
    if (!actionTransform) actionTransform = transform();
    const Ref<playerActionSystem> actionPlayer = components->mainPlayerActionSystem;
    if (!actionPlayer) return;

    if (showDebugPrint) Log::info("Sending action to player action system {}", firstStepName());
    actionPlayer->setPlayerActionActive(this);
}

void actionSystem::setPlayerActionDeactivate(Ref<SceneObject> player)
{
    // A player who was never listed has nothing to take back. When the list is ignored, the
    // withdrawal is passed on regardless and the list stays as it is.
    if (!ignorePlayerList && !playerList.remove(player)) return;

    if (const auto actionPlayer = playerActionSystem::of(player)) actionPlayer->setPlayerActionDeactivate(this);
    // Raised once the last player has left: of two players inside, the first to go raises nothing.
    if (!ignorePlayerList && useEventsOnPlayerInsideOutside && playerList.empty()) eventOnPlayerOutside();
}

void actionSystem::activateCustomAction(Ref<SceneObject> player)
{
    // With the list ignored, a player who is already listed can be offered the action again
    // instead of being turned away. The setting stays on afterwards;
    // `disableIgnorePlayerListChange` leaves it as configured.
    if (!disableIgnorePlayerListChange) ignorePlayerList = true;
    setPlayerActionActive(player);
}

void actionSystem::inputPlayCurrentAnimation(bool checkIfObjectOnDeviceList)
{
    if (showDebugPrint) Log::info("players detected {}", playerList.size());

    for (const Ref<SceneObject> player : playerList) {
        const Ref<playerActionSystem> actionPlayer = playerActionSystem::of(player);
        if (!actionPlayer) continue;

        // Comes before the comparison below, so that any change it makes to the player's current
        // action counts.
        if (const auto deviceUser = actionPlayer->mainUsingDevicesSystem) deviceUser->updateClosestDeviceList();
        // A player can be listed here while another action is current; that one must not be
        // started from this object.
        if (actionPlayer->getCurrentActionSystem() != this) continue;

        if (showDebugPrint) Log::info("player with this action as current");
        if (checkIfObjectOnDeviceList)
            actionPlayer->inputPlayCurrentAnimation();
        else
            actionPlayer->inputPlayCurrentAnimationWithoutCheckingIfExistsOnaDeviceList();
    }
}

void actionSystem::disableAction()
{
    for (const Ref<SceneObject> player : playerList) {
        if (const auto deviceUser = componentOf<usingDevicesSystem>(player)) deviceUser->removeDeviceFromList(object());
        setPlayerActionDeactivate(player);
    }

    // The collider on this object stands in when no trigger was assigned, and is kept for later
    // calls.
    if (!mainTrigger) mainTrigger = getComponent<Collider>();
    if (mainTrigger) mainTrigger->setEnabled(false);
}

void actionSystem::destroyAction()
{
    // An object that a step has put under another parent wouldn't go with this one, so it is
    // destroyed separately.
    for (const Shared<actionInfo>& step : actionInfoList)
        if (step->setObjectParent && step->objectToSetParent) destroy(step->objectToSetParent->object());

    destroy(object());
}

// Events

void actionSystem::checkEventOnStartAction()
{
    if (useEventsOnStartEndAction) eventOnStartAction();
}

void actionSystem::checkEventOnEndAction()
{
    if (useEventsOnStartEndAction) eventOnEndAction();
}

void actionSystem::checkEventAfterResumePlayer()
{
    if (useEventAfterResumePlayer) eventAfterResumePlayer();
}

void actionSystem::checkEventOnInterruptedAction()
{
    if (useEventOnInterruptedAction) eventOnInterruptedAction();
}

void actionSystem::checkEventOnEnableActionObject()
{
    if (useEventsToEnableDisableActionObject) eventToEnableActionObject();
}

void actionSystem::checkEventOnDisableActionObject()
{
    if (useEventsToEnableDisableActionObject) eventToDisableActionObject();
}

void actionSystem::checkSendCurrentPlayerOnEvent(Ref<SceneObject> player)
{
    if (sendCurrentPlayerOnEvent) eventToSendCurrentPlayer(player);
}

// Design time

void actionSystem::addNewAction()
{
    actionInfoList.add(share(actionInfo{.Name = "New Action"}));
}

void actionSystem::addNewEvent(int stepIndex)
{
    if (const auto step = stepAt(stepIndex)) step->eventInfoList.add(makeShared<eventInfo>());
}

void actionSystem::addNewEventFirstPerson(int stepIndex)
{
    if (const auto step = stepAt(stepIndex)) step->firstPersonEventInfoList.add(makeShared<eventInfo>());
}

void actionSystem::duplicateThirdPersonEventsOnFirstPerson(int stepIndex)
{
    const Shared<actionInfo> step = stepAt(stepIndex);
    if (!step) return;

    // Clearing first means that a repeated call doesn't double the events. Each one is copied, so
    // later edits in one view leave the other alone.
    step->firstPersonEventInfoList.clear();
    for (const Shared<eventInfo>& event : step->eventInfoList) step->firstPersonEventInfoList.add(share(*event));
}

void actionSystem::addNewActionFromEditor(std::string stepName, std::string stateName, float duration, float speed,
                                          int actionID, bool useActionID)
{
    // Overwrites the first step and doesn't add one, so an empty list needs addNewAction first.
    const Shared<actionInfo> step = stepAt(0);
    if (!step) return;

    step->Name = std::move(stepName);
    step->actionName = std::move(stateName);
    step->animationDuration = duration;
    step->animationSpeed = speed;
    step->actionID = actionID;
    step->useActionID = useActionID;
    // The opposite of `useActionID`, so a step is identified either by its ID or by its name.
    step->useActionName = !useActionID;
}

void actionSystem::replaceAnimationAction()
{
    // Works only outside play and when switched on, since it edits the controller asset itself.
    if (isPlaying() || !activateAnimationReplace) return;

    const Ref<AnimatorController> controller = mainAnimator ? mainAnimator->controller() : nullptr;
    if (!controller) {
        Log::warning("The action {} has no animator whose state to give a new clip", object()->name());
        return;
    }
    if (!newAnimationClip) {
        Log::warning("The action {} has no new clip for the state {}", object()->name(), actionNameToReplace);
        return;
    }
    // Only a warning: the replacement still goes ahead, without the mirroring.
    if (newAnimationIsMirror)
        Log::warning("The state {} plays {} unmirrored", actionNameToReplace, newAnimationClip->assetPath());

    // Either source is enough: three loops make a play-once clip repeat, and a clip that doesn't
    // wrap once repeats even with zero loops.
    const bool loops = numberOfLoops > 0 || newAnimationClip->wrap() != ClipWrap::once;
    // If the state can't be replaced, this leaves before the animator is touched.
    if (!controller->replaceStateClip(animationLayerName, actionNameToReplace, newAnimationClip, newAnimationSpeed,
                                      loops))
        return;
    // An animator that has started already takes the new state at once.
    mainAnimator->setController(nullptr);
    mainAnimator->setController(controller);
    Log::info("The state {} of {} plays {}", actionNameToReplace, controller->assetPath(),
              newAnimationClip->assetPath());
}

}
