#pragma once
#include "character/ik/OnAnimatorIKComponent.h"

namespace Torvane {

class headTrackTarget;
class IKSystem;
class playerCamera;
class playerController;

/// Turns a character's head and upper body to the nearest `headTrackTarget`, or else to where the camera looks.
///
/// A range is in degrees: its x bounds the signed angle from below, and its y bounds the size of the angle. "X" ranges
/// are vertical and "Y" ranges horizontal.
class headTrack : public OnAnimatorIKComponent {
public:
    // The character
    bool headTrackEnabled = true;
    Ref<Animator> animator;
    Ref<playerController> playerControllerManager;
    Ref<playerCamera> playerCameraManager;
    Ref<IKSystem> IKManager;
    Ref<Transform> head;
    float rotationSpeed = 3;  ///< A second, the share of the way that the gaze follows its target.
    float weightChangeSpeed = 2;  ///< A second, the share of the way that the look's weights follow theirs.
    bool useHeadRangeRotation = true;
    bool headTrackActiveWhileAiming = false;

    // Looking at targets
    Vec2 rangeAngleX{-90, 90};
    Vec2 rangeAngleY{-90, 90};
    float headWeight = 1;
    float bodyWeight = 0.4f;  ///< 0 to 1: how much the spine and chest turn with the head towards a target.
    bool useTimeToChangeTarget = false;
    float timeToChangeTarget = 0;  ///< Seconds between two choices of the nearest.
    LayerMask obstacleLayer;
    float longDistance = 1000;  ///< Of several targets, one beyond this is never chosen.
    bool useTargetsToIgnoreList = false;
    List<Ref<SceneObject>> targetsToIgnoreList;

    // Following the camera
    bool lookInCameraDirection = false;
    Ref<Transform> cameraTargetToLook;  ///< A point ahead of the camera.
    Vec2 cameraRangeAngleX{-90, 90};
    Vec2 cameraRangeAngleY{-90, 90};
    float cameraHeadWeight = 1;
    float cameraBodyWeight = 0.4f;  ///< The same while following the camera.
    float cameraBodyWeightSpeed = 2;
    float maxDistanceToHeadToLookAtCameraTarget = 1;  ///< From the head to the camera's pivot.

    // When the camera looks behind the character, the head takes the mirrored direction
    bool lookInOppositeDirectionOutOfRange = false;
    Ref<Transform> oppositeCameraTargetToLook;
    Ref<Transform> oppositeCameraTargetToLookParent;  ///< Its pivot, under the character.
    /// A second, the share of the way that the mirrored look's pivot turns.
    float oppositeCameraParentRotationSpeed = 0;
    float lookInOppositeDirectionExtraRange = 20;  ///< Degrees round straight behind in which it keeps its side.
    bool lookBehindIfMoving = false;  ///< Looks over the shoulder while walking backwards.
    float lookBehindRotationSpeed = 0;
    bool useDeadZone = false;
    float deadZoneLookBehind = 10;

    // A target of the character's own, which devices move to their cameras
    bool useHeadTrackTarget = false;
    Ref<Transform> headTrackTargeTransform;

    // State
    List<Ref<headTrackTarget>> lookTargetList;
    Ref<headTrackTarget> currentLookTarget;
    bool lookTargetLocated = false;  ///< Some target is registered and may be chosen.
    bool currentTargetVisible = false;
    bool targetOnHeadRange = false;
    bool positionToLookFound = false;
    bool lookingInCameraDirection = false;
    bool lookingAtRight = false;
    bool playerCanLookState = false;
    bool headTrackPaused = false;  ///< By itself, for want of anything to look at.
    bool externalHeadTrackPauseActive = false;
    bool useSmoothHeadTrackDisable = false;  ///< A pause fades the look instead of cutting it.
    bool fullBodyAwarenessActive = false;
    float currentHeadWeight = 0;
    float currentBodyWeight = 0;
    float cameraBodyWeightTarget = 0;
    Vec3 positionToLook;
    Vec3 currentPositionToLook;  ///< Smoothed.

    // What each pass worked from, kept until the next
    Vec3 transformForward;  ///< The character's axes and place, as the pass began.
    Vec3 transformUp;
    Vec3 transformPosition;
    Vec3 headPosition;
    float distanceToHead = 0;  ///< From the head to the camera's pivot.
    Vec2 currentRangeAngleX;  ///< The ranges in force.
    Vec2 currentRangeAngleY;
    float temporalHorizontalAngle = 0;  ///< Of the last direction tried against the range, in degrees.
    float temporalVerticalAngle = 0;
    Vec3 temporalDirectionToLook;  ///< Unsmoothed.
    Vec3 IKTargetDirection;
    bool playerIsAiming = false;
    bool isCheckToKeepWeaponAfterAimingWeaponFromShooting = false;

    // The mirrored look
    float currentHorizontalAngle = 0;  ///< The mirrored camera's yaw against the body, in degrees.
    float currentHorizontalAngleABS = 0;
    float currentParentRotationSpeed = 0;
    Vec3 currentOppositeCameraParentRotation;  ///< Euler angles.
    bool checkToLookAtLeft = false;
    bool checkToLookAtRight = true;  ///< The side that the mirrored look is on.

    void updateOnAnimatorIKState() override;

    // Pausing
    void setHeadTrackSmoothPauseState(bool state);
    void setExternalHeadTrackPauseActiveState(bool state) { externalHeadTrackPauseActive = state; }
    void setSmoothHeadTrackDisableState(bool state) { useSmoothHeadTrackDisable = state; }
    void setHeadTrackEnabledState(bool state) { headTrackEnabled = state; }
    /// A design-time tool: a bake call sets the switch, and in play it changes nothing.
    void setHeadTrackEnabledStateFromEditor(bool state)
    {
        if (!isPlaying()) headTrackEnabled = state;
    }
    bool isHeadTrackEnabled() const { return headTrackEnabled; }

    // Adjusting
    void setFullBodyAwarenessActiveState(bool state);
    void setHeadTrackActiveWhileAimingState(bool state) { headTrackActiveWhileAiming = state; }
    void setCameraBodyWeightValue(float newValue) { cameraBodyWeightTarget = newValue; }
    void setOriginalCameraBodyWeightValue() { cameraBodyWeightTarget = originalCameraBodyWeight; }
    void setLookInOppositeDirectionOutOfRangeValue(bool state) { lookInOppositeDirectionOutOfRange = state; }
    void setOriginalLookInOppositeDirectionOutOfRangeValue();
    void setHeadWeight(float newValue) { headWeight = newValue; }
    void setBodyWeight(float newValue) { bodyWeight = newValue; }
    void setHeadTransform(Ref<Transform> newHead) { head = newHead; }

    /// Takes the animator's head bone.
    void searchHead();

    // Targets
    void checkHeadTrackTarget(Ref<headTrackTarget> target);
    void removeHeadTrackTarget(Ref<headTrackTarget> target);
    Ref<Transform> getHeadTrackTargetTransform() const { return headTrackTargeTransform; }
    Ref<Transform> getHeadTrackTargetParent() const { return headTrackTargetParent; }
    Vec3 getOriginalHeadTrackTargetPosition() const { return originalHeadTrackTargetTransformPosition; }

protected:
    void onStart() override;

private:
    bool playerCanLook();
    void fadeOut();
    void updateHeadTrack();
    Vec3 getLookPosition();
    bool findTargetToLookAt();
    bool findCameraPointToLookAt();
    bool canFollowCamera();
    bool isTargetOnHeadRange(Vec3 direction);
    void getClosestTarget();
    void lerpWeights(float headWeightTarget, float bodyWeightTarget);
    void turnMirrorPivot();
    float mirrorCameraAngle();

    Ref<Transform> cameraPivotTransform;
    Ref<Transform> headTrackTargetParent;
    Vec3 originalHeadTrackTargetTransformPosition;
    Vec3 currentDirectionToLook;
    Vec3 IKDirection;  ///< Like the one above, but it shrinks to nothing when there is nothing to look at.
    float headHeight = 0;
    float currentHeadWeightValue = 0;  ///< The goals of this pass.
    float currentBodyWeightValue = 0;
    float originalCameraBodyWeight = 0;
    float lastTimeTargetChanged = 0;
    bool originalLookInOppositeDirectionOutOfRangeValue = false;
};

}
