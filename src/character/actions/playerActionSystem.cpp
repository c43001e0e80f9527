// Taking an offered action, and deciding whether and when it may play.
#include "character/actions/playerActionSystem.h"

#include "ai/navigation/AINavMesh.h"
#include "character/controller/playerController.h"
#include "character/playerComponentsManager.h"
#include "core/utilities/objects.h"
#include "devices/interaction/usingDevicesSystem.h"

namespace Torvane {

namespace {

constexpr float movingTolerance = 0.4f;  ///< Of the movement input.
constexpr std::string_view notCurrentDevice =
    "object not found or is not the current one to use in the using devices system";

}

Ref<playerActionSystem> playerActionSystem::of(Ref<SceneObject> character)
{
    const auto registry = componentOf<playerComponentsManager>(character);
    return registry ? registry->mainPlayerActionSystem : nullptr;
}

// usingAINavmesh is only ever raised here, so a value set beforehand survives without a
// mainAINavmesh. The look-up list is built only if it is still empty, so one prepared at design
// time is kept.
void playerActionSystem::onStart()
{
    pausePlayerActivated = false;
    if (mainAINavmesh) usingAINavmesh = true;
    if (customActionStateInfoDictionaryList.empty()) updateActionList(true);
}

// Drives an action once it has been taken. While it is active, only the airborne check runs for
// it; before that, a start left pending by setPlayerActionActive or playCurrentAnimation is
// retried in each step until checkConditionsToPlayAnimation agrees.
void playerActionSystem::onPhysicsStep()
{
    if (!initialStateChecked) {
        // Set before the start, so that the initial action is tried once, whether or not it is
        // accepted.
        initialStateChecked = true;
        if (setInitialActionSystem) startInitialAction();
    }

    if (actionFound) {
        if (actionMovementInputActive) getInputValuesForActionSystem();

        if (actionActive) {
            if (currentActionInfo && currentActionInfo->stopActionIfPlayerIsOnAir) stopIfAirborneTooLong();
        } else if (checkConditionsActive && checkConditionsToPlayAnimation()) {
            // Cleared first, or the next physics step could start the same animation again.
            checkConditionsActive = false;
            playAnimation();
        }

        if (actionActivatedOnFirstPerson) updateOnAnimatorMove();
    }

    // Outside the actionFound block, because this flag asks for the input even when no action is
    // current.
    if (readInputValuesForActionSystemActiveState) getInputValuesForActionSystem();
}

// The custom name wins when both ways are set up; initialActionSystemToSet is then ignored.
void playerActionSystem::startInitialAction()
{
    if (useInitialCustomActionName)
        activateCustomAction(initialCustomActionName);
    else if (initialActionSystemToSet)
        initialActionSystemToSet->activateCustomAction(playerTransform->object());
}

// The clock restarts in each step spent on the ground. With a delay of 0.5 and the last ground
// contact at 10.0, the action is stopped in the first step later than 10.5. The caller must have
// checked currentActionInfo.
void playerActionSystem::stopIfAirborneTooLong()
{
    playerOnGround = mainPlayerController->isPlayerOnGround();
    if (playerOnGround)
        lastTimePlayerOnGround = Time::now();
    else if (Time::now() > lastTimePlayerOnGround + currentActionInfo->delayToStopActionIfPlayerIsOnAir)
        stopAllActions();
}

// Offers

void playerActionSystem::setPlayerActionActive(Ref<actionSystem> action)
{
    // An action without a current step is dropped here, since everything below reads that step.
    if (!action || !action->getCurrentactionInfo()) return;
    if (endingAction) return makeWait(action);
    if (actionActive) {
        if (!takesOverFromCurrentAction(*action)) return;
        // The new action pauses the character by its own step and resumes him by it at its end, so what only the
        // step cut short had paused (his legs, his actions' keys, the camera's turn, the AI's navigation) would stay
        // paused for good: the step cut short gives it back first.
        if (const Shared<Step> cutShort = currentActionInfo) {
            const bool alive = !mainPlayerController->isDead;
            resumeControls(*cutShort, alive);
            // Pausing the AI's navigation is undone only if this step asked for it, and not for a
            // dead or ragdolled character, who must not start walking.
            const bool navigationPaused = usingAINavmesh && cutShort->pauseAIOnActionStart;
            if (alive && navigationPaused && !mainPlayerController->ragdollCurrentlyActive)
                mainAINavmesh->pauseAI(false);
        }
        // Nor does a whole-body action cut short by one of the arms alone get an end of its own: its state would
        // hold the Actions layer over the legs, and the walk that navigation or the keys ask for would take him
        // nowhere.
        if (currentActionSystem && !currentActionSystem->animationUsedOnUpperBody && action->animationUsedOnUpperBody)
            mainAnimator->setBool(actionActiveAnimatorID, false);
    }

    // Done before the new action becomes current, so that it does not begin with input gathered
    // for the previous one.
    clearMovementInput();
    makeCurrent(action);

    const Shared<Step> step = currentActionInfo;
    // canPlayAnimation comes first, so distance and angle are measured even for a step that waits
    // for a button or an event. Such a step stays current and is played later through
    // playCurrentAnimation.
    const bool startsByItself = canPlayAnimation() && !step->animationTriggeredByExternalEvent &&
                                !step->useInteractionButtonToActivateAnimation;
    // The start is handed to onPhysicsStep, which plays the step once its movement condition
    // holds.
    if (startsByItself && step->checkConditionsToStartActionOnUpdate) {
        checkConditionsActive = true;
        return;
    }

    if (startsByItself) playAnimation();
    if (useEventOnActionDetected) eventOnActionDetected();
    debugPrint("{}{}", startsByItself ? "Animation can be played " : "Animation can't be played ", currentActionName);
}

/// An action that may not is left waiting.
bool playerActionSystem::takesOverFromCurrentAction(actionSystem& action)
{
    debugPrint("action active, checking state for new action {}", action.name());
    // Offering the running action again changes nothing: it is neither restarted nor left waiting
    // to run a second time.
    if (currentActionSystem == &action) {
        debugPrint("{} is already the current action system, avoiding to activate it again", action.name());
        return false;
    }

    // canStopPreviousAction settles it alone, with no list consulted and no interruption event
    // fired. Otherwise the new action needs both the permission and a current action to compare
    // with; if there is none, it waits.
    bool interrupts = action.canStopPreviousAction;
    if (!interrupts && action.canInterruptOtherActionActive && currentActionSystem) {
        const Event<>& onInterrupt = action.eventOnInterrupOtherActionActive;
        interrupts = action.useCategoryToCheckInterrupt
                         ? interruptsByCategory(action, action.actionCategoryListToInterrupt, onInterrupt)
                         : interruptsByName(action.actionListToInterrupt, onInterrupt);
    }

    if (interrupts) {
        // Ends the schedule of timed events of the step being cut short, which would otherwise go
        // on firing during the new action.
        stopCheckActionEventInfoList();
    } else {
        makeWait(&action);
        debugPrint("current Action Can't be Stopped {}", currentActionName);
    }
    return interrupts;
}

// Matches the running action's category against the new action's list: with "Sit" running, a list
// of "Sit" and "Lie" interrupts it. The caller guarantees that currentActionSystem is set.
bool playerActionSystem::interruptsByCategory(const actionSystem& action, const List<std::string>& categories,
                                              Event<> onInterrupt)
{
    // Held locally because the event's listeners may change currentActionSystem. It is tested
    // again after they have run, as they may also have removed the running action.
    const Ref<actionSystem> running = currentActionSystem;
    if (!categories.contains(running->categoryName)) return false;

    debugPrint("action {} can force stop {} by category {}", action.name(), currentActionName, running->categoryName);
    onInterrupt();
    if (running) running->checkEventOnInterruptedAction();
    return true;
}

// Compares with the name of the current step, not with that of the action or its object, so an
// action of several steps can be interruptible in some of them only.
bool playerActionSystem::interruptsByName(const List<std::string>& stepNames, Event<> onInterrupt)
{
    if (!stepNames.contains(currentActionName)) return false;

    onInterrupt();
    return true;
}

// There is a single waiting place, so a later offer replaces an earlier one. The request to play
// is cleared with it, because it was meant for the action that waited before.
void playerActionSystem::makeWait(Ref<actionSystem> action)
{
    actionFoundWaitingToPlayerResume = true;
    actionFoundWaitingResume = action;
    playWaitingAction = false;
}

void playerActionSystem::removeActionFoundWaitingToPlayerResume()
{
    actionFoundWaitingToPlayerResume = false;
    actionFoundWaitingResume = nullptr;
    playWaitingAction = false;
}

void playerActionSystem::makeCurrent(Ref<actionSystem> action)
{
    currentActionSystem = action;
    // Clearing precedes adding, so an action with both flags ends up as the sole entry of the
    // list.
    if (action->clearAddActionToListStoredToPlay) actionSystemListStoredToPlay.clear();
    if (action->addActionToListStoredToPlay) actionSystemListStoredToPlay.addOnce(action);

    currentActionSystemGameObject = action->object();
    currentActionSystemTransform = action->actionTransform ? action->actionTransform : action->transform();
    // The index is copied from the action once; from here on the character advances its own.
    selectStep(action->getCurrentActionInfoIndex());
    debugPrint("Assigning new current action info {}", currentActionName);

    actionFound = true;
    // A start still pending belonged to the previous action and must not trigger this one.
    checkConditionsActive = false;
}

/// Changes nothing, and says so, when the current action has no such step.
bool playerActionSystem::selectStep(int index)
{
    if (!currentActionSystem || !currentActionSystem->actionInfoList.hasIndex(index)) return false;

    // Index, step and name change together, and only after the index has been checked, so they
    // keep describing the same step.
    currentActionInfoIndex = index;
    currentActionInfo = currentActionSystem->actionInfoList[index];
    currentActionName = currentActionInfo->Name;
    return true;
}

void playerActionSystem::clearCurrentAction()
{
    // While the character is still paused, actionFound stays true with no step behind it. That is
    // why onPhysicsStep tests currentActionInfo before using it.
    if (!actionActive) actionFound = false;
    currentActionSystem = nullptr;
    currentActionSystemGameObject = nullptr;
    currentActionInfo = nullptr;
    currentActionName.clear();
}

void playerActionSystem::setPlayerActionDeactivate(Ref<actionSystem> action)
{
    // Even while another runs: it must not start after the character has left its trigger.
    if (actionFoundWaitingResume == action) removeActionFoundWaitingToPlayerResume();
    // A running action is not ended by leaving its trigger, and the stored list is left alone as
    // well.
    if (actionActive) return;

    // Entries whose action no longer exists are dropped along with the given one.
    actionSystemListStoredToPlay.removeIf([&](Ref<actionSystem> stored) { return !stored || stored == action; });
    // The references to the action remain. The cleared flag is what makes playCurrentAnimation
    // refuse and onPhysicsStep stop retrying a pending start.
    actionFound = false;
}

// Unlike the overload with an action, this keeps the waiting action and the stored list.
void playerActionSystem::setPlayerActionDeactivate()
{
    if (!actionActive) actionFound = false;
}

void playerActionSystem::resetAllActionStates()
{
    // Must come before clearCurrentAction below, which drops actionFound only when no action is
    // active.
    actionActive = false;
    waitingForNextPlayerInput = false;
    actionMovementInputActive = false;
    playingAnimation = false;
    // With this cleared, the next pause records the character's state afresh instead of relying on
    // what was noted for the forgotten action.
    pausePlayerActivated = false;
    pausePlayerInputDuringWalk = false;
    pausedInputList.clear();
    currentAnimationChecked = false;
    startAction = false;
    carryingWeaponsPreviously = false;
    usingPowersPreviosly = false;
    customActionActive = false;
    dropGrabbedObjectsOnActionActivatedPreviously = false;
    currentActionCategoryActive.clear();
    previousCameraStateName.clear();

    removeActionFoundWaitingToPlayerResume();
    clearCurrentAction();
    currentActionSystemTransform = nullptr;
}

// Conditions

bool playerActionSystem::canPlayAnimation()
{
    // Needs both a current action and a current step, which reasonNotToPlay reads without
    // checking.
    const std::string_view refusal = reasonNotToPlay();
    if (refusal.empty())
        debugPrint("{} can play animation {}", playerTransform->name(), currentActionName);
    else
        debugPrint("{}", refusal);

    debugPrint("Result of check if can play animation {}", toText(refusal.empty()));
    return refusal.empty();
}

/// Empty when there is none.
std::string_view playerActionSystem::reasonNotToPlay()
{
    // The first failing test gives the reason. Distance and angle come last, so after an earlier
    // refusal their fields still hold the values of a previous check.
    const Step& step = *currentActionInfo;
    const playerController& controller = *mainPlayerController;

    if (!controller.canRagdollMove) return "can't play animation for ragdoll";
    if (step.checkIfPlayerOnGround && !controller.isPlayerOnGround()) return "can't play animation for ground";
    if (step.checkPlayerToNotCrouch && controller.isCrouching()) return "can't play animation for crouch";
    if (step.checkIfPlayerCanGetUpFromCrouch && !controller.playerCanGetUpFromCrouch())
        return "can't play animation for not getting up";
    if (!isCloseEnough()) return "can't play animation for distance";
    if (!isFacingTheRightWay()) return "can't play animation for angle";
    return {};
}

bool playerActionSystem::isCloseEnough()
{
    // Despite its name, the setting is the greatest distance allowed: with 2, a character at 2.0
    // may start and one at 2.1 may not. With usingAINavmesh, distance is no reason to refuse.
    if (!currentActionSystem->useMinDistanceToActivateAction || usingAINavmesh) return true;

    currentDistanceToTarget = Vec3::distance(currentActionSystemTransform->position(), playerTransform->position());
    return currentDistanceToTarget <= currentActionSystem->minDistanceToActivateAction;
}

bool playerActionSystem::isFacingTheRightWay()
{
    const actionSystem& action = *currentActionSystem;
    // With usingAINavmesh the step decides whether the angle matters, otherwise the action does.
    // The limit itself comes from the action either way.
    const bool applies =
        usingAINavmesh ? currentActionInfo->checkUseMinAngleToActivateAction : action.useMinAngleToActivateAction;
    if (!applies) return true;

    // Compares the two forward directions, so 0 means facing the same way as the target, not
    // looking at it. The sign is ignored by the test.
    currentAngleWithTarget =
        Vec3::signedAngle(playerTransform->forward(), currentActionSystemTransform->forward(), playerTransform->up());
    if (Math::abs(currentAngleWithTarget) <= action.minAngleToActivateAction) return true;
    if (!action.checkOppositeAngle) return false;

    // Folds the angle around the opposite direction. With a limit of 30, an angle of -170 fails
    // the first test, becomes 180 - 170 = 10 here and passes. The field then keeps the folded
    // value.
    currentAngleWithTarget = 180 - Math::abs(currentAngleWithTarget);
    return currentAngleWithTarget <= action.minAngleToActivateAction;
}

// Only movement is tested on each retry; ground, crouch, distance and angle were tested when the
// start was requested. A step that does not need movement starts at the next physics step.
bool playerActionSystem::checkConditionsToPlayAnimation() const
{
    if (!actionFound || !currentActionInfo) return false;

    const bool needsMovement =
        currentActionInfo->checkConditionsToStartActionOnUpdate && currentActionInfo->playerMovingToStartAction;
    return !needsMovement || mainPlayerController->isPlayerMoving(movingTolerance);
}

// Presses and calls

void playerActionSystem::playCurrentAnimation()
{
    // The ending action must finish its clean-up first. A press in this time is remembered only if
    // an action is waiting to take over.
    if (endingAction) {
        playWaitingAction = actionFoundWaitingToPlayerResume;
        return;
    }
    if (!actionFound || !currentActionSystem || !canPlayAnimation()) return;
    // Ignores repeated presses, which would otherwise restart the step that is playing.
    if (actionActive && !waitingForNextPlayerInput) return;

    // A step that starts by itself is not played by a press, except with usingAINavmesh.
    const bool playsOnRequest = currentActionInfo->useInteractionButtonToActivateAnimation ||
                                currentActionInfo->animationTriggeredByExternalEvent || usingAINavmesh;
    if (!playsOnRequest) return;

    if (waitingForNextPlayerInput) {
        if (actionActive) {
            // Lifts the input pause of the step before, unless that has been done already, and
            // lets the next step pause the character anew.
            if (!pauseInputListChecked) checkIfPauseInputListDuringActionActive(false);
            pausePlayerActivated = false;
        }
        pauseInputListChecked = false;
        // forcePlayCurrentAnimation changes only the index, so the step and its name are brought
        // into line with it here.
        selectStep(currentActionInfoIndex);
    }

    if (currentActionInfo->checkConditionsToStartActionOnUpdate)
        checkConditionsActive = true;
    else
        playAnimation();
}

// Jumps to a step by pretending that the action waits for its next input, which gets past the
// guard against repeated presses. The conditions of canPlayAnimation still apply. Without a
// current action, playCurrentAnimation returns early.
void playerActionSystem::forcePlayCurrentAnimation(int stepIndex)
{
    if (currentActionSystem && !currentActionSystem->actionInfoList.hasIndex(stepIndex))
        return Log::warning("WARNING: the action {} has no step {}", currentActionSystem->name(), stepIndex);

    currentActionInfoIndex = stepIndex;
    waitingForNextPlayerInput = true;
    playCurrentAnimation();
}

void playerActionSystem::inputPlayCurrentAnimation()
{
    const Ref<SceneObject> device = currentActionSystemGameObject;
    // Without a devices system, or while another device is the one to use, the press does nothing,
    // so one button cannot set off an action that merely lies nearby.
    const bool inUse = device && mainUsingDevicesSystem && mainUsingDevicesSystem->existInDeviceList(device) &&
                       mainUsingDevicesSystem->isCurrentDeviceToUseFound(device);
    if (!inUse) return debugPrint("{}", notCurrentDevice);

    debugPrint("pressing button to play current animation");
    playCurrentAnimation();
}

// Skips the device test only; playCurrentAnimation still applies its own conditions.
void playerActionSystem::inputPlayCurrentAnimationWithoutCheckingIfExistsOnaDeviceList()
{
    if (!currentActionSystemGameObject) return debugPrint("{}", notCurrentDevice);

    debugPrint("pressing button to play current animation without checking for devices list");
    playCurrentAnimation();
}

void playerActionSystem::inputCheckIfResumePlayerOnJump()
{
    if (!actionFound || !actionActive || !currentActionInfo->jumpCanResumePlayer) return;

    // The action is stopped before the jump is requested, so that the jump does not reach a
    // character still held by the action.
    stopAllActions();
    mainPlayerController->setJumpActive(true);
}

void playerActionSystem::checkChangeOfView(bool firstPerson)
{
    // Only the change to third person needs the animator reset.
    if (!firstPerson) mainPlayerController->resetAnimator();
}

}
