#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class menuPause;
class objectiveEventSystem;
class objectiveManager;
class objectiveMenuIconElement;
class playerController;

/// A player's log of missions: one slot for each mission accepted, here or in another scene, with its texts, state,
/// identity and a done-flag for each step. It shows them in the menu "Objective Log System", knows the player's
/// current mission and is what the missions' save component writes and restores.
class objectiveLogSystem : public Component {
public:
    /// One mission as the log knows it. The station panel keeps its board's slots in the same record.
    struct objectiveSlotInfo {
        Ref<SceneObject> objectiveSlotObject;
        std::string objectiveName;  ///< The texts are kept untranslated.
        std::string objectiveDescription;
        std::string objectiveFullDescription;
        std::string objectiveLocation;
        std::string objectiveRewards;
        Ref<SceneObject> currentObjectiveIcon;
        Ref<SceneObject> objectiveCompletePanel;
        Ref<SceneObject> selectedObjectiveIcon;
        Ref<SceneObject> objectiveCompleteText;
        Ref<SceneObject> objectiveAcceptedText;
        bool disableObjectivePanelOnMissionComplete = false;
        bool addObjectiveToPlayerLogSystem = false;
        bool slotSelectedByPlayer = false;
        bool missionComplete = false;
        bool missionInProcess = false;
        bool rewardObtained = false;
        bool missionAccepted = false;
        int missionScene = 0;
        int missionID = 0;
        Ref<objectiveMenuIconElement> objectiveMenuIconElementManager;
        Ref<objectiveEventSystem> objectiveEventManager;  ///< Missing for a mission of another scene.
        List<bool> subObjectiveCompleteList;
    };

    bool objectiveMenuActive = true;  ///< Off: nothing is saved or loaded and the menu does not open.
    bool objectiveMenuOpened = false;
    bool objectiveInProcess = false;  ///< A mission of the log runs.
    bool checkMinLevelOnMissions = false;
    Color buttonUsable;
    Color buttonNotUsable;
    bool saveCurrentPlayerMissionsToSaveFile = false;
    std::string mainMissionManagerName = "Mission Manager";
    bool showDebugPrint = false;
    List<Shared<objectiveSlotInfo>> objectiveSlotInfoList;  ///< In the order they were added.
    bool useEventIfSystemDisabled = false;
    Event<> eventIfSystemDisabled;

    // Widgets
    Ref<SceneObject> objectiveMenuObject;
    Ref<SceneObject> objectiveSlotTemplate;
    Ref<Text> objectiveNameText;
    Ref<Text> objectiveDescriptionText;
    Ref<Text> objectiveFullDescriptionText;
    Ref<Text> objectiveRewardsText;
    Ref<Image> activeObjectiveButtonImage;
    Ref<Image> cancelObjectiveButtonImage;
    Ref<Transform> objectiveListContent;

    // Links
    Ref<SceneObject> playerControllerObject;
    Ref<menuPause> pauseManager;
    Ref<playerController> playerControllerManager;
    Ref<objectiveManager> mainObjectiveManager;

    // State
    Shared<objectiveSlotInfo> currentObjectiveSlot;
    Ref<objectiveEventSystem> currentObjectiveEventManager;  ///< The last mission activated through the log.

    // Kept up to date by the missions
    void addObjective(std::string objectiveName, std::string objectiveDescription, std::string objectiveFullDescription,
                      std::string objectiveLocation, std::string objectiveRewards,
                      Ref<objectiveEventSystem> currentObjectiveEventSystem, bool addObjectiveToPlayerLogSystem);
    void activeObjective(Ref<objectiveEventSystem> objectiveEvent);
    void cancelObjective(Ref<objectiveEventSystem> objectiveEvent);
    void objectiveComplete(Ref<objectiveEventSystem> objectiveEvent);
    void cancelPreviousObjective();
    Ref<objectiveEventSystem> getCurrentObjectiveEventSystem() const { return currentObjectiveEventManager; }
    bool isObjectiveInProcess() const { return objectiveInProcess; }
    void setObtainedRewardState(int missionID, int missionScene, bool state);
    void setSubObjectiveCompleteState(int missionID, int missionScene, int subObjectiveIndex, bool state);
    void removeObjectiveSlotFromMenu(int missionID, int missionScene);

    // Restored by the save component
    void initializeMissionValues();
    void updateObjectiveCompleteSlotInfo(int objectiveSlotIndex);
    void updateSubObjectiveCompleteListSlotInfo(int objectiveSlotIndex, const List<bool>& subObjectiveCompleteList);
    /// The running mission's HUD lines and every slot's name and place, in the current language.
    void updateUIElements();

    // The menu
    void openOrCloseObjectiveMenu(bool state);
    void inputOpenOrCloseObjectiveMenu();
    void checkOpenOrCloseObjectiveMenuFromTouch();
    void openOrCLoseObjectiveMenuFromTouch();
    void setObjectiveMenuActiveState(bool state) { objectiveMenuActive = state; }
    void showObjectiveInformation(Ref<SceneObject> objectiveSlot);
    /// The Activate button.
    void activeObjective();
    /// The Cancel button.
    void cancelObjective();
    void updateObjectiveTextContent(std::string objectiveName, std::string objectiveDescription,
                                    std::string objectiveFullDescription, std::string objectiveRewards);
    void setButtonsColor(bool activeObjectiveColor, bool cancelObjectiveColor);

private:
    Shared<objectiveSlotInfo> slotOf(Ref<objectiveEventSystem> objectiveEvent) const;
    void clearSelection();
};

}
