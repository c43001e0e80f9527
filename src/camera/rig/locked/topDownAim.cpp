// Aiming in the top-down view, where the aim point moves in a level plane around the player.

#include "camera/rig/playerCamera.h"
#include "camera/rig/rigMath.h"
#include "character/controller/playerController.h"
#include "damage/applying/applyDamage.h"

namespace Torvane {

using namespace RigMath;

namespace {

constexpr float aimStartDistance = 4;  ///< Metres ahead of the character.

/// The point on the rim of the aim's range, sideways and ahead, that a heading is nearest to.
std::optional<Vec2> rimPointFor(float yaw, Vec2 sideways, Vec2 ahead)
{
    // With sideways limits of (-6, 6), a heading of -90 takes -6 and a heading of 90 takes 6.
    const float side = yaw > 0 ? sideways.y : sideways.x;
    const float turn = Math::abs(yaw);
    // Exactly on these two headings there is no answer, and the caller keeps the rim point it used
    // last.
    if (turn == 45 || turn == 135) return std::nullopt;

    // With sideways limits (-6, 6) and ahead limits (-4, 8), a yaw of 10 gives (0, 8), 90 gives
    // (6, 0) and -150 gives (-6, -4).
    if (turn <= 22.5f) return Vec2(0, ahead.y);
    if (turn < 45) return Vec2(side, ahead.y);
    if (turn < 135) return Vec2(side, 0);
    if (turn < 157.5f) return Vec2(side, ahead.x);
    return Vec2(0, ahead.x);
}

}

void playerCamera::aimFromAbove(const cameraAxis& camera)
{
    if (camera.useCustomPivotHeightOffset) raiseAimPlane(camera);
    // The aim point's limits are local, so its parent takes the camera's yaw first; the box then
    // lies square to the view.
    lookCameraParent->setLocalRotation(lockedCameraAxis->localRotation());
    // Runs once for each spell of aiming. It has to come before the limits below, because it
    // copies them and the choice between circle and box from the camera.
    if (!setLookDirection) startAimingFromAbove(camera);

    moveAimPointFromAbove(camera);
    if (useCircleCameraLimitTopDown)
        keepAimPointInCircle(camera);
    else
        keepAimPointInBox();
    // A reticle offset of 1.2 aims 1.2 below the aim point; a negative one counts as 0, so the aim
    // is never raised.
    aimAtPoint(camera, lookCameraDirection->position() + Vec3::down * Math::max(camera.reticleOffset, 0));
}

void playerCamera::raiseAimPlane(const cameraAxis& camera)
{
    // Starts again from the camera's value on each call, so that the eased extra is added once and
    // does not pile up. The extra itself carries over between calls.
    customPivotOffset = camera.customPivotOffset;
    if (camera.useOldSchoolAim) {
        extraPivotOffset = Math::lerp(extraPivotOffset, byVerticalMoveInput(camera.aimOffsetUp, camera.aimOffsetDown),
                                      currentUpdateDeltaTime * camera.aimOffsetChangeSpeed);
        customPivotOffset += extraPivotOffset;
    }
    lookCameraPivot->setLocalPosition(Vec3::up * customPivotOffset);
}

void playerCamera::startAimingFromAbove(const cameraAxis& camera)
{
    moveCameraLimitsXTopDown = camera.moveCameraLimitsXTopDown;
    moveCameraLimitsYTopDown = camera.moveCameraLimitsYTopDown;
    useCircleCameraLimitTopDown = camera.useCircleCameraLimitTopDown;
    circleCameraLimitTopDown = camera.circleCameraLimitTopDown;
    // Kept unscaled: `keepAimPointInCircle` works out the scaled radius from this one every time,
    // so the scaling cannot compound.
    originalCircleCameraLimitTopDown = camera.circleCameraLimitTopDown;
    faceAsCharacter();
    setLookDirection = true;

    // A locked-on target decides the starting point before eight-way aim does, and eight-way aim
    // before the plain point ahead.
    if (targetToLook) {
        putAimPointOver(targetToLook->position());
    } else if (camera.use8DiagonalAim) {
        // The heading in [0, 360) and the extra turn, brought below 180 by one turn at most.
        float yaw = targetToFollow->eulerAngles().y + camera.extraTopDownYRotation;
        if (yaw > 180) yaw -= 360;
        if (const std::optional<Vec2> rim = rimPointFor(yaw, moveCameraLimitsXTopDown, moveCameraLimitsYTopDown))
            lastEightWayAimRimPoint = *rim;
        const Vec2 rim = lastEightWayAimRimPoint;
        // Starts halfway out to the rim and keeps its height: a rim point of (6, 8) gives a local
        // x of 3 and z of 4.
        lookCameraDirection->setLocalPosition({rim.x / 2, lookCameraDirection->localPosition().y, rim.y / 2});
    } else {
        putAimPointOver(targetToFollow->position() + targetToFollowForward * aimStartDistance);
    }
}

void playerCamera::putAimPointOver(Vec3 position)
{
    // Only x and z are taken. The aim point keeps its own height, whatever the height of the thing
    // it is put over.
    lookCameraDirection->setPosition(position.withY(lookCameraDirection->position().y));
}

void playerCamera::moveAimPointFromAbove(const cameraAxis& camera)
{
    // While there is a target the aim point sticks to it, and the look input does not move it.
    if (targetToLook) {
        putAimPointOver(targetToLook->position());
        return;
    }
    const Vec2 step = aimStep(camera);
    // The step's second part goes to z, and y stays 0, so that moving the point does not lift it
    // out of its plane.
    currentCameraMovementPosition = {step.x, 0, step.y};
    lookCameraDirection->translate(currentCameraMovementPosition);
}

void playerCamera::keepAimPointInCircle(const cameraAxis& camera)
{
    if (camera.scaleCircleCameraLimitWithDistanceToCamera)
        circleCameraLimitTopDown = zoomedAimRadius(originalCircleCameraLimitTopDown, lockedCameraZoomMovingCameraValue,
                                                   camera.circleCameraLimitScaleClamp);

    Vec3 position = Vec3::clampLength(lookCameraDirection->localPosition(), circleCameraLimitTopDown);
    // Only the direction of the point counts here, and the radius is the unscaled one. With a
    // radius of 10, a point at (3, 1, 4) goes to (6, 0, 8).
    if (camera.moveReticleInFixedCircleRotationTopDown)
        position = position.withY(0).normalized() * originalCircleCameraLimitTopDown;
    lookCameraDirection->setLocalPosition(position);
}

void playerCamera::keepAimPointInBox()
{
    const Vec3 position = lookCameraDirection->localPosition();
    // The first pair of limits bounds local x and the second local z; the height passes through
    // unchanged.
    lookCameraDirection->setLocalPosition({clampToRange(position.x, moveCameraLimitsXTopDown), position.y,
                                           clampToRange(position.z, moveCameraLimitsYTopDown)});
}

/// Or at whoever is under the cursor there, however tall or short.
void playerCamera::aimAtPoint(const cameraAxis& camera, Vec3 point)
{
    // Stands as the answer unless a target is found below, so both the early return and an empty
    // hit leave a valid aim.
    pointTargetPosition = point;
    // The cursor has to be moved before the ray is cast, since the ray goes through it.
    placeCursorOnPoint(point);
    if (!camera.checkPossibleTargetsBelowCursor || !currentLockedCameraCursor) return;

    RaycastHit below;
    Physics::raycast(getCameraRaycastDirection(), below, Math::infinity, layerToCheckPossibleTargetsBelowCursor,
                     Triggers::ignore);
    currentDetectedSurface = below.collider ? below.collider->object() : nullptr;
    // The place to shoot is looked up only when the object under the cursor changes; in between,
    // the one found last is used again.
    if (currentDetectedSurface != currentTargetDetected) {
        currentTargetDetected = currentDetectedSurface;
        currentTargetToAim = currentTargetDetected ? applyDamage::getPlaceToShoot(currentTargetDetected) : nullptr;
    }
    // Read on every call, so the aim follows a target that moves while it stays under the cursor.
    if (currentTargetToAim) pointTargetPosition = currentTargetToAim->position();
}

// While not aiming

void playerCamera::restAimFromAbove(const cameraAxis& camera)
{
    const playerController& controller = *playerControllerManager;
    const bool melee = controller.isPlayerUsingMeleeWeapons();

    if (camera.showCameraCursorWhenNotAiming && currentLockedCameraCursor) {
        lookCameraParent->setLocalRotation(lockedCameraAxis->localRotation());
        moveAimPointFromAbove(camera);
        keepAimPointInBox();
        aimAtPoint(camera, lookCameraDirection->position());
        // Laid over the screen, this cursor keeps the point's depth, where an aiming one stands at 0.
        if (!usingScreenSpaceCamera)
            currentLockedCameraCursor->setPosition(mainCamera->worldToScreenPoint(lookCameraDirection->position()));
    } else if (melee && controller.isStrafeModeActive()) {
        // A cursor meant to be shown but not given yet leaves a strafing fighter's camera alone.
        if (!camera.showCameraCursorWhenNotAiming) strafeFromAbove();
    } else if (melee || !lookingAtTarget) {
        // With no cursor to show, a character locked on without a melee weapon reaches none of
        // these branches, and its aim stays as it was.
        faceAsCharacter();
    }
}

/// A fighter faces the target; with none, the look input turns camera and fighter together.
void playerCamera::strafeFromAbove()
{
    const bool hasTarget = lookingAtTarget && targetToLook;
    // The look input turns the camera only while there is no target to face; otherwise the two
    // would compete.
    useMouseInputToRotateCameraHorizontally = !hasTarget;
    if (hasTarget)
        putAimPointOver(targetToLook->position());
    else
        playerCameraTransform->setRotation(lockedMainCameraTransform->rotation());
}

}
