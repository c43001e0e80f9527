// Material zones and the stations that work them, by the numbers: what one extraction takes and leaves, when a zone
// counts as in use, empty and full again, how packs and pickups come out, and how a station's energy is spent.
#include "inventory/crafting/placement/craftingSocket.h"
#include "inventory/items/inventoryObject.h"
#include "inventory/materials/energyStationSystem.h"
#include "inventory/materials/materialExtractionStationSystem.h"
#include "inventory/materials/materialExtractionStationUISystem.h"
#include "inventory/materials/materialsZoneSystem.h"
#include "inventory/pickups/pickUpObject.h"
#include "inventory/trade/inventoryBankSystem.h"
#include "support/EventCount.h"
#include "support/testing.h"

namespace Torvane {

namespace {

using zoneEntry = materialsZoneSystem::materialZoneInfo;

int pickupsOf(std::string_view name, int& units)
{
    int found = 0;
    units = 0;
    for (const auto& pickup : findAllInScene<pickUpObject>())
        if (const auto object = pickup->getComponentInChildren<inventoryObject>(Inactive::include))
            if (object->inventoryObjectInfo->Name == name) {
                ++found;
                units += object->inventoryObjectInfo->amount;
            }
    return found;
}

}

TEST(MaterialZone, OneExtractionTakesTheEntrysOwnAmountOrTheCallersAndMayLeaveItBelowZero)
{
    struct Case {
        int left;
        bool infinite;
        bool custom;
        int customAmount;
        int asked;
        int given;
        int leftAfter;
    };
    const Case cases[] = {
        {3, false, false, 0, 5, 5, -2},  // more than is left: all of it is given, and the entry owes the rest
        {10, false, false, 0, 4, 4, 6},
        {10, false, true, 3, 4, 3, 7},  // the entry's own amount wins over the station's
        {2, true, false, 0, 5, 5, 1},  // an endless entry is set to one at every extraction
        {7, true, true, 2, 5, 2, 1},
    };
    for (const Case& c : cases) {
        zoneEntry entry;
        entry.materialAmount = c.left;
        entry.useInfiniteMaterialAmount = c.infinite;
        entry.useCustomMaterialExtractionAmount = c.custom;
        entry.customMaterialExtractionAmount = c.customAmount;
        EXPECT_EQ(materialsZoneSystem::takeFromEntry(entry, c.asked), c.given) << c.left << " asked " << c.asked;
        EXPECT_EQ(entry.materialAmount, c.leftAfter) << c.left << " asked " << c.asked;
    }
}

TEST(MaterialZone, ItCountsItsStationsAndEmptiesOnlyWhenNoEntryIsAboveZero)
{
    TestWorld world;
    const auto zone = world.build<materialsZoneSystem>(R"(
components:
  materialsZoneSystem:
    useEventOnZoneEmpty: true
    materialZoneInfoList:
      - {materialName: Scrap Metal, maxMaterialAmount: 4, materialAmount: -2}
      - {materialName: Herb, maxMaterialAmount: 5, materialAmount: 3}
)");
    world.step(1);
    EventCount emptied(zone->eventOnZoneEmpty);

    // The total counts what is owed.
    EXPECT_EQ(zone->getRemainMaterialsAmount(), 1);

    // Two stations on, three off: the count never goes below zero, and the first clears Full.
    ASSERT_TRUE(zone->materialsZoneFull);
    zone->setMaterialsZoneExtractionInProcessState(true);
    EXPECT_FALSE(zone->materialsZoneFull);
    zone->setMaterialsZoneExtractionInProcessState(true);
    EXPECT_EQ(zone->materialExtractionStationsActive, 2);
    for (int i = 0; i < 3; i++) zone->setMaterialsZoneExtractionInProcessState(false);
    EXPECT_EQ(zone->materialExtractionStationsActive, 0);
    EXPECT_FALSE(zone->materialsZoneExtractionInProcess);

    // An entry above zero keeps it from being empty.
    zone->setMaterialsZoneEmptyState(true);
    EXPECT_FALSE(zone->materialsZoneEmpty);
    EXPECT_TRUE(zone->materialsZoneEnabled);
    EXPECT_EQ(emptied(), 0);

    zone->materialZoneInfoList[1]->materialAmount = 0;
    zone->setMaterialsZoneEmptyState(true);
    EXPECT_TRUE(zone->materialsZoneEmpty);
    EXPECT_FALSE(zone->materialsZoneEnabled);
    EXPECT_EQ(emptied(), 1);
    EXPECT_FALSE(zone->refillInProcess);
}

TEST(MaterialZone, AnEmptiedZoneRefillsAfterItsDelayInRealTimeWhileTheGameIsStopped)
{
    TestWorld world;
    const auto zone = world.build<materialsZoneSystem>(R"(
components:
  materialsZoneSystem:
    refillMaterialsZoneAfterDelayOnEmpty: true
    delayToRefillMaterialsOnEmpty: 1
    useEventOnZoneRefilled: true
    materialZoneInfoList:
      - {materialName: Scrap Metal, maxMaterialAmount: 4, materialAmount: 0}
      - {materialName: Herb, maxMaterialAmount: 5, materialAmount: -3}
)");
    world.step(1);
    EventCount refilled(zone->eventOnZoneRefilled);
    zone->materialsZoneFull = false;
    world.setTimeScale(0);
    zone->setMaterialsZoneEmptyState(true);
    EXPECT_TRUE(zone->refillInProcess);
    world.run(0.8s);
    EXPECT_TRUE(zone->materialsZoneEmpty);
    EXPECT_EQ(refilled(), 0);
    world.run(0.4s);
    EXPECT_FALSE(zone->refillInProcess);
    EXPECT_TRUE(zone->materialsZoneFull);
    EXPECT_TRUE(zone->materialsZoneEnabled);
    EXPECT_FALSE(zone->materialsZoneEmpty);
    EXPECT_EQ(zone->materialZoneInfoList[0]->materialAmount, 4);
    EXPECT_EQ(zone->materialZoneInfoList[1]->materialAmount, 5);
    EXPECT_EQ(refilled(), 1);
    world.setTimeScale(1);
}

namespace {

class MaterialStations : public testing::Test {
protected:
    void SetUp() override
    {
        world.loadScene("Training Ground");
        world.run(0.6s);
    }

    TestWorld world;
};

}

// Each extraction gives 2; packs of 3 come out as one pickup of exactly 3, the rest waiting for the next.
TEST_F(MaterialStations, PacksComeOutAtTheirSizeAndNothingComesOutWithoutAPlaceToPutItDown)
{
    const auto root = world.build(R"(
position: [0, 200, 0]
children:
  Drill:
    components:
      materialExtractionStationSystem: {maxDetectionDistance: 3, spawnExtractedObjects: true, packExtractedObjectsBeforeSpawn: true, minAmountToPackToSpawn: 3, positionToSpawnExtractedObjects: Spawn}
    children:
      Spawn: {position: [0, 1, 0]}
  Bare Drill:
    position: [50, 0, 0]
    components:
      materialExtractionStationSystem: {maxDetectionDistance: 3, spawnExtractedObjects: true}
  Heap:
    position: [0, 0, 1]
    components:
      materialsZoneSystem:
        materialExtractionRate: 1
        materialExtractionAmount: 2
        materialZoneInfoList:
          - {materialName: Scrap Metal, maxMaterialAmount: 20, materialAmount: 20}
  Far Heap:
    position: [50, 0, 1]
    components:
      materialsZoneSystem:
        materialExtractionRate: 1
        materialExtractionAmount: 2
        materialZoneInfoList:
          - {materialName: Herb, maxMaterialAmount: 20, materialAmount: 20}
)");
    world.step(1);
    const auto drill = findObject("Drill")->getComponent<materialExtractionStationSystem>();
    const auto bare = findObject("Bare Drill")->getComponent<materialExtractionStationSystem>();
    int units = 0;
    const int scrapBefore = pickupsOf("Scrap Metal", units);
    const int herbsBefore = pickupsOf("Herb", units);

    drill->setExtractionActiveState(true);
    bare->setExtractionActiveState(true);
    ASSERT_EQ(drill->numberOfZonesLocated, 1);
    ASSERT_EQ(bare->numberOfZonesLocated, 1);

    // The world's clock stands near 0.6 s, and the heap was last worked at 0. At 1 s: 2 gathered. At 2 s: 4, one
    // pack of 3 out, 1 left.
    world.run(0.6s);
    EXPECT_EQ(pickupsOf("Scrap Metal", units), scrapBefore);
    ASSERT_EQ(drill->extractedMaterialInfoList.size(), 1);
    EXPECT_EQ(drill->extractedMaterialInfoList[0]->materialAmount, 2);
    world.run(1s);
    EXPECT_EQ(pickupsOf("Scrap Metal", units), scrapBefore + 1);
    ASSERT_EQ(drill->extractedMaterialInfoList.size(), 1);
    EXPECT_EQ(drill->extractedMaterialInfoList[0]->materialAmount, 1);

    // The drill without a spawn place takes from its heap as the other does, but puts nothing down.
    EXPECT_EQ(findObject("Far Heap")->getComponent<materialsZoneSystem>()->materialZoneInfoList[0]->materialAmount, 16);
    EXPECT_EQ(pickupsOf("Herb", units), herbsBefore);
    (void)root;
}

// A station in per-zone mode with rates of 2 s runs on between its extractions and goes off only after a step in
// which what was due gave nothing.
TEST_F(MaterialStations, APerZoneStationRunsBetweenItsExtractionsAndStopsAfterAStepThatGaveNothing)
{
    world.build(R"(
position: [0, 200, 0]
children:
  Scrap Box: {components: {inventoryBankSystem: {useInventoryFromThisBank: true}}}
  Drill:
    components:
      materialExtractionStationSystem: {maxDetectionDistance: 3, mainInventoryBankSystem: ../Scrap Box}
  Heap:
    position: [0, 0, 1]
    components:
      materialsZoneSystem:
        materialExtractionRate: 2
        materialExtractionAmount: 3
        materialZoneInfoList:
          - {materialName: Scrap Metal, maxMaterialAmount: 5, materialAmount: 5}
)");
    world.step(1);
    const auto drill = findObject("Drill")->getComponent<materialExtractionStationSystem>();
    const auto box = findObject("Scrap Box")->getComponent<inventoryBankSystem>();
    const auto heap = findObject("Heap")->getComponent<materialsZoneSystem>();
    drill->setExtractionActiveState(true);

    // 2 s: 3 taken, 2 left. 4 s: 3 more, -1 left. 6 s: nothing, the heap is spent and the drill goes off.
    world.run(3s);
    EXPECT_TRUE(drill->stationActive);
    EXPECT_EQ(box->getInventoryObjectAmountByName("Scrap Metal"), 3);
    world.run(2s);
    EXPECT_TRUE(drill->stationActive);
    EXPECT_EQ(box->getInventoryObjectAmountByName("Scrap Metal"), 6);
    EXPECT_EQ(heap->materialZoneInfoList[0]->materialAmount, -1);
    world.run(2s);
    EXPECT_FALSE(drill->stationActive);
    EXPECT_TRUE(heap->materialsZoneEmpty);
    EXPECT_EQ(box->getInventoryObjectAmountByName("Scrap Metal"), 6);
}

// Energy from a box: every battery in it becomes the station's energy at each use, less the use; a use that finds
// none leaves it at nothing and the station off.
TEST_F(MaterialStations, ABoxPoweredStationTakesEveryEnergyObjectAtEachUseAndStopsWhenNoneAreLeft)
{
    world.build(R"(
position: [0, 200, 0]
children:
  Batteries: {components: {inventoryBankSystem: {useInventoryFromThisBank: true}}}
  Scrap Box: {components: {inventoryBankSystem: {useInventoryFromThisBank: true}}}
  Drill:
    components:
      materialExtractionStationSystem: {maxDetectionDistance: 3, mainInventoryBankSystem: ../Scrap Box, useGeneralMaterialExtractionRate: true, generalMaterialExtractionRate: 10, useEnergyToExtract: true, maxEnergyAmount: 100, currentEnergyAmount: 1, useEnergyRate: 1, energyToUseAmount: 1.5, useEnergyFromInventoryBank: true, energyObjectName: Battery, inventoryBankEnergySource: ../Batteries}
  Heap:
    position: [0, 0, 1]
    components:
      materialsZoneSystem:
        materialExtractionAmount: 1
        materialZoneInfoList:
          - {materialName: Scrap Metal, maxMaterialAmount: 50, materialAmount: 50}
)");
    world.step(1);
    const auto drill = findObject("Drill")->getComponent<materialExtractionStationSystem>();
    const auto batteries = findObject("Batteries")->getComponent<inventoryBankSystem>();
    EventCount energyEmpty(drill->eventOnEnergyEmpty);
    batteries->addInventoryObjectByName("Battery", 5);
    drill->setExtractionActiveState(true);
    ASSERT_TRUE(drill->energySourceLocated);

    // The first use falls at 1 s of the world's clock: 5 batteries, less 1.5.
    world.run(0.6s);
    EXPECT_FLOAT_EQ(drill->getCurrentEnergyAmount(), 3.5f);
    EXPECT_LT(batteries->getInventoryObjectAmountByName("Battery"), 1);
    EXPECT_TRUE(drill->stationActive);

    // Two more batteries before the next use: they are all the energy there is, not added to what was left.
    batteries->addInventoryObjectByName("Battery", 2);
    world.run(1s);
    EXPECT_FLOAT_EQ(drill->getCurrentEnergyAmount(), 0.5f);
    EXPECT_TRUE(drill->stationActive);

    world.run(1s);
    EXPECT_EQ(drill->getCurrentEnergyAmount(), 0);
    EXPECT_FALSE(drill->stationActive);
    EXPECT_EQ(energyEmpty(), 1);
}

TEST_F(MaterialStations, ALinkedEnergyStationOfAnotherNameGivesNothingWhenNamesAreChecked)
{
    const auto root = world.build(R"(
position: [0, 200, 0]
children:
  Generator:
    components:
      energyStationSystem: {energyName: Steam, currentEnergyAmount: 40, maxEnergyAmount: 40, outputSocket: Out}
    children:
      Out: {components: {craftingSocket: {}}}
  Drill:
    position: [0, 0, 30]
    components:
      materialExtractionStationSystem: {maxDetectionDistance: 3, useEnergyToExtract: true, maxEnergyAmount: 100, useEnergyRate: 1, energyToUseAmount: 1, energyObjectName: Fuel, checkEnergyObjectNameOnEnergyStation: true, inputSocket: In}
    children:
      In: {components: {craftingSocket: {}}}
  Heap:
    position: [0, 0, 31]
    components:
      materialsZoneSystem:
        materialExtractionRate: 100
        materialZoneInfoList:
          - {materialName: Scrap Metal, maxMaterialAmount: 5, materialAmount: 5}
)");
    world.step(1);
    const auto generator = root->getComponentInChildren<energyStationSystem>();
    const auto drill = root->getComponentInChildren<materialExtractionStationSystem>();
    EventCount recharged(drill->eventOnEnergyRecharge), refilled(drill->eventOnEnergyRefilled);

    generator->outputSocket->assignCraftingStationSystem(drill);
    generator->checkStateOnSetOuput();
    EXPECT_EQ(drill->getCurrentEnergyAmount(), 40);
    EXPECT_EQ(recharged(), 1);

    // Switched on, its first use, at 1 s of the world's clock, reads the generator, whose energy is of another name.
    drill->setExtractionActiveState(true);
    ASSERT_EQ(drill->numberOfZonesLocated, 1);
    world.run(0.6s);
    EXPECT_EQ(drill->getCurrentEnergyAmount(), 0);
    EXPECT_FALSE(drill->stationActive);
    EXPECT_EQ(generator->getCurrentEnergyAmount(), 40);

    // Energy that reaches the maximum is cut to it and fires the refilled event instead.
    drill->addEnergy(70);
    drill->addEnergy(70);
    EXPECT_EQ(drill->getCurrentEnergyAmount(), 100);
    EXPECT_EQ(recharged(), 2);
    EXPECT_EQ(refilled(), 1);

    drill->useInfiniteEnergy = true;
    drill->removeEnergySource();
    EXPECT_EQ(drill->getCurrentEnergyAmount(), 1);
    EXPECT_FALSE(drill->energySourceLocated);
}

TEST_F(MaterialStations, TheDisplayTellsOfNoZonesAndShowsEnergyInPlainNumbers)
{
    const auto root = world.build(R"(
position: [0, 200, 0]
components:
  materialExtractionStationSystem: {useEnergyToExtract: true, maxEnergyAmount: 80, currentEnergyAmount: 37.5, useEnergyRate: 100}
  materialExtractionStationUISystem: {mainMaterialExtractionStationSystem: ., numberOfZonesLocatedText: Drill Count, materialsZonesStateText: Drill State, stationEnergyAmountText: Drill Energy}
children:
  Drill Count: {components: {RectTransform: {}, Text: {}}}
  Drill State: {components: {RectTransform: {}, Text: {}}}
  Drill Energy: {components: {RectTransform: {}, Text: {}}}
)");
    world.step(1);
    const auto drill = root->getComponent<materialExtractionStationSystem>();
    const auto display = root->getComponent<materialExtractionStationUISystem>();
    drill->setExtractionActiveState(true);
    display->setExtractionActiveState(true);
    world.step(3);
    EXPECT_EQ(findObject("Drill Count")->getComponent<Text>()->text(), "No Material Zons Located");
    EXPECT_EQ(findObject("Drill State")->getComponent<Text>()->text(), "Material Zones Located Info\n");
    EXPECT_EQ(findObject("Drill Energy")->getComponent<Text>()->text(), "37.5");

    display->showMaxAndRemainEnergyAmount = true;
    drill->currentEnergyAmount = -4;
    display->setExtractionActiveState(false);
    EXPECT_EQ(findObject("Drill Energy")->getComponent<Text>()->text(), "80/0");
}

}
