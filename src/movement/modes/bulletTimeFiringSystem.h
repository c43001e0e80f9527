#pragma once
#include "character/ik/OnAnimatorIKComponent.h"

namespace Torvane {

class headTrack;
class playerCamera;
class playerController;
class playerInputManager;
class playerWeaponsManager;
class timeBullet;

/// A dive-jump for gunfights. On its input a character on the ground leaps sideways or forward, optionally after a
/// short roll, the game may drop into slow motion while he flies, his body looks and his arms aim where the camera
/// looks, and after landing he lies a while and gets up toward where the stick pushes. All its timings are in real
/// time, so slow motion does not stretch them. While it runs the movement modes, outside actions and most input wait.
class bulletTimeFiringSystem : public OnAnimatorIKComponent {
public:
    // Settings
    bool movementEnabled = true;
    float lookDirectionForwardOffset = 1000;  ///< Metres ahead of the camera of the point that he looks at.
    float timeForRaisingHands = 0.5f;  ///< Seconds.
    bool onlyActiveIfUsingFireWeapons = false;
    float bodyWeightLerpSpeed = 1;
    bool getUpAfterDelayOnGround = false;
    float delayToGetUpOnGround = 0;  ///< Seconds after the dive starts.
    float minWaitToCheckOnGroundState = 0;  ///< Seconds after the dive starts before the ground counts.
    bool keepWeaponsDuringAction = false;
    bool drawWeaponsAfterAction = false;
    bool useOnlyWhenUsingFireWeapons = false;
    bool useTimeBullet = false;
    float timeBulletScale = 0.5f;  ///< Time scale during the dive: 1 is normal speed.
    float timeBulletDuration = 0;  ///< Seconds after the dive starts, with `useEventsOnTimeBullet`.
    bool useEventsOnTimeBullet = false;
    float jumpForce = 0;  ///< m/s along his up.
    float pushForce = 0;  ///< m/s along the dive.
    float extraSpeedOnFall = 0;  ///< m/s a physics step along the dive while in the air.
    float addExtraSpeedOnFallDuration = 0;  ///< Seconds after the start until which it is added...
    float delayToAddExtraSpeedOnFall = 0;  ///< ...and from which.
    int actionID = 323565;
    int actionIDWithRoll = 323566;
    bool startActionWithRoll = false;
    float rollOnStartDuration = 0;  ///< Seconds of roll before the leap.
    std::string externalControlleBehaviorActiveAnimatorName = "External Behavior Active";
    std::string actionIDAnimatorName = "Action ID";
    std::string horizontalAnimatorName = "Horizontal Action";
    std::string verticalAnimatorName = "Vertical Action";
    float delayToResumeAfterGetUp = 1;  ///< Real seconds from getting up to the end.
    bool setNewCameraStateOnThirdPerson = false;
    std::string newCameraStateOnThirdPerson;
    int customActionCategoryID = -1;
    int regularActionCategoryID = -1;
    bool showDebugPrint = false;
    Event<> eventOnTimeBulletStart;
    Event<> eventOnTimeBulletEnd;
    Event<> eventOnStart;
    Event<> eventOnEnd;
    Event<> eventOnGetUpForward;
    Event<> eventOnGetUpBackward;
    Event<> eventOnGetUpRight;
    Event<> eventOnGetUpLeft;

    Ref<playerController> mainPlayerController;
    Ref<playerCamera> mainPlayerCamera;
    Ref<playerInputManager> playerInput;
    Ref<timeBullet> mainTimeBullet;
    Ref<Animator> mainAnimator;
    Ref<Transform> mainCameraTransform;
    Ref<playerWeaponsManager> mainPlayerWeaponsManager;
    Ref<headTrack> mainHeadTrack;
    Ref<Transform> playerTransform;

    // State
    bool movementActive = false;
    bool armsIKActive = false;
    float currentTimeForRisingHands = 0;
    float currentArmsWeight = 0;
    float armsWeight = 1;
    bool playerIsCarryingWeapons = false;
    Vec3 lookDirectionTarget;
    bool groundDetectedAfterJump = false;
    int externalControlleBehaviorActiveAnimatorID = 0;
    int actionIDAnimatorID = 0;
    int horizontalAnimatorID = 0;
    int verticalAnimatorID = 0;
    bool activateGetUp = false;
    float lastTimeGetup = 0;
    std::string previousCameraState;
    float bodyWeight = 0;
    Vec3 lastJumpDirection;
    bool timeBulletActive = false;
    bool carryingWeaponsPreviously = false;
    float lastTimeMovementActive = 0;
    bool rollDelayActive = false;

    void inputSetTimeBullettFiring() { checkIfSetBulletTimeFiringState(); }
    void checkIfSetBulletTimeFiringState();
    /// Starts the dive, or the get-up.
    void setMovementActiveState(bool state);
    /// Ends the dive at once.
    void disableMovement();
    void activateJumpForces();
    void setPlayerState(bool state);
    void checkTimeBullet(bool state);
    void resetActionIdOnTimeBulletJump();
    void setCurrentPlayerActionSystemCustomActionCategoryID();
    void checkEventOnStateChange(bool state);
    void updateOnAnimatorIKState() override;
    void stopActivateJumpCoroutine();

protected:
    void onStart() override;
    void onUpdate() override;
    void onPhysicsStep() override;

private:
    Routine activateJumpCoroutine();
    RoutineHandle activateJumpHandle;
};

}
