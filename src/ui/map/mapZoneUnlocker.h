#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class mapTileBuilder;

/// Unlocks parts of the map: the listed parts of the listed floors of the listed buildings of the scene's map creator.
class mapZoneUnlocker : public Component {
public:
    struct mapPartInfo {
        std::string mapPartName;
        bool mapPartEnabled = false;  ///< The part belongs to the zone.
        Ref<mapTileBuilder> mapTileBuilderManager;
    };
    struct floorInfo {
        std::string Name;
        bool floorEnabled = false;
        List<Shared<mapPartInfo>> mapPartsList;
    };
    struct buildingInfo {
        std::string Name;
        List<Shared<floorInfo>> buildingFloorsList;
    };

    List<Shared<buildingInfo>> buildingList;  ///< Entry b stands for building b of the map creator.
    float initialIndex = 0;
    float finalIndex = 0;

    /// Reveals every part of the zone.
    void unlockMapZone();

    // Design time
    void searchBuildingList();
    void clearAllBuildingList() { buildingList.clear(); }
    void enableOrDisableAllFloorParts(bool state, int buildingIndex, int floorIndex);
    void enableOrDisableMapPartsRange(bool state, int buildingIndex, int floorIndex);
};

}
