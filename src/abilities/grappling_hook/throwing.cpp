/*
 * Turns the player's inputs into throwing, attaching and releasing the hook, and adjusts the
 * character and camera to match. A throw goes from aim to surface check, through an optional
 * animation, to checkThrowGrapplingHook, which places the tip and starts the update routine. In
 * swing mode the surface check stores the hit and adds the joint beforehand; in pull mode the ray
 * is cast at the attach. The aim ray and hit are shared between these steps, so
 * calculateRaycastValues must run before they are read. Release undoes the character's pause, then
 * lets go of the hooked object.
 */
#include "abilities/grappling_hook/grapplingHookSystem.h"

#include "abilities/grappling_hook/objectToAttractWithGrapplingHook.h"
#include "camera/rig/playerCamera.h"
#include "character/controller/playerController.h"
#include "character/playerComponentsManager.h"
#include "core/events/remoteEventSystem.h"
#include "core/utilities/TVN_Utils.h"
#include "damage/applying/applyDamage.h"
#include "grab_gravity/gravity/gravitySystem.h"
#include "movement/externalControllerBehavior.h"

namespace Torvane {

namespace {

/// Height of the aim ray's start above the feet when the camera is locked.
constexpr float lockedAimHeight = 1.3f;
/// A swing point nearer than this and not well above the character is refused.
constexpr float minSwingPointDistance = 5;
// Difference in height below which a point still counts as level with the character.
constexpr float minSwingPointHeight = 2;
/// Tilts of the sweep that looks for a swing point when the aim misses, in the order tried.
constexpr float sweepTilts[] = {60, 50, 40, 30};
constexpr float animatorFadeSeconds = 0.1f;

}

void grapplingHookSystem::onStart()
{
    // The hashes are worked out once, since the animator calls below address these parameters by
    // ID.
    actionActiveAnimatorID = Animator::stringToHash(actionActiveAnimatorName);
    actionIDAnimatorID = Animator::stringToHash(actionIDAnimatorName);
}

// ---- Inputs ----

void grapplingHookSystem::inputThrowGrapplingHook()
{
    // A throw animation in progress blocks further throws, which would otherwise restart it.
    if (!grapplingHookEnabled || throwAnimationInProcess) return;

    const bool thirdPerson = !mainPlayerCamera->isFirstPersonActive();
    // The animated throw is for third person and, if so set, only for a character on the ground.
    // Other cases fall through to the immediate throw below.
    if (useAnimationToThrowHook && thirdPerson &&
        (!useAnimationToThrowHookOnlyOnGround || mainPlayerController->playerOnGround)) {
        if (grapplingHookActive) return;
        // Spares the animation for a throw that would find nothing. The swing check stores its hit
        // for the attach that follows the animation; the pull casts again then, from wherever the
        // aim is by that time.
        if (checkIfSurfaceDetectedBeforeAnimation) {
            calculateRaycastValues();
            if (useSwingForcesActive) {
                if (checkSwingSurface() != SwingSurface::accepted) return;
            } else if (!Physics::raycast(currentRaycastPosition, currentRaycastDirection, hit, maxRaycastDistance,
                                         layerToCheckSurfaces, Triggers::ignore)) {
                return;
            }
        }
        restart(throwAnimationRoutine, throwHookAnimationCoroutine());
        return;
    }

    if (useSwingForcesActive) {
        calculateRaycastValues();
        // With no surface at all the attach is still asked, and does nothing without a swing hit.
        if (checkSwingSurface() == SwingSurface::refused) return;
    }
    checkThrowGrapplingHook();
}

void grapplingHookSystem::inputRemoveGrapplingHook()
{
    checkRemoveGrapplingHook();
}

void grapplingHookSystem::checkRemoveGrapplingHook()
{
    if (grapplingHookEnabled) removeGrapplingHook();
    // The held chain has to end too, or its coroutine would throw the next hook after this
    // release.
    if (swingHoldInputActive) switchSwingHoldInputOff();
}

// One input serves as a toggle: it releases a hook that is out and throws one that is not. Without
// a current target it does neither.
void grapplingHookSystem::inputThrowGrapplingHookIfTargetLocated()
{
    if (!grapplingHookEnabled || !currentGrapplingHookTarget) return;
    if (grapplingHookActive)
        checkRemoveGrapplingHook();
    else
        inputThrowGrapplingHook();
}

// Works only while the hook is out. removeHook clears the flag, so a speed-up does not carry over
// to the next throw.
void grapplingHookSystem::inputIncreaseOrDecreaseMovementSpeed(bool state)
{
    if (!grapplingHookEnabled || !grapplingHookActive) return;
    increaseSpeedActive = state;
    if (changeFovOnHookActive) mainPlayerCamera->setMainCameraFov(state ? increaseSpeedFov : regulaFov, changeFovSpeed);
    if (useCameraShake)
        mainPlayerCamera->setShakeCameraState(true, state ? increaseCamaraShakeName : regularCameraShakeName);
}

// Pulling in and letting out exclude each other. Each of these inputs clears the other flag even
// when its own goes off, so they do not leave both set.
void grapplingHookSystem::inputSetManualPullActiveState(bool state)
{
    if (!grapplingHookEnabled || !manualPullEnabled || !grapplingHookActive || !useSwingForcesActive) return;
    manualPullActive = state;
    manualExtendActive = false;
}

void grapplingHookSystem::inputSetManualExtendActiveState(bool state)
{
    if (!grapplingHookEnabled || !manualExtendEnabled || !grapplingHookActive || !useSwingForcesActive) return;
    manualExtendActive = state;
    manualPullActive = false;
}

void grapplingHookSystem::inputToggleManualPullActiveState()
{
    if (!grapplingHookEnabled || !manualPullEnabled || !grapplingHookActive || !useSwingForcesActive) return;
    manualExtendActive = false;
    manualPullActive = !manualPullActive;
}

void grapplingHookSystem::inputUseJumpOnSwing()
{
    if (!grapplingHookEnabled || !grapplingHookActive || !useSwingForcesActive || !jumpOnSwingEnabled) return;
    jumpOffRope();
}

void grapplingHookSystem::jumpOffRope()
{
    removeGrapplingHook();
    if (useSwingJumpOnAir) mainAnimator->setInteger(actionIDAnimatorID, swingJumpOnAirID);
    // Only y and z of the setting are used: y = 10 and z = 5 give a push of 10 along the body's up
    // axis and 5 along its forward axis.
    const Ref<Transform> body = playerControllerTransform;
    mainPlayerController->useJumpPlatform(
        body->up() * jumpOnSwingForceAmount.y + body->forward() * jumpOnSwingForceAmount.z, ForceMode::impulse);
    // Makes a held chain wait minWaitTimeToThrowNextSwing, counted from the jump, before it throws
    // again.
    lastTimeSwingHoldStopped = Time::now();
}

// ---- Other operations ----

void grapplingHookSystem::setGrapplingHookTarget(Ref<Transform> newTarget)
{
    currentGrapplingHookTarget = newTarget;
}

void grapplingHookSystem::setGrapplingHookEnabledState(bool state)
{
    const bool wasAttached = grapplingHookActive;
    grapplingHookEnabled = state;
    if (!state && wasAttached) removeGrapplingHook();
}

void grapplingHookSystem::setAttractObjectsEnabled(bool state)
{
    attractObjectsEnabled = state;
}

void grapplingHookSystem::setUseSwingForcesActiveState(bool state)
{
    // A hook held in the other mode lets go first: a pull has no swing joint, and a swing's body would be left awake.
    if (grapplingHookActive && state != useSwingForcesActive) removeHook();
    useSwingForcesActive = state;
}

// Holds for one release: pauseOrResumePlayerState clears it at the end of the stop it applies to.
void grapplingHookSystem::setIgnoreApplySpeedOnHookStopTemporallyState(bool state)
{
    if (grapplingHookActive) ignoreApplySpeedOnHookStopTemporally = state;
}

// Null means that the mode is not one of those the hook lets go on.
Shared<grapplingHookSystem::otherExternalControllerInfo>
grapplingHookSystem::findOtherExternalControllerInfo(const std::string& behaviorName) const
{
    for (const auto& info : otherExternalControllerInfoList)
        if (info->Name == behaviorName) return info;
    return nullptr;
}

// Pauses the character's current mode if it bears this name and is listed. Unlike
// pauseOtherExternalMode, it acts only while the hook is out and leaves an unlisted mode running
// instead of ending it.
void grapplingHookSystem::checkExternalControllerBehaviorToPause(std::string behaviorName)
{
    if (!grapplingHookActive || !checkExternalControllerStatesToIgnore) return;
    const Ref<externalControllerBehavior> mode = mainPlayerController->currentExternalControllerBehavior;
    if (!mode || mode->behaviorName != behaviorName) return;
    const auto info = findOtherExternalControllerInfo(behaviorName);
    if (!info) return;
    mode->checkPauseStateDuringExternalForceOrBehavior();
    if (info->useEventsOnExternalController) info->eventToPauseExternalController();
}

// ---- Aim ----

void grapplingHookSystem::calculateRaycastValues()
{
    currentRaycastPosition = mainCameraTransform->position();
    currentRaycastDirection = mainCameraTransform->forward();
    if (!mainPlayerCamera->isCameraTypeFree() && !mainPlayerCamera->playerAiming) {
        const Ref<Transform> body = playerControllerTransform;
        currentRaycastPosition = body->position() + body->up() * lockedAimHeight;
        currentRaycastDirection = body->forward();
    }
    if (currentGrapplingHookTarget)
        currentRaycastDirection = (currentGrapplingHookTarget->position() - currentRaycastPosition).normalized();
}

bool grapplingHookSystem::findSwingSurface()
{
    if (Physics::raycast(currentRaycastPosition, currentRaycastDirection, hit, maxRaycastDistance, layerToCheckSurfaces,
                         Triggers::ignore))
        return true;
    if (!getClosestSurfaceIfNotFoundOnMainRaycast) return false;
    // The first tilt that finds a surface ends the sweep, so 60 is preferred to 30.
    for (const float tilt : sweepTilts)
        if (checkGetClosestSurfaceIfNotFoundOnMainRaycast(tilt)) return true;
    return false;
}

grapplingHookSystem::SwingSurface grapplingHookSystem::checkSwingSurface()
{
    // Cleared first, so that a check which finds or accepts nothing leaves the attach without a
    // stored hit to use.
    swingRaycastDetected = false;
    if (!findSwingSurface()) return SwingSurface::none;

    const Vec3 characterPosition = playerControllerTransform->position();
    const Vec3 point = hit.point;
    const bool belowOrLevel = point.y < characterPosition.y ||
                              Math::abs(Math::abs(point.y) - Math::abs(characterPosition.y)) < minSwingPointHeight;
    // Both conditions are needed to refuse a point. With the character at height 3, a point at 4.5
    // is 1.5 higher and counts as level, so it is refused if nearer than 5. The same point 8 away
    // is accepted.
    if (belowOrLevel && Vec3::distance(characterPosition, point) < minSwingPointDistance) {
        if (showDebugPrint) Log::info("point detected is below player, cancelling swing");
        return SwingSurface::refused;
    }
    swingRaycastDetected = true;
    // Other rays write to hit as well, so the accepted one is kept apart for the attach, which may
    // come only after the animation.
    swingRacyastCheck = hit;
    addJoint(point);
    return SwingSurface::accepted;
}

// ---- Throw animation ----

Routine grapplingHookSystem::throwHookAnimationCoroutine()
{
    throwAnimationInProcess = true;
    mainPlayerController->setIKBodyPausedState(true);
    mainAnimator->crossFadeInFixedTime(Animator::stringToHash(throwHookAnimationName), animatorFadeSeconds);
    mainAnimator->setBool(actionActiveAnimatorID, true);
    co_await Wait::seconds(throwHookAnimationDuration);
    // Cleared before the attach, because pausing the character may set the same parameter again
    // for the hook's own animation.
    mainAnimator->setBool(actionActiveAnimatorID, false);
    checkThrowGrapplingHook();
    // An animated throw arms the release itself, so the first call to removeGrapplingHook lets go.
    if (grapplingHookActive) checkingToRemoveHookActive = true;
    throwAnimationInProcess = false;
}

// ---- Attach ----

void grapplingHookSystem::checkThrowGrapplingHook()
{
    if (!grapplingHookEnabled || grapplingHookActive) return;

    if (useSwingForcesActive) {
        if (!swingRaycastDetected) return;
        hit = swingRacyastCheck;
    } else {
        calculateRaycastValues();
        if (!Physics::raycast(currentRaycastPosition, currentRaycastDirection, hit, maxRaycastDistance,
                              layerToCheckSurfaces, Triggers::ignore))
            return;
    }
    restoreTip();
    grapplingHookTipTransform->setPosition(hit.point);
    // Hanging the tip under the surface struck makes it follow a surface that moves.
    grapplingHookTipTransform->setParent(hit.collider->transform());

    // Set before the hooked object is taken, since the release called there for a missing
    // rigidbody returns at once while this is false.
    grapplingHookActive = true;
    grapplingHookUpdateActive = true;
    restart(updateRoutine, updateGrapplingHookCoroutine());

    lastTimeHookActive = Time::now();
    lastTimeObjectMoving = 0;
    // Read here because pausing the character sets playerOnGround to false.
    lastTimeHookActivatedPlayerOnGround = mainPlayerController->playerOnGround;
    // Both go back to false before takeHookedObject, which may set them from the object, so one
    // object's settings do not carry over to the next.
    ignoreApplySpeedOnHookStopOnPlayer = false;
    resetPlayerSpeedOnHookStop = false;

    // False means that the hooked object could not be pulled, and the rest of the attach is
    // skipped.
    if (attractObjectsEnabled && !takeHookedObject()) return;

    // When the object is pulled the character is not paused, so the events that
    // pauseOrResumePlayerState would raise are raised here.
    if (attractingObjectActive) {
        if (useEventsOnGrapplingHook) eventOnGrapplingHookActivate();
    } else {
        pauseOrResumePlayerState(true);
    }

    checkingToRemoveHookActive = false;
    eventWithDirectionOnHookActive(currentRaycastDirection);

    closeToReachTargetChecked = false;
    swingPassCenterChecked = false;
    // -1 stands for not yet passed; swingHoldCoroutine tests for it.
    lastTimeSwingPassCenterChecked = -1;

    initialDistanceToTarget = Vec3::distance(characterHookOrigin(), hookPoint());

    swingGravityForces = Vec3();
    // A negative ID leaves the character's category as it is, as it does for the regular one at
    // release.
    if (customActionCategoryID >= 0) mainPlayerController->setCurrentCustomActionCategoryID(customActionCategoryID);
}

// Looks for an attraction component on the object struck, on the vehicle it belongs to, or through
// a character's component manager, and copies its settings. Finding none is no failure: the answer
// is true and the hook treats the hit as a plain surface. False is given only when a pull was
// started on an object without a main rigidbody.
bool grapplingHookSystem::takeHookedObject()
{
    currentObjectToAttract = hit.collider->object();
    if (const Ref<SceneObject> vehicle = applyDamage::getVehicle(currentObjectToAttract))
        currentObjectToAttract = vehicle;
    currentobjectToAttractWithGrapplingHook = currentObjectToAttract->getComponent<objectToAttractWithGrapplingHook>();
    if (!currentobjectToAttractWithGrapplingHook) {
        if (const auto components = currentObjectToAttract->getComponent<playerComponentsManager>())
            currentobjectToAttractWithGrapplingHook = components->mainObjectToAttractWithGrapplingHook;
    }

    // Reset before the search result is looked at, so that a plain surface is not handled with the
    // last object's values.
    attractPlayerActive = false;
    useCustomForceAttractionValues = false;
    customAddUpForceForAttraction = false;
    useHookTargetPostionOffset = false;
    customMinDistanceToStopAttractObject = 0;
    customUpForceForAttraction = 0;
    customAddUpForceForAttractionDuration = 0;
    hookTargetPositionOffset = Vec3();

    const Ref<objectToAttractWithGrapplingHook> attractable = currentobjectToAttractWithGrapplingHook;
    if (!attractable) return true;

    attractPlayerActive = attractable->attractPlayerEnabled;
    ignoreApplySpeedOnHookStopOnPlayer = attractable->ignoreApplySpeedOnHookStopOnPlayer;
    resetPlayerSpeedOnHookStop = attractable->resetPlayerSpeedOnHookStop;
    useHookTargetPostionOffset = attractable->useHookTargetPostionOffset;
    hookTargetPositionOffset = attractable->hookTargetPositionOffset;
    // An object with attractObjectEnabled off answers false here, and the attach then pauses the
    // character as it would for a plain surface.
    if (!attractPlayerActive) attractingObjectActive = attractable->setAttractObjectState(true);

    if (attractingObjectActive) {
        currentRigidbodyToAttract = attractable->mainRigidbody;
        if (!currentRigidbodyToAttract) {
            Log::warning("WARNING: No rigidbody has been configured in the object {}", attractable->object()->name());
            removeGrapplingHook();
            return false;
        }
        // The tip moves from the spot struck to the body's own position and follows it from there.
        grapplingHookTipTransform->setParent(currentRigidbodyToAttract->transform());
        grapplingHookTipTransform->setPosition(currentRigidbodyToAttract->position());
    }

    customMinDistanceToStopAttractObject = attractable->customMinDistanceToStopAttractObject;
    useCustomForceAttractionValues = attractable->useCustomForceAttractionValues;
    customAddUpForceForAttraction = attractable->customAddUpForceForAttraction;
    customUpForceForAttraction = attractable->customUpForceForAttraction;
    customAddUpForceForAttractionDuration = attractable->customAddUpForceForAttractionDuration;
    if (attractable->useRemoteEventsOnStateChange && mainRemoteEventSystem)
        mainRemoteEventSystem->callRemoteEvents(attractable->remoteEventNameListOnStart);
    return true;
}

// ---- Release ----

void grapplingHookSystem::removeGrapplingHook()
{
    if (!grapplingHookActive) return;
    if (checkingToRemoveHookActive) removeHook();
    checkingToRemoveHookActive = true;
}

void grapplingHookSystem::removeHook()
{
    if (!grapplingHookActive) return;

    // Cleared before any event is raised, so a handler that asks for the release again finds
    // nothing to do.
    grapplingHookActive = false;
    if (regularActionCategoryID >= 0) mainPlayerController->setCurrentCustomActionCategoryID(regularActionCategoryID);

    // Mirrors the attach: a pulled object left the character unpaused, so there is only the event
    // to raise and the update routine to stop.
    if (attractingObjectActive) {
        if (useEventsOnGrapplingHook) eventOnGrapplingHookDeactivate();
        stopUpdateRoutine();
    } else {
        pauseOrResumePlayerState(false);
        mainPlayerController->disableExternalForceOnAirActive();
    }

    increaseSpeedActive = false;
    restoreTip();
    grapplingHookTipTransform->setParent(transform());

    // Comes last because it clears attractingObjectActive, which the branch above depends on.
    if (attractObjectsEnabled && currentobjectToAttractWithGrapplingHook) releaseHookedObject();
}

void grapplingHookSystem::releaseHookedObject()
{
    const Ref<objectToAttractWithGrapplingHook> attractable = currentobjectToAttractWithGrapplingHook;
    if (attractable->useRemoteEventsOnStateChange && mainRemoteEventSystem)
        mainRemoteEventSystem->callRemoteEvents(attractable->remoteEventNameListOnEnd);
    // When the character was the one pulled, the object's attract state was not switched on, so
    // there is nothing to switch back.
    if (attractPlayerActive) return;

    // The order matters: switching the state off may start the slow-down coroutine, which reads
    // this flag.
    attractable->setAttractionHookRemovedByDistanceState(attractionHookRemovedByDistance);
    attractable->setAttractObjectState(false);

    if ((attractable->autoGrabObjectOnCloseDistance || attractable->activateInteractionActionWithObject) &&
        currentRigidbodyToAttract) {
        // Measured afresh at the release. The comparisons are strict, so a threshold of 0 triggers
        // neither the grab nor the interaction.
        currentDistance = Vec3::distance(characterHookOrigin(), currentRigidbodyToAttract->position());
        const Ref<SceneObject> character = playerControllerTransform->object();
        if (attractable->autoGrabObjectOnCloseDistance && currentDistance < attractable->minDistanceToAutoGrab)
            TVN_Utils::grabPhysicalObjectExternally(character, currentRigidbodyToAttract->object());
        if (attractable->activateInteractionActionWithObject &&
            currentDistance < attractable->minDistanceToActivateInteractionActionWithObject)
            TVN_Utils::useObjectExternally(character, attractable->objectToActivate);
    }

    // Cleared only now, because the grab and interaction above still need the rigidbody.
    attractingObjectActive = false;
    currentobjectToAttractWithGrapplingHook = nullptr;
    currentObjectToAttract = nullptr;
    currentRigidbodyToAttract = nullptr;
    attractionHookRemovedByDistance = false;
}

// The tip hangs under whatever it hooked, so it goes when that is destroyed; a new one takes its place.
void grapplingHookSystem::restoreTip()
{
    if (grapplingHookTipTransform) return;
    grapplingHookTipTransform = createObject("Grappling Hook Tip Transform")->transform();
    // Whoever keeps a reference to the old tip needs the new one, and the event hands it over.
    eventToSendNewGrapplingHookTipTransform(grapplingHookTipTransform);
}

// ---- Pausing the character ----

void grapplingHookSystem::pauseOrResumePlayerState(bool state)
{
    playerController& controller = *mainPlayerController;
    playerCamera& rig = *mainPlayerCamera;

    if (state) {
        pauseOtherExternalMode();
        controller.gravityForcePaused = true;
        controller.checkOnGroungPaused = true;
        // Set by hand because the ground check has just been paused and would not update it.
        controller.playerOnGround = false;
        if (mainGravitySystem) mainGravitySystem->setCameraShakeCanBeUsedState(false);
        controller.jumpLegExternallyActiveState = true;
        controller.ignoreExternalActionsActiveState = true;
    } else {
        controller.gravityForcePaused = false;
        controller.checkOnGroungPaused = false;
        if (mainGravitySystem) mainGravitySystem->setCameraShakeCanBeUsedState(true);
        controller.jumpLegExternallyActiveState = false;
        controller.setLastTimeFalling();
        controller.ignoreExternalActionsActiveState = false;
    }

    controller.setIKBodyPausedState(state);

    if (useSwingForcesActive) {
        if (state)
            controller.setOnGroundAnimatorIDValueWithoutCheck(false);
        else
            removeJoint();
    }

    if (useEventsOnGrapplingHook) {
        if (state)
            eventOnGrapplingHookActivate();
        else
            eventOnGrapplingHookDeactivate();
    }

    const bool cameraStateHeld = setHookCamera(state);

    if (showDebugPrint) Log::info("set pause or resume climb state {}", state);

    if (!state && applySpeedOnHookStop) {
        if (!ignoreApplySpeedOnHookStopOnPlayer && !ignoreApplySpeedOnHookStopTemporally) {
            // The cap applies between the two multipliers and is not the final limit. A velocity
            // of 20 with a force multiplier of 2 becomes 40, a cap of 30 cuts it to 30, and a
            // speed multiplier of 1.5 makes the push 45.
            lastVelocityAdded *= extraForceOnHookStopMultiplier;
            const Vec3 push = Vec3::clampLength(lastVelocityAdded, maxForceToApplyOnHookStop);
            controller.addExternalForce(push * extraSpeedOnHookStopMultiplier);
            if (showDebugPrint) Log::info("addExternalForce");
        }
        if (resetPlayerSpeedOnHookStop) controller.setPlayerVelocityToZero();
    }
    ignoreApplySpeedOnHookStopTemporally = false;

    if (setAnimatorState) {
        if (state) {
            mainAnimator->setInteger(actionIDAnimatorID, hookStartActionID);
            mainAnimator->crossFadeInFixedTime(Animator::stringToHash(hookStartActionName), animatorFadeSeconds);
        }
        mainAnimator->setBool(actionActiveAnimatorID, state);
    }

    if (rotatePlayerTowardTargetDirection) controller.addExtraRotationPaused = state;

    if (state) {
        firstPersonActive = rig.isFirstPersonActive();
        // Set to the opposite of the current view, so that comparing the two shows a change
        // straight away.
        previoslyFirstPersonActive = !firstPersonActive;
    }

    // The update routine is left running while the hook's camera state is held.
    if (!state && !cameraStateHeld) stopUpdateRoutine();

    manualPullActive = false;
    automaticPullActive = false;
    manualExtendActive = false;
    lastTimeAutomaticPullActive = 0;

    // Counterpart of the pause at the attach. It comes last, so that what a resumed mode sets on
    // the controller is not overwritten by the resets above.
    if (!state && checkExternalControllerStatesToIgnore && controller.externalControllBehaviorActive &&
        controller.currentExternalControllerBehavior) {
        const Ref<externalControllerBehavior> mode = controller.currentExternalControllerBehavior;
        if (const auto info = findOtherExternalControllerInfo(mode->behaviorName)) {
            mode->checkResumeStateAfterExternalForceOrBehavior();
            if (info->useEventsOnExternalController) info->eventToResumeExternalController();
        }
    }
}

/// Another external mode the character is in, such as a climb or a swing, pauses when it is one that the hook lets
/// go on, and otherwise ends.
void grapplingHookSystem::pauseOtherExternalMode()
{
    const playerController& controller = *mainPlayerController;
    if (controller.externalControllBehaviorActive && controller.currentExternalControllerBehavior) {
        const Ref<externalControllerBehavior> mode = controller.currentExternalControllerBehavior;
        // With the check switched off no mode is looked up, so whichever one is active ends.
        const auto info =
            checkExternalControllerStatesToIgnore ? findOtherExternalControllerInfo(mode->behaviorName) : nullptr;
        if (info) {
            mode->checkPauseStateDuringExternalForceOrBehavior();
            if (info->useEventsOnExternalController) info->eventToPauseExternalController();
        } else {
            mode->disableExternalControllerState();
        }
    }
}

/// The camera state, field of view and shake of the hook, or the regular ones again; true where the hook's camera
/// state is kept on while in the air.
bool grapplingHookSystem::setHookCamera(bool state)
{
    playerCamera& rig = *mainPlayerCamera;
    bool cameraStateHeld = false;
    // In first person no camera state is changed or held, so a release there also stops the update
    // routine.
    if (changeCameraStateOnThirdPerson && !rig.isFirstPersonActive()) {
        if (state) {
            if (rig.isCameraTypeFree()) rig.setCameraStateExternally(cameraStateNameOnGrapplingHookActivate);
        } else if (keepCameraStateActiveWhileOnAir) {
            checkinGrapplingHookCameraStateAfterDeactivate = true;
            cameraStateHeld = true;
        } else if (rig.isCameraTypeFree()) {
            rig.setCameraStateExternally(cameraStateNameOnGrapplingHookDeactivate);
        }
    }

    if (changeFovOnHookActive) {
        // regulaFov is the view while hooked at normal speed, not the camera's original one, which
        // comes back at release.
        if (state)
            rig.setMainCameraFov(regulaFov, changeFovSpeed);
        else
            rig.setOriginalCameraFov();
    }

    if (useCameraShake) {
        if (state) {
            rig.setShakeCameraState(true, regularCameraShakeName);
        } else {
            rig.setShakeCameraState(false, "");
            rig.stopShakeCamera();
        }
    }
    return cameraStateHeld;
}

// ---- Chained swings ----

void grapplingHookSystem::inputSetSwingHoldInputActive(bool state)
{
    if (!grapplingHookEnabled || !chainNextSwingIfInputHold) return;
    swingHoldInputActive = state;
    if (state) {
        restart(swingHoldRoutine, swingHoldCoroutine());
        return;
    }
    stopRoutine(swingHoldRoutine);
    if (grapplingHookActive) letGoOfChainedSwing();
}

void grapplingHookSystem::switchSwingHoldInputOff()
{
    swingHoldInputActive = false;
    stopRoutine(swingHoldRoutine);
}

void grapplingHookSystem::letGoOfChainedSwing()
{
    // Read as a percentage: 25 gives a jump about one time in four, and 0 gives none.
    if (probabilityToUseJumpOnSwingEnd > Random::range(0, 100))
        inputUseJumpOnSwing();
    else
        removeHook();
}

// Runs once per physics step while the input is held, and alternates between the two halves of a
// chain: with the hook out it waits for the time to let go, with the hook in it waits for the time
// to throw.
Routine grapplingHookSystem::swingHoldCoroutine()
{
    while (true) {
        const float now = Time::now();
        if (grapplingHookActive) {
            // After passing the centre, the swing is kept for the minimum time; one that has not
            // passed it is let go after three times that long. With 0.5 s, a swing that passes the
            // centre at 10.0 ends after 10.5, and one attached at 10.0 that does not pass ends
            // after 11.5.
            const bool mayLetGo = swingPassCenterChecked
                                      ? lastTimeSwingPassCenterChecked > -1 &&
                                            now > lastTimeSwingPassCenterChecked + minTimeToKeepSwingBeforeNext
                                      : now > lastTimeHookActive + 3 * minTimeToKeepSwingBeforeNext;
            if (mayLetGo) {
                letGoOfChainedSwing();
                lastTimeSwingHoldStopped = now;
            }
        } else if (now > lastTimeSwingHoldStopped + minWaitTimeToThrowNextSwing) {
            inputThrowGrapplingHook();
            // The throw returns no result, so this flag shows whether a hook was attached.
            if (grapplingHookActive) {
                lastTimeSwingHoldStopped = -1;
            } else if (stopSwingHoldChainIfNotSurfaceLocated) {
                swingHoldInputActive = false;
                co_return;
            } else {
                // A miss starts the wait again, so with a wait of 0.3 s the next try comes after
                // 0.3 s and not at the next physics step.
                lastTimeSwingHoldStopped = now;
            }
        }
        co_await Wait::physicsStep();
    }
}

}
