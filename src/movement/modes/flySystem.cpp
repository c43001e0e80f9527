/*
 * Switches the character in and out of flight and, in each physics step, turns input and camera
 * direction into one force on the rigidbody. enableOrDisableFlyingMode is the gate: it hands the
 * controller, dash, animator and camera over and back. The input methods act only while flight is
 * on and leave flags that updateControllerBehavior reads in its next step. That step turns and
 * leans the character first, then sums, scales and caps the push. Ending the flight also ends
 * turbo, climbing and the lean.
 */
#include "movement/modes/flySystem.h"

#include "abilities/dash/dashSystem.h"
#include "camera/rig/playerCamera.h"
#include "character/controller/playerController.h"
#include "character/ik/IKSystem.h"

namespace Torvane {

namespace {

/// Degrees of camera pitch within which the body stays level.
constexpr float levelPitch = 10;
/// Degrees that the body leans at most, and with turbo.
constexpr float maxLean = 30;
constexpr float maxTurboLean = 50;
/// The pivot comes upright in a quarter of a second.
constexpr float pivotResetRate = 4;

}

void flySystem::onStart()
{
    originalFlyModeEnabled = flyModeEnabled;
}

// ---- Starting and ending ----

void flySystem::enableOrDisableFlyingMode(bool state)
{
    if (!flyModeEnabled) return;
    playerController& controller = *mainPlayerController;
    if (controller.useExternalControllerBehaviorPaused || state == flyModeActive) return;
    if (state && !makeWayToStart(controller)) return;

    // Set before the calls below, so that anything they trigger which asks for the same state
    // again returns at the check above.
    flyModeActive = state;
    controller.enableOrDisableFlyingMode(state);
    reportActiveState(controller, state);

    if (useIKFlying && IKManager) IKManager->setIKBodyState(state, flyingModeName);

    if (state) {
        // By default 4, unlike the free fall's 3: an active free fall sees the air ID change and
        // ends itself.
        controller.currentAirID = flyingID;
    } else {
        controller.setLastTimeFalling();
        controller.currentAirSpeed = 1;
        // freeFallCharacterActivator starts timing a fall only while the air ID equals its own
        // regularAirID, so a free fall can follow the flight only once this is put back.
        controller.currentAirID = regularAirID;
    }

    if (setNewDashID && mainDashSystem) {
        dashSystem& dash = *mainDashSystem;
        if (state) {
            // An entry already saved is not overwritten, so the dash that returns afterwards is
            // the one from before the flight.
            if (previousDashID == -1) previousDashID = dash.currentDashID;
            dash.checkGroundPaused = true;
            dash.overrideStrafeModeActiveState = true;
            dash.setCurrentDashID(newDashID);
        } else if (previousDashID != -1) {
            dash.setCurrentDashID(previousDashID);
            previousDashID = -1;
            dash.checkGroundPaused = false;
            dash.overrideStrafeModeActiveState = false;
        }
    }

    if (state) {
        eventOnStateEnabled();
    } else {
        eventOnStateDisabled();
        resetCOMRotation();
        // flyModeActive is already false here, so inputChangeTurboState would ignore the request;
        // the unguarded method is called instead.
        if (turboActive) enableOrDisableTurbo(false);
        enableOrDisableVerticalMovementUp(false);
        enableOrDisableVerticalMovementDown(false);
    }

    mainPlayerCamera->stopShakeCamera();
    if (state) {
        controller.playerOnGround = false;
        controller.setOnGroundAnimatorIDValue(false);
        controller.setPreviousValueOnGroundAnimatorStateValue(false);
    }
    movingUp = false;
    movingDown = false;
}

void flySystem::setCurrentPlayerActionSystemCustomActionCategoryID()
{
    applyActionCategory(*mainPlayerController);
}

void flySystem::checkResumeStateAfterExternalForceOrBehavior()
{
    if (!flyModeActive) return;
    setCurrentPlayerActionSystemCustomActionCategoryID();
    flyForcesPaused = false;
}

// A flight in progress ends whichever value comes in. It must end before the flag changes, because
// enableOrDisableFlyingMode does nothing once flyModeEnabled is false and the character would be
// left flying.
void flySystem::setFlyModeEnabledState(bool state)
{
    if (flyModeActive) enableOrDisableFlyingMode(false);
    flyModeEnabled = state;
}

void flySystem::setOriginalFlyModeEnabledState()
{
    setFlyModeEnabledState(originalFlyModeEnabled);
}

void flySystem::setEnableExternalForceOnFlyModeState(bool state)
{
    if (flyModeActive) mainPlayerController->setEnableExternalForceOnFlyModeState(state);
}

// ---- Input ----

void flySystem::inputMoveUp(bool state)
{
    if (flyModeActive && moveUpAndDownEnabled) enableOrDisableVerticalMovementUp(state);
}

void flySystem::inputMoveDown(bool state)
{
    if (flyModeActive && moveUpAndDownEnabled) enableOrDisableVerticalMovementDown(state);
}

// Up and down exclude each other: starting one cancels the other, while stopping one leaves the
// other as it is. Held together, their equal default pushes of 2 would cancel out.
void flySystem::enableOrDisableVerticalMovementUp(bool state)
{
    movingUp = state;
    if (state) movingDown = false;
}

void flySystem::enableOrDisableVerticalMovementDown(bool state)
{
    movingDown = state;
    if (state) movingUp = false;
}

void flySystem::inputChangeTurboState(bool state)
{
    if (flyModeActive && turboEnabled) enableOrDisableTurbo(state);
}

void flySystem::enableOrDisableTurbo(bool state)
{
    turboActive = state;
    playerController& controller = *mainPlayerController;
    controller.enableOrDisableFlyModeTurbo(state);
    playerCamera& camera = *mainPlayerCamera;
    camera.changeCameraFov(state);
    if (state) {
        camera.setShakeCameraState(true, shakeCameraStateName);
    } else {
        camera.setShakeCameraState(false, "");
        camera.stopShakeCamera();
    }
    controller.currentAirSpeed = state ? 2 : 1;
}

// ---- Each physics step ----

void flySystem::updateControllerBehavior()
{
    if (!flyModeActive || flyForcesPaused) return;
    playerController& controller = *mainPlayerController;

    // The camera's pitch counts, so forward input while looking up also climbs. The sum is not
    // normalized: with the default weights, full forward and sideways input give 2 and 1, a vector
    // about 2.24 long.
    const Vec3 direction = mainCameraTransform->forward() * (controller.verticalInput * flyVerticalSpeedMultiplier) +
                           mainCameraTransform->right() * (controller.horizontalInput * flyHorizontalSpeedMultiplier);
    // Needed before leanWithCamera, which reads it. Climbing and descending set it only later, so
    // going straight up without movement input levels the pivot.
    playerIsMoving = controller.isPlayerMoving(0.1f);

    if (!controller.firstPersonActive && !controller.characterRotatingToSurface && controller.isPlayerMovingOn3dWorld())
        leanWithCamera(direction);

    currentAimSpeedMultipler =
        !controller.firstPersonActive && controller.isPlayerAimingInThirdPerson() ? flySpeedOnAimMultiplier : 1.0f;

    const Vec3 up = playerTransform->up();
    totalForce = direction * (flyForce * currentAimSpeedMultipler);
    if (movingUp) {
        totalForce += up * flyMoveUpSpeed;
        playerIsMoving = true;
    }
    if (movingDown) {
        totalForce -= up * flyMoveDownSpeed;
        playerIsMoving = true;
    }

    Rigidbody& body = *mainRigidbody;
    // Without movement the brake replaces the push: at a speed of 4 and an airFriction of 5 it is
    // 20 against the motion, and it fades as the body slows.
    if (!playerIsMoving) {
        velocityMagnitude = body.velocity().length();
        if (velocityMagnitude > 0) totalForce = -body.velocity() * airFriction;
        body.addForce(totalForce, flyForceMode);
        return;
    }

    // Turbo is applied before the cap and so cannot exceed it: a push of 30 tripled to 90 is cut
    // to 50.
    if (turboActive) totalForce *= flyTurboSpeed;
    totalForce = Vec3::clampLength(totalForce, maxFlyVelocity);
    // Here this holds the capped push, not the body's speed as in the branch above.
    velocityMagnitude = totalForce.length();
    // The air brakes a flyer on the move too: without it the push would add speed for as long as it is held.
    totalForce -= body.velocity() * airFriction;
    body.addForce(totalForce, useForceMode ? flyForceMode : ForceMode::force);
}

void flySystem::leanWithCamera(Vec3 direction)
{
    const playerController& controller = *mainPlayerController;
    // At 10 a second and a step of 0.02 s this is 0.2: a fifth of the remaining angle goes in each
    // step, so the turn slows towards its target.
    const float turn = flyRotationSpeedTowardCameraDirection * Time::delta();
    Quat pivotTarget = Quat::identity;
    if (playerIsMoving && direction.lengthSquared() >= 1e-10f) {
        const Vec3 baseRight = playerCameraTransform->right();
        const float pitch =
            Vec3::signedAngle(playerCameraTransform->forward(), mainCameraTransform->forward(), baseRight);
        float tilt = 0;
        // A pitch of 8 gives no lean, 20 gives 20, and 45 gives 30, or 45 with turbo.
        if (Math::abs(pitch) > levelPitch && !controller.isPlayerAiming()) {
            const float limit = turboActive ? maxTurboLean : maxLean;
            tilt = Math::clamp(pitch, -limit, limit);
        }
        pivotTarget = Quat::angleAxis(tilt, Vec3::right);
        playerTransform->setRotation(Quat::lerp(playerTransform->rotation(), playerCameraTransform->rotation(), turn));
    }
    // Also runs without movement, when the target is still the identity, so a hovering body
    // straightens up.
    if (COM) COM->setLocalRotation(Quat::lerp(COM->localRotation(), pivotTarget, turn));
}

// ---- The pivot ----

void flySystem::resetCOMRotation()
{
    if (!COM) return;
    restart(resetCOMRotationRoutine, resetCOMRotationCoroutine());
}

Routine flySystem::resetCOMRotationCoroutine()
{
    float t = 0;
    while (t < 1) {
        // Each slerp starts from the pivot's current rotation, so the angle closes faster than t
        // grows: with frames of 1/16 s, t is 0.25, 0.5, 0.75 and 1, leaving 75, 37.5, about 9 and
        // 0 percent.
        t += pivotResetRate * Time::delta();
        COM->setLocalRotation(Quat::slerp(COM->localRotation(), Quat::identity, t));
        co_await Wait::nextFrame();
    }
}

}
