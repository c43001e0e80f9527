#pragma once
#include "inventory/crafting/craftingBlueprintInfoTemplateData.h"
#include "inventory/crafting/craftingStationSystem.h"

namespace Torvane {

class inventoryBankSystem;

/// Turns the materials stored in one box into processed materials in another, by the blueprints' process lists.
class processStationSystem : public craftingStationSystem {
public:
    /// One material of the source box in a pass.
    struct materialInfo {
        std::string materialName;
        int materialAmount = 0;
        bool mainProcessMaterialInfoAssigned = false;
        Shared<processMaterialInfo> mainProcessMaterialInfo;
    };

    bool stationEnabled = true;
    List<std::string> materialProcessNameList;  ///< The processed materials this station makes.
    float processRate = 0;  ///< Seconds between passes.
    bool useEnergyToExtract = false;
    float maxEnergyAmount = 0;
    float currentEnergyAmount = 0;
    float useEnergyRate = 0;
    float energyToUseAmount = 0;
    bool useEnergyFromInventoryBank = false;
    std::string energyObjectName;
    bool checkEnergyObjectNameOnEnergyStation = false;
    bool stationActive = false;
    bool energySourceLocated = false;
    List<Shared<materialInfo>> materialInfoList;
    Ref<inventoryBankSystem> inventoryBankMaterialsProcessed;
    Ref<inventoryBankSystem> inventoryBankMaterialsSource;
    Ref<inventoryBankSystem> inventoryBankEnergySource;
    float lastTimeEnergyUsed = 0;
    List<Ref<craftingBlueprintInfoTemplateData>> craftingBlueprintInfoTemplateDataList;
    float lastTimeMaterialsProcessed = 0;

    void setStationActiveState(bool state);
    void toggleProcessStation() { setStationActiveState(!stationActive); }
    void stopUpdateCoroutine() { stopRoutine(updateCoroutine); }
    Shared<processMaterialInfo> getProcessMaterialInfoByName(std::string_view materialName) const;
    void updateProcess();

private:
    void checkEnergy();
    Routine processRoutine();

    RoutineHandle updateCoroutine;
};

}
