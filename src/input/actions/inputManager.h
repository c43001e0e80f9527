#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class editButtonInput;
class editInputPanelInfo;
class gameManager;
class menuPause;
class playerCharactersManager;
class playerInputManager;
class touchButtonListener;

/// The scene's action map: groups of named actions, each bound to a key, a gamepad button and a touch button. It
/// answers whether an action is held, pressed or released on the device in use, watches the gamepads, keeps the
/// bindings in a file and runs the menu that changes them. See docs/controls.md.
class inputManager : public Component {
public:
    enum class buttonType {
        getKey,  ///< Held.
        getKeyDown,  ///< Pressed this frame.
        getKeyUp,  ///< Released this frame.
        negMouseWheel,
        posMouseWheel,
    };

    /// From `LeftDPadX` on they are read from axes.
    enum class joystickButtons {
        A,
        B,
        X,
        Y,
        LeftBumper,
        RightBumper,
        Back,
        Start,
        LeftStickClick,
        RightStickClick,
        LeftDPadX,
        RightDPadX,
        TopDPadY,
        BottomDPadY,
        LeftTrigger,
        RightTrigger,
        None = -1,
    };

    enum class loadType { loadFile, loadEditorConfig };

    /// An action. The bindings file stores these fields in this order.
    struct Axes {
        std::string Name;
        bool actionEnabled = true;
        bool showActionInRebindPanel = true;
        std::string keyButton;  ///< The name of `key`.
        joystickButtons joystickButton = joystickButtons::A;
        int touchButtonPanelIndex = 0;  ///< From 1; 0 for no touch button.
        int touchButtonIndex = 0;  ///< Within that panel.
        std::string touchButtonName;  ///< The two indices are found from this name and the next.
        std::string touchButtonPanel;
        int currentTouchButtonIndex = 0;  ///< In `touchButtonList`.
        KeyCode key = KeyCode::A;
    };

    /// A group of actions. The bindings file stores these fields in this order.
    struct multiAxes {
        std::string axesName;
        bool currentlyActive = true;
        List<Shared<Axes>> axes;
        bool multiAxesEditPanelActive = true;  ///< It has a page in the rebinding menu.
    };

    /// What turns a trigger or the D-pad into presses and releases, for one action on one gamepad. A "using" flag
    /// means that a release is due; a "Down" flag, that the axis has not come back since the press.
    struct gamepadAxisInfo {
        std::string Name;
        bool usingRightTrigger = false;
        bool usingLeftTrigger = false;
        bool rightTriggerDown = false;
        bool leftTriggerDown = false;
        bool usingDPadXPositive = false;
        bool DPadXPositiveDown = false;
        bool usingDPadXNegative = false;
        bool DPadXNegativeDown = false;
        bool usingDPadYPositive = false;
        bool DPadYPositiveDown = false;
        bool usingDPadYNegative = false;
        bool DPadYNegativeDown = false;
    };

    struct multiGamepadAxisInfo {
        std::string Name;
        List<Shared<gamepadAxisInfo>> gamepadAxisInfoList;
    };

    struct gamepadInfo {
        int gamepadNumber = 0;  ///< From 1.
        std::string gamepadName;
        List<Shared<multiGamepadAxisInfo>> multiGamepadAxisInfoList;
        List<std::string> joystickButtonStringList;
        List<std::string> axisButtonStringList;  ///< Left trigger, right trigger, D-pad x, D-pad y.
    };

    struct touchButtonsInfo {
        std::string Name;
        List<Ref<touchButtonListener>> touchButtonList;
    };

    struct touchButtonsStringInfo {
        std::string Name;
        List<std::string> touchButtonListString;
    };

    /// A page of the rebinding menu.
    struct multiAxesEditButtonInput {
        List<Ref<editButtonInput>> buttonsList;
        Ref<SceneObject> multiAxesEditPanel;
        bool multiAxesEditPanelActive = false;
    };

    // Settings: the map
    List<Shared<multiAxes>> multiAxesList;
    Ref<playerCharactersManager> charactersManager;
    Ref<gameManager> mainGameManager;

    // Settings: devices
    bool ignoreGamepad = false;
    bool allowKeyboardAndGamepad = false;  ///< The keyboard goes on working while a gamepad is connected.
    bool allowGamepadInTouchDevice = false;
    float checkConnectedGamepadRate = 0;  ///< Seconds between looks at what is plugged in.
    bool useMultipleGamepadDictionary = false;  ///< Take button numbers from the maps of `JoystickData`.
    std::string emptyGamepadName;  ///< What the engine calls an empty slot.

    // Settings: the bindings file. The game manager's names replace these at the start.
    loadType loadOption = loadType::loadFile;
    /// Takes only keys and gamepad buttons from the file, by name, so that it outlives changes to the map.
    /// Otherwise the file replaces the map whole.
    bool loadOnlyButtonsFromFile = false;
    bool useRelativePath = false;
    std::string saveFileFolderName = "Input";
    std::string saveFileName = "Input File";
    std::string defaultSaveFileName = "Default Input File";

    // Settings: the rebinding menu. The first player supplies its three objects.
    bool showActionKeysOnMenu = true;
    Ref<SceneObject> editInputPanelPrefab;
    Ref<SceneObject> editInputMenu;
    Ref<Text> currentInputPanelListText;
    bool createRebindInputMenuWithCurrentAxes = false;  ///< Sizes the menu from the map, not from the two amounts.
    int rebindInputMenuPanelsAmount = 0;
    int rebindInputMenuActionsPerPanelAmount = 0;
    bool checkInputKeyDuplicatedOnRebindAction = false;
    bool checkInputKeyDuplicatedOnlyOnSameInputCategory = false;
    KeyCode cancelRebindKey = KeyCode::None;  ///< Never captured, since the menu backs out with it.
    List<Shared<multiAxesEditButtonInput>> multiAxesEditButtonInputList;

    // Settings: the registry of touch buttons
    List<Shared<touchButtonsInfo>> touchButtonsInfoList;
    List<Ref<touchButtonListener>> touchButtonList;  ///< Those of all panels, panel after panel.
    List<Shared<touchButtonsStringInfo>> touchButtonsStringInfoList;
    List<std::string> touchButtonListString;  ///< "None", then the panels' names.
    List<Ref<SceneObject>> buttonsDisabledAtStart;
    List<Ref<touchButtonListener>> buttonsToIgnoreSetVisibleStateList;

    // Settings: diagnostics
    bool showMissingInputWarningMessagesEnabled = true;
    bool showKeyboardPressed = false;
    bool showKeyboardPressedAction = false;
    bool showGamepadPressed = false;
    bool showGamepadPressedAction = false;
    bool showPressedKeyWhenEditingInput = false;
    bool showDebugKeyPressed = false;
    KeyCode actionKeyToFilter = KeyCode::None;
    joystickButtons joystickButtonToFilter = joystickButtons::A;
    std::string currentInputActionListText;

    // State: devices
    bool touchPlatform = false;
    bool usingTouchControls = false;  ///< The game manager's flag, copied each frame.
    bool useTouchControls = false;
    bool usingGamepad = false;
    bool usingKeyBoard = false;
    bool previouslyUsingGamepad = false;
    bool lastButtonPressedOnGamepad = false;
    bool lastKeyPressedOnKeyboard = false;
    int numberOfGamepads = -1;
    List<Shared<gamepadInfo>> gamepadList;
    List<std::string> currentGamepadConnectedNameArray;  ///< Empty slots included.
    List<std::string> currentGamepadConnectedNameList;
    float lastGamepadUpdateCheckTime = 0;
    List<KeyCode> validKeyCodes;
    int currentNumberOfTouchButtonsPressed = 0;
    bool touchButtonsCurrentlyVisible = true;

    // State: the game
    bool gameManagerPaused = false;  ///< The game manager's flag, copied each frame. The button tests use this one.
    bool gameCurrentlyPaused = false;  ///< Set by the pause menu.
    List<Ref<playerInputManager>> playerInputManagerList;
    Ref<menuPause> pauseManager;

    // State: the sizes at the start, which bound every test
    int numberOfMultiAxes = 0;
    List<int> multiAxesIndexList;
    int numberOfTouchControls = 0;

    // State: the rebinding menu
    int currentInputPanelListIndex = 0;
    bool editInputMenuOpened = false;
    bool editingInput = false;
    bool newKeyAssigned = false;  ///< A captured binding is shown but not saved yet.
    Ref<editButtonInput> currentEditButtonInputToRebind;
    std::string currentEditButtonInputPreviouseValue;
    Ref<Scrollbar> scroller;

    // Button tests. Player number N uses gamepad N; the keyboard and the touch buttons answer for every player.

    /// Asks whichever devices are in use.
    bool checkPlayerInputButtonFromMultiAxesList(int multiAxesIndex, int axesIndex, buttonType type,
                                                 int controllerNumber, bool canBeUsedOnPausedGame,
                                                 bool useOnlyKeyboard);
    bool getTouchButtonFromMultiAxesList(int multiAxesIndex, int axesIndex, buttonType type);
    /// Whether a finger lies on the action's shown touch button, pressed or not: one hidden under a menu forgets
    /// its press, though the finger that made it stays on it.
    bool isTouchButtonUnderAFinger(int multiAxesIndex, int axesIndex) const;
    bool getJoystickButtonFromMultiAxesList(int multiAxesIndex, int axesIndex, buttonType type, int controllerNumber,
                                            bool canBeUsedOnPausedGame);
    bool getKeyboardButtonFromMultiAxesList(int multiAxesIndex, int axesIndex, buttonType type,
                                            bool canBeUsedOnPausedGame);
    /// The test of a trigger or a D-pad direction. It reports a release only for a press that it reported.
    bool getAxisValue(int numberPlayer, joystickButtons keyPressed, int multiAxesIndex, int axesIndex, buttonType type);
    /// Whether an action is held on any device, paused or not. The names match in any letter case.
    bool isKeyboardButtonPressed(int controllerNumber, std::string_view multiAxesName, std::string_view axesName);
    /// Whether the gamepad button of that name was pressed or released this frame.
    bool checkJoystickButton(std::string_view joystickString, buttonType type) const;

    // Names

    /// What to show the player for an action: its key, or its gamepad button.
    std::string getButtonKey(std::string_view actionName) const;
    /// Whether `getButtonKey` names gamepad buttons rather than keys at present.
    bool namesGamepadButtons() const { return (usingGamepad && !usingKeyBoard) || lastButtonPressedOnGamepad; }
    /// The first key in that state; empty when there is none.
    std::string getKeyPressed(buttonType type, bool canBeUsedOnGamePaused) const;
    /// Empty for a number that is no button.
    static std::string_view joystickButtonName(joystickButtons button);

    // Devices and pausing
    bool isUsingGamepad() const { return usingGamepad; }
    bool isUsingKeyBoard() const { return usingKeyBoard; }
    bool isUsingTouchControls() const { return usingTouchControls; }
    bool isUsingTouchControlsOnGameManager() const;
    bool isGameManagerPaused() const { return gameManagerPaused; }
    bool isAllowKeyboardAndGamepad() const { return allowKeyboardAndGamepad; }
    bool isAllowGamepadInTouchDevice() const { return allowGamepadInTouchDevice; }
    bool isTouchPlatform() const { return touchPlatform; }
    /// True selects keyboard and gamepad, false the touch controls.
    void setKeyboardControls(bool state);
    void setKeyboardControlsFromEditor(bool state) { setKeyboardControls(state); }
    void setUseTouchControlsState(bool state) { useTouchControls = state; }
    void setPauseState(bool state) { gameCurrentlyPaused = state; }
    /// Records which family gave the last input, without telling anyone.
    void checkButtonPressedOnGamepadOrKeyboard(bool checkKeyboard);

    // Groups, by name in any letter case
    void enableMultiAxesInputByName(std::string_view name) { enableOrDisableMultiAxesInputByName(true, name); }
    void disableMultiAxesInputByName(std::string_view name) { enableOrDisableMultiAxesInputByName(false, name); }
    void enableOrDisableMultiAxesInputByName(bool state, std::string_view name);

    // Touch buttons
    void enableTouchButtonByName(std::string_view name) { enableOrDisableTouchButtonByName(true, name); }
    void disableTouchButtonByName(std::string_view name) { enableOrDisableTouchButtonByName(false, name); }
    void enableOrDisableTouchButtonByName(bool state, std::string_view name);
    /// Invisible buttons and sticks go on working.
    void setTouchButtonVisibleState(bool state);
    void toggleTouchButtonsVisibleState();
    void increaseCurrentNumberOfTouchButtonsPressed();
    void decreaseCurrentNumberOfTouchButtonsPressed();
    int getCurrentNumberOfTouchButtonsPressed() const { return currentNumberOfTouchButtonsPressed; }
    /// Builds the registry, unless the scene came with one.
    void requireTouchRegistry();

    // The flags of `gamepadAxisInfo`, by player number, group and action
    bool getGamePadLeftTriggersInfo(int player, int group, int action) const;
    void setGamepadLeftTriggersInfo(int player, bool state, int group, int action);
    bool getGamePadLeftTriggersInfoDown(int player, int group, int action) const;
    void setGamepadLeftTriggersInfoDown(int player, bool state, int group, int action);
    bool getGamePadRightTriggersInfo(int player, int group, int action) const;
    void setGamepadRightTriggersInfo(int player, bool state, int group, int action);
    bool getGamePadRightTriggersInfoDown(int player, int group, int action) const;
    void setGamepadRightTriggersInfoDown(int player, bool state, int group, int action);
    bool getGamePadDPadXInfoNegative(int player, int group, int action) const;
    void setGamepadDPadXInfoNegative(int player, bool state, int group, int action);
    bool getGamePadDPadXInfoNegativeDown(int player, int group, int action) const;
    void setGamepadDPadXInfoNegativeDown(int player, bool state, int group, int action);
    bool getGamePadDPadXInfoPositive(int player, int group, int action) const;
    void setGamepadDPadXInfoPositive(int player, bool state, int group, int action);
    bool getGamePadDPadXInfoPositiveDown(int player, int group, int action) const;
    void setGamepadDPadXInfoPositiveDown(int player, bool state, int group, int action);
    bool getGamePadDPadYInfoNegative(int player, int group, int action) const;
    void setGamepadDPadYInfoNegative(int player, bool state, int group, int action);
    bool getGamePadDPadYInfoNegativeDown(int player, int group, int action) const;
    void setGamepadDPadYInfoNegativeDown(int player, bool state, int group, int action);
    bool getGamePadDPadYInfoPositive(int player, int group, int action) const;
    void setGamepadDPadYInfoPositive(int player, bool state, int group, int action);
    bool getGamePadDPadYInfoPositiveDown(int player, int group, int action) const;
    void setGamepadDPadYInfoPositiveDown(int player, bool state, int group, int action);

    // The bindings file
    void getGameManagerSettings();
    /// Creates the folder if need be.
    std::string getDataPath(const std::string& fileNameToUse) const;
    /// The load at the start. On a phone the file is written, never read.
    void loadButtonsInput();
    /// Applies what the rebinding menu shows to the map, and writes the file.
    void saveButtonsInput();
    void saveButtonsInputFromInspector(std::string fileNameToUse);
    void loadButtonsInputFromInspector(std::string fileNameToUse);
    void saveButtonsInputToSaveFile();
    void saveCurrentInputAsDefault();
    void loadButtonsInspectorFromSaveFile();
    void setCurrentInputToDefault();
    /// A name that is no key, or no gamepad button, changes nothing.
    void changeKeyValue(std::string_view keyButton, int multiAxesIndex, int axesIndex);
    void changeGamepadKeyValue(std::string_view keyButton, int multiAxesIndex, int axesIndex);

    // The rebinding menu
    void openInputMenu();
    void setNextInputPanel();
    void setPreviousInputPanel();
    void reloadInputMenu();
    void setEditInputMenuOpenedState(bool state) { editInputMenuOpened = state; }
    /// From the next frame on, the first key or gamepad button pressed becomes the button's text.
    void startEditingInput(Ref<SceneObject> button);
    void cancelEditingInput();
    void checkIfSaveInputAfterRebind();
    bool isEditingInput() const { return editingInput; }
    /// Fills the pages from the map.
    void getCurrentAxesListFromInspector();
    void instantiateRebindMenusAndActionsPanels(bool updateComponentActive);
    void destroyRebindMenusAndActionsPanels();
    void updateCurrentInputPanel(int index);
    void setKeyNamesInActionsList();

    // Design time: the touch registry. A look-up by name gives -1 when there is no such entry.

    /// Runs the next three.
    void getTouchButtonListString();
    /// Collects the buttons of the first player's touch panels.
    void getTouchButtonList();
    void updateTouchButtonListString();
    /// Finds the indices of every action's touch button from its names.
    void updateTouchButtonList();
    void removeTouchPanel(int index);
    void removeTouchButton(int panelIndex, int buttonIndex);
    int getTouchPanelIndexByName(std::string_view panelName) const;
    int getTouchButtonIndexByName(int panelIndex, std::string_view buttonName) const;

    // Design time: the map
    int getAxesListIndexByName(std::string_view groupName) const;
    void addNewAxesList();
    void addNewAxe(int multiAxesIndex);
    void removeAxesList(int index);
    void removeAxesElement(int multiAxesIndex, int axesIndex);
    /// These write a listing into `currentInputActionListText`.
    void showCurrentInputActionList(bool showOnlyKeys, bool showOnlyJoystick);
    void showCurrentInputActionListByKeyFilter();
    void showCurrentInputActionListByJoystickFilter();
    void clearInputActionListText() { currentInputActionListText.clear(); }

protected:
    void onStart() override;
    void onUpdate() override;

private:
    // Set-up
    void findManagers();
    void refreshPlayerList();
    void forceTouchControls();
    void resolveTouchBindings();
    void resolveTouchBinding(const multiAxes& group, Axes& action);
    void recordMapSize();

    // Tests
    Axes* findAction(int multiAxesIndex, int axesIndex) const;
    Axes* findUsableAction(int multiAxesIndex, int axesIndex) const;
    void warnOfMissingAction(int multiAxesIndex) const;
    Ref<touchButtonListener> touchButtonOf(const Axes& action) const;
    bool isKeyboardTheOnlyDevice() const { return usingKeyBoard && !allowKeyboardAndGamepad; }
    bool touchControlsExcludeDevices() const { return usingTouchControls && !allowGamepadInTouchDevice; }
    bool blocksDevices(bool canBeUsedOnPausedGame) const;
    void noteActionFrom(bool keyboard, int controllerNumber);

    // Gamepads
    void buildGamepadList(const List<std::string>& names);
    void watchGamepads();
    void checkConnectedGamepads();
    bool hasGamepad(int playerNumber) const { return playerNumber >= 1 && playerNumber <= numberOfGamepads; }
    std::string_view gamepadButtonString(int playerNumber, joystickButtons button);
    gamepadAxisInfo& axisInfo(int player, int group, int action) const;
    void printGamepadAction(int playerNumber, buttonType type, const Axes& action) const;

    // The bindings file
    bool readBindings(const std::string& fileName);
    bool writeBindings(const std::string& fileName) const;
    void mendLoadedAction(std::string_view groupName, Axes& loaded, const std::string& path) const;
    void adoptButtons(const List<Shared<multiAxes>>& groups);
    Shared<Axes> findActionByName(std::string_view groupName, std::string_view actionName) const;
    void applyRebindMenu();

    // The rebinding menu
    void prepareRebindMenu();
    void addRebindPage(int buttonCount);
    void fillRebindPage(int multiAxesIndex);
    void turnRebindPage(int step);
    List<Ref<editButtonInput>> activeRebindButtons() const;
    Routine beginCapture(Ref<SceneObject> button);
    void captureKey();
    void captureGamepadButton();
    bool isKeyTaken(std::string_view keyName) const;
    void finishCapture(std::string_view buttonName);

    // Design time
    void refreshTouchRegistry();
    void listActions(bool withKeys, bool withJoystick, const std::function<bool(const Axes&)>& wanted);

    RoutineHandle captureRoutine;
};

}
