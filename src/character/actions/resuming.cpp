// Giving the character back after an action. The action's object may have been destroyed meanwhile; its step lives on.
#include "character/actions/playerActionSystem.h"

#include "abilities/powers/otherPowers.h"
#include "ai/navigation/AINavMesh.h"
#include "ai/point_and_click/playerNavMeshSystem.h"
#include "camera/rig/playerCamera.h"
#include "camera/shake/headBob.h"
#include "character/controller/playerController.h"
#include "character/ik/headTrack.h"
#include "core/utilities/TVN_Utils.h"
#include "damage/health/health.h"
#include "devices/interaction/usingDevicesSystem.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane {

namespace {

constexpr float headBobRestTime = 0.5f;
// Seconds, as passed to Wait::seconds.
constexpr float eventAfterResumeDelay = 0.1f;

}

// Called by endAction while endingAction is up. It undoes step by step what the action changed,
// reading the remembered earlier states before clearing them. A dead character gets its flags
// cleared but no movement, stance, weapons or navigation back.
void playerActionSystem::resumePlayer()
{
    // Local handles, because the events fired below can change the current action. The shared step
    // stays valid to the end even then.
    const Ref<actionSystem> action = currentActionSystem;
    const Shared<Step> step = currentActionInfo;
    playerController& controller = *mainPlayerController;
    const bool alive = !controller.isDead;

    debugPrint("RESUMING");
    debugPrint("resume player {}", controller.name());
    // Lowered before any event fires, so handlers find the action over and the animation pass
    // stops moving the character.
    actionActive = false;
    currentActionCategoryActive.clear();
    takeBackCarriedObjects(*step);
    eventOnEndAction();

    resumeControls(*step, alive);
    resumeBody(*step);
    mainAnimator->setInteger(actionIDAnimatorID, 0);
    setActionActiveOnAnimator(false);
    resumeCameraMotion(*step);
    undoFullBodyAwarenessSettings();

    // These flags drive the step clock and root motion; left up, they would carry over into the
    // next action.
    currentAnimationChecked = false;
    waitingForNextPlayerInput = false;
    actionMovementInputActive = false;
    playingAnimation = false;
    startAction = false;
    if (action) action->checkEventOnEndAction();
    checkSetActionState();

    if (hudDisabledDuringAction) setHUDHidden(false);
    // Reads the full body awareness state before restoreView may switch the view, so the two calls
    // are not interchangeable.
    resumeWeaponsAndStrafing(*step, alive);
    resumeInputList();
    restoreView(*step, alive);
    customActionActive = false;

    controller.setOverrideTurnAmount(0, false);
    if (alive) {
        restoreStance(*step);
        resumeNavigation(*step);
        if (step->drawMeleeWeaponGrabbedOnActionEnd)
            TVN_Utils::drawMeleeWeaponGrabbedCheckingAnimationDelay(playerTransform->object());
    }
    // Has to follow resumeNavigation, which still reads the navmesh flags cleared here.
    clearLeftovers();

    if (action && action->useEventAfterResumePlayer) startRoutine(fireEventAfterResume(action));
    if (action && action->setPlayerParentDuringActionActive) controller.setPlayerAndCameraParent(nullptr);
    eventAfterEndAction();
}

// Takes the action by value and tests it again after the wait, as its object may be destroyed in
// that tenth of a second.
Routine playerActionSystem::fireEventAfterResume(Ref<actionSystem> action)
{
    co_await Wait::seconds(eventAfterResumeDelay);
    if (action) action->checkEventAfterResumePlayer();
}

void playerActionSystem::takeBackCarriedObjects(const Step& step)
{
    const Ref<SceneObject> player = playerTransform->object();
    // The step's own setting comes first. The flag is looked at only for a step that does not drop
    // objects, to undo a keep state set earlier in the action.
    if (step.dropGrabbedObjectsOnAction) {
        TVN_Utils::checkIfKeepGrabbedObjectDuringAction(player, step.keepGrabbedObjectOnActionIfNotDropped, false);
    } else if (dropGrabbedObjectsOnActionActivatedPreviously) {
        TVN_Utils::disableKeepGrabbedObjectStateAfterAction(player);
        debugPrint("carrying weapon previously and it was set as kept, setting the state back to regular value");
    }
}

// Resets what must not reach the next action. These flags have been used by the time resumePlayer
// calls this.
void playerActionSystem::clearLeftovers()
{
    mainPlayerController->setExtraCharacterVelocity(Vec3::zero);
    mainPlayerController->allowDownVelocityDuringAction = false;
    activateCustomActionsPaused = false;
    navmeshUsedOnAction = false;
    navmeshPreviouslyActive = false;
    dropGrabbedObjectsOnActionActivatedPreviously = false;
    stopMovePlayerOnDirectionCorotuine();
    if (mainHealth) mainHealth->setDamageReactionPausedState(false);
}

// Controls and the body

void playerActionSystem::resumeControls(const Step& step, bool alive)
{
    playerController& controller = *mainPlayerController;
    playerCamera& camera = *mainPlayerCamera;

    if (mainHeadTrack) mainHeadTrack->useSmoothHeadTrackDisable = false;
    controller.actionActiveWithMovement = false;
    controller.headTrackCanBeUsed = true;
    controller.physicMaterialAssigmentPaused = false;
    if (!step.ignoreSetLastTimeFallingOnActionEnd) controller.setLastTimeFalling();

    // Only what this step paused is released, so a pause set elsewhere is not lifted by an action
    // that never asked for it.
    if (step.pausePlayerActionsInput) controller.playerActionsInputEnabled = true;
    if (step.pausePlayerCameraActionsInput) camera.cameraActionsInputEnabled = true;
    if (step.pausePlayerCameraViewChange) camera.pausePlayerCameraViewChange = false;
    // Goes back to the original setting rather than to true, so mouse wheel movement that was off
    // before stays off.
    if (step.pausePlayerCameraMouseWheel) camera.setOriginalMoveCameraPositionWithMouseWheelActiveState();
    if (step.resetCameraRotationForwardOnFBA && camera.isFullBodyAwarenessActive()) faceCameraForward();

    // Turning the camera and moving are given back only to a living character; the input flags
    // above are restored either way.
    if (alive) {
        if (step.pausePlayerCameraRotationInput) camera.cameraCanRotate = true;
        if (step.pausePlayerMovementInput) allowMovement(step);
        // Independent of the pause flag: it allows movement even if this step never paused it.
        if (step.enablePlayerCanMoveAfterAction) controller.setCanMoveState(true);
    }
    if (step.pauseInteractionButton && mainUsingDevicesSystem)
        mainUsingDevicesSystem->setUseDeviceButtonEnabledState(true);
}

void playerActionSystem::allowMovement(const Step& step)
{
    if (step.resetPlayerMovementInput)
        mainPlayerController->changeScriptState(true);
    else
        mainPlayerController->setCanMoveState(true);
}

// Hands the body back to the controller's own physics: gravity, ground checks and a solid
// collider. This runs for a dead character too.
void playerActionSystem::resumeBody(const Step& step)
{
    playerController& controller = *mainPlayerController;
    controller.applyRootMotionAlwaysActive = false;
    controller.setActionActiveState(false);
    controller.actionCanHappenOnAir = false;
    controller.gravityForcePaused = false;
    controller.checkOnGroungPaused = false;

    mainCollider->setTrigger(false);
    // A collider the step disabled comes back only if the step also asks for it at the end;
    // otherwise it stays disabled. The reload below follows, so it acts on the final state.
    if (step.disablePlayerColliderComponent && step.enablePlayerColliderComponentOnActionEnd)
        mainCollider->setEnabled(true);
    if (step.reloadMainColliderOnCharacterOnActionEnd) controller.reactivateColliderIfPossible();

    controller.setIgnoreCameraDirectionOnMovementState(false);
    controller.ignoreCameraDirectionOnStrafeMovement = false;
    setLimbPlacementPaused(step, false);
}

// A forced crouch wins over the remembered stance. If playAnimation recorded a standing character,
// the second case sets the crouch state to false; with neither flag the stance is left as the
// action ended it.
void playerActionSystem::restoreStance(const Step& step)
{
    if (step.crouchOnActionEnd)
        mainPlayerController->setCrouchState(true);
    else if (step.setPreviousCrouchStateOnActionEnd)
        mainPlayerController->setCrouchState(playerCrouchingPreviously);
}

void playerActionSystem::resumeInputList()
{
    pausePlayerActivated = false;
    checkIfPauseInputListDuringActionActive(false);
    pausePlayerInputDuringWalk = false;
    // Comes last, so that the list is updated with both pause flags already down.
    updateCurrentInputList();
}

// Weapons

void playerActionSystem::resumeWeaponsAndStrafing(const Step& step, bool alive)
{
    playerController& controller = *mainPlayerController;
    if (alive) {
        // When another action is chained, weapons stay put away and the remembered weapon and
        // power flags survive, so the end of a later action can still restore them. Strafing is
        // restored regardless.
        const bool chains = currentActionSystem && currentActionSystem->activateCustomActionAfterActionComplete;
        if (!chains) resumeWeapons(step);
        if (step.pauseStrafeState)
            controller.activateOrDeactivateStrafeModeDuringActionSystem(strafeModeActivePreviously);
    } else {
        dropWeaponStates();
    }
    strafeModeActivePreviously = false;

    // Full body awareness needs strafing, so this overrides the mode restored above, for a dead
    // character as well.
    if (mainPlayerCamera->isFullBodyAwarenessActive()) {
        controller.activateOrDeactivateStrafeModeDuringActionSystem(true);
        controller.fullBodyAwarenessActive = true;
    }
}

void playerActionSystem::resumeWeapons(const Step& step)
{
    // A ragdolled character does not draw, yet the flag is still cleared below, so the weapon is
    // not drawn at a later end either. Re-enabling IK is the alternative for weapons that were not
    // to be drawn again.
    if (carryingWeaponsPreviously && !mainPlayerController->ragdollCurrentlyActive) {
        if (step.drawWeaponsAfterAction) {
            mainPlayerWeaponsManager->checkIfDrawWeaponWithAnimationAfterAction();
            mainPlayerWeaponsManager->checkIfDrawSingleOrDualWeapon();
        } else if (step.disableIKWeaponsDuringAction) {
            mainPlayerWeaponsManager->enableOrDisableIKOnWeaponsDuringAction(true);
        }
    }
    carryingWeaponsPreviously = false;

    // Relies on usingPowersPreviosly being up only when mainOtherPowers is set.
    if (usingPowersPreviosly) mainOtherPowers->enableOrDisableIKOnPowersDuringAction(true);
    usingPowersPreviosly = false;

    if (step.hideMeleWeaponMeshOnAction)
        TVN_Utils::enableOrDisableMeleeWeaponMeshActiveState(playerTransform->object(), true);
}

// Death path: the action states are lowered directly and nothing is drawn. The remembered flags go
// too, or a later action would restore weapons from before the death.
void playerActionSystem::dropWeaponStates()
{
    if (mainPlayerWeaponsManager) mainPlayerWeaponsManager->setActionActiveState(false);
    if (mainOtherPowers) mainOtherPowers->actionActive = false;
    carryingWeaponsPreviously = false;
    usingPowersPreviosly = false;
}

// The camera

void playerActionSystem::faceCameraForward()
{
    mainPlayerCamera->setPlayerCameraTransformRotation(playerTransform->rotation());
    // Zeroed along with the rotation, so the look angle does not keep describing the old
    // direction.
    mainPlayerCamera->setLookAngleValue(Vec2::zero);
}

void playerActionSystem::resumeCameraMotion(const Step& step)
{
    // Either flag leads to the same recovery: a rest first, with head bob allowed again.
    if (mainHeadbob && (step.pauseHeadBob || step.disableHeadBob)) {
        mainHeadbob->pauseHeadBodWithDelay(headBobRestTime);
        mainHeadbob->headBobCanBeUsed = true;
    }
    if (step.ignorePivotCameraCollision) mainPlayerCamera->ignorePivotCameraCollisionActive = false;
}

// Each member flag says that the action changed one camera setting. Reading and clearing it in one
// go undoes a setting once, and leaves alone those the action never touched.
void playerActionSystem::undoFullBodyAwarenessSettings()
{
    playerCamera& camera = *mainPlayerCamera;
    if (std::exchange(useExtraFollowTransformPositionOffsetActiveFBAPreviouslyActive, false))
        camera.setExtraFollowTransformPositionOffsetFBA(Vec3::zero);

    if (std::exchange(ignorePlayerRotationToCameraOnFBA, false)) {
        camera.ignorePlayerRotationToCameraOnFBA = false;
        if (camera.isFullBodyAwarenessActive()) mainPlayerController->fullBodyAwarenessActive = true;
    }
    if (std::exchange(ignoreHorizontalCameraRotationOnFBA, false)) camera.ignoreHorizontalCameraRotationOnFBA = false;
    if (std::exchange(ignoreVerticalCameraRotationOnFBA, false)) camera.ignoreVerticalCameraRotationOnFBA = false;
}

void playerActionSystem::restoreView(const Step& step, bool alive)
{
    playerCamera& camera = *mainPlayerCamera;
    if (alive) {
        if (step.useNewCameraStateOnActionStart) setEndCameraState(step);
        // The view call takes no target view, so the conditions must establish that a switch is
        // due: the action changes the view, and first person was active before it.
        const bool switchesView = changeCameraViewToThirdPersonOnActionOnAnyAction ||
                                  (currentActionSystem && currentActionSystem->changeCameraViewToThirdPersonOnAction);
        if (switchesView && firstPersonViewPreviouslyActive) camera.changeCameraToThirdOrFirstView();
        // Tests the camera as it is now, so if the switch above has already brought full body
        // awareness back, the view is not changed again.
        if (fullBodyAwarenessPreviusolyActive && !camera.isFullBodyAwarenessActive())
            camera.changeCameraToThirdOrFirstView();
        if (setPivotCameraTransformParentCurrentTransformToFollowPreviouslyActive) detachCameraPivotFromHead();
    } else {
        // Forgotten without being applied, so a later action cannot restore a state from before
        // the death.
        previousCameraStateName.clear();
    }

    // Cleared in both cases, after the last use above. With actionActivatedOnFirstPerson down,
    // OnAnimatorMove drives the pass again.
    actionActivatedOnFirstPerson = false;
    isFirstPersonActive = false;
    firstPersonViewPreviouslyActive = false;
    fullBodyAwarenessPreviusolyActive = false;
    setPivotCameraTransformParentCurrentTransformToFollowPreviouslyActive = false;
}

void playerActionSystem::setEndCameraState(const Step& step)
{
    playerCamera& camera = *mainPlayerCamera;
    // In full body awareness the remembered state is not applied, but its name is still cleared
    // and does not linger for the next action.
    if (step.setPreviousCameraStateOnActionEnd && !previousCameraStateName.empty()) {
        if (!camera.isFullBodyAwarenessActive()) camera.setCameraStateExternally(previousCameraStateName);
        previousCameraStateName.clear();

        const bool aiming = mainPlayerWeaponsManager && mainPlayerWeaponsManager->isAimingWeapons();
        // Aiming is turned on again after the state change, only for a free camera outside first
        // person.
        if (aiming && !camera.isFirstPersonActive() && camera.isCameraTypeFree()) camera.activateAiming();
    }

    // Applied last, so it wins: with a previous state A and a new state B, both are set and the
    // camera ends in B.
    const bool setsNewState = step.useNewCameraStateOnActionEnd && !step.newCameraStateNameOnActionEnd.empty();
    if (setsNewState && !camera.isFullBodyAwarenessActive())
        camera.setCameraStateExternally(step.newCameraStateNameOnActionEnd);
}

// Navigation

void playerActionSystem::resumeNavigation(const Step& step)
{
    // A character driven by AI uses its own navigation component, and the player's is then left
    // alone.
    if (usingAINavmesh) return resumeAINavigation(step);
    if (!mainPlayerNavMeshSystem) return;

    playerNavMeshSystem& navigation = *mainPlayerNavMeshSystem;
    // Released before the next block, so navigation that was active before the action ends up
    // enabled.
    if (navmeshUsedOnAction && (navigation.usingPlayerNavmeshExternally || navigation.playerNavMeshEnabled))
        releasePlayerNavigation();
    if (navmeshPreviouslyActive) {
        Log::info("navmesh previously active");
        navigation.setPlayerNavMeshEnabledState(true);
    }
    if (step.activateDynamicObstacleDetection) navigation.setOriginalUseDynamicObstacleDetection();
}

void playerActionSystem::resumeAINavigation(const Step& step)
{
    AINavMesh& navigation = *mainAINavmesh;
    // A ragdolled character keeps its AI paused and gets no target. Its obstacle detection is
    // still restored below.
    if (!mainPlayerController->ragdollCurrentlyActive) {
        if (step.resumeAIOnActionEnd) navigation.pauseAI(false);
        if (step.assignPartnerOnActionEnd && navigation.partnerLocated) {
            navigation.setTarget(navigation.partner);
            // Named only to make the two arguments readable: the partner is a friendly character,
            // not an object.
            const bool isFriendly = true, isObject = false;
            navigation.setTargetType(isFriendly, isObject);
        }
    }
    if (step.activateDynamicObstacleDetection) navigation.setOriginalUseDynamicObstacleDetection();
}

}
