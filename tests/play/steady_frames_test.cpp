// Frames that a player sees for minutes on end allocate nothing once they are under way: sustained fire and driving,
// in the Training Ground and past the campaign's lookouts, at the wheel under a lookout's fire, and the powers, the
// player's and a gunman's, held and fired.
#include "abilities/powers/otherPowers.h"
#include "ai/brain/findObjectivesSystem.h"
#include "core/pooling/TVN_PoolingSystem.h"
#include "core/utilities/TVN_Utils.h"
#include "damage/display/damageInScreen.h"
#include "damage/health/health.h"
#include "damage/shields/shieldSystem.h"
#include "game/GamePlayManager.h"
#include "game/LevelHandler.h"
#include "inventory/pickups/kinds/weaponPickup.h"
#include "platform/app/AllocationCounter.h"
#include "platform/app/ScriptRunner.h"
#include "platform/navigation/NavMesh.h"
#include "support/PlaySession.h"
#include "support/testing.h"
#include "vehicles/manager/vehicleHUDManager.h"
#include "vehicles/weapons/vehicleWeaponSystem.h"
#include "weapons/firearms/firing/firearm/playerWeaponSystem.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"
#include "weapons/firearms/presentation/IKWeaponSystem.h"

#include <fstream>
#include <numeric>
#include <sstream>

namespace Torvane {
namespace {

constexpr int rangeLot = 7;

class SteadyFrames : public testing::Test, public PlaySession {
protected:
    Ref<playerWeaponsManager> hub = player->getComponent<playerWeaponsManager>();

    bool drawn(std::string_view name) const
    {
        return hub->getCurrentWeaponName() == name && hub->isPlayerCarringWeapon() && !hub->currentWeaponIsMoving() &&
               !hub->weaponsAreMoving();
    }

    /// Stands the player by the driver's door, facing the car, presses "Use" and waits until it drives.
    bool getIn(Ref<vehicleHUDManager> car)
    {
        const Ref<Transform> door = car->transform()->find("Seat Actions/Driver Get In");
        const Vec3 outside = door->position() - car->transform()->right() * 0.8f;
        const Quat facing = Quat::lookRotation(car->transform()->right(), Vec3::up);
        player->playerTransform->setPose(outside, facing);
        player->playerCameraTransform->setPose(outside, facing);
        player->setPlayerVelocityToZero();
        world.run(0.3s);
        user.press(KeyCode::E);
        return world.runUntil([&] { return car->isBeingDriven; }, 6s);
    }
};

}

TEST_F(SteadyFrames, SustainedRifleFireAllocatesNothingBetweenReloads)
{
    // At the firing line, the rifle drawn and aimed down the range past the targets, at its back wall.
    goTo(rangeLot, {-6, 0, -8});
    user.press(KeyCode::H);
    world.run(1s);
    user.scroll(1);
    ASSERT_TRUE(world.runUntil([&] { return drawn("Rifle"); }, 4s)) << hub->getCurrentWeaponName();
    playerWeaponSystem& rifle = *hub->getWeaponSystemByName("Rifle");
    user.keyDown(KeyCode::Mouse1);

    // Three magazines and their reloads first, by when the pools of shells, impacts and projectiles are full.
    user.keyDown(KeyCode::Mouse0);
    for (int magazine = 0; magazine < 3; ++magazine) {
        ASSERT_TRUE(world.runUntil([&] { return rifle.reloading; }, 5s));
        ASSERT_TRUE(world.runUntil([&] { return !rifle.reloading && rifle.getWeaponClipSize() > 0; }, 5s));
    }
    world.run(0.5s);

    const int before = rifle.getWeaponClipSize();
    const AllocationCounter allocations;
    world.run(1.2s);
    const std::int64_t counted = allocations.count();
    EXPECT_FALSE(rifle.reloading);
    EXPECT_GE(before - rifle.getWeaponClipSize(), 10);
    EXPECT_EQ(counted, 0);
}

TEST_F(SteadyFrames, DrivingAllocatesNothing)
{
    const Ref<vehicleHUDManager> car = findObject("Parked Saloon")->getComponent<vehicleHUDManager>();
    ASSERT_TRUE(getIn(car));

    // Away, until the engine's sounds have all been heard and the wheels have rolled for a while.
    user.keyDown(KeyCode::W);
    world.run(2s);
    const AllocationCounter allocations;
    world.run(1.5s);
    const std::int64_t counted = allocations.count();
    EXPECT_GT(car->mainRigidbody->velocity().length(), 3);
    EXPECT_EQ(counted, 0);
}

TEST_F(SteadyFrames, TheFirstKnockOnADrivenCarAllocatesNothing)
{
    // A car's first knock of a drive, as from a kerb: the list of the blows that it has just taken has room already.
    const Ref<vehicleHUDManager> car = findObject("Parked Saloon")->getComponent<vehicleHUDManager>();
    ASSERT_TRUE(getIn(car));
    world.run(0.5s);
    const float before = car->healthAmount;
    const AllocationCounter allocations;
    car->damageVehicle(2);
    const std::int64_t counted = allocations.count();
    EXPECT_FLOAT_EQ(car->healthAmount, before - 2);
    EXPECT_EQ(counted, 0);
}

TEST_F(SteadyFrames, AtTheWheelUnderALookoutsFireAllocatesNothingOnceHisGunIsWarm)
{
    // The saloon on the main street's east lane, facing up it, and a lookout at the kerb beside it who takes it for his
    // target. A gun grows its pools of rounds, flashes and shot sounds over its first magazine, and the physics its
    // room for pairs while his bursts bring more rounds at once than before; so the car waits under the handbrake, its
    // engine running, while he empties three.
    findObject("AI Saloon")->setActive(false);
    const Ref<vehicleHUDManager> car = findObject("Parked Saloon")->getComponent<vehicleHUDManager>();
    car->transform()->setPose({2.5f, 0.1f, 10}, Quat::identity);
    car->mainRigidbody->setVelocity(Vec3::zero);
    world.run(0.5s);
    ASSERT_TRUE(getIn(car));
    user.keyDown(KeyCode::Space);
    const auto lookout = world.spawn<findObjectivesSystem>("ai/lookout", {-3.5f, 0, 12}, Quat::euler(0, 90, 0));
    ASSERT_TRUE(lookout);
    playerWeaponSystem& rifle = *lookout->getComponent<playerWeaponsManager>()->getWeaponSystemByName("Rifle");
    // His casings would heap up at his feet, where each new way that the heap settles may give one of them more
    // neighbours to touch than it had room for: that is the physics' to keep, and not what is counted here.
    rifle.weaponSettings.shell = nullptr;
    // Patched up as it goes, or his bursts would wreck it first.
    const auto underFire = [&](auto until) {
        return world.runUntil(
            [&] {
                car->healthAmount = car->getMaxHealthAmount();
                return until();
            },
            20s);
    };
    for (int magazine = 0; magazine < 3; ++magazine) {
        ASSERT_TRUE(underFire([&] { return rifle.reloading; })) << "the lookout never emptied his magazine";
        ASSERT_TRUE(underFire([&] { return !rifle.reloading && rifle.getWeaponClipSize() <= 27; }));
    }
    ASSERT_EQ(lookout->targetToAttack, car->object());

    car->healthAmount = car->getMaxHealthAmount();
    const int before = rifle.getWeaponClipSize();
    const AllocationCounter allocations;
    world.run(1.2s);
    const std::int64_t counted = allocations.count();
    EXPECT_FALSE(rifle.reloading);
    EXPECT_GE(before - rifle.getWeaponClipSize(), 3) << "too few shots to count";
    EXPECT_LT(car->healthAmount, car->getMaxHealthAmount()) << "the car was never hit";
    EXPECT_TRUE(car->isBeingDriven);
    EXPECT_EQ(counted, 0);
}

TEST_F(SteadyFrames, ALookoutWhoLosesAndFindsTheCarOverAndOverAllocatesNothing)
{
    // Passing and passing again, the car leaves a lookout's sight and comes back into it. The record of it that he
    // was aiming by is kept for the next time once he has taken up the new one, not thrown away.
    findObject("AI Saloon")->setActive(false);
    const Ref<vehicleHUDManager> car = findObject("Parked Saloon")->getComponent<vehicleHUDManager>();
    const Ref<SceneObject> hull = car->getVehicleCollider()->object();
    const auto lookout = world.spawn<findObjectivesSystem>("ai/lookout", {-30, 0, -60}, Quat::euler(0, 180, 0));
    ASSERT_TRUE(lookout);
    world.run(0.5s);
    const auto seenAndLost = [&] {
        lookout->addEnemy(hull);
        lookout->closestTarget();
        lookout->removeEnemy(hull);
    };
    for (int pass = 0; pass < 3; ++pass) seenAndLost();
    ASSERT_EQ(lookout->targetToAttack, car->object());

    const AllocationCounter allocations;
    for (int pass = 0; pass < 12; ++pass) seenAndLost();
    const std::int64_t counted = allocations.count();
    EXPECT_EQ(counted, 0);
}

namespace {

const std::string powersDepot = "Powers Depot";

/// In the powers depot, whose powers are up, facing the raiders at its back wall.
class SteadyPowerFrames : public SteadyFrames {
protected:
    Ref<otherPowers> powers = player->getComponent<otherPowers>();

    void enterTheDepot(Vec3 place = {0, 0, 2})
    {
        goTo(powersDepot, place, 180);
        world.run(0.6s);
    }

    void choose(std::string_view name)
    {
        for (const auto& power : powers->shootsettings.powersList)
            if (power->Name == name)
                user.press(static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + power->numberKey));
        world.step(2);
    }

    Vec3 inDepot(Vec3 local) const { return findObject(powersDepot)->transform()->transformPoint(local); }
    Vec3 chestOf(std::string_view name) const
    {
        return findObject(std::string(name) + "/Character")->transform()->position() + Vec3(0, 1.3f, 0);
    }

    /// Runs the world for that long, pressing fire at each interval.
    void fireFor(std::chrono::duration<double> length, std::chrono::duration<double> interval)
    {
        for (auto left = length; left > std::chrono::duration<double>::zero(); left -= interval) {
            user.press(KeyCode::Mouse0);
            world.run(interval);
        }
    }
};

}

TEST_F(SteadyPowerFrames, SparksFiredOneAfterAnotherAtTheBackWallAllocateNothing)
{
    // High on the back wall, over the raiders' heads, so that the sparks land on the wall and hurt no one.
    enterTheDepot();
    ASSERT_TRUE(aimAt(inDepot({-2.5f, 4, -9})));
    user.keyDown(KeyCode::Mouse1);
    world.run(0.5s);
    // A few first, until the first of them have landed and gone back to the pool.
    fireFor(2s, 0.25s);
    const float before = powers->getCurrentEnergyAmount();
    const AllocationCounter allocations;
    fireFor(1.5s, 0.25s);
    const std::int64_t counted = allocations.count();
    TestUser::screenshot("build/steady_power_sparks.png");
    EXPECT_GE(before - powers->getCurrentEnergyAmount(), 20) << "too few sparks to count";
    EXPECT_EQ(counted, 0);
    user.keyUp(KeyCode::Mouse1);
}

TEST_F(SteadyPowerFrames, TheBlastHeldLockedOnARaiderAllocatesNothing)
{
    // Held, it marks the raider that the aim passes over and waits for the release.
    enterTheDepot({0, 0, 7});
    choose("Blast");
    ASSERT_TRUE(aimAt(chestOf("Raider 1")));
    user.keyDown(KeyCode::Mouse0);
    world.run(0.5s);
    ASSERT_EQ(powers->locatedEnemies.size(), 1u);
    const AllocationCounter allocations;
    world.run(1s);
    const std::int64_t counted = allocations.count();
    EXPECT_TRUE(powers->homingProjectiles) << "still held";
    EXPECT_EQ(counted, 0);
    user.keyUp(KeyCode::Mouse0);
}

TEST_F(SteadyPowerFrames, TheSparkGunmansSteadyFireAtThePlayerAllocatesNothing)
{
    // On the spark duel's pad, which brings out the gunman. He raises his hand and throws a spark every 0.6 s while
    // his energy lasts; the player, patched up as they land, stands and takes them.
    enterTheDepot({3, 0, 0.5f});
    user.hold(KeyCode::W, 0.9s);
    const Ref<SceneObject> gunman = findObject("Spark Duel/Spark Gunman/Character", Inactive::include);
    ASSERT_TRUE(world.runUntil([&] { return gunman->activeInHierarchy(); }, 2s)) << "he comes out";
    const Ref<otherPowers> his = gunman->getComponent<otherPowers>();
    const Ref<health> mine = player->getComponent<health>();
    mine->useShield = false;
    const float full = mine->healthAmount;
    int hits = 0;
    // Stepped here, frame by frame: a condition for `runUntil` that holds this much would go on the heap.
    const auto underFire = [&](std::chrono::duration<double> length) {
        for (int frame = 0; frame < static_cast<int>(length.count() * 60); ++frame) {
            world.step();
            if (mine->healthAmount < full) ++hits;
            mine->healthAmount = full;
        }
    };
    // From his first hit on, which puts up the marker of where the hurt comes from: his sparks were made as the scene
    // came on, and they land with no sound of their own to copy.
    ASSERT_TRUE(world.runUntil([&] { return mine->healthAmount < full; }, 8s)) << "his sparks hit";
    mine->healthAmount = full;

    const float before = his->getCurrentEnergyAmount();
    const AllocationCounter allocations;
    underFire(2s);
    const std::int64_t counted = allocations.count();
    TestUser::screenshot("build/steady_power_gunman.png");
    EXPECT_GE(before - his->getCurrentEnergyAmount(), 15) << "too few sparks to count";
    EXPECT_GE(hits, 2) << "his sparks keep landing";
    EXPECT_FALSE(mine->dead);
    EXPECT_EQ(counted, 0);
}

namespace {

/// The ninth level starts at the wheel, at the east end of the avenue, and its two gunmen watch the road west. Loads it
/// and runs it until the player drives; returns the car, or null if he never does.
Ref<vehicleHUDManager> atTheWheelOnTheAvenue(TestWorld& world)
{
    Preferences::setInt("LevelSelected", 8);
    Preferences::setInt("tutorial", 1);
    world.loadScene("AI to hide and get on vehicles Demo");
    const Ref<vehicleHUDManager> car = GamePlayManager::Instance->lh->vhm;
    if (!car || !world.runUntil([&] { return car->isBeingDriven; }, 8s)) return nullptr;
    return car;
}

/// Away up the avenue, with a moment off the pedal, then on with the last leg. Counts what
/// is allocated from once the sounds of the engine have all been heard.
std::int64_t allocationsUpTheAvenue(TestWorld& world, TestUser& user, const std::function<void()>& lastLeg)
{
    world.run(3s);
    user.keyDown(KeyCode::W);
    world.run(2s);
    const AllocationCounter allocations;
    world.run(1s);
    user.keyUp(KeyCode::W);
    world.run(1s);
    user.keyDown(KeyCode::W);
    lastLeg();
    return allocations.count();
}

}

TEST(SteadyCampaignFrames, DrivingPastTheLookoutsAllocatesNothing)
{
    TestWorld world;
    TestUser user(world);
    const Ref<vehicleHUDManager> car = atTheWheelOnTheAvenue(world);
    ASSERT_TRUE(car);

    // Past the first lookout and on towards the second.
    const std::int64_t counted = allocationsUpTheAvenue(world, user, [&] { world.run(4s); });
    EXPECT_LT(car->transform()->position().x, 20) << "the car is not yet past the first lookout";
    EXPECT_EQ(counted, 0);
}

TEST(SteadyCampaignFrames, ALookoutsFirstShotAtTheCarAllocatesNothingButItsSounds)
{
    // On up the avenue until the first lookout fires at the car. His first shot makes the first of his gun's pooled
    // shot sounds and the impact sound of his round, each kept to be played again, so those are left out here. All
    // else that the shot fills, from the hearers of its noise to the physics taking in its case, has its room from
    // before.
    TestWorld world;
    TestUser user(world);
    ASSERT_TRUE(atTheWheelOnTheAvenue(world));

    const Ref<playerWeaponsManager> playersGuns =
        GamePlayManager::Instance->playercontroller->getComponent<playerWeaponsManager>();
    List<Ref<playerWeaponSystem>> lookoutsGuns;
    List<int> loaded;
    for (const Ref<playerWeaponSystem>& gun : findAllInScene<playerWeaponSystem>(Inactive::include)) {
        if (gun->getPlayerWeaponsManger() == playersGuns) continue;
        gun->weaponSettings.useSoundsPool = false;
        gun->weaponSettings.impactAudioElement = nullptr;
        lookoutsGuns.add(gun);
        loaded.add(gun->getWeaponClipSize());
    }
    ASSERT_FALSE(lookoutsGuns.empty());
    const auto roundsFired = [&] {
        int fired = 0;
        for (int index = 0; index < lookoutsGuns.size(); ++index)
            fired += loaded[index] - lookoutsGuns[index]->getWeaponClipSize();
        return fired;
    };

    bool fired = false;
    const std::int64_t counted = allocationsUpTheAvenue(world, user, [&] {
        fired = world.runUntil([&] { return roundsFired() > 0; }, 8s);
        // Until his case has landed.
        world.run(0.5s);
    });
    ASSERT_TRUE(fired) << "no lookout fired at the car";
    EXPECT_EQ(counted, 0);
}

namespace {

/// One of the benchmark's drives in the ninth level, played key for key from its script, with what each frame
/// allocated, the rounds that the lookouts fired in it and the car's health after it.
struct ScriptedDrive {
    Ref<vehicleHUDManager> car;
    std::vector<std::int64_t> allocations;
    std::vector<int> shots;
    std::vector<float> carHealth;
    std::vector<float> lookoutsHealth;  ///< All of their health and shields together.

    /// Without the damage numbers that the player sees, unless it says so.
    ScriptedDrive(TestWorld& world, std::string_view script, bool numbersShown = false)
    {
        Preferences::setInt("LevelSelected", 8);
        Preferences::setInt("tutorial", 1);
        world.loadScene("AI to hide and get on vehicles Demo");
        car = GamePlayManager::Instance->lh->vhm;
        if (!car) return;
        // The damage numbers that the player sees when the gun post's beam catches a lookout are made anew at every
        // hit.
        if (!numbersShown)
            for (const Ref<damageInScreen>& display : findAllInScene<damageInScreen>(Inactive::include))
                display->setShowScreenInfoEnabledState(false);
        const Ref<playerWeaponsManager> playersGuns =
            GamePlayManager::Instance->playercontroller->getComponent<playerWeaponsManager>();
        List<Ref<playerWeaponSystem>> guns;
        for (const Ref<playerWeaponSystem>& gun : findAllInScene<playerWeaponSystem>(Inactive::include))
            if (gun->getPlayerWeaponsManger() != playersGuns) guns.add(gun);

        std::ifstream file(std::string(TORVANE_TEST_FOLDER "/../bench/scripts/") + std::string(script));
        std::ostringstream text;
        text << file.rdbuf();
        std::ostringstream printed;
        ScriptRunner drive(Script::parse(text.str(), std::string(script)), printed);
        std::vector<int> loaded(guns.size());
        List<Ref<health>> lookouts;
        for (const Ref<findObjectivesSystem>& lookout : findAllInScene<findObjectivesSystem>())
            lookouts.add(lookout->getComponent<health>());
        for (drive.advance(); !drive.isFinished(); drive.advance()) {
            for (int index = 0; index < guns.size(); ++index) loaded[index] = guns[index]->getWeaponClipSize();
            const AllocationCounter counter;
            world.step();
            allocations.push_back(counter.count());
            int fired = 0;
            for (int index = 0; index < guns.size(); ++index)
                fired += std::max(0, loaded[index] - guns[index]->getWeaponClipSize());
            shots.push_back(fired);
            carHealth.push_back(car->healthAmount);
            float left = 0;
            for (const Ref<health>& each : lookouts) {
                if (!each) continue;
                left += each->healthAmount;
                if (each->useShield && each->mainShieldSystem) left += each->mainShieldSystem->shieldAmount;
            }
            lookoutsHealth.push_back(left);
        }
    }

    size_t half() const { return allocations.size() / 2; }

    /// What the frames of the second half allocated, the half that the benchmark counts.
    std::int64_t allocatedInTheSecondHalf() const
    {
        return std::accumulate(allocations.begin() + half(), allocations.end(), std::int64_t{0});
    }

    /// The car is still driven at the end of the drive, and not parked or stuck.
    void expectStillDrivenAndMoving() const
    {
        EXPECT_TRUE(car->isBeingDriven);
        EXPECT_GT(car->mainRigidbody->velocity().length(), 3) << "the drive ends parked or stuck";
    }
};

std::int64_t sum(auto begin, auto end)
{
    return std::accumulate(begin, end, std::int64_t{0});
}

}

TEST(SteadyCampaignFrames, TheBenchmarksDriveIsUnderFireInItsSecondHalfWithEveryFirstUseInItsFirst)
{
    // The drive under fire that the benchmark counts.
    TestWorld world;
    const ScriptedDrive drive(world, "drive.txt");
    ASSERT_TRUE(drive.car);
    ASSERT_GT(drive.allocations.size(), 3000u);
    const size_t half = drive.half();
    EXPECT_GE(sum(drive.shots.begin(), drive.shots.begin() + half), 12) << "too few shots in the first half";
    EXPECT_GE(sum(drive.shots.begin() + half, drive.shots.end()), 3)
        << "the second half is not under the lookouts' fire";
    EXPECT_LT(drive.carHealth.back(), drive.carHealth[half]) << "the car is not hit in the second half";
    EXPECT_GT(drive.carHealth.back(), 0);
    drive.expectStillDrivenAndMoving();
    for (const Ref<findObjectivesSystem>& lookout : findAllInScene<findObjectivesSystem>())
        EXPECT_GT(lookout->getComponent<health>()->healthAmount, 0) << "the car ran a lookout down";
    EXPECT_EQ(drive.allocatedInTheSecondHalf(), 0);
}

TEST(SteadyCampaignFrames, TheBenchmarksDriveShowsItsDamageNumbersWithoutAllocatingInItsSecondHalf)
{
    // The same drive as the benchmark plays it, with a number made from its template under the lookout's marker at
    // each hit of the gun post's beam on him, and destroyed when its motion ends.
    TestWorld world;
    const ScriptedDrive drive(world, "drive.txt", true);
    ASSERT_TRUE(drive.car);
    ASSERT_GT(drive.allocations.size(), 3000u);
    int hits = 0;
    for (size_t frame = drive.half(); frame < drive.lookoutsHealth.size(); ++frame)
        if (drive.lookoutsHealth[frame] < drive.lookoutsHealth[frame - 1]) ++hits;
    EXPECT_GE(hits, 5) << "too few hits on the lookouts in the second half, each shown by a number";
    drive.expectStillDrivenAndMoving();
    EXPECT_EQ(drive.allocatedInTheSecondHalf(), 0);
}

TEST(SteadyCampaignFrames, TheBenchmarksCruiseIsOutOfEveryGunsReachAndAllocatesNothingInItsSecondHalf)
{
    // The drive that the benchmark counts as a steady frame of driving: along the level's streets out of the reach
    // of its lookouts and gun posts, so the car is never fired at nor hit.
    TestWorld world;
    const ScriptedDrive drive(world, "cruise.txt");
    ASSERT_TRUE(drive.car);
    ASSERT_GT(drive.allocations.size(), 1200u);
    EXPECT_EQ(sum(drive.shots.begin(), drive.shots.end()), 0) << "a lookout fired at the car";
    EXPECT_EQ(drive.carHealth.back(), drive.carHealth.front()) << "the car was hit";
    drive.expectStillDrivenAndMoving();
    EXPECT_EQ(drive.allocatedInTheSecondHalf(), 0);
}

TEST(SteadyTrainingFrames, TheBenchmarksRifleFireReloadsInBothHalvesAndAllocatesNothingInItsSecond)
{
    // The sustained fire that the benchmark counts, played from its script: each reload drops a magazine, a new object
    // that lies on where it fell, among the cases heaped at the firing line.
    TestWorld world;
    world.loadScene("Training Ground");
    const Ref<playerWeaponsManager> hub = TVN_Utils::findMainPlayerOnScene()->getComponent<playerWeaponsManager>();
    ASSERT_TRUE(hub);
    playerWeaponSystem& rifle = *hub->getWeaponSystemByName("Rifle");

    std::ifstream file(TORVANE_TEST_FOLDER "/../bench/scripts/rifle.txt");
    std::ostringstream text;
    text << file.rdbuf();
    std::ostringstream printed;
    ScriptRunner script(Script::parse(text.str(), "rifle.txt"), printed);
    std::vector<std::int64_t> allocations;
    std::vector<int> reloadsBegun;
    std::vector<int> shots;
    for (script.advance(); !script.isFinished(); script.advance()) {
        const bool wasReloading = rifle.reloading;
        const int loaded = rifle.getWeaponClipSize();
        const AllocationCounter counter;
        world.step();
        allocations.push_back(counter.count());
        reloadsBegun.push_back(!wasReloading && rifle.reloading ? 1 : 0);
        shots.push_back(std::max(0, loaded - rifle.getWeaponClipSize()));
    }
    ASSERT_GT(allocations.size(), 1000u);
    const size_t half = allocations.size() / 2;
    EXPECT_GE(sum(reloadsBegun.begin(), reloadsBegun.begin() + half), 1);
    EXPECT_GE(sum(reloadsBegun.begin() + half, reloadsBegun.end()), 2) << "too few reloads in the counted half";
    EXPECT_GE(sum(shots.begin() + half, shots.end()), 30) << "too few shots in the counted half";
    EXPECT_EQ(sum(allocations.begin() + half, allocations.end()), 0);
}

TEST(SteadyCampaignFrames, WhatALevelsGunsFireIsMadeAsTheLevelComesOn)
{
    // Rounds, flashes and cases come from pools, which would otherwise make each first one at a gun's first shot: a
    // hitch of a few hundred allocations mid-fight or mid-drive, as a lookout first fires at the car.
    size_t checked = 0;
    for (int level = 1; level <= 12; ++level) {
        SCOPED_TRACE(level);
        TestWorld world;
        Preferences::setInt("LevelSelected", level - 1);
        Preferences::setInt("tutorial", 1);
        world.loadScene("AI to hide and get on vehicles Demo");
        world.run(0.5s);
        const Ref<SceneObject> levelGroup = GamePlayManager::Instance->lh->object();
        const Ref<playerWeaponsManager> playersGuns =
            GamePlayManager::Instance->playercontroller->getComponent<playerWeaponsManager>();
        ASSERT_TRUE(playersGuns);
        const auto inLevel = [&](const Component& part) {
            return part.transform()->isChildOf(levelGroup->transform());
        };

        // Every gun owned by the player or by the level's men, waves yet to come included, those that its pickups
        // give the player, and its vehicles' guns.
        List<Ref<SceneObject>> fired;
        const auto note = [&](Ref<SceneObject> prefab) {
            if (prefab && !fired.contains(prefab)) fired.add(prefab);
        };
        const auto noteGun = [&](const playerWeaponSystem& gun) {
            note(gun.weaponProjectile);
            note(gun.weaponSettings.shootParticles);
            note(gun.weaponSettings.shell);
        };
        for (const Ref<playerWeaponSystem>& gun : findAllInScene<playerWeaponSystem>(Inactive::include)) {
            const Ref<IKWeaponSystem> weapon = gun->getIKWeaponSystem();
            const Ref<playerWeaponsManager> owner = gun->getPlayerWeaponsManger();
            if (weapon && weapon->isWeaponEnabled() && owner && (owner == playersGuns || inLevel(*owner)))
                noteGun(*gun);
        }
        for (const Ref<weaponPickup>& pickup : findAllInScene<weaponPickup>(Inactive::include))
            if (inLevel(*pickup))
                if (const Ref<playerWeaponSystem> gun = playersGuns->getWeaponSystemByName(pickup->weaponName))
                    noteGun(*gun);
        for (const Ref<vehicleWeaponSystem>& vehicle : findAllInScene<vehicleWeaponSystem>(Inactive::include)) {
            if (!inLevel(*vehicle)) continue;
            for (const auto& gun : vehicle->weapons) {
                if (!gun->enabled) continue;
                note(gun->projectileToShoot);
                note(gun->muzzleParticles);
                note(gun->shell);
                note(gun->impactParticles);
            }
        }
        checked += fired.size();

        for (const Ref<SceneObject>& prefab : fired) {
            const AllocationCounter allocations;
            const Ref<SceneObject> instance = TVN_PoolingSystem::Spawn(prefab, {0, -500, 0}, Quat::identity);
            TVN_PoolingSystem::Despawn(instance);
            const std::int64_t counted = allocations.count();
            EXPECT_EQ(counted, 0) << prefab->name() << " was not made before play";
        }
    }
    EXPECT_GE(checked, 30) << "too few guns found to tell";
}

TEST(SteadyCampaignFrames, TheWalkableMeshIsBuiltAsALevelWhoseMenWalkComesOn)
{
    // Built when the first of the gang first sets out, it would stop the game for a tenth of a second mid-fight,
    // mid-ride or as the rescue's opening cut-scene hands over to the player.
    for (const int level : {1, 2, 4, 5, 6, 7, 8, 9, 10, 12, 19}) {
        SCOPED_TRACE(level);
        TestWorld world;
        Preferences::setInt("LevelSelected", level - 1);
        Preferences::setInt("tutorial", 1);
        world.loadScene("AI to hide and get on vehicles Demo");
        const Ref<Transform> start = GamePlayManager::Instance->lh->player_pos;
        ASSERT_TRUE(start);
        world.run(0.5s);
        NavHit hit;
        const AllocationCounter allocations;
        const bool found = NavMesh::samplePosition(start->position(), hit, 3);
        const std::int64_t counted = allocations.count();
        EXPECT_TRUE(found);
        EXPECT_EQ(counted, 0) << "the mesh was built only when first asked for";
    }
}

}
