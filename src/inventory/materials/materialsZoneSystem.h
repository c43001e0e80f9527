#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// A place in the world that holds raw materials. Tool hits (the melee surface search) and extraction stations take
/// from it; once nothing is left it switches itself off, and it may fill up again after a delay.
class materialsZoneSystem : public Component {
public:
    struct materialZoneInfo {
        std::string materialName;  ///< An inventory object's name.
        int maxMaterialAmount = 0;  ///< Units of the material that the zone holds when full.
        int materialAmount = 0;  ///< May fall below 0.
        bool useInfiniteMaterialAmount = false;
        bool useCustomMaterialExtractionAmount = false;
        int customMaterialExtractionAmount = 0;
        int materialID = 0;
    };

    bool materialsZoneEnabled = true;  ///< Disabled zones are found by no station or tool.
    bool materialsZoneCanChangePosition = false;
    int materialZoneID = 0;  ///< The number by which a station remembers the zones it has emptied.
    float materialExtractionRate = 0;  ///< Seconds between a station's extractions, per zone.
    /// Units of material taken at each extraction, unless the material sets its own.
    int materialExtractionAmount = 0;
    float maxRadiusToInstantiate = 1;  ///< How far tool-hit pickups scatter.
    Ref<Transform> positionToSpawnExtractedObjects;  ///< This zone's own place when empty.
    bool addForceToSpawnedObjects = false;
    ForceMode forceModeOnSpawnedObjects = ForceMode::force;
    float forceAmountOnSpawnedObjects = 0;
    float forceRadiusOnSpawnedObjects = 0;
    List<Shared<materialZoneInfo>> materialZoneInfoList;
    bool refillMaterialsZoneAfterDelayOnEmpty = false;
    float delayToRefillMaterialsOnEmpty = 0;  ///< Seconds of real time.
    bool canBeExtractedByExternalElementsEnabled = true;  ///< Tool hits may take from it.

    // State
    int remainMaterialsAmount = 0;
    bool materialsZoneEmpty = false;
    bool materialsZoneFull = true;
    bool materialsZoneExtractionInProcess = false;
    int materialExtractionStationsActive = 0;
    bool refillInProcess = false;

    // Events
    bool useEventOnZoneEmpty = false;
    Event<> eventOnZoneEmpty;
    bool useEventOnZoneRefilled = false;
    Event<> eventOnZoneRefilled;

    /// A tool hit: every material with an amount left comes out as pickups around the spawn point.
    void checkMaterialZoneToExtractExternally();
    void setMaterialsZoneFullState(bool state);
    void refillMaterialsZone();
    void setMaterialsZoneEmptyState(bool state);
    void setMaterialsZoneExtractionInProcessState(bool state);
    int getRemainMaterialsAmount();
    void stopRefillMaterialsZoneCoroutine() { stopRoutine(refillCoroutine); }
    bool isMaterialsZoneEnabled() const { return materialsZoneEnabled; }
    bool isMaterialsZoneEmpty() const { return materialsZoneEmpty; }
    bool isCanBeExtractedByExternalElementsEnabled() const { return canBeExtractedByExternalElementsEnabled; }
    int getMaterialZoneID() const { return materialZoneID; }

    // Saving: the heap keeps what was taken from it through a save, as one stat of its element on scene.
    /// Answers the element's collecting event with the units taken from the entries that are not infinite.
    void sendMaterialsTakenToSave();
    /// Takes the saved units again from the entries, in their order; emptied, the zone waits to refill as in play.
    void setMaterialsTakenOnLoad(float amount);

    /// Takes from one entry, as tool hits and stations do; gives the amount taken.
    static int takeFromEntry(materialZoneInfo& entry, int amount);

private:
    Routine refillAfterDelay();
    RoutineHandle refillCoroutine;
};

}
