/*
 * Builds the player's movement and look axes for a frame and hands them out. readAxes fills them
 * from the keyboard and mouse or from touch controls, adds the gamepad and turns inverted axes
 * over; applyOverrides then replaces or clears the result, so it has to run afterwards. The
 * getPlayer methods leave the stored axes alone and return zero while input is blocked, whereas
 * the getReal methods ask the devices directly. mouseAxisFromSticks runs beside mouseAxis and
 * leaves out the mouse's motion, because a held stick is a rate and a mouse's motion is a
 * distance.
 */
#include "character/controller/playerController.h"
#include "core/utilities/TVN_Utils.h"
#include "input/axes.h"
#include "input/player/playerInputManager.h"
#include "input/touch/touchJoystick.h"

namespace Torvane {
namespace {

// A control that is not set counts as one at rest.
Vec2 valueOf(Ref<touchJoystick> control)
{
    return control ? control->GetAxis() : Vec2::zero;
}

// Only -1 turns an axis over; any other setting, 0 included, leaves it as it is.
Vec2 orientation(int horizontal, int vertical)
{
    return Vec2(horizontal == -1 ? -1 : 1, vertical == -1 ? -1 : 1);
}

}

void playerInputManager::readAxes()
{
    // Copied once a frame, so that the steps below agree with one another. The map must exist,
    // which onUpdate checks before calling.
    usingTouchControls = input->isUsingTouchControls();
    usingKeyBoard = input->isUsingKeyBoard();
    usingGamepad = input->isUsingGamepad();
    allowKeyboardAndGamepad = input->isAllowKeyboardAndGamepad();
    allowGamepadInTouchDevice = input->isAllowGamepadInTouchDevice();

    // Tells addGamepadAxes whether this frame's axes already hold keyboard and mouse values to add
    // to.
    keyboardActive = false;
    mouseAxisFromSticks = Vec2::zero;
    if (usingKeyBoard || allowKeyboardAndGamepad || useOnlyKeyboard) {
        // On a touch device the keyboard is read only when a gamepad is both allowed and in use;
        // otherwise the touch controls supply the axes.
        if (!usingTouchControls || (allowGamepadInTouchDevice && usingGamepad))
            readKeyboardAxes();
        else
            readTouchAxes();
    }
    // With keyboard and gamepad both in use, the sticks are added only if the two may be mixed. A
    // keyboard-only player never gets them.
    if (usingGamepad && !useOnlyKeyboard && (!usingKeyBoard || allowKeyboardAndGamepad)) addGamepadAxes();
    invertAxes();
}

void playerInputManager::readKeyboardAxes()
{
    movementAxis = getRealMovementAxisInput();
    mouseAxis = getRealMouseAxisInput() * mouseSensitivity;
    rawMovementAxis = rawAxisPair(horizontalString, verticalString);
    keyboardActive = true;
    // The flag limits this to the change of device: holding a key down does not report it again
    // every frame.
    if (!lastKeyPressedOnKeyboard && rawMovementAxis != Vec2::zero) noteMovementFrom(true);
}

void playerInputManager::readTouchAxes()
{
    if (usingTouchMovementJoystick) {
        movementAxis = valueOf(touchMovementControl) * leftTouchSensitivity;
        rawMovementAxis = signsOf(valueOf(touchMovementControl));
    } else {
        // The pressed states count as 1 or 0, so left and right held together cancel out.
        const Vec2 held(pressingTouchHorizontalRightInput - pressingTouchHorizontalLeftInput,
                        pressingTouchVerticalUpInput - pressingTouchVerticalDownInput);
        // Buttons have no travel of their own, so the axis is eased. With a speed of 5, a frame of
        // 0.02 s moves it by at most 0.1 towards what is held.
        movementAxis = Vec2::moveTowards(movementAxis, held * leftTouchSensitivity,
                                         Time::delta() * inputLerpSpeedTouchMovementButtons);
        // Taken from the eased axis, so it lasts until that has come back to zero and not just
        // while the button is down.
        rawMovementAxis = signsOf(movementAxis);
    }
    mouseAxis = valueOf(touchCameraControl) * rightTouchSensitivity;
    // A pad gives the finger's move in this frame; a stick gives how far it is held.
    if (touchCameraControl && !touchCameraControl->touchPad) mouseAxisFromSticks = mouseAxis;
}

void playerInputManager::addGamepadAxes()
{
    // Without a keyboard reading, the axes still hold the last frame's values or a touch reading.
    // Adding to them would make a stick held at 0.5 grow from frame to frame.
    if (!keyboardActive) movementAxis = mouseAxis = rawMovementAxis = mouseAxisFromSticks = Vec2::zero;

    const Vec2 stick = getRealMouseGamepadAxisInput();
    movementAxis = (movementAxis + getRealMovementGamepadAxisInput()) * leftGamepadJoystickSensitivity;
    mouseAxis = (mouseAxis + stick) * rightGamepadJoystickSensitivity;
    // The keyboard path leaves this at zero, so the mouse's motion does not get in.
    mouseAxisFromSticks = (mouseAxisFromSticks + stick) * rightGamepadJoystickSensitivity;

    // Saved before the gamepad's reading overwrites it. The test for a change of device must see
    // the sticks alone, and the keyboard's direction wins again afterwards if it has one.
    const Vec2 keyboardRaw = allowKeyboardAndGamepad && usingKeyBoard ? rawMovementAxis : Vec2::zero;
    rawMovementAxis = rawAxisPair(horizontalXPlayerIDString, vertircalYPlayerIDString);
    if (!lastButtonPressedOnGamepad && rawMovementAxis != Vec2::zero) noteMovementFrom(false);
    if (keyboardRaw != Vec2::zero) rawMovementAxis = keyboardRaw;
}

void playerInputManager::noteMovementFrom(bool keyboard)
{
    if (keyboard)
        TVN_Utils::eventOnPressingKeyboardInput(playerID);
    else
        TVN_Utils::eventOnPressingGamepadInput(playerID);
    // The player's own flags and the map's are both set, so they name the same device. The
    // player's two flags are opposites from then on, which lets the next change be noticed.
    checkButtonPressedOnGamepadOrKeyboard(keyboard);
    input->checkButtonPressedOnGamepadOrKeyboard(keyboard);
}

void playerInputManager::checkButtonPressedOnGamepadOrKeyboard(bool checkKeyboard)
{
    lastKeyPressedOnKeyboard = checkKeyboard;
    lastButtonPressedOnGamepad = !checkKeyboard;
}

void playerInputManager::invertAxes()
{
    const Ref<playerController> character = playerControllerManager;
    // Menus and pauses get the directions as the devices give them, without the player's
    // inversion.
    if (gameManagerPaused || (character && (character->isPlayerMenuActive() || character->isUsingSubMenu()))) return;

    if (useMovementOrientation) {
        const Vec2 signs = orientation(horizontalMovementOrientation, verticalMovementOrientation);
        movementAxis = movementAxis * signs;
        rawMovementAxis = rawMovementAxis * signs;
    }
    if (useCameraOrientation) {
        const Vec2 signs = orientation(horizontalCameraOrientation, verticalCameraOrientation);
        mouseAxis = mouseAxis * signs;
        mouseAxisFromSticks = mouseAxisFromSticks * signs;
    }
}

void playerInputManager::applyOverrides()
{
    // The order decides who wins: manual control replaces an override, and a pause of the axes
    // clears them both.
    if (overrideInputValuesActive) replaceMovement(overrideInputAxisValue);
    if (manualControlActive) {
        replaceMovement({manualMovementHorizontalInput, manualMovementVerticalInput});
        mouseAxis = {manualMouseHorizontalInput, manualMouseVerticalInput};
        // Held until they are set again, as a stick is.
        mouseAxisFromSticks = mouseAxis;
    }
    if (axisInputPaused) movementAxis = mouseAxis = rawMovementAxis = mouseAxisFromSticks = Vec2::zero;
}

void playerInputManager::replaceMovement(Vec2 value)
{
    // Keeps what was replaced. With an override and manual control both active, the second call
    // keeps the override's value here, not the devices'.
    auxMovementAxis = std::exchange(movementAxis, value);
    auxRawMovementAxis = std::exchange(rawMovementAxis, signsOf(value));
}

void playerInputManager::overrideInputValues(Vec2 newInputValues, bool overrideState)
{
    // Holds until this is called with false. A zero value with the state true keeps the character
    // standing.
    overrideInputAxisValue = newInputValues;
    overrideInputValuesActive = overrideState;
}

void playerInputManager::setManuaInputValues(Vec2 newMovementInputValues, Vec2 newMouseInputValues)
{
    manualMovementHorizontalInput = newMovementInputValues.x;
    manualMovementVerticalInput = newMovementInputValues.y;
    manualMouseHorizontalInput = newMouseInputValues.x;
    manualMouseVerticalInput = newMouseInputValues.y;
    // Setting values is what switches manual control on.
    manualControlActive = true;
}

Vec2 playerInputManager::getPlayerMovementAxis() const
{
    return inputEnabled && !ignoreAllAxisInput ? getPlayerMovementAxisWithoutCheckingEnabled() : Vec2::zero;
}

Vec2 playerInputManager::getPlayerRawMovementAxis() const
{
    return inputEnabled ? getPlayerRawMovementAxisWithoutCheckingEnabled() : Vec2::zero;
}

Vec2 playerInputManager::getPlayerMouseAxis() const
{
    return lookAxesBlocked() ? Vec2::zero : mouseAxis;
}

Vec2 playerInputManager::getPlayerMouseAxisFromSticks() const
{
    return lookAxesBlocked() ? Vec2::zero : mouseAxisFromSticks;
}

bool playerInputManager::lookAxesBlocked() const
{
    // Death stops the look unless the camera has been exempted, so a dead player's view can still
    // be turned.
    const bool blockedByDeath = playerIsDead && !ignorePlayerIsDeadOnCameraAxis;
    return !inputEnabled || inputPaused || ignoreAllAxisInput || blockedByDeath;
}

Vec2 playerInputManager::getPlayerMovementAxisWithoutCheckingEnabled() const
{
    // ignoreAllAxisInput is not tested here; getPlayerMovementAxis does that before it calls.
    return inputPaused || playerIsDead ? Vec2::zero : movementAxis;
}

Vec2 playerInputManager::getPlayerRawMovementAxisWithoutCheckingEnabled() const
{
    return inputPaused || ignoreAllAxisInput || playerIsDead ? Vec2::zero : rawMovementAxis;
}

Vec2 playerInputManager::getRealMovementAxisInput() const
{
    // These names carry no player number, unlike the gamepad's, which end in the player's ID.
    return axisPair(horizontalString, verticalString);
}

Vec2 playerInputManager::getRealMouseAxisInput() const
{
    return axisPair(mouseXString, mouseYString);
}

Vec2 playerInputManager::getRealMouseRawAxisInput() const
{
    return rawAxisPair(mouseXString, mouseYString);
}

Vec2 playerInputManager::getRealMovementGamepadAxisInput() const
{
    return axisPair(horizontalXPlayerIDString, vertircalYPlayerIDString);
}

Vec2 playerInputManager::getRealMouseGamepadAxisInput() const
{
    return axisPair(mouseXPlayerIDString, mouseYPlayerIDString);
}

Vec2 playerInputManager::getRealMovementAxisInputAnyType() const
{
    // Relies on the device flags from the last readAxes. Touch comes first, and its value is
    // returned without the touch sensitivity.
    if (usingTouchControls) return valueOf(touchMovementControl);
    if (!usingGamepad) return getRealMovementAxisInput();
    return getRealMovementGamepadAxisInput() + (allowKeyboardAndGamepad ? getRealMovementAxisInput() : Vec2::zero);
}

}
