#pragma once
#include "platform/gameplay.h"

#include "missions/stations/objectiveStationSystem.h"

namespace Torvane {

class objectiveEventSystem;

/// The level's missions, through its stations: the shared manager "Mission Manager". It tells each station before the
/// first frame whether missions remain, and finds a mission by its identity for the saves and for remote reports.
class objectiveManager : public Component {
public:
    int missionScene = 0;  ///< The level's scene number, stamped on its missions by the bake.
    List<Ref<objectiveStationSystem>> objectiveStationSystemList;

    // Design time
    LayerMask layerToPlaceObjects;  ///< Surfaces on which new stations are placed.
    Ref<SceneObject> missionStationTemplate;
    Ref<SceneObject> missionSystemTemplate;
    Ref<SceneObject> emptyMissionStationTemplate;
    Ref<SceneObject> characterMissionSystemTemplate;
    std::string explanation;

    // Scratch of a search
    Ref<objectiveStationSystem> currentObjectiveStationSystem;
    Shared<objectiveStationSystem::objectiveInfo> currentObjectiveInfo;

    /// The first mission of that identity, station by station and entry by entry. An empty list is first filled
    /// from the scene.
    Ref<objectiveEventSystem> getObjectiveEventSystem(int missionID, int missionSceneToSearch);
    void getAllStationSystemOnLevel();

    /// `missionScene` -1 reaches a mission of any scene.
    void addSubObjectiveCompleteRemotely(std::string subObjectiveName, int missionScene, int missionID);
    void increaseObjectiveCounterRemotely(int missionScene, int missionID);

    // Design time: no effect while the game runs
    void getAllStationSystemOnLevelAndAssignInfoToAllMissions();
    void getAllStationSystemOnLevelByEditor();
    void clearStationSystemList();
    void instantiateMissionStation();
    void instantiateMissionSystem();
    void instantiateEmptyMissionSystem();
    void instantiateCharacterMissionSystem();
    void instantateObjectOnLevel(Ref<SceneObject> objectToInstantiate);
    void updateComponent();

protected:
    void onStart() override;

private:
    Ref<objectiveEventSystem> findMission(int missionID, int missionSceneToSearch, bool anyScene);
};

}
