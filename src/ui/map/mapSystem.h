#pragma once
#include "platform/gameplay.h"

#include "ui/map/mapIconType.h"

namespace Torvane {

class mapObjectInformation;

/// A player's map and compass.
class mapSystem : public Component {
public:
    /// One registered icon.
    struct mapObjectInfo {
        std::string name;
        std::string typeName;
        Ref<SceneObject> mapObject;
        Ref<RectTransform> mapIcon;
        int buildingIndex = 0;
        int floorIndex = 0;
        int floorNumber = 0;
        int mapPartIndex = 0;
        Vec3 offset;
        bool isActivated = false;
        Ref<RectTransform> textName;
        int ID = 0;
        bool mapPartOwnerFound = false;
        bool canBeShowTemporaly = false;
        bool visibleAllFloors = false;
        bool hasFloorAssigned = false;
        bool visibleAllBuildings = false;
        bool hasMapObjectInformation = false;
        bool useEventsOnChangeFloor = false;
        Ref<mapObjectInformation> mapObjectInformationManager;
        float extraIconSizeOnMap = 0;
        bool followCameraRotation = false;
        bool followObjectRotation = false;
    };

    Ref<SceneObject> player;  ///< What the map follows: the character, or the vehicle it drives from afar.
    List<Shared<mapIconType>> mapIconTypes;
    List<Shared<mapObjectInfo>> mapObjects;
    std::string beaconIconTypeName = "Beacon";  ///< The icon type of quick-travel stations.
    std::string markIconTypeName = "Mark";  ///< The icon type of the player's own marks.

    /// The first icon type of that exact name, or -1.
    int getIconTypeIndexByName(std::string_view iconTypeName) const
    {
        for (int index = 0; index < mapIconTypes.size(); index++)
            if (mapIconTypes[index]->typeName == iconTypeName) return index;
        return -1;
    }

    // TODO(ui): take the buildings and floors from the map creator
    void searchBuildingList() {}

    // TODO(ui): store the setting and show or hide the compass
    void setCompassEnabledStateAndUpdateState(bool state) {}
};

}
