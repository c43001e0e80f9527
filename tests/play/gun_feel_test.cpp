// How a gun answers the hands at the shooting range: a change of gun pressed straight after a shot.
#include "camera/rig/playerCamera.h"
#include "platform/rendering/Camera.h"
#include "support/PlaySession.h"
#include "support/testing.h"
#include "weapons/firearms/firing/playerWeaponSystem.h"
#include "weapons/firearms/hub/playerWeaponsManager.h"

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
