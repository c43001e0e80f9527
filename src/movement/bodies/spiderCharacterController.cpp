#include "movement/bodies/spiderCharacterController.h"

#include "movement/bodies/spiderControllerInterface.h"

namespace Torvane {

namespace {

/// The HUD shows the pace in km/h.
constexpr float kilometresAnHour = 3.6f;

/// Onto the plane at right angles to `up`, with length 1, or zero.
Vec3 alongPlane(Vec3 direction, Vec3 up)
{
    if (up.lengthSquared() >= Math::epsilon) direction = Vec3::projectOnPlane(direction, up);
    return direction.normalized();
}

}

void spiderCharacterController::onStart()
{
    if (spider) return;
    Log::warning("WARNING: the spider {} has no walker; put a spiderControllerInterface on it and link it as spider",
                 path());
    setEnabled(false);
}

void spiderCharacterController::vehicleUpdate()
{
    vehicleController::vehicleUpdate();
    if (!pauseSpiderInput && spider) spider->setGroundcheck(!jumpInputActive);
}

void spiderCharacterController::onPhysicsStep()
{
    if (mainRigidbody) currentSpeed = mainRigidbody->velocity().length() * kilometresAnHour;
    if (pauseSpiderInput || !spider) return;

    const Vec3 goal = goalDirection();
    if (usingBoost)
        spider->run(goal);
    else
        spider->walk(goal);

    // The camera target is a child of the spider: put back where it was, it does not swing round with the turn.
    const Quat targetRotation = spider->getCamTargetRotation();
    const Vec3 targetPosition = spider->getCamTargetPosition();
    spider->turn(goal);
    spider->setTargetRotation(targetRotation);
    spider->setTargetPosition(targetPosition);
}

Vec3 spiderCharacterController::goalDirection()
{
    const Transform& body = *spider->transform();
    const Vec3 up = body.up();
    const Vec3 side = body.right();
    axisValues = getPlayerMovementAxis();

    const Ref<Transform> view = spider->getCameraTarget();
    const Vec3 forward = view ? alongPlane(view->forward(), up) : Vec3::zero;
    const Vec3 right = view ? alongPlane(view->right(), up) : Vec3::zero;

    const Vec3 groundNormal = spider->getGroundNormal();
    const float slope = Vec3::signedAngle(up, groundNormal, side);

    const Vec3 wanted = forward * axisValues.y + right * axisValues.x;
    return Vec3::clampLength(Quat::angleAxis(slope, side) * wanted, 1);
}

// The rider's buttons

void spiderCharacterController::inputHoldOrReleaseJump(bool holdingButton)
{
    if (driving && !usingGravityControl && isTurnedOn) jumpInputActive = holdingButton;
}

}
