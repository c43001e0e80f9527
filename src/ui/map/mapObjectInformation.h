#pragma once
#include "platform/gameplay.h"

#include "ui/map/mapCreator.h"

namespace Torvane {

class screenObjectivesSystem;

/// The scene's screen objectives manager, made under that name when there is none; it may still be missing.
Ref<screenObjectivesSystem> findOrCreateScreenObjectivesManager(std::string_view managerName);

/// Puts its object on every player's map, and perhaps marks it on the screen. It draws nothing itself: it registers
/// the object with the scene's map creator and with the screen objectives manager.
class mapObjectInformation : public Component {
public:
    // The icon
    std::string mapObjectName;  ///< Shown in the map's info panel; empty for the object's own name.
    std::string description;
    Ref<SceneObject> mapObject;  ///< What the icon follows; this object when not set.
    float offsetRadius = 0;
    bool showOffScreenIcon = true;
    bool showMapWindowIcon = true;  ///< A goal also gets a map icon.
    bool showDistance = true;
    bool showDistanceOffScreen = false;
    bool isActivate = true;
    bool visibleInAllBuildings = false;
    bool visibleInAllFloors = false;
    bool calculateFloorAtStart = false;  ///< The map works the floor out from the object's height.
    bool useCloseDistance = true;  ///< The screen marker counts as reached within `triggerRadius`.
    float triggerRadius = 5;  ///< Metres.
    Color triggerColor{0, 0, 1, 1};
    float gizmoLabelOffset = 0;
    Color gizmoLabelColor{1, 1, 1, 1};
    int typeIndex = 0;
    std::string typeName;  ///< The icon type; empty leaves the object off the map.
    List<std::string> typeNameList;
    int floorIndex = 0;
    std::string currentFloor;
    List<std::string> floorList;
    float extraIconSizeOnMap = 0;
    bool followCameraRotation = false;
    bool followObjectRotation = false;
    Vec3 offset;  ///< From the object's position to the icon's point, in the world.
    Ref<mapSystem> mapManager;
    bool useCustomObjectiveColor = false;
    Color objectiveColor{0, 0, 0, 0};
    bool removeCustomObjectiveColor = false;
    float objectiveOffset = 0;  ///< Metres above the goal where its screen marker sits.
    bool removeComponentWhenObjectiveReached = true;
    bool disableWhenPlayerHasReached = false;  ///< A goal: always marked on the screen.
    int buildingIndex = 0;
    std::string buildingName;
    List<std::string> buildingList;
    std::string currentBuilding;
    bool belongToMapPart = false;  ///< Hidden until its map part is discovered.
    std::string mapPartName;
    List<std::string> mapPartList;
    int mapPartIndex = 0;
    Ref<mapCreator> mapCreatorManager;
    bool mapCreatorManagerAssigned = false;
    bool useCustomValues = false;  ///< Also marked on the screen, as `objectiveIconName`.
    int ID = 0;

    // Events
    bool callEventWhenPointReached = false;
    Event<> pointReachedEvent;
    bool useEventsOnChangeFloor = false;
    bool useEventOnEnabledFloor = false;
    Event<> evenOnEnabledFloor;
    bool useEventOnDisabledFloor = false;
    Event<> evenOnDisabledFloor;

    bool canChangeBuildingAndFloor = false;
    bool activateAtStart = true;
    Color offsetGizmoColor{0, 0, 0, 0};
    bool offsetShowGizmo = false;
    bool showGizmo = false;
    std::string objectiveIconName;
    Shared<mapSystem::mapObjectInfo> currentMapObjectInfo;

    // The compass
    bool setCustomCompassSettings = false;
    bool useCompassIcon = false;
    Ref<SceneObject> compassIconPrefab;
    float verticalOffset = 0;

    // State
    bool mapObjectAssigned = false;
    std::string mainScreenObjectivesManagerName = "Screen Objectives Manager";
    Ref<screenObjectivesSystem> screenObjectivesManager;
    bool mapObjectRemoved = false;
    bool screenObjectivesManagerChecked = false;

    void createMapIconInfo();
    void addMapObject(std::string mapIconType);
    void removeMapObject();
    void changeMapObjectIconFloor(int newFloorIndex);
    void changeMapObjectIconFloorByPosition();
    void enableSingleMapIconByID();
    void assignID(int newID) { ID = newID; }
    void checkPointReachedEvent();
    void checkEventOnChangeFloor(int currentBuildingIndex, int currentFloorIndex);
    void setCurrentMapObjectInfo(Shared<mapSystem::mapObjectInfo> newMapObjectInfo);
    void setNewBuildingAndFloorIndex(int newBuildingIndex, int newFloorIndex);
    void setNewBuildingAndFloorIndexByInspector() { setNewBuildingAndFloorIndex(buildingIndex, floorIndex); }
    void setNewBuildingIndex(int newBuildingIndex) { buildingIndex = newBuildingIndex; }
    void setNewFloorIndex(int newFloorIndex) { floorIndex = newFloorIndex; }
    int getBuildingIndex() const { return buildingIndex; }
    int getFloorIndex() const { return floorIndex; }
    bool removeComponentWhenObjectiveReachedEnabled() const { return removeComponentWhenObjectiveReached; }
    void setMapObjectName(std::string newName) { mapObjectName = std::move(newName); }
    std::string getMapObjectName() const;
    void setPathElementInfo(bool showOffScreenIconInfo, bool showMapWindowIconInfo, bool showDistanceInfo);

    /// The values that an object marked while the game runs brings with it; it is then also marked on the screen.
    struct customValues {
        bool visibleInAllBuildings = false;
        bool visibleInAllFloors = false;
        bool calculateFloorAtStart = false;
        bool useCloseDistance = false;
        float triggerRadius = 0;
        bool showOffScreenIcon = false;
        bool showMapWindowIcon = false;
        bool showDistance = false;
        bool showDistanceOffScreen = false;
        std::string objectiveIconName;
        bool useCustomObjectiveColor = false;
        Color objectiveColor;
        bool removeCustomObjectiveColor = false;
    };
    void setCustomValues(const customValues& values);

    /// Takes the type and its position from the map's icon types; an unknown name leaves both.
    void getIconTypeIndexByName(std::string_view iconTypeName);

    // The name lists of the building, floor and icon type choices
    void getMapObjectInformation();
    void getMapIconTypeList();
    void getBuildingList();
    void getFloorList();
    void getMapPartList();
    void getCurrentMapManager();
    /// Brings indexes that no longer match the lists back inside them.
    void checkIfMapObjectInformationFound();

    /// The scene's screen objectives manager, made when there is none; may still be missing.
    Ref<screenObjectivesSystem> getScreenObjectivesManager();

protected:
    void onStart() override;
    void onDestroy() override;

private:
    void assignMapObject();
    void findMapCreator();
    mapCreator::mapObjectSettings registration(bool asGoal, std::string iconType) const;
    void markOnScreen(std::string_view iconName, float iconOffset);
    void warnNotConfigured() const;
    Routine checkMapPart();
};

}
