#pragma once
#include "movement/externalControllerBehavior.h"

namespace Torvane {

class climbRopeTriggerMatchSystem;
class climbRopeTriggerSystem;
class headTrack;
class playerCamera;
class playerController;

/// Climbing a straight rope or pole: the character moves along its own up axis between the rope's bottom and top
/// points, turns about the rope, leaves it at either end with a push and jumps off it, if asked towards another rope
/// behind it. A rope's trigger (`climbRopeTriggerSystem`) hands over the two points and starts and ends the climb.
class climbRopeSystem : public externalControllerBehavior {
public:
    // Settings
    bool systemEnabled = true;
    float lookDirectionSpeed = 0;  ///< A second, the share of the way that the turn follows the sideways input.
    float resetPlayerRotationSpeed = 5;  ///< Speeds up the turn upright after the climb.
    float adjustPlayerToMovementSpeed = 5;  ///< m/s, onto the rope at the start.
    float movementUpSpeed = 5;  ///< m/s.
    float movementUpTurboSpeed = 10;  ///< m/s up with turbo.
    float movementDownSpeed = 10;  ///< m/s down.
    float movementDownTurboSpeed = 15;  ///< m/s down with turbo.
    float movementAmountMultiplierUp = 1;  ///< Metres: how far above the character each step aims.
    float movementAmountMultiplierDown = 1;
    float jumpRotationSpeedThirdPerson = 1;  ///< Divides the half second that the turn after a jump takes.
    float jumpRotationSpeedFirstPerson = 0.5f;
    bool stopClimbOnTopReached = false;  ///< Leave the rope at its top, with `endOfSurfaceTopImpulse`.
    bool stopCLimbOnBottomReached = false;
    bool checkClimbRopeTriggerMatchSystemListOnJump = false;  ///< Aim a jump at an offered rope behind.
    float minAngleWithClimbRopeTriggerMatchSystem = 0;  ///< Degrees between the character's back and that rope.
    float minDistanceToReachTopOrBottom = 0.18f;  ///< Metres from an end that count as reaching it.
    bool turboEnabled = false;
    float speedOnAimMultiplier = 0;  ///< Factor on the speed while aiming in third person.
    bool setMainColliderAsTriggerOnStateActive = false;
    Vec3 impulseOnJump;  ///< m/s: y along the character's up, z along the jump's direction.
    Vec3 endOfSurfaceTopImpulse;  ///< m/s: y along the character's up, z along its forward.
    /// m/s at the bottom, with `stopCLimbOnBottomReached`: y along the character's up, z along its forward.
    Vec3 endOfSurfaceBottomImpulse;
    int actionID = 8632946;  ///< The animator's "Action ID" while climbing.
    std::string externalControlleBehaviorActiveAnimatorName = "External Behavior Active";
    std::string actionIDAnimatorName = "Action ID";
    std::string horizontalAnimatorName = "Horizontal Action";  ///< Up (+1), down (-1), doubled with turbo.
    float inputLerpSpeed = 3;  ///< Damping time of that value.
    bool setNewCameraStateOnThirdPerson = false;
    std::string newCameraStateOnThirdPerson;
    bool showDebugPrint = false;
    bool movementPausedDebug = false;
    float movementDirectionMultiplier = 1;  ///< On the vertical input; negative swaps up and down.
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

    // Set by the rope's trigger
    bool setPlayerAsChildActive =
        false;  ///< Climb as a child of `playerParentTransform`, so that a moving rope carries.
    Ref<Transform> playerParentTransform;
    Ref<Transform> bottomTransform;
    Ref<Transform> topTransform;
    Ref<climbRopeTriggerSystem> currentClimbRopeTriggerSystem;

    // State
    bool movementSystemActive = false;
    bool turboActive = false;
    bool canUseTurboPausedState = false;
    bool adjustingPlayerToMovement = false;  ///< Being placed on the rope; the climb waits.
    float verticalInput = 0;
    float horizontalInput = 0;
    bool movingUp = false;
    bool movingDown = false;
    bool rotatingHorizontally = false;
    float currentAimSpeedMultipler = 1;
    bool topReached = false;
    bool jumpActivated = false;
    float targetRotation = 0;  ///< The smoothed turn, -1..1.
    Vec3 currentDirectionToRotatePlayer;
    bool isFirstPersonActive = false;
    std::string previousCameraState;
    bool turnAndForwardAnimatorValuesPaused = false;
    Ref<Transform> previousParent;
    int originalActionID = 0;
    List<Ref<climbRopeTriggerMatchSystem>> climbRopeTriggerMatchSystemList;  ///< Ropes offered for a jump.

    // Starting and ending
    void setMovementSystemActivestate(bool state);
    void setExternalForceActiveState(bool state) override { setMovementSystemActivestate(state); }
    void disableExternalControllerState() override { setMovementSystemActivestate(false); }
    void setExternalForceEnabledState(bool state) override { setMovementEnabledState(state); }
    void setMovementEnabledState(bool state);
    void setCurrentPlayerActionSystemCustomActionCategoryID() override;

    /// The climb, each physics step.
    void updateControllerBehavior() override;
    /// Leaves the rope at the end that was reached, with that end's push.
    void stopMovement();

    // Jumps and pushes
    void setJumpActiveForExternalForce() override { setJumpActive(impulseOnJump); }
    void setJumpActive(Vec3 newImpulseOnJumpAmount);
    void setExtraImpulseForce(Vec3 forceAmount, bool useCameraDirection) override;
    void setImpulseForce(Vec3 forceAmount, bool useCameraDirection);

    // Turbo
    void inputChangeTurboState(bool state);
    void enableOrDisableTurbo(bool state);
    void setCanUseTurboPausedState(bool state);

    // The rope
    void setTransformElements(Ref<Transform> bottom, Ref<Transform> top);
    void setSetPlayerAsChildStateState(bool state, Ref<Transform> parent);
    void setCurrentClimbRopeTriggerSystem(Ref<climbRopeTriggerSystem> trigger)
    {
        currentClimbRopeTriggerSystem = trigger;
    }
    void setNewClimbActionID(int id) { actionID = id; }
    void setOriginalClimbActionID() { actionID = originalActionID; }
    void addClimbRopeTriggerMatchSystem(Ref<climbRopeTriggerMatchSystem> match);
    void removeClimbRopeTriggerMatchSystem(Ref<climbRopeTriggerMatchSystem> match);

    // The glides
    void stopAdjustPlayerToMovementOnStartCoroutine();
    void stopResetPlayerRotationCoroutine();
    void stopRotatePlayerAfterJumpCoroutine();

protected:
    void onStart() override;

private:
    void adjustPlayerToMovementOnStart(Vec3 targetPosition, Vec3 ropeDirection);
    void resetPlayerRotation();
    void rotatePlayerAfterJump();
    void checkResetPlayerRotation();
    void setAimState(bool aiming);
    Ref<climbRopeTriggerMatchSystem> findRopeBehind() const;

    Routine placeOnRope(Vec3 targetPosition, Vec3 ropeDirection);
    Routine turnAfterJump();

    int externalControlleBehaviorActiveAnimatorID = 0;
    int actionIDAnimatorID = 0;
    int horizontalAnimatorID = 0;
    RoutineHandle adjustPlayerToMovementCoroutine;
    RoutineHandle resetPlayerRotationCoroutine;
    RoutineHandle rotatePlayerAfterJumpCoroutine;
};

}
