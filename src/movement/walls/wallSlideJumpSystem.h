#pragma once
#include "movement/externalControllerBehavior.h"

namespace Torvane {

class headTrack;
class playerCamera;
class playerController;
class playerWeaponsManager;

/// Sticking to a wall met in the air, sliding down it and jumping off it with a half turn. Wall-slide zones switch
/// it on and off as a whole: while on, it is the character's movement mode, and it starts and ends the slides itself.
class wallSlideJumpSystem : public externalControllerBehavior {
public:
    // Settings
    bool slideEnabled = true;
    bool sliderCanBeUsed = true;
    LayerMask raycastLayermask;  ///< Walls and the ground.
    float raycastDistance = 0.6f;  ///< Metres ahead that a wall is caught.
    float slideActiveRaycastDistance = 3;  ///< Metres that the probes reach while on the wall.
    float minAngleToAdhereToWall = 20;  ///< Degrees, signed: any negative angle passes.
    float downRaycastDistanceToCheckToAdhereToWall = 3;  ///< No ground this far under a metre above the feet.
    float minWaitTimeToAdhereAgain = 0.3f;  ///< Seconds.
    float adhereToWallSpeed = 5;  ///< m/s onto the wall.
    bool slideDownOnWall = false;
    float slideDownOnWallSpeed = 0;  ///< m/s.
    float waitTimeToStartToSlideDown = 0;  ///< Seconds.
    bool slideDownIfInputNotPressed = false;
    bool stopSlideDownAfterTime = false;
    float timeToStopSlideDown = 0;
    bool disableSlideOnWallAfterTime = false;
    float timeToDisableSlideDown = 0;
    bool disableSlideIfInputPressedDown = false;
    bool useInputPressUpToAdhereToSurface = false;
    float slideRotationSpeedThirdPerson = 200;
    float slideRotationSpeedFirstPerson = 100;
    Vec3 impulseOnJump;  ///< m/s: y up, z along his forward.
    float jumpRotationSpeedThirdPerson = 1;  ///< The half turn lasts half a second over this.
    float jumpRotationSpeedFirstPerson = 0.5f;
    float maxVelocityChangeSlide = 0;  ///< m/s that a push may change the velocity by; 0: any.
    bool keepWeapons = false;
    bool drawWeaponsIfCarriedPreviously = false;
    int actionID = 8632946;  ///< The animator's "Action ID" while sliding down the wall.
    std::string externalControlleBehaviorActiveAnimatorName = "External Behavior Active";
    std::string actionIDAnimatorName = "Action ID";
    std::string horizontalAnimatorName = "Horizontal Action";
    float inputLerpSpeed = 3;
    bool useEventsOnFirstPerson = false;
    Event<> eventOnStartFirstPerson;
    Event<> eventOnEndFirstPerson;
    bool useEventsOnThirdPerson = false;
    Event<> eventOnStartThirdPerson;
    Event<> eventOnEndThirdPerson;
    bool showDebugPrint = false;

    // Values set by zones
    float slideDownSpeedMultiplier = 1;  ///< Times the speed down the wall.
    bool forceSlowDownOnSurfaceActive = false;  ///< Always slide down, whatever the input.

    Ref<playerController> mainPlayerController;
    Ref<Transform> playerTransform;
    Ref<Rigidbody> mainRigidbody;
    Ref<Transform> playerCameraTransform;
    Ref<playerCamera> mainPlayerCamera;
    Ref<playerWeaponsManager> mainPlayerWeaponsManager;
    Ref<Animator> mainAnimator;
    Ref<headTrack> mainHeadTrack;

    // State
    bool checkIfDetectSlideActive = false;
    bool slideActive = false;
    bool slideDownInProcess = false;
    bool isFirstPersonActive = false;
    bool wallJumpSlidePaused = false;
    bool carryingWeaponsPreviously = false;
    bool jumpInputUsed = false;
    bool resetAnimatorIDValue = false;
    bool originalSlideEnabled = true;
    Vec3 adherePosition;  ///< Where the body sticks.
    float targetRotation = 0;
    float currentSlideRotationSpeed = 0;
    float lastTimeSlideActive = 0;
    float lastTimeInputPressed = 0;
    float currentVerticalMovement = 0;
    float currentHorizontalMovement = 0;
    Vec3 moveInput;
    Vec3 localMove;
    Vec3 playerTransformUp;
    Vec3 playerTransformForward;
    RaycastHit hit;
    Vec3 velocityChange;
    int externalControlleBehaviorActiveAnimatorID = 0;
    int actionIDAnimatorID = 0;
    int horizontalAnimatorID = 0;

    void updateControllerBehavior() override;
    void setExternalForceActiveState(bool state) override { setSlideActiveState(state); }
    void setExternalForceEnabledState(bool state) override { setSlideEnabledState(state); }
    void setJumpActiveForExternalForce() override { setJumpActive(impulseOnJump); }
    void setExtraImpulseForce(Vec3 forceAmount, bool /*useCameraDirection*/) override
    {
        setSlideImpulseForce(forceAmount, false);
    }
    void disableExternalControllerState() override { setCheckIfDetectSlideActiveState(false); }
    void checkIfResumeExternalControllerState() override;
    void setCurrentPlayerActionSystemCustomActionCategoryID() override;

    /// Switches the detection of walls, and with it the mode, on or off; off ends a slide.
    void setCheckIfDetectSlideActiveState(bool state);
    void enableCheckIfDetectSlideActiveStateExternally();
    void disableCheckIfDetectSlideActiveStateExternally();
    void setSlideActiveState(bool state);
    void setJumpActive(Vec3 newImpulseOnJumpAmount);
    void setSlideImpulseForce(Vec3 forceAmount, bool useCameraDirection);
    void setSlideEnabledState(bool state);
    void setSlideCanBeUsedState(bool state) { sliderCanBeUsed = state; }
    void setSliderEnabledState();
    void setOriginalSliderEnabledState();
    void setSlideDownSpeedMultiplier(float value) { slideDownSpeedMultiplier = value; }
    void setForceSlowDownOnSurfaceActiveState(bool state) { forceSlowDownOnSurfaceActive = state; }
    void setWallJumpSlidePausedState(bool state);
    void rotateCharacterOnJump();
    void stopRotateCharacterOnJumpCoroutine();
    void updateInputValues();

protected:
    void onStart() override;

private:
    /// The signed angle from his back to the wall's normal about his up; 0 when he faces it squarely.
    float facingAngle(Vec3 normal) const;
    void detectWall();
    void slideOnWall();
    Routine rotateCharacterOnJumpCoroutine();
    RoutineHandle rotateCharacterOnJumpHandle;
};

}
