/*
 * Lets a driver's input control another object: while it is activated, a routine polls the bound
 * actions, fires their events and refreshes the movement and mouse axes. enableOrDisableInput
 * starts and stops that routine and hands the touch controls over and back. Each pass goes from
 * updateInput to pollActions and then readAxes, and an event may end the drive in between. The
 * axes come straight from the driver or are eased towards targets left by the
 * set...MovementAxisValue methods. The getters choose between these, manual and override values,
 * and give zero while the input is not live. Bindings refer to the action map by index.
 */
#include "input/actions/inputActionManager.h"

#include "input/actions/internal/bindingTools.h"
#include "input/axes.h"
#include "input/player/playerInputManager.h"

namespace Torvane {
namespace {

// Eased values no larger than this count as rest, so 0.005 gives a raw 0 and -0.3 gives -1.
constexpr float rawThreshold = 0.01f;

/// The side pressed last wins; releasing it falls back to the other side while that is held.
int targetAfterEvent(int target, int newValue, int oppositeValue, bool oppositePressed)
{
    if (newValue != 0) return newValue;
    // With both sides held and target -1, releasing the positive side finds the target already at
    // the opposite value and keeps -1. Releasing the negative side instead gives 1, because the
    // positive side is still pressed. With nothing held the result is 0.
    return target == oppositeValue || oppositePressed ? oppositeValue : 0;
}

// The speed is in units per second: at speed 5 and a frame of 0.02 seconds the value moves by 0.1.
// The raw value follows the eased value and not the target, so on a reversal it keeps its old sign
// until the value has come back to about zero.
void followTarget(float& value, float& raw, int target, float speed)
{
    value = Math::moveTowards(value, target, Time::delta() * speed);
    raw = Math::abs(value) > rawThreshold ? Math::sign(value) : 0;
}

}

// The count is taken here, and pollActions goes no further, so groups added later are polled only
// after another call.
void inputActionManager::setInputManager()
{
    if (!input) input = findInScene<inputManager>();
    multiAxesCount = multiAxesList.size();
}

// The old routine is stopped first, so activating twice does not leave two of them polling. The
// map has to be found before the keys are read from it. When switching off, the driver must still
// be passed in, since the touch controls are given back through its playerInput; a null driver
// skips that step.
void inputActionManager::enableOrDisableInput(bool state, Ref<SceneObject> driver)
{
    inputActivated = state;
    stopRoutine(updateRoutine);
    currentDriver = driver;
    setInputManager();
    if (inputActivated) takeKeysFromMap();
    playerInput = driver ? driver->getComponent<playerInputManager>() : nullptr;

    if (playerInput && playerInput->isUsingTouchControls()) handOverTouchControls();
    if (inputActivated) updateRoutine = startRoutine(followDriver());
}

/// The key texts were baked from the action map as it was made; the player's bindings file and the rebinding menu
/// may have moved the keys since, and the controls menu that a driver opens shows these texts.
void inputActionManager::takeKeysFromMap()
{
    if (!input) return;
    for (const auto& group : multiAxesList) {
        // Bindings whose group or action index is not in the map keep the text they had.
        if (!input->multiAxesList.hasIndex(group->multiAxesStringIndex)) continue;
        const auto& mapActions = input->multiAxesList[group->multiAxesStringIndex]->axes;
        for (const auto& action : group->axes)
            if (mapActions.hasIndex(action->axesStringIndex))
                action->keyButton = keyCodeName(mapActions[action->axesStringIndex]->key);
    }
}

// Expects playerInput to be set, which the caller checks. Activation and deactivation mirror each
// other, so what is taken from the player here is returned by the call with inputActivated false.
void inputActionManager::handOverTouchControls()
{
    if (inputActivated) {
        if (enableTouchJoysticks) playerInput->setUsingTouchMovementJoystickState(usingTouchMovementJoystick);
        playerInput->enableOrDisableTouchMovementJoystickForButtons(enableTouchJoysticks);
    } else {
        playerInput->setOriginalTouchMovementInputState();
    }

    if (useExternalVehicleTouchControlsEnabled) {
        if (inputActivated)
            eventToActivateTouchControlsOnExternalVehicle();
        else
            eventToDeactivateTouchControlsOnExternalVehicle();
    }
    if (disableTouchJoysticksOnExternalVehicleEnabled) {
        // The negation takes movement and camera touch controls away while driving and brings them
        // back afterwards.
        playerInput->enableOrDisableTouchMovementControl(!inputActivated);
        playerInput->enableOrDisableTouchCameraControl(!inputActivated);
    }
}

Routine inputActionManager::followDriver()
{
    while (true) {
        co_await Wait::realSeconds(0.0001f);
        // Tested on each pass, because the driver can go while the routine is running.
        if (inputActivated && playerInput) updateInput();
    }
}

void inputActionManager::updateInput()
{
    inputPaused = playerInput->isInputPausedForExternalComponents();
    // Leaves the axes at their last values; the getters hide them, since axesAreLive is false
    // while inputPaused is set.
    if (inputPaused) return;

    inputCurrentlyActive = !playerInput->isUsingPlayerMenu();
    pollActions();
    // An event fired by pollActions may have cleared playerInput, and readAxes uses it unchecked.
    if (playerInput) readAxes();
}

void inputActionManager::pollActions()
{
    // An action may put the driver out.
    const Ref<playerInputManager> driver = playerInput;
    // The current size is tested on each step as well as the stored count, since an event may have
    // shortened the list.
    for (int index = 0; index < multiAxesCount && index < multiAxesList.size(); ++index) {
        // Holding a copy of the shared pointer keeps the group alive while its events run, even if
        // one of them takes it out of the list.
        const Shared<multiAxes> group = multiAxesList[index];
        if (!group->currentlyActive) continue;

        for (const auto& action : group->axes) {
            // While the player's menu is open inputCurrentlyActive is false, and only actions
            // marked canBeUsedOnPausedGame get through.
            if (!action->actionEnabled || !(inputCurrentlyActive || action->canBeUsedOnPausedGame)) continue;
            if (!driver->checkPlayerInputButtonFromMultiAxesList(group->multiAxesStringIndex, action->axesStringIndex,
                                                                 action->buttonPressType,
                                                                 action->canBeUsedOnPausedGame))
                continue;

            if (showDebugActions) Log::info(action->Name);
            action->buttonEvent();
        }
    }
}

void inputActionManager::readAxes()
{
    isUsingTouchControls = playerInput->isUsingTouchControls();
    const Vec2 movement = playerInput->getPlayerMovementAxis();
    const Vec2 raw = playerInput->getPlayerRawMovementAxis();

    // Touch input always takes the driver's axis, whatever the setting says, because the key
    // targets do not follow the touch joystick.
    if (useAxisAsHorizontalMovementInput || isUsingTouchControls) {
        movementAxis.x = movement.x;
        rawMovementAxis.x = raw.x;
        // Resetting the target keeps an old key press from pulling the axis along when easing
        // takes over again.
        currentHorizontalMovementAxisValue = 0;
    } else {
        followTarget(movementAxis.x, rawMovementAxis.x, currentHorizontalMovementAxisValue,
                     horizontalMovementInputLerpSpeed);
    }

    if (useAxisAsVerticalMovementInput || isUsingTouchControls) {
        movementAxis.y = movement.y;
        rawMovementAxis.y = raw.y;
        currentVerticalMovementAxisValue = 0;
    } else {
        followTarget(movementAxis.y, rawMovementAxis.y, currentVerticalMovementAxisValue,
                     verticalMovementInputLerpSpeed);
    }

    mouseAxis = playerInput->getPlayerMouseAxis();
}

// A newValue of 0 stands for the release of this side. The pressed flag is kept apart from the
// target so that the opposite method can tell whether this side is still held.
void inputActionManager::setPositiveVerticalMovementAxisValue(int newValue)
{
    positiveVerticalPressed = newValue != 0;
    currentVerticalMovementAxisValue =
        targetAfterEvent(currentVerticalMovementAxisValue, newValue, -1, negativeVerticalPressed);
}

// The counterpart of the method above, with 1 as the side to fall back to.
void inputActionManager::setNegativeVerticalMovementAxisValue(int newValue)
{
    negativeVerticalPressed = newValue != 0;
    currentVerticalMovementAxisValue =
        targetAfterEvent(currentVerticalMovementAxisValue, newValue, 1, positiveVerticalPressed);
}

// Works on its own target and flags, so horizontal and vertical keys can be held together without
// affecting each other.
void inputActionManager::setPositiveHorizontalMovementAxisValue(int newValue)
{
    positiveHorizontalPressed = newValue != 0;
    currentHorizontalMovementAxisValue =
        targetAfterEvent(currentHorizontalMovementAxisValue, newValue, -1, negativeHorizontalPressed);
}

void inputActionManager::setNegativeHorizontalMovementAxisValue(int newValue)
{
    negativeHorizontalPressed = newValue != 0;
    currentHorizontalMovementAxisValue =
        targetAfterEvent(currentHorizontalMovementAxisValue, newValue, 1, positiveHorizontalPressed);
}

// Manual control and the override work without an activated driver, but a pause or an open player
// menu silences them too.
bool inputActionManager::axesAreLive() const
{
    return !inputPaused && inputCurrentlyActive && (inputActivated || manualControlActive || overrideInputValuesActive);
}

// Each direction is chosen separately. With only the horizontal one automatic, an axis of (0, 1)
// and a manual input of (0.5, 0) give (0.5, 1).
Vec2 inputActionManager::withManualMovement(Vec2 axis, Vec2 manual) const
{
    return {setAutomaticValuesOnHorizontalInput ? manual.x : axis.x,
            setAutomaticValuesOnVerticalInput ? manual.y : axis.y};
}

Vec2 inputActionManager::getPlayerMovementAxis() const
{
    if (!axesAreLive()) return Vec2::zero;
    // Manual control comes before the override, so the override has no effect on movement while
    // both are active.
    if (manualControlActive) return withManualMovement(movementAxis, {manualHorizontalInput, manualVerticalInput});
    return overrideInputValuesActive ? overrideInputAxisValue : movementAxis;
}

Vec2 inputActionManager::getPlayerRawMovementAxis() const
{
    if (!axesAreLive()) return Vec2::zero;
    if (manualControlActive)
        return withManualMovement(rawMovementAxis, signsOf({manualHorizontalInput, manualVerticalInput}));
    return overrideInputValuesActive ? overrideInputAxisValue : rawMovementAxis;
}

// The override carries no mouse values, so while it is active the driver's mouse axis is still
// returned.
Vec2 inputActionManager::getPlayerMouseAxis() const
{
    if (!axesAreLive()) return Vec2::zero;
    if (!manualControlActive) return mouseAxis;
    return {setAutomaticValuesOnMouseHorizontalInput ? manualMouseHorizontalInput : mouseAxis.x,
            setAutomaticValuesOnVerticalVerticalInput ? manualMouseVerticalInput : mouseAxis.y};
}

// The values are stored even when overrideState is false; the movement getters then just stop
// using overrideInputAxisValue.
void inputActionManager::overrideInputValues(Vec2 newInputValues, float newFootBrake, float newHandBrake,
                                             bool overrideState)
{
    overrideInputAxisValue = newInputValues;
    footBrake = newFootBrake;
    handBrake = newHandBrake;
    overrideInputValuesActive = overrideState;
}

// Only the groups are switched. The actionEnabled state of single actions is kept, so switching
// the groups on again brings back the same selection.
void inputActionManager::setMultiAxesEnabledState(bool state)
{
    for (const auto& group : multiAxesList) group->currentlyActive = state;
}

void inputActionManager::setAllActionsEnabledState(int multiAxesListIndex, bool state)
{
    BindingTools::enableActions(multiAxesList, multiAxesListIndex, state);
}

// Design time

Ref<inputManager> inputActionManager::designTimeMap() const
{
    // The design time methods that need a map all get it here, so they work against the same
    // choice between the scene's manager and the template.
    return BindingTools::chooseMap(input, actionMapTemplate);
}

void inputActionManager::bakeBindings()
{
    BindingTools::bake(designTimeMap(), multiAxesList);
}

void inputActionManager::addNewAxes()
{
    BindingTools::addGroup(designTimeMap(), multiAxesList);
}

void inputActionManager::addNewAction(int multiAxesIndex)
{
    BindingTools::addAction(designTimeMap(), multiAxesList, multiAxesIndex);
}

void inputActionManager::updateMultiAxesList()
{
    BindingTools::findGroups(designTimeMap(), multiAxesList, BindingTools::Report::everything);
}

void inputActionManager::updateAxesList(int multiAxesListIndex)
{
    BindingTools::findActions(designTimeMap(), multiAxesList, multiAxesListIndex, BindingTools::Report::everything);
}

void inputActionManager::setAllAxesList(int multiAxesListIndex)
{
    BindingTools::bindEveryAction(designTimeMap(), multiAxesList, multiAxesListIndex);
}

// No map is passed, so the label depends only on what the binding itself holds.
void inputActionManager::setAxesActionName(int multiAxesIndex, int axesIndex)
{
    BindingTools::labelAction(multiAxesList, multiAxesIndex, axesIndex);
}

}
