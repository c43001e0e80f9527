#pragma once
#include "missions/markers/screenObjectivesSystem.h"

namespace Torvane {

class playerCamera;

/// Draws one player's objective markers through that player's camera. They are placed in the physics step, so they
/// stand still while the game is paused.
class playerScreenObjectivesSystem : public Component {
public:
    using objectiveInfo = screenObjectivesSystem::objectiveInfo;

    /// Where else a player's marker shows.
    struct sharingSettings {
        bool addMapIcon = false;  ///< On the map, when both of these are set.
        bool showMapWindowIcon = false;
        int buildingIndex = 0;
        bool addIconOnRestOfPlayers = false;
    };

    // Settings
    bool showObjectivesActive = true;
    bool showObjectivesPaused = false;
    float iconOffset = 0;  ///< How far out the arrows sit: 0.9 is 90% of the way from the centre to the edge.
    float minDifferenceToUpdateDistanceToObject = 0.4f;
    bool hideObjectivesIfMaxDistanceReached = false;
    float maxDistanceToHideObjectives = 2000;
    std::string mainManagerName = "Screen Objectives Manager";
    std::string mainPanelName = "Screen Objectives Info";  ///< The HUD group that holds the icons.
    Ref<Transform> objectiveIconParent;  ///< Looked up by that name when not set.
    Ref<Transform> player;
    Ref<Camera> mainCamera;  ///< Taken from the rig when not set.
    Ref<playerCamera> mainPlayerCamera;

    // State
    List<Shared<screenObjectivesSystem::objectiveInfo>> objectiveList;
    Ref<screenObjectivesSystem> screenObjectivesManager;
    Ref<mapCreator> mapCreatorManager;
    Vec2 mainCanvasSizeDelta;
    Vec2 halfMainCanvasSizeDelta;
    bool usingScreenSpaceCamera = false;
    bool mainPanelParentLocated = false;
    bool mainPanelParentChecked = false;

    // The step's working values, kept here so that placing the markers allocates nothing
    Vec3 currentMapObjectPosition;
    float currentDistace = 0;
    Vec3 screenPoint;
    bool targetOnScreen = false;
    Vec3 screenCenter;
    float angle = 0;  ///< Radians, of the arrow.
    float cos = 0;
    float sin = 0;
    float m = 0;
    Vec3 screenBounds;
    Shared<objectiveInfo> currentObjective;
    Vec2 iconPosition2d;
    float screenWidth = 0;
    float screenHeight = 0;
    std::string stringField;
    int objectiveListCount = 0;
    Vec3 currenPlayerPosition;
    Vec3 vector3Forward{0, 0, 1};
    bool ignoreCurrentIconState = false;  ///< The current marker is hidden by the distance limit.

    /// Marks an object for this player, unless it is marked already.
    void addElementToPlayerList(Ref<SceneObject> obj, const screenObjectivesSystem::markerSettings& settings,
                                const sharingSettings& sharing);
    /// Makes this player's copy of a marker, with its icon.
    void addElementToList(Shared<objectiveInfo> newObjectiveToAdd, Ref<SceneObject> iconTemplate, int objectID);
    /// Also true for a missing object.
    bool objectAlreadyOnList(Ref<SceneObject> objectToCheck) const;

    // These three remove the marker for every player.
    void removeElementFromListByPlayer(Shared<screenObjectivesSystem::objectiveInfo> objectiveListElement);
    void removeElementFromListByPlayer(Ref<SceneObject> objectToCheck);
    void removeElementListFromListByPlayer(const List<Ref<Transform>>& objectToCheckList);
    /// Drops only this player's copy.
    void removeElementFromList(int objectID);

    void pauseOrResumeShowObjectives(bool state);
    void setShowObjectivesActiveState(bool state) { showObjectivesActive = state; }
    void getMapCreatorManagerComponent();

protected:
    void onCreate() override;
    void onStart() override;
    void onPhysicsStep() override;

private:
    bool locateIconParent();
    void addObjectiveToMap(Ref<SceneObject> obj, int buildingIndex);
    /// Moves every marker to its object's place on the screen, or to the border.
    void placeMarkers();
    void placeMarker(objectiveInfo& marker);
    void hideMarker(objectiveInfo& marker) const;
    void showOnScreen(objectiveInfo& marker);
    void showAtBorder(objectiveInfo& marker);
    void writeDistance(objectiveInfo& marker, float distance);
};

}
