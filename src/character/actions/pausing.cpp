// Making the character's own behaviour step aside for an action. resuming.cpp undoes it.
#include "character/actions/playerActionSystem.h"

#include "abilities/powers/otherPowers.h"
#include "camera/rig/playerCamera.h"
#include "camera/shake/headBob.h"
#include "character/controller/playerController.h"
#include "character/ik/IKFootSystem.h"
#include "character/ik/handsOnSurfaceIKSystem.h"
#include "character/ik/headTrack.h"
#include "core/utilities/TVN_Utils.h"
#include "damage/health/health.h"
#include "devices/interaction/usingDevicesSystem.h"
#include "input/player/playerInputManager.h"
#include "ui/menus/menuPause.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane {

namespace {

constexpr float groundHoldMargin = 0.5f;  ///< Seconds beyond the step for which the animator's "OnGround" is held.
constexpr float weaponSettleTime = 0.3f;  ///< Seconds in which weapons that were just put away are left alone.

}

// Applies the current step's pauses to the character; currentActionSystem and currentActionInfo
// must both be set. It may run again for later steps of the same action. pausePlayerActivated
// tells the two cases apart: while it is false the earlier states are noted, and from then on
// those notes are left untouched.
void playerActionSystem::pausePlayer()
{
    const Ref<actionSystem> action = currentActionSystem;
    // This copy shares ownership of the step, so the step outlives the calls below even if one of
    // them replaces currentActionInfo.
    const Shared<Step> step = currentActionInfo;
    playerController& controller = *mainPlayerController;

    debugPrint("Pause player {}", controller.name());
    actionActive = true;
    releaseCarriedObjects(*step);
    eventOnStartAction();

    if (step->pauseHeadTrack) pauseHeadTracking();
    if (step->actionUsesMovement) controller.actionActiveWithMovement = true;
    if (step->setNoFrictionOnCollider) {
        controller.physicMaterialAssigmentPaused = true;
        controller.setZeroFrictionMaterial();
    }
    if (step->forceRootMotionDuringAction) controller.applyRootMotionAlwaysActive = true;
    if (action->enableAnimatorLayerOnAction) controller.enableAnimatorLayerWeight(action->animatorLayerToEnableName);

    // On a later step the camera may already have been moved to third person. Choosing again would
    // then clear the note that the view had been first person, and the way back would be lost.
    if (!pausePlayerActivated) chooseViewForAction(*action);
    // The previous step's changes are taken back before this step makes its own, so they do not
    // pile up and each step starts from the character's usual view.
    undoFullBodyAwarenessView();
    // The flag holds the view from before chooseViewForAction changed it, so an action begun in
    // first person skips this even if the camera has since left that view.
    if (!isFirstPersonActive) setUpFullBodyAwareness(*action, *step);

    pauseControls(*step);
    if (step->actionCanHappenOnAir) controller.actionCanHappenOnAir = true;
    controller.setActionActiveState(true);
    if (step->disablePlayerGravity) pauseGravity(*step);
    pauseCameraMotion(*step);
    pauseBody(*step);

    if (!pausePlayerActivated) pauseForFirstStep(*action, *step);
    // Assigned outright rather than only raised, so a step without the setting lifts the block
    // left by the step before.
    activateCustomActionsPaused = step->pauseActivationOfOtherCustomActions;
}

void playerActionSystem::releaseCarriedObjects(const Step& step)
{
    const Ref<SceneObject> player = playerTransform->object();
    // This does not depend on the dropping below, and it precedes it so that the weapon is dealt
    // with before anything is let go.
    if (step.keepMeleeWeaponGrabbed) TVN_Utils::keepMeleeWeaponGrabbed(player);
    if (!step.dropGrabbedObjectsOnAction) return;

    if (step.dropOnlyIfNotGrabbedPhysically)
        TVN_Utils::dropObjectIfNotGrabbedPhysically(player, step.dropIfGrabbedPhysicallyWithIK);
    else
        TVN_Utils::dropObject(player);

    TVN_Utils::checkIfKeepGrabbedObjectDuringAction(player, step.keepGrabbedObjectOnActionIfNotDropped, true);
    // Noted at the first step alone; a drop in a later step does not set it.
    if (!pausePlayerActivated) dropGrabbedObjectsOnActionActivatedPreviously = true;
}

void playerActionSystem::pauseHeadTracking()
{
    if (mainHeadTrack) mainHeadTrack->useSmoothHeadTrackDisable = true;
    mainPlayerController->headTrackCanBeUsed = false;
}

// The view

void playerActionSystem::chooseViewForAction(const actionSystem& action)
{
    isFirstPersonActive = mainPlayerCamera->isFirstPersonActive();
    // Both notes are cleared before the early return, so nothing left over from a previous action
    // is taken for this one's.
    actionActivatedOnFirstPerson = false;
    firstPersonViewPreviouslyActive = false;
    if (!isFirstPersonActive) return;

    // To stay in first person the action needs both flags. With ignoreChangeToThirdPerson alone,
    // the second branch can still change the view.
    if (action.actionsCanBeUsedOnFirstPerson && action.ignoreChangeToThirdPerson) {
        actionActivatedOnFirstPerson = true;
    } else if (action.changeCameraViewToThirdPersonOnAction || changeCameraViewToThirdPersonOnActionOnAnyAction) {
        // The call switches between the views in either direction, so it may be made only from
        // first person, which the return above ensures.
        mainPlayerCamera->changeCameraToThirdOrFirstView();
        firstPersonViewPreviouslyActive = true;
    }
}

void playerActionSystem::undoFullBodyAwarenessView()
{
    playerCamera& camera = *mainPlayerCamera;
    // Each note is read and cleared in one go, so a repeated call finds nothing to undo.
    if (std::exchange(setPivotCameraTransformParentCurrentTransformToFollowPreviouslyActive, false))
        detachCameraPivotFromHead();
    // The note is cleared even when the view is already back; the second test then prevents a
    // switch that would leave it again.
    if (std::exchange(fullBodyAwarenessPreviusolyActive, false) && !camera.isFullBodyAwarenessActive())
        camera.changeCameraToThirdOrFirstView();
}

void playerActionSystem::setUpFullBodyAwareness(const actionSystem& action, const Step& step)
{
    playerCamera& camera = *mainPlayerCamera;
    const bool leavesView =
        action.changeCameraViewToThirdPersonOnActionOnFullBodyAwareness && !action.ignoreChangeToThirdPerson;
    // The view is left only if it is active, and the note is set only then, so
    // undoFullBodyAwarenessView does not bring up a view the character was not using.
    if (leavesView && camera.isFullBodyAwarenessActive()) {
        camera.changeCameraToThirdOrFirstView();
        fullBodyAwarenessPreviusolyActive = true;
    }

    // The view is asked for again because the block above may just have left it; in that case
    // neither the pivot nor the offset is touched.
    if (camera.isFullBodyAwarenessActive()) {
        attachCameraPivotToHead(action);
        if (step.useExtraFollowTransformPositionOffsetActiveFBA) {
            camera.setExtraFollowTransformPositionOffsetFBA(step.currentExtraFollowTransformPositionOffsetFBA);
            useExtraFollowTransformPositionOffsetActiveFBAPreviouslyActive = true;
        }
    }

    // Each of these three settings is written to the camera and to a member of the same name,
    // which records that it was this action that set it.
    if (step.ignorePlayerRotationToCameraOnFBA)
        camera.ignorePlayerRotationToCameraOnFBA = ignorePlayerRotationToCameraOnFBA = true;
    if (step.ignoreHorizontalCameraRotationOnFBA)
        camera.ignoreHorizontalCameraRotationOnFBA = ignoreHorizontalCameraRotationOnFBA = true;
    if (step.ignoreVerticalCameraRotationOnFBA)
        camera.ignoreVerticalCameraRotationOnFBA = ignoreVerticalCameraRotationOnFBA = true;
}

void playerActionSystem::attachCameraPivotToHead(const actionSystem& action)
{
    if (!action.keepCameraRotationToHeadOnFullBodyAwareness || action.ignoreChangeToThirdPerson) return;

    mainPlayerCamera->setPivotCameraTransformParentCurrentTransformToFollow();
    setPivotCameraTransformParentCurrentTransformToFollowPreviouslyActive = true;
}

void playerActionSystem::detachCameraPivotFromHead()
{
    // The parent comes first, since the rotation that is reset next is measured relative to it.
    mainPlayerCamera->setPivotCameraTransformOriginalParent();
    mainPlayerCamera->resetPivotCameraTransformLocalRotation();
}

// At every step

void playerActionSystem::pauseControls(const Step& step)
{
    playerController& controller = *mainPlayerController;
    playerCamera& camera = *mainPlayerCamera;

    // Nothing is switched back on here: a step without a given flag leaves that control as an
    // earlier step left it.
    if (step.pausePlayerActionsInput) controller.playerActionsInputEnabled = false;
    if (step.pausePlayerCameraActionsInput) camera.cameraActionsInputEnabled = false;
    if (step.pausePlayerCameraViewChange) camera.pausePlayerCameraViewChange = true;
    if (step.pausePlayerCameraMouseWheel) camera.moveCameraPositionWithMouseWheelActive = false;
    if (step.pausePlayerCameraRotationInput) camera.cameraCanRotate = false;
    if (step.pausePlayerMovementInput) forbidMovement(step);
    if (step.pauseInteractionButton && mainUsingDevicesSystem)
        mainUsingDevicesSystem->setUseDeviceButtonEnabledState(false);
}

void playerActionSystem::forbidMovement(const Step& step)
{
    playerController& controller = *mainPlayerController;
    // Switching the whole script state off takes precedence over the gentler ways below, and the
    // remaining resets are skipped.
    if (step.resetPlayerMovementInput) return controller.changeScriptState(false);

    if (step.resetPlayerMovementInputSmoothly) {
        controller.smoothChangeScriptState(false);
    } else {
        // Here movement is merely forbidden, and the input values stay unless the step asks for
        // their removal. The smooth way above does not look at that setting.
        controller.setCanMoveState(false);
        if (step.removePlayerMovementInputValues) controller.resetPlayerControllerInput();
    }
    controller.resetOtherInputFields();
}

void playerActionSystem::pauseGravity(const Step& step)
{
    playerController& controller = *mainPlayerController;
    // A step of 2 seconds holds the animator's value for 2.5, so the hold outlasts the step
    // itself.
    controller.overrideOnGroundAnimatorValue(stepLength() + groundHoldMargin);
    controller.gravityForcePaused = true;
    controller.checkOnGroungPaused = true;
    // With gravity paused, a falling or rising speed left from before would otherwise carry the
    // character on.
    controller.setPlayerVelocityToZero();
    // The step's flag is negative and the controller's positive, hence the inversion: disabling
    // the ground state stores false.
    controller.playerOnGroundAnimatorStateOnOverrideOnGround = !step.disablePlayerOnGroundState;
}

void playerActionSystem::pauseCameraMotion(const Step& step)
{
    if (!mainHeadbob) return;

    // Pausing ends the movements in progress, while disabling keeps the head bob from being used;
    // a step may ask for either or both.
    if (step.pauseHeadBob) mainHeadbob->stopAllHeadbobMovements();
    if (step.disableHeadBob) mainHeadbob->headBobCanBeUsed = false;
    if (step.pauseHeadBob) mainPlayerCamera->stopShakeCamera();
}

void playerActionSystem::pauseBody(const Step& step)
{
    if (step.disablePlayerCollider) mainCollider->setTrigger(true);
    if (step.disablePlayerColliderComponent) mainCollider->setEnabled(false);
    if (step.ignoreCameraDirectionOnMovement) mainPlayerController->setIgnoreCameraDirectionOnMovementState(true);
    if (step.ignoreCameraDirectionOnStrafeMovement) mainPlayerController->ignoreCameraDirectionOnStrafeMovement = true;
    setLimbPlacementPaused(step, true);
}

// The step's flags count in both directions. A call with false releases only what that step names,
// so it has to be given a step with the same flags as the one that paused.
void playerActionSystem::setLimbPlacementPaused(const Step& step, bool paused)
{
    if (step.disableIKOnFeet && mainIKFootSystem) mainIKFootSystem->IKFootPaused = paused;
    if (step.disableIKOnHands && mainHandsOnSurfaceIKSystem) {
        mainHandsOnSurfaceIKSystem->adjustHandsPaused = paused;
        mainHandsOnSurfaceIKSystem->smoothBusyDisableActive = paused;
    }
}

// At the first step only

void playerActionSystem::pauseForFirstStep(const actionSystem& action, const Step& step)
{
    playerController& controller = *mainPlayerController;

    if (step.pauseStrafeState) {
        // The state is noted before it is switched off below. Characters on a navmesh keep it in
        // lookAlwaysInCameraDirection, so the note is taken from there for them.
        strafeModeActivePreviously =
            usingAINavmesh ? controller.lookAlwaysInCameraDirection : controller.strafeModeActive;
        controller.activateOrDeactivateStrafeModeDuringActionSystem(false);
    }
    if (step.disableHUDOnAction && pauseManager) setHUDHidden(true);

    if (mainPlayerWeaponsManager) pauseWeapons(step);
    if (step.hideMeleWeaponMeshOnAction)
        TVN_Utils::enableOrDisableMeleeWeaponMeshActiveState(playerTransform->object(), false);

    // This asks the camera for its present view instead of using isFirstPersonActive, since
    // chooseViewForAction may have changed the view in the meantime.
    usingPowersPreviosly =
        mainOtherPowers && mainOtherPowers->isAimingPower() && !mainPlayerCamera->isFirstPersonActive();
    if (usingPowersPreviosly) mainOtherPowers->enableOrDisableIKOnPowersDuringAction(false);

    if (!pausePlayerInputDuringWalk) checkIfPauseInputListDuringActionActive(true);
    setStartCameraState(step);
    if (mainHealth) pauseDamage(step);

    // From here on, further steps skip this method. A second run would note states that the action
    // itself had changed, and those would pass for the character's own.
    pausePlayerActivated = true;
    controller.allowDownVelocityDuringAction = step.allowDownVelocityDuringAction;
    if (action.setPlayerParentDuringActionActive) controller.setPlayerAndCameraParent(action.playerParentDuringAction);
    if (step.ignorePivotCameraCollision) mainPlayerCamera->ignorePivotCameraCollisionActive = true;
}

void playerActionSystem::setHUDHidden(bool hidden)
{
    // Serves both hiding and showing. The state is noted even without a pauseManager, in which
    // case no interface element is touched.
    hudDisabledDuringAction = hidden;
    if (!pauseManager) return;

    pauseManager->ignoreChangeHUDElements = hidden;
    pauseManager->enableOrDisablePlayerHUD(!hidden);
    pauseManager->enableOrDisableDynamicElementsOnScreen(!hidden);
}

void playerActionSystem::pauseWeapons(const Step& step)
{
    playerWeaponsManager& weapons = *mainPlayerWeaponsManager;
    // Both states are noted before the early return, so they are up to date even when the weapons
    // are then left alone.
    carryingWeaponsPreviously = weapons.isPlayerCarringWeapon();
    aimingWeaponsPrevously = weapons.isAimingWeapons();

    // Zero means that no weapons have been handled yet. If they were handled at 10.0, a call at
    // 10.2 leaves them alone and one at 10.4 goes ahead.
    const bool settled = lastTimeWeaponsKept == 0 || Time::now() > lastTimeWeaponsKept + weaponSettleTime;
    if (!carryingWeaponsPreviously || !settled) return;

    // Firing and aiming end before the weapon is put away, so that it is not put away in the
    // middle of a shot.
    if (step.stopShootOnFireWeapons && weapons.isCharacterShooting()) {
        weapons.resetWeaponFiringAndAimingIfPlayerDisabled();
        weapons.setHoldShootWeaponState(false);
    }
    if (step.stopAimOnFireWeapons && aimingWeaponsPrevously) weapons.setAimWeaponState(false);

    // Putting the weapon away takes precedence: a step with both settings does not reach the IK
    // branch.
    if (step.keepWeaponsDuringAction) {
        weapons.checkIfDisableCurrentWeapon();
        weapons.resetWeaponHandIKWeight();
        debugPrint("check to keep weapons");
    } else if (step.disableIKWeaponsDuringAction) {
        weapons.enableOrDisableIKOnWeaponsDuringAction(false);
    }
    // The time is stamped whenever the weapons were considered, including for a step that neither
    // puts them away nor disables their IK.
    lastTimeWeaponsKept = Time::now();
}

void playerActionSystem::setStartCameraState(const Step& step)
{
    if (!step.useNewCameraStateOnActionStart || step.newCameraStateNameOnActionStart.empty()) return;

    playerCamera& camera = *mainPlayerCamera;
    // The name is read before the new state replaces it. An empty name means there is nothing to
    // go back to, and it also wipes one left by an earlier action.
    previousCameraStateName = step.setPreviousCameraStateOnActionEnd ? camera.currentStateName : "";
    // In full body awareness the camera keeps its state, although the name has been noted all the
    // same.
    if (!camera.isFullBodyAwarenessActive()) camera.setCameraStateExternally(step.newCameraStateNameOnActionStart);
}

void playerActionSystem::pauseDamage(const Step& step)
{
    if (step.setInvincibilityStateActive) {
        mainHealth->setInvincibleStateDurationWithoutDisableDamageOverTime(step.invincibilityStateDuration);
        // The event setting matters only together with invincibility, while the damage reaction
        // below is paused independently of it.
        if (step.checkEventsOnTemporalInvincibilityActive)
            mainHealth->setCheckEventsOnTemporalInvincibilityActiveState(true);
    }
    if (step.disableDamageReactionDuringAction) mainHealth->setDamageReactionPausedState(true);
}

// The input list

void playerActionSystem::checkIfPauseInputListDuringActionActive(bool state)
{
    // Pausing reads the current step, so one must be set. Releasing needs no step: it empties the
    // stored list as it goes, and a second release does nothing.
    if (state) return pauseInputList(*currentActionInfo);

    // The list that was paused, which need not be that of the step on which the action ends.
    for (const auto& group : std::exchange(pausedInputList, {}))
        if (group->previousActiveState) mainPlayerInputManager->setPlayerInputMultiAxesState(true, group->inputName);
}

void playerActionSystem::pauseInputList(const Step& step)
{
    const bool wanted = pauseInputListDuringActionActiveAlways || step.pauseInputListDuringActionActive;
    // The step's own exemption outweighs even pauseInputListDuringActionActiveAlways. Leaving here
    // also keeps a list that is already paused as it is.
    if (!wanted || step.ignorePauseInputListDuringAction || !mainPlayerInputManager) return;

    // Groups paused twice over would be noted as inactive, and never come back.
    checkIfPauseInputListDuringActionActive(false);

    // A step's custom list replaces the general one rather than adding to it. What was chosen is
    // stored, because the release may come during another step.
    pausedInputList = step.pauseCustomInputListDuringActionActive ? step.customInputToPauseOnActionInfoList
                                                                  : inputToPauseOnActionIfoList;
    for (const auto& group : pausedInputList) {
        group->previousActiveState =
            mainPlayerInputManager->setPlayerInputMultiAxesStateAndGetPreviousState(false, group->inputName);
    }
}

// Notes how the general groups stand without silencing them. Call it while they are in their
// normal state: a group that is silenced at that moment is noted as inactive and would not be
// switched on again.
void playerActionSystem::updateCurrentInputList()
{
    if (!mainPlayerInputManager) return;

    for (const auto& group : inputToPauseOnActionIfoList)
        group->previousActiveState = mainPlayerInputManager->getPlayerInputMultiAxesState(group->inputName);
}

}
