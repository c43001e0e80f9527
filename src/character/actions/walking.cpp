// Walking the character to a step's target by navigation, before the animation or after it.
#include "character/actions/playerActionSystem.h"

#include "ai/navigation/AINavMesh.h"
#include "ai/point_and_click/playerNavMeshSystem.h"
#include "camera/rig/playerCamera.h"
#include "character/controller/playerController.h"

namespace Torvane {

namespace {

// Seconds between two looks at the navigation, so an arrival may be noticed that much late.
constexpr float walkCheckInterval = 0.6f;
constexpr float aiArrivalDistance = 0.22f;
constexpr float playerArrivalDistance = 0.09f;
constexpr float obstacleAvoidanceDistance = 2;  ///< Any nearer, and the thing walked to would be avoided.

}

void playerActionSystem::setPlayerWalkState(bool playAnimationAtEnd)
{
    // A walk started again before it arrived gives the player's navigation back first: the new walk must find it as
    // it was before the action, or the end of the action would leave point-and-click on.
    if (walkingToDirectionActive && !usingAINavmesh && mainPlayerNavMeshSystem &&
        mainPlayerNavMeshSystem->usingPlayerNavmeshExternally)
        releasePlayerNavigation();
    // The old routine ends before the new one begins, so that two walks do not steer the character
    // at once.
    stopSetPlayerWalkState();
    walkRoutine = startRoutine(walkToTarget(currentActionInfo, playAnimationAtEnd));
}

// This ends the routine and clears its flags but leaves the navigation running. Whoever breaks off
// a walk has to release that too, as setPlayerWalkState does for the player's navigation.
void playerActionSystem::stopSetPlayerWalkState()
{
    stopRoutine(walkRoutine);
    walkingToDirectionActive = false;
    rotatingTowardFacingDirection = false;
}

// The flag decides what follows the walk: when it is true the action ends, and when it is false
// the animation starts. The step is held by value, so it outlives the waits even if
// currentActionInfo changes meanwhile.
Routine playerActionSystem::walkToTarget(Shared<Step> step, bool playAnimationAtEnd)
{
    if (!step) co_return;

    if (step->useRaycastToAdjustTargetTransform) dropOntoGround(step->playerWalkTarget, *step, 0.05f);
    // The animation is over in this case, so gravity and the ground check come back before the
    // character has to walk.
    if (playAnimationAtEnd) {
        playingAnimation = false;
        mainPlayerController->gravityForcePaused = false;
        mainPlayerController->checkOnGroungPaused = false;
    }
    // The member remembers that the input is already paused, so a second walk does not pause it
    // again.
    if (step->pausePlayerInputDuringWalk && !pausePlayerInputDuringWalk) {
        pausePlayerInputDuringWalk = true;
        checkIfPauseInputListDuringActionActive(true);
    }
    if (mainPlayerCamera->isFullBodyAwarenessActive()) prepareViewForWalk(*step);
    allowMovement(*step);

    // Read before startNavigation, which turns strafing off, so that the earlier mode can be given
    // back after the walk.
    const bool strafingBefore = mainPlayerController->isStrafeModeActive();
    // Without a target or a navigation to use, the loop is skipped and the step goes on as if the
    // character had arrived.
    const bool navigates = step->playerWalkTarget && (usingAINavmesh || mainPlayerNavMeshSystem);
    if (navigates) startNavigation(*step);

    for (bool arrived = !navigates; !arrived;) {
        walkingToDirectionActive = true;
        // Waiting before the first check gives the navigation time to take up its target.
        // updateWalk would take one that is not yet following for one that has arrived.
        co_await Wait::seconds(walkCheckInterval);
        arrived = updateWalk(*step);
        co_await Wait::nextFrame();
    }

    if (!step->pauseStrafeState) mainPlayerController->activateOrDeactivateStrafeModeDuringActionSystem(strafingBefore);
    if (navigates) stopNavigation();
    finishWalk(*step);

    if (playAnimationAtEnd)
        endAction(Ending::completed);
    else
        activateAnimation();
}

// Called only in full body awareness and before movement is allowed, so that the view is set up by
// the time the character sets off.
void playerActionSystem::prepareViewForWalk(const Step& step)
{
    if (step.ignorePlayerRotationToCameraOnFBA) {
        mainPlayerCamera->ignorePlayerRotationToCameraOnFBA = ignorePlayerRotationToCameraOnFBA = true;
        mainPlayerController->fullBodyAwarenessActive = false;
    }
    if (currentActionSystem) attachCameraPivotToHead(*currentActionSystem);
    if (step.resetCameraRotationForwardOnFBA) faceCameraForward();
    if (step.pauseHeadTrack) pauseHeadTracking();
}

void playerActionSystem::startNavigation(const Step& step)
{
    // Only one navigation drives a walk, and the AI's comes first. usingAINavmesh may be set only
    // while mainAINavmesh exists, since it is used from here on without a check.
    if (usingAINavmesh)
        startAINavigation(step);
    else
        startPlayerNavigation(step);

    // After the player's navigation, which sets it: the camera stays free to turn during the walk.
    mainPlayerCamera->playerNavMeshEnabled = false;
    mainPlayerController->activateOrDeactivateStrafeModeDuringActionSystem(false);
}

void playerActionSystem::startAINavigation(const Step& step)
{
    AINavMesh& navigation = *mainAINavmesh;
    navigation.useCustomNavMeshSpeed = true;
    navigation.customNavMeshSpeed = step.maxWalkSpeed;
    // stopNavigation leaves the AI paused, so a later walk has to wake it again.
    navigation.pauseAI(false);
    navigation.setTarget(step.playerWalkTarget);
    navigation.targetIsFriendly = false;
    navigation.targetIsObject = true;
    navigation.useCustomMinDistance = true;
    navigation.customMinDistance = aiArrivalDistance;
}

void playerActionSystem::startPlayerNavigation(const Step& step)
{
    playerNavMeshSystem& navigation = *mainPlayerNavMeshSystem;
    // Recorded at the first walk of an action only. A second walk would find the state that the
    // first one left behind and overwrite the one from before the action.
    if (!navmeshUsedOnAction) {
        navmeshUsedOnAction = true;
        navmeshPreviouslyActive = navigation.playerNavMeshEnabled;
    }

    navigation.showCursorPaused = true;
    navigation.usingPlayerNavmeshExternally = true;
    navigation.setPlayerNavMeshEnabledState(true);
    navigation.enableCustomNavMeshSpeed(step.maxWalkSpeed);
    navigation.checkRaycastPositionWithVector3(step.playerWalkTarget->position());
    navigation.enableCustomMinDistance(playerArrivalDistance);
}

/// Tells whether the walk is over.
bool playerActionSystem::updateWalk(const Step& step)
{
    // The target may disappear during the walk, which then counts as over.
    if (!step.playerWalkTarget) return true;
    currentDistanceToTarget = Vec3::distance(step.playerWalkTarget->position(), playerTransform->position());

    // Both navigations have the members used here, so one generic lambda serves them. Arrival is
    // the navigation's own decision, through followingTarget; the distance only switches obstacle
    // detection, which is on at 2.5 from the target and off at 1.5.
    const auto update = [&](auto& navigation) {
        if (step.activateDynamicObstacleDetection)
            navigation.useDynamicObstacleDetection = currentDistanceToTarget >= obstacleAvoidanceDistance;
        currentWalkDirection = navigation.currentMovementDirection;
        return !navigation.followingTarget;
    };
    return usingAINavmesh ? update(*mainAINavmesh) : update(*mainPlayerNavMeshSystem);
}

void playerActionSystem::stopNavigation()
{
    if (!usingAINavmesh) return releasePlayerNavigation();

    mainAINavmesh->removeTarget();
    mainAINavmesh->useCustomNavMeshSpeed = false;
    mainAINavmesh->useCustomMinDistance = false;
    // The AI stays paused after the walk. checkIfEventOnStopAction resumes it if the step asks for
    // that.
    mainAINavmesh->pauseAI(true);
}

void playerActionSystem::releasePlayerNavigation()
{
    // This undoes the settings made in startPlayerNavigation but leaves navmeshUsedOnAction and
    // navmeshPreviouslyActive alone, so the state from before the action is still known
    // afterwards.
    playerNavMeshSystem& navigation = *mainPlayerNavMeshSystem;
    navigation.setPlayerNavMeshEnabledState(false);
    navigation.usingPlayerNavmeshExternally = false;
    navigation.disableCustomNavMeshSpeed();
    navigation.disableCustomMinDistance();
    navigation.showCursorPaused = false;
}

void playerActionSystem::finishWalk(const Step& step)
{
    walkingToDirectionActive = false;
    // A step that resets the movement input takes this way alone. Otherwise movement is switched
    // off and the input cleared, so that the last walking input does not carry on into what
    // follows.
    if (step.resetPlayerMovementInput) return mainPlayerController->changeScriptState(false);

    mainPlayerController->setCanMoveState(false);
    mainPlayerController->resetPlayerControllerInput();
}

}
