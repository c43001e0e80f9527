/*
 * Sets up the action map and keeps its device state current. The start finds the managers and
 * players, settles whether touch controls are in use, loads the bindings, ties actions to touch
 * buttons and records the map's size, each step relying on the ones before. After that, each frame
 * copies the touch and pause flags from the game manager, looks after the gamepads and feeds a
 * running rebind. Switching controls therefore writes to the game manager and the pause menu
 * first, and the copy here follows.
 */
#include "input/actions/inputManager.h"

#include "core/startup/gameManager.h"
#include "core/startup/playerCharactersManager.h"
#include "input/player/playerInputManager.h"
#include "input/touch/touchButtonListener.h"
#include "input/touch/touchJoystick.h"
#include "ui/menus/menuPause.h"

namespace Torvane {

void inputManager::onStart()
{
    touchPlatform = touchJoystick::checkTouchPlatform();
    refreshPlayerList();
    getGameManagerSettings();
    usingTouchControls = isUsingTouchControlsOnGameManager();
    // Taken again here because refreshPlayerList returns early, without setting it, when the
    // player list is already complete.
    if (charactersManager && !charactersManager->playerList.empty())
        pauseManager = charactersManager->playerList.first()->pauseManager;
    if (touchPlatform && !usingTouchControls) forceTouchControls();

    // The file stores the touch indices, so they must be known before it is written or checked.
    requireTouchRegistry();
    loadButtonsInput();
    resolveTouchBindings();
    prepareRebindMenu();
    // Must follow the load, which can replace the whole map; sizes taken earlier would bound the
    // button tests by the old one.
    recordMapSize();

    validKeyCodes.clear();
    for (KeyCode key : allKeyCodes()) validKeyCodes.add(key);

    // With touch controls the gamepad list is built from no names, and onUpdate then skips its
    // watch.
    if (usingTouchControls) ignoreGamepad = true;
    buildGamepadList(ignoreGamepad ? List<std::string>() : Input::gamepadNames());
}

void inputManager::findManagers()
{
    if (!charactersManager) charactersManager = findInScene<playerCharactersManager>();
    if (!mainGameManager) mainGameManager = findInScene<gameManager>();
}

void inputManager::refreshPlayerList()
{
    findManagers();
    // One null entry is enough to make the list count as incomplete and have it rebuilt.
    const bool complete = !playerInputManagerList.empty() && !playerInputManagerList.contains(nullptr);
    if (complete || !charactersManager) return;

    charactersManager->checkPlayerElementsOnScene();
    playerInputManagerList.clear();
    for (const auto& player : charactersManager->playerList) playerInputManagerList.add(player->playerInput);
    if (playerInputManagerList.empty()) return;

    pauseManager = charactersManager->playerList.first()->pauseManager;
    const Ref<playerInputManager> first = playerInputManagerList.first();
    if (!first) return;

    if (first->currentInputPanelListText)
        currentInputPanelListText = first->currentInputPanelListText->getComponent<Text>();
    editInputPanelPrefab = first->getEditInputPanelPrefab();
    editInputMenu = first->getEditInputMenu();
}

void inputManager::forceTouchControls()
{
    if (mainGameManager) mainGameManager->setUseTouchControlsState(true);
    if (pauseManager) {
        pauseManager->setUseTouchControlsState(true);
        pauseManager->reloadStart();
    } else {
        setKeyboardControls(false);
    }
    // Set at once, without waiting for the copy in onUpdate, because onStart reads the touch flag
    // again further down.
    usingKeyBoard = true;
    usingTouchControls = true;
}

void inputManager::resolveTouchBindings()
{
    for (const auto& group : multiAxesList)
        for (const auto& action : group->axes)
            if (action->touchButtonPanelIndex > 0) resolveTouchBinding(*group, *action);
}

void inputManager::resolveTouchBinding(const multiAxes& group, Axes& action)
{
    // Until it is found, the action must not answer for whichever button comes first.
    action.currentTouchButtonIndex = -1;

    // Panel numbers start at 1, so a number equal to the size is still valid: with two panels, 2
    // reads entry 1 and 3 gets the warning.
    if (action.touchButtonPanelIndex > touchButtonsInfoList.size()) {
        Log::warning("WARNING: The axes list {} is trying to use a touch panel which is not correct, make sure to "
                     "check the touch button input option in the action{}",
                     group.axesName, action.Name);
        return;
    }
    const touchButtonsInfo& panel = *touchButtonsInfoList[action.touchButtonPanelIndex - 1];
    if (!panel.touchButtonList.hasIndex(action.touchButtonIndex)) {
        Log::warning("WARNING: The axes list {} is trying to use a touch button which is not correct, in the touch "
                     "panel {}, make sure to check the touch button input option in the action{}",
                     group.axesName, panel.Name, action.Name);
        return;
    }

    const Ref<touchButtonListener> button = panel.touchButtonList[action.touchButtonIndex];
    action.currentTouchButtonIndex = touchButtonList.indexOf(button);
    // An empty slot in the panel turns the action into one without a touch button, since 0 means
    // none.
    if (!button)
        action.touchButtonPanelIndex = 0;
    else if (buttonsDisabledAtStart.contains(button->object()))
        button->object()->setActive(false);
}

void inputManager::recordMapSize()
{
    // A snapshot: groups of 3 and 5 actions give 2 and the list 3, 5. Changes to the map do not
    // show here until this runs again.
    numberOfMultiAxes = multiAxesList.size();
    multiAxesIndexList.clear();
    for (const auto& group : multiAxesList) multiAxesIndexList.add(group->axes.size());
    numberOfTouchControls = touchButtonList.size();
}

void inputManager::onUpdate()
{
    usingTouchControls = isUsingTouchControlsOnGameManager();
    gameManagerPaused = mainGameManager && mainGameManager->isGamePaused();
    // Releases of buttons held when the pause began may still arrive; the decrease stops at 0, so
    // they cannot push the count below it.
    if (gameManagerPaused) currentNumberOfTouchButtonsPressed = 0;

    if (!ignoreGamepad) watchGamepads();
    if (usingGamepad && ignoreGamepad) buildGamepadList({});
    // Takes effect on the next frame, when the test above finds the gamepad ignored and rebuilds
    // the list from no names.
    if (usingTouchControls && usingGamepad) {
        ignoreGamepad = true;
        usingKeyBoard = true;
    }

    // Only one family is listened to at a time: while a gamepad is in use, a key press is not
    // captured.
    if (editingInput) {
        if (usingGamepad)
            captureGamepadButton();
        else
            captureKey();
    }

    if (!showDebugKeyPressed) return;
    for (KeyCode key : validKeyCodes)
        if (Input::keyDown(key)) Log::info("KeyCode Pressed: {}", keyCodeName(key));
}

bool inputManager::isUsingTouchControlsOnGameManager() const
{
    return mainGameManager && mainGameManager->isUsingTouchControls();
}

void inputManager::setKeyboardControls(bool state)
{
    // The pause menu may call this before this component has started.
    refreshPlayerList();

    const bool touch = !state;
    if (mainGameManager) mainGameManager->setUseTouchControlsState(touch);
    if (pauseManager) pauseManager->setUseTouchControlsState(touch);
    // The other flag, usingTouchControls, is left alone here; it follows from the game manager on
    // the next update.
    useTouchControls = touch;
    for (Ref<playerInputManager> player : playerInputManagerList)
        if (player) player->changeControlsType(touch);
}

void inputManager::checkButtonPressedOnGamepadOrKeyboard(bool checkKeyboard)
{
    lastKeyPressedOnKeyboard = checkKeyboard;
    lastButtonPressedOnGamepad = !checkKeyboard;
}

void inputManager::enableOrDisableMultiAxesInputByName(bool state, std::string_view name)
{
    // Only the first group of that name is switched, and an unknown name changes nothing.
    const auto group =
        multiAxesList.find([&](const auto& entry) { return Strings::equalIgnoringCase(entry->axesName, name); });
    if (group) group->currentlyActive = state;
}

void inputManager::enableOrDisableTouchButtonByName(bool state, std::string_view name)
{
    // Unlike group names, this one must match in letter case. Null slots in the registry are
    // skipped.
    const auto button = touchButtonList.find([&](const auto& entry) { return entry && entry->name() == name; });
    if (button) button->object()->setActive(state);
}

void inputManager::setTouchButtonVisibleState(bool state)
{
    for (Ref<touchButtonListener> button : touchButtonList)
        if (button && !buttonsToIgnoreSetVisibleStateList.contains(button)) button->setButtonColorVisibleState(state);
    for (Ref<playerInputManager> player : playerInputManagerList)
        if (player) player->setJoystickColorVisibleState(state);
}

void inputManager::toggleTouchButtonsVisibleState()
{
    touchButtonsCurrentlyVisible = !touchButtonsCurrentlyVisible;
    setTouchButtonVisibleState(touchButtonsCurrentlyVisible);
}

void inputManager::increaseCurrentNumberOfTouchButtonsPressed()
{
    ++currentNumberOfTouchButtonsPressed;
    Log::info("increase {}", currentNumberOfTouchButtonsPressed);
}

void inputManager::decreaseCurrentNumberOfTouchButtonsPressed()
{
    // Held at 0, because a pause clears the count while fingers may still be down.
    currentNumberOfTouchButtonsPressed = Math::max(currentNumberOfTouchButtonsPressed - 1, 0);
    Log::info("decrease {}", currentNumberOfTouchButtonsPressed);
}

}
