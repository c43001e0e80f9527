// Turning the body towards its move, or towards a direction that a script gives.
#include "character/controller/playerController.h"

namespace Torvane {

void playerController::getMoveInput()
{
    const Vec3 localMove = playerTransform->inverseTransformDirection(currentMoveInput);
    // The angle of the move in radians, seen from the body: 0 straight ahead, about 1.57 to the
    // right, negative to the left. It is set before steerFromTheSide(), which may replace it.
    turnAmount = hasMoveInput() ? Math::atan2(localMove.x, localMove.z) : 0;
    if (isPlayerMovingOn2_5dWorld() && !usedByAI) steerFromTheSide();

    // With the magnitude option forwardAmount cannot go negative; without it, a move behind the
    // body gives a negative value. Either way walkSpeed caps it: a full input of 1 at walkSpeed
    // 0.5 gives 0.5.
    const float forward = useMoveInpuptMagnitedeToForwardAmount ? currentMoveInput.length() : localMove.z;
    forwardAmount = Math::clamp(forward, -walkSpeed, walkSpeed);

    if (checkQuickMovementTurn180DegreesOnRun) updatecheckQuickMovementTurn180DegreesOnRun(localMove);
}

void playerController::addExtraRotation()
{
    if (!canTurnTowardsMove()) return;
    if (ignorePlayerExtraRotationOnAirEnabled && !playerOnGround) return;

    const bool underLockedCamera = lockedCameraActive && !usedByAI;
    if (!underLockedCamera && playerIsAiming && !useTurnSpeedOnAim) return;

    // The turn speed shifts from the standing to the moving value as forwardAmount grows. With 180
    // and 360 at 0.5 it is 270 * 1.5 = 405; a turnAmount of 0.2 over a 0.02 step then yields a yaw
    // of 1.62.
    const float turnSpeed = Math::lerp(stationaryTurnSpeed, movingTurnSpeed, forwardAmount) * 1.5f;
    const float steering = underLockedCamera && useTankControls ? horizontalInput * tankModeRotationSpeed : turnAmount;
    const float yaw = turnSpeed * steering * currentFixedUpdateDeltaTime;
    // Multiplying on the right turns the body about its own up axis, which keeps working when it
    // stands on a tilted surface.
    if (Math::abs(yaw) > 0.001f) mainRigidbody->moveRotation(mainRigidbody->rotation() * Quat::euler(0, yaw, 0));
}

// More than a query: it also refreshes canRotateOn3dWorld and canRotateOn2_5dWorld. When an
// earlier test returns, both keep their last values.
bool playerController::canTurnTowardsMove()
{
    if (addExtraRotationPaused || fullBodyAwarenessActive || !usingAnimator || wallRunningActive) return false;
    if (isAimingAlongCamera() || lookInCameraDirectionActive) return false;

    canRotateOn3dWorld = isPlayerMovingOn3dWorld() && (playerOnGround || !isPlayerOnFFOrZeroGravityModeOn());
    canRotateOn2_5dWorld = isPlayerMovingOn2_5dWorld();
    // The pause is what startQuickTurn() sets, so the ordinary turn does not work against the
    // quick one.
    if ((!canRotateOn3dWorld && !canRotateOn2_5dWorld) || pausePlayerTransformExtraRotationActive) return false;

    // A jump that keeps its launch direction also keeps the body from turning until it lands.
    const bool heldToJump = keepLastMovementInputOnJump && !playerOnGround && lastMoveInputOnJump != Vec3::zero &&
                            !ignoreLastMoveInputOnJump;
    return !heldToJump;
}

void playerController::setOverrideTurnAmount(float value, bool state)
{
    overrideTurnAmount = value;
    overrideTurnAmountActive = state;
}

// Seen from the side

void playerController::steerFromTheSide()
{
    // While the stick is held the move turns the character. Once it is let go after a tap, the character goes on
    // turning until it faces that side; after full stick the move has turned it already.
    if (horizontalInput != 0) {
        // An input of 0.6 marks the right side to be finished later; exactly 1 marks neither side.
        const bool fullStick = Math::abs(horizontalInput) == 1;
        rotatingPlayerIn2_5dToRight = horizontalInput > 0 && !fullStick;
        rotatingPlayerIn2_5dToRLeft = horizontalInput < 0 && !fullStick;
    } else if (rotatingPlayerIn2_5dToRight || rotatingPlayerIn2_5dToRLeft) {
        turnToSide();
    }
    // Aiming cancels the turn even while the stick is held, so the character can move one way and
    // face the other.
    if (playerIsAiming && horizontalInput != 0) stopTurningToSide();

    // Standing reacts only to down and crouching only to up, so holding one direction does not
    // call crouch() again once the posture has changed.
    if (crouchVerticalInput2_5dEnabled && (crouching ? verticalInput > 0 : verticalInput < 0)) crouch();
    if (isPlayerOnFFOrZeroGravityModeOn()) movingVertically = isPlayerUsingVerticalInput();
    // Comes last so that it overrides any turn set above while movement is barred.
    if (!canMove || moveIputPaused) stopTurningToSide();
}

void playerController::turnToSide()
{
    if (!currentLockedCameraTransform) return;

    constexpr float facingTolerance = 5;
    const Vec3 right = currentLockedCameraTransform->right();
    const Vec3 side = rotatingPlayerIn2_5dToRight ? right : -right;
    // Signed, so the body takes the shorter way round. At 90 degrees turnAmount becomes about
    // 1.57, the same unit that getMoveInput() uses.
    const float angle = Vec3::signedAngle(playerTransformForward, side, playerTransformUp);
    if (Math::abs(angle) > facingTolerance)
        turnAmount = angle * Math::degToRad;
    else
        stopTurningToSide();
}

void playerController::stopTurningToSide()
{
    turnAmount = 0;
    rotatingPlayerIn2_5dToRight = false;
    rotatingPlayerIn2_5dToRLeft = false;
}

// The quick turn: an animation that reverses a run

void playerController::updatecheckQuickMovementTurn180DegreesOnRun(Vec3 localMove)
{
    // stopRotateCharacterTowardDirectionCoroutine() stamps this time, so a turn on the spot is
    // followed by a second without quick turns.
    const bool restedAfterAction = !actionActive && Time::now() >= lastTimeActionActive + 1;
    if (playerIsAiming || firstPersonActive || !playerOnGround || !restedAfterAction) {
        // Also cuts short a quick turn in progress, for instance when the player starts to aim or
        // leaves the ground.
        endQuickTurn();
        return;
    }

    armQuickTurn();

    // About 54 degrees; a smaller change of direction is left to the ordinary turn.
    constexpr float leastTurn = 0.95f;  // Radians.
    // Worked out again because steerFromTheSide() may have changed turnAmount since.
    const float heading = Math::atan2(localMove.x, localMove.z);
    const bool ranLongEnough = checkingQuickMovementDirectionActive &&
                               hasPassed(minDelayToActivateQuickMovementTurn180OnRun, lastTimeMovementInputPressed);
    if (ranLongEnough && Math::abs(heading) > leastTurn) startQuickTurn(heading > 0);

    if (pausePlayerTransformExtraRotationActive) continueQuickTurn();
}

void playerController::armQuickTurn()
{
    // Zero stands for unarmed. Arming needs input and real speed, disarming needs neither input
    // nor speed. In between the state holds, so letting go of the stick briefly while reversing
    // does not lose the turn.
    const bool armed = lastTimeMovementInputPressed != 0;
    if (armed && !playerUsingInput && !isPlayerMoving(0.1f)) {
        disarmQuickTurn();
        if (showDebugPrint) Log::info("Resetting check");
    } else if (!armed && playerUsingInput && isPlayerMoving(0.95f)) {
        lastTimeMovementInputPressed = Time::now();
        checkingQuickMovementDirectionActive = true;
        if (showDebugPrint) Log::info("Starting to check");
    }
}

void playerController::disarmQuickTurn()
{
    lastTimeMovementInputPressed = 0;
    checkingQuickMovementDirectionActive = false;
}

void playerController::startQuickTurn(bool toTheRight)
{
    // Tested first, so a walkSpeed below 1 wins even if running is set. Only the last branch lets
    // continueQuickTurn() rotate the body from code.
    if (walkSpeed < 1) {
        animator->setInteger(quickTurnDirectionIDSpeedID, 0);
        quickTurnMovementDuration = quickTurnMovementDurationWalking;
    } else if (running) {
        animator->setInteger(quickTurnDirectionIDSpeedID, 2);
        quickTurnMovementDuration = quickTurnMovementDurationRunning;
    } else {
        animator->setInteger(quickTurnDirectionIDSpeedID, 1);
        quickTurnMovementDuration = quickTurnMovementDurationSprinting;
        activateExtraRotationInQuickTurnMovement = true;
    }

    animator->setTrigger(toTheRight ? quickTurnRightDirectionID : quickTurnLeftDirectionID);
    // Doubles as the mark that a quick turn is under way, on which continueQuickTurn() depends.
    pausePlayerTransformExtraRotationActive = true;
    disarmQuickTurn();
    lastTimeQuickTurnActive = Time::now();
    if (showDebugPrint) Log::info("quick change of direction");
}

void playerController::continueQuickTurn()
{
    // Without input the turn gives up at half time: one of 0.8 seconds ends at 0.4, or at 0.8 if
    // input goes on.
    const bool abandoned = !playerUsingInput && hasPassed(quickTurnMovementDuration * 0.5f, lastTimeQuickTurnActive);
    if (abandoned || hasPassed(quickTurnMovementDuration, lastTimeQuickTurnActive)) {
        endQuickTurn();
        if (showDebugPrint) Log::info("resume player");
    } else if (activateExtraRotationInQuickTurnMovement && hasMoveInput()) {
        turnBodyTowards(Quat::lookRotation(currentMoveInput, playerTransformUp), quickTurnMovementRotationSpeed);
    }
}

// Called on every update while quick turns are ruled out, so it has to stay harmless to repeat.
void playerController::endQuickTurn()
{
    disarmQuickTurn();
    activateExtraRotationInQuickTurnMovement = false;
    pausePlayerTransformExtraRotationActive = false;
}

void playerController::turnBodyTowards(Quat target, float speed)
{
    // Covers a share of the remaining angle per step, so the turn slows as it nears the target.
    // Speed 10 with a 0.02 step covers a fifth: 90 degrees left become 72, then 57.6.
    mainRigidbody->moveRotation(Quat::slerp(mainRigidbody->rotation(), target, speed * currentFixedUpdateDeltaTime));
}

// Turning on the spot

void playerController::rotateCharacterTowardDirection(Ref<Transform> direction, float minRotationAngle,
                                                      float minRotationAmount, float maxRotationAmount)
{
    restart(rotateRoutine, turnOnTheSpot(direction, minRotationAngle, minRotationAmount, maxRotationAmount));
}

// Steers through the override instead of rotating the body itself. The tolerance is in degrees,
// while leastTurn and mostTurn limit a turn amount in radians.
Routine playerController::turnOnTheSpot(Ref<Transform> direction, float tolerance, float leastTurn, float mostTurn)
{
    applyRootMotionAlwaysActive = true;
    actionActiveWithMovement = true;
    actionActive = true;
    setCanMoveState(false);
    resetPlayerControllerInput();
    resetOtherInputFields();

    // Zero keeps the first pass from counting as an overshoot.
    float previousAngle = 0;
    while (direction) {
        // Flattened, as no turn could ever line the character up with a tilted direction.
        const Vec3 up = playerTransform->up();
        const Vec3 wanted = Vec3::projectOnPlane(direction->forward(), up);
        const float angle = Vec3::signedAngle(playerTransform->forward(), wanted, up);
        // With limits of 0.3 and 1, an angle of 90 degrees gives 1 and one of 3 degrees gives 0.3.
        // The lower limit is applied last, so it wins if the two conflict.
        const float turn = Math::max(Math::min(Math::abs(angle) * Math::degToRad, mostTurn), leastTurn);
        // Going from 4 to -3 degrees means the target was passed, and ending there prevents
        // swinging back and forth. The 90 degree limit leaves out the sign change behind the back,
        // as from 179 to -179.
        const bool overshot = angle * previousAngle < 0 && Math::abs(angle) < 90;
        if (Math::abs(angle) <= tolerance || overshot || turn <= 0) break;

        setOverrideTurnAmount(turn * Math::sign(angle), true);
        previousAngle = angle;
        co_await Wait::nextFrame();
    }

    setOverrideTurnAmount(0, false);
    co_await Wait::nextFrame();
    stopRotateCharacterTowardDirectionCoroutine();
}

void playerController::stopRotateCharacterTowardDirectionCoroutine()
{
    // Leaves an override alone if no turn was started. The lines below run regardless, so any call
    // gives movement back.
    if (rotateRoutine) setOverrideTurnAmount(0, false);
    stopRoutine(rotateRoutine);

    applyRootMotionAlwaysActive = false;
    actionActiveWithMovement = false;
    actionActive = false;
    lastTimeActionActive = Time::now();
    setCanMoveState(true);
}

}
