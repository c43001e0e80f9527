// Places the pivot under ceilings or on a bone, and the camera in front of walls.

#include "camera/rig/playerCamera.h"

namespace Torvane {

namespace {

// The pivot stops this far short of the surface that was hit.
constexpr float ceilingClearance = 0.05f;
constexpr float extraOffsetSpeed = 10;  ///< Fraction a second.
// A lerp toward zero keeps leaving a remainder, so an offset shorter than this counts as gone.
constexpr float extraOffsetGone = 0.05f;

}

// Works in two casts. The first runs along the present line from pivot to camera; a hit there
// places the camera at once, without a glide. Otherwise the camera glides toward the state's
// offset, and a second cast checks the line to the glided spot before it is taken. With full-body
// awareness active both casts are skipped and the glide alone remains. The pivot has to be placed
// first, as placeInLateUpdate does, because everything here is measured from it.
void playerCamera::checkCameraPosition()
{
    Transform& camera = *mainCameraTransform;
    collisionSurfaceFound = false;
    pivotCameraPosition = pivotCameraTransform->position();
    currentCamPositionOffset = currentState->camPositionOffset;
    directionFromPivotToCamera = camera.position() - pivotCameraPosition;
    distanceToCamPositionOffset = currentCamPositionOffset.length();

    // The reach is the length of the state's offset, not the camera's present distance. A camera
    // already pulled in by a wall is therefore still held by it, instead of gliding out and being
    // caught again.
    if (!fullBodyAwarenessActive &&
        castForSurface(pivotCameraPosition, directionFromPivotToCamera, distanceToCamPositionOffset, hit)) {
        directionFromPivotToCamera = directionFromPivotToCamera.normalized();
        placeCameraInFrontOfSurface(directionFromPivotToCamera);
        return;
    }

    mainCameraPosition = camera.localPosition();
    // The share of the remaining gap closed in this call: a speed of 5 and a step of 0.02 seconds
    // give 0.1, a tenth of the gap.
    const float fraction = getCurrentDeltaTime() * movementLerpSpeed;
    mainCameraNewPosition = Vec3::lerp(mainCameraPosition, currentCamPositionOffset, fraction);

    // The glide bends toward the offset, off the line just cast along: a quick turn beside a wall would otherwise
    // bring the camera up to the wall, or into it.
    const Vec3 towardsGlided = pivotCameraTransform->transformPoint(mainCameraNewPosition) - pivotCameraPosition;
    // A spot right on the pivot gives no direction to cast along, hence the check of the length
    // before normalizing.
    if (!fullBodyAwarenessActive && towardsGlided.length() > 0 &&
        castForSurface(pivotCameraPosition, towardsGlided.normalized(), towardsGlided.length(), hit)) {
        placeCameraInFrontOfSurface(towardsGlided.normalized());
        return;
    }
    camera.setLocalPosition(mainCameraNewPosition);
}

// Reads the member hit, so it may be called only after castForSurface has filled it and returned
// true. The direction must have length 1, since it is multiplied by the distance of the hit.
void playerCamera::placeCameraInFrontOfSurface(Vec3 directionFromPivot)
{
    collisionSurfaceFound = true;
    collisionDistance = hit.distance;
    targetCameraPosition = pivotCameraPosition + directionFromPivot * collisionDistance;
    cameraNewPosition = pivotCameraTransform->inverseTransformPoint(targetCameraPosition);
    // Sideways and depth come from the hit, height from the state. With an offset of (0.5, 0.2,
    // -3) and a local point of (0.25, 0.1, -1.5), the camera goes to (0.25, 0.2, -1.5).
    mainCameraTransform->setLocalPosition(cameraNewPosition.withY(currentCamPositionOffset.y));
}

bool playerCamera::castForSurface(Vec3 origin, Vec3 direction, float distance, RaycastHit& surfaceHit) const
{
    // Either switch is enough, the rig's or the state's. With both off, surfaceHit stays untouched
    // and the pivot is not checked for ceilings either, since duckPivotUnderCeiling casts through
    // here too.
    if (!cameraCollisionAlwaysActive && !currentState->cameraCollisionActive) return false;
    return Physics::sphereCast(origin, maxCheckDist, direction, surfaceHit, distance + extraCameraCollisionDistance,
                               settings.layer, Triggers::ignore);
}

// Runs in the physics step and again in the late update, except with full-body awareness active:
// placeInLateUpdate then leaves it out, so the pivot follows its bone in the physics step alone.
void playerCamera::updatePivotTransformPosition()
{
    if (fullBodyAwarenessActive) {
        if (currentState->followTransformPosition && currentState->transformToFollow) placePivotOnBone();
        return;
    }

    pivotCollisionSurfaceFound = false;
    // While pivot collision is enabled but being ignored, the offset is not refreshed, and the
    // pivot goes on gliding toward the one taken last.
    if (!usePivotCameraCollisionEnabled || !ignorePivotCameraCollisionActive) {
        currentPivotPositionOffset = currentState->pivotPositionOffset;
        if (usePivotCameraCollisionEnabled) duckPivotUnderCeiling();
    }
    // The pivot already stands under the ceiling; the glide below would draw it back up toward the
    // full offset.
    if (pivotCollisionSurfaceFound) return;

    const float fraction = currentUpdateDeltaTime * movementLerpSpeed;
    pivotCameraTransform->setLocalPosition(
        Vec3::lerp(pivotCameraTransform->localPosition(), currentPivotPositionOffset, fraction));
}

/// Only the level itself counts, so that a crate thrown overhead leaves the view alone.
void playerCamera::duckPivotUnderCeiling()
{
    // With a height of zero or less the cast starts at the root itself. The final height further
    // down uses the same lower limit of zero.
    const Vec3 heightOffset = pivotCameraCollisionHeightOffset > 0
                                  ? playerCameraTransform->up() * pivotCameraCollisionHeightOffset
                                  : Vec3::zero;
    cameraTransformPosition = playerCameraTransform->position() + heightOffset;
    directionFromMainPositionToPivot = pivotCameraTransform->position() - cameraTransformPosition;
    // Root to wanted pivot, less the part below the start of the cast: for an upright rig, an
    // offset of 1.6 and a start at 0.5 leave 1.1 to check.
    distanceToPivotPositionOffset = Vec3::distance(currentPivotPositionOffset, heightOffset);

    pivotCollisionSurfaceFound = castForSurface(cameraTransformPosition, directionFromMainPositionToPivot,
                                                distanceToPivotPositionOffset, pivotHit) &&
                                 !pivotHit.rigidbody;
    if (!pivotCollisionSurfaceFound) return;

    // The hit is measured from the height that the cast starts at, above the root.
    pivotCollisionDistance = pivotHit.distance - ceilingClearance;
    // Adding the start height turns the hit's distance back into a height above the root. Starting
    // at 0.5 with a hit at 0.9, the pivot goes to 0.5 + 0.85 = 1.35.
    pivotCameraTransform->setLocalPosition(
        currentPivotPositionOffset.withY(Math::max(pivotCameraCollisionHeightOffset, 0) + pivotCollisionDistance));
}

// Full-body awareness

void playerCamera::placePivotOnBone()
{
    // The place is worked out in the world, so it holds whichever parent the pivot has at the
    // moment.
    const Transform& bone = *currentState->transformToFollow;
    Vec3 position = bone.position();
    if (currentState->useFollowTransformPositionOffset)
        position += bone.transformDirection(currentState->followTransformPositionOffset);

    // This offset is added along the world's axes, while the one above turns with the bone.
    if (useExtraFollowTransformPositionOffsetActiveFBA) {
        Vec3& extra = currentExtraFollowTransformPositionOffsetFBA;
        extra =
            Vec3::lerp(extra, extraFollowTransformPositionOffsetFBA, currentFixedUpdateDeltaTime * extraOffsetSpeed);
        position += extra;
        // The extra offset is switched off only when its goal is zero and the rest is negligible.
        // With steps of 0.02 seconds a fifth of the gap closes each time: 0.5 becomes 0.4, then
        // 0.32, and drops out at the eleventh step.
        if (extraFollowTransformPositionOffsetFBA == Vec3::zero && extra.length() < extraOffsetGone)
            useExtraFollowTransformPositionOffsetActiveFBA = false;
    }
    pivotCameraTransform->setPosition(position);
}

void playerCamera::setExtraFollowTransformPositionOffsetFBA(Vec3 newValue)
{
    extraFollowTransformPositionOffsetFBA = newValue;
    // A zero value does not clear the flag here, because placePivotOnBone still has to glide the
    // old offset away.
    if (newValue != Vec3::zero) useExtraFollowTransformPositionOffsetActiveFBA = true;
}

void playerCamera::setPivotCameraTransformParent(Ref<Transform> newParent)
{
    pivotCameraTransform->setParent(newParent);
}

void playerCamera::setPivotCameraTransformOriginalParent()
{
    setPivotCameraTransformParent(transform());
}

void playerCamera::setPivotCameraTransformParentCurrentTransformToFollow()
{
    if (currentState->transformToFollow) setPivotCameraTransformParent(currentState->transformToFollow);
}

void playerCamera::takePivotOffBone()
{
    // The parent changes first: a local rotation is relative to the parent, so the reset has to
    // refer to the new one.
    setPivotCameraTransformOriginalParent();
    resetPivotCameraTransformLocalRotation();
}

void playerCamera::setPivotCameraTransformParentCurrentTransformToFollowWithDuration(float duration)
{
    if (!fullBodyAwarenessEnabled) return;

    stopRoutine(pivotOnBoneRoutine);
    // A stopped routine does not reach its own ending, so the pivot is taken off the bone here
    // before a new wait begins. This happens even if full-body awareness has been switched off in
    // the meantime.
    endPivotOnBone();
    if (fullBodyAwarenessActive) pivotOnBoneRoutine = startRoutine(hangPivotFromBoneFor(duration));
}

Routine playerCamera::hangPivotFromBoneFor(float duration)
{
    pivotCameraTransformParentCurrentTransformToFollowWithDurationActive = true;
    setPivotCameraTransformParentCurrentTransformToFollow();
    co_await Wait::seconds(duration);
    endPivotOnBone();
}

void playerCamera::endPivotOnBone()
{
    // The flag tells a timed hanging from other ones: a pivot hung on the bone by death stays
    // there, and a second call does nothing.
    if (pivotCameraTransformParentCurrentTransformToFollowWithDurationActive) takePivotOffBone();
    pivotCameraTransformParentCurrentTransformToFollowWithDurationActive = false;
}

}
