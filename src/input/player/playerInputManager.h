#pragma once
#include "input/actions/inputManager.h"
#include "input/touch/touchPanelsInfo.h"

namespace Torvane {

class playerController;
class playerInputPanelSystem;
class touchJoystick;

/// A player's end of the input chain. Each frame it fires the events bound to the action map's actions, and then
/// works out the movement and look axes from the keyboard and mouse, the player's gamepad or the touch controls.
/// See docs/controls.md.
class playerInputManager : public Component {
public:
    /// Binds an event to an action of the action map.
    struct Axes {
        std::string actionName = "New Action";  ///< A label.
        std::string Name;  ///< The action's name in the map.
        bool actionEnabled = true;
        bool canBeUsedOnPausedGame = false;
        inputManager::buttonType buttonPressType = inputManager::buttonType::getKey;
        Event<> buttonEvent;

        // Baked
        int axesStringIndex = 0;  ///< The action's position in the map's group; -1 when it has none.
        List<std::string> axesStringList;
        int multiAxesStringIndex = 0;  ///< The position of its group in the player's list.
    };

    /// The bindings to one group of the action map.
    struct multiAxes {
        std::string axesName;
        List<Shared<Axes>> axes;
        int axesCount = 0;  ///< Baked: how many of them are polled.
        bool currentlyActive = true;
        bool canUseInputOnPlayerPaused = false;  ///< Polled even while `avoidInputActive` is set.
        bool ignoreCheckInputActive = false;
        int multiAxesStringIndex = 0;  ///< Baked: the group's position in the map; -1 when it has none.
        List<std::string> multiAxesStringList;
    };

    struct inputCurrentlyActiveInfo {
        std::string inputName;
        bool currentState = false;
    };

    // What every frame reads, first: a crowd's men each read it anew every frame
    Ref<inputManager> input;  ///< Found in the scene when not set.
    Ref<playerController> playerControllerManager;
    bool initialInputWaitChecked = false;
    bool playerIsDead = false;
    bool inputEnabled = true;
    bool ignorePlayerActionsInput = false;  ///< Nothing is polled, and the axes keep their last values.
    bool ignoreOverrideInput = false;  ///< Skips the override, the manual values and `axisInputPaused`.
    bool overrideInputValuesActive = false;
    bool manualControlActive = false;
    bool axisInputPaused = false;
    bool gameManagerPaused = false;
    bool usingPlayerMenu = false;

    // Settings: bindings and links
    List<Shared<multiAxes>> multiAxesList;
    Ref<inputManager> actionMapTemplate;  ///< What the bindings are baked against, outside a scene.
    Ref<playerInputPanelSystem> mainPlayerInputPanelSystem;
    bool useOnlyKeyboard = false;  ///< Makes the player's number 0.
    bool showDebugActions = false;

    // Settings: sensitivity
    /// Times the movement joystick's or buttons' value, the movement input on a touch screen.
    float leftTouchSensitivity = 0;
    /// Times the camera pad's or stick's value, the look input on a touch screen; also the tilt's.
    float rightTouchSensitivity = 0;
    float mouseSensitivity = 0;  ///< Times the mouse's axes, the look input.
    float leftGamepadJoystickSensitivity = 1;
    /// Times the right stick, the look input; the mouse's as well when a gamepad is in use.
    float rightGamepadJoystickSensitivity = 1;

    // Settings: inversion. An orientation of -1 inverts, except in menus.
    bool useMovementOrientation = false;
    int horizontalMovementOrientation = 1;
    int verticalMovementOrientation = 1;
    bool useCameraOrientation = false;
    int horizontalCameraOrientation = 1;
    int verticalCameraOrientation = 1;

    // Settings: touch controls
    Ref<touchJoystick> touchMovementControl;
    Ref<touchJoystick> touchCameraControl;
    Ref<SceneObject> touchPanel;
    bool usingTouchMovementJoystick = true;  ///< Otherwise four buttons move the player.
    bool useHorizontaTouchMovementButtons = false;
    bool useVerticalTouchMovementButtons = false;
    Ref<SceneObject> horizontalTouchMovementButtons;
    Ref<SceneObject> verticalTouchMovementButtons;
    float inputLerpSpeedTouchMovementButtons = 5;  ///< Axis units a second.

    // Settings: what the action map takes for its rebinding menu
    Ref<SceneObject> editInputPanelPrefab;
    Ref<SceneObject> editInputMenu;
    Ref<SceneObject> currentInputPanelListText;

    // Settings: the engine's names
    std::string horizontalString = "Horizontal";
    std::string verticalString = "Vertical";
    std::string mouseXString = "Mouse X";
    std::string mouseYString = "Mouse Y";
    std::string horizontalXString = "Horizontal X";
    std::string verticalYString = "Vertical Y";
    List<std::string> keyNumberListString{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};

    // State: switches
    bool inputCurrentlyActive = true;  ///< While false, only actions usable on a paused game are polled.
    bool inputPaused = false;
    bool ignoreAllActionsInput = false;
    bool ignoreAllAxisInput = false;
    bool avoidInputActive = false;  ///< Only groups with `canUseInputOnPlayerPaused` are polled.
    bool ignorePlayerIsDeadOnCameraAxis = false;
    bool inputPausedForExternalComponents = false;
    List<Shared<inputCurrentlyActiveInfo>> inputCurrentlyActiveInfoList;

    // State: this frame's axes
    Vec2 movementAxis;
    Vec2 mouseAxis;  ///< Looking, on any device.
    Vec2 mouseAxisFromSticks;  ///< The part of it that a stick holds: a speed, where the mouse's is a step.
    Vec2 rawMovementAxis;
    Vec2 auxMovementAxis;  ///< As it was before the override or the manual values replaced it.
    Vec2 auxRawMovementAxis;

    // State: values that replace the axes
    Vec2 overrideInputAxisValue;
    float manualMovementHorizontalInput = 0;
    float manualMovementVerticalInput = 0;
    float manualMouseHorizontalInput = 0;
    float manualMouseVerticalInput = 0;

    // State: copies of the action map's flags
    bool allowKeyboardAndGamepad = false;
    bool allowGamepadInTouchDevice = false;
    bool usingGamepad = false;
    bool usingKeyBoard = false;
    bool usingTouchControls = false;

    // State: devices
    int playerID = 0;
    std::string playerIDString;
    std::string mouseXPlayerIDString;
    std::string mouseYPlayerIDString;
    std::string horizontalXPlayerIDString;
    std::string vertircalYPlayerIDString;
    bool keyboardActive = false;  ///< This frame's axes include the keyboard's.
    bool lastButtonPressedOnGamepad = false;
    bool lastKeyPressedOnKeyboard = false;
    bool pressingTouchHorizontalRightInput = false;
    bool pressingTouchHorizontalLeftInput = false;
    bool pressingTouchVerticalUpInput = false;
    bool pressingTouchVerticalDownInput = false;

    // State: taken at the start
    bool originalUsingTouchMovementJoystickValue = false;
    int currentMultiAxesCount = 0;
    float lastTimePlayStarted = 0;

    // The axes. The first three are zero while input is off or paused, or the player is dead.
    Vec2 getPlayerMovementAxis() const;
    Vec2 getPlayerRawMovementAxis() const;
    Vec2 getPlayerMouseAxis() const;
    Vec2 getPlayerMouseAxisFromSticks() const;
    Vec2 getPlayerMovementAxisWithoutCheckingEnabled() const;
    Vec2 getPlayerRawMovementAxisWithoutCheckingEnabled() const;
    Vec2 getAuxMovementAxis() const { return auxMovementAxis; }
    Vec2 getAuxRawMovementAxis() const { return auxRawMovementAxis; }

    // The devices' own axes, with no gate and no sensitivity
    Vec2 getRealMovementAxisInput() const;
    Vec2 getRealMouseAxisInput() const;
    Vec2 getRealMouseRawAxisInput() const;
    Vec2 getRealMovementGamepadAxisInput() const;
    Vec2 getRealMouseGamepadAxisInput() const;
    Vec2 getRealMovementAxisInputAnyType() const;

    // Replacing and tuning the axes
    void overrideInputValues(Vec2 newInputValues, bool overrideState);
    void setManuaInputValues(Vec2 newMovementInputValues, Vec2 newMouseInputValues);
    void disableManuaInput() { manualControlActive = false; }
    void setHorizontalMovementOrientationValue(int value) { horizontalMovementOrientation = value; }
    void setHorizontalMovementOrientationValue(bool normal) { horizontalMovementOrientation = normal ? 1 : -1; }
    void setVerticalMovementOrientationValue(int value) { verticalMovementOrientation = value; }
    void setVerticalMovementOrientationValue(bool normal) { verticalMovementOrientation = normal ? 1 : -1; }
    void setHorizontalCameraOrientationValue(int value) { horizontalCameraOrientation = value; }
    void setHorizontalCameraOrientationValue(bool normal) { horizontalCameraOrientation = normal ? 1 : -1; }
    void setVerticalCameratOrientationValue(int value) { verticalCameraOrientation = value; }
    void setVerticalCameratOrientationValue(bool normal) { verticalCameraOrientation = normal ? 1 : -1; }
    void setRightSensitivityValue(float value) { rightTouchSensitivity = value; }
    void setLeftSensitivityValue(float value) { leftTouchSensitivity = value; }
    void setMouseSensitivityValue(float value) { mouseSensitivity = value; }
    void setLeftGamepadJoystickSensitivityValue(float value) { leftGamepadJoystickSensitivity = value; }
    void setRightGamepadJoystickSensitivityValue(float value) { rightGamepadJoystickSensitivity = value; }

    // Actions, for components that poll one themselves. The indices are the action map's.
    bool checkPlayerInputButtonFromMultiAxesList(int multiAxesIndex, int axesIndex, inputManager::buttonType type,
                                                 bool canBeUsedOnPausedGame);
    bool checkPlayerInputButtonWithoutEvents(int multiAxesStringIndex, int axesStringIndex,
                                             inputManager::buttonType buttonType);
    bool isKeyboardButtonPressed(std::string_view multiAxesName, std::string_view axesName);
    std::string getButtonKey(std::string_view buttonName) const;
    /// The lowest digit below `numberAmount` whose key went down this frame, or -1.
    int checkNumberInput(int numberAmount) const;

    // Groups and actions, by exact name
    void setPlayerInputActionState(bool playerInputActionState, std::string_view multiAxesInputName,
                                   std::string_view axesInputName);
    bool getPlayerInputMultiAxesState(std::string_view multiAxesInputName) const;
    void setPlayerInputMultiAxesState(bool state, std::string_view multiAxesInputName);
    bool setPlayerInputMultiAxesStateAndGetPreviousState(bool state, std::string_view multiAxesInputName);
    void enablePlayerInputMultiAxes(std::string_view name) { setPlayerInputMultiAxesState(true, name); }
    void disablePlayerInputMultiAxes(std::string_view name) { setPlayerInputMultiAxesState(false, name); }
    void setIgnoreCheckInputActiveStateOnList(bool ignoreCheckInputActiveValue,
                                              const List<std::string>& multiAxesInputNameList);
    void setMultiAxesEnabledState(bool state);
    void setAllActionsEnabledState(int multiAxesListIndex, bool state);
    /// Saves which groups are active, unless the player is dead.
    void updateCurrentActiveInputList();
    /// Restores them.
    void setCurrentActiveInputList();

    // Switches
    void setPlayerInputEnabledState(bool state) { inputEnabled = state; }
    /// Off at once; on after 0.3 s, so that the button that closed a menu does not reach the game.
    void setPlayerInputEnabledStateWithDelay(bool state);
    void setIgnorePlayerActionsInputState(bool state) { ignorePlayerActionsInput = state; }
    void setInputCurrentlyActiveState(bool state) { inputCurrentlyActive = state; }
    void toggleInputCurrentlyActiveState() { inputCurrentlyActive = !inputCurrentlyActive; }
    void pauseOrResumeInput(bool state) { inputPaused = state; }
    bool isInputPaused() const { return inputPaused; }
    void setAxisInputPausedState(bool state) { axisInputPaused = state; }
    void toggleAxisInputPausedState() { axisInputPaused = !axisInputPaused; }
    void setIgnorePlayerIsDeadOnCameraAxisState(bool state) { ignorePlayerIsDeadOnCameraAxis = state; }
    void setAvoidInputActiveState(bool state) { avoidInputActive = state; }
    void setIgnoreOverrideInputState(bool state) { ignoreOverrideInput = state; }
    void setInputPausedForExternalComponentsState(bool state) { inputPausedForExternalComponents = state; }
    bool isInputPausedForExternalComponents() const { return inputPausedForExternalComponents; }
    void setUsingPlayerMenuState(bool state) { usingPlayerMenu = state; }
    bool isUsingPlayerMenu() const { return usingPlayerMenu; }
    bool isPlayerDead() const { return playerIsDead; }

    // The player and its devices
    void setPlayerID(int newID) { playerID = newID; }
    int getPlayerID() const { return playerID; }
    /// Also moves the player to that number's gamepad.
    void switchPlayerID(int newID);
    Ref<inputManager> getInputManager() const { return input; }
    bool isUsingTouchControls() const { return input && input->isUsingTouchControls(); }
    bool isUsingTouchControlsOnGameManager() const { return input && input->isUsingTouchControlsOnGameManager(); }
    bool isUsingGamepad() const { return input && input->isUsingGamepad(); }
    bool isGameManagerPaused() const { return input && input->isGameManagerPaused(); }
    /// Shows the keyboard's action screens (true) or the gamepad's.
    void checkPanelsActiveOnGamepadOrKeyboard(bool checkKeyboard);
    void checkButtonPressedOnGamepadOrKeyboard(bool checkKeyboard);
    Ref<SceneObject> getEditInputPanelPrefab() const { return editInputPanelPrefab; }
    Ref<SceneObject> getEditInputMenu() const { return editInputMenu; }
    Ref<SceneObject> getCurrentInputPanelListText() const { return currentInputPanelListText; }

    // Touch controls

    /// Touch controls on and action screens off, or the reverse.
    void changeControlsType(bool state);
    void enableOrDisableTouchControls(bool state);
    void setTouchPanelActiveState(bool state);
    void enableOrDisableTouchCameraControl(bool state);
    void enableOrDisableTouchMovementControl(bool state);
    /// Shows the stick or the movement buttons, whichever is in use.
    void enableOrDisableTouchMovementJoystickForButtons(bool state);
    void setUsingTouchMovementJoystickState(bool state) { usingTouchMovementJoystick = state; }
    void setOriginalTouchMovementInputState();
    void setJoystickColorVisibleState(bool state);
    bool areTouchJoysticksPressed() const;
    Ref<SceneObject> getTouchPanel() const { return touchPanel; }
    void setPressingTouchHorizontalRightInputState(bool state) { pressingTouchHorizontalRightInput = state; }
    void setPressingTouchHorizontalLeftInputState(bool state) { pressingTouchHorizontalLeftInput = state; }
    void setPressingTouchVerticalUpInputState(bool state) { pressingTouchVerticalUpInput = state; }
    void setPressingTouchVerticalDownInputState(bool state) { pressingTouchVerticalDownInput = state; }

    // Passed on to the player's `playerInputPanelSystem`
    List<Shared<touchPanelsInfo>> getTouchPanelsList() const;
    void enableTouchPanelByName(std::string_view panelName);
    void enableOrDisableTouchPanelByName(std::string_view panelName, bool state);
    void disableTouchPanelByName(std::string_view panelName);
    void enableTouchPanelSchemeByName(std::string_view panelName);
    void enablePreviousTouchPanelScheme();
    void enableOrDisableActionScreen(std::string_view actionScreenName);
    void enableOrDisableActionScreen(std::string_view actionScreenName, bool state);
    void enableActionScreen(std::string_view actionScreenName);
    void disableActionScreen(std::string_view actionScreenName);
    void enablePreviousActionScreen();
    void enableSingleActionScreen(std::string_view actionScreenName);
    void enableOrDisableScreenActionParent(bool state);

    // Design time

    /// Finds every index and count from the names. A name that the action map lacks is a fault.
    void bakeBindings();
    void addNewAxes();
    void addNewAction(int multiAxesIndex);
    /// Replaces a group's bindings by one for each action of the map's group.
    void setAllAxesList(int multiAxesListIndex);
    void updateMultiAxesList();
    void updateAxesList(int multiAxesListIndex);
    void setAxesActionName(int multiAxesIndex, int axesIndex);
    void updateCurrentInputValues();

protected:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onLateUpdate() override;

private:
    void pollActions();
    void pollGroup(const multiAxes& group);
    /// The pause menu, or a menu or panel of the player's (the map, the inventory, the weapons wheel), is open.
    bool inputTakenByAMenu() const;
    /// A mouse button went down in this frame over a widget.
    static bool clickedOnAWidget();
    /// Keeps `heldActions` up to date after an action's event; `takenBefore` is `inputTakenByAMenu()` before it.
    void noteHeldOrLetGo(const Axes& action, bool takenBefore);
    /// Fires the release of each held action that was let go while a menu took the input, when the buttons read
    /// nothing: the aim, the guard, the brake would otherwise stay held after it shuts.
    void releaseWhatWasLetGoUnderAMenu();
    Shared<multiAxes> findGroup(std::string_view name) const;
    Routine enableAfterDelay();

    void readAxes();
    void readKeyboardAxes();
    void readTouchAxes();
    void addGamepadAxes();
    void noteMovementFrom(bool keyboard);
    void invertAxes();
    void applyOverrides();
    bool lookAxesBlocked() const;
    void replaceMovement(Vec2 value);

    Ref<inputManager> designTimeMap() const;
    void countActions();

    RoutineHandle enableRoutine;
    /// The bindings whose press reached the game and whose release has not yet.
    List<const Axes*> heldActions;
    bool takenWhenLastPolled = false;
    bool releaseDue = false;  ///< The menu shut in the last frame.
    /// A menu or panel had the input as the last frame ended, after its timed calls.
    bool takenAtLastFrameEnd = false;
    /// A menu or panel let go at this frame's start, before the actions were read, as one of its buttons was pressed or
    /// clicked; or a press moved the selection between a menu's buttons, or pressed one; or, while one is open, the
    /// mouse went down on a widget. That press is the menu's, as the press that opens one is, and no action goes down
    /// with it.
    bool pressTakenByTheMenus = false;
};

}
