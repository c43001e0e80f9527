/*
 * Drains material zones and delivers what it takes to a bank or as spawned pickups. Switching on
 * locates the zones and starts a routine that runs one extraction step per physics step; the step
 * picks the zones whose rate has elapsed, takes from their entries and then settles energy. The
 * located zones and their last extraction times are parallel lists, so an index must mean the same
 * zone in both. The station switches itself off when the zones that were due give nothing or when
 * spending energy fails.
 */
#include "inventory/materials/materialExtractionStationSystem.h"

#include "core/utilities/TVN_Utils.h"
#include "inventory/items/inventoryListManager.h"
#include "inventory/materials/energyStationSystem.h"
#include "inventory/materials/internal/energyUse.h"
#include "inventory/materials/materialsZoneSystem.h"
#include "inventory/trade/inventoryBankSystem.h"

namespace Torvane {

void materialExtractionStationSystem::onStart()
{
    if (activateStationAtStart) setExtractionActiveState(true);
}

void materialExtractionStationSystem::setExtractionActiveState(bool state)
{
    if (!stationEnabled || state == stationActive) return;
    // Only switching on needs energy in stock; switching off must still work at 0, because
    // checkEnergy does it exactly then.
    if (state && useEnergyToExtract && currentEnergyAmount <= 0) return;

    if (state) {
        // The flag is set before the event, so a handler that asks for the same state again
        // returns at the first check instead of recursing.
        stationActive = true;
        eventOnActivateStation();
        checkMaterialZonesAround();
        return;
    }
    stationActive = false;
    eventonDeactivateStation();
    stopUpdateCoroutine();
    // Gives back the claim that checkMaterialZonesAround placed on each located zone. Zones count
    // their stations, so the two calls have to stay paired.
    for (const auto& zone : materialsZoneSystemLocatedList)
        if (zone) zone->setMaterialsZoneExtractionInProcessState(false);
}

void materialExtractionStationSystem::checkMaterialZonesAround()
{
    // The packs are cleared as well: units gathered in an earlier run that had not reached the
    // pack size are dropped here.
    materialsZoneSystemLocatedList.clear();
    lastTimeMaterialExtractedList.clear();
    extractedMaterialInfoList.clear();

    const Vec3 place = (extractionZoneTransform ? extractionZoneTransform : transform())->position();
    if (!ignoreMaterialZonesFound) {
        for (const auto& zone : findAllInScene<materialsZoneSystem>()) {
            // The cap counts accepted zones in the order the scene search returns them, not the
            // nearest ones. With the cap in use and set to 0, no zone is taken.
            if (useMaxMaterialZonesToExtractAtSameTime &&
                materialsZoneSystemLocatedList.size() >= maxMaterialZonesToExtractAtSameTime)
                break;
            if (!zone->materialsZoneEnabled) continue;
            // The limit itself is outside: with a distance of 10, a zone at 9.9 is located and one
            // at exactly 10 is not.
            if ((zone->transform()->position() - place).length() >= maxDetectionDistance) continue;
            materialsZoneSystemLocatedList.add(zone);
            lastTimeMaterialExtractedList.add(0);
        }
    } else if (extractMaterialsEvenIfNotZoneFound && customMaterialZoneSystem) {
        // The custom zone is used only when the search is skipped, and neither its distance nor
        // its enabled flag is checked.
        materialsZoneSystemLocatedList.add(customMaterialZoneSystem);
        lastTimeMaterialExtractedList.add(0);
    }

    energySourceLocated = !useEnergyFromInventoryBank || inventoryBankEnergySource;
    lastTimeMaterialExtracted = 0;
    lastTimeEnergyUsed = 0;
    numberOfZonesLocated = 0;
    stopUpdateCoroutine();

    // With no zone located, the station stays active but has no routine, so no step runs and no
    // energy is spent.
    if (materialsZoneSystemLocatedList.empty()) return;
    numberOfZonesLocated = materialsZoneSystemLocatedList.size();
    for (const auto& zone : materialsZoneSystemLocatedList) zone->setMaterialsZoneExtractionInProcessState(true);
    restart(updateCoroutine, extractionRoutine());
}

Routine materialExtractionStationSystem::extractionRoutine()
{
    while (true) {
        updateExtraction();
        co_await Wait::physicsStep();
    }
}

void materialExtractionStationSystem::updateExtraction()
{
    const float now = Time::now();
    if (useGeneralMaterialExtractionRate) {
        // One clock serves all zones here. At a rate of 2 with the last extraction at 10, the step
        // at 12 does nothing and the first step after 12 extracts; the next wait counts from that
        // step.
        if (now > lastTimeMaterialExtracted + generalMaterialExtractionRate) {
            bool anyGiven = false;
            // Walks a copy because extraction can empty a zone and raise its event, and a handler
            // may change the station's own list.
            for (const auto& zone : List<Ref<materialsZoneSystem>>(materialsZoneSystemLocatedList))
                if (extractFromZone(zone)) anyGiven = true;
            lastTimeMaterialExtracted = now;
            if (!anyGiven) setExtractionActiveState(false);
        }
    } else {
        bool anyWorked = false, anyGiven = false;
        for (int i = 0; i < materialsZoneSystemLocatedList.size(); i++) {
            const auto zone = materialsZoneSystemLocatedList[i];
            // Each zone keeps its own clock and rate in this mode. A step in which no zone is due
            // leaves anyWorked false and so does not switch the station off.
            if (now <= lastTimeMaterialExtractedList[i] + zone->materialExtractionRate) continue;
            anyWorked = true;
            if (extractFromZone(zone)) anyGiven = true;
            lastTimeMaterialExtractedList[i] = now;
        }
        if (anyWorked && !anyGiven) setExtractionActiveState(false);
    }
    // The energy of the step is spent also when the step switched the station off.
    checkEnergy();
}

// With the restriction on, names must match exactly, and an empty custom list allows nothing.
bool materialExtractionStationSystem::canExtractMaterial(std::string_view materialName) const
{
    return !stationCanOnlyExtractCustomMaterialList || customMaterialListToExtract.contains(std::string(materialName));
}

// Takes one helping from each permitted entry of the zone. The result tells whether anything left
// the zone, not whether it reached a bank or was spawned.
bool materialExtractionStationSystem::extractFromZone(const Ref<materialsZoneSystem>& zone)
{
    if (!zone || zone->materialsZoneEmpty || materialZonesSystemsIDToIgnoreList.contains(zone->materialZoneID))
        return false;
    currentMaterialsZoneSystem = zone;

    bool anyGiven = false;
    for (const auto& entry : zone->materialZoneInfoList) {
        if (entry->materialAmount <= 0 || !canExtractMaterial(entry->materialName)) continue;
        if (ignoreToExtractMaterialsFromIDList && materialsIDListToIgnore.contains(entry->materialID)) continue;
        // An entry's own custom amount wins inside takeFromEntry; otherwise the station's general
        // amount is used if enabled, else the zone's.
        const int amount = materialsZoneSystem::takeFromEntry(*entry, useGeneralMaterialExtractionAmount
                                                                          ? generalMaterialExtractionAmount
                                                                          : zone->materialExtractionAmount);
        anyGiven = true;

        if (!spawnExtractedObjects) {
            if (mainInventoryBankSystem) mainInventoryBankSystem->addInventoryObjectByName(entry->materialName, amount);
            continue;
        }
        if (!packExtractedObjectsBeforeSpawn) {
            spawnExtracted(entry->materialName, amount);
            continue;
        }
        // Packs are matched by material name alone, so the same material from several zones
        // gathers in one pack.
        Shared<extractedMaterialInfo> pack = extractedMaterialInfoList.find(
            [&](const Shared<extractedMaterialInfo>& info) { return info->materialName == entry->materialName; });
        if (!pack) {
            pack = makeShared<extractedMaterialInfo>();
            pack->materialName = entry->materialName;
            extractedMaterialInfoList.add(pack);
        }
        pack->materialAmount += amount;
        // At most one pack comes out per extraction and the rest carries over. With a minimum of
        // 10 and 4 units each time, the pack grows 4, 8, 12, then 10 are spawned and 2 stay. A
        // minimum of 0 spawns nothing from packs.
        if (minAmountToPackToSpawn > 0 && pack->materialAmount >= minAmountToPackToSpawn) {
            spawnExtracted(pack->materialName, minAmountToPackToSpawn);
            pack->materialAmount -= minAmountToPackToSpawn;
            if (pack->materialAmount < 1) extractedMaterialInfoList.remove(pack);
        }
    }

    // Two cases give nothing: the zone is used up and is told so, or it still holds stock this
    // station may not take. In the second case its ID is ignored from then on, which also covers
    // other zones sharing that ID.
    if (!anyGiven) {
        if (zone->getRemainMaterialsAmount() < 1)
            zone->setMaterialsZoneEmptyState(true);
        else
            materialZonesSystemsIDToIgnoreList.addOnce(zone->materialZoneID);
    }
    return anyGiven;
}

void materialExtractionStationSystem::spawnExtracted(std::string_view materialName, int amount)
{
    // The flag is set even when the search finds nothing, so the scene is searched once per
    // station and a manager added later is not picked up.
    if (!mainInventoryManagerLocated) {
        mainInvetoryListManager = findInScene<inventoryListManager>(Inactive::include);
        mainInventoryManagerLocated = true;
    }
    // Without a place to put them down, extracted objects are not spawned.
    if (!mainInvetoryListManager || !positionToSpawnExtractedObjects || amount <= 0) return;
    const Ref<Transform> place = positionToSpawnExtractedObjects;
    const Ref<SceneObject> pickup =
        mainInvetoryListManager->spawnInventoryObjectByName(materialName, amount, place->position(), place->rotation());
    if (pickup && addForceToSpawnedObjects)
        if (const auto body = pickup->getComponent<Rigidbody>())
            body->addForce(place->forward() * forceAmountOnSpawnedObjects, forceModeOnSpawnedObjects);
}

void materialExtractionStationSystem::checkEnergy()
{
    if (!useEnergyToExtract) return;
    // If the step has already switched the station off, the energy event is still raised and the
    // second switch-off does nothing.
    if (!energyUse::spend(energyUse::supplyOf(*this), currentEnergyAmount, lastTimeEnergyUsed)) {
        eventOnEnergyEmpty();
        setExtractionActiveState(false);
    }
}

void materialExtractionStationSystem::addEnergy(float newAmount)
{
    if (!useEnergyToExtract) return;
    currentEnergyAmount += newAmount;
    // Reaching the maximum exactly counts as refilled. With a maximum of 100, 90 plus 20 is held
    // at 100 and raises the refilled event, while 50 plus 20 gives 70 and raises the recharge
    // event. Neither switches the station on.
    if (currentEnergyAmount >= maxEnergyAmount) {
        currentEnergyAmount = maxEnergyAmount;
        eventOnEnergyRefilled();
    } else {
        eventOnEnergyRecharge();
    }
}

void materialExtractionStationSystem::setEnergySource(Ref<inventoryBankSystem> newSource)
{
    inventoryBankEnergySource = newSource;
    energySourceLocated = newSource != nullptr;
}

void materialExtractionStationSystem::removeEnergySource()
{
    inventoryBankEnergySource = nullptr;
    energySourceLocated = false;
    // With infinite energy, 1 is enough to pass the stock check in setExtractionActiveState; 0
    // would refuse activation.
    currentEnergyAmount = useInfiniteEnergy ? 1 : 0;
}

void materialExtractionStationSystem::checkEnergyStationOnStateChange()
{
    if (!removeRemainEnergyOnRemoveEnergyStation || energyStationAssigned) return;
    currentEnergyAmount = 0;
    if (stationActive) setExtractionActiveState(false);
}

}
