/*
 * Runs a character's bow from drawing to keeping and ties camera, body, strafing, movement pause
 * and bullet time to the aim. setBowActiveState is the gate: while the bow is active,
 * updateBowState watches ground, crouching and shots without aim at each physics step. Aim input
 * passes through setAimState, which checks input and arrows, to setBowLoadedState and on to
 * setAimBowState. Keeping a loaded bow takes a separate path through endLoadedStateOnKeep, so a
 * side effect added to the aim needs its reverse in both places.
 */
#include "weapons/bow/bowSystem.h"

#include "camera/rig/playerCamera.h"
#include "character/actions/playerActionSystem.h"
#include "character/body/upperBodyRotationSystem.h"
#include "character/controller/playerController.h"
#include "character/ik/headTrack.h"
#include "core/utilities/TVN_Utils.h"
#include "inventory/durability/durabilityInfo.h"
#include "melee/armed/combat/grabbedObjectMeleeAttackSystem.h"
#include "weapons/bow/arrowManager.h"
#include "weapons/bow/bowHolderSystem.h"
#include "weapons/firearms/firing/simpleWeaponSystem.h"

namespace Torvane {

namespace {

/// Seconds after the bow's object was thrown or came back in which drawing or keeping it plays no action.
constexpr float drawHolsterWaitAfterThrow = 0.7f;

const char* boolText(bool value)
{
    return value ? "True" : "False";
}

}

void bowSystem::onStart()
{
    mainPlayerCameraLocated = static_cast<bool>(mainPlayerCamera);
    // With setNewUpperBodyRotationValues on, the values found here are put back after each aim, so
    // a change that other code makes to them later is lost when an aim ends.
    if (mainUpperBodyRotationSystem) {
        originalHorizontalBendingMultiplier = mainUpperBodyRotationSystem->horizontalBendingMultiplier;
        originalVerticalBendingMultiplier = mainUpperBodyRotationSystem->verticalBendingMultiplier;
    }
    setArrowSocketVisible(false);
}

void bowSystem::onDisable()
{
    // The slowed time was set outside this component and would outlast it, so it has to be undone
    // here.
    if (bulletTimeOnAirActive) endBulletTimeOnAir();
}

void bowSystem::debugPrint(std::string_view text) const
{
    if (showDebugPrint) Log::info("{}", text);
}

bool bowSystem::canUseWeaponsInput() const
{
    // Without a controller this is false, so no aim can start, no arrow type can be changed and no
    // shot can be fired.
    return mainPlayerController && mainPlayerController->canMove && !mainPlayerController->playerIsBusy();
}

bool bowSystem::inventoryArrowsUsed() const
{
    return arrowsManagedByInventory && mainArrowManager;
}

void bowSystem::checkArrowsOnManager()
{
    if (mainArrowManager) mainArrowManager->checkIfArrowsFoundOnInventory();
}

void bowSystem::updateArrowsOnManager()
{
    if (!mainArrowManager) return;
    mainArrowManager->updateArrowAmountText();
    mainArrowManager->checkIfArrowsFoundOnInventory();
}

bool bowSystem::inTwoAndHalfView() const
{
    return mainPlayerCamera && mainPlayerCamera->is2_5ViewActive();
}

// ---- Drawing and keeping ----

void bowSystem::setBowActiveState(bool state)
{
    // A repeated call must stop here; otherwise the enabled or disabled event would be raised
    // again and the state routine restarted.
    if (state == bowActive) return;

    if (state)
        drawBow();
    else
        keepBow();

    aimInputPressedDown = false;
    stopRoutine(stateRoutine);
    // Cleared so that the first step of updateBowState on the ground counts as a landing and sets
    // it again; checkMoveInputPause acts only once it is set.
    onGroundState = false;
    if (bowActive) {
        stateRoutine = startRoutine(updateBowState());
    } else if (pauseMoveInputActive) {
        // The routine that would lift the pause has just been stopped, so it is lifted here, or
        // the player's movement would stay blocked.
        if (mainPlayerController) mainPlayerController->setMoveInputPausedState(false);
        pauseMoveInputActive = false;
    }
}

// For a bow thrown or returned at 10 s, the action is allowed again after 10.7 s. Callers pass 0
// without a melee system, which limits the wait to the first 0.7 s of game time. While
// objectThrown is set the action stays blocked, however long ago the throw was.
bool bowSystem::drawHolsterActionAllowed(float lastTimeOfThrowOrReturn) const
{
    if (!useDrawHolsterActionAnimations || ignoreUseDrawHolsterActionAnimations) return false;
    // The throw system stamps its times in game time.
    if (Time::now() <= lastTimeOfThrowOrReturn + drawHolsterWaitAfterThrow) return false;
    return !(mainGrabbedObjectMeleeAttackSystem && mainGrabbedObjectMeleeAttackSystem->objectThrown);
}

void bowSystem::drawBow()
{
    bowActive = true;
    mainPlayerCameraLocated = static_cast<bool>(mainPlayerCamera);

    const float lastReturn =
        mainGrabbedObjectMeleeAttackSystem ? mainGrabbedObjectMeleeAttackSystem->getLastTimeObjectReturn() : 0;
    if (drawHolsterActionAllowed(lastReturn) && mainPlayerActionSystem)
        mainPlayerActionSystem->activateCustomAction(drawBowActionName);

    eventOnBowEnabled();

    // eventOnBowEnabled has been raised by now even with nothing carried; the holder, the arrow
    // type and the arrow count are set up only for a carried object.
    if (!mainGrabbedObjectMeleeAttackSystem || !mainGrabbedObjectMeleeAttackSystem->isCarryingObject()) return;

    locateBowHolder();
    // The type is selected before the arrows are counted, because it sets the inventory name by
    // which the manager counts them.
    if (currentBowHolderSystem) setCurrentBowWeaponSystemByID(currentBowHolderSystem->bowWeaponID);
    if (inventoryArrowsUsed()) updateArrowsOnManager();
    if (resetArrowIndexOnBowStateChangeEnabled) currentMultipleArrowTypeIndex = 0;
}

void bowSystem::keepBow()
{
    // Cleared first, so setAimBowState would now return at once; that is why endLoadedStateOnKeep
    // lowers the bow by its own steps.
    bowActive = false;

    const bool durabilityLeft = !currentBowDurabilityInfo || !currentBowDurabilityInfo->objectIsBroken;
    const float lastThrow =
        mainGrabbedObjectMeleeAttackSystem ? mainGrabbedObjectMeleeAttackSystem->getLastTimeObjectThrown() : 0;
    if (mainPlayerController && mainPlayerController->canMove && durabilityLeft &&
        drawHolsterActionAllowed(lastThrow) && mainPlayerActionSystem)
        mainPlayerActionSystem->activateCustomAction(holsterBowActionName);

    eventOnBowDisabled();

    if (bowLoadedActive) endLoadedStateOnKeep();

    setArrowSocketVisible(false);
    // The holder is dropped only after endLoadedStateOnKeep, which still raises events on it.
    currentBowHolderSystem = nullptr;
    currentBowDurabilityInfo = nullptr;
    if (inventoryArrowsUsed()) mainArrowManager->enableOrDisableArrowInfoPanel(bowActive);
    if (currentSimpleWeaponSystem) currentSimpleWeaponSystem->setEnabled(false);
}

void bowSystem::endLoadedStateOnKeep()
{
    if (arrowIsFired && mainPlayerActionSystem) mainPlayerActionSystem->stopCustomAction(loadArrowActionName);

    if (mainUpperBodyRotationSystem) {
        mainUpperBodyRotationSystem->enableOrDisableIKUpperBody(false);
        if (setNewUpperBodyRotationValues) {
            mainUpperBodyRotationSystem->horizontalBendingMultiplier = originalHorizontalBendingMultiplier;
            mainUpperBodyRotationSystem->verticalBendingMultiplier = originalVerticalBendingMultiplier;
        }
    }
    if (mainHeadTrack) mainHeadTrack->headTrackActiveWhileAiming = false;
    if (activateAimingStateOnPlayerControllerEnabled && mainPlayerController)
        mainPlayerController->enableOrDisableAiminig(false);

    // The turn back is not eased here: the running turn is stopped, so that it cannot write the
    // rotation again, and the body goes to 0 at once.
    stopRoutine(turnRoutine);
    targetRotation = 0;
    if (mainUpperBodyRotationSystem) mainUpperBodyRotationSystem->setCurrentBodyRotation(0);

    // This has to come before aimingBowActive is cleared below, since that flag tells whether the
    // aim had switched the collider on.
    if (activateBowCollisionWhenAiming && aimingBowActive && mainGrabbedObjectMeleeAttackSystem)
        mainGrabbedObjectMeleeAttackSystem->setGrabbedObjectClonnedColliderEnabledState(false);
    if (bulletTimeOnAirActive) endBulletTimeOnAir();

    aimingBowActive = false;
    bowLoadedActive = false;
    if ((activateStrafeOnlyWhenAimingBow || inTwoAndHalfView()) && mainPlayerController)
        mainPlayerController->activateOrDeactivateStrafeMode(false);

    eventOnEndAim();
    if (currentBowHolderSystem) currentBowHolderSystem->checkEventOnEndAim();
    applyCameraStateOnAim(false);

    const bool carrying = mainGrabbedObjectMeleeAttackSystem && mainGrabbedObjectMeleeAttackSystem->isCarryingObject();
    // With the string held and the bow still carried, the end-aim events are the only ones raised;
    // with the string not held, or the bow gone from the hands, the holder's cancel event follows
    // them.
    if (lastTimePullBow == 0 || !carrying) {
        debugPrint("cancel bow action");
        if (currentBowHolderSystem) currentBowHolderSystem->checkEventOnCancelBowAction();
    }
}

void bowSystem::cancelBowLoadedStateIfActive()
{
    if (!bowActive || !bowLoadedActive) return;
    aimInputPressedDown = false;
    setBowLoadedState(false);
}

void bowSystem::cancelBowState()
{
    // Runs while bowActive is still true, so the aim ends by the usual path. keepBow then finds
    // nothing loaded, and the holder's cancel event is not raised.
    cancelBowLoadedStateIfActive();
    setBowActiveState(false);
}

void bowSystem::locateBowHolder()
{
    if (!mainGrabbedObjectMeleeAttackSystem) return;
    const auto weapon = mainGrabbedObjectMeleeAttackSystem->getCurrentGrabbedObjectTransform();
    // With no grabbed object, a holder found earlier is kept. With one, the result replaces the
    // old holder even when it is null, and the search goes on among the controller's children.
    if (weapon) {
        currentBowHolderSystem = weapon->getComponentInChildren<bowHolderSystem>();
        currentBowDurabilityInfo = weapon->getComponentInChildren<durabilityInfo>();
    }
    if (currentBowHolderSystem || !mainPlayerController) return;

    // Without a carried object's holder, the bow may hang among the controller's children.
    currentBowHolderSystem = mainPlayerController->getComponentInChildren<bowHolderSystem>();
    if (currentBowHolderSystem) currentBowDurabilityInfo = currentBowHolderSystem->getComponent<durabilityInfo>();
}

// ---- Arrow types ----

void bowSystem::setCurrentBowWeaponSystemByID(int id)
{
    // The whole list is walked so that the other entries lose their current flag. Events follow
    // the list order: if the new type stands before the old one, its selected event is raised
    // before the old one's unselected event.
    for (const auto& info : bowWeaponSystemInfoList) {
        if (info->bowWeaponID != id) {
            if (info->isCurrentBowWeapon) {
                if (info->useEventOnBowSelected) info->eventOnBowUnselected();
                if (info->mainSimpleWeaponSystem) info->mainSimpleWeaponSystem->setEnabled(false);
            }
            info->isCurrentBowWeapon = false;
            continue;
        }

        info->isCurrentBowWeapon = true;
        currentBowWeaponSystemInfo = info;
        currentSimpleWeaponSystem = info->mainSimpleWeaponSystem;
        if (currentSimpleWeaponSystem) {
            currentSimpleWeaponSystem->setEnabled(true);
            if (useCustomIgnoreTags) currentSimpleWeaponSystem->setCustomTagsToIgnore(customTagsToIgnoreList);
        }
        currentBowWeaponID = id;

        if (mainArrowManager) {
            mainArrowManager->enableOrDisableArrowInfoPanel(info->showArrowTypeIcon);
            mainArrowManager->setArrowTypeIcon(info->bowIcon, !info->checkArrowsOnInventory);
        }
        if (arrowsManagedByInventory) {
            checkArrowsOnInventory = info->checkArrowsOnInventory;
            if (checkArrowsOnInventory && mainArrowManager)
                mainArrowManager->setCurrentArrowInventoryObjectName(info->arrowInventoryObjectName);
        }
        if (info->useEventOnBowSelected) info->eventOnBowSelected();
    }
}

void bowSystem::inputChangeArrowType()
{
    if (!bowActive || !canUseWeaponsInput() || aimingBowActive) return;
    if (!currentBowHolderSystem || !currentBowHolderSystem->canUseMultipleArrowType) return;

    const auto& ids = currentBowHolderSystem->bowWeaponIDList;
    if (ids.empty()) {
        Log::warning("WARNING: the bow {} can change arrow type but lists no arrow type ids; add them to its "
                     "bowWeaponIDList.",
                     currentBowHolderSystem->object()->name());
        return;
    }
    currentMultipleArrowTypeIndex++;
    // With ids {3, 5, 7} and index 0, three presses select 5, then 7, then 3 again, as index 3 is
    // past the end and wraps to 0.
    if (currentMultipleArrowTypeIndex >= ids.size() || currentMultipleArrowTypeIndex < 0)
        currentMultipleArrowTypeIndex = 0;
    setCurrentBowWeaponSystemByID(ids[currentMultipleArrowTypeIndex]);
    if (inventoryArrowsUsed()) updateArrowsOnManager();
}

// ---- Aiming ----

void bowSystem::inputSetAimBowState(bool state)
{
    if (!bowActive) return;

    if (state && mainPlayerController && mainPlayerController->crouching) {
        // The aim goes on only if this call has made the player stand; a player who is still
        // crouching afterwards does not raise the bow.
        mainPlayerController->crouch();
        if (mainPlayerController->crouching) return;
    }

    if (fireArrowWithoutAimActive) {
        // That mode skipped the camera's aiming state.
        applyCameraStateOnAim(true);
        // The bow is already raised in this mode, so the aim input takes it over without passing
        // through setAimState, which would start the loading again.
        aimInputPressedOnFireArrowWithoutAim = state;
        fireArrowWithoutAimActive = false;
        return;
    }

    setAimState(state);
    fireArrowWithoutAimActive = false;
    if (!state) aimInputPressedOnFireArrowWithoutAim = false;
}

void bowSystem::setAimState(bool state)
{
    if (!bowActive) return;
    if (showDebugPrint) Log::info("input aim bow {} {}", boolText(state), boolText(bowActive));

    // A release gets through even while the player is busy or cannot move, provided that a press
    // was accepted before; otherwise the bow would stay raised.
    if (!canUseWeaponsInput()) {
        if (state) return;
        if (!aimInputPressedDown) {
            Log::info("no input down pressed before, cancelling");
            return;
        }
    }

    // A loaded bow skips the arrow check, so releasing the aim after the last arrow still lowers
    // it. For a press, an arrow type that the inventory does not count may be aimed with none
    // found.
    if (inventoryArrowsUsed() && !bowLoadedActive) {
        checkArrowsOnManager();
        if (state && !arrowsAvailableToFire && checkArrowsOnInventory) return;
        if (!state && !arrowsAvailableToFire) {
            debugPrint("no arrows available when releasing the aim button");
            return;
        }
    }

    aimInputPressedDown = state;
    if (bowLoadedActive && !arrowIsFired) {
        debugPrint("bow loaded but not fired");
        if (mainPlayerActionSystem) mainPlayerActionSystem->stopCustomAction(loadArrowActionName);
    }

    setBowLoadedState(state);
    lastTimeAimBow = Time::unscaledNow();
    // Reset after setBowLoadedState has raised the start-aim events, so a pull begun by one of
    // their listeners would be lost here. Each aim needs a new setPullBowState(true) before
    // inputFireArrow can shoot.
    lastTimePullBow = 0;
    if (!state) setArrowSocketVisible(false);
    if (showDebugPrint) Log::info("aim {}", boolText(state));
}

void bowSystem::setStrafeForLoadedState(bool state)
{
    if (!mainPlayerController) return;
    mainPlayerController->setCurrentStrafeIDValue(state ? loadedBowMovementID : regularBowMovementID);
    if (activateStrafeOnlyWhenAimingBow || inTwoAndHalfView())
        mainPlayerController->activateOrDeactivateStrafeMode(state);
}

void bowSystem::setBowLoadedState(bool state)
{
    bowLoadedActive = state;
    setStrafeForLoadedState(state);
    if (state) {
        if (mainPlayerActionSystem) mainPlayerActionSystem->activateCustomAction(loadArrowActionName);
        // Marks the new arrow as not yet shot, which lets setAimState stop the load action if the
        // aim changes before the shot.
        arrowIsFired = false;
        placeArrowInHand();
    } else {
        setArrowSocketVisible(false);
        // Cleared before setAimBowState is called below, so its camera step does run; if no camera
        // state was saved, that step changes nothing.
        fireArrowWithoutAimActive = false;
    }

    if (mainUpperBodyRotationSystem) {
        mainUpperBodyRotationSystem->enableOrDisableIKUpperBody(state);
        if (setNewUpperBodyRotationValues) {
            mainUpperBodyRotationSystem->horizontalBendingMultiplier =
                state ? horizontalBendingMultiplier : originalHorizontalBendingMultiplier;
            mainUpperBodyRotationSystem->verticalBendingMultiplier =
                state ? verticalBendingMultiplier : originalVerticalBendingMultiplier;
        }
    }
    if (mainHeadTrack) mainHeadTrack->headTrackActiveWhileAiming = state;
    if (activateAimingStateOnPlayerControllerEnabled && mainPlayerController)
        mainPlayerController->enableOrDisableAiminig(state);

    // Restarting replaces a turn still in progress, so that raising and lowering do not both write
    // targetRotation.
    restart(turnRoutine, turnUpperBody(state));
    setAimBowState(state);
    // A cancel may still be waiting from the last arrow; left running, it would lower a bow that
    // was raised again in the meantime.
    stopRoutine(cancelRoutine);
    cancelBowStatePending = false;
}

void bowSystem::placeArrowInHand()
{
    // An existing arrow mesh is reused for later aims. As a child of positionToPlaceArrow it is
    // shown and hidden together with that socket, so nothing else has to switch it.
    if (arrowMesh || !arrowPrefab || !positionToPlaceArrow) return;
    arrowMesh = instantiate(arrowPrefab, {.parent = positionToPlaceArrow->transform()});
    if (!arrowMesh || !arrowPositionReference) return;
    arrowMesh->transform()->setLocalPosition(arrowPositionReference->localPosition());
    arrowMesh->transform()->setLocalRotation(arrowPositionReference->localRotation());
}

void bowSystem::setArrowSocketVisible(bool state)
{
    if (positionToPlaceArrow) positionToPlaceArrow->setActive(state);
}

void bowSystem::setAimBowState(bool state)
{
    if (!bowActive) return;

    // Set before the events, so listeners that read it see the new state.
    aimingBowActive = state;
    if (state) {
        eventOnStartAim();
        if (currentBowHolderSystem) currentBowHolderSystem->checkEventOnStartAim();
    } else {
        eventOnEndAim();
        if (currentBowHolderSystem) currentBowHolderSystem->checkEventOnEndAim();
    }

    if (!fireArrowWithoutAimActive) applyCameraStateOnAim(state);

    if (activateBowCollisionWhenAiming && mainGrabbedObjectMeleeAttackSystem)
        mainGrabbedObjectMeleeAttackSystem->setGrabbedObjectClonnedColliderEnabledState(aimingBowActive);

    if (!activateBulletTimeOnAir) {
        restart(groundRoutine, waitForGround(false));
        return;
    }
    // The ground is checked at this call, so an aim that begins in the air starts bullet time,
    // while a jump made during an aim does not.
    const bool inAir = mainPlayerController && !mainPlayerController->isPlayerOnGround();
    if (state && inAir) {
        TVN_Utils::activateTimeBulletXSeconds(0, bulletTimeScale);
        bulletTimeOnAirActive = true;
        restart(groundRoutine, waitForGround(true));
        if (animationSpeedOnBulletTime != 1 && mainPlayerController)
            mainPlayerController->setReducedVelocity(animationSpeedOnBulletTime);
    } else if (!state && bulletTimeOnAirActive) {
        endBulletTimeOnAir();
    }
}

void bowSystem::endBulletTimeOnAir()
{
    // Scale 1 is normal time. It is restored before the controller check, so time recovers even
    // when the controller is gone.
    TVN_Utils::activateTimeBulletXSeconds(0, 1);
    bulletTimeOnAirActive = false;
    if (!mainPlayerController) return;
    if (animationSpeedOnBulletTime != 1) mainPlayerController->setNormalVelocity();
    if (reduceGravityMultiplerOnBulletTimeOnAir) mainPlayerController->setGravityMultiplierValue(true, 0);
}

void bowSystem::applyCameraStateOnAim(bool state)
{
    if (!mainPlayerCameraLocated || !mainPlayerCamera || mainPlayerCamera->isFirstPersonActive()) return;
    if (!setNewCameraStateOnThirdPerson && !setNewCameraStateOnFBA) return;

    const bool fullBody = mainPlayerCamera->isFullBodyAwarenessActive();
    if (state) {
        // The name saved here is what the matching call with false returns to. A second call with
        // true in between saves whatever state is current by then.
        previousCameraState = mainPlayerCamera->getCurrentStateName();
        // Either switch lets the aim set the third-person state; only the full-body one has its own check.
        if (!fullBody)
            mainPlayerCamera->setCameraStateOnlyOnThirdPerson(newCameraStateOnThirdPerson);
        else if (fullBody && setNewCameraStateOnFBA)
            mainPlayerCamera->setCameraStateExternally(newCameraStateOnFBA);
        return;
    }

    if (previousCameraState.empty()) return;
    const bool rightSide = mainPlayerCamera->aimSide == playerCamera::sideToAim::Right;
    const std::string& modeAimState = fullBody    ? mainPlayerCamera->defaultFullBodyAwarenessAimStateName
                                      : rightSide ? mainPlayerCamera->defaultThirdPersonAimRightStateName
                                                  : mainPlayerCamera->defaultThirdPersonAimLeftStateName;
    // If the camera was already in the current mode's default aim state when the aim began, no
    // switch back is made and the saved name is simply dropped.
    if (previousCameraState != modeAimState) mainPlayerCamera->setCameraStateExternally(previousCameraState);
    previousCameraState.clear();
}

// ---- Routines ----

Routine bowSystem::turnUpperBody(bool loading)
{
    // There is nothing to turn when no extra rotation is set, except on lowering, where a rotation
    // left over from earlier is still brought back to 0.
    if (extraUpperBodyRotation == 0 && (loading || targetRotation == 0)) co_return;

    const float target = loading ? extraUpperBodyRotation : 0;
    const float start = Time::unscaledNow();
    float t = 0;
    while (Time::unscaledNow() - start < 1) {
        t += Time::unscaledDelta();
        // Each step starts from the rotation reached so far, so a reversed turn does not jump. For
        // a target of 30 and frames of 0.1 s, t is 0.1, 0.2, 0.3 and the rotation goes 3, 8.4,
        // 14.88.
        targetRotation = Math::lerp(targetRotation, target, Math::clamp01(t));
        if (mainUpperBodyRotationSystem) mainUpperBodyRotationSystem->setCurrentBodyRotation(targetRotation);
        co_await Wait::nextFrame();
    }
}

// Polls once a frame until the player lands or the controller is gone. With bullet time, gravity
// may be lowered once, after 0.3 s of real time, so a shorter jump keeps its normal gravity; a
// landing with bullet time still active undoes the aim's effects through endBulletTimeOnAir.
Routine bowSystem::waitForGround(bool withBulletTime)
{
    const float start = Time::unscaledNow();
    bool gravityLowered = false;
    while (mainPlayerController) {
        if (withBulletTime && reduceGravityMultiplerOnBulletTimeOnAir && !gravityLowered &&
            Time::unscaledNow() > start + 0.3f) {
            mainPlayerController->setGravityMultiplierValue(false, gravityMultiplerOnBulletTimeOnAir);
            gravityLowered = true;
        }
        if (mainPlayerController->isPlayerOnGround()) {
            if (withBulletTime && bulletTimeOnAirActive) endBulletTimeOnAir();
            co_return;
        }
        co_await Wait::nextFrame();
    }
}

Routine bowSystem::cancelBowStateAfterDelay()
{
    cancelBowStatePending = true;
    co_await Wait::realSeconds(cancelBowStateOnEmptyArrowsWaitDelay);
    cancelBowStatePending = false;
    if (bowLoadedActive) {
        aimInputPressedDown = false;
        // setBowLoadedState stops cancelRoutine, which is this routine, so the call has to stay
        // the last step and the pending flag is cleared before it.
        setBowLoadedState(false);
    }
}

Routine bowSystem::updateBowState()
{
    while (bowActive) {
        // The ground check goes first because the movement pause and the crouch test below both
        // rely on the onGroundState it sets.
        checkGroundState();
        checkMoveInputPause();
        if (mainPlayerController && onGroundState && mainPlayerController->crouching && bowLoadedActive)
            setBowLoadedState(false);
        checkFireArrowWithoutAim();
        co_await Wait::physicsStep();
    }
}

void bowSystem::checkGroundState()
{
    if (!mainPlayerController) return;
    const bool grounded = mainPlayerController->isPlayerOnGround();
    // Comparing with the stored state makes landing a single event, so stopAimBowOnLanding ends an
    // aim once, at touchdown, and does not prevent a new aim on the ground.
    if (grounded && !onGroundState) {
        onGroundState = true;
        if (stopAimBowOnLanding && aimingBowActive) {
            setBowLoadedState(false);
            aimInputPressedDown = false;
        }
    } else if (!grounded && onGroundState) {
        onGroundState = false;
    }

    // In the air the bow never holds the movement back.
    if (!onGroundState && pauseMoveInputActive) {
        mainPlayerController->setMoveInputPausedState(false);
        pauseMoveInputActive = false;
    }
}

void bowSystem::checkMoveInputPause()
{
    // pauseMoveInputActive records that the bow itself asked for the pause. The pause is lifted
    // only when it is set, so a pause made by other code is not ended from here.
    if (!onGroundState || canMoveWhileUsingBowEnabled || !mainPlayerController) return;
    const bool inUse = aimingBowActive || fireArrowWithoutAimActive;
    if (inUse && !pauseMoveInputActive) {
        mainPlayerController->setMoveInputPausedState(true);
        // Resets the controller's input along with the pause, so that a direction held when the
        // aim began is not carried on.
        mainPlayerController->resetPlayerControllerInput();
        pauseMoveInputActive = true;
    } else if (!inUse && pauseMoveInputActive) {
        mainPlayerController->setMoveInputPausedState(false);
        pauseMoveInputActive = false;
    }
}

void bowSystem::checkFireArrowWithoutAim()
{
    if (!fireArrowWithoutAimActive) return;

    // Works in two phases on game time. Started at 10 s with a firing delay of 0.5 and a stop wait
    // of 0.3, the shot is tried at the first step after 10.5 s and the aim ends about 0.3 s later.
    // With autoFireArrowsWithoutAim the first phase repeats after each delay until the mode is
    // ended.
    if (!stopAimAfterFiringArrowWithoutAimActive) {
        if (Time::now() > lastTimeCheckFireArrowWithoutAim + delayToFireBowWithoutAim) {
            inputFireArrow();
            if (!autoFireArrowsWithoutAim) stopAimAfterFiringArrowWithoutAimActive = true;
            lastTimeCheckFireArrowWithoutAim = Time::now();
        }
        return;
    }
    if (Time::now() > lastTimeCheckFireArrowWithoutAim + waitTimeToStopAutoFire) {
        stopAimAfterFiringArrowWithoutAimActive = false;
        // Both flags are reset before the aim is lowered, so the next shot without aim starts
        // again with the firing delay.
        fireArrowWithoutAimActive = false;
        setAimState(false);
    }
}

}
