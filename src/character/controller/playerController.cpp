// Start-up, the order of the frame and of the physics step, and the body's velocity.
#include "character/controller/playerController.h"

#include "core/utilities/TVN_Utils.h"
#include "movement/bodies/customCharacterControllerBase.h"
#include "movement/externalControllerBehavior.h"

namespace Torvane {

void playerController::onCreate()
{
    // Has to come before `onStart`, which already writes a parameter by its id.
    findAnimatorParameters();

    if (!playerTransform) playerTransform = transform();
    if (playerTransform->parent()) playerManagersParentGameObject = playerTransform->parent()->object();
    // These flags are a snapshot: linking a component later does not raise them.
    playerActionSystemLocated = mainPlayerActionSystem != nullptr;
    weaponsManagerLocated = weaponsManager != nullptr;
    headBobManagerLocated = headBobManager != nullptr;
    setApplyRootMotionState(true);

    // These originals are taken at creation and the rest in `onStart`, so a change made between
    // the two is kept out of these but becomes part of those.
    originalWalkSpeedValue = walkSpeed;
    originalGravityMultiplier = gravityMultiplier;
    currentGravityMultiplier = gravityMultiplier;
    originalGravityForce = gravityForce;
    originalStationaryTurnSpeed = stationaryTurnSpeed;
    originalCanDrive = canDrive;
    originalCanCharacterGetOnVehiclesState = canGetOnVehicles;
    originalCanMoveWhileAimLockedCamera = canMoveWhileAimLockedCamera;
}

void playerController::onStart()
{
    // Measured before `scaleCapsule` runs, so that the designer's own size is what gets recorded.
    originalHeight = capsule->height();
    originalRadius = capsule->radius();
    scaleCapsule(false);
    setJumpPower(jumpPower);

    if (!playerCameraTransform) playerCameraTransform = playerCameraGameObject->transform();
    if (!head && animator->isHuman()) head = animator->boneTransform(HumanBone::head);
    if (useLandMark) detachLandMark();
    setHighFrictionMaterial();
    // Must precede the switch to full-body awareness at the end, which can put its own speeds in
    // place of the `noRoot...` ones.
    captureOriginalValues();

    // A character that appears in mid-air has been falling since now, not since the game began.
    setLastTimeFalling();

    // The opposite, so that the first update writes "OnGround".
    previousValueOnGroundAnimatorState = !checkIfPlayerOnGroundWithRaycast();
    animator->setInteger(useStrafeLandingID, currentUseStrafeLanding);

    if (fullBodyAwarenessActiveAtStart) setFullBodyAwarenessActiveState(true);
}

// Meant to run once, before any setter: a second call would record already scaled speeds as the
// originals, and later factors would multiply those.
void playerController::captureOriginalValues()
{
    originalAnimationSpeed = animSpeedMultiplier;
    originalMoveSpeedMultiplier = moveSpeedMultiplier;
    originalJumpPower = jumpPower;
    originalAirSpeed = airSpeed;
    originalAirControl = airControl;
    originalLookAlwaysInCameraDirection = lookAlwaysInCameraDirection;
    originalLookOnlyIfMoving = lookOnlyIfMoving;
    originalSprintEnabledValue = sprintEnabled;
    originalIncreaseWalkSpeedEnabledValue = increaseWalkSpeedEnabled;

    originalNoAnimWalkMovementSpeed = noAnimatorWalkMovementSpeed;
    originalNoAnimRunMovementSpeed = noAnimatorRunMovementSpeed;
    originalNoAnimCrouchMovementSpeed = noAnimatorCrouchMovementSpeed;
    originalNoAnimStrafeMovementSpeed = noAnimatorStrafeMovementSpeed;
    originalNoAnimWalkBackwardMovementSpeed = noAnimatorWalkBackwardMovementSpeed;
    originalNoAnimRunBackwardMovementSpeed = noAnimatorRunBackwardMovementSpeed;
    originalNoAnimCrouchBackwardMovementSpeed = noAnimatorCrouchBackwardMovementSpeed;
    originalNoAnimStrafeBackwardMovementSpeed = noAnimatorStrafeBackwardMovementSpeed;
    originalNoAnimatorAirSpeed = noAnimatorAirSpeed;
    originalNoAnimatorMovementSpeedMultiplier = noAnimatorMovementSpeedMultiplier;
    originalNoAnimCanRun = noAnimatorCanRun;

    originalSetUseRootMotionActiveState = useRootMotionActive;
    originalNoRootWalkMovementSpeed = noRootWalkMovementSpeed;
    originalNoRootRunMovementSpeed = noRootRunMovementSpeed;
    originalNoRootSprintMovementSpeed = noRootSprintMovementSpeed;
    originalNoRootCrouchMovementSpeed = noRootCrouchMovementSpeed;
    originalNoRootCrouchRunMovementSpeed = noRootCrouchRunMovementSpeed;
    originalNoRootWalkStrafeMovementSpeed = noRootWalkStrafeMovementSpeed;
    originalNoRootRunStrafeMovementSpeed = noRootRunStrafeMovementSpeed;
}

void playerController::onUpdate()
{
    currentUpdateDeltaTime = getCurrentDeltaTime();
    // These answers are worked out once, ahead of the calls below, so that the whole frame acts on
    // the same ones.
    inputCanBeUsed = canUseInput();
    playerIsAiming = isPlayerAiming();
    lookInCameraDirectionOnFreeFireActive = hasToLookInCameraDirectionOnFreeFire();
    playerUsingInput = isPlayerUsingInput();

    fireWalkAndRunEvents();
    updateSlowFallWindow();
    if (lockedCameraActive && isPlayerMovingOn2_5dWorld()) keepToLockedCameraPlane();
    resumeGravityAfterDash();
    updateStrafing();
    // Comes after `updateStrafing`, as it may take back what that has just decided.
    if (!fullBodyAwarenessActive) suspendStrafingAtSpeed();
    if (running && !usedByAI) stopRunningAtRest();
}

// Input and turning come first, then the ground check and the movement, then the ground or air
// handling, and last the write to the body. Methods in between work on `currentVelocity`, so a
// change to it has to be made before `writeVelocityBack`.
void playerController::onPhysicsStep()
{
    currentFixedUpdateDeltaTime = getCurrentDeltaTime();
    playerTransformUp = playerTransform->up();
    playerTransformForward = playerTransform->forward();
    playerTransformRight = playerTransform->right();

    applyHeldJumpForce();
    updateMoveInput();
    // Ownership is asked for again at the end, after the ground check, and may have changed.
    // Without the animator, a step that leaves the ground skips this read yet writes back, relying
    // on the read in `moveWithoutAnimator`.
    if (controllerOwnsVelocity()) currentVelocity = mainRigidbody->velocity();

    getMoveInput();
    if (!fullBodyAwarenessActive) lookCameraDirection();
    addExtraRotation();

    // The animator is told of the ground found in this very step, so the check goes first; the
    // pushes go by the previous one.
    if (movesByAnimator()) {
        checkOnGround();
        updateAnimator();
    } else {
        moveWithoutAnimator();
        checkOnGround();
    }

    if (playerOnGround)
        stepOnGround();
    else
        stepInAir();

    // The modes take their turn before the write, so a velocity that they set through the
    // controller still reaches the body in this step.
    if (externalControllBehaviorActive) currentExternalControllerBehavior->updateControllerBehavior();
    if (customCharacterControllerActive) currentCustomCharacterControllerBase->updateCharacterControllerState();

    writeVelocityBack();
    if (useLandMark && !externalControllBehaviorActive) updateLandMark();
}

void playerController::stepOnGround()
{
    onGroundVelocity();
    // `onGroundChecked` turns a lasting state into a single event: the landing is handled in the
    // first step on the ground, and `stepInAir` uses the same flag for the take-off.
    if (!onGroundChecked) land();

    updateRootMotionPauseAfterLanding();
    if (updateFootStepStateActive) setCurrentFootStepsState();
    if (!physicMaterialAssigmentPaused) chooseGroundFriction();
    if (drivesHeadBob() && !setHeadbodStatesPaused) updateHeadBobOnGround();
}

void playerController::stepInAir()
{
    onAirVelocity();
    if (onGroundChecked) leaveGround();

    setZeroFrictionMaterial();
    if (drivesHeadBob() && !wallRunningActive && !externalControlBehaviorForAirTypeActive) updateHeadBobInAir();
    checkRagdollOnFall();
}

void playerController::onLateUpdate()
{
    // This is a distance for the frame and not a speed, so it is not multiplied by the frame's
    // length.
    if (movingInsideVehicle) mainRigidbody->transform()->translate(externalForceInsideVehicle, Space::world);

    // Here rather than in the physics step, as the camera has moved by now.
    if (fullBodyAwarenessActive) lookCameraDirection();
}

float playerController::getCurrentDeltaTime()
{
    // The frame and the physics step both overwrite `currentDeltaTime`, which is why each keeps
    // its own copy of the result. At half speed, a delta of 0.01 and a factor of 2 give 0.02.
    currentDeltaTime = regularMovementOnBulletTime ? Time::delta() * getCurrentScaleTime() : Time::delta();
    return currentDeltaTime;
}

float playerController::getCurrentScaleTime() const
{
    return TVN_Utils::getCurrentDeltaTime();
}

// Velocity

bool playerController::controllerOwnsVelocity() const
{
    // On the ground without the animator, the body is moved by pushes alone.
    return !gravityPowerActive && (movesByAnimator() || !playerOnGround);
}

void playerController::writeVelocityBack()
{
    if (controllerOwnsVelocity()) {
        if (!playerOnGround && (useMaxFallSpeed || useMaxFallSpeedExternallyActive)) limitFallSpeed();
        // While a mode has paused this, the fall limit still changes `currentVelocity`, but the
        // body keeps the velocity that the mode gave it.
        if (!pauseMainRigidbodyVelocityUpdate) mainRigidbody->setVelocity(currentVelocity);
    }

    if (externalForceActive && !gravityPowerActive) {
        // Added to what was just written, so the fall limit does not cut it: (2, 0, 0) and a force
        // of (0, 5, 0) give (2, 5, 0). While the gravity power is active, the request waits.
        mainRigidbody->setVelocity(mainRigidbody->velocity() + externalForceValue);
        externalForceActive = false;
    }
}

float playerController::getVerticalSpeed() const
{
    // Positive while rising, whichever way up is: on a wall whose up is (-1, 0, 0), a velocity of
    // (-4, 0, 0) gives 4.
    return Vec3::dot(mainRigidbody->velocity(), playerTransform->up());
}

void playerController::setPlayerVelocityToZero()
{
    setRigidbodyVelocityToZero();
    // Clearing the body alone would not last if this is called during a physics step, as
    // `writeVelocityBack` could restore the old speed from here.
    currentVelocity = Vec3::zero;
    velocityChange = Vec3::zero;
}

void playerController::setRigidbodyVelocityToZero()
{
    mainRigidbody->setVelocity(Vec3::zero);
}

void playerController::externalForce(Vec3 velocity)
{
    // A second call before the next physics step replaces the first, whereas `addExternalForce`
    // hands each push straight to the body.
    externalForceValue = velocity;
    externalForceActive = true;
}

void playerController::addExternalForce(Vec3 velocity)
{
    mainRigidbody->addForce(velocity, ForceMode::velocityChange);
}

void playerController::setExternalForceOnAir(Vec3 velocity, float control)
{
    externalForceOnAirValue = velocity;
    externalForceOnAirControlValue = control;
    // `moveWithoutAnimator` clears this once it has steered by it, so a lasting wind has to ask
    // again for each step.
    externalForceOnAirActive = true;
}

void playerController::setExtraCharacterVelocity(Vec3 velocity)
{
    currentExtraCharacterVelocity = canRagdollMove ? velocity : Vec3::zero;
    // The flag follows from the vector, so passing zero switches the extra velocity off, and so
    // does a call made while the ragdoll holds the body.
    addExtraCharacterVelocityActive = currentExtraCharacterVelocity != Vec3::zero;
}

}
