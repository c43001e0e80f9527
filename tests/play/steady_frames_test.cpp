// Frames that a player sees for minutes on end allocate nothing once they are under way: sustained fire and driving,
// in the Training Ground and past the campaign's lookouts.
#include "game/GamePlayManager.h"
#include "game/LevelHandler.h"
#include "platform/app/AllocationCounter.h"
#include "support/PlaySession.h"
#include "support/testing.h"
#include "vehicles/hub/vehicleHUDManager.h"
#include "weapons/firearms/firing/playerWeaponSystem.h"
#include "weapons/firearms/hub/playerWeaponsManager.h"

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
    const Ref<Transform> door = car->transform()->find("Seat Actions/Driver Get In");
    const Vec3 outside = door->position() - car->transform()->right() * 0.8f;
    const Quat facing = Quat::lookRotation(car->transform()->right(), Vec3::up);
    player->playerTransform->setPose(outside, facing);
    player->playerCameraTransform->setPose(outside, facing);
    player->setPlayerVelocityToZero();
    world.run(0.3s);
    user.press(KeyCode::E);
    ASSERT_TRUE(world.runUntil([&] { return car->isBeingDriven; }, 6s));

    // Away, until the engine's sounds have all been heard and the wheels have rolled for a while.
    user.keyDown(KeyCode::W);
    world.run(2s);
    const AllocationCounter allocations;
    world.run(1.5s);
    const std::int64_t counted = allocations.count();
    EXPECT_GT(car->mainRigidbody->velocity().length(), 3);
    EXPECT_EQ(counted, 0);
}

TEST(SteadyCampaignFrames, DrivingPastTheLookoutsAllocatesNothing)
{
    // The ninth level starts at the wheel, at the east end of the avenue, and its two gunmen watch the road west.
    TestWorld world;
    TestUser user(world);
    Preferences::setInt("LevelSelected", 8);
    Preferences::setInt("tutorial", 1);
    world.loadScene("AI to hide and get on vehicles Demo");
    const Ref<vehicleHUDManager> car = GamePlayManager::Instance->lh->vhm;
    ASSERT_TRUE(car);
    ASSERT_TRUE(world.runUntil([&] { return car->isBeingDriven; }, 8s));
    world.run(3s);

    // Away up the avenue, with a moment off the pedal, past the first lookout and on towards the second, as the
    // benchmark drives it; the count starts once the sounds of the engine have all been heard.
    user.keyDown(KeyCode::W);
    world.run(2s);
    const AllocationCounter allocations;
    world.run(1s);
    user.keyUp(KeyCode::W);
    world.run(1s);
    user.keyDown(KeyCode::W);
    world.run(4s);
    const std::int64_t counted = allocations.count();
    EXPECT_LT(car->transform()->position().x, 20) << "the car is not yet past the first lookout";
    EXPECT_EQ(counted, 0);
}

}
