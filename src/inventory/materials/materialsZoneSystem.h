#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// A place in the world that holds raw materials, which tool hits and extraction stations take from it.
class materialsZoneSystem : public Component {
public:
    struct materialZoneInfo {
        std::string materialName;  ///< An inventory object's name.
        int maxMaterialAmount = 0;
        int materialAmount = 0;  ///< May fall below 0.
        bool useInfiniteMaterialAmount = false;
        bool useCustomMaterialExtractionAmount = false;
        int customMaterialExtractionAmount = 0;
        int materialID = 0;
    };

    bool materialsZoneEnabled = true;
    bool canBeExtractedByExternalElementsEnabled = true;  ///< Tool hits may take from it.
    bool materialsZoneEmpty = false;
    bool materialsZoneFull = true;

    // TODO(inventory): give every material with an amount left as pickups
    void checkMaterialZoneToExtractExternally() {}

    // TODO(inventory): refill the zone when it becomes full
    void setMaterialsZoneFullState(bool state) { materialsZoneFull = state; }
};

}
