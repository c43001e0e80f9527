#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class objectiveEventSystem;
class objectiveStationUISystem;
class playerComponentsManager;

/// A board or a character that offers missions, or an unseen holder of missions that triggers and dialogs start. It
/// lists them in order and opens the player's station panel. A station used as a device is given the player with
/// `setCurrentPlayer` before `activateObjectiveStation`.
class objectiveStationSystem : public Component {
public:
    struct objectiveInfo {
        std::string Name;  ///< A label.
        Ref<objectiveEventSystem> mainObjectiveEventSystem;
    };

    // A character
    bool useCharacterObjectivePanel = false;  ///< The panel offers one mission at a time.
    int currentCharacterObjectiveIndex = 0;  ///< The mission the character offers.
    bool startMissionAfterPressingClosingStation = false;  ///< An accepted mission starts as the panel closes.
    bool useDelayToStartMission = false;
    float delayToStartMission = 0;  ///< Seconds of game time.

    List<Shared<objectiveInfo>> objectiveInfoList;

    // State
    bool usingObjectiveStation = false;  ///< The panel is open.
    bool firstTimeMissionsStateChecked = false;

    Event<> eventOnMissionAvailables;  ///< A check found a mission not yet finished.
    Event<> eventOnAllMissionsComplete;  ///< A check found every mission complete and rewarded.
    std::string explanation;

    Ref<SceneObject> currentPlayer;
    Ref<playerComponentsManager> mainPlayerComponentsManager;
    Ref<objectiveStationUISystem> currentObjectiveStationUISystem;

    void setCurrentPlayer(Ref<SceneObject> player);
    /// Opens the player's panel, or closes it and checks the missions again.
    void activateObjectiveStation();
    void checkMissionsState();
    void setUsingObjectiveStationState(bool state) { usingObjectiveStation = state; }
    const List<Shared<objectiveInfo>>& getObjectiveInfoList() const { return objectiveInfoList; }
    int getCurrentCharacterObjectiveIndex() const { return currentCharacterObjectiveIndex; }
    void increaseCurrentCharacterObjectiveIndex();
    void setCurrentCharacterObjectiveIndex(int newIndex);
    bool isThereMissionsAvailableOnStation(int indexMissionToCheck) const;

    // Design time
    void getAllMissionsSystemOnLevel();
    void updateComponent();
};

}
