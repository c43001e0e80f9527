#pragma once
#include "platform/gameplay.h"

#include "missions/log/objectiveLogSystem.h"
#include "missions/stations/objectiveStationSystem.h"

namespace Torvane {

class menuPause;
class objectiveEventSystem;
class objectiveManager;
class playerController;
class playerExperienceSystem;
class usingDevicesSystem;

/// The player's screen for taking missions from a station: a board that lists them all with an Accept button, or a
/// character who offers one at a time with Accept and Get-reward buttons. It also shows the missions' two pop-ups,
/// "mission accepted" and "mission complete", and is where a reward not given on completion is collected.
class objectiveStationUISystem : public Component {
public:
    bool objectiveStationUIEnabled = true;  ///< Initialise before the first frame; the accepted pop-up needs it.
    bool menuOpened = false;
    Color buttonUsable;
    Color buttonNotUsable;
    bool disableMissionCompletePanelAfterTime = false;  ///< A reward collected here shows its pop-up for a while.
    float delayToDisableMissionPanel = 0;  ///< Seconds of game time.
    bool onlyActiveNewMissionIfNoPreviousInProcess = false;
    bool onlyAddNewMissionsToPlayerLogMenuWithoutActivateThem = false;
    bool useBlurUIPanel = false;
    float dissableObjectiveAcceptedPanelDelay = 0;  ///< Seconds the accepted pop-up stays.
    float delayToDissableCharacterPanelAfterAcceptMission = 0;  ///< Seconds before a character's panel closes.
    std::string noMissionsAvailableText = "NO MISSIONS AVAILABLE";
    bool showMissionsWithHigherLevel = true;  ///< The board lists missions above the player's level, with it.
    Event<> eventOnMissionWithHigherLevel;
    Event<> eventOnMissionAccepted;

    // State
    List<Shared<objectiveStationSystem::objectiveInfo>> currentObjectiveInfoList;
    List<Shared<objectiveLogSystem::objectiveSlotInfo>> objectiveSlotInfoList;  ///< The board's, made at opening.
    Ref<objectiveStationSystem> currentObjectiveStationSystem;

    // The board
    Ref<SceneObject> objectiveSlotTemplate;
    Ref<Transform> objectiveListContent;
    Ref<Text> objectiveNameText;
    Ref<Text> objectiveDescriptionText;
    Ref<Text> objectiveFullDescriptionText;
    Ref<Text> objectiveRewardsText;
    Ref<Image> acceptObjectiveButtonImage;
    Ref<SceneObject> objectiveStationMenu;

    // The pop-ups
    Ref<SceneObject> missionCompletePanel;
    Ref<Text> missionCompleteNameText;
    Ref<Text> missionCompleteRewardsText;
    Ref<SceneObject> missionAcceptedPanel;
    Ref<Text> missionAcceptedNameText;

    // The character panel
    Ref<SceneObject> characterObjectivePanelObject;
    Ref<Text> characterObjectiveNameText;
    Ref<Text> characterObjectiveDescriptionText;
    Ref<Text> characterObjectiveFullDescriptionText;
    Ref<Text> characterObjectiveRewardsText;
    Ref<SceneObject> characterAcceptMissionButton;
    Ref<SceneObject> chracterGetMissionRewardButton;

    // Links
    Ref<SceneObject> playerControllerObject;
    Ref<menuPause> pauseManager;
    Ref<usingDevicesSystem> usingDevicesManager;
    Ref<playerExperienceSystem> mainPlayerExperienceSystem;
    Ref<playerController> playerControllerManager;
    Ref<objectiveLogSystem> mainObjectiveLogSystem;
    Ref<objectiveManager> mainObjectiveManager;

    // State
    Shared<objectiveLogSystem::objectiveSlotInfo> currentObjectiveSlot;
    Shared<objectiveStationSystem::objectiveInfo> currentObjectiveInfo;
    bool useCharacterObjectivePanel = false;  ///< Copied from the open station.
    int currentCharacterObjectiveIndex = 0;
    bool componentInitialized = false;
    Ref<objectiveEventSystem> currentObjectiveEventSystem;  ///< The mission of the complete pop-up.
    bool startMissionAfterPressingClosingStationActive = false;

    // Called by stations and missions
    void setCurrentObjectiveStationSystem(Ref<objectiveStationSystem> newObjectiveStationSystem);
    void openOrCloseObjectiveStationMenu(bool state);
    void showMissionAcceptedMessage(std::string missionAcceptedMessage);
    void showMissionCompleteMessageTemporarily(float delayToDisablePanel);

    // Buttons and station events
    void checkPressedMission(Ref<SceneObject> objectiveSlot);
    void acceptMissionFromObjectiveStationPanel();
    void acceptMissionFromCharacterObjectivePanel();
    void getMissionRewardFromCharacterObjectivePanel();
    void checkIfMissionsAvailableInCharacter();
    void openOrCloseObjectiveMenuFromTouch();
    void openOrCloseObjectiveStationMenuByButton();
    void stopAcceptMissionFromCharacterObjectivePanelRoutine();
    void checkStartCurrentMission();
    void startCurrentMission();
    void showMissionCompleteMessage();
    void enableAndSetMissionCompletePanelInfo();
    void disableMissionCompletePanel();
    void disableMissionAcceptedPanel();
    void setObjectiveInfoList();
    void updateObjectiveTextContent(std::string objectiveName, std::string objectiveDescription,
                                    std::string objectiveFullDescription, std::string objectiveRewards);
    void updateChracterObjectiveTextContent(std::string objectiveName, std::string objectiveDescription,
                                            std::string objectiveFullDescription, std::string objectiveRewards);
    void setButtonsColor(bool activeObjectiveColor);

protected:
    void onStart() override;

private:
    void setCharacterObjectiveInfo();
    void setBoardObjectiveInfoList();
    bool levelTooLow(const objectiveEventSystem& mission) const;
    void addOrStartMission(Ref<objectiveEventSystem> mission);
    Ref<objectiveEventSystem> offeredMission() const;

    Routine missionAcceptedPopup(std::string text);
    Routine missionCompletePopup(float delay);
    Routine startMissionAfterDelay();
    Routine closeCharacterPanelAfterAccept();
    RoutineHandle missionCompleteRoutine;
    RoutineHandle acceptMissionFromCharacterRoutine;
    RoutineHandle missionAcceptedRoutine;
    RoutineHandle startMissionRoutine;
};

}
