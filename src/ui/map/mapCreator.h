#pragma once
#include "platform/gameplay.h"

#include "ui/map/mapIconType.h"
#include "ui/map/mapSystem.h"

namespace Torvane {

class mapTileBuilder;

/// The scene's map: its buildings, floors and tiles.
class mapCreator : public Component {
public:
    struct floorInfo {
        std::string Name;
        int floorNumber = 0;
        Ref<SceneObject> floor;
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
        Ref<Transform> buildingFloorsParent;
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
    List<Shared<mapIconType>> mapIconTypes;
    int lastMapObjectInformationIDAssigned = 1;

    int getAndIncreaselastMapObjectInformationIDAssigned() { return ++lastMapObjectInformationIDAssigned; }
    void setlastMapObjectInformationIDAssignedValue(int value) { lastMapObjectInformationIDAssigned = value; }
    const List<Shared<mapIconType>>& getMapIconTypes() const { return mapIconTypes; }

    // TODO(ui): register the player's map
    void addNewPlayer(Ref<mapSystem> playerMap, Ref<SceneObject> character) {}
    // TODO(ui): give the object an icon on every player's map
    void addMapObject(Ref<SceneObject> obj, const mapObjectSettings& settings) {}
    // TODO(ui): take the object's icon off every player's map
    void removeMapObject(Ref<SceneObject> obj, bool isPathElement) {}
    // TODO(ui): write the floor into the object's icon on every map
    void changeMapObjectIconFloor(Ref<SceneObject> objectToSearch, int newFloorIndex) {}
    // TODO(ui): give the object's icon the floor nearest its height on every map
    void changeMapObjectIconFloorByPosition(Ref<SceneObject> objectToSearch) {}
    // TODO(ui): show or hide the icons with that ID on every map
    void enableOrDisableSingleMapIconByID(int ID, bool value) {}
    // TODO(ui): move the record to that building and floor on every map
    void setnewBuilingAndFloorIndexToMapObject(Shared<mapSystem::mapObjectInfo> mapObjectInfoToModify,
                                               int newBuildingIndex, int newFloorIndex)
    {}
};

}
