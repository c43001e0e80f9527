#pragma once
#include "platform/gameplay.h"

#include "ui/map/mapIconType.h"
#include "ui/map/system/mapSystem.h"

namespace Torvane {

class mapTileBuilder;

/// The scene's map: its buildings, each with its floors, each with the parts drawn on the map. It hands every icon
/// operation to each player's map and switches which building and floor the map shows.
class mapCreator : public Component {
public:
    struct floorInfo {
        std::string Name;
        int floorNumber = 0;  ///< What the map and the floor triggers choose the floor by.
        Ref<SceneObject> floor;  ///< Active only while the floor is shown.
        bool floorEnabled = true;
        Ref<Transform> currentFloorParent;
        Ref<Transform> mapPart3dMeshesParent;
        List<Ref<SceneObject>> triggerToChangeFloorList;
        List<Ref<SceneObject>> mapPartsList;
        List<Ref<mapTileBuilder>> mapTileBuilderList;  ///< In step with `mapPartsList`.
    };

    struct buildingInfo {
        std::string Name;
        Ref<Transform> buildingMapParent;
        Ref<Transform> buildingFloorsParent;  ///< Active only for the building shown.
        List<Shared<floorInfo>> buildingFloorsList;
        List<Ref<SceneObject>> triggerToChangeBuildingList;
        Ref<Transform> triggerToChangeBuildingParent;
        bool useCameraPositionOnMapMenu = false;
        Ref<Transform> cameraPositionOnMapMenu;
        bool useCameraOffset = true;
        bool isCurrentMap = false;
        bool isInterior = false;
        bool buildingMapEnabled = false;
        List<Ref<SceneObject>> triggerForDynamicObjectsList;
        Ref<Transform> triggerToChangeDynamicObjectsParent;
    };

    struct mapSystemInfo {
        std::string Name;
        Ref<SceneObject> playerGameObject;
        Ref<mapSystem> mainMapSystem;
    };

    /// How an object is entered on every map.
    struct mapObjectSettings {
        bool visibleInAllBuildings = false;
        bool visibleInAllFloors = false;
        bool calculateFloorAtStart = false;
        std::string typeName;
        Vec3 offset;
        int ID = -1;
        int mapPartIndex = -1;
        int buildingIndex = 0;
        float extraIconSizeOnMap = 0;
        bool followCameraRotation = false;
        bool followObjectRotation = false;
        bool setCustomCompassSettings = false;
        bool useCompassIcon = false;
        Ref<SceneObject> compassIconPrefab;
        float verticalOffset = 0;
    };

    List<Shared<buildingInfo>> buildingList;
    LayerMask layerToPlaceElements;
    bool useRaycastToPlaceElements = false;
    Vec3 mapPartEnabledTriggerScale;
    Ref<Material> floorMaterial;  ///< Each tile draws with its own copy.
    Ref<SceneObject> triggerToChangeBuildingPrefab;
    Ref<SceneObject> triggerToChangeFloorPrefab;
    Ref<SceneObject> triggerToChangeDynamicObjectPrefab;
    std::string mapLayer;  ///< The layer of the tiles and 3D blocks, which only the map cameras see.
    bool generate3dMeshesActive = false;
    bool generateFull3dMapMeshes = false;
    Ref<Material> mapPart3dMeshMaterial;
    Color mapPart3dMaterialColor{1, 1, 1, 1};
    Vec3 mapPart3dOffset;
    float mapPart3dHeight = 1;  ///< The same, in metres, for every block that is rebuilt from here.
    List<Ref<mapSystem>> mapSystemList;  ///< The maps that icon operations go to.
    List<Shared<mapSystemInfo>> mapSystemInfoList;
    List<Shared<mapIconType>> mapIconTypes;
    bool floorsConfiguredByTriggers = false;
    bool generate3dMapPartMesh = false;
    int lastMapObjectInformationIDAssigned = 1;
    bool updateAllMapTilesEveryFrame = false;
    Shared<buildingInfo> currentBuildingInfoToUse;
    Shared<floorInfo> currentFloorInfoToUse;
    Ref<SceneObject> currentPlayerDetected;
    Ref<SceneObject> currentCharacterToUse;

    // The icons of every map
    void addMapObject(Ref<SceneObject> obj, const mapObjectSettings& settings);
    void removeMapObject(Ref<SceneObject> obj, bool isPathElement);
    void enableOrDisableSingleMapIconByID(int ID, bool value);
    void changeMapObjectIconFloor(Ref<SceneObject> objectToSearch, int newFloorIndex);
    void changeMapObjectIconFloorByPosition(Ref<SceneObject> objectToSearch);
    void setnewBuilingAndFloorIndexToMapObject(Shared<mapSystem::mapObjectInfo> mapObjectInfoToModify,
                                               int newBuildingIndex, int newFloorIndex);
    void enableOrDisableSingleMapIconByMapPartIndex(int mapPartBuildingIndex, int mapPartIndex, int mapPartFloorIndex,
                                                    bool value);
    const List<Shared<mapIconType>>& getMapIconTypes() const { return mapIconTypes; }

    // Buildings and floors
    int getBuldingIndexByName(std::string_view buildingName) const;
    void setCurrentBuildingByBuildingIndex(int buildingIndex);
    void setCurrentFloorByFloorNumber(int buildingIndex, int floorNumber);
    void setCurrentFloorByFloorIndex(int buildingIndex, int floorIndex);
    void setFloorActiveState(int buildingIndex, int floorIndex, bool state);
    void enableOrDisabled2dMap(bool state, int buildingIndex);
    void enableOrDisabled3dMap(bool state, int buildingIndex);
    void set3dMapPartMeshColor(Color newColor, bool setOriginalColor, int currentBuildingIndex, int currentFloorIndex,
                               int currentMapPartIndex);
    void getPlayerGameObject(Ref<SceneObject> newPlayerDetected) { currentPlayerDetected = newPlayerDetected; }
    void changeCurrentFloor(Ref<SceneObject> currentTriggerFloor);
    void changeCurrentBuilding(Ref<SceneObject> currentTriggerBuilding);
    void changeCurrentBuilding(int newCurrentBuildingIndex, Ref<SceneObject> newCharacter);
    void setCurrentObjectToChangeBuildingInfo(Ref<SceneObject> newCharacter) { currentCharacterToUse = newCharacter; }
    void setCurrentMapPartIndex(int newValue);
    void addMapPart3dMeshToFloorParent(Ref<SceneObject> mapPart3dMesh, Ref<SceneObject> mapPartGameObject);
    void setBuildingAndFloorInfoToObject(Ref<SceneObject> objectToCheck, Ref<Transform> buildingParent,
                                         Ref<Transform> floorParent);

    // The players' maps
    void addNewPlayer(Ref<mapSystem> newMapSystem, Ref<SceneObject> newPlayer, bool callingFunctionOnEditor);
    void addNewPlayer(Ref<mapSystem> newMapSystem, Ref<SceneObject> newPlayer)
    {
        addNewPlayer(newMapSystem, newPlayer, false);
    }
    int getAndIncreaselastMapObjectInformationIDAssigned() { return ++lastMapObjectInformationIDAssigned; }
    void setlastMapObjectInformationIDAssignedValue(int value) { lastMapObjectInformationIDAssigned = value; }

    // Design time
    /// Rebuilds the part lists of every floor of every building from the floor objects' children.
    void getAllBuildings();
    /// Rebuilds one floor's part lists from its floor object's children, in child order.
    void GetAllFloorParts(int buildingIndex, int floorIndex);
    /// Numbers every map object under the creator's scene.
    void setMapObjectInformationID();
    void calculateAllMapTileMesh();
    void removeAllMapTileMesh();
    void updateMapIconTypesOnMapSystem();
    void addNewBuilding();
    void renameBuilding(int buildingIndex);
    void removeBuilding(int buildingIndex);
    void removeAllBuildings();
    void enableOrDisableBuilding(bool state, int buildingIndex);
    void enableOrDisableAllBuildings(bool state);
    void addNewFloor(int buildingIndex);
    void renameFloor(int buildingIndex, int floorIndex);
    void removeFloor(int buildingIndex, int floorIndex);
    void removeAllFloors(int buildingIndex);
    void addNewMapPart(int buildingIndex, int floorIndex);
    void addNewMapPartFromMapCreator(int buildingIndex, int floorIndex) { addNewMapPart(buildingIndex, floorIndex); }
    void duplicateMapPart(int buildingIndex, int floorIndex, int mapPartIndex);
    void removeMapPart(int buildingIndex, int floorIndex, int mapPartIndex);
    void removeMapPart(Ref<SceneObject> mapPart);
    void removeAllMapParts(int buildingIndex, int floorIndex);
    void addCameraPositionOnMapMenu(int buildingIndex);
    /// Change triggers: made from their templates under a parent of their own in the building, which goes with the
    /// last of them. The template's first event is aimed at this object and sends the building's root or the floor.
    void addTriggerToChangeBuilding(int buildingIndex);
    void removeTriggerToChangeBuilding(int buildingIndex, int triggerIndex);
    void removeTriggerToChangeBuildingList(int buildingIndex);
    void addTriggerToChangeFloor(int buildingIndex, int floorIndex);
    void removeTriggerToChangeFloor(int buildingIndex, int floorIndex, int triggerIndex);
    void removeTriggerToChangeFloorList(int buildingIndex, int floorIndex);
    /// A trigger that tells the map objects that enter it that they are on that floor of the building.
    void addTriggerToDynamicObject(int buildingIndex, int floorIndex);
    void removeTriggerToDynamicObject(int buildingIndex, int triggerIndex);
    void removeTriggerToDynamicObjectList(int buildingIndex);
    void enableOrDisableAllFloorParts(bool state, int buildingIndex, int floorIndex);
    void enableOrDisableFloorPart(bool state, int buildingIndex, int floorIndex, int mapPartIndex);
    void generateMapPart3dMesh();
    void removeMapPart3dMesh();
    void updateMapPart3dMeshPosition();
    void enableOrDisableMapPart3dMesh(bool state);
    void setGenerate3dMapPartMeshState();
    void setGenerate3dMapPartMeshStateFromEditor() { setGenerate3dMapPartMeshState(); }
    void setGenerate3dMapPartMeshStateToFloor(bool state, int buildingIndex, int floorIndex);
    void setGenerate3dMapPartMeshStateToFloorFromEditor(bool state, int buildingIndex, int floorIndex)
    {
        setGenerate3dMapPartMeshStateToFloor(state, buildingIndex, floorIndex);
    }
    void setMapIconTypes(Ref<mapSystem> playerMap);
    void updateMapObjectInformationMapSystem();

protected:
    void onCreate() override;
    void onStart() override;

private:
    template <class Visit> void forEachTileOfClosedFloors(Visit visit);
    Shared<floorInfo> floorAt(int buildingIndex, int floorIndex) const;
    Ref<SceneObject> placeTrigger(Ref<SceneObject> prefab, Ref<Transform>& parent, const std::string& parentName,
                                  const Shared<buildingInfo>& building, const std::string& name);
    void aimTriggerAtCreator(Ref<SceneObject> trigger, Ref<SceneObject> objectToSend);
};

/// A trigger that tells a moving map object which building and floor it entered.
class buildingAndFloorObjectInfoSystem : public Component {
public:
    Ref<Transform> buildingParent;
    Ref<Transform> floorParent;
    Ref<mapCreator> mapCreatorManager;
    Ref<SceneObject> currentObjectToChangeBuildingInfo;

    void setBuildingFloorInfo(Ref<Transform> newBuildingParent, Ref<Transform> newFloorParent,
                              Ref<mapCreator> newMapCreator);
    void setCurrentObjectToChangeBuildingInfo(Ref<SceneObject> newObject)
    {
        currentObjectToChangeBuildingInfo = newObject;
    }
    void setBuildingAndFloorInfoToObject();
};

}
