/*
 * Declares the state and entry points of a menu component for travel between stations. What is
 * saved is a list of plain number pairs, kept apart from the station records and panel records
 * that the menu also holds, so the saved list carries no references to scene objects. The managers
 * it links to are only forward declared, because the class holds them through `Ref`; code that
 * calls into them must include their own headers.
 */
#pragma once
#include "save/scene/travelStationPanel.h"
#include "save/scene/travelStationSystem.h"

namespace Torvane {

class menuPause;
class playerController;
class saveGameSystem;
class usingDevicesSystem;

/// The player's travel menu: the stations found so far, and the trip to one of them.
class travelStationUISystem : public Component {
public:
    /// The address of a station found: its scene and its arrival number.
    struct foundTravelStationInfo {
        int sceneNumberToLoad = 0;
        int levelManagerIDToLoad = 0;
    };

    bool travelStationUIActive = true;
    bool menuOpened = false;
    bool useBlurUIPanel = false;
    bool saveCurrentTravelStationToSaveFile = true;
    bool allStationsUnlocked = false;
    bool showTravelStationFoundPanel = false;
    float showTraveStationPanelDuration = 1;  ///< Seconds of game time.
    std::string travelStationFoundExtraMessage = "Travel Station Found";
    bool showDebugPrint = false;
    List<Shared<foundTravelStationInfo>> foundTravelStationInfoList;  ///< What is saved.
    Ref<travelStationSystem> currentTravelStationSystem;
    bool useEventIfSystemDisabled = false;
    Event<> eventIfSystemDisabled;

    // Widgets
    Ref<SceneObject> travelStationMenu;
    Ref<SceneObject> travelStationPanelPrefab;
    Ref<Transform> travelStationPanelParent;
    Ref<SceneObject> travelStationFoundPanel;
    Ref<Text> travelStationFoundPanelText;

    // Links
    Ref<menuPause> pauseManager;
    Ref<playerController> playerControllerManager;
    Ref<saveGameSystem> mainSaveGameSystem;
    Ref<usingDevicesSystem> usingDevicesManager;

    // State
    List<Shared<travelStationSystem::travelStationInfo>> currentTravelStationInfoList;
    List<Shared<travelStationPanelInfo>> travelStationPanelInfoList;
    Shared<travelStationPanelInfo> currentTravelStationPanelInfo;

    void setCurrentTravelStationSystem(Ref<travelStationSystem> newTravelStationSystem, bool settingPhysicalStation);
    void openOrCloseTravelStationMenu(bool state);
    void openOrCloseTravelStationMenuFromTouch();
    void checkOpenOrCloseTravelStationMenuByButton();
    void oopenOrCloseTravelStationMenuByButton();
    void checkPressedButton(Ref<SceneObject> buttonToCheck);
    void confirmTravelToStationSelected();
    void showTravelStationFound(std::string travelStationName);
    void initializeTravelStationValues();
    void setTravelStationInfoList();

private:
    // Takes the text by value so that the routine owns its copy while it is suspended; a reference
    // could outlive the caller's string.
    Routine showTravelStationFoundRoutine(std::string text);
    RoutineHandle foundPanelRoutine;
};

}
