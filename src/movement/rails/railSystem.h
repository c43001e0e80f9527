#pragma once
#include "movement/externalControllerBehavior.h"

namespace Torvane {

class BezierSpline;
class headTrack;
class playerCamera;
class playerController;

/// Sliding along a curved rail, a slide or a cable: the character snaps onto the nearest point of the rail's path,
/// travels towards the end it faces, may turn back on demand, speeds up with turbo or with the slope, and leaves at
/// the end with a push or by jumping. A rail's trigger (`railTriggerSystem`) hands over the path.
class railSystem : public externalControllerBehavior {
public:
    // Settings
    bool railSystemEnabled = true;
    float lookDirectionSpeed = 0;  ///< A second, the share of the way that the body turns along the rail.
    float resetPlayerRotationSpeed = 5;
    float adjustPlayerToRailSpeed = 5;  ///< m/s, onto the rail at the start.
    bool canChangeDirectionEnabled = false;  ///< Pulling the stick back turns the slide round.
    float minWaitToChangeDirection = 0.8f;  ///< Seconds after a turn before another counts.
    float delayToReverseDirection = 1;  ///< Seconds from the input to the turn.
    float delayToResumeMovementOnReverseDirection = 0.5f;  ///< Seconds after the input that the slide holds.
    bool reduceSlideSpeedOnReversingDirection = false;  ///< Slow down in that time rather than hold still.
    float reduceSlideSpeedOnReversingDirectionMultiplier = 0.2f;  ///< On the travel's duration meanwhile.
    bool turboEnabled = false;
    float turboSpeed = 0;  ///< Divides the travel's duration while turbo is on.
    float speedOnAimMultiplier = 0;  ///< On the travel's duration while aiming in third person.
    bool adjustSpeedBasedOnInclination = false;
    float speedMultiplierOnInclinationUp = 0;  ///< On the duration, uphill.
    float speedMultiplierOnInclinationDown = 0;
    float minInclinationDifferenceToAffectSpeed = 0;  ///< Degrees of slope that change nothing.
    float speedMultiplierOnInclinationLerp = 0;  ///< A second, the share of the way to the slope's factor.
    Vec3 impulseOnJump;  ///< m/s: y along the character's up, z along its forward.
    Vec3 endOfSurfaceImpulse;  ///< m/s at the rail's end, likewise.
    int actionID = 8632946;  ///< The animator's "Action ID" while on the rail.
    std::string externalControlleBehaviorActiveAnimatorName = "External Behavior Active";
    std::string actionIDAnimatorName = "Action ID";
    std::string horizontalAnimatorName = "Horizontal Action";  ///< 1 with turbo, else 0.
    float inputLerpSpeed = 3;  ///< Damping time of that value.
    bool setNewCameraStateOnThirdPerson = false;
    std::string newCameraStateOnThirdPerson;
    bool showDebugPrint = false;
    bool movementOnRailPausedDebug = false;
    Event<> eventOnStateEnabled;
    Event<> eventOnStateDisabled;
    Event<> eventBeforeActivatingState;
    Event<> eventBeforeDeactivatingState;
    bool useEventUseTurbo = false;
    Event<> eventOnStarTurbo;
    Event<> eventOnEndTurbo;

    Ref<playerController> mainPlayerController;
    Ref<Animator> mainAnimator;
    Ref<playerCamera> mainPlayerCamera;
    Ref<Transform> playerTransform;
    Ref<Rigidbody> mainRigidbody;
    Ref<headTrack> mainHeadTrack;

    // Set by the rail's trigger
    Ref<BezierSpline> currentSpline;
    float bezierDuration = 0;  ///< Seconds for the whole rail at factor 1.

    // State
    bool railSystemActive = false;
    bool turboActive = false;
    bool canUseTurboPausedState = false;
    bool movingForward = false;  ///< Towards the path's end.
    bool adjustingPlayerToRail = false;  ///< Being placed on the rail; the slide waits.
    float progress = 0;  ///< Along the path, 0..1.
    float progressTarget = 1;
    bool playerAiming = false;
    float currentAimSpeedMultipler = 1;
    Vec3 lookDirection;
    float currentInclinationSpeed = 1;
    bool resetCameraShakeActive = false;
    float lastTimeDirectionChanged = 0;
    float lastTimeReverseMovementDirectionInput = 0;
    bool activateReverseDirectionActive = false;
    float reverseDirectionValue = 1;
    bool originalCanChangeDirectionEnabled = false;
    bool isFirstPersonActive = false;
    std::string previousCameraState;
    bool turnAndForwardAnimatorValuesPaused = false;

    // Starting and ending
    void setRailSystemActivestate(bool state);
    void setExternalForceActiveState(bool state) override { setRailSystemActivestate(state); }
    void disableExternalControllerState() override { setRailSystemActivestate(false); }
    void setExternalForceEnabledState(bool state) override { setRailEnabledState(state); }
    void setRailEnabledState(bool state);
    void setCurrentPlayerActionSystemCustomActionCategoryID() override;

    /// The slide, each physics step.
    void updateControllerBehavior() override;
    /// Places the character on the rail and picks the way to travel: by the input's sign, or by the way it faces.
    void calculateMovementDirection(float inputDirection);
    /// Leaves at the rail's end, with its push.
    void stopRail();

    // Jumps and pushes
    void setJumpActiveForExternalForce() override { setJumpActive(impulseOnJump); }
    void setJumpActive(Vec3 newImpulseOnJumpAmount);
    void setExtraImpulseForce(Vec3 forceAmount, bool useCameraDirection) override;
    void setImpulseForce(Vec3 forceAmount, bool useCameraDirection);

    // Turbo
    void inputChangeTurboState(bool state);
    void enableOrDisableTurbo(bool state);
    void setCanUseTurboPausedState(bool state);

    // The rail
    void setCanChangeDirectionEnabledState(bool state) { canChangeDirectionEnabled = state; }
    void setOriginalCanChangeDirectionEnabled() { canChangeDirectionEnabled = originalCanChangeDirectionEnabled; }
    void setCurrentSpline(Ref<BezierSpline> spline) { currentSpline = spline; }
    void setCurrentBezierDuration(float duration) { bezierDuration = duration; }

    // The glides
    void stopAdjustPlayerToRailOnStartCoroutine();
    void stopResetPlayerRotationCoroutine();

protected:
    void onStart() override;

private:
    void adjustPlayerToRailOnStart(Vec3 targetPosition);
    void checkResetPlayerRotation();
    void setAimState(bool aiming);
    float travelDuration();
    void checkReverseDirectionInput();

    Routine placeOnRail(Vec3 targetPosition);

    /// When the last reverse input came. The reversal counts from it, while the hold's own stamp,
    /// `lastTimeReverseMovementDirectionInput`, goes back to 0 once the hold is over.
    float reverseDirectionInputTime = 0;

    int externalControlleBehaviorActiveAnimatorID = 0;
    int actionIDAnimatorID = 0;
    int horizontalAnimatorID = 0;
    RoutineHandle adjustPlayerToRailCoroutine;
    RoutineHandle resetPlayerRotationCoroutine;
};

}
