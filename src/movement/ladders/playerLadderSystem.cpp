/*
 * Runs the first-person climb as a state that the ladder's trigger switches on and off. Going on
 * takes gravity, down forces and ground state away from the controller, and going off gives
 * control back. In between, each physics step turns the input into ladder directions according to
 * the view, works out a target point near the body, moves the body towards it at a capped speed
 * and chooses the footsteps by whether it moved. The stages pass their results on through fields,
 * so their order matters.
 */
#include "movement/ladders/playerLadderSystem.h"

#include "camera/rig/playerCamera.h"
#include "camera/shake/headBob.h"
#include "character/controller/playerController.h"
#include "character/footsteps/footStepManager.h"
#include "movement/ladders/ladderSystem.h"

namespace Torvane {

namespace {

/// Metres ahead of the feet within which the ladder is still found; past its top, nothing is.
constexpr float ladderEndProbeLength = 2;
/// The ground probe starts this far above the feet and reaches this far down.
constexpr float groundProbeHeight = 0.1f;
// Starting 0.1 m up, a ray of 0.13 m reaches 0.03 m below the feet.
constexpr float groundProbeLength = 0.13f;
/// Seconds that the head-bob waits after the climb.
constexpr float headBobResumeDelay = 0.5f;
/// Squared metres that the body must move in a step to count as climbing.
constexpr float movingSquaredDistance = 0.0001f;

}

void playerLadderSystem::setLadderFoundState(bool state, Ref<ladderSystem> newLadderSystem)
{
    playerController& controller = *playerControllerManager;
    // Another mode or action has the body.
    if (state && controller.ignoreExternalActionsActiveState) return;

    // In third person a start only fires the event, but an end goes on to the release below. A
    // climber who changed view on the ladder thus still gets his gravity and controls back.
    if (!controller.isPlayerOnFirstPerson()) {
        checkLadderEventsOnThirdPerson(state);
        if (state) return;
    }

    // Leaving the same ladder changes neither reference, so `currentLadderSystem` still names it
    // afterwards; `ladderFound` tells whether he is on it.
    if (currentLadderSystem != newLadderSystem) previousLadderSystem = currentLadderSystem;
    currentLadderSystem = newLadderSystem;

    playerCamera& camera = *playerCameraManager;
    ladderFound = state;
    controller.setGravityForcePuase(state);
    controller.setPhysicMaterialAssigmentPausedState(state);
    camera.setCameraPositionMouseWheelEnabledState(!state);

    footStepManager& steps = *controller.stepManager;
    const Ref<headBob> bob = camera.getHeadBobManager();
    if (state) {
        // With gravity off, leftover speed would keep carrying the body along beside the moves
        // made in the physics step.
        controller.setRigidbodyVelocityToZero();
        controller.setOnGroundState(false);
        controller.setZeroFrictionMaterial();
        camera.stopAllHeadbobMovements();
        if (bob) bob->playOrPauseHeadBob(false);
        steps.setFootStepState(climbLadderFootStepStateName);
        controller.setPauseAllPlayerDownForces(true);
        camera.enableOrDisableChangeCameraView(false);
        controller.setLadderFoundState(true);
        controller.setIgnoreExternalActionsActiveState(true);
    } else {
        camera.pauseHeadBodWithDelay(headBobResumeDelay);
        if (bob) bob->playOrPauseHeadBob(true);
        controller.setPauseAllPlayerDownForces(false);
        camera.setOriginalchangeCameraViewEnabledValue();
        controller.setLadderFoundState(false);
        steps.setDefaultGroundFootStepState();
        controller.setIgnoreExternalActionsActiveState(false);
    }
}

void playerLadderSystem::setLadderDirectionTransform(Ref<Transform> directionTransform,
                                                     Ref<Transform> raycastDirectionTransform)
{
    ladderDirectionTransform = directionTransform;
    ladderRaycastDirectionTransform = raycastDirectionTransform;
}

void playerLadderSystem::checkLadderEventsOnThirdPerson(bool state)
{
    if (useEventsOnThirdPerson) (state ? eventOnLocatedLadderOnThirdPerson : eventOnRemovedLadderOnThirdPerson)();
}

// ---- Climbing ----

void playerLadderSystem::onPhysicsStep()
{
    // From here on the direction transforms must be set. The ladder sets them in the same trigger
    // call that sets this flag, before a step can run.
    if (!ladderFound) return;

    readClimbingInput();
    const Vec3 target = stepTarget();
    Rigidbody& body = *mainRigidbody;
    // The speed caps the move: at 5 m/s and a step of 0.02 s it is at most 0.1 m, short of the 0.3
    // m that full input aims ahead. A weak input of 0.1 aims only 0.03 m ahead and so moves more
    // slowly.
    body.setPosition(Vec3::moveTowards(body.position(), target, ladderMoovementSpeed * Time::delta()));
    checkMovingOnLadder();
}

void playerLadderSystem::readClimbingInput()
{
    const playerController& controller = *playerControllerManager;
    verticalInput = controller.getVerticalInput();
    horizontalInput = controller.getHorizontalInput();
    movementDirection = 1;

    const Vec3 view = playerCameraTransform->forward();
    const Vec3 intoLadder = ladderDirectionTransform->forward();
    ladderAngle = Vec3::angle(view, intoLadder);
    // Looking away from the ladder, forward climbs down.
    if (ladderAngle > minAngleToInverseDirection) movementDirection = -1;

    currentVerticalInput = verticalInput;
    currentHorizontalInput = horizontalInput;
    if (useLocalMovementDirection || useAlwaysLocalMovementDirection) {
        // The sign tells on which side the ladder lies. With it on the right the angle is positive
        // and pushing right climbs; on the left, pushing left does. Forward then moves along the
        // view, hence the minus. This replaces the sign chosen above: with the default angles, a
        // view at 110 degrees meets both conditions.
        ladderSignedAngle = Vec3::signedAngle(view, intoLadder, playerCameraTransform->up());
        if (ladderAngle >= minAngleVerticalDirection && ladderAngle <= maxAngleVerticalDirection) {
            movementDirection = ladderSignedAngle < 0 ? -1 : 1;
            currentVerticalInput = horizontalInput;
            currentHorizontalInput = -verticalInput;
        }
    }
    ladderVerticalInput = currentVerticalInput * static_cast<float>(movementDirection);
}

Vec3 playerLadderSystem::stepTarget()
{
    const Vec3 position = mainRigidbody->position();
    const bool sideways = useLadderHorizontalMovement || useAlwaysHorizontalMovementOnLadder;

    Vec3 base = position;
    // The pull to the middle waits until sideways input is released, or it would fight the player.
    // It replaces x and z only, so the height is kept.
    if (moveInLadderCenter && sideways && Math::abs(currentHorizontalInput) < 0.01f) {
        const Vec3 middle = ladderDirectionTransform->position();
        base.x = middle.x;
        base.z = middle.z;
    }
    ladderMovementDirection =
        base + ladderDirectionTransform->up() * ladderVerticalMovementAmount * ladderVerticalInput;

    // At either end the target lies up to a full metre along this direction, since the vertical
    // amount does not scale it. The speed cap still applies.
    const Vec3 probeForward = ladderRaycastDirectionTransform->forward();
    ladderEndDetected = !Physics::raycast(position, probeForward, ladderEndProbeLength, layerToCheckLadderEnd);
    const Vec3 viewUp = playerCameraTransform->up();
    ladderStartDetected =
        Physics::raycast(position + viewUp * groundProbeHeight, -viewUp, groundProbeLength, layerToCheckLadderEnd);

    // Over the top, step onto the platform; at the foot, going down backs away.
    if (ladderEndDetected || (ladderStartDetected && currentVerticalInput < 0))
        ladderMovementDirection = base + probeForward * ladderVerticalInput;

    if (sideways) {
        // Facing away from the ladder, the viewer's right is the ladder's left, so the same sign
        // turns sideways input too: 1 becomes -1.
        ladderHorizontalInput = currentHorizontalInput * static_cast<float>(movementDirection);
        ladderMovementDirection +=
            ladderDirectionTransform->right() * ladderHorizontalInput * ladderHorizontalMovementAmount;
    }
    return ladderMovementDirection;
}

void playerLadderSystem::checkMovingOnLadder()
{
    const Vec3 position = mainRigidbody->position();
    movingOnLadderPreviously = movingOnLadder;
    // Squared lengths save a root: 0.0001 is 1 cm in a step, or 0.5 m/s at steps of 0.02 s. Slower
    // movement counts as standing still.
    movingOnLadder = (position - lastPosition).lengthSquared() > movingSquaredDistance;
    lastPosition = position;
    // The footstep state is set only when movement starts or stops, not in each step.
    if (movingOnLadder == movingOnLadderPreviously) return;

    footStepManager& steps = *playerControllerManager->stepManager;
    if (movingOnLadder)
        steps.setFootStepState(climbLadderFootStepStateName);
    else
        steps.setDefaultGroundFootStepState();
}

}
