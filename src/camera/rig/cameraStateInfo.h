#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// One named framing of the character, such as "Third Person" or "Aim Left".
struct cameraStateInfo {
    std::string Name;

    // These four glide when the state changes; everything else switches at once.
    Vec3 camPositionOffset;  ///< The camera, in the pivot's frame. A wall shortens x and z, never y.
    Vec3 pivotPositionOffset;  ///< The pivot, in the root's frame.
    Vec3 pivotParentPositionOffset;  ///< The root from the followed target, along the root's axes.
    Vec2 yLimits;  ///< Least and greatest pitch in degrees; positive looks down.

    // Field of view, in degrees
    float initialFovValue = 0;  ///< In this state, neither sprinting nor zoomed.
    float fovTransitionSpeed = 10;  ///< Degrees a second, into this state.
    float maxFovValue = 0;  ///< While sprinting.
    float minFovValue = 17;  ///< While zoomed.

    bool showGizmo = false;
    Color gizmoColor;

    Vec3 originalCamPositionOffset;  ///< As the designer set it, before any mouse wheel.

    // Leaning
    bool leanEnabled = false;
    float maxLeanAngle = 0;  ///< Degrees of roll; 0 turns leaning off in this state.
    float leanSpeed = 0;  ///< Fraction a second, out and back.
    float leanResetSpeed = 0;
    float leanRaycastDistance = 0;  ///< Metres checked to the leaning side for a surface.
    float leanAngleOnSurfaceFound = 0;  ///< With a surface that near on the leaning side.
    float leanHeight = 0;  ///< Of the point that the camera leans about.

    bool headTrackActive = true;

    // Turning by itself to where the character faces
    bool lookInPlayerDirection = false;
    float lookInPlayerDirectionSpeed = 0;
    bool allowRotationWithInput = false;
    float timeToResetRotationAfterInput = 0;

    bool useYLimitsOnLookAtTargetActive = false;
    Vec2 YLimitsOnLookAtTargetActive{-20, 30};  ///< The pitch limits while locked on.

    bool cameraCollisionActive = true;
    float pivotRotationOffset = 0;  ///< The pitch at rest.
    bool ignoreCameraShakeOnRunState = false;

    // In full-body awareness, the bone that the pivot rides on
    bool followTransformPosition = false;
    Ref<Transform> transformToFollow;
    bool useFollowTransformPositionOffset = false;
    Vec3 followTransformPositionOffset;  ///< Along the bone's axes.

    bool setNearClipPlaneValue = false;  ///< Otherwise the plane stays as an earlier state left it.
    float nearClipPlaneValue = 0;  ///< Metres.

    /// A separate record with the same values, less the gizmo's.
    Shared<cameraStateInfo> copy() const;

    /// Glides by the fraction `lerpSpeed` towards `from`; 0 or less arrives at once.
    void assignCameraStateValues(const cameraStateInfo& from, float lerpSpeed);
};

}
