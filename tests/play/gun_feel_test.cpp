// How a gun answers the hands at the shooting range: how far the view turns for the mouse and the stick, at the hip
// and aimed; where a burst leaves the view; and a change of gun pressed straight after a shot.
#include "camera/rig/playerCamera.h"
#include "platform/rendering/Camera.h"
#include "support/PlaySession.h"
#include "support/testing.h"
#include "weapons/firearms/firing/firearm/playerWeaponSystem.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane {

namespace {

constexpr int rangeLot = 7;

class GunFeel : public testing::Test, public PlaySession {
protected:
    GunFeel()
    {
        goTo(rangeLot, {-4.5f, 0, -8});
        user.press(KeyCode::H);
        EXPECT_TRUE(world.runUntil([&] { return drawn(); }, 3s));
        world.run(0.5s);
    }

    Ref<playerWeaponsManager> hub = player->getComponent<playerWeaponsManager>();
    Ref<playerCamera> rig = hub->playerCameraManager;

    std::string current() const { return hub->getCurrentWeaponName(); }
    bool settled() const { return !hub->currentWeaponIsMoving() && !hub->weaponsAreMoving(); }
    bool drawn() const { return hub->isPlayerCarringWeapon() && settled(); }

    void aim()
    {
        ASSERT_TRUE(world.runUntil([&] { return hub->currentIKWeapon->isWeaponHandsOnPositionToAim(); }, 2s));
        user.keyDown(KeyCode::Mouse1);
        ASSERT_TRUE(world.runUntil([&] { return hub->aimingInThirdPerson; }, 2s));
        world.run(0.5s);
    }

    // Pictures for a person to look at, when TORVANE_SCREENSHOTS names a folder.
    static void snap(const std::string& name)
    {
        if (const char* folder = std::getenv("TORVANE_SCREENSHOTS"))
            TestUser::screenshot(std::string(folder) + "/" + name + ".png");
    }

    /// The view's heading and elevation, in degrees.
    static Vec2 view()
    {
        const Vec3 forward = Camera::main()->transform()->forward();
        return Vec2(Math::atan2(forward.x, forward.z) * Math::radToDeg,
                    Math::asin(Math::clamp(forward.y, -1.0f, 1.0f)) * Math::radToDeg);
    }

    /// Degrees that the view turns for the hands' move, across and up.
    Vec2 turnFor(const std::function<void()>& move)
    {
        const Vec2 before = view();
        move();
        world.run(0.6s);
        const Vec2 after = view();
        return Vec2(Math::abs(Math::deltaAngle(before.x, after.x)), Math::abs(after.y - before.y));
    }
};

}

// Aiming is finer than the hip, by the mouse and by a gamepad's stick alike: the same move turns the view less.
TEST_F(GunFeel, AimingTurnsTheViewLessThanTheHipForTheSameMove)
{
    const auto byMouse = [&] {
        for (int step = 0; step < 10; ++step) {
            user.moveMouseBy({10, 6});
            world.step();
        }
    };
    const auto byStick = [&] {
        user.moveRightStick({0.8f, 0.5f});
        world.run(0.25s);
        user.moveRightStick({0, 0});
    };
    user.plugInGamepad();
    world.run(0.6s);
    for (const auto& [device, move] : {std::pair{"mouse", std::function<void()>(byMouse)}, {"stick", byStick}}) {
        SCOPED_TRACE(device);
        user.keyUp(KeyCode::Mouse1);
        ASSERT_TRUE(world.runUntil([&] { return !hub->aimingInThirdPerson && settled(); }, 2s));
        world.run(0.5s);
        const Vec2 atTheHip = turnFor(move);
        aim();
        const Vec2 aimed = turnFor(move);
        EXPECT_GT(atTheHip.x, 1) << "the view did not turn at all";
        EXPECT_LT(aimed.x, atTheHip.x * 0.8f) << "across: " << aimed.x << " aimed, " << atTheHip.x << " at the hip";
        EXPECT_LT(aimed.y, atTheHip.y * 0.8f) << "up: " << aimed.y << " aimed, " << atTheHip.y << " at the hip";
    }
    user.keyUp(KeyCode::Mouse1);
    EXPECT_TRUE(world.takeFaults().empty());
}

// A shot kicks the gun and shakes the view, and the view is where it was aimed once the burst is over: eight rounds of
// the pistol, aimed, took it from 7 degrees down to under 1. (The rifle's long burst is held in firearms_test.cpp.)
TEST_F(GunFeel, ABurstLeavesTheViewWhereItWasAimed)
{
    aim();
    const float pitch = view().y;
    snap("pistol_before_burst");
    for (int shot = 0; shot < 8; ++shot) {
        user.press(KeyCode::Mouse0);
        world.run(0.25s);
    }
    world.run(1s);
    snap("pistol_after_burst");
    EXPECT_NEAR(view().y, pitch, 0.6f) << "the pistol's kicks stayed in the view";
    EXPECT_TRUE(world.takeFaults().empty());
}

// The number of another gun pressed after shooting, from the hip or aimed, changes to it, while the shot's aim is still
// up as when the gun has come down from it. (In the tenth of a second or so in which the gun moves down from the aim,
// the bar takes no press at all.)
TEST_F(GunFeel, AChangeOfGunPressedJustAfterShootingChangesIt)
{
    for (const bool aimed : {false, true}) {
        for (const float after : {0.2f, 0.5f, 0.9f, 1.2f}) {
            SCOPED_TRACE(fmt::format("{}, {} s after the shot", aimed ? "aimed" : "from the hip", after));
            if (current() != "Pistol") user.press(KeyCode::Alpha1);
            ASSERT_TRUE(world.runUntil([&] { return current() == "Pistol" && drawn(); }, 4s)) << current();
            world.run(0.6s);
            if (aimed) aim();
            user.press(KeyCode::Mouse0);
            world.run(0.1s);
            user.keyUp(KeyCode::Mouse1);
            world.run(std::chrono::duration<float>(after));
            user.press(KeyCode::Alpha2);
            EXPECT_TRUE(world.runUntil([&] { return current() == "Rifle" && drawn(); }, 4s)) << current();
            world.run(0.5s);
        }
    }
    EXPECT_TRUE(world.takeFaults().empty());
}

}
