/*
 * Keeps the stock of a material zone through extraction, emptying, refilling and saving. Tool hits
 * and stations both take through takeFromEntry, and a later attempt that finds nothing moves the
 * zone to its empty state. That state disables the zone and may start a delayed refill, which
 * restores every entry and enables it again. A load replays the saved total and goes through the
 * same empty check.
 */
#include "inventory/materials/materialsZoneSystem.h"

#include "inventory/items/inventoryListManager.h"
#include "save/scene/elementOnScene.h"

namespace Torvane {

namespace {

// Tool-hit pickups are thrown up a little as they scatter.
constexpr float spawnUpwardsModifier = 1;

}

int materialsZoneSystem::takeFromEntry(materialZoneInfo& entry, int amount)
{
    // The amount taken is not limited by the stock: 5 taken from 3 returns 5 and leaves -2. An
    // infinite entry is put back to 1, which keeps it above the "nothing left" test.
    const int taken = entry.useCustomMaterialExtractionAmount ? entry.customMaterialExtractionAmount : amount;
    entry.materialAmount = entry.useInfiniteMaterialAmount ? 1 : entry.materialAmount - taken;
    return taken;
}

void materialsZoneSystem::checkMaterialZoneToExtractExternally()
{
    if (materialsZoneEmpty) return;

    const Ref<inventoryListManager> catalogue = findInScene<inventoryListManager>(Inactive::include);
    const Ref<Transform> place = positionToSpawnExtractedObjects ? positionToSpawnExtractedObjects : transform();
    bool anyGiven = false;
    for (const auto& entry : materialZoneInfoList) {
        if (entry->materialAmount <= 0) continue;
        const int amount = takeFromEntry(*entry, materialExtractionAmount);
        anyGiven = true;
        // The units have already left the entry at this point, so a hit without a catalogue still
        // uses up the stock.
        if (!catalogue) continue;

        const Vec3 position = place->position() + Random::insideUnitSphere() * maxRadiusToInstantiate;
        const Ref<SceneObject> pickup =
            catalogue->spawnInventoryObjectByName(entry->materialName, amount, position, place->rotation());
        if (!pickup) {
            Log::info("not found {}", entry->materialName);
            continue;
        }
        if (addForceToSpawnedObjects)
            if (const auto body = pickup->getComponent<Rigidbody>())
                body->addExplosionForce(forceAmountOnSpawnedObjects, place->position(), forceRadiusOnSpawnedObjects,
                                        spawnUpwardsModifier, forceModeOnSpawnedObjects);
    }
    // The hit that takes the last units does not mark the zone empty; the next one does. With 10
    // units and 5 per hit, hits one and two give materials and the third empties the zone.
    if (!anyGiven && getRemainMaterialsAmount() < 1) setMaterialsZoneEmptyState(true);
}

int materialsZoneSystem::getRemainMaterialsAmount()
{
    remainMaterialsAmount = 0;
    // Entries below 0 count as they are, so -2 and 5 add up to 3.
    for (const auto& entry : materialZoneInfoList) remainMaterialsAmount += entry->materialAmount;
    return remainMaterialsAmount;
}

void materialsZoneSystem::sendMaterialsTakenToSave()
{
    const auto element = getComponent<elementOnScene>();
    if (!element) return;
    int taken = 0;
    for (const auto& entry : materialZoneInfoList)
        if (!entry->useInfiniteMaterialAmount)
            taken += entry->maxMaterialAmount - std::clamp(entry->materialAmount, 0, entry->maxMaterialAmount);
    element->setCurrentFloatValueToSave(static_cast<float>(taken));
}

void materialsZoneSystem::setMaterialsTakenOnLoad(float amount)
{
    int left = std::max(0, static_cast<int>(std::lround(amount)));
    if (left == 0) return;
    // Only the total was saved, so the split between entries may differ after loading. With two
    // entries of 10 and a total of 12, the first ends at 0 and the second at 8.
    for (const auto& entry : materialZoneInfoList) {
        if (entry->useInfiniteMaterialAmount) continue;
        const int taken = std::min(left, std::max(entry->maxMaterialAmount, 0));
        entry->materialAmount = entry->maxMaterialAmount - taken;
        left -= taken;
    }
    materialsZoneFull = false;
    getRemainMaterialsAmount();
    // This only proposes the empty state; it is turned back if any entry still has stock.
    setMaterialsZoneEmptyState(true);
}

void materialsZoneSystem::setMaterialsZoneExtractionInProcessState(bool state)
{
    // Counts the stations at work, so when one of two leaves, the zone stays in process. The count
    // is held at 0 if more leave than joined.
    materialExtractionStationsActive = std::max(materialExtractionStationsActive + (state ? 1 : -1), 0);
    materialsZoneExtractionInProcess = materialExtractionStationsActive > 0;
    if (materialsZoneExtractionInProcess && materialsZoneFull) {
        getRemainMaterialsAmount();
        materialsZoneFull = false;
    }
}

void materialsZoneSystem::setMaterialsZoneEmptyState(bool state)
{
    materialsZoneEmpty = state;
    // Stock overrules the caller: one entry above 0 makes the zone not empty, whichever state was
    // passed.
    if (materialZoneInfoList.any([](const auto& entry) { return entry->materialAmount > 0; })) {
        materialsZoneEmpty = false;
        return;
    }
    if (!materialsZoneEmpty) return;

    if (useEventOnZoneEmpty) eventOnZoneEmpty();
    // Disabling keeps the next station search from locating the zone until a refill enables it
    // again.
    materialsZoneEnabled = false;
    if (refillMaterialsZoneAfterDelayOnEmpty) restart(refillCoroutine, refillAfterDelay());
}

Routine materialsZoneSystem::refillAfterDelay()
{
    refillInProcess = true;
    co_await Wait::realSeconds(delayToRefillMaterialsOnEmpty);
    refillInProcess = false;
    materialsZoneFull = true;
    refillMaterialsZone();
}

void materialsZoneSystem::refillMaterialsZone()
{
    materialsZoneEnabled = true;
    materialsZoneEmpty = false;
    // Infinite entries also return to their maximum, though the next extraction sets them to 1
    // again.
    for (const auto& entry : materialZoneInfoList) entry->materialAmount = entry->maxMaterialAmount;
    if (useEventOnZoneRefilled) eventOnZoneRefilled();
}

void materialsZoneSystem::setMaterialsZoneFullState(bool state)
{
    materialsZoneFull = state;
    // Passing false only clears the flag and leaves the stock alone.
    if (state) refillMaterialsZone();
}

}
