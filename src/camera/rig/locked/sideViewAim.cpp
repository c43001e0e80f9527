// Aiming in the 2.5D side view, where the aim point moves in the upright plane through the player's line.

#include "camera/rig/playerCamera.h"
#include "camera/rig/rigMath.h"

namespace Torvane {

using namespace RigMath;

namespace {

constexpr float aimDelay = 0.01f;  ///< Seconds, for whoever began aiming to hand over a cursor and a target.
constexpr float sideTurnSpeed = 5;  ///< Fraction a second.

}

// Moves the free aim point first, then snaps it, then limits it. Snapping writes to a separate
// transform and builds its result from the ends of the limits, so that result needs no limiting of
// its own and never disturbs the point that the input moves.
void playerCamera::aimInSideView(const cameraAxis& camera)
{
    if (Time::now() < lastTimeAiming + aimDelay) return;
    // startAimingInSideView sets this flag, so the limits are copied and the point is placed only
    // when the flag has been cleared.
    if (!setLookDirection) startAimingInSideView(camera);

    if (targetToLook)
        putAimPointOnTargetInSideView();
    else
        moveAimPointInSideView(camera);

    // A target takes precedence over the fixed directions, so the free point is used while there
    // is one.
    const bool snaps = clampAimDirections && !targetToLook;
    if (snaps) snapAimPoint();
    limitAimPointInSideView(camera);

    pointTargetPosition = (snaps ? clampAimDirectionTransform : lookCameraDirection)->position();
    placeCursorOnPoint(pointTargetPosition);

    const Quat side = Quat::euler(getLookDirectionTransformRotationValue(directionToAimPoint()));
    // Closes a share of the remaining angle, 0.1 in a frame of 0.02 s, so the turn slows as it
    // nears its goal.
    lookDirectionTransform->setLocalRotation(
        Quat::lerp(lookDirectionTransform->localRotation(), side, sideTurnSpeed * currentUpdateDeltaTime));
}

void playerCamera::startAimingInSideView(const cameraAxis& camera)
{
    moveCameraLimitsX2_5d = camera.moveCameraLimitsX2_5d;
    moveCameraLimitsY2_5d = camera.moveCameraLimitsY2_5d;
    useCircleCameraLimit2_5d = camera.useCircleCameraLimit2_5d;
    circleCameraLimit2_5d = camera.circleCameraLimit2_5d;
    // Kept apart because limitAimPointInSideView rescales the circle from it; scaling an already
    // scaled radius would compound frame after frame.
    originalCircleCameraLimit2_5d = camera.circleCameraLimit2_5d;

    if (targetToLook)
        putAimPointOnTargetInSideView();
    else
        lookCameraDirection->setLocalPosition(lineDirection() * endOfLineTowards(targetToFollow->forward()));

    setLookDirection = true;
    levelLook();
    faceAsCharacter();
    lookDirectionTransform->setLocalEulerAngles(
        getLookDirectionTransformRotationValue(playerCameraTransform->forward()));
    clampAimDirectionTransform->setLocalPosition(lookCameraDirection->localPosition());
}

/// The end of the aim's range that a direction points to.
float playerCamera::endOfLineTowards(Vec3 direction) const
{
    // Only the sign counts. With limits of -5 and 5, a direction along the line gives 5, and one
    // against it or exactly square to it gives -5.
    const bool along = Vec3::dot(direction, lookCameraPivot->transformDirection(lineDirection())) > 0;
    return along ? moveCameraLimitsX2_5d.y : moveCameraLimitsX2_5d.x;
}

Vec3 playerCamera::directionToAimPoint() const
{
    return lookCameraDirection->position() - lookDirectionTransform->position();
}

void playerCamera::putAimPointOnTargetInSideView()
{
    Vec3 position = targetToLook->position();
    // Keeps the point's own coordinate across the line, so a target standing off the plane cannot
    // pull the aim out of it.
    position[acrossLine()] = lookCameraDirection->position()[acrossLine()];
    lookCameraDirection->setPosition(position);
}

void playerCamera::moveAimPointInSideView(const cameraAxis& camera)
{
    const Vec2 step = aimStep(camera);
    const Vec3 side = camera.reverseMovementDirection ? -lineDirection() : lineDirection();
    currentCameraMovementPosition = side * step.x + Vec3::up * step.y;
    lookCameraDirection->translate(currentCameraMovementPosition, Space::world);
}

void playerCamera::snapAimPoint()
{
    // The angle is taken from the side that the player faces, so an aim behind him is steep however low it is, and
    // it is signed like a pitch: negative above the level, positive below it.
    const Vec3 aim = directionToAimPoint();
    const Vec3 line = lookCameraPivot->transformDirection(lineDirection());
    const Vec3 facedSide = Vec3::dot(lookDirectionTransform->forward(), line) > 0 ? line : -line;
    const float pitch = Vec3::angle(facedSide, aim) * (Vec3::dot(aim, lookCameraPivot->up()) > 0 ? -1 : 1);
    const float steepness = Math::abs(pitch);
    // Near the centre a tiny movement swings the angle widely, so there the aim is held sideways
    // instead of being raised.
    const bool offCentre = lookCameraDirection->localPosition().length() >= minDistanceToCenterClampAim;

    bool raised = false;
    bool sideways = numberOfAimDirections == 2;
    if (numberOfAimDirections == 4) {
        raised = offCentre && steepness >= 45;
        sideways = !raised;
    } else if (numberOfAimDirections == 8) {
        // With eight directions, 20 degrees gives sideways only, 45 gives both and so a diagonal,
        // and 70 gives straight up or down.
        raised = offCentre && steepness >= 30;
        sideways = !raised || (steepness > 30 && steepness < 60);
    }

    Vec3 snapped = lookCameraDirection->localPosition().withY(0);
    // The snapped point lies at the far ends of the limits. With a height range of -2 to 3 and a
    // line range of -5 to 5, a diagonal upwards along the line becomes 5 along and 3 up.
    if (raised) snapped.y = pitch < 0 ? moveCameraLimitsY2_5d.y : moveCameraLimitsY2_5d.x;
    snapped[alongLine()] = sideways ? endOfLineTowards(lookDirectionTransform->forward()) : 0;
    clampAimDirectionTransform->setLocalPosition(snapped);
}

void playerCamera::limitAimPointInSideView(const cameraAxis& camera)
{
    Vec3 position = lookCameraDirection->localPosition();
    if (useCircleCameraLimit2_5d) {
        if (camera.scaleCircleCameraLimitWithDistanceToCamera2_5d)
            circleCameraLimit2_5d = zoomedAimRadius(originalCircleCameraLimit2_5d, lockedCameraZoomMovingCameraValue,
                                                    camera.circleCameraLimitScaleClamp2_5d);
        position = Vec3::clampLength(position, circleCameraLimit2_5d);
        if (camera.moveReticleInFixedCircleRotation2_5d) {
            // Dropped before normalising, so that the whole radius lies in the plane and the point
            // rides on the rim of the circle.
            position[acrossLine()] = 0;
            position = position.normalized() * circleCameraLimit2_5d;
        }
    } else {
        position[alongLine()] = clampToRange(position[alongLine()], moveCameraLimitsX2_5d);
        position.y = clampToRange(position.y, moveCameraLimitsY2_5d);
    }
    lookCameraDirection->setLocalPosition(position);
}

// Gives a yaw only, so aiming up or down never tilts the look transform: 90 or -90 when the line
// is the X axis, otherwise 0 or -180. A direction square to the line counts as along it.
Vec3 playerCamera::getLookDirectionTransformRotationValue(Vec3 forwardDirection) const
{
    const bool against = Vec3::dot(forwardDirection, lookCameraDirection->transformDirection(lineDirection())) < 0;
    if (moveInXAxisOn2_5d) return Vec3::up * (against ? -90 : 90);
    return Vec3::up * (against ? -180 : 0);
}

}
