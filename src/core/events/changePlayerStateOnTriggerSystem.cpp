/*
 * Applies a configured set of changes to one player: mode, camera, weapons, gravity, input,
 * movement, abilities and more. `changePlayerState` settles who the player is, fetches the
 * registry of the player's components, and passes it or a single component to one helper per area.
 * Nearly every change has its own switch, so settings left off leave the player as it was. Events
 * go out after the changes, and the trigger object is switched off last.
 */
#include "core/events/changePlayerStateOnTriggerSystem.h"

#include "abilities/playerAbilitiesSystem.h"
#include "abilities/powers/otherPowers.h"
#include "camera/effects/setTransparentSurfaces.h"
#include "camera/rig/playerCamera.h"
#include "character/controller/playerController.h"
#include "character/playerComponentsManager.h"
#include "character/ragdoll/ragdollActivator.h"
#include "character/states/playerStatesManager.h"
#include "core/events/remoteEventSystem.h"
#include "core/utilities/TVN_Utils.h"
#include "grab_gravity/grab/grabObjects.h"
#include "grab_gravity/gravity/gravitySystem.h"
#include "grab_gravity/gravity/setGravity.h"
#include "input/player/playerInputManager.h"
#include "ui/map/system/mapSystem.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane {

void changePlayerStateOnTriggerSystem::onStart()
{
    // An empty `playerToConfigure` leaves no player here, and `changePlayerState` then falls back
    // on the scene search.
    if (setPlayerManually) currentPlayer = playerToConfigure;
}

void changePlayerStateOnTriggerSystem::findPlayerOnScene()
{
    if (searchPlayerOnSceneIfNotAssigned) currentPlayer = TVN_Utils::findMainPlayerOnScene();
}

void changePlayerStateOnTriggerSystem::changePlayerState()
{
    // A player found once is kept, so later calls do not search again.
    if (!currentPlayer) findPlayerOnScene();
    if (!currentPlayer) {
        Log::warning("WARNING: no player controller has been assigned to the change player state on trigger. "
                     "Make sure to use a trigger to activate the element or assign the player manually");
        return;
    }

    const auto registry = currentPlayer->getComponent<playerComponentsManager>();
    // The helpers below use `mainPlayerController` without testing it, so a registry that lacks
    // one has to be turned away here. The other components may be missing, and each is tested
    // where it is used.
    if (!changePlayerStatesEnabled || !registry || !registry->mainPlayerController) return;
    const playerComponentsManager& parts = *registry;

    changeModeAndJumping(parts);
    if (parts.mainPlayerCamera) changeView(*parts.mainPlayerCamera);
    changeWeapons(parts);
    changeGravity(parts);
    changeInput(parts);
    // Kept apart from `changeView` so that the weapon, gravity and input changes are made before
    // the look and zoom.
    if (parts.mainPlayerCamera) changeLookAndZoom(*parts.mainPlayerCamera);
    if (setTransparentSurfaceDetectionState && parts.mainSetTransparentSurfaces)
        parts.mainSetTransparentSurfaces->setCheckSurfaceActiveState(transparentSurfaceDetectionState);
    changeSpeeds(*parts.mainPlayerController);
    changeStance(*parts.mainPlayerController);
    if (activateRagdollState) pushRagdoll(parts);
    changeAbilities(parts);
    if (setCompassEnableValue && parts.mainMapSystem)
        parts.mainMapSystem->setCompassEnabledStateAndUpdateState(compassEnabledValue);
    sendEvents(parts);

    // Reached only when the changes were applied. A call that returned early leaves the object
    // active, so it can be tried again.
    if (disableTriggerAfterEnter) object()->setActive(false);
}

void changePlayerStateOnTriggerSystem::changeModeAndJumping(const playerComponentsManager& parts) const
{
    if (changePlayerMode && parts.mainPlayerStatesManager)
        parts.mainPlayerStatesManager->setPlayerModeByName(playerModeName);
    // Written straight to the controller, whether or not there is a states manager.
    if (setJumpEnabledState) parts.mainPlayerController->enabledRegularJump = jumpEnabledState;
    if (setDoubleJumpState) parts.mainPlayerController->enabledDoubleJump = doubleJumpState;
}

void changePlayerStateOnTriggerSystem::changeView(playerCamera& camera) const
{
    if (setCameraViewState) camera.changeCameraToThirdOrFirstView(setCameraToFirstPerson);
    if (setActionToChangeBetweenViewsState) camera.changeCameraViewEnabled = actionToChangeBetweenViewsState;
    // The test comes after the view change above. While first person is active the named state is
    // skipped, not kept for later.
    if (setCameraStateName && !camera.isFirstPersonActive()) camera.setCameraStateExternally(cameraStateName);
    if (setNewDefaultThirdPersonCameraState) camera.defaultThirdPersonStateName = newDefaultThirdPersonCameraStateName;
    if (resetCameraRotationState) camera.resetCameraRotation();
}

void changePlayerStateOnTriggerSystem::changeWeapons(const playerComponentsManager& parts) const
{
    const auto weapons = parts.mainPlayerWeaponsManager;
    if (!weapons) return;

    // Drawing the current weapon and drawing a named one are separate switches under `drawWeapon`.
    // If both are set, both calls are made, the named weapon second.
    if (drawWeapon && drawCurrentWeapon) weapons->checkIfDrawSingleOrDualWeapon();
    if (drawWeapon && drawCertainWeapon) weapons->selectWeaponByName(weaponNameToDraw, true);
    // Does not depend on `drawWeapon`, and comes after any drawing.
    if (keepWeapon) weapons->checkIfKeepSingleOrDualWeapon();

    if (setCarryWeaponOnLowerPositionState) {
        weapons->carryWeaponInLowerPositionActive = carryWeaponOnLowerPositionState;
        // The cursor gets the opposite of the carry state: lowering the weapon passes false, and
        // raising it again passes true.
        if (parts.mainGrabObjects)
            parts.mainGrabObjects->enableOrDisableGeneralCursorFromExternalComponent(!carryWeaponOnLowerPositionState);
    }
    if (setCanFireWeaponsState) weapons->fireWeaponsInputActive = canFireWeaponsState;
}

void changePlayerStateOnTriggerSystem::changeGravity(const playerComponentsManager& parts) const
{
    if (const auto gravity = parts.mainGravitySystem) {
        if (setGravityPowerState) gravity->gravityPowerEnabled = gravityPowerState;
        if (setZeroGravityModeState) gravity->setZeroGravityModeOnState(zeroGravityModeState);
        if (setFreeFloatingModeState) gravity->setfreeFloatingModeOnState(freeFloatingModeState);
    }
    // Needs no gravity system on the player. The player's main collider is handed over directly,
    // so this does not wait for the player to touch anything.
    if (setGravityDirection && setGravityManager)
        setGravityManager->checkTriggerType(parts.mainPlayerController->getMainCollider(), true);
}

void changePlayerStateOnTriggerSystem::changeInput(const playerComponentsManager& parts) const
{
    const auto input = parts.mainPlayerInputManager;
    if (!input) return;

    // The two input settings are independent: the first addresses one action by its two names, the
    // second a whole list.
    if (setPlayerInputActionState)
        input->setPlayerInputActionState(playerInputActionState, multiAxesInputName, axesInputName);
    if (setIgnoreCheckInputActiveState)
        input->setIgnoreCheckInputActiveStateOnList(ignoreCheckInputActiveState, multiAxesInputNameList);
}

void changePlayerStateOnTriggerSystem::changeLookAndZoom(playerCamera& camera) const
{
    if (setUseLookTargetIconState) camera.useLookTargetIcon = useLookTargetIconState;
    if (setLookAtPointState) lookAtPoint(camera);
    // Comes after the look has been set up, so an icon value written above is in place during that
    // call.
    if (setOriginalUseLookTargetIconState) camera.setOriginalUseLookTargetIconValue();

    if (setCameraZoomState) {
        camera.setZoom(cameraZoomState);
        // A duration counts only together with a zoom change; without `setCameraZoomState` it is
        // ignored.
        if (useCameraZoomDuration)
            camera.setZoomStateDuration(false, cameraZoomDuration, enableCameraZoonInputAfterDuration);
    }
}

void changePlayerStateOnTriggerSystem::lookAtPoint(playerCamera& camera) const
{
    // Locking on is allowed just for this call, so that the player cannot end the look.
    if (lookAtPointState) camera.lookAtTargetEnabled = true;
    // The search distance has to be in place before the look is requested, and the last line of
    // this method asks for the original one back.
    if (setMaxDistanceToFindTarget) camera.maxDistanceToFindTarget = maxDistanceToFindTarget;
    camera.setLookAtTargetStateManual(lookAtPointState, pointToLook);
    // Ending a look leaves `lookAtTargetEnabled` as it was; only starting one changes it.
    if (lookAtPointState) camera.lookAtTargetEnabled = false;

    if (setLookAtPointSpeed) camera.lookAtTargetSpeed = lookAtPointSpeed;
    // Runs after the flag has been cleared, so the timed change is requested on top of that state.
    if (useDurationToLookAtPoint)
        camera.setLookAtTargetEnabledStateDuration(false, durationToLookAtPoint, enableLookAtPointStateAfterDuration);
    if (setMaxDistanceToFindTarget) camera.setOriginalmaxDistanceToFindTargetValue();
}

void changePlayerStateOnTriggerSystem::changeSpeeds(playerController& controller) const
{
    if (setSprintEnabledState) {
        // Here and in the blocks below, restoring the original wins over the configured value.
        // With `setOriginalSprintEnabledState` on and `sprintEnabledState` off, the original is
        // restored and `stopSprint` is not called.
        if (setOriginalSprintEnabledState) {
            controller.setOriginalSprintEnabledValue();
        } else {
            // A sprint in progress is stopped before sprinting is disallowed.
            if (!sprintEnabledState) controller.stopSprint();
            controller.sprintEnabled = sprintEnabledState;
        }
    }

    if (setWalkSpeedValue) {
        if (setOriginalWalkSpeedValue)
            controller.setOriginalWalkSpeed();
        else
            controller.setWalkSpeedValue(walkSpeedValue);
    }

    if (setIncreaseWalkSpeedEnabled) {
        if (setOriginalIncreaseWalkSpeedEnabledValue)
            controller.setOriginalIncreaseWalkSpeedEnabledValue();
        else
            controller.setIncreaseWalkSpeedEnabled(increaseWalkSpeedEnabled);
    }
    // Has its own switch, so the value can be set even when the ability to walk faster is left
    // alone.
    if (setIncreaseWalkSpeedValue) controller.setIncreaseWalkSpeedValue(increaseWalkSpeedValue);
}

void changePlayerStateOnTriggerSystem::changeStance(playerController& controller) const
{
    if (setPlayerStatusID) {
        if (setOriginalPlayerStatusID)
            controller.resetPlayerStatusID();
        else
            controller.playerStatusID = playerStatusID;
    }

    // `crouch` takes no target state, so it is called only when the present stance differs from
    // the wanted one. A player who is already crouching and should crouch gets no call.
    if (setCrouchState && crouchStateToActivate != controller.isCrouching()) controller.crouch();
    if (setStairsAdherenceValue) controller.setStairsValues(stairsMinValue, stairsMaxValue, stairsGroundAdherence);
    if (changeRootMotionActive) controller.useRootMotionActive = useRootMotionActive;
}

void changePlayerStateOnTriggerSystem::pushRagdoll(const playerComponentsManager& parts) const
{
    // Without a direction object, this trigger's own forward is used. A forward of (0, 0, 1) and
    // an amount of 50 give a push of (0, 0, 50).
    const Vec3 direction = (ragdollPushDirection ? ragdollPushDirection : transform())->forward();
    if (parts.mainRagdollActivator) parts.mainRagdollActivator->pushCharacter(direction * ragdollPushForceAmount);
}

void changePlayerStateOnTriggerSystem::changeAbilities(const playerComponentsManager& parts) const
{
    if (setAbility && parts.mainPlayerAbilitiesSystem)
        parts.mainPlayerAbilitiesSystem->setCurrentAbilityByName(abilityNameToSet);
    // The two lists work without an abilities system, as they are given the transform of the
    // registry. Enabling comes first, so for a name in both lists the disabling call is the later
    // one.
    if (useAbilitiesListToEnable)
        TVN_Utils::enableOrDisableAbilityGroupByName(parts.transform(), true, abilitiesListToEnable);
    if (useAbilitiesListToDisable)
        TVN_Utils::enableOrDisableAbilityGroupByName(parts.transform(), false, abilitiesListToDisable);
    if (setCurrentPower && parts.mainOtherPowers) parts.mainOtherPowers->setCurrentPowerByName(currentPowerName);
}

void changePlayerStateOnTriggerSystem::sendEvents(const playerComponentsManager& parts) const
{
    // Listeners are called in a fixed order: remote events on the player, then the event that
    // carries the player, then the plain one. The changes have been requested by then, and the
    // trigger object has not yet been switched off by this call.
    if (useRemoteEventOnObjectsFound && parts.mainRemoteEventSystem)
        parts.mainRemoteEventSystem->callRemoteEvents(removeEventNameList);
    if (sendPlayerOnEvent) playerSendEvent(currentPlayer);
    if (useEventOnTrigger) eventOnTrigger();
}

}
