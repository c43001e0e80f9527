// Turns look input, or a direction to face, into a yaw step and a pitch. rotation.cpp applies them.

#include "abilities/powers/otherPowers.h"
#include "camera/rig/playerCamera.h"
#include "camera/rig/rigMath.h"
#include "character/controller/playerController.h"
#include "input/player/playerInputManager.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane {

using namespace RigMath;

namespace {

constexpr float movingInput = 0.1f;  ///< Look input above this counts as turning the camera.
constexpr float facingTolerance = 1;  ///< Degrees.
// Degrees off the target within which `lockOnGain` changes to the closer speed.
constexpr float closeToTargetAngle = 0.5f;
constexpr float pitchRecoverySpeed = 250;  ///< Degrees a second, back inside the limits.
constexpr Vec2 widestPitchLimits{-85, 85};

float withoutFullTurn(float pitch)
{
    // Starts again at 0 instead of wrapping round: 365 becomes 0, not 5, while exactly 360 is
    // kept.
    return Math::abs(pitch) > 360 ? 0 : pitch;
}

}

Vec2 playerCamera::readLookAxes() const
{
    return playerInput ? playerInput->getPlayerMouseAxis() : Vec2::zero;
}

bool playerCamera::takesLookInput() const
{
    return cameraCanRotate && !characterRotatingToSurface;
}

void playerCamera::updateLookInput()
{
    // Someone locked on, or steered by point and click while not aiming, is turned by
    // `steerTowardsLookDirection`, as an AI is.
    usingAutoCameraRotation = usedByAI || lookingAtTarget || (playerNavMeshEnabled && !playerAiming);
    if (!usedByAI) {
        if (!lookingAtTarget)
            takePlayerLookInput();
        else if (isCameraTypeFree() && targetToLook)
            checkChangeCurrentTargetToLook();
    }
    // Comes after the player's input has been taken and replaces it, so point and click wins over
    // the stick or mouse.
    if (usingAutoCameraRotation) steerTowardsLookDirection();

    // Placed after both sources, so that it silences made-up input as well as the player's.
    if (!cameraCanRotate || !cameraCanBeUsed || !cameraRotationInputEnabled) setLookInput(Vec2::zero);

    isMoving = Math::abs(horizontalInput) > movingInput || Math::abs(verticalInput) > movingInput;
    if (isMoving) setLastTimeMoved();

    // Added after `isMoving` is settled, so tilting alone does not count as turning the camera.
    if (usesTilt() && (playerAiming || playerControllerManager->gravityPowerActive)) addTiltInput();
}

void playerCamera::setLookInput(Vec2 input)
{
    horizontalInput = input.x;
    verticalInput = input.y;
    // Input set here is a whole step for the frame. A leftover stick part would make
    // `addInputToLookAngle` rescale it by time.
    stickYawInput = 0;
}

void playerCamera::takePlayerLookInput()
{
    if (!takesLookInput()) {
        setLookInput(Vec2::zero);
        return;
    }

    horizontalInput = ignoreHorizontalCameraRotationOnFBA ? 0 : axisValues.x;
    verticalInput = ignoreVerticalCameraRotationOnFBA ? 0 : axisValues.y;
    // This is the part of `horizontalInput` that comes from a stick, so it has to be dropped
    // whenever that is ignored.
    stickYawInput =
        ignoreHorizontalCameraRotationOnFBA || !playerInput ? 0 : playerInput->getPlayerMouseAxisFromSticks().x;
    // Any look input from the player cancels a swing back behind the character.
    if (horizontalInput != 0 || verticalInput != 0) stopRecentring();
    // Walking restarts the idle time too, so the view does not swing back while the character
    // moves.
    if (playerControllerManager->isPlayerMoving(0)) setLastTimeCameraRotated();
    if (useEventOnFreeCamereToo) checkEventOnMoveCamera(axisValues);
}

/// Makes up the look input that would turn the rig towards `navMeshCurrentLookPos`.
void playerCamera::steerTowardsLookDirection()
{
    setLastTimeCameraRotated();
    if (lookingAtTarget) {
        // Has to run before the direction is read below, because it works out where to turn in
        // this frame.
        lookAtTarget();
        checkAimAssistTimeOut();
    }

    const Vec3 direction = navMeshCurrentLookPos.normalized();
    // The parts of a unit direction in the rig's own frame serve as the input: a level target 30
    // degrees to the right of the root gives a yaw input of 0.5, one at right angles gives 1. Yaw
    // is measured against the root and pitch against the pivot, as each carries its own angle.
    const Vec2 input(yawInputTowards(direction), pivotCameraTransform->inverseTransformDirection(direction).y);
    setLookInput(lookingAtTarget ? input * lockOnGain(direction) : input);
}

float playerCamera::yawInputTowards(Vec3 direction) const
{
    const Transform& root = *playerCameraTransform;
    // Close enough: the rig rests instead of hunting around the exact heading.
    if (Vec3::angle(direction, root.forward()) < facingTolerance) return 0;
    if (!using2_5ViewActive) return root.inverseTransformDirection(direction).x;

    const float offSide = Vec3::signedAngle(lookDirectionTransform->forward(), root.forward(), root.up());
    // The angle runs from the wanted side to the rig, so the input takes the opposite sign to turn
    // back. In radians, 30 degrees off gives about -0.52, and anything beyond about 57 degrees is
    // held at 1 either way.
    return Math::clamp(-offSide * Math::degToRad, -1, 1);
}

float playerCamera::lockOnGain(Vec3 direction)
{
    if (using2_5ViewActive) return lookAtTargetSpeed2_5dView;
    if (!isCameraTypeFree()) return lookAtTargetSpeedOthersLockedViews;

    // Measured from the rendering camera, and kept in a field so that others can read it.
    currentLockedCameraAngle = Vec3::angle(mainCamera->transform()->forward(), direction);
    return currentLockedCameraAngle > closeToTargetAngle ? lookAtTargetSpeed : lookCloserAtTargetSpeed;
}

void playerCamera::clampLookAngle(float deltaTimeToUse)
{
    // When input is refused or time stands still, the yaw still waiting is thrown away, so the
    // view does not jump afterwards. The pitch is an angle to hold rather than a step, so it
    // stays.
    if (cameraCanRotate && cameraCanBeUsed && Time::delta() != 0)
        addInputToLookAngle(deltaTimeToUse);
    else
        lookAngle.x = 0;

    const bool lockOnLimits = lookingAtTarget && currentState->useYLimitsOnLookAtTargetActive;
    // Chosen before the pitch is limited, since the functions below all read `currentYLimits`.
    currentYLimits = lockOnLimits ? currentState->YLimitsOnLookAtTargetActive : currentState->yLimits;
    if (onGround)
        limitPitchOnGround(deltaTimeToUse);
    else
        limitPitchInAir(deltaTimeToUse);
}

void playerCamera::addInputToLookAngle(float deltaTimeToUse)
{
    // The mouse gives how far it moved in this frame. A stick gives a speed, tuned as a turn in each physics step:
    // it turns by that for each physics step's worth of the frame's time.
    const float physicsSteps = Time::physicsStep() > 0 ? deltaTimeToUse / Time::physicsStep() : 1;
    // `horizontalInput` already holds the stick once, hence the minus one. With physics steps of
    // 0.02 s and a frame of 0.01 s, a mouse step of 3 and a stick at 1 arrive as 4 and become 3.5:
    // the mouse whole, the stick by half.
    const float yawInput = horizontalInput + stickYawInput * (physicsSteps - 1);
    const Vec2 step(yawInput * currentHorizontalRotationSpeed, verticalInput * currentVerticalRotationSpeed);
    // Added up until the next physics step takes it: a frame with no physics step keeps its turn for the next, and
    // a long frame with several steps turns once by it.
    lookAngle.x += step.x;
    // Subtracted because a positive pitch looks down, while positive input looks up.
    lookAngle.y -= step.y;
    if (!zeroGravityModeOn) return;

    // Weightless, the whole rig pitches instead of its pivot.
    playerLookAngle = step;
    if (!onGround) lookAngle.y = 0;
    forwardRotationAngle = Math::lerp(forwardRotationAngle, targetForwardRotationAngle,
                                      (currentHorizontalRotationSpeed + currentVerticalRotationSpeed) / 2);
}

void playerCamera::limitPitchOnGround(float deltaTime)
{
    // During recovery the pitch is eased back; clamping it here would snap the view to the limit
    // at once.
    if (adjustPivotAngle) {
        recoverPitch(deltaTime);
        return;
    }
    const Vec2 limits = horizontalCameraLimitActiveOnGround ? currentYLimits : widestPitchLimits;
    lookAngle.y = withoutFullTurn(clampToRange(lookAngle.y, limits));
}

void playerCamera::limitPitchInAir(float deltaTime)
{
    if (horizontalCameraLimitActiveOnAir && !zeroGravityModeOn) {
        lookAngle.y = clampToRange(lookAngle.y, currentYLimits);
        return;
    }

    const auto forgetAiming = [this] {
        currentlyAimingThirdPerson = false;
        previouslyAimingThirdPerson = false;
    };
    // Set afresh on each call; only a recovery in `limitPitchAimingInAir` clears it. Otherwise a
    // pitch beyond 360 would be reset to 0 in the middle of its way back.
    resetRotationLookAngleYActive = true;
    if (zeroGravityModeOn) forgetAiming();
    if (!horizontalCameraLimitActiveOnAir && !firstPersonActive) {
        if (holdsWeaponOrPower())
            limitPitchAimingInAir(deltaTime);
        else
            forgetAiming();
    }
    if (resetRotationLookAngleYActive) lookAngle.y = withoutFullTurn(lookAngle.y);
}

bool playerCamera::holdsWeaponOrPower() const
{
    // Either manager may be empty, so each is checked before it is asked.
    return (powersManager && powersManager->aimingInThirdPerson) ||
           (weaponsManager && weaponsManager->isUsingWeapons());
}

void playerCamera::limitPitchAimingInAir(float deltaTime)
{
    currentlyAimingThirdPerson = true;
    // The pitch may be far outside the limits after moving freely in the air. The first call of a
    // spell of aiming therefore starts a recovery, and plain clamping takes over once that has
    // ended.
    if (!previouslyAimingThirdPerson) {
        previouslyAimingThirdPerson = true;
        adjustPivotAngle = true;
    }

    if (adjustPivotAngle) {
        recoverPitch(deltaTime);
        resetRotationLookAngleYActive = false;
    } else {
        lookAngle.y = clampToRange(lookAngle.y, currentYLimits);
    }
}

void playerCamera::recoverPitch(float deltaTime)
{
    float& pitch = lookAngle.y;
    // With limits of -45 and 45 and steps of 0.02 s, each call moves the pitch by 5 degrees: 58
    // goes to 53, 48 and 43, and the fourth call finds it inside and ends the recovery. A pitch
    // exactly on a limit does not end it yet.
    if (pitch < currentYLimits.x) pitch += pitchRecoverySpeed * deltaTime;

    if (pitch > currentYLimits.y)
        pitch -= pitchRecoverySpeed * deltaTime;
    else if (pitch > currentYLimits.x && pitch < currentYLimits.y)
        adjustPivotAngle = false;
}

void playerCamera::checkEventOnMoveCamera(Vec2 currentAxisValues)
{
    movingCameraState = currentAxisValues.length() != 0;
    // Fires on every call with input, including the first, where it comes before the start event.
    if (movingCameraState) eventOnKeepMovingLockedCamera();
    // Start and stop fire only when the state changes, not on every call.
    if (movingCameraState == movingCameraPrevioslyState) return;

    movingCameraPrevioslyState = movingCameraState;
    if (movingCameraState)
        eventOnStartMovingLockedCamera();
    else
        eventOnStopMovingLockedCamera();
}

void playerCamera::inputToogleCameraRotationInputState()
{
    if (cameraActionsInputEnabled) cameraRotationInputEnabled = !cameraRotationInputEnabled;
}

// Speeds

void playerCamera::checkCurrentRotationSpeed()
{
    currentVerticalRotationSpeed =
        firstPersonActive ? firstPersonVerticalRotationSpeed : thirdPersonVerticalRotationSpeed;
    currentHorizontalRotationSpeed =
        firstPersonActive ? firstPersonHorizontalRotationSpeed : thirdPersonHorizontalRotationSpeed;
}

void playerCamera::changeRotationSpeedValue(float vertical, float horizontal)
{
    // Only the stored speeds of this view change. The speeds in force follow when
    // `checkCurrentRotationSpeed` next copies them.
    if (firstPersonActive) {
        firstPersonVerticalRotationSpeed = vertical;
        firstPersonHorizontalRotationSpeed = horizontal;
    } else {
        thirdPersonVerticalRotationSpeed = vertical;
        thirdPersonHorizontalRotationSpeed = horizontal;
    }
}

void playerCamera::setOriginalRotationSpeed()
{
    firstPersonVerticalRotationSpeed = originalFirstPersonVerticalRotationSpeed;
    firstPersonHorizontalRotationSpeed = originalFirstPersonHorizontalRotationSpeed;
    thirdPersonVerticalRotationSpeed = originalThirdPersonVerticalRotationSpeed;
    thirdPersonHorizontalRotationSpeed = originalThirdPersonHorizontalRotationSpeed;
}

// Tilt

bool playerCamera::usesTilt() const
{
    // Also vouches for `playerInput`, which `addTiltInput` uses without checking.
    return !usedByAI && settings.useAcelerometer && playerInput && playerInput->isUsingTouchControls();
}

void playerCamera::addTiltInput()
{
    // Sideways tilt is used raw; the up and down part is calibrated and smoothed by `lowpass`.
    acelerationAxis = {Input::acceleration().x, lowpass().z};
    horizontalInput += acelerationAxis.x * playerInput->rightTouchSensitivity;
    verticalInput += acelerationAxis.y * playerInput->rightTouchSensitivity;
}

Vec3 playerCamera::lowpass()
{
    const float fraction = progressStep(AccelerometerUpdateInterval, LowPassKernelWidthInSeconds);
    // The result is the start of the next call's blend, so each call moves the filter on by one
    // step.
    lowPassValue = Vec3::lerp(lowPassValue, getAccelerometer(Input::acceleration()), fraction);
    return lowPassValue;
}

void playerCamera::calibrateAccelerometer()
{
    // The inverse turns the present reading onto the x axis, where z is 0. Held at this angle, the
    // phone therefore adds no up and down input.
    if (usesTilt()) calibrationMatrix = Mat4::rotate(Quat::fromTo(Vec3::right, Input::acceleration())).inverse();
}

}
