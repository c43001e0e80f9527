// From the movement axes to a move vector in the world.
#include "character/controller/playerController.h"

#include "camera/rig/cameraControllerManager.h"
#include "input/player/playerInputManager.h"

namespace Torvane {

// Turns the movement axes, or an AI's navigation, into the move for this update. The axes are read
// first, then one of the two sources fills moveInput, and currentMoveInput starts as a copy that
// the obstacle check may clear. For a player, the directions come from the free or locked camera,
// the character itself or an override, and are multiplied by the two inputs. The results pass from
// step to step through members, so the order of the calls matters.
void playerController::updateMoveInput()
{
    readAxes();

    if (usedByAI || playerNavMeshEnabled)
        takeMoveFromNavigation();
    else
        takeMoveFromAxes();

    // moveInput keeps what was asked for; only the copy is cleared by an obstacle or shortened
    // below.
    currentMoveInput = moveInput;
    if (useObstacleDetectionToAvoidMovement && playerOnGround) checkObstacleToAvoidMovement();
    isMoving = isPlayerMoving(0.1f);
    // With a walkSpeed of 1, full input on both axes has a length of about 1.41 and is cut to 1,
    // so diagonals are not faster. Shorter moves keep their length, which lets a half-tilted stick
    // move the character more slowly.
    currentMoveInput = Vec3::clampLength(currentMoveInput, 1);
}

bool playerController::isPlayerMoving(float movingTolerance) const
{
    return isPlayerMovingHorizontal(movingTolerance) || isPlayerMovingVertical(movingTolerance);
}

// The axes

void playerController::setMainAxisValues()
{
    axisValues = playerInput->getPlayerMovementAxis();
}

void playerController::setMainRawAxisValues()
{
    rawAxisValues = playerInput->getPlayerRawMovementAxis();
}

void playerController::setAIMainAxisValues()
{
    axisValues = playerInput->getPlayerMovementAxisWithoutCheckingEnabled();
}

void playerController::setMainAIRawAxisValues()
{
    rawAxisValues = playerInput->getPlayerRawMovementAxisWithoutCheckingEnabled();
}

void playerController::updateOverrideInputValues(Vec2 inputValues, bool state)
{
    playerInput->overrideInputValues(inputValues, state);
}

void playerController::readAxes()
{
    const bool free = canMove && !moveIputPaused;

    // Otherwise the two inputs keep their values, so that `smoothChangeScriptState` can fade them out.
    axisValues = Vec2::zero;
    // An AI or navigation sets the two inputs itself, in takeMoveFromNavigation.
    if (free && !usedByAI && !playerNavMeshEnabled) {
        setMainAxisValues();
        horizontalInput = axisValues.x;
        verticalInput = axisValues.y;
    }

    rawAxisValues = Vec2::zero;
    if (free) setMainRawAxisValues();

    constexpr float restAfterAction = 0.25f;
    // Zero means that no action has been recorded. Without that test, the first quarter second of
    // game time would count as the end of one.
    const bool justAfterAction = lastTimeActionActive != 0 && Time::now() < lastTimeActionActive + restAfterAction;
    if (justAfterAction && canMove && fullBodyAwarenessOverridesRootMotion()) {
        // The axes were already read above, so they are cleared along with the inputs; otherwise
        // this update would still see movement.
        resetPlayerControllerInput();
        axisValues = Vec2::zero;
        rawAxisValues = Vec2::zero;
    }
}

// The move vector

void playerController::takeMoveFromNavigation()
{
    if (playerNavMeshEnabled) currentLockedCameraTransform = playerCameraManager->getLockedCameraTransform();
    // Cleared before it is handed to the input component, so that readers of the axes see the stop
    // as well.
    if (moveIputPaused || (actionActive && !useRootMotionActive)) navMeshMoveInput = Vec3::zero;

    // By way of the input component, so that whatever reads the axes there sees the AI's.
    updateOverrideInputValues(navMeshMoveInput.xz(), true);
    // Both reads must follow the override above, since they fetch the values it has just written.
    setAIMainAxisValues();
    setMainAIRawAxisValues();

    const bool strafing = playerIsAiming || AIStrafeModeActive;
    // canMoveAI stops the body only; the axes still carry the move that navigation asked for.
    moveInput = canMoveAI ? navMeshMoveInput : Vec3::zero;
    // In the character's own space x is sideways and z is ahead, which is what the two inputs
    // below expect.
    if (strafing && AIEnableInputMovementOnStrafe) moveInput = playerTransform->inverseTransformDirection(moveInput);

    const bool onlyAhead = strafing && !AIEnableInputMovementOnStrafe;
    horizontalInput = onlyAhead ? 0 : moveInput.x;
    // A strafing AI without sideways input puts the whole length into the forward axis: a move of
    // (3, 0, 4) gives 0 and 5.
    verticalInput = onlyAhead ? moveInput.length() : moveInput.z;
}

void playerController::takeMoveFromAxes()
{
    if (lockedCameraActive)
        takeDirectionsFromLockedCamera();
    else
        takeDirectionsFromFreeCamera();

    // Comes after the camera's choice, so the override wins over a free and a locked camera alike.
    if (overrideMainCameraTransformActive) takeDirectionsFrom(overrideMainCameraTransform);

    // Facing along z with a walkSpeed of 1, a vertical input of 1 and a horizontal input of 0.5
    // give (0.5, 0, 1).
    moveInput = (currentForwardDirection * verticalInput + currentRightDirection * horizontalInput) * walkSpeed;
}

void playerController::takeDirectionsFrom(Ref<Transform> source)
{
    currentForwardDirection = source->forward();
    currentRightDirection = source->right();
}

// Forward and right come from two different transforms. setIgnoreCameraDirectionOnMovementState
// stores the same pair, so the two must stay in step.
void playerController::takeDirectionsFromView()
{
    currentForwardDirection = playerCameraTransform->forward();
    currentRightDirection = mainCameraTransform->right();
}

void playerController::takeDirectionsFromLockedCamera()
{
    currentLockedCameraTransform = playerCameraManager->getLockedCameraTransform();

    if (isPlayerMovingOn2_5dWorld()) {
        // A zero forward takes the vertical input out of the move, so the character stays on its
        // line.
        currentForwardDirection = Vec3::zero;
        currentRightDirection = currentLockedCameraTransform->right();
        return;
    }

    if (playerIsAiming && !canMoveWhileAimLockedCamera) resetPlayerControllerInput();

    // Tank controls win over a target. The view is used for a target only on the ground; in the
    // air the locked camera decides again.
    if (useTankControls)
        takeDirectionsFrom(playerTransform);
    else if (playerOnGround && isPlayerLookingAtTarget())
        takeDirectionsFromView();
    else
        takeDirectionsFrom(currentLockedCameraTransform);
}

void playerController::takeDirectionsFromFreeCamera()
{
    movementInputIgnoredOnAimActive = playerIsAiming && !canMoveWhileAiming();
    if (movementInputIgnoredOnAimActive) resetPlayerControllerInput();

    // The order sets the priority: leaving a locked camera comes before frozen directions, and
    // both come before the live view.
    if (checkCameraDirectionFromLockedToFree) {
        keepLockedCameraDirections();
    } else if (ignoreCameraDirectionOnMovement) {
        currentForwardDirection = lastForwardDirection;
        currentRightDirection = lastRigthDirection;
    } else {
        takeDirectionsFromView();
        // Each axis can be taken from the character separately, while the other still follows the
        // camera.
        if (useForwardDirectionForCameraDirection) currentForwardDirection = playerTransformForward;
        if (useRightDirectionForCameraDirection) currentRightDirection = playerTransformRight;
    }
}

bool playerController::canMoveWhileAiming() const
{
    // In free fire, first person may always move, whatever canMoveWhileAimFirstPerson says.
    if (usingFreeFireMode) return canMoveWhileFreeFireOnThirdPerson || firstPersonActive;
    return firstPersonActive ? canMoveWhileAimFirstPerson : canMoveWhileAimThirdPerson;
}

/// Walking out of a locked camera's zone must not swing the move round, and so walk the player back in.
void playerController::keepLockedCameraDirections()
{
    currentLockedCameraTransform = playerCameraManager->getLockedCameraTransform();
    // With no locked camera to go by, the view has to serve.
    if (currentLockedCameraTransform)
        takeDirectionsFrom(currentLockedCameraTransform);
    else
        takeDirectionsFromView();

    // The old directions end in two steps. The input must first come to rest, which is remembered;
    // after that, new input or a full standstill releases them. A character already at a
    // standstill without input passes both steps in one call.
    if (!isPlayerMoving(0.6f) && !playerUsingInput) inputNotPressed = true;
    if (inputNotPressed && (playerUsingInput || !isPlayerMoving(0))) {
        checkCameraDirectionFromLockedToFree = false;
        inputNotPressed = false;
    }
}

void playerController::checkObstacleToAvoidMovement()
{
    // With a height of 1.8 and an offset of 0.1, the rays start 1.0 above the position.
    const float height = currentHeight * 0.5f + obstacleDetectionRaycastHeightOffset;
    checkObstacleRaycastPosition = currentPlayerPosition + playerTransformUp * height;
    const Vec3 move = lockedCameraActive && useRelativeMovementToLockedCamera ? lockedCameraMoveInput : moveInput;
    checkObstacleRaycastDirection = move.normalized();

    const Vec3 sideways = playerTransformRight * obstacleDetectionRaycastDistanceRightAndLeft;
    const auto isBlockedFrom = [&](Vec3 origin) {
        return Physics::raycast(origin, checkObstacleRaycastDirection, obstacleDetectionToAvoidMovementRaycastDistance,
                                obstacleDetectionToAvoidMovementLayermask, Triggers::ignore);
    };
    // One ray on each side finds obstacles that would catch a shoulder and that a single ray down
    // the middle would miss. Either hit is enough to stop the move.
    obstacleDetectedAtRight = isBlockedFrom(checkObstacleRaycastPosition + sideways);
    obstacleDetectedAtLeft = isBlockedFrom(checkObstacleRaycastPosition - sideways);

    obstacleToAvoidMovementFound = obstacleDetectedAtRight || obstacleDetectedAtLeft;
    // moveInput is left alone, so the request is still known. setCurrentHeadBobState reads the
    // flag and shows an idle state meanwhile.
    if (obstacleToAvoidMovementFound) currentMoveInput = Vec3::zero;
}

// Switches

void playerController::setIgnoreCameraDirectionOnMovementState(bool state)
{
    if (state) {
        // Stored on every call with true, so a second one while the switch is on takes the
        // directions afresh.
        lastForwardDirection = playerCameraTransform->forward();
        lastRigthDirection = mainCameraTransform->right();
    }
    ignoreCameraDirectionOnMovement = state;
}

void playerController::overrideMainCameraTransformDirection(Ref<Transform> newTransform, bool state)
{
    overrideMainCameraTransform = newTransform;
    // The transform must not be null while this is true, because takeDirectionsFrom reads it
    // without a check.
    overrideMainCameraTransformActive = state;
}

void playerController::setOriginalCanMoveWhileAimLockedCameraValue()
{
    canMoveWhileAimLockedCamera = originalCanMoveWhileAimLockedCamera;
}

}
