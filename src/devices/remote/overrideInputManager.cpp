/*
 * Connects a remotely controlled object to the input of the player who controls it. Taking control
 * looks up the player's components, fires the start event and starts a routine that tests the
 * object's bindings and fires their events; giving it up fires the stop event and ends that
 * routine. The flag inputEnabled gates both the polling and the axis getters. The bindings are
 * tested by stored position in the action map, not by name, so the design-time methods at the end
 * must have baked those positions first.
 */
#include "devices/remote/overrideInputManager.h"

#include "character/controller/playerController.h"
#include "character/playerComponentsManager.h"
#include "devices/remote/overrideElementControlSystem.h"
#include "input/actions/internal/bindingTools.h"
#include "input/player/playerInputManager.h"

namespace Torvane {

// ---- Taking and giving up control ----

void overrideInputManager::overrideControlState(bool state, Ref<SceneObject> newPlayer)
{
    // The player's references are filled in before the start event fires, so its listeners can
    // already use them. A release ignores newPlayer and works on the references kept from the
    // takeover.
    if (state) {
        setPlayerInfo(newPlayer);
        startOverrideFunction();
    } else {
        stopOverrideFunction();
    }

    if (playerInput) {
        if (isPlayerController) {
            // A character read by its own input component, which takes the controlling player's devices.
            playerInput->setPlayerInputEnabledState(state);
            if (const auto controlling = controllingPlayerInput()) playerInput->setPlayerID(controlling->getPlayerID());
        } else {
            // The flag runs opposite to control: false on takeover, true again on release. The
            // same component is still the one that checkActions reads.
            playerInput->setInputCurrentlyActiveState(!state);
        }
    }

    setCustomInputEnabledState(state);

    if (activateActionScreen && currentPlayer) {
        if (const auto controlling = controllingPlayerInput())
            controlling->enableOrDisableActionScreen(actionScreenName, state);
    }
}

void overrideInputManager::setPreOverrideControlState(bool state)
{
    if (!usePreOverrideFunctions) return;
    if (state)
        preStartOverrideFunction();
    else
        preStopOverrideFunction();
}

void overrideInputManager::setPlayerInfo(Ref<SceneObject> player)
{
    currentPlayer = player;
    if (!currentPlayer) return;

    findInputManager();
    // Groups added to the list after this point are not polled until the next call here.
    currentMultiAxesCount = multiAxesList.size();
    if (const auto components = currentPlayer->getComponent<playerComponentsManager>()) {
        playerControllerManager = components->getPlayerController();
        currentOverrideElementControlSystem = components->getOverrideElementControlSystem();
        // A character with its own input component keeps the one from its settings.
        if (!isPlayerController) playerInput = components->getPlayerInputManager();
    }
    playerInputAssigned = static_cast<bool>(playerInput);
}

Ref<playerInputManager> overrideInputManager::controllingPlayerInput() const
{
    // Looked up from the player each time, because playerInput may be the controlled character's
    // own component.
    if (!currentPlayer) return nullptr;
    const auto components = currentPlayer->getComponent<playerComponentsManager>();
    return components ? components->getPlayerInputManager() : nullptr;
}

void overrideInputManager::setCustomInputEnabledState(bool state)
{
    inputEnabled = state;
    // The old routine is stopped even when state is true; otherwise two enabling calls in a row
    // would leave two pollers, and each press could fire its event twice.
    stopRoutine(inputRoutine);
    if (inputEnabled) inputRoutine = startRoutine(pollInput());
}

void overrideInputManager::stopOverride()
{
    if (!inputEnabled || !currentOverrideElementControlSystem) return;
    currentOverrideElementControlSystem->stopCurrentOverrideControl();
}

void overrideInputManager::removeNewTemporalObjectFromOverrideControlSystem(Ref<SceneObject> newObject)
{
    if (currentOverrideElementControlSystem) currentOverrideElementControlSystem->removeNewTemporalObject(newObject);
}

// ---- The actions and the axes ----

Routine overrideInputManager::pollInput()
{
    // From the next frame on: the press that handed the control over must not also act on the object.
    while (inputEnabled) {
        co_await Wait::realSeconds(0.0001f);
        // The flag is public and may have been cleared during the wait without the routine being
        // stopped.
        if (inputEnabled) checkActions();
    }
}

void overrideInputManager::checkActions()
{
    if (!playerInput) return;

    // An action may end the control, and with it this loop's list.
    const Ref<playerInputManager> reader = playerInput;
    for (int index = 0; index < currentMultiAxesCount && index < multiAxesList.size(); ++index) {
        const Shared<multiAxes> group = multiAxesList[index];
        if (!group->currentlyActive) continue;

        // Walks a copy of the list, so an event may add or remove bindings of this group without
        // invalidating the loop.
        for (const auto& action : List<Shared<Axes>>(group->axes)) {
            // Tested before each action: if the first of three ends the control, the other two do
            // not fire in this pass.
            if (!inputEnabled) return;
            if (!action->actionEnabled) continue;
            if (!reader->checkPlayerInputButtonFromMultiAxesList(group->multiAxesStringIndex, action->axesStringIndex,
                                                                 action->buttonPressType,
                                                                 action->canBeUsedOnPausedGame))
                continue;

            if (showDebugActions) Log::info(action->Name);
            action->buttonEvent();
        }
    }
}

Vec2 overrideInputManager::getCustomMovementAxis() const
{
    // Zero rather than the last value, so a script that keeps reading the axis after release gets
    // no movement.
    return inputEnabled && playerInput ? playerInput->getPlayerMovementAxis() : Vec2::zero;
}

Vec2 overrideInputManager::getCustomRawMovementAxis() const
{
    return inputEnabled && playerInput ? playerInput->getPlayerRawMovementAxis() : Vec2::zero;
}

Vec2 overrideInputManager::getCustomMouseAxis() const
{
    return inputEnabled && playerInput ? playerInput->getPlayerMouseAxis() : Vec2::zero;
}

bool overrideInputManager::isGamePaused() const
{
    return playerInputAssigned && playerInput && playerInput->isGameManagerPaused();
}

// ---- Switches ----

void overrideInputManager::setPlayerInputActionState(bool state, std::string_view multiAxesInputName,
                                                     std::string_view axesInputName)
{
    for (const auto& group : multiAxesList) {
        if (group->axesName != multiAxesInputName) continue;
        for (const auto& action : group->axes)
            if (action->Name == axesInputName) action->actionEnabled = state;
    }
}

void overrideInputManager::setPlayerInputMultiAxesState(bool state, std::string_view multiAxesInputName)
{
    // Leaves each action's own actionEnabled untouched, so switching a group off and on again
    // restores the same mix of enabled actions.
    for (const auto& group : multiAxesList)
        if (group->axesName == multiAxesInputName) group->currentlyActive = state;
}

void overrideInputManager::setMultiAxesEnabledState(bool state)
{
    for (const auto& group : multiAxesList) group->currentlyActive = state;
}

void overrideInputManager::setAllActionsEnabledState(int multiAxesListIndex, bool state)
{
    BindingTools::enableActions(multiAxesList, multiAxesListIndex, state);
}

void overrideInputManager::findInputManager()
{
    if (!input) input = findInScene<inputManager>();
}

// ---- Design time ----

Ref<inputManager> overrideInputManager::designTimeMap() const
{
    return BindingTools::chooseMap(input, actionMapTemplate);
}

void overrideInputManager::updateComponent()
{
    // Needed again whenever the map's groups or actions change order: a binding baked to position
    // 2 would go on testing position 2 after its action had moved to 3.
    BindingTools::bake(designTimeMap(), multiAxesList);
}

void overrideInputManager::addNewAxes()
{
    BindingTools::addGroup(designTimeMap(), multiAxesList);
}

void overrideInputManager::addNewAction(int multiAxesIndex)
{
    BindingTools::addAction(designTimeMap(), multiAxesList, multiAxesIndex);
}

void overrideInputManager::updateMultiAxesList()
{
    BindingTools::findGroups(designTimeMap(), multiAxesList, BindingTools::Report::everything);
}

void overrideInputManager::updateAxesList(int multiAxesListIndex)
{
    BindingTools::findActions(designTimeMap(), multiAxesList, multiAxesListIndex, BindingTools::Report::everything);
}

void overrideInputManager::setAllAxesList(int multiAxesListIndex)
{
    BindingTools::bindEveryAction(designTimeMap(), multiAxesList, multiAxesListIndex);
}

}
