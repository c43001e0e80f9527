#pragma once
#include "core/events/eventParameters.h"

namespace Torvane {

class gameManager;
class inputManager;
class menuPause;
class playerController;
class playerInputManager;
class prefabsManager;

/// The developer console: a window in which the player types commands on the keyboard. It keeps the typed line with
/// tab completion and a history, matches a submitted line against the scene's command table, reads a number, a
/// true/false word or a name from it, fires the command's events and prints the results in a scrolling list. While it
/// is open the player's character, input and camera are held, and it counts as the in-game menu "Console Mode".
class consoleMode : public Component {
public:
    /// One command of the table.
    struct commandInfo {
        using eventToCallWithAmount = eventParameters::eventToCallWithAmount;
        using eventToCallWithBool = eventParameters::eventToCallWithBool;
        using eventToCallWithName = eventParameters::eventToCallWithString;

        std::string Name;
        std::string description;
        std::string commandExecutedText;  ///< Printed after the command ran.
        std::string incorrectParametersText;  ///< Printed when its value is missing or malformed.
        Event<> eventToCall;
        bool eventSendValues = false;  ///< Fires the typed events below instead of `eventToCall`.
        bool containsAmount = false;
        bool containsBool = false;
        bool containsName = false;
        eventToCallWithAmount eventToCallAmount;
        eventToCallWithBool eventToCallBool;
        eventToCallWithName eventToCallName;
    };

    /// The most copies that one spawn command makes.
    static constexpr int maxSpawnAmount = 50;

    bool consoleModeEnabled = true;
    List<Shared<commandInfo>> commandInfoList;
    Ref<SceneObject> consoleWindow;
    Ref<Transform> commandTextParent;  ///< Holds the printed lines and, last, the input line.
    Ref<RectTransform> commandTextParentRectTransform;  ///< The same, moved to scroll.
    Ref<Text> currentConsoleCommandText;  ///< The input line; printed lines are copies of it.
    std::string incorrectCommandMessage;
    float lineSpacingAmount = 0;  ///< Height of a printed line.
    Ref<inputManager> input;  ///< Found in the scene on opening when not set.
    Ref<playerInputManager> playerInput;
    bool consoleOpened = false;
    Ref<menuPause> pauseManager;
    Ref<playerController> playerControllerManager;
    Ref<ScrollView> commandListScrollRect;
    Ref<Transform> spawnPosition;  ///< Centre and facing of spawned objects.
    /// Metres from the spawn point, in any direction, within which each object appears.
    float maxRadiusToInstantiate = 0;
    float deletingTextRate = 0.3f;  ///< Seconds between deletions while delete is held.
    float startDeletingTimeAmount = 0.5f;  ///< Seconds that delete is held before it repeats.
    List<std::string> allowedKeysList;  ///< Lower-case key names.
    Ref<gameManager> mainGameManager;
    bool showDebugPrint = false;
    std::string tabKeyName = "tab";
    std::string deleteKeyName = "delete";
    std::string spaceKeyName = "space";
    std::string backSpaceKeyName = "backspace";
    std::string returnKeyName = "return";
    std::string enterKeyName = "enter";
    std::string leftShiftKeyName = "leftshift";
    std::string downArrowKeyName = "downarrow";
    std::string upArrowKeyName = "uparrow";
    std::string alphaKeyName = "alpha";  ///< In the digit row's key names: such a key types its last character.
    std::string capslockKeyName = "capslock";
    /// The keys that type a minus sign, which makes the number after it negative: "heal -50".
    List<std::string> minusKeyNames = {"minus", "keypadminus"};

    // State
    List<Ref<SceneObject>> commandTextGameObjectList;
    std::string currentKeyPressed;
    std::string originalKeyPressed;
    std::string currentTextWritten;
    std::string previousTextWritten;  ///< The last submitted line, in lower case.
    bool capsLockActivated = false;
    Ref<prefabsManager> mainPrefabsManager;
    int numberOfLines = 0;
    bool arrowKeyPressed = false;
    List<std::string> previousCommandList;
    int previousCommandListIndex = 0;
    bool canStartDeletingText = false;
    bool deletingText = false;
    float lastTimeDeletePressed = 0;
    float lastTimeDeletingText = 0;
    bool autocompletingCommand = false;
    int currentAutocompleteCommandIndex = 0;
    std::string currentAutocompleteCommandFound;
    RoutineHandle scrollRectCoroutine;
    RoutineHandle consoleCoroutine;
    bool prefabsManagerLocated = false;

    /// Bound to the console's input action.
    void inputActivateConsoleMode();
    void openOrCloseConsoleMode(bool state);
    void setConsoleModeEnabledState(bool state) { consoleModeEnabled = state; }
    void stopUpdateConsoleCoroutine();

    /// Handles one key by its engine name.
    void checkKeyPressed(std::string keyPressed);
    /// Runs a submitted line; true when a command ran.
    bool checkCurrentCommand(std::string currentCommand);
    void createNewCommandText(std::string commandContent);
    void setScrollRectPosition(Vec3 position);

    // Operations for commands to call
    void showCommandList();
    void clearCommandList();
    void spawnObject();
    void showSpawnObjectsList();
    void killAllEnemies() { killCharacters(false); }
    void killAllCharacters() { killCharacters(true); }
    void killCharacters(bool killAllCharacters);
    void destroyAllVehicles();
    void checkPrefabsManager();
    void spawnGameObject(Ref<SceneObject> objectToSpawn, Vec3 position, Quat rotation);
    void resetAutocompleteParameters();
    void stopDeletingText();

    // Design time
    void addCommand();
    void updateComponent();

protected:
    void onStart() override;

private:
    Routine updateConsoleCoroutine();
    Routine updateSetScrollRectPosition(Vec3 position);
    void updateHeldDelete(float now);
    void autocomplete();
    void showInputLine();
};

}
