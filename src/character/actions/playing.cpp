// Playing a step, moving and timing it in the animation pass, and what follows its end.
#include "character/actions/playerActionSystem.h"

#include "ai/navigation/AINavMesh.h"
#include "character/controller/playerController.h"

namespace Torvane {

namespace {

constexpr float actionIDLifetime = 0.1f;  ///< Seconds, with `removeActionIDValueImmediately`.

/// Holds a flag up for a scope, even one that a fault ends.
class RaisedFlag {
public:
    // The flag is lowered on exit rather than put back to its earlier value, so scopes on the same
    // flag must not nest. endAction keeps this by returning early while endingAction is up.
    explicit RaisedFlag(bool& target) : flag(target) { flag = true; }
    ~RaisedFlag() { flag = false; }

private:
    bool& flag;
};

}

// Entry point for one step, reached again from endStep for each following step. It records what
// the end will need, fires the start events, then either walks first or goes straight to
// activateAnimation.
void playerActionSystem::playAnimation()
{
    const Ref<actionSystem> action = currentActionSystem;
    const Shared<Step> step = currentActionInfo;
    if (!action) return;

    // In third person every action passes. In first person one of three flags is enough: the
    // action works in that view, it switches the view itself, or the system switches the view for
    // any action.
    const bool suitsView = !mainPlayerController->isPlayerOnFirstPerson() || action->actionsCanBeUsedOnFirstPerson ||
                           action->changeCameraViewToThirdPersonOnAction ||
                           changeCameraViewToThirdPersonOnActionOnAnyAction;
    if (!suitsView) {
        return debugPrint("The action system is only used on third person for now. In the next update, the actions "
                          "will be done in first person as well");
    }

    // Must come before the next line, which may stand the character up; read afterwards,
    // restoreStance would get the wrong stance back.
    if (step->setPreviousCrouchStateOnActionEnd) playerCrouchingPreviously = mainPlayerController->isCrouching();
    if (step->getUpIfPlayerCrouching) mainPlayerController->setCrouchState(false);

    eventBeforeStartAction();
    action->checkSendCurrentPlayerOnEvent(playerTransform->object());

    navmeshUsedOnAction = false;
    // A walk target is used on one side of the animation only. Without useWalkAtTheEndOfAction the
    // walk comes first; with it the animation starts now and endStep asks for the walk.
    if (step->usePlayerWalkTarget && !step->useWalkAtTheEndOfAction)
        setPlayerWalkState(false);
    else
        activateAnimation();

    if (usingAINavmesh && step->pauseAIOnActionStart) mainAINavmesh->pauseAI(true);
    action->checkEventOnStartAction();
}

// Resets the per-step flags and hands the step to the approach routine. Until startAction and
// playingAnimation are raised again, the animation pass neither runs the clock nor applies root
// motion.
void playerActionSystem::activateAnimation()
{
    const Shared<Step> step = currentActionInfo;
    if (!currentActionSystem) return;

    // An interrupted step's clock must not end this one while it is still getting into place.
    startAction = false;
    playingAnimation = false;
    // Restarting replaces an approach still running for an earlier step, so two of them never
    // steer the character at once.
    restart(approachRoutine, approachAndAnimate(step));
    pausePlayer();
    currentAnimationChecked = false;
    waitingForNextPlayerInput = false;

    if (step->useMovingPlayerToPositionTarget) movePlayerToPositionTarget(step->matchTargetTransform);
}

// The animation pass

void playerActionSystem::OnAnimatorMove()
{
    if (!actionActivatedOnFirstPerson) updateOnAnimatorMove();
}

// Each pass does three things in order: clears the action ID, moves or turns the character, then
// checks the clock. The clock comes last because it may end the step and change currentActionInfo,
// which step refers to.
void playerActionSystem::updateOnAnimatorMove()
{
    if (!actionActive) return;

    const Step& step = *currentActionInfo;
    if (step.useActionID) clearSpentActionID();

    // A step that uses movement never takes its position from the animation; at most it is turned.
    // Root motion also waits while the character is being moved to a position target, since both
    // would write its position.
    if (step.actionUsesMovement) {
        if (step.adjustRotationDuringMovement) turnTowardsTarget();
    } else if (playingAnimation && !movingPlayerToPositionTargetActive) {
        applyRootMotion();
    }

    if (startAction && !currentAnimationChecked) updateStepClock();
}

void playerActionSystem::clearSpentActionID()
{
    const Step& step = *currentActionInfo;
    // The timed way does not wait for the animator to reach the state. With a start at 20.0 the ID
    // is cleared on the first pass after 20.1; otherwise it stands until the layer is in the
    // step's state.
    const bool expired =
        step.removeActionIDValueImmediately && Time::now() > lastTimeAnimationPlayed + actionIDLifetime;
    if (expired || mainAnimator->currentStateInfo(actionsLayerIndex).isName(step.actionName))
        mainAnimator->setInteger(actionIDAnimatorID, 0);
}

void playerActionSystem::applyRootMotion()
{
    const Step& step = *currentActionInfo;
    if (step.adjustPlayerPositionRotationDuring) {
        if (step.matchTargetTransform) matchTarget();

        // Rotation is written here only when target matching has no rotation weight. With any
        // other weight this method leaves the rotation alone.
        if (step.matchTargetRotationWeightMask == 0) {
            if (step.matchPlayerRotation)
                turnTowardsTarget();
            else
                playerTransform->setRotation(mainAnimator->rootRotation());
        }
    }
    // In first person the rotation above still applies, but position and velocity stay untouched.
    if (actionActivatedOnFirstPerson) return;

    playerTransform->setPosition(mainAnimator->rootPosition());

    // The controller has turned the same motion into velocity, which would cover the distance a second time.
    const playerController& controller = *mainPlayerController;
    // Velocity is kept only for an airborne character whose action may happen in the air, so that
    // its flight goes on. Otherwise it is replaced by the extra push, or by zero when there is
    // none.
    if (controller.playerOnGround || !controller.actionCanHappenOnAir) {
        const bool pushed = controller.addExtraCharacterVelocityActive;
        mainRigidbody->setVelocity(pushed ? controller.currentExtraCharacterVelocity : Vec3::zero);
    }
}

void playerActionSystem::matchTarget()
{
    // The pass calls this repeatedly, so a match already under way is left to finish instead of
    // being requested again.
    if (mainAnimator->isMatchingTarget() || mainAnimator->isInTransition(actionsLayerIndex)) return;

    const Step& step = *currentActionInfo;
    // Looping makes the normalized time grow past 1, while the match window lies within one cycle.
    // With an end value of 0.5, a time of 2.3 becomes 0.3 and still requests a match; 2.7 becomes
    // 0.7 and is too late.
    const float timeInCycle = Math::repeat(mainAnimator->currentStateInfo(actionsLayerIndex).normalizedTime, 1);
    if (timeInCycle > step.matchEndValue) return;

    mainAnimator->matchTarget({.position = step.matchTargetTransform->position(),
                               .rotation = step.matchTargetTransform->rotation(),
                               .part = step.mainAvatarTarget,
                               .positionWeight = step.matchTargetPositionWeightMask,
                               .rotationWeight = step.matchTargetRotationWeightMask,
                               .startTime = step.matchStartValue,
                               .endTime = step.matchEndValue,
                               .layer = actionsLayerIndex});
}

void playerActionSystem::turnTowardsTarget()
{
    const Step& step = *currentActionInfo;
    if (!step.playerTargetTransform) return;

    // Each call covers a share of the remaining turn, so the motion slows as it nears the target.
    // Speed 10 with a physics step of 0.02 gives 0.2: about 100 degrees left becomes 80, then 64.
    playerTransform->setRotation(Quat::lerp(playerTransform->rotation(), step.playerTargetTransform->rotation(),
                                            step.matchPlayerRotationSpeed * Time::physicsStep()));
}

// The end of a step

/// Seconds, with the animator at its usual speed.
float playerActionSystem::stepLength() const
{
    const Step& step = *currentActionInfo;
    const float duration = actionActivatedOnFirstPerson ? step.actionDurationOnFirstPerson : step.animationDuration;
    // A 2 second animation at speed 0.5 takes 4 seconds. A speed of zero or less leaves the
    // duration unscaled, which also avoids a division by zero.
    return step.animationSpeed > 0 ? duration / step.animationSpeed : duration;
}

void playerActionSystem::updateStepClock()
{
    float length = stepLength();
    const float playbackSpeed = mainAnimator->speed();
    // With the animator stopped, the start time moves along with the game clock, so the elapsed
    // time stands still. A slowed animator stretches the length instead, 2 seconds at 0.5 becoming
    // 4; one faster than normal does not shorten it.
    if (playbackSpeed <= 0)
        lastTimeAnimationPlayed += Time::delta();
    else if (playbackSpeed < 1)
        length /= playbackSpeed;

    // Started at 10 with length 2 and delay 0.5, the step ends on the first pass after 12.5.
    const float overtime = Time::now() - (lastTimeAnimationPlayed + length + currentActionInfo->delayToPlayAnimation);
    if (overtime <= 0) return;

    debugPrint("Animation duration {}", overtime);
    // Both flags change before endStep, which may start the next step at once. Raised afterwards,
    // currentAnimationChecked would keep that new step's clock from ever running.
    currentAnimationChecked = true;
    startAction = false;
    endStep();
}

// Decides what follows a step: the end of the action, a closing walk, a wait for input, the next
// step, or staying in the current state.
void playerActionSystem::endStep()
{
    // Holds the finished step, as selectStep and endAction may replace the current one.
    const Shared<Step> step = currentActionInfo;
    if (!currentActionSystem) return endAction(Ending::completed);

    if (step->resumePlayerAfterAction) {
        debugPrint("resume player action action state reached, checking next state");
        const bool walksAway = step->usePlayerWalkTarget && step->useWalkAtTheEndOfAction;
        return walksAway ? setPlayerWalkState(true) : endAction(Ending::completed);
    }

    if (step->increaseActionIndexAfterComplete) {
        // With three steps, index 1 moves on to 2, while index 2 has no successor and ends the
        // action. A step with stayInState keeps its index and does not end.
        if (currentActionSystem->actionInfoList.hasIndex(currentActionInfoIndex + 1)) {
            ++currentActionInfoIndex;
        } else if (!step->stayInState) {
            Log::warning("WARNING: the action {} has no step after {}", currentActionSystem->name(), step->Name);
            return endAction(Ending::completed);
        }
    }

    // The index has already advanced here, so the awaited input concerns the next step. Without
    // increaseActionIndexAfterComplete the index is unchanged and the same step is selected again.
    if (step->waitForNextPlayerInteractionButtonPress)
        waitingForNextPlayerInput = true;
    else if (!step->stayInState && selectStep(currentActionInfoIndex))
        playAnimation();
}

// The end of an action

void playerActionSystem::stopAllActions()
{
    // Events fired while an action is ending may call back into this method; endingAction turns
    // such calls away. A walk or turn into place counts as something to stop even before
    // actionActive is up.
    if (endingAction || (!actionActive && !walkingToDirectionActive && !rotatingTowardFacingDirection)) return;

    actionSystemListStoredToPlay.clear();
    stopCheckActionEventInfoList();
    // makeCurrentToStop is called only for a running custom action, and its result then decides
    // whether endAction follows. In the other cases the end always follows.
    const bool resumes = !customActionActive || !actionActive || makeCurrentToStop(currentCustomActionName);

    // Before the end, which may start the next action and with it new routines.
    stopStepRoutines();
    if (resumes) endAction(Ending::stopped);
}

void playerActionSystem::stopStepRoutines()
{
    stopCheckSetObjectParent();
    stopRoutine(approachRoutine);
    stopSetPlayerWalkState();
    stopMovePlayerOnDirectionCorotuine();
}

/// Resumes the character and clears up after the action. Only then may another one start.
void playerActionSystem::endAction(Ending ending)
{
    // Kept for the chaining below, because the cleanup may clear currentActionSystem first.
    const Ref<actionSystem> action = currentActionSystem;
    if (endingAction || !currentActionInfo) return;

    bool removed = false;
    {
        const RaisedFlag holdOffersBack(endingAction);

        // An action stopped on its way into place must not go on to play on a free character.
        stopRoutine(approachRoutine);
        rotatingTowardFacingDirection = false;

        resumePlayer();
        // A stopped action fires its stop event and keeps its step index; only a completed one can
        // return to the first step. The current step is tested again because events in
        // resumePlayer may have cleared it.
        if (ending == Ending::stopped)
            checkIfEventOnStopAction();
        else if (currentActionInfo && currentActionInfo->resetActionIndexAfterComplete)
            returnToFirstStep();

        checkDestroyAction();
        removed = checkRemoveAction();
    }

    // The flag is down again by now, so the actions started below can themselves end or be
    // stopped. A chained action goes first, then a waiting one; a stored one is tried only if
    // neither left an action active.
    const bool chains = removed && action && action->activateCustomActionAfterActionComplete;
    if (chains) activateCustomAction(action->customActionToActiveAfterActionComplete);
    takeWaitingAction();
    if (removed && !chains && !actionActive) returnToStoredAction();
}

void playerActionSystem::returnToFirstStep()
{
    if (currentActionSystem) currentActionSystem->resetCurrentActionInfoIndex();
    selectStep(0);
}

void playerActionSystem::checkDestroyAction()
{
    if (!currentActionInfo || !currentActionInfo->destroyActionOnEnd) return;

    if (currentActionSystem) currentActionSystem->destroyAction();
    clearCurrentAction();
}

/// Tells whether the action was removed.
bool playerActionSystem::checkRemoveAction()
{
    if (!currentActionInfo || !currentActionInfo->removeActionOnEnd) return false;

    if (currentActionSystem) currentActionSystem->removePlayerFromList(playerTransform->object());
    debugPrint("remove action finished {} {}", currentActionName, mainPlayerController->name());
    clearCurrentAction();
    return true;
}

void playerActionSystem::takeWaitingAction()
{
    if (!actionFoundWaitingToPlayerResume) return;

    // Copied before the offer is withdrawn, since both members belong to it. A dead character
    // loses the offer rather than keeping it for later.
    const Ref<actionSystem> action = actionFoundWaitingResume;
    const bool play = playWaitingAction;
    removeActionFoundWaitingToPlayerResume();
    if (mainPlayerController->isDead) return;

    debugPrint("action waiting for resume to being activated");
    setPlayerActionActive(action);
    // The action plays only if it really became the current one.
    if (play && currentActionSystem == action) playCurrentAnimation();
}

void playerActionSystem::returnToStoredAction()
{
    // Drops entries whose object is gone, so that the first one left can be dereferenced.
    actionSystemListStoredToPlay.removeIf([](Ref<actionSystem> stored) { return !stored; });
    if (actionSystemListStoredToPlay.empty()) return;

    const Ref<actionSystem> stored = actionSystemListStoredToPlay.first();
    // Only the first entry is considered; if it does not want to be stored, later ones are not
    // tried.
    if (!stored->addActionToListStoredToPlay) return;

    if (stored->playActionAutomaticallyIfStoredAtEnd)
        activateCustomAction(stored->firstStepName());
    else
        setPlayerActionActive(stored);
}

}
