/*
 * Collects the touch buttons on the first player's panels and ties the action map to them by name,
 * so that indices can be worked out again after a change. Data runs from getTouchButtonList, which
 * fills touchButtonsInfoList, to the name lists and then to the indices stored in the actions. An
 * action holds its touch binding both as names and as indices, and the names are what counts. The
 * removal methods therefore unbind actions first, then shorten the lists, then refresh. The rest
 * edits the groups of actions and writes a text listing of them.
 */
#include "input/actions/inputManager.h"
#include "input/player/playerInputManager.h"
#include "input/showing.h"
#include "input/touch/touchButtonListener.h"
#include "ui/menus/menuPause.h"

namespace Torvane {
namespace {

// The names must go together with the indices: updateTouchButtonList derives the indices from the
// names, and it leaves an action alone only when both names are empty.
void unbindTouchButton(inputManager::Axes& action)
{
    action.touchButtonPanelIndex = 0;
    action.touchButtonIndex = 0;
    action.touchButtonPanel.clear();
    action.touchButtonName.clear();
}

void remindOfBindings(std::string_view removed)
{
    Log::info("{} was removed from the action map: update the players' bindings", removed);
}

}

// Collects once and does nothing while the registry has entries. The second test keeps
// updateTouchButtonList away from an empty registry, where each bound action would be set back to
// panel 0 with a warning.
void inputManager::requireTouchRegistry()
{
    if (!touchButtonsInfoList.empty()) return;

    getTouchButtonList();
    if (!touchButtonsInfoList.empty()) refreshTouchRegistry();
}

void inputManager::getTouchButtonListString()
{
    getTouchButtonList();
    refreshTouchRegistry();
    Log::info("Touch panels and buttons stored properly");
}

// Derives everything from touchButtonsInfoList without searching the panels again, so a panel or
// button that was just removed stays removed.
void inputManager::refreshTouchRegistry()
{
    updateTouchButtonListString();
    updateTouchButtonList();
}

// Both lists are cleared before the player is looked up, so without a player the registry ends up
// empty rather than stale.
void inputManager::getTouchButtonList()
{
    refreshPlayerList();
    touchButtonsInfoList.clear();
    touchButtonList.clear();
    if (playerInputManagerList.empty() || !playerInputManagerList.first()) return;

    const Ref<playerInputManager> player = playerInputManagerList.first();
    for (const auto& panel : player->getTouchPanelsList()) {
        const auto entry = share(touchButtonsInfo{.Name = panel->Name});
        // A panel without a touchPanel still gets its entry, with no buttons, which keeps the
        // entries in step with the player's list of panels.
        if (panel->touchPanel)
            entry->touchButtonList = panel->touchPanel->getComponentsInChildren<touchButtonListener>(Inactive::include);
        for (Ref<touchButtonListener> button : entry->touchButtonList) button->setButtonIconComponent();
        touchButtonsInfoList.add(entry);
        touchButtonList.addAll(entry->touchButtonList);
    }

    showIfPresent(player->getTouchPanel(), isUsingTouchControlsOnGameManager());
    if (pauseManager) pauseManager->updateTouchButtonsComponents();
}

// "None" takes position 0 of touchButtonListString, so the panel at index 0 of
// touchButtonsInfoList is found at 1 there. touchButtonsStringInfoList has no such entry and
// shares its indices with touchButtonsInfoList.
void inputManager::updateTouchButtonListString()
{
    touchButtonListString = {"None"};
    touchButtonsStringInfoList.clear();
    for (const auto& panel : touchButtonsInfoList) {
        touchButtonListString.add(panel->Name);
        const auto names = share(touchButtonsStringInfo{.Name = panel->Name});
        // A null button keeps its place as an empty name, otherwise the names after it would no
        // longer match the button indices.
        for (Ref<touchButtonListener> button : panel->touchButtonList)
            names->touchButtonListString.add(button ? button->name() : "");
        touchButtonsStringInfoList.add(names);
    }
}

void inputManager::updateTouchButtonList()
{
    for (const auto& group : multiAxesList) {
        for (const auto& action : group->axes) {
            // An action with just one of the two names goes on, and is reported below if that does
            // not lead to a button.
            if (action->touchButtonPanel.empty() && action->touchButtonName.empty()) continue;

            const int panel = getTouchPanelIndexByName(action->touchButtonPanel);
            const int button = getTouchButtonIndexByName(panel, action->touchButtonName);
            // The panel is stored one higher because 0 means none: panel 2 with button 3 is stored
            // as 3 and 3. If the button is not found both become 0, but the names stay, so a later
            // refresh can still restore the binding.
            action->touchButtonPanelIndex = button < 0 ? 0 : panel + 1;
            action->touchButtonIndex = Math::max(button, 0);
            if (button < 0) {
                Log::warning("WARNING: The action {} uses the touch button {} of the panel {}, which does not exist",
                             action->Name, action->touchButtonName, action->touchButtonPanel);
            }
        }
    }
}

void inputManager::removeTouchPanel(int index)
{
    if (!touchButtonsInfoList.hasIndex(index)) return;

    // Has to run while the stored indices still refer to the old order. Removing panel 1 unbinds
    // the actions that store 2; an action storing 3 is then found by name at panel 1 and gets 2
    // from the refresh.
    for (const auto& group : multiAxesList)
        for (const auto& action : group->axes)
            if (action->touchButtonPanelIndex == index + 1) unbindTouchButton(*action);

    for (Ref<touchButtonListener> button : touchButtonsInfoList[index]->touchButtonList) touchButtonList.remove(button);
    touchButtonsInfoList.removeAt(index);
    refreshTouchRegistry();
}

void inputManager::removeTouchButton(int panelIndex, int buttonIndex)
{
    if (!touchButtonsInfoList.hasIndex(panelIndex)) return;
    auto& buttons = touchButtonsInfoList[panelIndex]->touchButtonList;
    if (!buttons.hasIndex(buttonIndex)) return;

    // Button index 0 also occurs in unbound actions, but their panel index is 0 and panelIndex + 1
    // is at least 1, so they do not match.
    for (const auto& group : multiAxesList)
        for (const auto& action : group->axes)
            if (action->touchButtonPanelIndex == panelIndex + 1 && action->touchButtonIndex == buttonIndex)
                unbindTouchButton(*action);

    // The flat list goes first, because the button is looked up through its position in the
    // panel's list, which the next line gives to its successor.
    touchButtonList.remove(buttons[buttonIndex]);
    buttons.removeAt(buttonIndex);
    refreshTouchRegistry();
}

int inputManager::getTouchPanelIndexByName(std::string_view panelName) const
{
    return touchButtonsInfoList.indexOfName(panelName);
}

// An index outside the list gives -1, so updateTouchButtonList can pass on the result of the panel
// lookup untested. Null buttons are passed over.
int inputManager::getTouchButtonIndexByName(int panelIndex, std::string_view buttonName) const
{
    if (!touchButtonsInfoList.hasIndex(panelIndex)) return -1;
    return touchButtonsInfoList[panelIndex]->touchButtonList.findIndex(
        [&](const auto& button) { return button && button->name() == buttonName; });
}

int inputManager::getAxesListIndexByName(std::string_view groupName) const
{
    return multiAxesList.findIndex([&](const auto& group) { return group->axesName == groupName; });
}

void inputManager::addNewAxesList()
{
    multiAxesList.add(share(multiAxes{.axesName = "New Axes List"}));
}

void inputManager::addNewAxe(int multiAxesIndex)
{
    if (!multiAxesList.hasIndex(multiAxesIndex)) return;
    multiAxesList[multiAxesIndex]->axes.add(share(Axes{.Name = "New Action", .joystickButton = joystickButtons::None}));
}

// The groups behind the removed one move down by one index, and bindings such as those of
// inputActionManager refer to groups by index, hence the reminder.
void inputManager::removeAxesList(int index)
{
    if (!multiAxesList.hasIndex(index)) return;

    remindOfBindings(multiAxesList[index]->axesName);
    multiAxesList.removeAt(index);
}

void inputManager::removeAxesElement(int multiAxesIndex, int axesIndex)
{
    // A result here also means that both indices are in range, which the removal below relies on.
    const Axes* action = findAction(multiAxesIndex, axesIndex);
    if (!action) return;

    remindOfBindings(action->Name);
    multiAxesList[multiAxesIndex]->axes.removeAt(axesIndex);
}

// Each flag switches off the other device's column. With neither set both columns appear, and with
// both set only the action names remain.
void inputManager::showCurrentInputActionList(bool showOnlyKeys, bool showOnlyJoystick)
{
    listActions(!showOnlyJoystick, !showOnlyKeys, [](const Axes&) { return true; });
}

void inputManager::showCurrentInputActionListByKeyFilter()
{
    const bool withKeys = true, withJoystick = false;
    listActions(withKeys, withJoystick, [&](const Axes& action) { return action.key == actionKeyToFilter; });
}

void inputManager::showCurrentInputActionListByJoystickFilter()
{
    const bool withKeys = false, withJoystick = true;
    listActions(withKeys, withJoystick,
                [&](const Axes& action) { return action.joystickButton == joystickButtonToFilter; });
}

// Group headings are written even when no action in the group is wanted, and the header counts all
// groups but only the listed actions. Two groups with one match between them give "2 groups, 1
// actions".
void inputManager::listActions(bool withKeys, bool withJoystick, const std::function<bool(const Axes&)>& wanted)
{
    std::string listing;
    int actionCount = 0;
    for (const auto& group : multiAxesList) {
        listing += "\n" + group->axesName + "\n";
        for (const auto& action : group->axes) {
            if (!wanted(*action)) continue;

            ++actionCount;
            listing += "  " + action->Name;
            if (withKeys) listing += fmt::format(", key {}", keyCodeName(action->key));
            if (withJoystick) listing += fmt::format(", gamepad {}", joystickButtonName(action->joystickButton));
            listing += "\n";
        }
    }
    currentInputActionListText = fmt::format("{} groups, {} actions\n{}", multiAxesList.size(), actionCount, listing);
}

}
