#pragma once
#include "input/gamepad/MouseOperations.h"
#include "platform/gameplay.h"

namespace Torvane {

class inputManager;
class playerInputManager;

/// Lets a gamepad work menus that were built for the mouse: a stick moves the cursor and a button clicks. It steps
/// aside whenever the real mouse moves. Its positions are pixels from the screen's top left corner.
class mouseCursorController : public Component {
public:
    using Point = MouseOperations::MousePoint;

    // Settings
    bool useMouseCursorEnabled = true;
    bool activateCursorOnStart = false;
    bool enableGamepadCursorOnPause = true;
    bool useSmoothCursorSpeedOnGame = true;  ///< Otherwise the pause menu's speed holds in play too.
    float cursorSpeedOnGame = 400;  ///< Pixels a second.
    float cursorSpeedOnPauseMenu = 7;  ///< Pixels a frame.
    float cursorLerpSpeed = 10;
    float timeToResetCursorAfterDisable = 1;  ///< Shown again sooner than this, it goes on from where it was.
    bool useMouseLimits = true;
    bool showDebugPrint = false;
    Ref<playerInputManager> playerInput;
    Ref<inputManager> input;

    // Settings: the gamepad
    int joystickNumber = 1;
    int buttonIndex = 0;  ///< The button that clicks.
    bool useRightJoystickAxis = true;
    bool useBothJoysticks = false;
    std::string horizontalXString = "Horizontal X";
    std::string verticalYString = "Vertical Y";
    std::string mouseXString = "Mouse X";
    std::string mouseYString = "Mouse Y";

    // State: showing
    bool cursorCurrentlyActive = false;
    bool cursorPreviouslyActive = false;
    float lastTimeCursorEnabled = 0;
    float lastTimeCursorDisabled = 0;
    bool ignoreSetSelectedGameObjectOnUIByGamepad = false;  ///< Keep the selected widget at the next showing.
    float originalCursorSpeedOnGame = -1;  ///< -1 until the speed is first changed.

    // State: moving
    Vec2 cursorPosition;  ///< Where it is heading.
    float newX = 0;  ///< Where it has got to.
    float newY = 0;
    Point cursorPos;  ///< Where the system last had it.
    Vec2 axisInput;
    float currentMouseSpeed = 0;  ///< Pixels in this frame.
    bool canUseGamepad = false;
    bool screenFocused = false;
    bool usingActualMouse = false;  ///< The real mouse moved within the last second.
    /// The click button's last press worked the selected widget instead, and its release clicks nothing either.
    bool pressTakenBySelection = false;
    Vec2 realMouseAxisInput;
    float inputDifference = 0;  ///< The squared length of the real mouse's motion in this frame.
    float lastTimeRealMouseUsed = 0;

    // State: the screen's edges
    Vec2 currentResolution;
    Vec2 mouseLimits;
    bool mouseLimitsAssigned = false;
    bool horizontalLimitConfigured = false;
    bool verticalLimitConfigured = false;

    // State: taken at the start
    bool playerInputLocated = false;
    bool inputLocated = false;
    std::string joystickString;
    std::string mouseXPlayerIDString;
    std::string mouseYPlayerIDString;
    std::string horizontalXPlayerIDString;
    std::string vertircalYPlayerIDString;

    /// Hands the cursor to a player, unless that player has only a keyboard.
    void showOrHideMouseController(Ref<playerInputManager> newInput, bool state, int newJoystickNumber,
                                   bool pausingGame);
    void showOrHideMouseController(bool state, bool pausingGame);

    void setMouseCursorControllerSpeedOnGameValue(float newValue);
    void setOriginalMouseCursorControllerSpeedOnGameValue();
    void setIgnoreSetSelectedGameObjectOnUIByGamepadState(bool state);
    void setUseRightOrLeftJoysticsAxis(bool state) { useRightJoystickAxis = state; }

    Vec2 getMouseAxis() const;
    Vec2 getMovementAxis() const;
    int getCurrentJoystickNumber() const { return joystickNumber; }
    Point getCursorPos() const { return cursorPos; }

    /// Starts again from where the system has the cursor.
    void resetCursorPosition();
    /// Learns the screen's edges from where the cursor stops following.
    void getScreenClampValues();
    void updateJoystickString();

    static bool SetCursorPos(int X, int Y);
    static bool GetCursorPos(Point& pos);

protected:
    void onStart() override;
    void onUpdate() override;

private:
    bool hasPlayer() const { return playerInputLocated && playerInput; }
    bool hasActionMap() const { return inputLocated && input; }
    Routine clearSelectionSoon();
    void click();
    void chooseDevice();
    void adoptSystemCursor();
    Vec2 lookStick() const;
    Vec2 movementStick() const;
    Vec2 stickInput() const;
    void moveCursor();
};

}
