// The campaign's enemies fight back: a player who walks up to them is shot at or beaten, and one who does
// nothing falls.
#include "ai/brain/findObjectivesSystem.h"
#include "ai/combat/AIFireWeaponsSystemBrain.h"
#include "character/controller/playerController.h"
#include "damage/health/health.h"
#include "damage/shields/shieldSystem.h"
#include "game/GamePlayManager.h"
#include "melee/hits/hitCombat.h"
#include "melee/unarmed/closeCombatSystem.h"
#include "play/campaign/routes.h"
#include "play/campaign/steering.h"
#include "play/campaign/steps.h"
#include "save/scene/checkpointSystem.h"
#include "support/testing.h"
#include "weapons/firearms/firing/firearm/playerWeaponSystem.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

#include <set>

namespace Torvane::campaign {
namespace {

/// Starts the level on its own, as a player who has had the tutorial, and closes its objective once it shows.
Ref<GamePlayManager> startLevel(TestWorld& world, TestUser& user, int level)
{
    const Ref<GamePlayManager> game = campaign::startLevel(world, level);
    if (!game) return game;
    // An opening cut-scene comes first in some levels.
    if (world.runUntil([&] { return game->objectivescreen->activeInHierarchy(); }, 12s)) {
        world.run(0.5s);
        user.click("Objective/OK");
    }
    world.run(0.5s);
    return game;
}

TEST(CampaignFights, TheGunmenOfEachArmedLevelWoundAPlayerWhoWalksUpToThem)
{
    struct Case {
        int level;
        std::string_view gunman;
        std::vector<Vec3> via;  ///< A way round to go first, out of the gunman's sight.
    };
    const Case cases[] = {{0, "Gunmen/Gunman 1", {{-10, 0, 9.5f}, {-15, 0, 9}, {-15, 0, -15}, {12, 0, -15}}},
                          {6, "Robbers/Robber 1", {}}};
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("level {}", each.level + 1));
        TestWorld world;
        TestUser user(world);
        ASSERT_TRUE(startLevel(world, user, each.level));

        Steps steps(world, user);
        const Ref<health> life = steps.player()->getComponent<health>();
        const Ref<SceneObject> gunman = steps.find(each.gunman);
        ASSERT_TRUE(life && gunman);
        // The shield takes the first hits.
        const auto whole = [&] { return life->healthAmount + life->mainShieldSystem->shieldAmount; };
        const float full = whole();
        // Up to within a few metres, in the open, and there without shooting back.
        for (const Vec3 corner : each.via) steps.walkTo(corner, 1, 15s);
        const Vec3 there = gunman->transform()->position();
        const Vec3 way = Vec3(there.x - steps.position().x, 0, there.z - steps.position().z).normalized();
        steps.walkTo(there - way * 6, 1, 15s);
        EXPECT_TRUE(world.runUntil([&] { return whole() < full; }, 12s)) << "the player was never hit";
    }
}

// The gentlest fight of the campaign still kills: a newcomer who stands in the open before the first gunman, and does
// not shoot back, falls.
TEST(CampaignFights, AFirstLevelPlayerWhoStandsInTheOpenFalls)
{
    TestWorld world(seedFromEnvironment());
    TestUser user(world);
    ASSERT_TRUE(startLevel(world, user, 0));

    Steps steps(world, user);
    ASSERT_TRUE(steps.walkThrough({{-10, 0, 9.5f}, {-15, 0, 9}, {-15, 0, -15}, {12, 0, -15}, {20, 0, -6}}, 1, 20s));
    const float began = Time::now();
    EXPECT_TRUE(world.runUntil([&] { return steps.dead(); }, 150s)) << "the gunman never brought the player down";
    fmt::print("a player standing in the open fell after {:.1f} s\n", Time::now() - began);
}

// A gunman who shoots from where he stands presses his trigger on every step, as fast as his rifle allows; level 1's
// rifles are slow enough that a newcomer who stands 5 m from him in the open has time to find his feet before he falls.
TEST(CampaignFights, AFirstLevelPlayerWhoStandsCloseToAGunmanLastsAWhile)
{
    // A slow machine draws few frames a second, and a gunman must not shoot faster for it.
    for (const double framesPerSecond : {60.0, 6.0}) {
        SCOPED_TRACE(fmt::format("{} frames a second", framesPerSecond));
        TestWorld world(seedFromEnvironment());
        TestUser user(world);
        ASSERT_TRUE(startLevel(world, user, 0));

        Steps steps(world, user);
        const Ref<SceneObject> gunman = steps.find("Gunmen/Gunman 1");
        ASSERT_TRUE(gunman);
        const Ref<findObjectivesSystem> brain = gunman->getComponentInChildren<findObjectivesSystem>();
        ASSERT_TRUE(brain);
        ASSERT_TRUE(steps.walkThrough({{-10, 0, 9.5f}, {-15, 0, 9}, {-15, 0, -15}, {12, 0, -15}, {20, 0, -6}}, 1, 20s));
        // South-west of him on the pavement, in the open.
        const Vec3 there = gunman->transform()->position();
        ASSERT_TRUE(steps.walkTo(there + Vec3(-3.5f, 0, -3.5f), 0.8f, 15s));
        // Where the way round to the player is long, a gunman shoots from where he stands; here he is told to.
        brain->attackAlwaysOnPlace = true;
        world.setFrameRate(framesPerSecond);
        const float began = Time::now();
        const bool fell = world.runUntil([&] { return steps.dead(); }, 90s);
        const float lasted = Time::now() - began;
        fmt::print("at {} frames a second, a player standing 5 m from the gunman fell after {:.1f} s\n",
                   framesPerSecond, lasted);
        EXPECT_TRUE(brain->attackTargetDirectly) << "the gunman did not shoot from where he stands";
        EXPECT_TRUE(fell) << "the gunman never brought the player down";
        EXPECT_GE(lasted, 15) << "he was cut down before he could get his bearings";
    }
}

// A level that can be lost is lost by a player who walks in among the enemies, or waits where he comes in for them to
// come to him, and then does nothing: no blow, no block, no shot, no hiding. Within two minutes he is down, and the
// level with him, from the fist fight to the bank and the car park's gang; in the fist fight, the gentlest of these,
// he lasts longer than in the sneak and the rescue that follow it.
TEST(CampaignFights, APlayerWhoStandsAmongTheEnemiesAndDoesNothingFalls)
{
    struct Case {
        int level;
        std::vector<Vec3> way;  ///< Walked from the start, in the open.
        Route arrive = nullptr;  ///< Played first, for a level whose fight is at the end of a drive.
    };
    const Case cases[] = {
        {1, {}},  // The fist fight: where he comes in at the park's gate, in sight of the raiders.
        {1, {{-28, 0, 13}}},  // The fist fight: up the path from the gate, by the fountain.
        {3, {{17.5f, 0, 33}, {24, 0, 33}}},  // The sneak: up on the quay road, before the lookouts.
        {4, {{18, 0, 6}}},  // The rescue: up Harbour Street to the corner of the forecourt.
        {6, {{-28, 0, -37.5f}}},  // The bank: across the square to the foot of the portico's steps.
        {7, {{35.5f, 0, -38.5f}}, driveLevel08ToTheStop},  // The car park: out of the car, to the deck's edge.
    };
    std::map<int, float> lasted;
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("level {}, {} points walked", each.level + 1, each.way.size()));
        TestWorld world(seedFromEnvironment());
        TestUser user(world);
        const Ref<GamePlayManager> game = startLevel(world, user, each.level);
        ASSERT_TRUE(game);

        if (each.arrive) ASSERT_TRUE(each.arrive(world, user));
        for (const Vec3 point : each.way) ASSERT_TRUE(walkThrough(world, user, {point}, {.within = 1, .limit = 30s}));
        const Ref<health> own = playerBody()->object()->getComponent<health>();
        const float began = Time::now();
        EXPECT_TRUE(world.runUntil([&] { return own->dead; }, 120s)) << "nobody brought the player down";
        const float took = Time::now() - began;
        fmt::print("level {}: a player standing still fell after {:.1f} s\n", each.level + 1, took);
        float& shortest = lasted.try_emplace(each.level, took).first->second;
        shortest = std::min(shortest, took);
        EXPECT_FALSE(game->levelWon());
    }
    EXPECT_GT(lasted[1], lasted[3]) << "the fist fight is harder than the sneak after it";
    EXPECT_GT(lasted[1], lasted[4]) << "the fist fight is harder than the rescue after it";
}

// A brawler stands within a fist's reach of his man, and not only of a foot's: by a player who only stands there, long
// after the first blow has knocked him back, the rescue's lookout keeps landing his punches as well as his kicks.
TEST(CampaignFights, ABrawlerBesideAPlayerWhoDoesNothingLandsHisPunchesAsWellAsHisKicks)
{
    TestWorld world(seedFromEnvironment());
    TestUser user(world);
    ASSERT_TRUE(startLevel(world, user, 4));
    ASSERT_TRUE(walkThrough(world, user, {{18, 0, 6}}, {.within = 1, .limit = 30s}));
    const Ref<SceneObject> lookout = findObject("Levels/Level 5/Gang/Lookout/Character");
    ASSERT_TRUE(lookout);
    const Ref<closeCombatSystem> fists = lookout->getComponent<closeCombatSystem>();
    const Ref<health> own = playerBody()->object()->getComponent<health>();

    using place = closeCombatSystem::colliderPlace;
    const auto isArm = [](place limb) {
        return limb == place::arm || limb == place::right_arm || limb == place::left_arm || limb == place::both_arms;
    };
    std::map<const hitCombat*, bool> wasLanded;
    int punches = 0;
    int kicks = 0;
    const float settled = Time::now() + 15;
    const float end = settled + 40;
    while (Time::now() < end) {
        world.step();
        // The player is kept on his feet, so that the fight goes on.
        if (own->healthAmount < 50) own->setHealthAmountOnMaxValue();
        ASSERT_FALSE(own->dead);
        for (const auto& limb : fists->combatLimbList) {
            if (!limb->hitCombatManager) continue;
            const bool landed = limb->hitCombatManager->getDamageAppliedInLastAttackState();
            bool& before = wasLanded[limb->hitCombatManager.get()];
            if (landed && !before && Time::now() > settled) ++(isArm(limb->limbType) ? punches : kicks);
            before = landed;
        }
    }
    fmt::print("the lookout landed {} punches and {} kicks in 40 s\n", punches, kicks);
    EXPECT_GE(punches, 3) << "punches that landed";
    EXPECT_GE(kicks, 3) << "kicks that landed";
}

// "Continue" gets the player up where he fell, among the men who shot him: he keeps the gun he held, in his hands as
// he stands, rather than finding it on the ground at his feet, and nothing hurts him for the first seconds.
TEST(CampaignFights, APlayerWhoGetsUpAfterDyingKeepsTheGunHeFellWithAndHasAMomentsGrace)
{
    TestWorld world;
    TestUser user(world);
    const Ref<GamePlayManager> game = startLevel(world, user, 5);
    ASSERT_TRUE(game);
    const Ref<playerWeaponsManager> weapons = game->playercontroller->getComponent<playerWeaponsManager>();
    // The level puts the pistol in his hands as its objective closes.
    world.run(1.5s);
    ASSERT_TRUE(weapons->isUsingWeapons());
    ASSERT_EQ(weapons->getNumberOfWeaponsAvailable(), 1);

    const Ref<health> life = game->playercontroller->getComponent<health>();
    life->killByButton();
    const Ref<SceneObject> dieMenu = findObject("Die Menu", Inactive::include);
    ASSERT_TRUE(world.runUntil([&] { return dieMenu->activeInHierarchy(); }, 5s));
    user.click("Die Menu/Death Buttons/Retry Buttons/Continue");
    ASSERT_TRUE(world.runUntil([&] { return !dieMenu->activeInHierarchy(); }, 5s));
    world.run(1s);
    EXPECT_FALSE(life->dead);
    life->takeHealth(30);
    EXPECT_EQ(life->healthAmount, life->maxHealthAmount) << "hurt as he got up";
    world.run(2.5s);
    life->takeHealth(30);
    EXPECT_EQ(life->healthAmount, life->maxHealthAmount - 30) << "still unhurt when the grace is over";
    EXPECT_EQ(weapons->getNumberOfWeaponsAvailable(), 1);
    EXPECT_TRUE(weapons->isUsingWeapons()) << "up with the gun put away";
    EXPECT_EQ(weapons->getCurrentWeaponName(), "Pistol");
}

// Shot down on the quay road, among the car thief's gunmen, the player who takes "Continue" used to get up where he
// fell, under their guns. Once he has come up Harbour Street he gets up by the skip at its top, in cover, facing the
// corner; before that, where he fell, far from the gang.
TEST(CampaignFights, TheCarThiefGetsUpByTheSkipOnceHeHasComeUpHarbourStreet)
{
    TestWorld world;
    TestUser user(world);
    const Ref<GamePlayManager> game = startLevel(world, user, 5);
    ASSERT_TRUE(game);
    const Ref<health> life = game->playercontroller->getComponent<health>();
    const Ref<SceneObject> dieMenu = findObject("Die Menu", Inactive::include);
    const auto dieAndContinue = [&] {
        life->killByButton();
        EXPECT_TRUE(world.runUntil([&] { return dieMenu->activeInHierarchy(); }, 5s));
        user.click("Die Menu/Death Buttons/Retry Buttons/Continue");
        EXPECT_TRUE(world.runUntil([&] { return !dieMenu->activeInHierarchy(); }, 5s));
        world.run(1s);
        EXPECT_FALSE(life->dead);
        return playerBody()->position();
    };

    // At the start, short of Harbour Street.
    user.press(KeyCode::H);
    world.run(1.5s);
    const Vec3 start = playerBody()->position();
    EXPECT_LT(Vec3::distance(dieAndContinue(), start), 1.5f);
    world.run(3s);  // The grace after getting up.

    // Up the street, past the skip, and down on the quay road.
    const Ref<SceneObject> skip = findObject("Get Up/Skip");
    ASSERT_TRUE(skip);
    ASSERT_TRUE(
        walkThrough(world, user, {{-6, 0, -3}, {12, 0, -2}, {17, 0, 20}, {17.5f, 0, 31}}, {.within = 1, .limit = 60s}));
    const Ref<checkpointSystem> spots = findInScene<checkpointSystem>();
    ASSERT_TRUE(spots);
    EXPECT_TRUE(spots->thereIsLastCheckpoint()) << "passing the skip marked nothing";
    playerBody()->setPosition({30, 0, 44.5f});
    world.run(0.5s);
    const Vec3 up = dieAndContinue();
    EXPECT_LT(Vec3::distance(up.withY(0), skip->transform()->position().withY(0)), 1) << toText(up);
    EXPECT_GT(Vec3::dot(playerBody()->forward(), Vec3(0, 0, 1)), 0.9f) << "he does not face the corner";
}

// Knocked out in the depot shed, shot down in the bank, among the car park's gang or anywhere in the finale, the player
// who takes "Continue" used to get up where he fell, among the men who felled him. Once he has come to where the fight
// starts he gets up there, in its cover, facing the way to it: at the corner of the depot's forecourt, behind the
// police van, across the avenue from the car park's front, and back by the friends' kit on the square. Before that,
// where he fell.
TEST(CampaignFights, TheGunfightsGetAPlayerUpWhereTheirFightStarts)
{
    struct Case {
        int level;
        Vec3 way;  ///< Where the fight starts, a walk from the start.
        Vec3 fall;  ///< Where he is shot down, among the enemies.
        Vec3 facing;  ///< The way to the fight.
    };
    const Case cases[] = {{4, {-6, 0, 32.5f}, {2, 0, 35}, {-0.643f, 0, 0.766f}},
                          {6, {-28, 0, -32.5f}, {-28, 0, -41}, {0, 0, -1}},
                          {7, {42.5f, 0, -26.5f}, {34, 0, -40}, {0, 0, -1}},
                          {11, {-1, 0, -49}, {27, 4, -49}, {1, 0, 0}}};
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("level {}", each.level + 1));
        TestWorld world;
        TestUser user(world);
        const Ref<GamePlayManager> game = startLevel(world, user, each.level);
        ASSERT_TRUE(game);
        const Ref<health> life = game->playercontroller->getComponent<health>();
        const Ref<SceneObject> dieMenu = findObject("Die Menu", Inactive::include);
        const auto dieAndContinue = [&] {
            life->killByButton();
            EXPECT_TRUE(world.runUntil([&] { return dieMenu->activeInHierarchy(); }, 5s));
            user.click("Die Menu/Death Buttons/Retry Buttons/Continue");
            EXPECT_TRUE(world.runUntil([&] { return !dieMenu->activeInHierarchy(); }, 5s));
            world.run(1s);
            EXPECT_FALSE(life->dead);
            return playerBody()->position();
        };

        if (each.level == 7) {
            // The drive to the car park's front comes first.
            ASSERT_TRUE(driveLevel08ToTheStop(world, user));
        } else {
            // At the start, short of the fight.
            world.run(1s);
            const Vec3 start = playerBody()->position();
            EXPECT_LT(Vec3::distance(dieAndContinue(), start), 1.5f);
            world.run(3s);  // The grace after getting up.
        }

        // The rescue's men on the way in come first, and the back room's door.
        if (each.level == 4) {
            ASSERT_TRUE(fightLevel05ToTheBackRoomDoor(world, user));
            ASSERT_TRUE(walkThrough(world, user, {{-6, 0, 29.5f}}, {.within = 1, .limit = 10s}));
        }

        const Ref<checkpointSystem> spots = findInScene<checkpointSystem>();
        ASSERT_TRUE(spots);
        EXPECT_FALSE(spots->thereIsLastCheckpoint()) << "marked before the fight";
        ASSERT_TRUE(walkThrough(world, user, {each.way}, {.within = 1, .limit = 20s}));
        EXPECT_TRUE(spots->thereIsLastCheckpoint()) << "coming to the fight marked nothing";
        playerBody()->setPosition(each.fall);
        world.run(0.5s);
        const Vec3 up = dieAndContinue();
        const Ref<SceneObject> getUp = findObject(fmt::format("Level {}/Get Up", each.level + 1));
        ASSERT_TRUE(getUp);
        const Ref<Transform> spot = getUp->transform()->child(0);
        EXPECT_LT(Vec3::distance(up, spot->position()), 1) << toText(up);
        EXPECT_GT(Vec3::dot(playerBody()->forward(), each.facing), 0.9f) << "he does not face the fight";
        TestUser::screenshot(fmt::format("gunfight_get_up_{:02}.png", each.level + 1));
    }
}

// Each gunfight on foot is a little harder than the last: the range, the car thief's quay road, the bank, the car
// park's front and the finale. A gunman's weight is what his rounds take in a second of firing, and each level's gunmen
// weigh, on the mean, no less than the last's.
TEST(CampaignFights, EachGunfightOnFootHitsNoSofterThanTheOneBefore)
{
    TestWorld world;
    TestUser user(world);
    const Ref<GamePlayManager> game = startLevel(world, user, 0);
    ASSERT_TRUE(game);
    const Ref<Transform> levels = game->levelsmode[0]->transform();
    float last = 0;
    for (const int level : {0, 5, 6, 7, 11}) {
        const Ref<SceneObject> root = levels->child(level)->object();
        float total = 0;
        int gunmen = 0;
        for (const Ref<AIFireWeaponsSystemBrain>& brain :
             root->getComponentsInChildren<AIFireWeaponsSystemBrain>(Inactive::include)) {
            if (brain->object()->path().find("Friends") != std::string::npos) continue;
            Ref<playerWeaponSystem> gun;
            for (const Ref<playerWeaponSystem>& each :
                 brain->object()->getComponentsInChildren<playerWeaponSystem>(Inactive::include)) {
                if (each->object()->path().find("/Weapons/Rifle/") != std::string::npos) gun = each;
            }
            ASSERT_TRUE(gun) << brain->object()->path() << " has no rifle";
            total += gun->weaponSettings.projectileDamage / brain->fireWeaponAttackRate;
            gunmen++;
        }
        ASSERT_GT(gunmen, 0) << root->name();
        const float weight = total / gunmen;
        EXPECT_GE(weight, last - 0.01f) << root->name() << "'s gunmen hit softer than the last fight's";
        last = weight;
    }
}

// The car thief meets the saloon's guards no more than three at a time: the two by the car come out only as the men on
// the corner and halfway along the road fall.
TEST(CampaignFights, TheCarThiefsGuardsComeNoMoreThanThreeAtATime)
{
    TestWorld world;
    TestUser user(world);
    ASSERT_TRUE(startLevel(world, user, 5));
    Steps steps(world, user);
    const auto standing = [&] {
        std::set<std::string> names;
        for (const Ref<Transform>& guard : steps.find("Guards")->transform()->children()) {
            const Ref<SceneObject> man = guard->object();
            const Ref<health> life = man->activeInHierarchy() ? man->getComponentInChildren<health>() : nullptr;
            if (life && !life->dead) names.insert(man->name());
        }
        return names;
    };
    using Names = std::set<std::string>;
    EXPECT_EQ(standing(), (Names{"Corner", "Road", "Quay"}));
    steps.find("Guards/Corner")->getComponentInChildren<health>()->killByButton();
    world.run(1s);
    EXPECT_EQ(standing(), (Names{"Road", "Quay", "Car 1"}));
    steps.find("Guards/Road")->getComponentInChildren<health>()->killByButton();
    world.run(1s);
    EXPECT_EQ(standing(), (Names{"Quay", "Car 1", "Car 2"}));
}

// At the car park's front the pair in front of the deck come round the stopped car for a player who gets out and
// stays by it: the car hides him from where they stand, and they must not wait behind it for him to show himself.
TEST(CampaignFights, TheCarParksGangReachesAPlayerWhoStandsByTheStoppedCar)
{
    TestWorld world(seedFromEnvironment());
    TestUser user(world);
    ASSERT_TRUE(startLevel(world, user, 7));
    ASSERT_TRUE(driveLevel08ToTheStop(world, user));

    Steps steps(world, user);
    const Ref<health> life = steps.player()->getComponent<health>();
    ASSERT_TRUE(life);
    // The shield takes the first hits.
    const auto whole = [&] { return life->healthAmount + life->mainShieldSystem->shieldAmount; };
    const float full = whole();
    const float began = Time::now();
    EXPECT_TRUE(world.runUntil([&] { return whole() < full; }, 30s)) << "the gang never hit the player by the car";
    fmt::print("a player standing by the stopped car was first hit after {:.1f} s\n", Time::now() - began);
}

// Seen by the lookouts on the quay road and shot down, the player who took "Continue" got up where he fell, in front of
// them, and was shot down again; they had also left their posts to come after him. They now keep their posts, and once
// he has set off up Harbour Street he gets up at its corner with the quay road, out of their sight and facing along the
// terrace behind their backs; once he has come round the bakery's corner, there, facing the back lane's gap.
TEST(CampaignFights, TheLookoutsLevelGetsThePlayerUpOutOfTheirSight)
{
    for (const bool toTheBakery : {false, true}) {
        SCOPED_TRACE(toTheBakery ? "at the bakery's corner" : "on the quay road");
        TestWorld world;
        TestUser user(world);
        const Ref<GamePlayManager> game = startLevel(world, user, 3);
        ASSERT_TRUE(game);
        Steps steps(world, user);
        const Ref<health> life = steps.player()->getComponent<health>();
        const Ref<SceneObject> dieMenu = findObject("Die Menu", Inactive::include);
        const Ref<Transform> lookouts = game->lh->transform()->find("Lookouts");
        const auto offTheirPosts = [&] {
            std::string off;
            for (const Ref<Transform>& lookout : lookouts->children())
                if (lookout->object()->name() != "Back Lane" &&
                    Vec3::distance(lookout->find("Character")->position(), lookout->position()) > 0.3f)
                    off += " " + lookout->object()->name();
            return off;
        };
        const auto whole = [&] { return life->healthAmount + life->mainShieldSystem->shieldAmount; };
        // What he loses in that time, counting no shield that comes back.
        const auto takenIn = [&](TestWorld::Seconds seconds) {
            float last = whole();
            float taken = 0;
            const float until = Time::now() + static_cast<float>(seconds.count());
            world.runUntil(
                [&] {
                    taken += std::max(last - whole(), 0.0f);
                    last = whole();
                    return Time::now() >= until;
                },
                seconds + 1s);
            return taken;
        };

        Ref<Transform> spot;
        if (!toTheBakery) {
            // Upright across the quay road, in front of the lookout over its west end, who raises the alarm; shot
            // down by the lookouts there.
            ASSERT_TRUE(walkThrough(world, user, {{22, 0, 33}}, {.within = 0.8f, .limit = 20s}));
            walkThrough(world, user, {{30, 0, 33}}, {.within = 0.8f, .limit = 20s, .mustArrive = false});
            ASSERT_TRUE(world.runUntil([&] { return life->dead; }, 60s)) << "the lookouts never shot the player";
            EXPECT_EQ(offTheirPosts(), "");
            spot = game->lh->transform()->find("Get Up/Street Corner");
        } else {
            // Crouched along the terrace behind their backs, down the lane by the water and round the bakery's
            // corner, as the level's route goes; shot down there.
            ASSERT_TRUE(walkThrough(world, user, {{17.5f, 0, 38}, {19.5f, 0, 46.5f}}, {.within = 0.8f, .limit = 20s}));
            user.press(KeyCode::C);
            ASSERT_TRUE(walkThrough(world, user,
                                    {{30, 0, 46.6f}, {43, 0, 46.6f}, {45, 0, 40}, {45, 0, 19}, {40, 0, 15.5f}},
                                    {.within = 0.6f, .limit = 90s, .stopWhen = [&] { return life->dead; }}));
            ASSERT_FALSE(life->dead);
            user.press(KeyCode::C);
            world.run(0.5s);
            life->killByButton();
            spot = game->lh->transform()->find("Get Up/Bakery Corner");
        }
        ASSERT_TRUE(spot);
        const Vec3 fell = playerBody()->position();
        ASSERT_TRUE(world.runUntil([&] { return dieMenu->activeInHierarchy(); }, 5s));
        world.run(1s);
        user.click("Die Menu/Death Buttons/Retry Buttons/Continue");
        ASSERT_TRUE(world.runUntil([&] { return !dieMenu->activeInHierarchy(); }, 5s));
        world.run(1s);
        ASSERT_FALSE(life->dead);
        const Vec3 up = playerBody()->position();
        EXPECT_LT(Vec3::distance(up.withY(0), spot->position().withY(0)), 1)
            << toText(up) << ", fell at " << toText(fell);
        EXPECT_GT(Vec3::dot(playerBody()->forward(), spot->forward()), 0.9f) << "he does not face the way on";
        // Out of their sight there: no round taken while he stands, with every lookout at its post.
        world.run(2s);
        EXPECT_EQ(takenIn(6s), 0) << "he was shot where he got up";
        EXPECT_EQ(offTheirPosts(), "");
    }
}
}
}
