/*
 * Keeps the list of connected gamepads and answers whether the gamepad button of an action is
 * held, pressed or released. watchGamepads compares the device names, and buildGamepadList makes a
 * new list when the number of gamepads changes. A query enters through
 * getJoystickButtonFromMultiAxesList: ordinary buttons are looked up by name, while triggers and
 * D-pad directions go through getAxisValue to testAxisButton, which needs the flags stored per
 * gamepad and action. Those flags are laid out like multiAxesList, so the same group and action
 * indices serve both. Player numbers start at 1 and list positions at 0.
 */
#include "input/actions/inputManager.h"
#include "input/actions/internal/buttonState.h"
#include "input/gamepad/JoystickData.h"

namespace Torvane {
namespace {

using axisFlags = inputManager::gamepadAxisInfo;

// Button numbers 0 to 19 get a name; for others gamepadButtonString returns an empty text.
constexpr int buttonNamesPerGamepad = 20;

/// How a trigger or a direction of the D-pad is read as a button.
struct AxisButton {
    int axis;  ///< In `axisButtonStringList`.
    float pressedSide;
    bool axisFlags::*releaseDue;
    bool axisFlags::*down;
};

/// In the order of `joystickButtons`, from `LeftDPadX` on. Up is the D-pad's negative side.
constexpr AxisButton axisButtons[] = {
    {2, -1, &axisFlags::usingDPadXNegative, &axisFlags::DPadXNegativeDown},
    {2, 1, &axisFlags::usingDPadXPositive, &axisFlags::DPadXPositiveDown},
    {3, -1, &axisFlags::usingDPadYNegative, &axisFlags::DPadYNegativeDown},
    {3, 1, &axisFlags::usingDPadYPositive, &axisFlags::DPadYPositiveDown},
    {0, 1, &axisFlags::usingLeftTrigger, &axisFlags::leftTriggerDown},
    {1, 1, &axisFlags::usingRightTrigger, &axisFlags::rightTriggerDown},
};

// getKey only looks at the axis, while the other two types also change the flags, so each event is
// reported once. For a left trigger reading 0, 0.4, 0.7 and 0, successive getKeyDown tests give
// false, true, false and false, and a getKeyUp test at the last 0 gives true once.
bool testAxisButton(const AxisButton& button, float value, axisFlags& flags, inputManager::buttonType type)
{
    using enum inputManager::buttonType;
    // The product is positive only on the button's own side: D-pad left has side -1, so a reading
    // of -1 gives 1 and counts, while a reading of 1 gives -1 and does not.
    const bool pressed = value * button.pressedSide > 0;
    if (type == getKey) return pressed;

    if (type == getKeyDown) {
        // The state is stored on unpressed readings too; without that the flag would stay set and
        // a second press would go unnoticed.
        const bool wasDown = std::exchange(flags.*button.down, pressed);
        if (!pressed || wasDown) return false;
        flags.*button.releaseDue = true;
        return true;
    }
    // The exchange stands last, so the pending release is used up only by a getKeyUp test that
    // finds the axis at 0.
    return type == getKeyUp && value == 0 && std::exchange(flags.*button.releaseDue, false);
}

Shared<inputManager::gamepadInfo> describeGamepad(int number, const std::string& name,
                                                  const List<Shared<inputManager::multiAxes>>& groups)
{
    // The flag records are created in the order of the groups and their actions, since axisInfo
    // finds them by those indices alone.
    const auto gamepad = share(inputManager::gamepadInfo{.gamepadNumber = number, .gamepadName = name});
    for (const auto& group : groups) {
        const auto groupFlags = share(inputManager::multiGamepadAxisInfo{.Name = group->axesName});
        for (const auto& action : group->axes)
            groupFlags->gamepadAxisInfoList.add(share(axisFlags{.Name = action->Name}));
        gamepad->multiGamepadAxisInfoList.add(groupFlags);
    }
    for (int button = 0; button < buttonNamesPerGamepad; ++button)
        gamepad->joystickButtonStringList.add(JoystickData::buttonString(number, button));
    // The order must match the axis numbers in axisButtons, from 0 for the left trigger to 3 for
    // the vertical D-pad axis. Gamepad 1 gets "Left Trigger 1" and "DPad X1".
    for (const char* axis : {"Left Trigger ", "Right Trigger ", "DPad X", "DPad Y"})
        gamepad->axisButtonStringList.add(axis + toText(number));
    return gamepad;
}

}

// Numbers follow the list size before each addition, so the first gamepad is 1. Rebuilding
// replaces all flag records, and with them any release still due.
void inputManager::buildGamepadList(const List<std::string>& names)
{
    gamepadList.clear();
    for (const std::string& gamepadName : names)
        gamepadList.add(describeGamepad(gamepadList.size() + 1, gamepadName, multiAxesList));

    numberOfGamepads = gamepadList.size();
    usingGamepad = numberOfGamepads > 0;
    usingKeyBoard = !usingGamepad;
}

// The names are compared once per checkConnectedGamepadRate. While the game is paused they are
// also compared on each call, as long as no gamepad is in use.
void inputManager::watchGamepads()
{
    const bool due = Time::now() > lastGamepadUpdateCheckTime + checkConnectedGamepadRate;
    if (due || gameManagerPaused) {
        // Compared first, so that a frame without news copies no names.
        const bool readNames = due || !usingGamepad;
        if (readNames && currentGamepadConnectedNameArray != Input::gamepadNames()) checkConnectedGamepads();
        lastGamepadUpdateCheckTime = Time::now();
        // Stands outside the name comparison because gamepadButtonString may have read the new
        // names already, in which case the comparison finds no difference.
        if (currentGamepadConnectedNameList.size() != numberOfGamepads)
            buildGamepadList(currentGamepadConnectedNameList);
    }

    // Must follow buildGamepadList, which switches the keyboard off as soon as there is a gamepad.
    if (allowKeyboardAndGamepad) usingKeyBoard = true;

    // Only the change between some gamepad and none matters from here on; a second gamepad does
    // not reload the menu.
    if (usingGamepad == previouslyUsingGamepad) return;
    previouslyUsingGamepad = usingGamepad;
    if (editInputMenuOpened) reloadInputMenu();
}

// The array stays unfiltered so that it can be compared with what Input reports. The list drops
// the entries for empty slots, and its size is the number of gamepads.
void inputManager::checkConnectedGamepads()
{
    currentGamepadConnectedNameArray = Input::gamepadNames();
    currentGamepadConnectedNameList = currentGamepadConnectedNameArray;
    currentGamepadConnectedNameList.removeIf([&](const std::string& entry) { return entry == emptyGamepadName; });
}

bool inputManager::getJoystickButtonFromMultiAxesList(int multiAxesIndex, int axesIndex, buttonType type,
                                                      int controllerNumber, bool canBeUsedOnPausedGame)
{
    // hasGamepad must come before the lookups below, which use the controller number as a list
    // position.
    if (blocksDevices(canBeUsedOnPausedGame) || !hasGamepad(controllerNumber)) return false;

    const Axes* action = findUsableAction(multiAxesIndex, axesIndex);
    if (!action || action->joystickButton == joystickButtons::None) return false;
    if (isAxisButton(action->joystickButton))
        return getAxisValue(controllerNumber, action->joystickButton, multiAxesIndex, axesIndex, type);

    const std::string_view button = gamepadButtonString(controllerNumber, action->joystickButton);
    if (button.empty() || !isKeyInState(button, type)) return false;

    if (showGamepadPressed) Log::info("{} {}{}", controllerNumber, keyLabel(type), button);
    printGamepadAction(controllerNumber, type, *action);
    return true;
}

// Without the dictionary the enum value is the button number itself; with it, the number depends
// on the name of the gamepad. The result points into the strings of gamepadList, so it must not be
// kept across a rebuild. Empty text means there is no such button.
std::string_view inputManager::gamepadButtonString(int playerNumber, joystickButtons button)
{
    int number = static_cast<int>(button);
    if (useMultipleGamepadDictionary) {
        if (currentGamepadConnectedNameArray.empty()) checkConnectedGamepads();
        if (currentGamepadConnectedNameArray.size() < playerNumber) return {};
        number = JoystickData::buttonNumber(JoystickData::register_default,
                                            currentGamepadConnectedNameArray[playerNumber - 1],
                                            static_cast<JoystickData::ButtonTypes>(button));
    }
    const List<std::string>& names = gamepadList[playerNumber - 1]->joystickButtonStringList;
    return names.hasIndex(number) ? std::string_view(names[number]) : std::string_view();
}

bool inputManager::getAxisValue(int numberPlayer, joystickButtons keyPressed, int multiAxesIndex, int axesIndex,
                                buttonType type)
{
    const Axes* action = findAction(multiAxesIndex, axesIndex);
    if (!action || !isAxisButton(keyPressed) || !hasGamepad(numberPlayer)) return false;

    const int number = static_cast<int>(keyPressed);
    // The distance from LeftDPadX is the row in the table: LeftDPadX itself gives row 0, the
    // negative side of axis 2. The isAxisButton test above keeps the row within the table.
    const AxisButton& button = axisButtons[number - static_cast<int>(joystickButtons::LeftDPadX)];
    const float value = Input::axis(gamepadList[numberPlayer - 1]->axisButtonStringList[button.axis]);
    if (!testAxisButton(button, value, axisInfo(numberPlayer, multiAxesIndex, axesIndex), type)) return false;

    if (showGamepadPressed) Log::info("{}-{}", number, numberPlayer);
    printGamepadAction(numberPlayer, type, *action);
    return true;
}

void inputManager::printGamepadAction(int playerNumber, buttonType type, const Axes& action) const
{
    if (!showGamepadPressedAction) return;
    Log::info("{}{}{}", playerNumber,
              labelFor(type, " Action On Key: ", " Action On Key Down: ", " Action On Key Up: "), action.Name);
}

// Answers for presses and releases only; getKey gives false even while the button is held.
bool inputManager::checkJoystickButton(std::string_view joystickString, buttonType type) const
{
    if (!usingGamepad || touchControlsExcludeDevices() || isKeyboardTheOnlyDevice()) return false;
    return type != buttonType::getKey && isKeyInState(joystickString, type);
}

// The const getters and the setters can share this because the lists hold shared pointers, so the
// record itself is not const. The caller must have made sure that the gamepad, group and action
// exist.
inputManager::gamepadAxisInfo& inputManager::axisInfo(int player, int group, int action) const
{
    return *gamepadList[player - 1]->multiGamepadAxisInfoList[group]->gamepadAxisInfoList[action];
}

}
