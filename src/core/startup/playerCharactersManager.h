#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class dynamicSplitScreenSystem;
class friendListManager;
class menuPause;
class playerCamera;
class playerComponentsManager;
class playerController;
class playerInputManager;
class saveGameSystem;
class switchCompanionSystem;

/// The scene's list of local players; the first is the main player. It numbers them, splits the screen among them,
/// and switches control between a single player's companions.
class playerCharactersManager : public Component {
public:
    struct playerInfo {
        std::string Name;  ///< "Player " and a number.
        Ref<SceneObject> playerParentGameObject;  ///< Holds the character, its camera rig and its menus.
        Ref<SceneObject> playerControllerGameObject;
        Ref<SceneObject> playerCameraGameObject;
        Ref<playerController> playerControllerManager;
        Ref<playerCamera> playerCameraManager;
        Ref<playerInputManager> playerInput;
        Ref<menuPause> pauseManager;
        Ref<playerComponentsManager> mainPlayerComponentsManager;
        Ref<friendListManager> mainFriendListManager;
        Ref<switchCompanionSystem> mainSwitchCompanionSystem;
        Ref<saveGameSystem> mainSaveGameSystem;
        bool useByAI = false;  ///< A companion for now.
        bool showEventSettings = false;  ///< For authoring tools.
        Event<> eventToSetCharacterAsAI;
        Event<> eventToSetCharacterAsPlayer;
        bool useOnlyKeyboard = false;
        bool followMainPlayerOnSwitchCompanion = true;
    };

    /// One player's viewport in fractions of the screen: left, bottom, width and height.
    struct cameraInfo {
        float newX = 0;
        float newY = 0;
        float newW = 0;
        float newH = 0;
    };

    /// A way to split the screen.
    struct cameraStates {
        std::string Name;
        int numberfOfPlayers = 0;  ///< Players that this split of the screen is for.
        List<Shared<cameraInfo>> cameraInfoList;  ///< In the order of the players.
    };

    // The players
    bool searchPlayersAtStart = false;  ///< Even if `playerList` is complete.
    int currentNumberOfPlayers = 1;
    Ref<SceneObject> mainCharacter;  ///< What extra players are copied from.
    List<Shared<playerInfo>> playerList;
    List<Ref<SceneObject>> extraCharacterList;  ///< Those copies.
    Vec3 newPlayerPositionOffset;  ///< Between players who are placed side by side.

    // The screen
    std::string cameraStateNameToUse = "1 Player";
    List<Shared<cameraStates>> cameraStatesList;
    Vec2 regularReferenceResolution{1280, 720};  ///< Of the HUD, with one player.
    Vec2 splitReferenceResolution{2560, 1440};
    List<std::string> cameraStatesListString;  ///< The layouts' names.
    int currentCameraStateIndex = 0;
    Ref<dynamicSplitScreenSystem> mainDynamicSplitScreenSystem;

    // Local multiplayer that is set up at creation
    bool configureLocalMultiplayerCharactersOnAwake = false;
    int numberOfPlayersOnAwake = 0;
    std::string cameraStateNameOnAwake;
    Ref<SceneObject> extraPlayerPrefab;  ///< A whole player; used when there is no `mainCharacter`.
    Ref<Transform> initialMultiplayerSpawnPosition;

    // Companions
    bool setCurrentCharacterToControlAndAIAtStart = false;
    std::string currentCharacterToControlName = "Player 1";
    float delayTimeToChangeBetweenCharacters = 1;  ///< Seconds of game time.

    // State
    Vec3 currentCharacterPosition;  ///< Where the last player placed in a row stands.
    List<Ref<SceneObject>> auxPlayerList;  ///< The characters that the last search found.
    Shared<playerInfo> currentPlayeraInfoActive;  ///< The character under control.
    Shared<playerInfo> previousCharacterInfoActive;
    int currentCharacterToControlIndex = 0;
    bool characterToControlAtStartConfigured = false;
    float lastTimeCharacterChange = 0;

    /// The list as it was last published, at creation or when a player was added.
    static const List<Shared<playerInfo>>& playerListValue();
    static int playerListCount() { return playerListValue().size(); }

    // Queries
    Ref<SceneObject> getMainPlayerGameObject() const;
    Ref<Transform> getMainPlayerTransform() const;
    Ref<playerController> getMainPlayerController() const;
    Ref<playerCamera> getMainPlayerCamera() const;
    Ref<Camera> getMainPlayerCameraComponent() const;
    Ref<Transform> getMainPlayerCameraTransform() const;
    int getPlayerListCount() const { return playerList.size(); }
    bool isCharacterInList(Ref<SceneObject> character) const;
    bool anyCharacterDead() const;
    Ref<menuPause> getPauseManagerFromPlayerByIndex(int index) const;
    Shared<cameraStates> getCameraStateByName(std::string_view stateName) const;

    // Passed on to every player
    void checkGameInfoToLoad(int saveNumber, std::string saveFolder, std::string fileSuffix);
    void checkComponentsToInitialize();
    void saveGameInfoFromEditor(int saveNumber, std::string infoTypeName, std::string fileSuffix);
    void saveGameWhenReturningHomeMenu();
    void setCharactersManagerPauseState(bool paused);

    /// Ends the lock-on of every player who is looking at what has just died.
    void checkIfPlayerIsLookingAtDeadTarget(Ref<Transform> deadTarget, Ref<Transform> placeToShoot);

    static void checkPanelsActiveOnGamepadOrKeyboard(bool keyboard, int playerID);

    // Finding and adding players

    /// Searches again if the list is empty or has lost a character.
    void checkPlayerElementsOnScene();
    void searchPlayersOnTheLevel(bool creatingNewPlayers, bool callingFromEditor);
    void updatePlayersInfoOnTheLevel() { searchPlayersOnTheLevel(false, false); }

    /// Makes or destroys copies of `mainCharacter` until there are `currentNumberOfPlayers`.
    void setNumberOfPlayers(bool callingFromEditor);
    void addExtraPlayerOnSceneForMultiplayer(int count);
    void addNewPlayerSpawned(Ref<SceneObject> newPlayer);
    void setNewPositionToPlayersOnScene(const List<Ref<Transform>>& places);

    /// Numbers the gamepad players from 1. A keyboard-only player gets the number of those ahead of it.
    void setPlayerID();
    void assignMapSystem();

    // Splitting the screen
    void setCameraConfiguration();
    void updateHUD();

    /// Adds a panel to the canvases of the player who has that character or that pause menu.
    void updateCanvasValuesByPlayer(Ref<SceneObject> character, Ref<SceneObject> pauseManagerObject,
                                    Ref<SceneObject> newCanvasPanel);

    /// Every camera frames all the players.
    void enableOrDisableSingleCameraState(bool state);
    void enableOrDisableDynamicSplitCameraState(bool state);

    // Switching characters. The others become companions.
    void setAsCurrentCharacterToControlByName(std::string entryName);
    void setAsCurrentCharacterToControlByPlayerGameObject(Ref<SceneObject> character);
    void setAsCurrentCharacterToControlByPlayerTransform(Ref<Transform> character);
    void setNextCharacterToControl();
    void inputSetNextCharacterToControl();

    /// Switches the whole current player off, and puts the named one in its place.
    void setAsCurrentPlayerActive(std::string entryName);

    // Design time

    /// Lists every player but `mainCharacter` as a copy.
    void setExtraCharacterList();
    void getCameraStateListString();
    void toogleUseOnlyKeyboardGamepad(int index);

protected:
    void onCreate() override;
    void onStart() override;

private:
    void publishPlayerList();
    void configurePlayers();
    Shared<playerInfo> findPlayer(Ref<SceneObject> character) const;
    List<Ref<playerController>> findPlayerControllers(Ref<playerController> wantedFirst) const;
    void adoptPlayer(Ref<SceneObject> player, int number);
    void destroyExtraPlayers(int count);

    void applyCameraState(const playerInfo& player, int index, const cameraStates& layout) const;
    bool isScreenSplit() const;

    Routine chooseCharacterAtStart();
    void handOverCamera(const playerInfo& next) const;
    void setAsPlayer(playerInfo& player);
    void setAsCompanion(playerInfo& player);
    void assignCompanionsPartner() const;
};

}
