/*
 * Mirrors an extraction station into text elements by polling it once per physics step. Switching
 * the panel on starts the routine, which rebuilds the zone texts and, if the station uses energy,
 * the energy text. It reads the station's public state directly, so the texts follow it without
 * events.
 */
#include "inventory/materials/materialExtractionStationUISystem.h"

#include "inventory/materials/materialExtractionStationSystem.h"
#include "inventory/materials/materialsZoneSystem.h"

namespace Torvane {

void materialExtractionStationUISystem::setExtractionActiveState(bool state)
{
    if (!stationEnabled || state == stationActive) return;
    stationActive = state;
    // The old routine is stopped in both directions. On switching off, the energy text is written
    // one last time, while the zone texts keep their last content.
    stopUpdateCoroutine();
    if (state)
        restart(updateCoroutine, updateRoutine());
    else
        updateEnergyAmountText();
}

Routine materialExtractionStationUISystem::updateRoutine()
{
    while (true) {
        updateStationInfo();
        co_await Wait::physicsStep();
    }
}

void materialExtractionStationUISystem::updateStationInfo()
{
    // Without a station the routine keeps running, so one assigned later is picked up at the next
    // step.
    if (!mainMaterialExtractionStationSystem) return;
    numberOfZonesLocated = mainMaterialExtractionStationSystem->numberOfZonesLocated;
    materialsZonesStateString = "Material Zones Located Info\n";
    if (numberOfZonesLocated == 0) {
        if (numberOfZonesLocatedText) numberOfZonesLocatedText->setText(noZonesLocatedString);
    } else {
        if (numberOfZonesLocatedText) numberOfZonesLocatedText->setText(std::to_string(numberOfZonesLocated));
        const auto& zones = mainMaterialExtractionStationSystem->materialsZoneSystemLocatedList;
        // Numbers start at 1 and follow the order of the station's list, so a first zone holding
        // 40 units reads "Station 1 : 40".
        for (int i = 0; i < zones.size(); i++)
            materialsZonesStateString += fmt::format("Station {} : {}\n", i + 1, zones[i]->getRemainMaterialsAmount());
    }
    if (materialsZonesStateText) materialsZonesStateText->setText(materialsZonesStateString);
    if (mainMaterialExtractionStationSystem->useEnergyToExtract) updateEnergyAmountText();
}

void materialExtractionStationUISystem::updateEnergyAmountText()
{
    if (!mainMaterialExtractionStationSystem) return;
    // A negative amount is shown as 0; the station's own value is not changed.
    currentEnergyAmount = std::max(mainMaterialExtractionStationSystem->getCurrentEnergyAmount(), 0.0f);
    if (!stationEnergyAmountText) return;
    if (showMaxAndRemainEnergyAmount)
        stationEnergyAmountText->setText(
            fmt::format("{}/{}", mainMaterialExtractionStationSystem->getMaxEnergyAmount(), currentEnergyAmount));
    else
        stationEnergyAmountText->setText(fmt::format("{}", currentEnergyAmount));
}

}
