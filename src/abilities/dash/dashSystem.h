#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class playerCamera;
class playerController;
class playerInputManager;
class staminaSystem;

/// Gives a character a short burst of movement. In first person the stick's direction is held for `dashDuration`
/// at `dashSpeed`; in third person a profile of `dashInfoList` fires its events, which usually play a roll, and while
/// strafing the stick's direction picks one of eight. An input, a double tap on the stick, or a caller with its own
/// direction starts one.
class dashSystem : public Component {
public:
    /// A third-person dash: what it fires, how long it lasts, what it costs.
    struct dashInfo {
        std::string Name;
        int dashID = 0;
        bool isCurrentState = false;
        Event<> eventOnDashOnThirdPerson;  ///< Fired by a dash that is not a strafe dash.
        float dashDurationOnThirdPerson = 0;  ///< Seconds.
        bool useDoubleTapToDashOnThirdPersonEnabled = false;

        bool checkDashInStrafeState = true;
        Event<> eventOnDashOnThirdPersonForward;
        Event<> eventOnDashOnThirdPersonBackward;
        Event<> eventOnDashOnThirdPersonLeft;
        Event<> eventOnDashOnThirdPersonRight;
        bool checkDiagonalInputInStrafeState = true;
        Event<> eventOnDashOnThirdPersonForwardRight;
        Event<> eventOnDashOnThirdPersonForwardLeft;
        Event<> eventOnDashOnThirdPersonBackwardRight;
        Event<> eventOnDashOnThirdPersonBackwardLeft;

        bool useGeneralEventOnDashOnThirdPerson = false;
        Event<> generalEventOnDashOnThirdPerson;  ///< Fired by every third-person dash of the profile.

        bool useStamina = false;
        float amountOfStaminaToUse = 0;
        float refillStaminaWaitTime = 0;  ///< Seconds.

        bool dashOnThirdPersonPaused = false;
    };

    enum class thirdPersonStrafeDashDirection {
        forward,
        backward,
        right,
        left,
        forwardRight,
        forwardLeft,
        backwardRight,
        backwardLeft
    };

    // Settings
    bool dashEnabled = true;
    float maxTimeBetweenInputPress = 0;  ///< Seconds between a release and the next press that make a double tap.
    bool useDashCoolDown = false;
    float dashCoolDownTime = 0;  ///< Seconds from the start of one dash to the next.
    bool canUseDashWhileActionActive = false;
    List<std::string> actionCategoryToUseDash;

    // First person
    bool useDashOnFirstPerson = true;
    float dashDuration = 0;  ///< Seconds.
    float dashSpeed = 0;  ///< The controller's speed without animator while dashing.
    std::string dashCameraState;
    float timeToDisableDashCamera = 0;  ///< Seconds.
    bool onlyDashOnGround = false;
    bool useDoubleTapToDashOnFirstPersonEnabled = false;

    // Third person
    bool useDashOnThirdPerson = false;
    int currentDashID = 0;
    List<Shared<dashInfo>> dashInfoList;

    bool showDebugPrint = false;
    Ref<playerController> mainPlayerController;
    Ref<playerInputManager> playerInput;
    Ref<playerCamera> mainPlayerCamera;
    Ref<staminaSystem> mainStaminaSystem;

    // State
    bool dashActive = false;
    bool dashCanBeUsedCurrently = false;
    bool dashOnThirdPersonInTransition = false;
    bool checkGroundPaused = false;  ///< A dash may start off the ground.
    bool overrideStrafeModeActiveState = false;  ///< Dash as if strafing.
    Vec2 dashMovementDirection;
    float lastTimeRightInput = 0;
    bool rightInputPressed = false;
    float lastTimeLeftInput = 0;
    bool leftInputPressed = false;
    float lastTimeUpInput = 0;
    bool upInputPressed = false;
    float lastTimeDownInput = 0;
    bool downInputPressed = false;
    Vec2 rawAxisValues;
    float lastTimeDashActive = 0;
    float originalNoAnimatorSpeedValue = 0;
    std::string originalCameraStateName;
    bool dashCameraActive = false;
    bool dashActivatedOnFirstPerson = false;
    thirdPersonStrafeDashDirection thirdPersonStrafeDashDirectionResult = thirdPersonStrafeDashDirection::forward;
    bool dashOnThirdPersonPaused = false;  ///< Pauses every third-person dash.
    bool initialized = false;
    bool customDashDirectionActive = false;
    Vec3 customDashDirection;
    Shared<dashInfo> currentDashInfo;

    // Starting
    void inputActivateDashState();
    void activateDashStateWithoutGroundCheck();
    /// A dash in the given direction, for callers that choose it themselves: x right, y forward.
    void activateDashStateWithCustomDirection(Vec3 dashDirection);

    // Profiles
    void setCurrentDashID(int dashID);
    int getCurrentDashID() const { return currentDashID; }
    void pauseDashInfoOnThirdPerson(std::string dashName) { setProfilePaused(dashName, true, false); }
    void resumeDashInfoOnThirdPerson(std::string dashName) { setProfilePaused(dashName, false, false); }
    void pauseByStaminaDashInfoOnThirdPerson(std::string dashName) { setProfilePaused(dashName, true, true); }
    void resumeByStaminaDashInfoOnThirdPerson(std::string dashName) { setProfilePaused(dashName, false, true); }

    // Switches
    void setDashEnabledState(bool state) { dashEnabled = state; }
    void setUseDashOnFirstPersonState(bool state) { useDashOnFirstPerson = state; }
    void setUseDashOnThirdPersonState(bool state) { useDashOnThirdPerson = state; }
    void setCheckGroundPausedState(bool state) { checkGroundPaused = state; }
    void setOverrideStrafeModeActiveStateResult(bool state) { overrideStrafeModeActiveState = state; }
    void setDashOnThirdPersonPausedState(bool state) { dashOnThirdPersonPaused = state; }
    /// False also ends the dash.
    void setDashOnThirdPersonInTransitionState(bool state);

    /// The strafe dash's direction for a stick at `angle` degrees from straight ahead, positive to the right.
    static thirdPersonStrafeDashDirection strafeDirectionForAngle(float angle, bool withDiagonals);

protected:
    void onUpdate() override;

private:
    bool canUseDash() const;
    Vec2 currentRawAxis() const;
    void checkDoubleTaps();
    void checkDoubleTapDash();
    void enableDashState();
    void fireThirdPersonDash(dashInfo& profile);
    float strafeAngle(Vec2 input) const;
    void disableDashState();
    void setProfilePaused(const std::string& dashName, bool paused, bool onlyWithStamina);
};

}
