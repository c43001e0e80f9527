#pragma once
#include "movement/externalControllerBehavior.h"

namespace Torvane {

class gravitySystem;
class headTrack;
class playerCamera;
class playerController;
class playerWeaponsManager;

/// Sliding down slopes. A slide zone, or a designer-wired event for a slide by hand, turns on slide detection, which
/// makes this the character's movement mode; once the ground is found under him the slide starts and carries his body
/// along it toward a point probed ahead and below, at a speed made of a base, the input, the run and the slope. He
/// turns to the zone's direction (or the camera's), steers sideways, jumps off, and can stick to curved surfaces,
/// gravity turning with them. Where the ground ends he flies off with a push.
class slideSystem : public externalControllerBehavior {
public:
    // Settings
    bool slideEnabled = true;
    LayerMask raycastLayermask;  ///< The ground, for both probes.
    float raycastDistance = 0.6f;  ///< Metres down from a metre above the feet that start a slide.
    float slideActiveRaycastDistance = 3;  ///< Metres down from two above, while sliding.
    float slideSpeed = 0;  ///< m/s.
    float slideHorizontalSpeed = 0;  ///< m/s added per unit of sideways input.
    float slideSprintSpeed = 0;  ///< m/s while running.
    float slideSlowDownSped = 0;  ///< m/s per unit of backward input, which is negative, when not running.
    float slideVerticalSpeed = 0;  ///< m/s per unit of forward input.
    float slideRotationSpeed = 0;  ///< Turn rate, a second, toward the slide's direction.
    bool sliderCanBeUsed = true;
    Vec3 impulseOnJump;  ///< m/s: y along the character's up, z along his forward.
    Vec3 endOfSurfaceImpulse;  ///< m/s where the ground ends: y up, z along the slide's forward.
    float horizontalInputAmount = 1;  ///< Metres sideways that the probe moves per unit of input.
    float regularSlideMovementAmount = 0.4f;  ///< Metres ahead of the feet that the probe looks.
    bool changeSpeedBasedOnSurfaceAngle = false;
    float minAngleToIncreaseSpeed = 0;  ///< Degrees of slope past which it speeds up...
    float speedOnSurfaceAngleMultiplier = 0;  ///< ...by this, in m/s a degree.
    bool stopSlideIfSurfaceAngleTooLow = false;
    float minAngleToStopSlide = 0;  ///< Degrees.
    float maxVelocityChangeSlide = 0;  ///< m/s that a push may change the velocity by; 0: any.
    bool keepWeapons = false;  ///< In third person, put the weapons away while sliding.
    bool setNewAimWeaponCameraState = false;
    std::string customDefaultThirdPersonAimRightStateName = "Aim Right On Slide";
    std::string customDefaultThirdPersonAimLeftStateName = "Aim Left On Slide";
    std::string newCameraState = "Slide View";
    bool manualSlideCanBeEnabled = true;
    bool stopManualSlideAfterTimeDelay = false;
    float timeDelayToStopManualSlide = 0;  ///< Seconds.
    bool adhereToSurfacesEnabled = false;
    float adhereToSurfacesRotationSpeed = 0;  ///< A second, the share of the turn to the surface.
    bool disableSlideWhenDisablingAdhereState = true;
    bool resetGravityDirectionOnSlideExitEnabled = true;
    int actionID = 8632946;  ///< The animator's "Action ID" while sliding.
    int slideStandingActionID = 8632945;
    bool useSlideStandingActionIDOnManualSlide = false;
    bool useSlideStandingActionIDOnTriggerSlide = false;
    std::string externalControlleBehaviorActiveAnimatorName = "External Behavior Active";
    std::string actionIDAnimatorName = "Action ID";
    std::string horizontalAnimatorName = "Horizontal Action";
    float inputLerpSpeed = 3;  ///< Damping time of the sideways value.
    bool setNewCameraStateOnThirdPerson = false;
    std::string newCameraStateOnThirdPerson;
    bool showDebugPrint = false;
    bool useEventsOnFirstPerson = false;
    Event<> eventOnStartFirstPerson;
    Event<> eventOnEndFirstPerson;
    bool useEventsOnThirdPerson = false;
    Event<> eventOnStartThirdPerson;
    Event<> eventOnEndThirdPerson;
    bool useEventtsOnRunSlideStateChange = false;
    Event<> eventOnStartRunOnSlide;
    Event<> eventOnStopRunOnSlide;

    Ref<playerController> mainPlayerController;
    Ref<Transform> playerTransform;
    Ref<Rigidbody> mainRigidbody;
    Ref<Transform> playerCameraTransform;  ///< The rig's base.
    Ref<playerCamera> mainPlayerCamera;
    Ref<playerWeaponsManager> mainPlayerWeaponsManager;
    Ref<gravitySystem> mainGravitySystem;
    Ref<headTrack> mainHeadTrack;
    Ref<Animator> mainAnimator;

    // State
    bool checkIfDetectSlideActive = false;
    bool slideActive = false;
    bool isFirstPersonActive = false;
    float currentHorizontalMovement = 0;
    float currentVerticalMovement = 0;
    float slideSpeedMultiplier = 1;  ///< Set by the zones.
    bool carryingWeaponsPreviously = false;
    Ref<Transform> currentSlideTransform;  ///< The zone's direction.
    float currentSlideSpeed = 0;
    Vec3 moveInput;
    Vec3 localMove;
    int currentSlideZonesAmountDetected = 0;  ///< Zones he is in, and a slide by hand.
    bool slideActivatedBySlideZone = false;
    bool adhereToSurfacesActive = false;
    Vec3 originalNormal;  ///< Gravity at the start of a sticking slide.
    bool runningActive = false;
    bool manualSlideActive = false;
    float targetRotation = 0;  ///< Degrees to the slide's heading.
    Vec3 currentMovementDirection;  ///< The ground point probed.
    RaycastHit slideHit;
    RaycastHit hit;
    bool originalSlideEnabled = true;
    Vec3 playerTransformUp;
    Vec3 playerTransformForward;
    Vec3 velocityChange;
    std::string previousCameraState;
    float lastTimeSlideActive = 0;
    bool resetAnimatorIDValue = false;
    bool jumpInputUsed = false;
    Ref<Transform> mainSlideTransform;
    std::string defaultThirdPersonStateName;  ///< The camera's, saved; empty: none.
    Vec3 currentSurfaceNormal;
    bool runStartEventActive = false;
    bool runStopEventActive = false;
    bool canUseRunPaused = false;
    bool originalResetGravityDirectionOnSlideExitEnabled = true;

    // Detection and the slide
    void setCheckIfDetectSlideActiveState(bool state, bool slideActivatedBySlideZoneValue);
    void setSlideActiveState(bool state);
    void enableCheckIfDetectSlideActiveStateExternally();
    void disableCheckIfDetectSlideActiveStateExternally();
    void stopSlide();
    void setExternalForceActiveState(bool state) override { setSlideActiveState(state); }
    void setExternalForceEnabledState(bool state) override { setSlideEnabledState(state); }
    void disableExternalControllerState() override { setCheckIfDetectSlideActiveState(false, false); }
    void setCurrentPlayerActionSystemCustomActionCategoryID() override;

    // Jumps and pushes
    void setJumpActive(Vec3 impulse);
    void setJumpActiveForExternalForce() override { setJumpActive(impulseOnJump); }
    void setSlideImpulseForce(Vec3 force, bool useCameraDirection);
    void setExtraImpulseForce(Vec3 force, bool /*useCameraDirection*/) override { setSlideImpulseForce(force, false); }

    // Sticking to surfaces
    void setAdhereToSurfacesActiveState(bool state);

    // Settings in play
    void setSlideEnabledState(bool state);
    void setSliderEnabledState();
    void setOriginalSliderEnabledState();
    void setSlideCanBeUsedState(bool state) { sliderCanBeUsed = state; }
    void setSlideSpeedMultiplier(float value) { slideSpeedMultiplier = value; }
    void setManualSlideCanBeEnabledState(bool state) { manualSlideCanBeEnabled = state; }
    void setCanUseRunPausedState(bool state) { canUseRunPaused = state; }
    void setResetGravityDirectionOnSlideExitEnabledState(bool state)
    {
        resetGravityDirectionOnSlideExitEnabled = state;
    }
    void setOriginalResetGravityDirectionOnSlideExitEnabled()
    {
        resetGravityDirectionOnSlideExitEnabled = originalResetGravityDirectionOnSlideExitEnabled;
    }
    void setCurrentSlideTransform(Ref<Transform> slideTransform);

    /// Detection, or the slide, each physics step.
    void updateControllerBehavior() override;

protected:
    void onStart() override;

private:
    void checkSlideStart();
    void updateSlide();
    void checkRunEvents();
    float slideSpeedFromInput() const;
    void stickToSurface();
    void checkResetGravityDirection();
    void startSlideView();
    void endSlideView();

    int externalControlleBehaviorActiveAnimatorID = 0;
    int actionIDAnimatorID = 0;
    int horizontalAnimatorID = 0;
};

}
