#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class overrideInputManager;

/// The camera rig of a remotely controlled object. Its own transform is the root, which follows the object and turns
/// about its up axis at the rate that the look axis gives; the pivot pitches within limits, and the camera point
/// behind it comes forward in front of walls. The engine camera is parented into it while the player is in control.
class overrideCameraController : public Component {
public:
    // Settings
    bool cameraControllerEnabled = true;
    Ref<Transform> targetToFollow;
    Ref<Transform> pivotTransform;
    Ref<Transform> cameraTransform;
    Vec2 xLimits;  ///< Lower and upper pitch, degrees.
    float rotationSpeed = 10;  ///< Look-axis gain.
    float cameraRotationSpeedVertical = 5;  ///< A second, the share of the way that the pitch follows the look.
    float cameraRotationSpeedHorizontal = 5;  ///< A second, the share of the way that the yaw follows it.
    LayerMask layer;
    float clipCastRadius = 0;  ///< Metres: radius of the sphere cast that keeps the camera out of walls.
    float backClipSpeed = 0;  ///< Smoothing time of the camera's way back out.
    float controllerRadius = 2;  ///< Where a camera flight arrives, and how far above the object a player reappears.
    bool reapearInCertainPosition = false;
    Ref<Transform> positionToReapear;
    bool showGizmo = false;
    Color gizmoColor = Color(1, 0.92156863f, 0.015686275f, 1);
    Ref<overrideInputManager> overrideInput;

    // State
    bool cameraActive = false;
    Vec2 axisValues;
    Vec2 mouseAxis;
    Vec2 lookAngle;  ///< x: a yaw rate; y: the pitch.
    Quat currentPivotRotation;
    float currentCameraUpRotation = 0;
    float currentCameraDistance = 0;
    float originalCameraDistance = 0;
    float cameraSpeed = 0;

    void setCameraActiveState(bool state);
    void setParentState(bool state);
    void resetLocalRotationPosition();
    /// Keeps only the yaw of the rotation given.
    void resetRotation(Quat newRotation);
    Ref<Transform> getCameraTransform() const { return cameraTransform; }
    bool isCameraControllerEnabled() const { return cameraControllerEnabled; }
    float getControllerRadius() const { return controllerRadius; }
    bool reapearInCertainPositionActive() const { return reapearInCertainPosition; }
    Vec3 getPositionToReapear() const;

protected:
    void onStart() override;

private:
    Routine followTarget();
    void updateCamera();
    float collisionDistance();

    RoutineHandle cameraRoutine;
    List<RaycastHit> clipHits;
};

}
