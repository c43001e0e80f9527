/*
 * Duplicates camera states and blends one into another. A live record is brought towards a chosen
 * state by repeated calls to assignCameraStateValues, which move the offsets and pitch limits a
 * share at a time and take the other values on the first call. The gizmo settings belong to the
 * configured state and are carried over by neither method.
 */
#include "camera/rig/cameraStateInfo.h"

namespace Torvane {

Shared<cameraStateInfo> cameraStateInfo::copy() const
{
    // Copies every field, later additions included, though `transformToFollow` still refers to the
    // same transform.
    const Shared<cameraStateInfo> result = share(*this);
    result->showGizmo = false;
    result->gizmoColor = {};
    return result;
}

// The share applies to what is left, not to the whole way: from 0 towards 10 at 0.25 an offset
// goes to 2.5, then 4.375. Fields are listed by hand, so a new one must be added here or it keeps
// the earlier state's value.
void cameraStateInfo::assignCameraStateValues(const cameraStateInfo& from, float lerpSpeed)
{
    // Changes at once, so during a glide the name is already the new state's while the offsets are
    // still on their way.
    Name = from.Name;

    if (lerpSpeed > 0) {
        // An offset within the equality tolerance of its target counts as there and is left where it is.
        for (auto [offset, target] : {std::pair{&camPositionOffset, from.camPositionOffset},
                                      std::pair{&pivotPositionOffset, from.pivotPositionOffset},
                                      std::pair{&pivotParentPositionOffset, from.pivotParentPositionOffset}})
            if (*offset != target) *offset = Vec3::lerp(*offset, target, lerpSpeed);
        yLimits = Vec2::lerp(yLimits, from.yLimits, lerpSpeed);
    } else {
        // At once: exactly the target's values, however near they already were.
        camPositionOffset = from.camPositionOffset;
        pivotPositionOffset = from.pivotPositionOffset;
        pivotParentPositionOffset = from.pivotParentPositionOffset;
        yLimits = from.yLimits;
    }

    initialFovValue = from.initialFovValue;
    fovTransitionSpeed = from.fovTransitionSpeed;
    maxFovValue = from.maxFovValue;
    minFovValue = from.minFovValue;
    originalCamPositionOffset = from.originalCamPositionOffset;

    leanEnabled = from.leanEnabled;
    maxLeanAngle = from.maxLeanAngle;
    leanSpeed = from.leanSpeed;
    leanResetSpeed = from.leanResetSpeed;
    leanRaycastDistance = from.leanRaycastDistance;
    leanAngleOnSurfaceFound = from.leanAngleOnSurfaceFound;
    leanHeight = from.leanHeight;

    headTrackActive = from.headTrackActive;
    lookInPlayerDirection = from.lookInPlayerDirection;
    lookInPlayerDirectionSpeed = from.lookInPlayerDirectionSpeed;
    allowRotationWithInput = from.allowRotationWithInput;
    timeToResetRotationAfterInput = from.timeToResetRotationAfterInput;
    useYLimitsOnLookAtTargetActive = from.useYLimitsOnLookAtTargetActive;
    YLimitsOnLookAtTargetActive = from.YLimitsOnLookAtTargetActive;
    cameraCollisionActive = from.cameraCollisionActive;
    pivotRotationOffset = from.pivotRotationOffset;
    ignoreCameraShakeOnRunState = from.ignoreCameraShakeOnRunState;

    followTransformPosition = from.followTransformPosition;
    transformToFollow = from.transformToFollow;
    useFollowTransformPositionOffset = from.useFollowTransformPositionOffset;
    followTransformPositionOffset = from.followTransformPositionOffset;

    setNearClipPlaneValue = from.setNearClipPlaneValue;
    // The flag is copied either way but the distance just when the new state sets one, so an
    // earlier 0.05 survives a state that doesn't.
    if (from.setNearClipPlaneValue) nearClipPlaneValue = from.nearClipPlaneValue;
}

}
