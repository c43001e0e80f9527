/*
 * Tells whether an action is pressed, held or released on touch, gamepad or keyboard.
 * checkPlayerInputButtonFromMultiAxesList() picks the device: touch controls rule out the rest,
 * and the gamepad is asked before the keyboard. The touch and keyboard tests get their action from
 * findUsableAction(), which turns away bad indices and disabled entries. Lookups by name skip that
 * filter and work on multiAxesList directly.
 */
#include "core/utilities/TVN_Utils.h"
#include "input/actions/inputManager.h"
#include "input/actions/internal/buttonState.h"
#include "input/touch/touchButtonListener.h"
#include "input/touch/touchJoystick.h"

namespace Torvane {
namespace {

// Looks at all fingers on the screen, not at the one that touches a given button.
bool anyFingerIs(TouchPhase phase)
{
    for (int index = 0; index < touchJoystick::fingerCount(); ++index)
        if (touchJoystick::finger(index).phase == phase) return true;
    return false;
}

}

bool inputManager::checkPlayerInputButtonFromMultiAxesList(int multiAxesIndex, int axesIndex, buttonType type,
                                                           int controllerNumber, bool canBeUsedOnPausedGame,
                                                           bool useOnlyKeyboard)
{
    if (usingTouchControls) return getTouchButtonFromMultiAxesList(multiAxesIndex, axesIndex, type);

    // useOnlyKeyboard passes over this whole block, including the line that can shut the keyboard
    // out.
    if (!useOnlyKeyboard && !isKeyboardTheOnlyDevice()) {
        if (usingGamepad && getJoystickButtonFromMultiAxesList(multiAxesIndex, axesIndex, type, controllerNumber,
                                                               canBeUsedOnPausedGame)) {
            noteActionFrom(false, controllerNumber);
            return true;
        }
        // With a gamepad in use, usingKeyBoard off and mixing not allowed, a gamepad miss ends the
        // test here even if the key is down.
        if (!usingKeyBoard && !allowKeyboardAndGamepad) return false;
    }

    if (!getKeyboardButtonFromMultiAxesList(multiAxesIndex, axesIndex, type, canBeUsedOnPausedGame)) return false;
    noteActionFrom(true, controllerNumber);
    return true;
}

void inputManager::noteActionFrom(bool keyboard, int controllerNumber)
{
    // Both flags are read before the last call passes on the new device, so an event is raised
    // only when the flag for that device was not already set.
    if (keyboard && !lastKeyPressedOnKeyboard) TVN_Utils::eventOnPressingKeyboardInput(controllerNumber);
    if (!keyboard && !lastButtonPressedOnGamepad) TVN_Utils::eventOnPressingGamepadInput(controllerNumber);
    checkButtonPressedOnGamepadOrKeyboard(keyboard);
}

bool inputManager::blocksDevices(bool canBeUsedOnPausedGame) const
{
    // A caller can lift the block of a pause, but not that of the touch controls.
    return (gameManagerPaused && !canBeUsedOnPausedGame) || touchControlsExcludeDevices();
}

// The list keeps ownership, and loading a bindings file can replace the list, so do not hold the
// pointer across a load. A bad index, -1 included, gives null.
inputManager::Axes* inputManager::findAction(int multiAxesIndex, int axesIndex) const
{
    if (!multiAxesList.hasIndex(multiAxesIndex)) return nullptr;
    const auto& actions = multiAxesList[multiAxesIndex]->axes;
    return actions.hasIndex(axesIndex) ? actions[axesIndex].get() : nullptr;
}

inputManager::Axes* inputManager::findUsableAction(int multiAxesIndex, int axesIndex) const
{
    // Checks the recorded counts first, which also keeps multiAxesIndexList from being read with a
    // bad group index. findAction() then checks the list as it is now, whose size may differ from
    // those counts.
    const bool wasLoaded = multiAxesIndex >= 0 && multiAxesIndex < numberOfMultiAxes && axesIndex >= 0 &&
                           axesIndex < multiAxesIndexList[multiAxesIndex];
    Axes* action = wasLoaded ? findAction(multiAxesIndex, axesIndex) : nullptr;
    if (!action) {
        // Only a missing action is warned of; a disabled one gives null silently.
        if (showMissingInputWarningMessagesEnabled) warnOfMissingAction(multiAxesIndex);
        return nullptr;
    }
    return multiAxesList[multiAxesIndex]->currentlyActive && action->actionEnabled ? action : nullptr;
}

void inputManager::warnOfMissingAction(int multiAxesIndex) const
{
    constexpr std::string_view check = "\n Please, check the Player Input Manager to configure properly this group of "
                                       "actions according to the settings in the main custom Input Manager of TVN";
    constexpr std::string_view update = "\n Use the Update Input List button on Player Input Manager and make sure to "
                                        "remove any removed action from it where the Axe field appears as empty.\n\n";
    // The order of the cases protects the last one, which reads the group's name. With 5 groups
    // recorded and 3 in the list, index 3 stops at the second case and index 2 reaches the third.
    if (multiAxesIndex < 0) {
        Log::warning("WARNING: The input manager is trying to access to a multi axes which has changed or has been "
                     "removed.  {}{}",
                     check, update);
    } else if (multiAxesIndex >= Math::min(numberOfMultiAxes, multiAxesList.size())) {
        Log::warning("WARNING: The input manager is trying to access to an action which has changed or has been "
                     "removed.  {}.{}",
                     check, update);
    } else {
        Log::warning("WARNING: The input manager is trying to access to an action which has changed or has been "
                     "removed in the Group of actions called {} {}{}",
                     multiAxesList[multiAxesIndex]->axesName, check, update);
    }
}

Ref<touchButtonListener> inputManager::touchButtonOf(const Axes& action) const
{
    const int index = action.currentTouchButtonIndex;
    // Panel 0 means that no touch button is bound. A negative index gets past this line and is
    // stopped by hasIndex() below.
    const bool bound = action.touchButtonPanelIndex >= 1 && index < numberOfTouchControls;
    return bound && touchButtonList.hasIndex(index) ? touchButtonList[index] : nullptr;
}

bool inputManager::getTouchButtonFromMultiAxesList(int multiAxesIndex, int axesIndex, buttonType type)
{
    if (gameManagerPaused || !usingTouchControls) return false;

    const Axes* action = findUsableAction(multiAxesIndex, axesIndex);
    const Ref<touchButtonListener> button = action ? touchButtonOf(*action) : nullptr;
    if (!button) return false;

    if (type == buttonType::getKey)
        return button->pressed && (anyFingerIs(TouchPhase::Stationary) || anyFingerIs(TouchPhase::Moved));
    if (type == buttonType::getKeyDown) return button->pressedDown && anyFingerIs(TouchPhase::Began);
    // The mouse wheel types have no touch counterpart and end up false here.
    return type == buttonType::getKeyUp && button->pressedUp && anyFingerIs(TouchPhase::Ended);
}

// Tests the position of the fingers against the button's rectangle. It does not look at the
// button's pressed flags or at a pause.
bool inputManager::isTouchButtonUnderAFinger(int multiAxesIndex, int axesIndex) const
{
    if (!usingTouchControls) return false;
    const Axes* action = findUsableAction(multiAxesIndex, axesIndex);
    const Ref<touchButtonListener> button = action ? touchButtonOf(*action) : nullptr;
    if (!button || !button->object()->activeInHierarchy()) return false;
    // If the transform is no RectTransform, the loop does not run and the answer is false.
    const Ref<RectTransform> rect = button->transform().as<RectTransform>();
    for (int index = 0; rect && index < touchJoystick::fingerCount(); ++index) {
        const Touch touch = touchJoystick::finger(index);
        // A lifted or cancelled finger can still be listed, and must not count as resting on the
        // button.
        const bool down = touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled;
        if (down && rect->containsScreenPoint(touch.position)) return true;
    }
    return false;
}

bool inputManager::getKeyboardButtonFromMultiAxesList(int multiAxesIndex, int axesIndex, buttonType type,
                                                      bool canBeUsedOnPausedGame)
{
    if (blocksDevices(canBeUsedOnPausedGame)) return false;

    const Axes* action = findUsableAction(multiAxesIndex, axesIndex);
    if (!action) return false;

    // The wheel types ignore the action's key: any usable action asked with them answers to the
    // wheel. A scroll of 0 is neither direction.
    if (type == buttonType::negMouseWheel) return Input::axis("Mouse ScrollWheel") < 0;
    if (type == buttonType::posMouseWheel) return Input::axis("Mouse ScrollWheel") > 0;
    if (!isKeyInState(action->key, type)) return false;

    if (showKeyboardPressed) Log::info("{}{}", keyLabel(type), keyCodeName(action->key));
    if (showKeyboardPressedAction) {
        Log::info("{}{}",
                  labelFor(type, "Action Name On Key: ", "Action Name On Key Down: ", "Action Name On Key Up: "),
                  action->Name);
    }
    return true;
}

// Asks touch or keyboard and gamepad alike, in spite of its name. It uses findAction(), so
// currentlyActive and actionEnabled are not checked here. Names match without regard to case.
bool inputManager::isKeyboardButtonPressed(int controllerNumber, std::string_view multiAxesName,
                                           std::string_view axesName)
{
    const int groupIndex = multiAxesList.findIndex(
        [&](const auto& group) { return Strings::equalIgnoringCase(group->axesName, multiAxesName); });
    if (groupIndex < 0) return false;

    const int actionIndex = multiAxesList[groupIndex]->axes.findIndex(
        [&](const auto& entry) { return Strings::equalIgnoringCase(entry->Name, axesName); });
    // An action name that was not found arrives as -1 and comes back as null.
    const Axes* action = findAction(groupIndex, actionIndex);
    if (!action) return false;

    if (usingTouchControls) {
        const Ref<touchButtonListener> button = touchButtonOf(*action);
        return button && button->pressed;
    }
    if (Input::key(action->key)) return true;

    const joystickButtons button = action->joystickButton;
    // hasGamepad() must pass before the list is read below, where controller 1 is entry 0. None is
    // ruled out because it stands for no button.
    if (isKeyboardTheOnlyDevice() || !usingGamepad || button == joystickButtons::None || !hasGamepad(controllerNumber))
        return false;
    // Buttons that are really axes have no key to query, so their axis value decides.
    if (isAxisButton(button))
        return getAxisValue(controllerNumber, button, groupIndex, actionIndex, buttonType::getKey);
    return Input::key(gamepadList[controllerNumber - 1]->joystickButtonStringList[static_cast<int>(button)]);
}

// The first group that has the action wins, so a name used in two groups gives the earlier one's
// button. An unknown name gives an empty string and a warning.
std::string inputManager::getButtonKey(std::string_view actionName) const
{
    for (const auto& group : multiAxesList) {
        const Shared<Axes> action = group->axes.findByName(actionName);
        if (!action) continue;

        // The keyboard text also serves an action with no gamepad button, even while gamepad names
        // are wanted.
        if (!namesGamepadButtons() || action->joystickButton == joystickButtons::None) return action->keyButton;
        return std::string(joystickButtonName(action->joystickButton));
    }
    Log::warning("WARNING: no input key found for the action called {}", actionName);
    return {};
}

std::string inputManager::getKeyPressed(buttonType type, bool canBeUsedOnGamePaused) const
{
    if (blocksDevices(canBeUsedOnGamePaused)) return {};

    // With several keys in the asked state, the one that comes first in validKeyCodes is returned.
    for (KeyCode key : validKeyCodes)
        if (isKeyInState(key, type)) return std::string(keyCodeName(key));
    return {};
}

std::string_view inputManager::joystickButtonName(joystickButtons button)
{
    // This is the same name that changeGamepadKeyValue() reads back, so renaming an enumerator
    // changes both.
    return enumName(button);
}

}
