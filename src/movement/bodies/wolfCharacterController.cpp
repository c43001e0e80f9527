/*
 * Drives a separate player controller and its custom body from the rider's axes. Each physics step
 * reads the speed, passes the input on, and last leans the mesh pivot if that is enabled. Steering
 * takes its forward from one transform and its right from another; both start as the vehicle
 * camera and can be swapped for a new camera or for the wolf's own root. Jump, sprint and camera
 * changes go on to the player controller when there is one.
 */
#include "movement/bodies/wolfCharacterController.h"

#include "character/controller/playerController.h"
#include "movement/bodies/customCharacterControllerBase.h"
#include "movement/bodies/internal/slopeAlignment.h"

namespace Torvane {

namespace {

/// The HUD shows the pace in km/h.
constexpr float kilometresAnHour = 3.6f;

}

void wolfCharacterController::onStart()
{
    if (mainPlayerController && mainCustomCharacterControllerBase)
        mainPlayerController->setCustomCharacterControllerActiveState(true, mainCustomCharacterControllerBase);
    else
        Log::warning(
            "WARNING: the wolf {} needs its own mainPlayerController and its mainCustomCharacterControllerBase",
            path());
    // Set even when the links above are missing. Both steering axes come from this one camera
    // until a setter swaps them.
    currentCameraPivotTransform = vehicleCameraTransform;
    currentMainCameraTranform = vehicleCameraTransform;
}

void wolfCharacterController::onPhysicsStep()
{
    // A failed check in onStart only logs, so this guard is what lets the methods below use all
    // three links without asking again.
    if (!mainPlayerController || !mainCustomCharacterControllerBase || !vehicleTransform) return;
    if (const Ref<Rigidbody> body = mainPlayerController->getRigidbody())
        currentSpeed = body->velocity().length() * kilometresAnHour;
    passInputToWolf();
    if (rotateCharacterModelToSurfaceEnabled) alignPivotToSurface();
}

void wolfCharacterController::passInputToWolf()
{
    constexpr float noTurnBelow = 1e-4f;

    mainPlayerController->setCustomAxisValues({horizontalAxis, verticalAxis});

    currentForwardDirection = currentCameraPivotTransform ? currentCameraPivotTransform->forward() : Vec3::zero;
    currentRightDirection = currentMainCameraTranform ? currentMainCameraTranform->right() : Vec3::zero;
    currentMoveInput = currentForwardDirection * verticalAxis + currentRightDirection * horizontalAxis;
    // With level axes at right angles, a full diagonal of 1 and 1 has length 1.41 and is cut to 1;
    // a half-pushed stick keeps its smaller length.
    if (currentMoveInput.length() > 1) currentMoveInput.normalize();

    const Vec3 local = vehicleTransform->inverseTransformDirection(currentMoveInput);
    // In the wolf's own space z is ahead and x is to its right: input straight to the right gives
    // atan2(1, 0), about 1.57, and straight behind about 3.14.
    turnAmount = currentMoveInput.length() > 0 ? Math::atan2(local.x, local.z) : 0;
    // The boost both scales and limits: at a boostInput of 2, a local z of 0.6 becomes 1.2, within
    // -2 to 2.
    forwardAmount = Math::clamp(local.z * boostInput, -boostInput, boostInput);

    customCharacterControllerBase& body = *mainCustomCharacterControllerBase;
    body.updateForwardAmountInputValue(forwardAmount);

    // Backing up, the wolf does not swing round on the spot.
    if (addExtraRotationPaused && forwardAmount < noTurnBelow && verticalAxis < 0) turnAmount = 0;

    // Sent only after the check above, so the body never receives a turn that was dropped for
    // backing up.
    body.updateTurnAmountInputValue(turnAmount);
    playerUsingInput = isPlayerUsingInput();
    body.updatePlayerUsingInputValue(playerUsingInput);
    // These two come after the three values are handed over, so that they can work from this
    // step's input and not the last one's.
    body.updateCharacterControllerAnimator();
    body.updateCharacterControllerState();
}

void wolfCharacterController::alignPivotToSurface()
{
    constexpr float probeHeight = 1;
    constexpr float settledOffset = 0.02f;

    if (!characterPivotTransform) return;
    const Transform& wolf = *vehicleTransform;
    const float deltaTime = Time::delta();

    // These stay 0 when the ray finds nothing, which makes level the pivot's target.
    float tilt = 0;
    float heightTarget = 0;
    float probeDistance = 0;
    const Vec3 up = wolf.up();
    if (Physics::raycast(wolf.position() + up * probeHeight, -up, hit, characterRotationToSurfaceRaycastDistance,
                         surfaceRotationLayermask)) {
        tilt = SlopeAlignment::tiltTowards(up, wolf.right(), hit.normal, maxCharacterRotationToSurface,
                                           minSurfaceRotation);
        // The ray starts 1 above the origin, so that is taken off again: ground level with the
        // origin is hit at 1 and gives 0, while ground 0.3 lower is hit at 1.3 and gives -0.3,
        // which lowers the mesh to it.
        heightTarget = -(hit.distance - probeHeight);
        probeDistance = hit.distance;
    }

    Transform& pivot = *characterPivotTransform;
    SlopeAlignment::tiltPivot(pivot, tilt, deltaTime * characterRotationToSurfaceSpeed);
    if (probeDistance != 0 || Math::abs(pivot.localPosition().x) > settledOffset) {
        // At a speed of 10 and a step of 0.02 seconds the pivot covers a fifth of what is left.
        // The limit of 1 keeps a long step from passing the target.
        const float step = Math::clamp01(deltaTime * characterPositionAdjustmentToSurfaceSpeed);
        pivot.setLocalPosition(Vec3::lerp(pivot.localPosition(), {0, heightTarget, 0}, step));
    }
}

// Steering by the camera

void wolfCharacterController::setNewMainCameraTransform(Ref<Transform> newTransform)
{
    if (mainPlayerController) mainPlayerController->setNewMainCameraTransform(newTransform);
    currentMainCameraTranform = newTransform;
}

void wolfCharacterController::setNewPlayerCameraTransform(Ref<Transform> newTransform)
{
    if (mainPlayerController) mainPlayerController->setNewPlayerCameraTransform(newTransform);
    currentCameraPivotTransform = newTransform;
}

void wolfCharacterController::setUseForwardDirectionForCameraDirectionState(bool state)
{
    useForwardDirectionForCameraDirection = state;
    // Switching off goes back to the vehicle camera, not to a transform given earlier through
    // setNewPlayerCameraTransform.
    currentCameraPivotTransform = state ? vehicleTransform : vehicleCameraTransform;
}

void wolfCharacterController::setUseRightDirectionForCameraDirectionState(bool state)
{
    useRightDirectionForCameraDirection = state;
    currentMainCameraTranform = state ? vehicleTransform : vehicleCameraTransform;
}

void wolfCharacterController::setAddExtraRotationPausedState(bool state)
{
    if (mainPlayerController) mainPlayerController->setAddExtraRotationPausedState(state);
    addExtraRotationPaused = state;
}

// The rider's buttons

void wolfCharacterController::inputJump()
{
    if (driving && !usingGravityControl && isTurnedOn && vehicleControllerSettings.canJump && mainPlayerController &&
        mainPlayerController->isPlayerOnGround())
        mainPlayerController->inputJump();
}

void wolfCharacterController::inputHoldOrReleaseTurbo(bool holdingButton)
{
    if (!driving || usingGravityControl || !isTurnedOn) return;

    // The boost and its camera are the vehicle's; the wolf's own legs sprint with it.
    vehicleController::inputHoldOrReleaseTurbo(holdingButton);
    if (!mainPlayerController) return;
    // A release that gets this far stops the run whatever the settings say; only the start depends
    // on canUseBoost.
    if (!holdingButton)
        mainPlayerController->inputStopToRun();
    else if (vehicleControllerSettings.canUseBoost)
        mainPlayerController->inputStartToRun();
}

}
