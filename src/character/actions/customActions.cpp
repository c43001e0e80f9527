// Starting and stopping the catalogue's actions by name.
#include "character/actions/playerActionSystem.h"

#include "character/controller/playerController.h"

namespace Torvane {

namespace {

// Carries the entry's interrupt settings over to the action that will be offered. Flags are only
// raised here, so where the entry leaves one off, the action keeps its own setting.
void copyInterruptRules(const playerActionSystem::customActionStateInfo& entry, actionSystem& action)
{
    if (entry.useEventOnInterruptedAction) {
        action.useEventOnInterruptedAction = true;
        action.eventOnInterruptedAction = entry.eventOnInterruptedAction;
    }
    if (!entry.canInterruptOtherActionActive) return;

    action.canInterruptOtherActionActive = true;
    // The mode decides which list is copied; the action's other list is left as it was.
    action.useCategoryToCheckInterrupt = entry.useCategoryToCheckInterrupt;
    if (entry.useCategoryToCheckInterrupt)
        action.actionCategoryListToInterrupt = entry.actionCategoryListToInterrupt;
    else
        action.actionListToInterrupt = entry.actionListToInterrupt;
    action.eventOnInterrupOtherActionActive = entry.eventOnInterrupOtherActionActive;
}

}

// Starting

void playerActionSystem::activateCustomAction(std::string actionName)
{
    if (!customActionStatesEnabled || activateCustomActionsPaused) return;

    debugPrint("check action to play {}", actionName);
    // The index is searched in lower case, so callers of this method may write the name in any
    // case.
    const Shared<customActionStateInfo> entry = findCustomAction(Strings::lower(actionName));
    if (!entry) return debugPrint("action not found for {}", actionName);
    if (!entry->stateEnabled) return debugPrint("action not enabled for {}", actionName);

    const bool suitsMode = suitsMovementMode(*entry);
    if (!suitsMode || !meetsConditions(*entry)) return debugPrint("action can not be activated {}", actionName);

    const Ref<actionSystem> mainAction = entry->mainActionSystem;
    if (mainAction) mainAction->categoryName = entry->categoryName;
    currentActionCategoryActive = entry->categoryName;
    if (entry->useProbabilityToActivateAction && !winsDraw(*entry)) return;

    // This has to come before isForced, which reads useCategoryToCheckInterrupt from the action,
    // where the copy has just put it.
    if (mainAction) copyInterruptRules(*entry, *mainAction);
    debugPrint("action can be played {} {}", entry->Name, mainPlayerController->name());

    // Way is made before the offer, so the inputs silenced for the running action are back on by
    // the time the new one is offered.
    if (mainAction && isForced(*entry)) makeWayForForcedAction();
    if (checkCustomActionToActivate(*entry)) playCurrentAnimation();
}

void playerActionSystem::forceActivateCustomAction(std::string actionName)
{
    // The same flag that makeWayForForcedAction raises, set here without asking whether the action
    // counts as forced.
    waitingForNextPlayerInput = true;
    activateCustomAction(std::move(actionName));
}

void playerActionSystem::activateCustomActionByCategoryName(std::string category)
{
    Shared<customActionStateInfo> chosen;
    // The first match is taken outright and each later one replaces it about half the time. Of
    // three matches, the last is therefore kept in about half the calls and the other two in about
    // a quarter each.
    for (const auto& group : customActionStateCategoryInfoList)
        for (const auto& entry : group->actionStateInfoList)
            if (entry->categoryName == category && (!chosen || Random::range(0, 100) > 50)) chosen = entry;

    // Going back through the name repeats the usual checks, so the chosen entry can still be
    // refused.
    if (chosen) activateCustomAction(chosen->Name);
}

// A condition counts only when its check flag is set; an entry with neither flag passes in any
// state.
bool playerActionSystem::meetsConditions(const customActionStateInfo& entry) const
{
    const playerController& controller = *mainPlayerController;
    if (entry.checkLockedCameraState && controller.lockedCameraActive != entry.lockedCameraState) return false;
    return !entry.checkAimingState || controller.isPlayerAiming() == entry.aimingState;
}

bool playerActionSystem::suitsMovementMode(const customActionStateInfo& entry) const
{
    // Without a movement mode, which is any ID below 1, every entry suits. In a mode, an entry
    // needs its ID list switched on and then either the permission for any mode or a variant with
    // the current ID.
    if (currentCustomActionCategoryID < 1) return true;

    if (!entry.useCustomActionCategoryIDInfoList) {
        Log::info("no custom action category id configured for {}", entry.Name);
        return false;
    }
    if (entry.canBeUsedOnAnyCustomActionCategoryID || findVariantForMovementMode(entry)) return true;

    Log::info("custom action category is {} action not found for {}", currentCustomActionCategoryID, entry.Name);
    return false;
}

// Besides drawing, this hands the entry's probability to its main action, if it has one. A
// probability of 0.3 wins on a draw of 30 or less, and 1 wins on every draw.
bool playerActionSystem::winsDraw(const customActionStateInfo& entry)
{
    if (const Ref<actionSystem> action = entry.mainActionSystem) {
        action->useProbabilityToActivateAction = true;
        action->probablityToActivateAction = entry.probablityToActivateAction;
    }
    return entry.probablityToActivateAction * 100 >= Random::range(0, 100);
}

// The entry must have a main action, which the caller checks first. An action that may be forced
// passes at once unless the entry sets canForceInterruptOtherActionActive; in that case the
// interrupt lists are consulted before the answer is given.
bool playerActionSystem::isForced(const customActionStateInfo& entry)
{
    const actionSystem& action = *entry.mainActionSystem;
    if (action.canForceToPlayCustomAction && !entry.canForceInterruptOtherActionActive) return true;

    bool interrupts = false;
    if (entry.canInterruptOtherActionActive && actionActive && currentActionSystem) {
        const Event<>& onInterrupt = entry.eventOnInterrupOtherActionActive;
        interrupts = action.useCategoryToCheckInterrupt
                         ? interruptsByCategory(action, entry.actionCategoryListToInterrupt, onInterrupt)
                         : interruptsByName(entry.actionListToInterrupt, onInterrupt);
    }
    return interrupts || action.canForceToPlayCustomAction;
}

// Clearing pausePlayerActivated makes pausePlayer treat the next action as a fresh start and note
// the character's states anew. The silenced inputs are released before that, or the new action
// would note them as inactive.
void playerActionSystem::makeWayForForcedAction()
{
    if (actionActive) {
        checkIfPauseInputListDuringActionActive(false);
        pausePlayerActivated = false;
        pauseInputListChecked = true;
    }
    waitingForNextPlayerInput = true;
}

// Choosing among an entry's actions

Shared<playerActionSystem::customActionCategoryIDInfo>
playerActionSystem::findVariantForMovementMode(const customActionStateInfo& entry) const
{
    // Null does not mean failure here: callers then fall back on the entry's own action or list.
    if (currentCustomActionCategoryID < 1) return nullptr;
    if (!entry.useCustomActionCategoryIDInfoList || entry.canBeUsedOnAnyCustomActionCategoryID) return nullptr;

    return entry.customActionCategoryIDInfoList.find(
        [&](const auto& variant) { return variant->categoryID == currentCustomActionCategoryID; });
}

// Picks one action from the entry, or null if the slot or list it settles on is empty. For a
// single action, being in the air takes precedence over the movement mode's variant. For a list,
// the variant merely replaces the list that is drawn from.
Ref<actionSystem> playerActionSystem::chooseAction(customActionStateInfo& entry)
{
    const Shared<customActionCategoryIDInfo> variant = findVariantForMovementMode(entry);
    if (!entry.useRandomActionSystemList) {
        debugPrint("Trigger Activate Custom Action function on action system {}", entry.Name);
        if (entry.useActionOnAir && !mainPlayerController->isPlayerOnGround()) return entry.mainActionSystemOnAir;
        return variant ? variant->mainActionSystem : entry.mainActionSystem;
    }

    const auto& choices = variant ? variant->randomActionSystemList : entry.randomActionSystemList;
    if (choices.empty()) return nullptr;

    // The order is followed by entries without an ID list, or, while a movement mode is on, by
    // those allowed in any mode. Other entries get a random pick even if followActionsOrder is
    // set.
    const bool mayFollowOrder = !entry.useCustomActionCategoryIDInfoList ||
                                (currentCustomActionCategoryID >= 1 && entry.canBeUsedOnAnyCustomActionCategoryID);
    if (!mayFollowOrder || !entry.followActionsOrder) return choices[Random::range(0, choices.size())];

    // The stored index may lie outside the list, for instance when a variant has a shorter one.
    // With three choices, 2 plays the last and stores 0, while 5 plays the first and stores 1.
    const int index = choices.hasIndex(entry.currentActionIndex) ? entry.currentActionIndex : 0;
    entry.currentActionIndex = (index + 1) % choices.size();
    return choices[index];
}

/// Offers one of the entry's actions. Tells whether it had one.
bool playerActionSystem::checkCustomActionToActivate(customActionStateInfo& entry)
{
    debugPrint("current custom action to check {}", entry.Name);
    const Ref<actionSystem> action = chooseAction(entry);
    if (!action) {
        Log::warning("WARNING: the custom action {} has no action system to play", entry.Name);
        return false;
    }

    action->activateCustomAction(playerTransform->object());
    currentCustomActionName = entry.Name;
    customActionActive = true;
    return true;
}

// Stopping

void playerActionSystem::stopCustomAction(std::string actionName)
{
    // A request that arrives while an action is already ending is dropped, so the ending is not
    // entered a second time from here.
    if (!endingAction && makeCurrentToStop(actionName)) endAction(Ending::stopped);
}

/// Offers the entry's action once more, so that it is the one to end. Tells whether there is anything to stop.
bool playerActionSystem::makeCurrentToStop(std::string_view actionName)
{
    if (!customActionStatesEnabled) return false;

    const Shared<customActionStateInfo> entry = findCustomAction(Strings::lower(actionName));
    if (!entry || !entry->stateEnabled || !meetsConditions(*entry)) return false;

    // Empty references go first; otherwise an entry without a main action could match one of them
    // and seem to be stored.
    actionSystemListStoredToPlay.removeIf([](Ref<actionSystem> stored) { return !stored; });
    const bool stored = actionSystemListStoredToPlay.contains(entry->mainActionSystem);
    if (!actionActive && !stored) return false;

    // Noted before the offer, which can change what is waiting; the note decides below what is put
    // back.
    const Ref<actionSystem> waitingBefore = actionFoundWaitingResume;
    // An action that is merely stored is not running yet, so it is made the active one before it
    // is ended.
    if (!actionActive) setPlayerActionActive(entry->mainActionSystem);
    checkCustomActionToActivate(*entry);
    if (stored) actionSystemListStoredToPlay.remove(entry->mainActionSystem);

    // If this offer was left waiting, the end would start the very action that is being stopped.
    if (waitingBefore)
        makeWait(waitingBefore);
    else
        removeActionFoundWaitingToPlayerResume();
    return true;
}

// Changing entries

void playerActionSystem::setCustomActionTransform(std::string_view actionName, Ref<Transform> newTransform)
{
    const Shared<customActionStateInfo> entry = findCustomAction(actionName);
    if (!entry || !entry->stateEnabled) return;

    const Shared<customActionCategoryIDInfo> variant = findVariantForMovementMode(*entry);
    if (entry->useRandomActionSystemList) {
        // The pick is made later, when the action is activated, so each candidate has to receive
        // the transform. The variant is found in the same way as in chooseAction, which keeps the
        // two on the same list.
        for (const auto action : variant ? variant->randomActionSystemList : entry->randomActionSystemList)
            if (action) action->setCustomActionTransform(newTransform);
    } else if (const auto action = variant ? variant->mainActionSystem : entry->mainActionSystem) {
        action->setCustomActionTransform(newTransform);
    }
}

void playerActionSystem::enableOrDisableCustomActionByName(std::string_view actionName, bool state)
{
    // A disabled entry is refused by starting, by stopping and by setCustomActionTransform alike.
    // An unknown name changes nothing.
    if (const auto entry = findCustomAction(actionName)) entry->stateEnabled = state;
}

}
