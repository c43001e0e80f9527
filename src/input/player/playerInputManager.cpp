/*
 * Polls the player's action bindings every frame and fires the events of those whose button
 * matches, keeping apart the presses that belong to menus. onUpdate settles who owns a press,
 * fires releases that fell under a menu, polls the actions, reads the axes and applies the
 * overrides, in that order. Presses that reach the game are remembered in heldActions, which is
 * how a button let go while a menu was open still gets its release. Other methods switch groups
 * and actions by name, save and restore the groups' states, and at design time keep the bindings
 * in step with an action map through BindingTools.
 */
#include "input/player/playerInputManager.h"

#include "character/controller/playerController.h"
#include "input/actions/internal/bindingTools.h"
#include "platform/input/Input.h"
#include "platform/ui/Widgets.h"
#include "platform/ui/events/PointerEvent.h"

namespace Torvane {
namespace {

constexpr float initialInputWait = 0.4f;  ///< Seconds of game time, while the scene settles.
constexpr float enableDelay = 0.3f;

}

void playerInputManager::onCreate()
{
    if (!input) input = findInScene<inputManager>();
}

void playerInputManager::onStart()
{
    if (playerControllerManager) {
        // A keyboard-only player is made player 0 before the ID is read back, so both objects
        // agree on it.
        if (useOnlyKeyboard) playerControllerManager->setPlayerID(0);
        playerID = playerControllerManager->getPlayerID();
    }
    // Builds the gamepad's axis names, so it has to wait until the ID is settled.
    switchPlayerID(playerID);

    // The action map may have been made after the player.
    if (!input) input = findInScene<inputManager>();
    originalUsingTouchMovementJoystickValue = usingTouchMovementJoystick;
    usingTouchControls = isUsingTouchControls();
    // Polling stops at this count, so a group added later is not polled until it is raised.
    currentMultiAxesCount = multiAxesList.size();
    lastTimePlayStarted = Time::now();
}

void playerInputManager::switchPlayerID(int newID)
{
    playerID = newID;
    playerIDString = toText(playerID);
    // An ID of 2 puts "2" at the end of each name. Changing playerID without this method would
    // leave the names reading the former player's gamepad.
    horizontalXPlayerIDString = horizontalXString + playerIDString;
    vertircalYPlayerIDString = verticalYString + playerIDString;
    mouseXPlayerIDString = mouseXString + playerIDString;
    mouseYPlayerIDString = mouseYString + playerIDString;
}

void playerInputManager::onUpdate()
{
    // Nothing below runs during the wait, the overrides included. The flag then settles the
    // question for good.
    if (!initialInputWaitChecked && Time::now() <= lastTimePlayStarted + initialInputWait) return;
    initialInputWaitChecked = true;

    // Refreshed even while input is off, because the axis getters test it whenever they are asked.
    playerIsDead = playerControllerManager && playerControllerManager->isPlayerDead();
    // While this is skipped the stored axes keep their last values, and the getters are what
    // return zero for disabled input.
    if (input && inputEnabled && !ignorePlayerActionsInput) {
        // Must be fresh before inputTakenByAMenu is asked, which reads it.
        gameManagerPaused = input->isGameManagerPaused();
        // A frame after the menu lets go, so that what it held (the weapons' busy flag) is free again.
        const bool taken = inputTakenByAMenu();
        // The A that pressed a panel's OK does not jump as well, nor the click on it shoot or punch, nor the D-pad that
        // moved between its buttons change the view. A button takes its click as the mouse comes up, so the click's
        // press, made over it while the panel holds the input, is the panel's too.
        pressTakenByTheMenus =
            (takenAtLastFrameEnd && !taken) || Widgets::tookPressThisFrame() || (taken && clickedOnAWidget());
        // Say a menu is open in frame 1 and shut in frame 2: frame 2 only marks the release as
        // due, and frame 3 fires it, before any new press is polled. If a menu opens again in
        // frame 3, nothing fires, and the held actions wait for that one to shut.
        if (releaseDue && !taken) releaseWhatWasLetGoUnderAMenu();
        releaseDue = takenWhenLastPolled && !taken;
        takenWhenLastPolled = taken;
        // Pausing the actions does not stop the axes below from being read; their getters test the
        // pause for themselves.
        if (!inputPaused && !ignoreAllActionsInput) pollActions();
        readAxes();
    }
    // Stands outside the block above, so a character can be driven while its input is off. It has
    // to follow readAxes, which would overwrite the replaced values.
    if (!ignoreOverrideInput) applyOverrides();
}

void playerInputManager::onLateUpdate()
{
    // Late in the frame, so that a menu which shuts between here and the next onUpdate still
    // claims the press that shut it.
    takenAtLastFrameEnd = inputTakenByAMenu();
}

void playerInputManager::pollActions()
{
    // The count is the one taken at the start. Testing the list's size too keeps the index inside
    // a list that has since become shorter.
    for (int index = 0; index < currentMultiAxesCount && index < multiAxesList.size(); ++index) {
        const Shared<multiAxes> group = multiAxesList[index];
        // While input is avoided, only groups marked as usable then go on.
        const bool avoided = avoidInputActive && !group->canUseInputOnPlayerPaused;
        // A true ignoreCheckInputActive leaves the group out, even when it is active.
        if (!avoided && group->currentlyActive && !group->ignoreCheckInputActive) pollGroup(*group);
    }
}

void playerInputManager::pollGroup(const multiAxes& group)
{
    for (int index = 0; index < group.axesCount && index < group.axes.size(); ++index) {
        const Axes& action = *group.axes[index];
        // While inputCurrentlyActive is false, only the actions allowed in a paused game are
        // tested.
        if (!action.actionEnabled || !(inputCurrentlyActive || action.canBeUsedOnPausedGame)) continue;
        if (!input->checkPlayerInputButtonFromMultiAxesList(group.multiAxesStringIndex, action.axesStringIndex,
                                                            action.buttonPressType, playerID,
                                                            action.canBeUsedOnPausedGame, useOnlyKeyboard))
            continue;
        // Tested all the same: a D-pad's or a trigger's press is reported by its first test.
        if (pressTakenByTheMenus && action.buttonPressType == inputManager::buttonType::getKeyDown) continue;

        if (showDebugActions) Log::info(action.Name);
        // Asked before the event, which may itself open a menu. Comparing before and after is how
        // noteHeldOrLetGo recognises that.
        const bool takenBefore = inputTakenByAMenu();
        action.buttonEvent();
        noteHeldOrLetGo(action, takenBefore);
    }
}

bool playerInputManager::inputTakenByAMenu() const
{
    return gameManagerPaused || usingPlayerMenu;
}

bool playerInputManager::clickedOnAWidget()
{
    // The three mouse buttons only, as the pointer asked about is the mouse's.
    const bool pressed =
        Input::keyDown(KeyCode::Mouse0) || Input::keyDown(KeyCode::Mouse1) || Input::keyDown(KeyCode::Mouse2);
    return pressed && Widgets::isPointerOverWidget(PointerEvent::mouseId);
}

void playerInputManager::noteHeldOrLetGo(const Axes& action, bool takenBefore)
{
    // A press and its release are separate bindings of one action, so they are matched by group
    // and name, not by address.
    const auto sameAction = [&](const Axes* held) {
        return held->multiAxesStringIndex == action.multiAxesStringIndex && held->Name == action.Name;
    };
    // The press that opened a menu (the weapons wheel's) is the menu's, and so is its release.
    const bool opensAMenu = !takenBefore && inputTakenByAMenu();
    if (action.buttonPressType == inputManager::buttonType::getKeyDown) {
        // An action with several press bindings is entered once. The list holds plain pointers, so
        // a binding must outlive its entry.
        if (!opensAMenu && !heldActions.any(sameAction)) heldActions.add(&action);
    } else if (action.buttonPressType == inputManager::buttonType::getKeyUp && !takenBefore) {
        // A release under an open menu reached a game that took no input; it fires again once the menu shuts.
        heldActions.removeIf(sameAction);
    }
}

void playerInputManager::releaseWhatWasLetGoUnderAMenu()
{
    // Works on a copy, because actions still held are put back into heldActions during the loop.
    // With Fire let go and Aim still down, Fire's releases are fired and the list ends with Aim
    // alone.
    const List<const Axes*> held = heldActions;
    heldActions.clear();
    for (const Axes* pressed : held) {
        bool stillHeld = false;
        List<const Axes*> releases;
        for (const Shared<multiAxes>& group : multiAxesList)
            for (const Shared<Axes>& binding : group->axes) {
                // Looks for the release bindings of the pressed action, wherever in the list they
                // stand. Whether their group or action is switched on is not asked, so something
                // switched off meanwhile still gets its release.
                if (binding->buttonPressType != inputManager::buttonType::getKeyUp ||
                    binding->multiAxesStringIndex != pressed->multiAxesStringIndex || binding->Name != pressed->Name)
                    continue;
                // Gathered first and fired after both loops, so no event runs while the bindings
                // are being walked.
                releases.add(&*binding);
                // The binding's own group index is its place in this list; the map knows the group by its place
                // there, which the group holds.
                stillHeld = stillHeld ||
                            input->checkPlayerInputButtonFromMultiAxesList(
                                group->multiAxesStringIndex, binding->axesStringIndex,
                                inputManager::buttonType::getKey, playerID, true, useOnlyKeyboard) ||
                            input->isTouchButtonUnderAFinger(group->multiAxesStringIndex, binding->axesStringIndex);
            }
        // One binding still down is enough to keep the action held. Its release then comes through
        // pollGroup in the usual way.
        if (stillHeld) {
            heldActions.add(pressed);
            continue;
        }
        // An action with no release binding simply drops out of the list here.
        for (const Axes* release : releases) release->buttonEvent();
    }
}

bool playerInputManager::checkPlayerInputButtonFromMultiAxesList(int multiAxesIndex, int axesIndex,
                                                                 inputManager::buttonType type,
                                                                 bool canBeUsedOnPausedGame)
{
    // A direct question is refused in more cases than polling is: a dead player gets false as
    // well.
    if (!input || !inputEnabled || inputPaused || ignoreAllActionsInput || playerIsDead) return false;
    return input->checkPlayerInputButtonFromMultiAxesList(multiAxesIndex, axesIndex, type, playerID,
                                                          canBeUsedOnPausedGame, useOnlyKeyboard);
}

bool playerInputManager::checkPlayerInputButtonWithoutEvents(int multiAxesStringIndex, int axesStringIndex,
                                                             inputManager::buttonType buttonType)
{
    // Passes false for the paused game, so this asks about play only.
    return checkPlayerInputButtonFromMultiAxesList(multiAxesStringIndex, axesStringIndex, buttonType, false);
}

bool playerInputManager::isKeyboardButtonPressed(std::string_view multiAxesName, std::string_view axesName)
{
    return input && input->isKeyboardButtonPressed(playerID, multiAxesName, axesName);
}

std::string playerInputManager::getButtonKey(std::string_view buttonName) const
{
    return input ? input->getButtonKey(buttonName) : std::string();
}

int playerInputManager::checkNumberInput(int numberAmount) const
{
    if (!Input::anyKeyDown()) return -1;

    // Returns the place in the key list, not the digit on the key. With numberAmount 3, entries 0
    // to 2 are tested and the first one pressed wins; -1 means none.
    for (int digit = 0; digit < numberAmount && digit < keyNumberListString.size(); ++digit)
        if (Input::keyDown(keyNumberListString[digit])) return digit;
    return -1;
}

void playerInputManager::setPlayerInputEnabledStateWithDelay(bool state)
{
    // Input goes off at once but comes back after a wait, so the press that ended whatever held it
    // is not also an action.
    if (state)
        restart(enableRoutine, enableAfterDelay());
    else
        inputEnabled = false;
}

Routine playerInputManager::enableAfterDelay()
{
    // Unscaled: the pause menu may shut over something that stops time again, such as a tutorial step or the level's
    // pause panel, and a delay in game time would then never end, leaving the gamepad's player without input.
    co_await Wait::realSeconds(enableDelay);
    inputEnabled = true;
}

// Groups and actions

Shared<playerInputManager::multiAxes> playerInputManager::findGroup(std::string_view name) const
{
    // The first group of that name, or null if there is none, which callers have to test for.
    return multiAxesList.find([&](const auto& group) { return group->axesName == name; });
}

void playerInputManager::setPlayerInputActionState(bool playerInputActionState, std::string_view multiAxesInputName,
                                                   std::string_view axesInputName)
{
    // Goes through the whole list, unlike findGroup, so groups or actions that share a name are
    // all set.
    for (const auto& group : multiAxesList) {
        if (group->axesName != multiAxesInputName) continue;
        for (const auto& action : group->axes)
            if (action->Name == axesInputName) action->actionEnabled = playerInputActionState;
    }
}

bool playerInputManager::getPlayerInputMultiAxesState(std::string_view multiAxesInputName) const
{
    const Shared<multiAxes> group = findGroup(multiAxesInputName);
    // An unknown name reads as switched off.
    return group && group->currentlyActive;
}

void playerInputManager::setPlayerInputMultiAxesState(bool state, std::string_view multiAxesInputName)
{
    setPlayerInputMultiAxesStateAndGetPreviousState(state, multiAxesInputName);
}

bool playerInputManager::setPlayerInputMultiAxesStateAndGetPreviousState(bool state,
                                                                         std::string_view multiAxesInputName)
{
    const Shared<multiAxes> group = findGroup(multiAxesInputName);
    // Hands back the former state, so that a caller can restore it later. An unknown name changes
    // nothing and gives false, the same answer as a group that was off.
    return group && std::exchange(group->currentlyActive, state);
}

void playerInputManager::setIgnoreCheckInputActiveStateOnList(bool ignoreCheckInputActiveValue,
                                                              const List<std::string>& multiAxesInputNameList)
{
    for (const std::string& groupName : multiAxesInputNameList)
        if (const Shared<multiAxes> group = findGroup(groupName))
            group->ignoreCheckInputActive = ignoreCheckInputActiveValue;
}

void playerInputManager::setMultiAxesEnabledState(bool state)
{
    // Former states are not kept. To get them back, call updateCurrentActiveInputList before this
    // and setCurrentActiveInputList afterwards.
    for (const auto& group : multiAxesList) group->currentlyActive = state;
}

void playerInputManager::setAllActionsEnabledState(int multiAxesListIndex, bool state)
{
    BindingTools::enableActions(multiAxesList, multiAxesListIndex, state);
}

void playerInputManager::updateCurrentActiveInputList()
{
    // A dead player's states are not recorded, so the last ones saved before that remain.
    if (playerControllerManager && playerControllerManager->checkIfPlayerDeadFromHealthComponent()) return;

    for (int index = 0; index < multiAxesList.size(); ++index) {
        // The record grows to match the groups, so the first call fills it and later calls update
        // it in place.
        if (!inputCurrentlyActiveInfoList.hasIndex(index))
            inputCurrentlyActiveInfoList.add(
                share(inputCurrentlyActiveInfo{.inputName = multiAxesList[index]->axesName}));
        inputCurrentlyActiveInfoList[index]->currentState = multiAxesList[index]->currentlyActive;
    }
}

void playerInputManager::setCurrentActiveInputList()
{
    // Restored by place, not by name, so the groups must keep their order between saving and
    // restoring. A group with no saved entry keeps its present state.
    for (int index = 0; index < multiAxesList.size() && index < inputCurrentlyActiveInfoList.size(); ++index)
        multiAxesList[index]->currentlyActive = inputCurrentlyActiveInfoList[index]->currentState;
}

// Design time

Ref<inputManager> playerInputManager::designTimeMap() const
{
    return BindingTools::chooseMap(input, actionMapTemplate);
}

void playerInputManager::countActions()
{
    // pollGroup stops at axesCount, so an action added without a recount would not be polled.
    for (const auto& group : multiAxesList) group->axesCount = group->axes.size();
}

void playerInputManager::bakeBindings()
{
    BindingTools::bake(designTimeMap(), multiAxesList);
    countActions();
}

void playerInputManager::addNewAxes()
{
    BindingTools::addGroup(designTimeMap(), multiAxesList);
}

void playerInputManager::addNewAction(int multiAxesIndex)
{
    BindingTools::addAction(designTimeMap(), multiAxesList, multiAxesIndex);
    countActions();
}

void playerInputManager::setAllAxesList(int multiAxesListIndex)
{
    BindingTools::bindEveryAction(designTimeMap(), multiAxesList, multiAxesListIndex);
    countActions();
}

void playerInputManager::updateMultiAxesList()
{
    BindingTools::findGroups(designTimeMap(), multiAxesList, BindingTools::Report::everything);
    countActions();
}

void playerInputManager::updateAxesList(int multiAxesListIndex)
{
    BindingTools::findActions(designTimeMap(), multiAxesList, multiAxesListIndex, BindingTools::Report::everything);
    countActions();
}

void playerInputManager::setAxesActionName(int multiAxesIndex, int axesIndex)
{
    BindingTools::labelAction(multiAxesList, multiAxesIndex, axesIndex);
}

void playerInputManager::updateCurrentInputValues()
{
    Log::info("Player Input Manager settings updated");
    // Refreshes the counts alone; the bindings are not looked up in the action map again.
    countActions();
}

}
