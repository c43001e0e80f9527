// Finding what a downward blow meets, and making material zones give way.
#include "inventory/materials/materialsZoneSystem.h"
#include "melee/armed/combat/grabbedObjectMeleeAttackSystem.h"
#include "melee/surfaces/meleeAttackSurfaceInfo.h"
#include "melee/surfaces/meleeCombatAttackStartState.h"
#include "melee/surfaces/searchMeleeSurfaceSystem.h"
#include "support/EventCount.h"
#include "support/testing.h"

namespace Torvane {

namespace {

// A fighter at the origin with two surface records, and no floor until a test adds one. Record 0
// is for a swing on air and record 1 for stone, and the tests read from the combat system which of
// them made the last report.
class MeleeSurfaces : public testing::Test {
protected:
    MeleeSurfaces()
    {
        search = world.build<searchMeleeSurfaceSystem>(R"(
            name: Fighter
            position: [0, 0, 0]
            components:
              grabbedObjectMeleeAttackSystem:
                grabbedObjectMeleeAttackActive: true
                surfaceInfoOnMeleeAttackList:
                  - {surfaceName: Swing On Air, soundsAudioElements: [{}], surfaceActivatesBounceOnCharacter: true}
                  - {surfaceName: Stone, useSoundsListOnOrder: true, soundsAudioElements: [{}, {}, {}], surfaceActivatesBounceOnCharacter: true}
              searchMeleeSurfaceSystem:
                playerTransform: .
                layerToCheck: all
                mainGrabbedObjectMeleeAttackSystem: .
        )");
        combat = search->getComponent<grabbedObjectMeleeAttackSystem>();
        world.step();
    }

    /// Which surface record made the last report; -1 for none since the last call.
    int takeReport() { return std::exchange(combat->lastSurfaceDetecetedIndex, -1); }

    // The extra text lands inside the braces of the components, after the collider, so it has to
    // begin with a comma. The box reaches from -1 to 0, which puts the floor's top at height 0.
    Ref<SceneObject> floor(std::string extra = "")
    {
        return world.build("name: Floor\ncomponents: {BoxCollider: {center: [0, -0.5, 0], size: [40, 1, 40]}" + extra +
                           "}");
    }

    TestWorld world;
    Ref<searchMeleeSurfaceSystem> search;
    Ref<grabbedObjectMeleeAttackSystem> combat;
};

}

TEST_F(MeleeSurfaces, OverEmptyAirABlowReportsASwingThatFoundItsSurface)
{
    // A blow that meets nothing at all uses the air record and lets it bounce the character.
    EventCount bounced(combat->surfaceInfoOnMeleeAttackList[0]->eventOnBounceCharacter);
    search->checkSurfaceDown();
    EXPECT_EQ(takeReport(), 0);
    EXPECT_EQ(bounced(), 1);
    EXPECT_FALSE(search->lastSurfaceDetected);
}

TEST_F(MeleeSurfaces, APlainFloorReportsNothingAndAMarkerGivesItsName)
{
    const auto ground = floor();
    search->checkSurfaceDown();
    EXPECT_EQ(search->lastSurfaceDetected, ground);
    // The floor was found, but without a marker it has no surface name to look up, so no record is
    // used.
    EXPECT_EQ(takeReport(), -1);

    const auto marker = ground->addComponent<meleeAttackSurfaceInfo>();
    // The name is the link: it matches record 1 of the combat system's list, hence the report of 1
    // below.
    marker->surfaceName = "Stone";
    marker->useEventOnSurfaceDetected = true;
    EventCount detected(marker->eventOnSurfaceDeteceted);
    search->checkSurfaceDown();
    EXPECT_EQ(takeReport(), 1);
    EXPECT_EQ(detected(), 1);
    EXPECT_TRUE(isNear(search->attackPosition, {}));
    EXPECT_TRUE(isNear(search->attackNormal, {0, 1, 0}));
}

TEST_F(MeleeSurfaces, ADisabledOrIgnoredMarkerReportsASwingThatFoundNothing)
{
    const auto marker = floor()->addComponent<meleeAttackSurfaceInfo>();
    marker->surfaceName = "Stone";
    EventCount bounced(combat->surfaceInfoOnMeleeAttackList[0]->eventOnBounceCharacter);
    // The first pass disables the marker without ignoring it; the second enables it and has it
    // ignored. Either way the stone record is passed over for the air record, this time without
    // the bounce that empty air gives.
    for (const bool disabled : {true, false}) {
        marker->surfaceEnabled = !disabled;
        marker->setIgnoreSurfaceActiveState(!disabled);
        search->checkSurfaceDown();
        EXPECT_EQ(takeReport(), 0);
    }
    EXPECT_EQ(bounced(), 0);

    // Nothing is reported while the weapon is away.
    combat->grabbedObjectMeleeAttackActive = false;
    search->checkSurfaceDown();
    EXPECT_EQ(takeReport(), -1);
}

TEST_F(MeleeSurfaces, EachHiddenSurfaceInRangeMakesItsOwnReport)
{
    floor();
    // Two of the three lie in range, at 1 and -1.5; the one at 5 does not.
    for (const float x : {1.0f, -1.5f, 5.0f}) {
        const auto hidden = world.build(R"(
            name: Buried
            components:
              hiddenMeleeSurface: {}
              meleeAttackSurfaceInfo: {surfaceName: Stone}
        )");
        hidden->transform()->setPosition({x, 0, 0});
    }
    const auto& stone = *combat->surfaceInfoOnMeleeAttackList[1];
    search->checkHiddenSurfacesDown();
    // The stone record plays its sounds in order, so its index serves as a counter here: two
    // reports move it from 0 to 2. The last report's index alone could not show how many there
    // were.
    EXPECT_EQ(stone.currentSoundIndex, 2);
}

TEST_F(MeleeSurfaces, OnlyTheFirstZonesUpToTheCapGiveWay)
{
    search->checkForMaterialsZoneToExtract = true;
    search->useMaxMaterialZonesToExtractAtSameTime = true;
    // Four zones exist and two may give way, so the third must stay full. The zones share one
    // place, and the list begins with the one made first.
    search->maxMaterialZonesToExtractAtSameTime = 2;
    List<Ref<materialsZoneSystem>> zones;
    for (int index = 0; index < 4; ++index)
        zones.add(world.build<materialsZoneSystem>(
            fmt::format("name: Zone {}\ncomponents: {{materialsZoneSystem: {{}}}}", index)));

    search->checkSurfaceDown();
    ASSERT_EQ(search->materialsZoneSystemLocatedList.size(), 2);
    EXPECT_EQ(search->materialsZoneSystemLocatedList[0], zones[0]);
    EXPECT_FALSE(zones[0]->materialsZoneFull);
    EXPECT_FALSE(zones[1]->materialsZoneFull);
    EXPECT_TRUE(zones[2]->materialsZoneFull);
}

TEST_F(MeleeSurfaces, TheAttackStartHookNeedsItsCombatSystem)
{
    const auto hook = world.build<meleeCombatAttackStartState>(R"(
        name: Attack Start
        components: {meleeCombatAttackStartState: {}}
    )");
    // The first call comes before the hook has a combat system and must do nothing harmful. The
    // next two have one, with the reset off and then on.
    hook->resetActivateDamageTriggerCoroutine();
    hook->mainGrabbedObjectMeleeAttackSystem = combat;
    hook->attackResetEnabled = false;
    hook->resetActivateDamageTriggerCoroutine();
    hook->attackResetEnabled = true;
    hook->resetActivateDamageTriggerCoroutine();
    EXPECT_TRUE(world.takeFaults().empty());
}

TEST_F(MeleeSurfaces, ToolHitsEmptyAZoneWhichSwitchesOffAndFillsAgain)
{
    const auto zone = world.build<materialsZoneSystem>(R"(
        name: Quarry
        components:
          materialsZoneSystem:
            materialExtractionAmount: 5
            refillMaterialsZoneAfterDelayOnEmpty: true
            delayToRefillMaterialsOnEmpty: 1
            materialZoneInfoList:
              - {materialName: Stone, maxMaterialAmount: 3, materialAmount: 3}
              - {materialName: Coal, maxMaterialAmount: 8, materialAmount: 8, useCustomMaterialExtractionAmount: true, customMaterialExtractionAmount: 2}
    )");
    EventCount emptied(zone->eventOnZoneEmpty);
    zone->useEventOnZoneEmpty = true;

    zone->checkMaterialZoneToExtractExternally();
    // The first hit takes the zone's 5 from the stone, 3 - 5 = -2, as the amount is not held at
    // zero. Coal has its own amount of 2, so 8 - 2 = 6.
    EXPECT_EQ(zone->materialZoneInfoList[0]->materialAmount, -2);
    EXPECT_EQ(zone->materialZoneInfoList[1]->materialAmount, 6);
    // Three more hits bring the coal from 6 to 0. Nothing is left now, yet the zone does not count
    // as empty until a further hit finds that out.
    for (int hit = 0; hit < 3; ++hit) zone->checkMaterialZoneToExtractExternally();
    EXPECT_EQ(zone->materialZoneInfoList[1]->materialAmount, 0);
    EXPECT_FALSE(zone->materialsZoneEmpty);

    // A hit that finds nothing left empties the zone and switches it off, until it fills again.
    zone->checkMaterialZoneToExtractExternally();
    EXPECT_TRUE(zone->materialsZoneEmpty);
    EXPECT_FALSE(zone->materialsZoneEnabled);
    EXPECT_EQ(emptied(), 1);
    // Just over the delay of 1 s. The refill restores the maximum amounts, 3 + 8 = 11, and enables
    // the zone again.
    world.run(1.1s);
    EXPECT_TRUE(zone->materialsZoneEnabled);
    EXPECT_EQ(zone->materialZoneInfoList[0]->materialAmount, 3);
    EXPECT_EQ(zone->getRemainMaterialsAmount(), 11);
}

}
