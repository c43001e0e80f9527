/*
 * Switches a player's on-screen controls and passes panel and action screen requests on to the
 * player's panel system. A change of control type runs down from the whole set to the touch panel,
 * the camera control and the movement control, where one setting decides between a stick and
 * buttons. The sticks and the panel system are optional links: each is tested before use, so a
 * player without them gets no effect, or an empty or false answer. The forwarding methods keep no
 * state here.
 */
#include "input/player/playerInputManager.h"
#include "input/showing.h"
#include "input/touch/playerInputPanelSystem.h"
#include "input/touch/touchJoystick.h"

namespace Torvane {

void playerInputManager::changeControlsType(bool state)
{
    enableOrDisableTouchControls(state);
    // The state is negated because the two displays exclude each other: true shows the touch
    // controls and turns the action screens off, false does the reverse.
    enableOrDisableScreenActionParent(!state);
}

void playerInputManager::enableOrDisableTouchControls(bool state)
{
    setTouchPanelActiveState(state);
    enableOrDisableTouchCameraControl(state);
    enableOrDisableTouchMovementJoystickForButtons(state);
}

void playerInputManager::setTouchPanelActiveState(bool state)
{
    showIfPresent(touchPanel, state);
}

void playerInputManager::enableOrDisableTouchCameraControl(bool state)
{
    if (touchCameraControl) touchCameraControl->object()->setActive(state);
}

// Acts on the stick whatever `usingTouchMovementJoystick` says. To respect that choice, go through
// `enableOrDisableTouchMovementJoystickForButtons`, which calls this with the choice already
// worked in.
void playerInputManager::enableOrDisableTouchMovementControl(bool state)
{
    if (touchMovementControl) touchMovementControl->object()->setActive(state);
}

void playerInputManager::enableOrDisableTouchMovementJoystickForButtons(bool state)
{
    // With `state` true, `usingTouchMovementJoystick` false and just the horizontal buttons in
    // use, the stick is hidden, the horizontal buttons show and the vertical ones do not. With
    // `state` false both conditions are false, so stick and buttons are hidden together, whichever
    // was in use.
    const bool showButtons = state && !usingTouchMovementJoystick;
    enableOrDisableTouchMovementControl(state && usingTouchMovementJoystick);
    showIfPresent(horizontalTouchMovementButtons, showButtons && useHorizontaTouchMovementButtons);
    showIfPresent(verticalTouchMovementButtons, showButtons && useVerticalTouchMovementButtons);
}

void playerInputManager::setOriginalTouchMovementInputState()
{
    usingTouchMovementJoystick = originalUsingTouchMovementJoystickValue;
    // Setting the flag alone changes nothing on screen, so the controls are shown anew here. The
    // argument is a fixed true: the movement controls appear even if they were hidden before the
    // call.
    enableOrDisableTouchMovementJoystickForButtons(true);
}

void playerInputManager::setJoystickColorVisibleState(bool state)
{
    // Both sticks get the setting whether or not they are showing, so the movement stick receives
    // it even while the buttons stand in for it.
    if (touchMovementControl) touchMovementControl->setJoystickColorVisibleState(state);
    if (touchCameraControl) touchCameraControl->setJoystickColorVisibleState(state);
}

bool playerInputManager::areTouchJoysticksPressed() const
{
    // A stick that is not linked counts as not pressed. The four movement buttons have their own
    // flags, which are not read here.
    return (touchMovementControl && touchMovementControl->touchJoystickIsPressed()) ||
           (touchCameraControl && touchCameraControl->touchJoystickIsPressed());
}

void playerInputManager::checkPanelsActiveOnGamepadOrKeyboard(bool checkKeyboard)
{
    if (mainPlayerInputPanelSystem) mainPlayerInputPanelSystem->checkPanelsActiveOnGamepadOrKeyboard(checkKeyboard);
    // Runs even for a player with no panel system, unlike the line before it.
    checkButtonPressedOnGamepadOrKeyboard(checkKeyboard);
}

List<Shared<touchPanelsInfo>> playerInputManager::getTouchPanelsList() const
{
    if (!mainPlayerInputPanelSystem) return {};
    return mainPlayerInputPanelSystem->getTouchPanelsList();
}

void playerInputManager::enableTouchPanelByName(std::string_view panelName)
{
    if (mainPlayerInputPanelSystem) mainPlayerInputPanelSystem->enableTouchPanelByName(panelName);
}

void playerInputManager::enableOrDisableTouchPanelByName(std::string_view panelName, bool state)
{
    if (mainPlayerInputPanelSystem) mainPlayerInputPanelSystem->enableOrDisableTouchPanelByName(panelName, state);
}

void playerInputManager::disableTouchPanelByName(std::string_view panelName)
{
    if (mainPlayerInputPanelSystem) mainPlayerInputPanelSystem->disableTouchPanelByName(panelName);
}

void playerInputManager::enableTouchPanelSchemeByName(std::string_view panelName)
{
    if (mainPlayerInputPanelSystem) mainPlayerInputPanelSystem->enableTouchPanelSchemeByName(panelName);
}

void playerInputManager::enablePreviousTouchPanelScheme()
{
    if (mainPlayerInputPanelSystem) mainPlayerInputPanelSystem->enablePreviousTouchPanelScheme();
}

void playerInputManager::enableOrDisableActionScreen(std::string_view actionScreenName)
{
    if (mainPlayerInputPanelSystem) mainPlayerInputPanelSystem->enableOrDisableActionScreen(actionScreenName);
}

void playerInputManager::enableOrDisableActionScreen(std::string_view actionScreenName, bool state)
{
    // The caller's state is passed along here, while the overload without one leaves the choice to
    // the panel system.
    if (mainPlayerInputPanelSystem) mainPlayerInputPanelSystem->enableOrDisableActionScreen(actionScreenName, state);
}

void playerInputManager::enableActionScreen(std::string_view actionScreenName)
{
    if (mainPlayerInputPanelSystem) mainPlayerInputPanelSystem->enableActionScreen(actionScreenName);
}

void playerInputManager::disableActionScreen(std::string_view actionScreenName)
{
    if (mainPlayerInputPanelSystem) mainPlayerInputPanelSystem->disableActionScreen(actionScreenName);
}

void playerInputManager::enablePreviousActionScreen()
{
    if (mainPlayerInputPanelSystem) mainPlayerInputPanelSystem->enablePreviousActionScreen();
}

void playerInputManager::enableSingleActionScreen(std::string_view actionScreenName)
{
    if (mainPlayerInputPanelSystem) mainPlayerInputPanelSystem->enableSingleActionScreen(actionScreenName);
}

void playerInputManager::enableOrDisableScreenActionParent(bool state)
{
    if (mainPlayerInputPanelSystem) mainPlayerInputPanelSystem->enableOrDisableScreenActionParent(state);
}

}
