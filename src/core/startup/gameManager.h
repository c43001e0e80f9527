#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class playerCamera;
class playerCharactersManager;
class playerController;
struct saveStationInfo;

/// The hub of a gameplay scene. It limits the frame rate, starts the loading of a saved game, puts the player where
/// the last scene said (see handOverKeys.h), counts play time, and hands out the names of the player's files.
class gameManager : public Component {
public:
    // Frame rate
    bool limitFps = false;
    bool updateLimitFpsIfChangeDetected = false;  ///< Put the limit back whenever something changes it.
    int targetFps = 60;

    // Loading
    std::string chapterInfo;  ///< Saved with a slot.
    bool loadEnabled = false;
    bool useRelativePath = false;  ///< Save under the working folder, not the data folder. Never on a phone.
    bool loadPlayerPositionEnabled = true;
    bool loadPlayerPositionOnSceneChangeEnabled = true;
    bool deleteAllPlayerPrefsOnLoadEnabled = true;  ///< Clearing the hand-over wipes every preference, progress too.

    // The loading screen
    bool useLoadScreen = false;
    int loadScreenScene = 1;
    bool useLastSceneIndexAsLoadScreen = true;
    std::string sceneToLoadAsyncPrefsName = "SceneToLoadAsync";
    bool checkLoadingScreenSceneConfigured = true;  ///< Skip it unless that scene has the name below.
    std::string loadingScreenSceneName = "Loading Screen Scene";

    // Files
    std::string versionNumber = "3-01";
    std::string saveGameFolderName = "Save";
    std::string saveFileName = "Save State";
    std::string saveCaptureFolder = "Captures";
    std::string saveCaptureFileName = "Photo";
    std::string touchControlsPositionFolderName = "Touch Buttons Position";
    std::string touchControlsPositionFileName = "Touch Positions";
    std::string saveInputFileFolderName = "Input";
    std::string saveInputFileName = "Input File";
    std::string defaultInputSaveFileName = "Default Input File";
    std::string fileExtension = ".txt";
    int slotBySaveStation = 0;  ///< How many slots the menus show.
    bool saveCameraCapture = true;  ///< Write a picture with each slot.

    // Arriving
    LayerMask layer;  ///< The ground that the player and the vehicle are dropped onto.
    int saveNumberToLoad = -1;  ///< The slot to load unless the last scene names one; -1 for none.

    // Links
    Ref<playerCharactersManager> charactersManager;
    Ref<Camera> mainCamera;
    Ref<SceneObject> mainPlayerGameObject;
    Ref<SceneObject> mainPlayerCameraGameObject;
    Ref<playerCamera> currentPlayerCamera;

    // State
    std::string currentPersistentDataPath;
    std::string currentSaveDataPath;
    List<Shared<saveStationInfo>> saveList;  ///< The slot index, which the save system keeps here.
    bool gamePaused = false;
    bool useTouchControls = false;
    bool touchPlatform = false;
    float playTime = 0;  ///< Real seconds since the scene began or was last saved.
    int lastSaveNumber = -1;
    bool FPSLimitAdjusted = false;

    // File names

    /// The save folder, ending in a slash. It is made if need be.
    std::string getDataPath() const;
    std::string getDataName() const { return saveFileName + " " + versionNumber; }

    /// What follows a save component's own file name.
    std::string getFileSuffix() const { return " " + versionNumber + fileExtension; }
    std::string getVersionNumber() const { return versionNumber; }
    std::string getFileExtension() const { return fileExtension; }
    std::string getSaveCaptureFolder() const { return saveCaptureFolder; }
    std::string getSaveCaptureFileName() const { return saveCaptureFileName; }
    std::string getTouchControlsPositionFolderName() const { return touchControlsPositionFolderName; }
    std::string getTouchControlsPositionFileName() const { return touchControlsPositionFileName + " " + versionNumber; }
    void setCurrentPersistentDataPath() { currentPersistentDataPath = Files::dataFolder(); }

    // Saving and loading

    /// Writes the slot's hand-over keys and loads its scene.
    void getPlayerPrefsInfo(Shared<saveStationInfo> slot);

    /// Has every player's save system load the chosen slot or, without one, initialise its components.
    void checkGameInfoToLoad();

    /// Saves only the save component of that name, into `saveNumberToLoad`.
    void saveGameInfoFromEditor(std::string infoTypeName);
    void saveGameWhenReturningHomeMenu();
    bool isLoadGameEnabled() const { return loadEnabled; }
    List<Shared<saveStationInfo>>& getCurrentSaveList() { return saveList; }
    void setSaveList(const List<Shared<saveStationInfo>>& slots) { saveList = slots; }
    std::string getChapterName() const { return chapterInfo; }
    void setNewChapterName(std::string chapterName) { chapterInfo = std::move(chapterName); }
    float getPlayTime() const { return playTime; }
    void setPlayTimeValue(float seconds) { playTime = seconds; }

    // Preferences
    void deletePlayerPrefsOnLoad();
    void deletePlayerPrefByName(std::string_view key);
    void deletePlayerPrefs();

    // Pausing and input
    bool isGamePaused() const { return gamePaused; }
    void setGamePauseState(bool state) { gamePaused = state; }
    void setCharactersManagerPauseState(bool state);
    bool isUsingTouchControls() const { return useTouchControls; }
    void setUseTouchControlsState(bool state) { useTouchControls = state; }

    // The players
    Ref<playerController> getMainPlayerController() const;
    bool anyCharacterDead() const;

    // Design time
    void setUseTouchControlsStateFromEditor(bool state) { setUseTouchControlsState(state); }
    void getCurrentDataPath() { currentSaveDataPath = getDataPath(); }

protected:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

private:
    struct Arrival;

    /// A hand-over is pending that another scene was to take.
    static bool handOverIsForAnotherScene();
    void applyHandOver();
    Arrival readArrival() const;
    Quat restoreCameraOrientation() const;
    void respawnVehicle(const Arrival& arrival) const;
    std::optional<Vec3> groundBelow(Vec3 point) const;
    Routine checkDeletePlayerPrefsActive();
};

}
