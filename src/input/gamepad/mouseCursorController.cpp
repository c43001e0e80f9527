/*
 * Moves the system cursor from a gamepad's sticks and turns one gamepad button into left clicks
 * while the cursor is shown. The showOrHideMouseController calls switch this on and off; while it
 * is on, onUpdate clicks, decides whether the real mouse or the stick drives, reads the cursor
 * back and then moves it. Three positions work together: cursorPosition is the target, newX and
 * newY ease towards it and are what the system is sent, and cursorPos is what the system reports.
 * They are brought together whenever control passes from the mouse to the stick, and the gap
 * between sent and reported shows where the screen ends.
 */
#include "input/gamepad/mouseCursorController.h"

#include "core/utilities/TVN_Utils.h"
#include "input/axes.h"
#include "input/gamepad/JoystickData.h"
#include "input/player/playerInputManager.h"
#include "ui/menus/menuPause.h"

namespace Torvane {

namespace {

/// As a mouse's motion counts in the named axes.
constexpr float touchUnitsPerPixel = 0.1f;
// Compared with a squared length, so it stands for a motion of 0.1 along one axis.
constexpr float minRealMouseMotionSquared = 0.01f;
constexpr float realMouseHoldTime = 1;  ///< Real seconds for which the mouse keeps the cursor.
constexpr float limitLearningDelay = 0.4f;

/// Screens that a gamepad works by moving a selection lock the cursor.
bool cursorIsFree()
{
    return Cursor::lockMode() != CursorLockMode::Locked;
}

/// The cursor is at the screen's edge when, in the last third of the screen, it stays well short of where it is sent.
void learnLimit(int actual, float requested, float screenSize, float& limit, bool& configured)
{
    // With a screen 1920 wide, a cursor reported at 1800 while 1900 was asked for passes each test
    // (1900 > 1850, 1800 > 1280) and makes 1800 the limit. Had 1840 been asked for, it would only
    // count as lagging behind. Once configured, a limit is not learnt again.
    if (configured || actual < 1 || requested <= actual + 50 || actual <= screenSize / 1.5f) return;

    limit = actual;
    configured = true;
}

}

void mouseCursorController::onStart()
{
    // The action map lies in the scene's set-up, which a player's template cannot refer to.
    if (!input && playerInput) input = playerInput->getInputManager();

    updateJoystickString();
    // Taken after the map has been looked up through the player. hasPlayer and hasActionMap need
    // both the flag and a live reference, so before this point both are false and the plain axis
    // names are used.
    playerInputLocated = playerInput != nullptr;
    inputLocated = input != nullptr;

    // These names serve the sticks when there is no player to ask: with joystick 1, "Mouse X"
    // becomes "Mouse X1".
    const std::string number = toText(joystickNumber);
    mouseXPlayerIDString = mouseXString + number;
    mouseYPlayerIDString = mouseYString + number;
    horizontalXPlayerIDString = horizontalXString + number;
    vertircalYPlayerIDString = verticalYString + number;

    if (!activateCursorOnStart) return;
    menuPause::setCursorVisibleState(true);
    menuPause::setCursorLockState(false);
    showOrHideMouseController(playerInput, true, joystickNumber, false);
}

void mouseCursorController::updateJoystickString()
{
    joystickString = JoystickData::buttonString(joystickNumber, buttonIndex);
}

void mouseCursorController::showOrHideMouseController(Ref<playerInputManager> newInput, bool state,
                                                      int newJoystickNumber, bool pausingGame)
{
    // A keyboard-only player changes nothing here: the earlier player, number and shown state
    // stay. A null player passes and leaves the cursor without one.
    if (newInput && newInput->useOnlyKeyboard) return;

    playerInput = newInput;
    joystickNumber = newJoystickNumber;
    updateJoystickString();
    showOrHideMouseController(state, pausingGame);
}

void mouseCursorController::showOrHideMouseController(bool state, bool pausingGame)
{
    // Without an action map the gamepad is taken for granted. Returning here also leaves a pending
    // request to keep the selection for a later call.
    if ((hasActionMap() && !input->isUsingGamepad()) || !useMouseCursorEnabled) return;

    // With a reset time of 1, a cursor hidden at 10 s and shown at 10.5 s goes on from its old
    // target, while one shown at 11.5 s starts from the system's position. A call for a pause
    // forgets the old target at once.
    const bool hiddenForLong = Time::now() > lastTimeCursorDisabled + timeToResetCursorAfterDisable;
    if (pausingGame || (state && hiddenForLong)) cursorPreviouslyActive = false;
    if (state && !cursorPreviouslyActive) resetCursorPosition();
    // Must come before cursorCurrentlyActive is overwritten, since it asks whether the cursor was
    // showing until now.
    if (!pausingGame && !state && cursorCurrentlyActive) cursorPreviouslyActive = true;

    cursorCurrentlyActive = state;
    if (showDebugPrint) Log::info("Setting cursor active state as {}", toText(state));

    // The request is spent by the next call that gets this far, even one that hides the cursor.
    const bool keepSelection = std::exchange(ignoreSetSelectedGameObjectOnUIByGamepad, false);
    if (state && !keepSelection) startRoutine(clearSelectionSoon());
    (state ? lastTimeCursorEnabled : lastTimeCursorDisabled) = Time::now();
}

Routine mouseCursorController::clearSelectionSoon()
{
    // Waiting a frame means that a widget selected later in the frame that showed the cursor is
    // cleared too.
    co_await Wait::nextFrame();
    const bool ignoreCheckGamepad = true, isUsingGamepad = true, logSelection = false;
    TVN_Utils::setSelectedGameObjectOnUI(ignoreCheckGamepad, isUsingGamepad, nullptr, logSelection);
}

void mouseCursorController::resetCursorPosition()
{
    adoptSystemCursor();
    // The limits start as the whole screen, once. Later resets keep what learnLimit has found
    // since.
    if (!std::exchange(mouseLimitsAssigned, true)) {
        currentResolution = Screen::size();
        mouseLimits = currentResolution;
    }
    SetCursorPos(cursorPos.X, cursorPos.Y);
    GetCursorPos(cursorPos);
}

void mouseCursorController::adoptSystemCursor()
{
    // Target and eased position must both start here, or moveCursor would pull the cursor back to
    // where the stick last left it.
    GetCursorPos(cursorPos);
    cursorPosition = Vec2(cursorPos.X, cursorPos.Y);
    newX = cursorPosition.x;
    newY = cursorPosition.y;
}

void mouseCursorController::onUpdate()
{
    if (!cursorCurrentlyActive) return;

    canUseGamepad = !hasActionMap() || (!input->isUsingTouchControls() && input->isUsingGamepad());
    if (!canUseGamepad) return;

    // Comes before the move, so a press lands where the cursor already stands, and before the
    // pause test, so the button still clicks when the stick may not move the cursor in a pause.
    click();
    chooseDevice();
    // Read before this frame's move, so it tells how far the system followed the previous one.
    GetCursorPos(cursorPos);
    if (Time::delta() == 0 && !enableGamepadCursorOnPause) return;

    moveCursor();
    getScreenClampValues();
}

void mouseCursorController::click()
{
    using enum inputManager::buttonType;
    const bool pressed =
        hasActionMap() ? input->checkJoystickButton(joystickString, getKeyDown) : Input::keyDown(joystickString);
    // A press that selected a widget, or pressed the one selected, as the inventory's buttons are worked by the D-pad
    // and A, is the selection's: a click as well would land on whatever lies under the cursor, and undo it.
    if (pressed) pressTakenBySelection = Widgets::tookPressThisFrame();
    if (pressed && cursorIsFree() && !pressTakenBySelection)
        MouseOperations::MouseEvent(MouseOperations::MouseEventFlags::LeftDown);
    // The cursor lock is not tested for a release, so a button pressed while the cursor was free
    // does not stay down if a screen locks it meanwhile. The exchange also clears the mark for the
    // next press.
    if (hasActionMap() ? input->checkJoystickButton(joystickString, getKeyUp) : Input::keyUp(joystickString))
        if (!std::exchange(pressTakenBySelection, false))
            MouseOperations::MouseEvent(MouseOperations::MouseEventFlags::LeftUp);
}

void mouseCursorController::chooseDevice()
{
    screenFocused = Application::hasFocus();
    realMouseAxisInput = hasPlayer() ? playerInput->getRealMouseAxisInput() : axisPair(mouseXString, mouseYString);
    inputDifference = Math::abs(realMouseAxisInput.lengthSquared());
    if (inputDifference > minRealMouseMotionSquared) {
        // Real time, so the mouse's hold runs out in a pause as well.
        lastTimeRealMouseUsed = Time::realNow();
        axisInput = realMouseAxisInput;
    }

    // If the mouse last moved at 20 s, the stick takes over just after 21 s. Without the window's
    // focus the stick never drives, so the cursor is left alone for other windows.
    const bool gamepadDrives = screenFocused && Time::realNow() > lastTimeRealMouseUsed + realMouseHoldTime;
    if (gamepadDrives) {
        // Runs just in the frame of the change, because usingActualMouse still holds the previous
        // frame's answer until the end of this method.
        if (usingActualMouse) adoptSystemCursor();
        axisInput = stickInput();
    }
    usingActualMouse = !gamepadDrives;
}

Vec2 mouseCursorController::lookStick() const
{
    return hasPlayer() ? playerInput->getRealMouseGamepadAxisInput()
                       : axisPair(mouseXPlayerIDString, mouseYPlayerIDString);
}

Vec2 mouseCursorController::movementStick() const
{
    return hasPlayer() ? playerInput->getRealMovementGamepadAxisInput()
                       : axisPair(horizontalXPlayerIDString, vertircalYPlayerIDString);
}

Vec2 mouseCursorController::stickInput() const
{
    // The sticks are read from the device first, because a player whose input is paused gets zero
    // from the player's own axes, and the cursor must still move in menus.
    Vec2 look = lookStick();
    Vec2 movement = movementStick();
    if (hasPlayer() && !playerInput->isInputPaused() && !playerInput->isPlayerDead()) {
        look = playerInput->getPlayerMouseAxis();
        movement = playerInput->getPlayerMovementAxis();
    }
    if (useBothJoysticks) return look + movement;
    return useRightJoystickAxis ? look : movement;
}

void mouseCursorController::moveCursor()
{
    const bool gameRunning = Time::delta() > 0;
    // At 60 frames a second, 400 pixels a second comes to about 6.7 in a frame. In a pause the
    // step is per frame, whatever the frame rate.
    currentMouseSpeed =
        gameRunning && useSmoothCursorSpeedOnGame ? cursorSpeedOnGame * Time::unscaledDelta() : cursorSpeedOnPauseMenu;

    // The y axis is turned over because screen positions grow downwards. While the mouse drives,
    // the target stands still.
    const Vec2 direction = usingActualMouse ? Vec2::zero : signsOf({axisInput.x, -axisInput.y});
    cursorPosition += direction * currentMouseSpeed;
    // The limits are zero until resetCursorPosition fills them. The first showing goes through it,
    // since cursorPreviouslyActive starts false.
    if (useMouseLimits) cursorPosition = Vec2::min(Vec2::max(cursorPosition, Vec2::zero), mouseLimits);
    // A selected widget would take the click's button as well.
    if (direction != Vec2::zero && cursorIsFree() && !Widgets::isTyping()) Widgets::select(nullptr);

    // In play at 60 frames a second, a speed of 10 covers about a sixth of the remaining distance
    // in a frame. In a pause the cursor jumps straight to its target.
    const float fraction = gameRunning && !usingActualMouse ? Time::unscaledDelta() * cursorLerpSpeed : 1;
    newX = Math::lerp(newX, cursorPosition.x, fraction);
    newY = Math::lerp(newY, cursorPosition.y, fraction);
    if (!usingActualMouse) SetCursorPos(Math::toInt(newX), Math::toInt(newY));
}

void mouseCursorController::getScreenClampValues()
{
    if (!useMouseLimits) return;
    // Game time stands still in a pause, so this delay could never run out there and is not asked
    // for.
    if (Time::delta() != 0 && Time::now() <= lastTimeCursorEnabled + limitLearningDelay) return;

    learnLimit(cursorPos.X, newX, currentResolution.x, mouseLimits.x, horizontalLimitConfigured);
    learnLimit(cursorPos.Y, newY, currentResolution.y, mouseLimits.y, verticalLimitConfigured);
}

Vec2 mouseCursorController::getMouseAxis() const
{
    if (!hasPlayer()) return lookStick() + axisPair(mouseXString, mouseYString);
    if (cursorCurrentlyActive) return lookStick();
    // On a phone the look is a finger's drag, in the units of the mouse's.
    if (hasActionMap() && input->isUsingTouchControls() && Input::touchCount() > 0)
        return Input::touch(0).deltaPosition * touchUnitsPerPixel;
    return playerInput->getRealMouseAxisInput();
}

Vec2 mouseCursorController::getMovementAxis() const
{
    if (!hasPlayer()) return movementStick() + axisPair(horizontalXString, verticalYString);
    return cursorCurrentlyActive ? movementStick() : playerInput->getRealMovementAxisInput();
}

void mouseCursorController::setMouseCursorControllerSpeedOnGameValue(float newValue)
{
    // Kept at the first change only: going from 400 to 200 and then to 100 still restores 400.
    if (originalCursorSpeedOnGame == -1) originalCursorSpeedOnGame = cursorSpeedOnGame;
    cursorSpeedOnGame = newValue;
}

void mouseCursorController::setOriginalMouseCursorControllerSpeedOnGameValue()
{
    if (originalCursorSpeedOnGame != -1) cursorSpeedOnGame = originalCursorSpeedOnGame;
}

void mouseCursorController::setIgnoreSetSelectedGameObjectOnUIByGamepadState(bool state)
{
    ignoreSetSelectedGameObjectOnUIByGamepad = state;
}

bool mouseCursorController::SetCursorPos(int X, int Y)
{
    if (Application::isPhone()) return false;

    MouseOperations::SetCursorPosition(X, Y);
    return true;
}

bool mouseCursorController::GetCursorPos(Point& pos)
{
    // On a phone pos keeps whatever the caller had in it.
    if (Application::isPhone()) return false;

    pos = MouseOperations::GetCursorPosition();
    return true;
}

}
