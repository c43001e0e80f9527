/*
 * Runs an oxygen meter, a stat drain and a hand-set mine in small worlds described as inline text,
 * and checks the amounts and events left after measured stretches of time. The meter and drain
 * tests step the world once after building it, make the call that starts the effect, and let the
 * frames do the rest. The drain tests share one scene of player, eye and target, except the
 * two-collider test, which writes out its own.
 */
#include "abilities/drain/drainStatSystem.h"
#include "abilities/mines/manualDetonationMineSystem.h"
#include "abilities/oxygenSystem.h"
#include "damage/health/health.h"
#include "platform/ui/text/Text.h"
#include "save/stats/playerStatsSystem.h"
#include "support/EventCount.h"
#include "support/testing.h"

namespace Torvane {
namespace {

// ---- Oxygen ----

Ref<oxygenSystem> buildMeter(TestWorld& world, std::string_view state)
{
    // The state text lands right after the dash of the list item, so a caller passes one whole
    // entry in braces. The health on the same object serves as mainHealth. A full meter holds 20
    // units and both rates are 10 a second, so it empties in 2 s and refills in 2 s.
    return world.build<oxygenSystem>(std::string(R"(
        components:
          health: {healthAmount: 100, maxHealthAmount: 100}
          oxygenSystem:
            oxygenAmount: 20
            oxygenUseRate: 10
            refillOxygenRate: 10
            mainHealth: .
            oxygenAmountText: Amount
            oxygenStateInfoList:
              - )") + std::string(state) +
                                     R"(
        children:
          Amount: {components: {RectTransform: {}, Text: {}}})");
}

TEST(Oxygen, InUseItShowsOneDecimalAndRefillingWholeNumbers)
{
    TestWorld world;
    const auto oxygen = buildMeter(world, "{Name: Oxygen On Space, useOxygenSound: false}");
    world.step();
    oxygen->activateOxygenState("Oxygen On Space");
    world.run(1.05s);
    const std::string inUse = oxygen->oxygenAmountText->text();
    EXPECT_NE(inUse.find('.'), std::string::npos) << inUse;

    world.run(1.5s);
    EXPECT_EQ(oxygen->oxygenAmountText->text(), "0") << "empty shows a plain 0";
    EXPECT_TRUE(oxygen->oxygenEmpty);

    oxygen->disableOxygenState("Oxygen On Space");
    // About 5.5 units are back after 0.55 s, so a text without a point shows that the fraction was
    // dropped, not that there was none.
    world.run(0.55s);
    const std::string refilling = oxygen->oxygenAmountText->text();
    EXPECT_EQ(refilling.find('.'), std::string::npos) << refilling;
    EXPECT_TRUE(oxygen->refillingOxygen);
    EXPECT_TRUE(world.runUntil([&] { return oxygen->oxygenRefilled; }, 3s));
    EXPECT_FLOAT_EQ(oxygen->oxygenAmount, 20);
}

TEST(Oxygen, EmptyTheStateHurtsAtItsRateOrKills)
{
    TestWorld world;
    const auto hurt = buildMeter(world, "{Name: Oxygen On Space, useOxygenSound: false, damagePlayerOnOxygenEmptyRate: "
                                        "1, damagePlayerOnOxygenEmptyAmount: 10}");
    const auto killed =
        buildMeter(world, "{Name: Oxygen On Space, useOxygenSound: false, killPlayerOnOxygenEmpty: true}");
    const EventCount deaths(killed->eventOnOxygenEmptyDeath);
    world.step();
    hurt->activateOxygenState("Oxygen On Space");
    killed->activateOxygenState("Oxygen On Space");

    // Two seconds to empty; the first hit comes at once, then one a second.
    world.run(2.1s);
    EXPECT_TRUE(hurt->oxygenEmpty);
    world.run(2s);
    // Hits fall at about 2, 3 and 4 s, and 4.1 s have passed, so 100 - 3 * 10 = 70. The tolerance
    // of 10.5 allows for one hit more or less.
    EXPECT_NEAR(hurt->mainHealth->getCurrentHealthAmount(), 70, 10.5f);
    EXPECT_TRUE(killed->mainHealth->isDead());
    EXPECT_FALSE(killed->usingOxygen) << "death ends the use";
    EXPECT_EQ(deaths(), 1);
    EXPECT_FALSE(killed->refillingOxygen) << "and starts no refill";
}

TEST(Oxygen, StatsChangeTheMaximumOrOnlyTheAmount)
{
    TestWorld world;
    const auto oxygen = buildMeter(world, "{Name: Oxygen On Space}");
    world.step();
    // The maximum, originalOxygenAmount, keeps the 20 from the scene here. The next call raises it
    // to 30, after which nothing is missing up to the limit.
    oxygen->initializeOxygenAmount(5);
    EXPECT_FLOAT_EQ(oxygen->originalOxygenAmount, 20);
    oxygen->updateOxygenAmountWithoutUpdatingStatManager(0, 30);
    EXPECT_FLOAT_EQ(oxygen->originalOxygenAmount, 30);
    EXPECT_FLOAT_EQ(oxygen->getOxygenAmountToLimit(), 0);
    // The second call must leave the use running; if it were a toggle, the pair would end with
    // usingOxygen false.
    oxygen->activeOxygenState();
    oxygen->activeOxygenState();
    EXPECT_TRUE(oxygen->usingOxygen);
}

// ---- Stat drain ----

struct DrainScene {
    // The entry is pasted between the brackets of statsInfoList, so it must be a full item in
    // braces. The eye looks along +z from z -3 and meets the near face of the target's box at z
    // -0.5. Eye and Player are siblings, so a test can move the player without moving the aim.
    explicit DrainScene(TestWorld& world, std::string_view entry, bool stopDirectly = true)
    {
        root = world.build(std::string(R"(
            children:
              Player:
                components:
                  playerStatsSystem: {statInfoList: [{Name: Health, currentValue: 50}]}
                  drainStatSystem:
                    drainEnabled: true
                    startDrainOnTargetFound: true
                    drainStatRate: 0.1
                    layerToCheck: all
                    stopDrainDirectly: )") +
                           (stopDirectly ? "true" : "false") + R"(
                    mainCameraTransform: ../Eye
                    mainPlayerStatsSystem: .
                    statsInfoList: [)" +
                           std::string(entry) + R"(]
              Eye: {position: [0, 1, -3]}
              Target:
                position: [0, 1, 0]
                components:
                  BoxCollider: {size: 1}
                  playerStatsSystem: {statInfoList: [{Name: Health, currentValue: 12}]}
                  playerComponentsManager: {mainPlayerStatsSystem: .}
)");
        drain = root->transform()->find("Player")->getComponent<drainStatSystem>();
        own = drain->mainPlayerStatsSystem;
        target = root->transform()->find("Target")->getComponent<playerStatsSystem>();
    }

    Ref<SceneObject> root;
    Ref<drainStatSystem> drain;
    Ref<playerStatsSystem> own;
    Ref<playerStatsSystem> target;
};

TEST(StatDrain, TicksMoveTheStatUntilTheTargetIsDry)
{
    TestWorld world;
    DrainScene scene(world, "{statToIncrease: Health, increaseStatAmount: 2, drainStatAmount: -5, statToDrainList: "
                            "[Health]}");
    world.step();
    scene.drain->checkTargetToDrain();
    ASSERT_TRUE(scene.drain->drainActive);

    // Each tick takes 5 from the target and gives the player 2. The target goes 12, 7, 2, 0,
    // stopping at 0 instead of -3, and the player still gets the full 2 for that short last tick.
    ASSERT_TRUE(world.runUntil([&] { return !scene.drain->drainActive; }, 3s));
    EXPECT_FLOAT_EQ(scene.target->getStatValue("Health"), 0);
    EXPECT_FLOAT_EQ(scene.own->getStatValue("Health"), 56) << "three ticks of 2";
}

TEST(StatDrain, TheDefaultPositiveAmountNeverDrainsAndTheInputEndsIt)
{
    TestWorld world;
    // The entry leaves out drainStatAmount, and its default is added to the target's stat. The
    // value climbs from 12 and never reaches 0, so the drain has no end of its own.
    DrainScene scene(world, "{statToIncrease: Health, statToDrainList: [Health]}", false);
    const EventCount ends(scene.drain->envetOnEndDrain);
    world.step();
    scene.drain->checkTargetToDrain();
    world.run(1s);
    EXPECT_TRUE(scene.drain->drainActive);
    EXPECT_GT(scene.target->getStatValue("Health"), 12);

    // Without a direct stop, the input only fires the end event.
    scene.drain->checkTargetToDrain();
    EXPECT_EQ(ends(), 1);
    EXPECT_TRUE(scene.drain->drainActive);
    scene.drain->stopDrain();
    EXPECT_FALSE(scene.drain->drainActive);
}

TEST(StatDrain, ATargetWithoutTheStatCountsAsDrainedAtOnce)
{
    TestWorld world;
    // The target has Health but no Mana. A stat it lacks counts as already dry, so the drain ends
    // by itself instead of waiting for a value that can never fall.
    DrainScene scene(world, "{statToIncrease: Health, drainStatAmount: -1, statToDrainList: [Mana]}");
    world.step();
    scene.drain->checkTargetToDrain();
    EXPECT_TRUE(world.runUntil([&] { return !scene.drain->drainActive; }, 0.5s));
}

TEST(StatDrain, ACharacterMetThroughTwoCollidersIsDrainedTwiceATickAndOneDryEntryEndsTheDrain)
{
    TestWorld world;
    // The cast starts at z -3 and goes through Glass at z -2 before it reaches the target. Glass
    // has a collider but no stats, so it adds nothing to the list of stat systems.
    const auto root = world.build(R"(
        children:
          Player:
            components:
              playerStatsSystem: {statInfoList: [{Name: Health, currentValue: 50}]}
              drainStatSystem:
                drainEnabled: true
                startDrainOnTargetFound: true
                drainStatRate: 0.1
                layerToCheck: all
                useSphereCastAll: true
                sphereCastAllRadius: 0.2
                mainCameraTransform: ../Eye
                mainPlayerStatsSystem: .
                statsInfoList:
                  - {statToIncrease: Health, increaseStatAmount: 2, drainStatAmount: -5, statToDrainList: [Health]}
                  - {statToIncrease: Stamina, increaseStatAmount: 0, drainStatAmount: -1, statToDrainList: [Stamina]}
          Eye: {position: [0, 1, -3]}
          Glass: {position: [0, 1, -2], components: {BoxCollider: {size: [2, 2, 0.1]}}}
          Target:
            position: [0, 1, 0]
            components:
              BoxCollider: {size: 1}
              playerStatsSystem: {statInfoList: [{Name: Health, currentValue: 12}, {Name: Stamina, currentValue: 100}]}
              playerComponentsManager: {mainPlayerStatsSystem: .}
)");
    const auto targetObject = root->transform()->find("Target")->object();
    // The second box spans z 1.5 to 2.5, behind the first at -0.5 to 0.5, so the cast meets two
    // separate colliders of one object.
    const auto back = targetObject->addComponent<BoxCollider>();
    back->setCenter({0, 0, 2});
    back->setSize({1, 1, 1});
    const auto drain = root->transform()->find("Player")->getComponent<drainStatSystem>();
    const auto target = targetObject->getComponent<playerStatsSystem>();
    world.step();

    drain->checkTargetToDrain();
    ASSERT_TRUE(drain->drainActive);
    EXPECT_EQ(drain->playerStatsSystemList.size(), 2) << "listed once for each collider the sphere met";

    ASSERT_TRUE(world.runUntil([&] { return !drain->drainActive; }, 3s));
    // 12 - 5 - 5 = 2 after the first tick, 0 twice in the second: two pairs of the two needed.
    EXPECT_FLOAT_EQ(target->getStatValue("Health"), 0);
    // The player is paid once a tick, not once for each listing of the target: 50 + 2 * 2 = 54,
    // where four payments would give 58.
    EXPECT_FLOAT_EQ(drain->mainPlayerStatsSystem->getStatValue("Health"), 54) << "two ticks of 2";
    // The second entry, far from dry, ran in both ticks, twice each, and did not hold the drain open.
    EXPECT_FLOAT_EQ(target->getStatValue("Stamina"), 96);
}

TEST(StatDrain, ATargetFartherThanTheLeastDistanceIsPulledToItAndANearerOneOnlyTurnsToThePlayer)
{
    // The player stands 2 and then 10 units from the target at z 0, on either side of the 3 units
    // at which pulling stops.
    for (const float playerZ : {-2.0f, -10.0f}) {
        SCOPED_TRACE(playerZ);
        TestWorld world;
        // No drain amount is given, so the target never runs dry and the drain is still active
        // after the 2 s in which it is moved.
        DrainScene scene(world, "{statToIncrease: Health, statToDrainList: [Health]}");
        scene.drain->moveObjectCloserToPlayer = true;
        scene.drain->playerTransform = scene.drain->transform();
        scene.drain->transform()->setPosition({0, 1, playerZ});
        const auto target = scene.target->transform();
        world.step();
        scene.drain->checkTargetToDrain();
        scene.drain->setMoveObjectActiveState(true);
        world.run(2s);
        ASSERT_TRUE(scene.drain->drainActive);

        const float distance = Vec3::distance(target->position(), scene.drain->transform()->position());
        if (playerZ > -3) {
            EXPECT_NEAR(target->position().z, 0, 1e-4f) << "within 3 units: not pulled";
        } else {
            EXPECT_LE(distance, 3);
            EXPECT_GT(distance, 2.5f) << "pulled only until it is within 3 units";
        }
        EXPECT_TRUE(isNear(target->forward(), Vec3::back, 1e-2f)) << "turned to face the player";
    }
}

// ---- Mines ----

TEST(Mines, OneAtATimeAndNotBeforeItsDelay)
{
    TestWorld world;
    const auto root = world.build(R"(
        children:
          Player:
            components:
              manualDetonationMineSystem: {minDelayToActivateMine: 1}
          Mine:
            components:
              manualDetonationMineObject: {})");
    const auto mines = root->transform()->find("Player")->getComponent<manualDetonationMineSystem>();
    const Ref<SceneObject> mine = root->transform()->find("Mine")->object();
    const EventCount placing(mines->eventToPlaceNewMine);
    const EventCount blasts(mine->getComponent<manualDetonationMineObject>()->eventToActivateMine);

    // placeNewMine fires an event; the test plays the listener and hands the mine over with
    // setCurrentMine. From then on the next placing is blocked.
    mines->placeNewMine();
    mines->setCurrentMine(mine);
    mines->placeNewMine();
    EXPECT_EQ(placing(), 1) << "no second mine while one is set";

    // Only half the delay of 1 s has passed: the request is refused without a blast, and the mine
    // stays set for a later try.
    world.run(0.5s);
    mines->activateCurrentMine();
    EXPECT_EQ(blasts(), 0);
    EXPECT_EQ(mines->currentMine, mine);

    world.run(0.6s);
    mines->activateCurrentMine();
    EXPECT_EQ(blasts(), 1);
    EXPECT_FALSE(mines->currentMine) << "forgotten although the object remains";

    // A mine taken by other means frees the system without a blast.
    mines->setCurrentMine(mine);
    // The removal is asked of the mine, not of the system, which must still let go of it or no
    // further mine could be placed.
    mine->getComponent<manualDetonationMineObject>()->removeMine();
    EXPECT_FALSE(mines->currentMine);
    EXPECT_EQ(blasts(), 1);
}

}
}
