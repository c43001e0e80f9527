/*
 * Converts materials from a source bank into processed ones in another bank, one pass per
 * processRate. Switching on reloads the blueprints and starts a routine that checks each physics
 * step whether a pass is due. A pass copies the source's stock, matches each material to a
 * process, and moves the amounts. The station switches itself off when a pass processes nothing or
 * when spending energy fails.
 */
#include "inventory/materials/processStationSystem.h"

#include "inventory/crafting/menu/craftingUISystem.h"
#include "inventory/materials/energyStationSystem.h"
#include "inventory/materials/internal/energyUse.h"
#include "inventory/trade/inventoryBankSystem.h"

namespace Torvane {

void processStationSystem::setStationActiveState(bool state)
{
    if (!stationEnabled || state == stationActive) return;
    stationActive = state;
    energySourceLocated = !useEnergyFromInventoryBank || inventoryBankEnergySource;
    // The blueprints are read again at each change of state; if no menu is found, the list from
    // before is kept.
    if (const auto menu = findInScene<craftingUISystem>(Inactive::include))
        craftingBlueprintInfoTemplateDataList = menu->getCraftingBlueprintInfoTemplateDataList();
    stopUpdateCoroutine();
    if (stationActive) restart(updateCoroutine, processRoutine());
}

Routine processStationSystem::processRoutine()
{
    while (true) {
        updateProcess();
        co_await Wait::physicsStep();
    }
}

void processStationSystem::updateProcess()
{
    const float now = Time::now();
    // The time of the last pass is not reset on switching on, so a station restarted soon after a
    // pass waits out the rest of the rate.
    if (now > lastTimeMaterialsProcessed + processRate) {
        materialInfoList.clear();
        const auto stored =
            inventoryBankMaterialsSource ? inventoryBankMaterialsSource->getBankInventoryList() : nullptr;
        if (!stored || stored->empty()) setStationActiveState(false);
        if (stored)
            for (const auto& item : *stored) {
                // The stock is copied before anything is processed, so the removals below do not
                // happen while the bank's list is being walked.
                const auto material = makeShared<materialInfo>();
                material->materialName = item->Name;
                material->materialAmount = item->amount;
                material->mainProcessMaterialInfo = getProcessMaterialInfoByName(item->Name);
                material->mainProcessMaterialInfoAssigned = material->mainProcessMaterialInfo != nullptr;
                materialInfoList.add(material);
            }

        bool anyProcessed = false;
        for (const auto& material : materialInfoList) {
            const auto& process = material->mainProcessMaterialInfo;
            // Each material is processed at most once per pass: 25 units with 10 needed give one
            // batch, and the other 15 wait for later passes.
            if (!process || material->materialAmount < process->materialAmountNeeded) continue;
            if (inventoryBankMaterialsProcessed)
                inventoryBankMaterialsProcessed->addInventoryObjectByName(process->materialProcessedName,
                                                                          process->materialAmountToObtain);
            // The source needs no null check here, because materialInfoList has entries only when
            // the source supplied them.
            inventoryBankMaterialsSource->removeObjectAmountFromInventory(material->materialName,
                                                                          process->materialAmountNeeded);
            anyProcessed = true;
        }
        lastTimeMaterialsProcessed = now;
        // If the empty source has already switched the station off above, this call finds the
        // state unchanged and returns.
        if (!anyProcessed) setStationActiveState(false);
    }
    // The energy of the step is spent also when the step switched the station off.
    checkEnergy();
}

// Finds the process for a raw material: the blueprint must bear the material's name and list a
// product this station makes. The first match wins. A blueprint of that name with no processes
// ends the search, while one whose products are not made here lets it go on.
Shared<processMaterialInfo> processStationSystem::getProcessMaterialInfoByName(std::string_view materialName) const
{
    for (const auto& category : craftingBlueprintInfoTemplateDataList) {
        if (!category) continue;
        for (const auto& blueprint : category->craftingBlueprintInfoTemplateList) {
            if (!blueprint || blueprint->Name != materialName) continue;
            if (blueprint->processMaterialInfoList.empty()) return nullptr;
            const auto match = blueprint->processMaterialInfoList.find([&](const Shared<processMaterialInfo>& process) {
                return materialProcessNameList.contains(process->materialProcessedName);
            });
            if (match) return match;
        }
    }
    return nullptr;
}

// Runs on each step, not only when a pass is due, so energy use follows its own timer rather than
// processRate. A failed spend switches the station off without raising an event here.
void processStationSystem::checkEnergy()
{
    if (!useEnergyToExtract) return;
    if (!energyUse::spend(energyUse::supplyOf(*this), currentEnergyAmount, lastTimeEnergyUsed))
        setStationActiveState(false);
}

}
