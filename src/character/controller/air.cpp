// Moving through the air: steering, gravity, the slowed fall and the dash.
#include "character/controller/playerController.h"

#include "camera/rig/cameraControllerManager.h"
#include "grab_gravity/gravity/gravityObjectManager.h"

namespace Torvane {

// One of three cases holds in each step. A character turning to a new surface is stopped, one
// moved by another component keeps its velocity, and otherwise steering, gravity and a pending air
// jump are applied in that order.
void playerController::onAirVelocity()
{
    if (characterRotatingToSurface) {
        setRigidbodyVelocityToZero();
        // The planned velocity is cleared along with the body's, or steering would later resume
        // from the old one.
        currentVelocity = Vec3::zero;
    } else if (!isCarriedThroughAir()) {
        if (isPlayerOnFFOrZeroGravityModeOn())
            steerWeightless();
        else if (movesByAnimator() && !wallRunningActive)
            steerInAir();

        applyGravity();
        if (doubleJump) jumpInAir();
    }

    // Read from the body itself, and also while another component carries the character, so the
    // speed before a landing is known in each case.
    if (fallDamageEnabled) lastFrameAirVelocity = mainRigidbody->velocity().length();
}

/// Whether some other component moves the character instead.
bool playerController::isCarriedThroughAir() const
{
    // Flight and swimming stop counting as carried once external forces are enabled for them,
    // which lets steering and gravity run here.
    const bool flying = flyModeActive && !enableExternalForceOnFlyMode;
    const bool swimming = swimModeActive && !enableExternalForceOnSwimMode;
    return gravityPowerActive || usingJetpack || flying || swimming || externalControlBehaviorForAirTypeActive;
}

// Steering

void playerController::steerInAir()
{
    if (externalForceOnAirActive) {
        followExternalForceOnAir();
    } else if (!ignoreInputOnAirControlActive) {
        // The target keeps the present speed along the up axis, so blending towards it changes
        // sideways movement and leaves the rise or fall alone. Close to the ground no steering is
        // added, and the sideways part fades towards zero.
        airMove = Vec3::project(currentVelocity, playerTransformUp);
        if (!isAboutToTouchDown()) airMove += chooseAirSteering() * airSpeed;
        steerVelocityTowards(airMove, airControl);
    }
    checkIfActivateWallRunningState();
}

/// The end of a longer fall is braked, so that the landing does not skid.
bool playerController::isAboutToTouchDown() const
{
    RaycastHit ground;
    // Both conditions are needed: more than a short hop, and ground within 0.6 below.
    return hasPassed(0.5f, lastTimeFalling) && castDown(playerTransform->position(), 0.6f, ground);
}

Vec3 playerController::chooseAirSteering()
{
    if (!keepLastMovementInputOnJump) return currentMoveInput;

    if (hasPassed(keepLastMovementInputOnJumpDuration, lastJumpTime)) {
        // Once the hold time is over the kept direction is erased, and the player gets either live
        // input or none at all until landing.
        forgetMoveInputOnJump();
        return allowRegularAirInputControlOnAirAfterJumpDuration ? currentMoveInput : Vec3::zero;
    }

    // A jump from standing has no direction to keep, so it takes the first that is given.
    if (lastMoveInputOnJump == Vec3::zero && allowRegularAirInputControlOnAirAfterJumpDuration && playerUsingInput) {
        lastMoveInputOnJump = currentMoveInput;
        ignoreLastMoveInputOnJump = true;
    }
    return lastMoveInputOnJump;
}

void playerController::forgetMoveInputOnJump()
{
    lastMoveInputOnJump = Vec3::zero;
    ignoreLastMoveInputOnJump = false;
}

void playerController::followExternalForceOnAir()
{
    airMove = externalForceOnAirValue;
    steerVelocityTowards(airMove, externalForceOnAirControlValue);
    // The force lasts for one physics step. Whoever applies it must raise the flag again for each
    // further step.
    externalForceOnAirActive = false;
}

void playerController::steerVelocityTowards(Vec3 target, float control)
{
    // Control is a rate per second: at 2, with a step of 0.02, each step closes 4% of the gap to
    // the target.
    currentVelocity = Vec3::lerp(currentVelocity, target, control * currentFixedUpdateDeltaTime);
}

// Gravity

bool playerController::gravityApplies() const
{
    if (gravityForcePaused || pauseAllPlayerDownForces || isPlayerOnFFOrZeroGravityModeOn()) return false;
    return !wallRunningActive && !externalControlBehaviorForAirTypeActive;
}

void playerController::applyGravity()
{
    if (slowingFallInput) {
        // The request is consumed before the gravity test, so it is not left pending while gravity
        // is paused.
        slowingFall = true;
        slowingFallInput = false;
    }
    if (!gravityApplies()) return;

    const Vec3 gravity = playerTransformUp * gravityForce;
    // Only the part beyond normal gravity, so a multiplier of 1 adds nothing. The base is an
    // acceleration and ignores mass, but this part is a force and is divided by it. With a gravity
    // of -10 and a multiplier of 3, the extra is -20, which speeds up a body of mass 2 by only 10.
    extraGravityForce = gravity * (gravityMultiplier - 1);
    mainRigidbody->addForce(gravity, ForceMode::acceleration);
    mainRigidbody->addForce(extraGravityForce, ForceMode::force);
}

void playerController::limitFallSpeed()
{
    // Zero means that no external limit is set.
    const float limit = customMaxFallSpeedExternally != 0 ? customMaxFallSpeedExternally : maxFallSpeed;
    const float fallSpeed = -Vec3::dot(currentVelocity, playerTransformUp);
    // Only the excess is removed, along the up axis: a fall of 30 under a limit of 25 gets 5 added
    // upwards. Rising gives a negative fall speed and is left alone.
    if (fallSpeed > 0 && fallSpeed > limit) currentVelocity += playerTransformUp * (fallSpeed - limit);
}

Vec3 playerController::getCurrentNormal() const
{
    return gravityManager->getCurrentNormal();
}

Ref<Transform> playerController::getGravityCenter() const
{
    return gravityManager->getGravityCenter();
}

void playerController::setGravityForceValue(bool setOriginal, float value)
{
    gravityForce = setOriginal ? originalGravityForce : value;
}

void playerController::setGravityMultiplierValue(bool setOriginal, float value)
{
    gravityMultiplier = setOriginal ? originalGravityMultiplier : value;
    // inputStopSlowDownFall restores this copy, so it has to follow each lasting change. The
    // slowed fall itself writes only gravityMultiplier.
    currentGravityMultiplier = gravityMultiplier;
}

// The slowed fall

void playerController::updateSlowFallWindow()
{
    if (!inputCanBeUsed || playerOnGround || gravityPowerActive || !holdJumpSlowDownFallEnabled) return;

    // The press that starts a jump must not slow it too, hence the wait of 0.2 seconds.
    waitTimeToSlowDown = lastJumpTime + 0.2f;

    // Two times added up: in effect, no slowing while a jump in the air is pending.
    if (enabledDoubleJump && doubleJump) waitTimeToSlowDown += lastDoubleJumpTime + 1;
}

void playerController::inputStartSlowDownFall()
{
    if (!acceptsActionInput() || !holdJumpSlowDownFallEnabled || Time::now() <= waitTimeToSlowDown) return;

    gravityMultiplier = slowDownGravityMultiplier;
    // Only a request: applyGravity turns it into the state in the next step that reaches it.
    if (!slowingFall) slowingFallInput = true;
}

void playerController::inputStopSlowDownFall()
{
    if (acceptsActionInput() && holdJumpSlowDownFallEnabled) gravityMultiplier = currentGravityMultiplier;
}

// The dash

void playerController::inputAirDash()
{
    if (!acceptsActionInput() || !airDashEnabled || !canMove || playerOnGround) return;
    if (!gravityPowerActive && !gravityManager->isSearchingSurface() && !usingAbilityActive) doAirDash();
}

bool playerController::canAirDash() const
{
    if (!airDashEnabled || characterRotatingToSurface || ignoreExternalActionsActiveState) return false;
    if (useDashLimit && currentNumberOfDash >= dashLimit) return false;
    // A dash needs both its own pause since the last one and half a second of falling.
    return hasPassed(airDashColdDown, lastTimeDash) && hasPassed(0.5f, lastTimeFalling);
}

void playerController::doAirDash()
{
    if (!canAirDash()) return;

    const Vec3 ahead = (firstPersonActive ? playerCameraTransform : playerTransform)->forward();
    // Input shorter than 0.1 counts as none. The direction is not normalised, so an input of half
    // length gives half the force, and in first person the view can aim the dash up or down.
    const Vec3 direction = currentMoveInput.length() < 0.1f ? ahead : currentMoveInput;
    // Must come before the force, or it would wipe out the dash as well.
    if (resetGravityForceOnDash) setRigidbodyVelocityToZero();
    addExternalForce(direction * airDashForce);
    lastTimeDash = Time::now();

    if (pauseGravityForce) {
        gravityForcePaused = true;
        // Marks the pause as the dash's own, so that resumeGravityAfterDash does not end one begun
        // for another reason.
        unPauseGravityForceActive = true;
        lastTimeGravityForcePaused = Time::now();
    }
    if (useDashLimit) ++currentNumberOfDash;

    if (changeCameraFovOnDash) {
        const float usualFov = playerCameraManager->getOriginalCameraFov();
        playerCameraManager->setMainCameraFovStartAndEnd(cameraFovOnDash, usualFov, cameraFovOnDashSpeed);
    }
    if (useEventsOnAirDash) (firstPersonActive ? eventOnAirDashFirstPerson : eventOnAirDashThirdPerson)();
}

void playerController::resumeGravityAfterDash()
{
    if (!gravityForcePaused || !unPauseGravityForceActive) return;
    if (!hasPassed(gravityForcePausedTime, lastTimeGravityForcePaused)) return;

    gravityForcePaused = false;
    unPauseGravityForceActive = false;
}

}
