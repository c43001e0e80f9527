#pragma once
#include "inventory/crafting/craftingStationSystem.h"

namespace Torvane {

class inventoryBankSystem;
class inventoryListManager;
class materialsZoneSystem;

/// Takes materials from the zones around it at a rate, into a box or out as pickups, spending energy.
class materialExtractionStationSystem : public craftingStationSystem {
public:
    /// A pack of one material being gathered before it comes out as a pickup.
    struct extractedMaterialInfo {
        std::string materialName;
        int materialAmount = 0;
    };

    // Settings
    bool stationEnabled = true;
    bool activateStationAtStart = false;
    float maxDetectionDistance = 10;  ///< Metres within which a material zone is found.
    Ref<Transform> extractionZoneTransform;
    bool useMaxMaterialZonesToExtractAtSameTime = false;
    int maxMaterialZonesToExtractAtSameTime = 0;
    bool useGeneralMaterialExtractionRate = false;
    float generalMaterialExtractionRate = 0;  ///< Seconds.
    bool useGeneralMaterialExtractionAmount = false;
    int generalMaterialExtractionAmount = 0;
    bool stationCanOnlyExtractCustomMaterialList = false;
    List<std::string> customMaterialListToExtract;
    bool ignoreMaterialZonesFound = false;
    bool extractMaterialsEvenIfNotZoneFound = false;
    Ref<materialsZoneSystem> customMaterialZoneSystem;
    bool ignoreToExtractMaterialsFromIDList = false;
    List<int> materialsIDListToIgnore;
    bool spawnExtractedObjects = false;
    Ref<Transform> positionToSpawnExtractedObjects;
    bool addForceToSpawnedObjects = false;
    ForceMode forceModeOnSpawnedObjects = ForceMode::force;
    float forceAmountOnSpawnedObjects = 0;
    bool packExtractedObjectsBeforeSpawn = false;
    int minAmountToPackToSpawn = 0;  ///< Units gathered before they come out as one pack.
    bool useEnergyToExtract = false;
    float maxEnergyAmount = 0;  ///< The most energy the station holds.
    float currentEnergyAmount = 0;
    float useEnergyRate = 0;  ///< Seconds between uses.
    float energyToUseAmount = 0;  ///< Energy spent at each use.
    bool useEnergyFromInventoryBank = false;
    std::string energyObjectName;
    bool checkEnergyObjectNameOnEnergyStation = false;

    // State
    bool stationActive = false;
    List<float> lastTimeMaterialExtractedList;
    List<Ref<materialsZoneSystem>> materialsZoneSystemLocatedList;
    bool energySourceLocated = false;
    int numberOfZonesLocated = 0;
    List<int> materialZonesSystemsIDToIgnoreList;  ///< Kept for the station's life.
    List<Shared<extractedMaterialInfo>> extractedMaterialInfoList;

    // Events
    Event<> eventOnActivateStation;
    Event<> eventonDeactivateStation;
    Event<> eventOnEnergyEmpty;
    Event<> eventOnEnergyRecharge;
    Event<> eventOnEnergyRefilled;

    Ref<inventoryBankSystem> mainInventoryBankSystem;
    Ref<inventoryBankSystem> inventoryBankEnergySource;

    float lastTimeMaterialExtracted = 0;
    float lastTimeEnergyUsed = 0;
    Ref<materialsZoneSystem> currentMaterialsZoneSystem;
    Ref<inventoryListManager> mainInvetoryListManager;
    bool mainInventoryManagerLocated = false;

    void setExtractionActiveState(bool state);
    void toggleExtraction() { setExtractionActiveState(!stationActive); }
    void stopUpdateCoroutine() { stopRoutine(updateCoroutine); }
    void addEnergy(float newAmount);
    void sendEnergyValue(float newAmount) override { addEnergy(newAmount); }
    void refullEnergy() { addEnergy(maxEnergyAmount); }
    void setEnergySource(Ref<inventoryBankSystem> newSource);
    void removeEnergySource();
    float getCurrentEnergyAmount() const { return currentEnergyAmount; }
    float getMaxEnergyAmount() const { return maxEnergyAmount; }
    bool canExtractMaterial(std::string_view materialName) const;
    void checkEnergyStationOnStateChange() override;
    void checkMaterialZonesAround();
    void updateExtraction();

protected:
    void onStart() override;

private:
    /// Works one zone; false when it gave nothing.
    bool extractFromZone(const Ref<materialsZoneSystem>& zone);
    void spawnExtracted(std::string_view materialName, int amount);
    void checkEnergy();
    Routine extractionRoutine();

    RoutineHandle updateCoroutine;
};

}
