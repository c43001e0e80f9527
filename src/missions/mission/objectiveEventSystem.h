#pragma once
#include "core/audio/AudioElement.h"
#include "core/events/eventParameters.h"
#include "platform/gameplay.h"

namespace Torvane {

class mapObjectInformation;
class objectiveLogSystem;
class playerComponentsManager;
class playerExperienceSystem;
class showGameInfoHud;

/// One mission: its steps or its counter, an optional time limit and minimum level, the lines it shows on the HUD and
/// in the menus, the map targets of its steps, an event for every moment of its life, and its reward, an event that
/// receives the player. Stations list it; triggers, dialogs and deaths report its progress. The topics have files of
/// their own: starting.cpp, progress.cpp, ending.cpp and display.cpp.
class objectiveEventSystem : public Component {
public:
    /// One step. In counter mode the first entry stands for every count.
    struct objectiveInfo {
        std::string Name;  ///< The key that progress reports name, compared exactly.
        std::string objectiveName;  ///< The HUD's name line while this step is current.
        std::string objectiveDescription;  ///< The HUD's description line while this step is current.
        bool objectiveEnabled = true;  ///< Counts towards `numberOfObjectives` and may show a map target.
        bool useMapObjectInformation = false;
        Ref<mapObjectInformation> currentMapObjectInformation;
        bool giveExtraTime = false;
        float extraTime = 0;  ///< Seconds added to the remaining time when the step is done.
        bool setObjectiveNameOnScreen = false;
        bool setObjectiveDescriptionOnScreen = false;
        bool subObjectiveComplete = false;
        bool useSoundOnSubObjectiveComplete = false;
        Ref<AudioClip> soundOnSubObjectiveComplete;
        AudioElement subObjectiveCompleteAudioElement;
        bool useEventOnSubObjectiveComplete = false;
        Event<> eventOnSubObjectiveComplete;
    };

    // Identity
    int missionID = 0;  ///< The mission's number within its scene.
    int missionScene = 0;  ///< The scene's number; with `missionID` the mission's identity in the log and the saves.

    // State kept by the log and the saves
    bool missionAccepted = false;
    bool rewardsObtained = false;
    bool objectiveInProcess = false;
    bool objectiveComplete = false;

    // Minimum level
    bool useMinPlayerLevel = false;
    int minPlayerLevel = 0;
    Event<> eventOnNotEnoughLevel;

    // Steps
    List<Shared<objectiveInfo>> objectiveInfoList;
    bool useObjectiveCounterInsteadOfList = false;  ///< Count up to `objectiveCounterToComplete` instead.
    int objectiveCounterToComplete = 0;

    // Texts
    bool showObjectiveName = false;
    std::string generalObjectiveName;
    bool showObjectiveDescription = false;
    std::string generalObjectiveDescription;
    std::string objectiveFullDescription;
    std::string objectiveLocaltion;
    std::string objectiveRewards;
    bool hideObjectivePanelsAfterXTime = false;
    float timeToHideObjectivePanel = 0;  ///< Seconds of game time after the start.

    bool objectivesFollowsOrder = false;  ///< A step done out of turn fails the mission.
    int currentSubObjectiveIndex = 0;  ///< Steps done, or the count; in an ordered mission the step expected next.

    // Time limit
    bool useTimeLimit = false;
    float timerSpeed = 0;  ///< Factor on game time for the countdown; a timed mission needs it above 0.
    float minutesToComplete = 0;
    float secondsToComplete = 0;
    float secondSoundTimerLowerThan = 0;  ///< Remaining seconds under which the tick plays.
    Ref<AudioClip> secondTimerSound;
    AudioElement secondTimerAudioElement;

    bool addObjectiveToPlayerLogSystem = true;  ///< The log menu shows the mission's slot.

    // Events
    Event<> eventWhenObjectiveComplete;
    bool callEventWhenObjectiveNotComplete = false;
    Event<> eventWhenObjectiveNotComplete;  ///< A stop, and progress taken back.
    bool useEventOnObjectiveStart = false;
    Event<> eventOnObjectiveStart;
    bool useEventWhenLoadingGameAndObjectiveComplete = false;
    Event<> eventWhenLoadingGameAndObjectiveComplete;

    // Map targets
    bool useExtraListMapObjectInformation = false;
    List<Ref<mapObjectInformation>> extraListMapObjectInformation;  ///< Shown for the whole mission.

    // Sounds
    bool useSoundOnSubObjectiveComplete = false;  ///< Played when the whole mission is complete.
    Ref<AudioClip> soundOnSubObjectiveComplete;
    AudioElement subObjectiveCompleteAudioElement;
    bool useSoundOnObjectiveNotComplete = false;
    Ref<AudioClip> soundOnObjectiveNotComplete;
    AudioElement objectiveNotCompleteAudioElement;

    bool enableAllMapObjectInformationAtOnce = false;
    bool enableAllMapObjectInformationOnTime = false;
    float timeToEnableAllMapObjectInformation = 0;  ///< Seconds of game time after the start.

    int numberOfObjectives = 0;  ///< Computed: enabled steps, or the counter's target.

    // The player
    bool setCurrentPlayerManually = false;
    Ref<SceneObject> currentPlayerToConfigure;
    bool searchPlayerOnSceneIfNotAssigned = true;

    bool canCancelPreviousMissionToStartNewOne = false;  ///< Starting cancels the log's running mission.
    bool removeMissionSlotFromObjectiveLogOnCancelMission = false;

    // Completion and reward
    eventParameters::eventToCallWithGameObject eventWhenObjectiveCompleteSendPlayer;
    bool useEventObjectiveCompleteReward = false;
    bool giveRewardOnObjectiveComplete = false;  ///< Else the reward is collected at a station.
    eventParameters::eventToCallWithGameObject eventObjectiveCompleteReward;  ///< Fired once, with the player.
    bool showMissionAcceptedPanel = false;
    bool showMissionCompletePanel = false;
    float delayToDisableMissionPanel = 3;  ///< Seconds the mission-complete pop-up stays.
    bool addMissionToLogIfMissionStartsAndNotBeingInProcess = false;
    bool showAmountOfSubObjectivesComplete = false;  ///< The description line ends in " (done/total)".
    bool disableObjectivePanelOnMissionComplete = false;
    bool saveGameOnMissionComplete = false;

    // Loading
    bool updateSubobjectivesCompleteOnLoadGame = true;
    bool resumeMissionOnLoadGameIfNotComplete = false;
    bool resetSubobjectivesIfCancellingMission = true;

    // HUD names
    std::string timerPanelName = "Timer";
    std::string timerTextPanelName = "Timer Text";
    std::string objectiveInfoMainPanelName = "Objective Info";
    std::string objectiveTextInfoPanelName = "Objective Name Text";
    std::string objectiveDescriptionTextName = "Objective Description Text";
    std::string objectiveInfoPanelName = "Objective Info Panel";

    bool showDebugPrint = false;

    // State
    float lastTimeObjectiveInProcess = 0;  ///< Game time of the last start; 0 once the delayed targets show.
    float totalSecondsTimer = 0;  ///< Remaining seconds.
    Ref<AudioSource> mainAudioSource;
    Ref<Text> currentObjectiveNameText;
    Ref<Text> currentObjectiveDescriptionText;
    Ref<Text> screenTimerText;
    Ref<showGameInfoHud> gameInfoHudManager;
    Ref<SceneObject> currentPlayer;
    Ref<SceneObject> objectiveInfoPanel;
    Ref<objectiveLogSystem> currentObjectiveLogSystem;
    Ref<playerComponentsManager> mainPlayerComponentsManager;
    Ref<playerExperienceSystem> mainPlayerExperienceSystem;
    bool cancellingMisionActive = false;
    bool playerAssignedProperly = false;
    std::string currentObjectiveNameTextContent;
    std::string currentObjectiveDescriptionTextContent;

    // Running
    void startObjective();
    void stopObjective();
    void cancelPreviousObjective();
    void setObjectiveComplete();

    // Progress
    void addSubObjectiveComplete(std::string subObjectiveName);
    void removeSubObjectiveComplete(std::string subObjectiveName);
    void increaseObjectiveCounter();
    void decreaseObjectiveCounter();
    void giveRewardToPlayer();

    void setCurrentPlayer(Ref<SceneObject> newPlayer);
    void initializeNumberOfObjectives();

    // Loading
    void setSubObjectiveCompleteListState(const List<bool>& subObjectiveCompleteList);
    void setObjectiveAsCompleteOnLoad(bool rewardsObtainedValue);
    void addObjectiveToPlayerLogMenu();

    /// Rewrites the HUD lines in the current language.
    void updateUIElements();

    bool isObjectiveInProcess() const { return objectiveInProcess; }
    bool isObjectiveComplete() const { return objectiveComplete; }
    bool isMissionAccepted() const { return missionAccepted; }
    bool isRewardsObtained() const { return rewardsObtained; }
    void setMissionAcceptedState(bool state) { missionAccepted = state; }
    void setRewardsObtanedState(bool state) { rewardsObtained = state; }
    void stopDisableObjectivePanelRoutine();

    // Design time
    void assignIDToMission(int newID);
    void assignMissionScene(int newMissionScene);
    void updateComponent();
    void addSubObjectiveCompleteFromEditor(std::string subObjectiveName);
    void setObjectiveCompleteFromEditor();

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void findPlayer();
    bool checkIfMissionCanBeStarted();
    void setHudElements();
    void setMapElements();
    void hideHudElements();
    void showTimerText();
    void playSound(AudioElement& element);
    int currentStepIndex() const;
    std::string descriptionWithCounter() const;

    Routine disableObjectivePanelAfterTime();
    RoutineHandle disableObjectivePanelRoutine;
};

}
