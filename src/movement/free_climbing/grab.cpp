// How a climb begins: the climb check, the test of the surface ahead, the grab and slide inputs, and the check ahead
// that grabs the next wall met in the air.
#include "character/controller/playerController.h"
#include "movement/free_climbing/freeClimbSystem.h"
#include "movement/free_climbing/freeClimbZoneSystem.h"

namespace Torvane {

namespace {

/// Seconds after arming before the check ahead gives up once the climber stands or climbs, and in any case.
constexpr float surfaceAheadGraceTime = 0.5f;
constexpr float surfaceAheadLifetime = 5;

}

// ---- The climb check ----

void freeClimbSystem::setCheckIfDetectClimbActiveState(bool state)
{
    playerController& controller = *mainPlayerController;
    if (!climbCheckCanBeUsed || state == checkIfDetectClimbActive || controller.useExternalControllerBehaviorPaused)
        return;

    if (state) {
        if (!makeWayToStart(controller)) return;
        eventBeforeCheckingForClimbStateActive();
        checkIfDetectClimbActive = true;
        controller.setExternalControllerBehavior(this);
    } else {
        checkIfDetectClimbActive = false;
        const Ref<externalControllerBehavior> current = controller.currentExternalControllerBehavior;
        if (!current || current == this) controller.setExternalControllerBehavior(nullptr);
    }

    // No fall damage while a wall may be grabbed.
    controller.setFallDamageCheckPausedState(state);

    if (state) {
        eventOnCheckForClimbStateActive();
    } else {
        setClimbActiveState(false);
        eventOnStopCheckForClimbStateActive();
        climbStateActivatedByInput = false;
    }
}

void freeClimbSystem::enableCheckIfDetectClimbActiveStateExternally()
{
    if (!checkIfDetectClimbActive) setCheckIfDetectClimbActiveState(true);
}

void freeClimbSystem::disableCheckIfDetectClimbActiveStateExternally()
{
    if (checkIfDetectClimbActive) setCheckIfDetectClimbActiveState(false);
}

void freeClimbSystem::checkIfResumeExternalControllerState()
{
    if (!checkIfDetectClimbActive) return;
    if (showDebugPrint) Log::info("resuming free climb state");

    const Ref<externalControllerBehavior> current = mainPlayerController->currentExternalControllerBehavior;
    if (current && current != this) current->disableExternalControllerState();
    checkIfDetectClimbActive = false;
    setCheckIfDetectClimbActiveState(true);
}

// ---- The surface ahead ----

bool freeClimbSystem::checkIfCanActivateClimbState()
{
    activateAutoSlideDownOnSurface = false;
    const bool onGround = mainPlayerController->playerOnGround;
    if (onGround && !canActivateClimbOnPlayerOnGround) return false;

    const Vec3 origin = playerTransform->position() + playerTransform->up();
    const float rayLength =
        onGround ? raycastDistanceToCheckToActivateClimbOnGround : raycastDistanceToCheckToActivateClimbOnAir;
    RaycastHit surface;
    if (!Physics::raycast(origin, playerTransform->forward(), surface, rayLength, raycastLayermask)) {
        if (showDebugPrint) Log::info("surface to climb not found");
        return false;
    }

    const float reach = onGround ? minDistanceToSurfaceToGrabSurfaceOnGround : minDistanceToSurfaceToGrabSurfaceOnAir;
    if (surface.distance > reach) {
        if (showDebugPrint) Log::info("surface to climb too far");
        return false;
    }

    const Ref<SceneObject> surfaceObject = surface.collider->object();
    if (useSurfacesToIgnoreTags && surfacesToIgnoreTagsList.contains(surfaceObject->tag())) {
        if (showDebugPrint) Log::info("surface to ignore by tag found");
        return false;
    }

    const Ref<freeClimbZoneSystem> zone = surface.collider->getComponent<freeClimbZoneSystem>();

    if (checkTagsToIgnoreOnManualClimbInputActive) {
        checkTagsToIgnoreOnManualClimbInputActive = false;
        if (useSurfacesToCheckTagsOnClimbByInput &&
            !surfacesToCheckTagsOnClimbByInputList.contains(surfaceObject->tag())) {
            if (showDebugPrint) Log::info("surface to check by tag not found {}", surfaceObject->tag());
            const bool zoneAllows =
                checkForClimbSurfaceZoneSystemOnClimbInput && zone && zone->allowClimbSurfaceOnInputEnabled;
            if (!zoneAllows) return false;
        }
    }

    if (ignoreRigidbodies && surface.rigidbody) return false;

    if (zone) {
        if (zone->ignoreSurfaceToClimbEnabled) return false;
        if (zone->activateAutoSlideDownOnSurface) activateAutoSlideDownOnSurface = true;
        movementInputDisabledOnSurface = zone->movementInputDisabledOnSurface;
    }

    const Vec3 forward = playerTransform->forward();
    if (Physics::raycast(origin, forward, surface, rayLength, raycastLayermask))
        surfaceAngle = Vec3::signedAngle(surface.normal, -forward, playerTransform->right());
    if (showDebugPrint) Log::info("surface angle to check before activate climb {}", surfaceAngle);

    if (surfaceAngle < 0 && stopClimbAtMinAngleOnSurface && surfaceAngle < minAngleToStopClimb) return false;
    if (surfaceAngle > 0 && stopClimbAtMaxAngleOnSurface && surfaceAngle > maxAngleToStopClimb) return false;
    return true;
}

// ---- Inputs ----

bool freeClimbSystem::canUseInput() const
{
    const playerController& controller = *mainPlayerController;
    return !controller.gravityPowerActive && !controller.usingPowers && !controller.usingDevice &&
           !controller.isPlayerDead() && !controller.playerMenuActive && !controller.usingSubMenu &&
           !controller.actionActive && !controller.driving;
}

void freeClimbSystem::inputGrabSurface()
{
    if (!canUseInput()) {
        if (showDebugPrint) Log::info("can't use input grab surface");
        return;
    }
    if (climbPaused) return;
    // Not straight after a scripted action, such as the climb-up that has just ended a climb.
    if (!climbActive &&
        Time::now() < mainPlayerController->lastTimeActionActive + minWaitTimeSinceLastTimeActionActiveToClimb)
        return;

    if (!activateClimbStateDirectlyOnPressInput) {
        activateGrabSurface();
        return;
    }

    if (checkIfDetectClimbActive) {
        setCheckIfDetectClimbActiveState(false);
        climbStateActivatedByInput = false;
        return;
    }

    checkTagsToIgnoreOnManualClimbInputActive = true;
    if (checkIfCanActivateClimbState()) {
        setCheckIfDetectClimbActiveState(true);
        activateGrabSurface();
        climbStateActivatedByInput = true;
    }
    checkTagsToIgnoreOnManualClimbInputActive = false;
}

void freeClimbSystem::activateGrabSurface()
{
    if (!checkIfDetectClimbActive) return;
    if (!climbActive && !checkIfCanActivateClimbState()) return;

    if (activateClimbStateOnNextSurfaceDetectedActive) setActivateClimbStateOnNextSurfaceDetectedActiveState(false);
    setClimbActiveState(!climbActive);
}

void freeClimbSystem::inputSetSlideDownState(bool state)
{
    if (!climbActive || !slideDownEnabled || !canUseInput() || activateAutoSlideDownOnSurface) return;
    if (state == slidingDownActive) return;

    slidingDownActive = state;
    // The next climbing step sends the sliding idle anew.
    currentIDValue = -1;
}

// ---- The check ahead ----

void freeClimbSystem::setActivateClimbStateOnNextSurfaceDetectedActiveState(bool state)
{
    if (state && ignoreActivateClimbStateOnNextSurfaceDetectedActive) return;

    activateClimbStateOnNextSurfaceDetectedActive = state;
    if (!state) {
        stopActivateClimbStateOnNextSurfaceDetectedCoroutine();
        return;
    }

    lastTimeActivateClimbStateOnNextSurfaceDetectedActive = Time::now();
    if (showDebugPrint) Log::info("setting activateClimbStateOnNextSurfaceDetectedActive {}", state ? "True" : "False");
    restart(activateClimbStateOnNextSurfaceDetectedCoroutine, watchForSurfaceAhead());
}

void freeClimbSystem::stopActivateClimbStateOnNextSurfaceDetectedCoroutine()
{
    stopRoutine(activateClimbStateOnNextSurfaceDetectedCoroutine);
}

Routine freeClimbSystem::watchForSurfaceAhead()
{
    while (activateClimbStateOnNextSurfaceDetectedActive) {
        co_await Wait::nextFrame();

        const float armedFor = Time::now() - lastTimeActivateClimbStateOnNextSurfaceDetectedActive;
        bool disarmed = false;
        if (armedFor > surfaceAheadGraceTime && (mainPlayerController->playerOnGround || climbActive)) {
            if (showDebugPrint) Log::info("disabling activateClimbStateOnNextSurfaceDetectedActive");
            disarmed = true;
        }
        if (armedFor > surfaceAheadLifetime) {
            if (showDebugPrint)
                Log::info("disabling activateClimbStateOnNextSurfaceDetectedActive from too much time on air");
            disarmed = true;
        }
        if (disarmed) activateClimbStateOnNextSurfaceDetectedActive = false;

        // The up of the last climbing step; before any climb, the character's own.
        const Vec3 up = playerTransformUp == Vec3::zero ? playerTransform->up() : playerTransformUp;
        const Vec3 origin = playerTransform->position() + up * verticalRaycastOffset;
        if (Physics::raycast(origin, playerTransform->forward(), minDistanceToSurfaceToGrabSurfaceOnAir,
                             raycastLayermask)) {
            if (showDebugPrint) Log::info("activating climb from detecting next surface");
            activateClimbStateOnNextSurfaceDetectedActive = false;
            inputGrabSurface();
            co_return;
        }
    }
}

}
