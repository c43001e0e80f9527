/*
 * Keeps the view behind the controlled object through a routine that setCameraActiveState starts
 * and stops. On each pass the root moves to the target, the look input turns root and pivot, and
 * only then is the camera distance worked out, because the sphere cast starts from the pivot as
 * just turned. The distance measured in onStart is the farthest the camera goes. While control
 * lasts, setParentState keeps the root detached, so that the target's own rolling does not turn
 * the view.
 */
#include "devices/remote/overrideCameraController.h"

#include "devices/remote/overrideInputManager.h"

namespace Torvane {

void overrideCameraController::onStart()
{
    if (cameraTransform) originalCameraDistance = cameraTransform->localPosition().length();
}

void overrideCameraController::setCameraActiveState(bool state)
{
    if (!cameraControllerEnabled) return;

    cameraActive = state;
    // Stopping the old routine first keeps two of them from driving the rig when the state is set
    // to true twice.
    stopRoutine(cameraRoutine);
    if (!cameraActive) {
        axisValues = mouseAxis = lookAngle = Vec2::zero;
        currentCameraUpRotation = 0;
        currentPivotRotation = Quat::identity;
        if (pivotTransform) pivotTransform->setLocalRotation(Quat::identity);
        transform()->setRotation(Quat::identity);
        return;
    }
    cameraRoutine = startRoutine(followTarget());
}

Routine overrideCameraController::followTarget()
{
    while (cameraActive) {
        if (cameraControllerEnabled && !(overrideInput && overrideInput->isGamePaused())) updateCamera();
        co_await Wait::realSeconds(0.0001f);
    }
}

void overrideCameraController::updateCamera()
{
    if (targetToFollow) transform()->setPosition(targetToFollow->position());

    axisValues = mouseAxis = overrideInput ? overrideInput->getCustomMouseAxis() : Vec2::zero;

    // The look axis gives a yaw rate, and moves the pitch within its limits.
    lookAngle.x = rotationSpeed * axisValues.x;
    lookAngle.y = Math::clamp(lookAngle.y - rotationSpeed * axisValues.y, xLimits.x, xLimits.y);

    const float delta = Time::delta();
    currentPivotRotation = Quat::euler(lookAngle.y, 0, 0);
    if (pivotTransform)
        pivotTransform->setLocalRotation(
            Quat::slerp(pivotTransform->localRotation(), currentPivotRotation, cameraRotationSpeedVertical * delta));

    // A share of the gap closes on each pass, so turning starts and stops softly. With a gain of
    // 10, an axis of 0.5, a horizontal speed of 5 and a delta of 0.02, the goal is 5 and the share
    // 0.1: from 0 the yaw step goes to 0.5, then to 0.95 degrees.
    currentCameraUpRotation +=
        (lookAngle.x - currentCameraUpRotation) * Math::clamp(cameraRotationSpeedHorizontal * delta, 0.0f, 1.0f);
    transform()->rotate(Vec3::up, currentCameraUpRotation);

    if (!cameraTransform) return;
    const float targetDistance = Math::min(originalCameraDistance, Math::max(collisionDistance(), 0.0f));
    // In front of an obstacle at once; back out smoothly.
    const float smoothTime = targetDistance < currentCameraDistance ? 0 : backClipSpeed;
    currentCameraDistance =
        Math::smoothDamp(currentCameraDistance, targetDistance, cameraSpeed, smoothTime, delta, Math::infinity);
    currentCameraDistance = Math::clamp(currentCameraDistance, 0.0f, originalCameraDistance);
    cameraTransform->setLocalPosition(Vec3(0, 0, -currentCameraDistance));
}

float overrideCameraController::collisionDistance()
{
    if (!pivotTransform) return originalCameraDistance;

    const Vec3 back = -pivotTransform->forward();
    float nearest = Math::infinity;
    float candidate = originalCameraDistance;
    Physics::sphereCastAll(pivotTransform->position(), clipCastRadius, back, clipHits,
                           clipCastRadius + originalCameraDistance, layer);
    for (const RaycastHit& hit : clipHits) {
        if (hit.collider->isTrigger() || hit.distance >= nearest) continue;
        nearest = hit.distance;
        // Depth along the pivot's own axis, not the distance of the hit, because the camera point
        // moves on that axis alone.
        candidate = -pivotTransform->inverseTransformPoint(hit.point).z;
    }
    return candidate;
}

void overrideCameraController::setParentState(bool state)
{
    if (!targetToFollow) return;

    if (state) {
        transform()->setParent(nullptr);
        transform()->setPosition(targetToFollow->position());
    } else {
        transform()->setParent(targetToFollow);
    }
}

void overrideCameraController::resetLocalRotationPosition()
{
    transform()->setLocalPose(Vec3::zero, Quat::identity);
}

void overrideCameraController::resetRotation(Quat newRotation)
{
    transform()->setRotation(Quat::euler(0, newRotation.eulerAngles().y, 0));
}

Vec3 overrideCameraController::getPositionToReapear() const
{
    return positionToReapear ? positionToReapear->position() : Vec3::zero;
}

}
