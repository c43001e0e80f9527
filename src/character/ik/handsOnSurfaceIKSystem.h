#pragma once
#include "character/ik/OnAnimatorIKComponent.h"

namespace Torvane {

class IKSystem;
class playerController;

/// Lays a character's free hands on the walls, railings and tables beside it. Rays find the surface in the physics
/// step; the goals are written in the animation pass.
class handsOnSurfaceIKSystem : public OnAnimatorIKComponent {
public:
    struct multipleRayInfo {
        Ref<Transform> raycastTransform;  ///< The ray runs along its forward axis.
        float rayCastDistance = 0;  ///< Metres.
        bool raycastEnabled = true;

        // The last hit
        Vec3 hitPoint;
        Vec3 hitNormal;
    };

    /// One hand.
    struct handsToSurfaceInfo {
        std::string Name;
        bool isRightHand = false;
        LimbGoal IKGoal = LimbGoal::leftHand;
        LimbHint IKHint = LimbHint::leftElbow;
        Ref<Transform> raycastTransform;  ///< The shoulder, more or less: elbow and distance are measured from it.
        List<Shared<multipleRayInfo>> raycastTransformList;
        float handSurfaceOffset = 0;  ///< Metres along the rays; negative keeps the hand out of the surface.
        /// A second, the share of the way to its target that the hand and elbow take, unless he walks beside a wall.
        float movementSpeed = 0;
        float walkingMovementSpeed = 0;  ///< The same while he walks with the hand on the surface.
        float rotationSpeed = 0;  ///< A second, the share of the way that the hand turns to the surface.
        bool useMinDistance = false;
        float minDistance =
            0;  ///< Metres from the shoulder below which the hand lets go of the surface, with `useMinDistance`.
        Ref<Transform> noSurfaceHandPosition;
        Ref<Transform> noSurfaceElbowPosition;

        // What the rays found in this step; the vectors are sums over the rays that hit
        bool surfaceFound = false;
        int numberOfSurfacesFound = 0;
        Vec3 multipleRaycastDirection;
        Vec3 multipleRaycastHitNormal;
        Vec3 multipleRaycastHitPoint;
        float currentDistance = 0;

        // Where the hand is going
        float handWeight = 0;
        Vec3 handPosition;
        Quat handRotation;
        Vec3 elbowPosition;

        // Where it is
        float currentHandWeight = 0;
        Vec3 currentHandPosition;
        Quat currentHandRotation;
        Vec3 currentElbowPosition;
    };

    // Settings
    bool adjustHandsToSurfacesEnabled = true;
    LayerMask layerToAdjustHandsToSurfaces;
    float movementSpeedLerpSpeed = 2;  ///< How fast the hands change between their standing and walking speeds.
    float waitTimeAfterGroundToCheckSurface = 1.5f;  ///< Seconds after landing.
    float waitTimeAfterCrouchToCheckSurface = 1.5f;  ///< Seconds after standing up.
    float weightLerpSpeed = 6;
    float maxHandsDistance = 3;  ///< Half the side of the box round the chest that holds the goals.
    float minMovingInputToUseWalkSpeed = 0.5f;
    float minIKWeightToUseWalkSpeed = 0.4f;
    List<Shared<handsToSurfaceInfo>> handsToSurfaceInfoList;  ///< Those added after the first frame are ignored.
    Ref<Animator> animator;
    Ref<IKSystem> IKManager;
    Ref<playerController> playerControllerManager;
    Ref<Transform> playerTransform;

    // State: copies of the character's, taken each physics step
    bool usingHands = false;  ///< The character's inverse kinematics holds something with the hands.
    bool isThirdPersonView = false;
    bool onGround = false;
    bool movingOnPlatformActive = false;
    bool crouching = false;
    bool dead = false;
    bool isBusy = false;

    // State
    bool adjustHandsPaused = false;
    bool smoothBusyDisableActive = false;  ///< A busy character's hands fade instead of dropping.
    bool handsCheckPausedWithDelayActive = false;
    float lastTimeOnGround = 0;
    float lastTimeCrouch = 0;
    float movementSpeed = 0;  ///< The speed chosen for the hand in hand.
    float currentMovementSpeed = 0;  ///< Shared by all hands.

    void updateOnAnimatorIKState() override;
    bool playerIsBusy() const;

    /// Whether exactly two hands have that weight.
    bool currentWeightInBothHandsEqualTo(float weightValue) const;

    void setAdjustHandsPausedState(bool state) { adjustHandsPaused = state; }
    void setSmoothBusyDisableActiveState(bool state) { smoothBusyDisableActive = state; }
    void setAdjustHandsToSurfacesEnabledState(bool state) { adjustHandsToSurfacesEnabled = state; }
    void setAdjustHandsToSurfacesEnabledStateFromEditor(bool state) { adjustHandsToSurfacesEnabled = state; }
    void setWeightLerpSpeedValue(float newValue) { weightLerpSpeed = newValue; }
    void setOriginalWeightLerpSpeed() { weightLerpSpeed = originalWeightLerpSpeed; }

    /// Keeps the hands off all surfaces for so many seconds.
    void enableHandsCheckPausedWithDelayActive(float duration);
    void stopUpdateDelayToResumeStateCoroutine();

protected:
    void onStart() override;
    void onPhysicsStep() override;

private:
    void noteLandingAndStanding();
    bool mayTouchSurfaces() const;
    void updateHand(handsToSurfaceInfo& hand);
    void castRays(handsToSurfaceInfo& hand) const;
    void aimAtSurface(handsToSurfaceInfo& hand) const;
    void aimAtRest(handsToSurfaceInfo& hand) const;
    void snapToRest(handsToSurfaceInfo& hand) const;
    void moveHand(handsToSurfaceInfo& hand);
    void keepWithinReach(handsToSurfaceInfo& hand) const;
    Routine updateDelayToResumeStateCoroutine(float duration);

    RoutineHandle delayToResumeStateCoroutine;
    Ref<Transform> rightHandTransform;
    Ref<Transform> leftHandTransform;
    int handsToSurfaceInfoListCount = 0;
    float originalWeightLerpSpeed = 0;
    bool groundChecked = false;
    bool crouchingChecked = false;
};

}
