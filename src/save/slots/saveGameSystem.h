#pragma once
#include "save/components/saveGameInfo.h"
#include "save/records/saveStationInfo.h"

namespace Torvane {

class electronicDevice;
class elementOnSceneHelper;
class gameManager;
class playerCamera;
class playerComponentsManager;
class playerController;

/// Saves and loads numbered slots. Every player carries one; a save station in the level carries another, with its
/// own slot menu. Each slot has a record in the slot index file and a picture; the save components that it lists keep
/// the rest, each in a file of its own.
///
/// Slots are numbered by their buttons: first the visible ones (the game manager's `slotBySaveStation`), then the
/// checkpoint slots, then one slot that level changes and travels go through.
class saveGameSystem : public Component {
public:
    using saveStationInfo = Torvane::saveStationInfo;

    /// One slot of the menu.
    struct buttonInfo {
        Ref<SceneObject> slotGameObject;
        Ref<Button> button;
        Ref<RawImage> icon;  ///< Shows the slot's picture.
        Ref<Text> chapterName;
        Ref<Text> playTime;
        Ref<Text> saveNumber;
        Ref<Text> saveDate;
        Ref<Text> saveHour;
        bool infoAdded = false;  ///< The slot holds a record.
        bool isCheckpointSave = false;
        bool usedForAutoLoadSave = false;
    };

    /// A named partial save: some components, into one slot, without a slot record.
    struct customSaveListInfo {
        std::string Name;
        bool saveListInfoEnabled = true;
        int saveNumber = 0;
        List<std::string> customSaveGameInfoList;  ///< The `Name`s of the components.
    };

    // Settings
    int sceneToLoadNewGame = 0;  ///< A build index.
    int saveStationId = 0;
    bool isPhysicalSaveStation = true;  ///< A station in the level, not the player's own system.
    bool usePlayerCameraOrientation = false;
    bool setCustomCurrentSceneIndex = false;
    int customCurrentSceneIndex = 0;

    // The loading screen of a new game
    bool useLoadScreen = false;
    int loadScreenScene = 1;
    bool useLastSceneIndexAsLoadScreen = true;
    std::string sceneToLoadAsyncPrefsName = "SceneToLoadAsync";
    bool checkLoadingScreenSceneConfigured = true;
    std::string loadingScreenSceneName = "Loading Screen Scene";

    bool checkpointSlotCanBeDeletedEnabled = false;

    // The saving indicator and the station's animation
    bool useSavingIcon = false;
    bool useCanvasGroupOnShowSavingGamePanel = true;  ///< Fade the icon in and out; else play its animation.
    float showSavingGamePanelDuration = 3;  ///< Seconds of game time at full opacity.
    float showSavingGamePanelFadeSpeed = 5;  ///< Opacity per second.
    std::string savingGameAnimationName;
    float animationSpeed = 0.5f;
    std::string animationName;  ///< The station's own, played as its menu opens and backwards as it closes.

    LayerMask savePositionLayermask;  ///< The ground that the station's save point is dropped onto.
    List<Shared<saveInfo>> saveInfoList;  ///< The save components, in the order they are called.
    Color disableButtonsColor = Color(0.5f, 0.5f, 0.5f, 1);
    Vec2 captureResolution = {320, 180};  ///< Of the slot pictures, in pixels.
    List<Shared<customSaveListInfo>> customSaveListInfoList;

    bool useEventIfGameToContinueAvailable = false;
    Event<> eventfGameToContinueAvailable;  ///< At start-up, when the index file holds any record.
    bool useEventOnSaveGame = false;
    Event<int> eventOnSaveGame;  ///< After each save, with the slot.
    bool useEventOnLoadGame = false;
    Event<int> eventOnLoadGame;  ///< After each load request, with the slot.

    bool showDebugInfo = false;
    bool ignoreShowDebugInfoOnSave = false;  ///< Silences the components' prints on save.
    bool ignoreShowDebugInfoOnLoad = false;

    saveStationInfo mainSaveStationInfo;  ///< Filled before each save; a slot's record starts as a copy of it.

    // Links
    Ref<Transform> saveStationPosition;  ///< Where the player is saved from.
    Ref<SceneObject> savingIcon;
    Ref<Transform> playerCameraGameObject;  ///< The camera whose orientation is stored.
    Ref<Camera> photoCapturer;  ///< Renders the slot pictures; the player's camera when empty.
    Ref<SceneObject> saveMenu;
    Ref<Button> saveButton;
    Ref<Button> loadButton;
    Ref<Button> deleteButton;
    Ref<Scrollbar> scrollBar;
    Ref<Transform> saveGameList;  ///< The parent of the slots; its first `saveGameSlot` is slot 0 and the template.
    Ref<Text> saveNotice;  ///< Says that a save failed, or that the save folder cannot be written.

    // State
    bool usingSaveStation = false;
    bool canSave = false;
    bool canLoad = false;
    bool canDelete = false;
    Ref<Button> currentButton;
    int currentButtonIndex = -1;
    List<Shared<buttonInfo>> saveGameListElements;  ///< One per slot, in slot order.
    Color originalColor = Color::white;
    std::string currentSaveDataPath;  ///< Ends in a slash.
    std::string currentSaveDataName;  ///< The index file's name without its extension.
    Ref<SceneObject> slotPrefab;
    Ref<ClipPlayer> savingGameAnimation;
    int checkpointSlotsAmount = 1;
    Ref<electronicDevice> electronicDeviceManager;
    bool initialized = false;
    Ref<SceneObject> playerGameObject;
    Ref<playerController> mainPlayerController;
    Ref<playerCamera> mainPlayerCameraManager;
    Ref<playerComponentsManager> mainPlayerComponentsManager;
    Ref<gameManager> gameManagerComponent;
    Ref<ClipPlayer> stationAnimation;

    // Setting up
    void startGameSystem();

    // Saving
    void saveCurrentGame(int saveNumber, bool useCustomSaveTransform, bool isCheckpointSave, int checkpointID,
                         int checkpointSceneID, bool savingGameToChangeScene, bool showSaveSlot,
                         bool saveGameInfoActive);
    void saveGame();
    void saveGameCheckpoint(Ref<Transform> customTransform, int checkpointID, int checkpointSceneID,
                            bool overwriteThisCheckpointActive, bool savingGameToChangeScene,
                            bool autoSaveGameOnSceneChangeEnabled);
    void saveGameWhenReturningHomeMenu();
    void saveGameOnHiddenSlotIndex(int saveNumber);
    void saveCustomInfoList(std::string listName);
    void saveCameraView(std::string saveNumber);
    void setPhotoCapturerState(bool state);

    // Loading
    void loadGame();
    void loadGameBySlotIndex(int saveNumber);
    void activateAutoLoad();
    void reloadLastCheckpoint();
    void continueGame();
    void newGame();
    void deleteGame();

    // The save components
    void checkGameInfoToLoad(int lastSaveNumber, std::string saveFolder, std::string fileSuffix);
    void checkComponentsToInitialize();
    void saveGameInfoFromEditor(int saveNumber, std::string infoTypeName, std::string fileSuffix);
    List<Shared<saveInfo>>& getSaveInfoList() { return saveInfoList; }

    // The index file
    bool isThereSaveSlotsLoaded();
    List<Shared<saveStationInfo>> loadFile();
    void showSaveList();
    void showSaveSlotInfo();

    // The pose and the player
    void setSaveGameTransformInfo(Ref<Transform> transformToUse, bool canUsePlayerCameraOrientation);
    void setStationIde(int newID) { mainSaveStationInfo.id = newID; }
    void getPlayerComponents();

    // The slot menu
    void addSaveSlot(int index);
    void loadStates();
    void updateSaveSlotContent(int saveSlotIndex, Shared<saveStationInfo> saveInfo);
    void getSaveButtonSelected(Ref<Button> button);
    void changeButtonsColor(bool state, bool save, bool load, bool delete_);
    void activateSaveStation();
    void openSaveGameMenu();
    void resetScroll(Ref<Scrollbar> scrollBarToReset);
    void playSavingGameAnimation();

protected:
    void onStart() override;

private:
    Routine resetScrollRoutine(Ref<Scrollbar> scrollBarToReset);
    Routine showSavingGamePanelInfo();
    RoutineHandle savingPanelRoutine;
    List<Ref<Texture>> slotPictures;  ///< Made from the files, and destroyed when replaced.

    List<Shared<saveStationInfo>>& indexList();
    bool writeIndexFile(const List<Shared<saveStationInfo>>& slots);
    std::string indexFilePath() const;
    bool checkSlotValues(saveStationInfo& slot) const;
    std::string capturePath(int saveNumber) const;
    int playerID() const;
    List<Shared<saveInfo>>& componentsToSave();
    std::string componentFilePath(const saveInfo& info) const;
    void buildSaveSlots();
    bool saveComponents(int saveNumber);
    /// No slot is chosen, and each of the menu's buttons is dimmed.
    void deselectSlot();
    /// Where the station stands and, when it is kept, how the camera looks, from the station into the record.
    void copyStationPlace(saveStationInfo& record) const;
    /// Whether the player drives and what; the driven vehicle's element, which is left as removed until the
    /// components are written, or none.
    Ref<elementOnSceneHelper> recordDrivenVehicle(saveStationInfo& record);
    void selectSlot(int saveNumber);
    int lastSlotFlagged(bool buttonInfo::*flag) const;
    int firstSlotFlagged(bool buttonInfo::*flag) const;
    void setEmptySlotTexts(buttonInfo& slot);
    /// Shows that the save into that slot failed; with -1, that the save folder cannot be written, when it cannot.
    void updateSaveNotice(int failedSaveNumber);
};

/// A slot of the menu; the save system reads its widgets.
class saveGameSlot : public Component {
public:
    saveGameSystem::buttonInfo buttonInfo;
};

}
