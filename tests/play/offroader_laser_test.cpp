// The off-roader's laser, by real input: changed to from the machine gun, its beam runs along the view to the target
// and burns it at its rate while the button is held; let go, or with the clip run dry, it goes off. With the keyboard
// and mouse, with a gamepad and with a finger.
#include "damage/health/health.h"
#include "support/PlaySession.h"
#include "support/testing.h"
#include "vehicles/manager/vehicleHUDManager.h"
#include "vehicles/weapons/vehicleLaser.h"
#include "vehicles/weapons/vehicleWeaponSystem.h"

namespace Torvane {

namespace {

// Runs one laser scenario three times, once for each input device, entirely through simulated
// input once the driver is seated. The fixture picks the device from the test parameter:
// nextWeapon and holdFire each switch on it, while turnViewTo drags a finger for touch and moves
// the mouse for the other two. The test body seats the player, changes weapon, aims, then holds
// and releases fire, comparing the target's health and the clip before and after each phase. The
// order matters, since every phase starts from the weapon, aim and clip the one before left.
enum class Hands { keyboard, gamepad, touch };

std::string nameOf(const testing::TestParamInfo<Hands>& info)
{
    switch (info.param) {
    case Hands::keyboard: return "KeyboardAndMouse";
    case Hands::gamepad: return "Gamepad";
    case Hands::touch: return "Touch";
    }
    return "";
}

// Degrees about the vertical axis, zero along +z and growing toward +x: {1, 0, 0} gives 90.
float headingOf(Vec3 direction)
{
    return Math::atan2(direction.x, direction.z) * Math::radToDeg;
}

// The clamp keeps asin in its domain when rounding leaves a normalized y just over 1, which would
// otherwise give NaN.
float pitchOf(Vec3 direction)
{
    return Math::asin(Math::clamp(direction.normalized().y, -1.0f, 1.0f)) * Math::radToDeg;
}

class PlayOffRoaderLaser : public testing::TestWithParam<Hands>, public PlaySession {
protected:
    PlayOffRoaderLaser() : PlaySession(60, GetParam() == Hands::touch) {}

    // These initialise in declaration order, after the PlaySession base, so offRoader has to stay
    // first: the three below it are looked up through it.
    Ref<SceneObject> offRoader = findObject("Off-Roader");
    Ref<vehicleHUDManager> hub = offRoader->getComponent<vehicleHUDManager>();
    Ref<vehicleWeaponSystem> gun = offRoader->getComponent<vehicleWeaponSystem>();
    Ref<vehicleLaser> beam = offRoader->getComponentInChildren<vehicleLaser>(Inactive::include);

    // Seats the player by calling the hub directly, not by the use key, so this step is the same
    // for every device. It waits for the weapons as well as the driving, because the test reads
    // the current weapon straight after.
    void getIn()
    {
        const Vec3 beside = offRoader->transform()->transformPoint({-1.9f, 0, 0.2f});
        const Quat facing = Quat::lookRotation(offRoader->transform()->position() - beside);
        player->playerTransform->setPose(beside, facing);
        player->playerCameraTransform->setPose(beside, facing);
        player->setPlayerVelocityToZero();
        world.run(0.5s);
        hub->currentPassenger = player->object();
        hub->activateDevice();
        ASSERT_TRUE(world.runUntil([&] { return hub->isBeingDriven && gun->weaponsActivate; }, 4s));
        world.run(0.5s);
    }

    /// Turns the vehicle's view, with the mouse or a finger slid on the screen's right, until it rests on the point.
    bool turnViewTo(Vec3 point)
    {
        const bool touch = GetParam() == Hands::touch;
        const Vec2 rest = Vec2(Screen::size()) * Vec2(0.65f, 0.55f);
        Vec2 finger = rest;
        if (touch) user.fingerDown(3, rest);
        bool there = false;
        for (int attempt = 0; attempt < 400 && !there; attempt++) {
            const Ref<Transform> eye = gun->mainCameraTransform;
            if (!eye) break;
            const Vec3 wanted = point - eye->position();
            // deltaAngle takes the short way round: from 179 to -179 degrees is a turn of 2, not
            // -358.
            const float yaw = Math::deltaAngle(headingOf(eye->forward()), headingOf(wanted));
            const float pitch = pitchOf(wanted) - pitchOf(eye->forward());
            // Fine: the dummy is 67 m off, and half a metre wide.
            there = Math::abs(yaw) < 0.12f && Math::abs(pitch) < 0.12f;
            if (there) break;
            // Each pass corrects in proportion to the error, up to 20 a pass: 10 degrees off moves
            // 15, while 40 degrees off would be 60 and is cut to 20.
            const Vec2 by{Math::clamp(yaw * 1.5f, -20.0f, 20.0f), Math::clamp(pitch * 1.5f, -20.0f, 20.0f)};
            if (touch) {
                // A long turn is made of several drags. Past 120 from the start the finger lifts,
                // and the step between lets the release register before it lands again at the rest
                // point.
                if (Vec2::distance(finger, rest) > 120) {
                    user.fingerUp(3);
                    world.step();
                    finger = rest;
                    user.fingerDown(3, rest);
                }
                finger += by;
                user.fingerMove(3, finger);
            } else {
                user.moveMouseBy(by);
            }
            world.run(0.05s);
        }
        if (touch) user.fingerUp(3);
        return there;
    }

    void nextWeapon()
    {
        switch (GetParam()) {
        case Hands::keyboard: user.press(KeyCode::Q); break;
        case Hands::gamepad:
            // The axis goes back to zero after two steps, so this is one press and not a held
            // direction.
            user.moveAxis(GamepadAxis::DPadX, 1);
            world.step(2);
            user.moveAxis(GamepadAxis::DPadX, 0);
            break;
        case Hands::touch: {
            // A swipe to the left across the weapon panel.
            const Vec2 panel = TestUser::centreOf("Vehicle Ammo Panel");
            user.fingerDown(0, panel);
            // Eight moves of 15, one a frame, carry the finger 120 to the left as a gradual slide,
            // not a single leap.
            for (int step = 1; step <= 8; step++) {
                user.fingerMove(0, panel - Vec2(15.0f * step, 0));
                world.step();
            }
            user.fingerUp(0);
            break;
        }
        }
        world.step(3);
    }

    // Fire stays down until the matching call with false. Touch uses finger 1, apart from the
    // view's finger 3, so firing and turning can overlap.
    void holdFire(bool down)
    {
        switch (GetParam()) {
        case Hands::keyboard:
            if (down)
                user.keyDown(KeyCode::Mouse0);
            else
                user.keyUp(KeyCode::Mouse0);
            break;
        case Hands::gamepad: user.moveAxis(GamepadAxis::RightTrigger, down ? 1 : 0); break;
        case Hands::touch:
            if (down)
                user.fingerDown(1, TestUser::centreOf("Vehicle/Vehicle Shoot"));
            else
                user.fingerUp(1);
            break;
        }
    }
};

}

TEST_P(PlayOffRoaderLaser, TheBeamBurnsAlongTheViewWhileHeldAndGoesOffOnReleaseAndWhenDry)
{
    if (GetParam() == Hands::gamepad) user.plugInGamepad();
    ASSERT_TRUE(beam);
    getIn();
    EXPECT_FALSE(beam->laserActive);
    EXPECT_FALSE(beam->lRenderer->enabled()) << "no beam before it fires";

    ASSERT_EQ(gun->getCurrentWeaponName(), "Machine Gun");
    nextWeapon();
    ASSERT_EQ(gun->getCurrentWeaponName(), "Laser");

    const Ref<health> target = findObject("West Target")->getComponent<health>();
    // With regeneration off, a drop in health measures the burning alone.
    target->regenerateHealth = false;
    const Vec3 aimPoint = target->transform()->position() + Vec3{0, 1.1f, 0};
    ASSERT_TRUE(turnViewTo(aimPoint));
    world.run(0.8s);
    // A second pass corrects any drift during the wait, and returns at once if the view is still
    // within 0.12 degrees.
    ASSERT_TRUE(turnViewTo(aimPoint)) << "still on it";

    const float full = target->healthAmount;
    const int clip = gun->currentWeapon->clipSize;
    holdFire(true);
    world.run(1s);
    EXPECT_TRUE(beam->laserActive);
    EXPECT_TRUE(beam->lRenderer->enabled());
    EXPECT_EQ(beam->currentDriver, player->object()) << "the driver's damage";
    EXPECT_LT(Vec3::distance(beam->laserPosition, aimPoint), 1)
        << "the beam ends on the target; it ends at " << toText(beam->laserPosition) << " on "
        << (beam->hit.collider ? beam->hit.collider->object()->name() : "nothing") << ", from "
        << toText(beam->transform()->position()) << ", width " << beam->lRenderer->startWidth << ", the view at "
        << toText(gun->mainCameraTransform->position()) << " beam camera "
        << toText(beam->mainCameraTransform->position());
    EXPECT_TRUE(beam->hitParticles->activeSelf());
    // At 0.2 s a hit of 3.6, the first at once: five or six hits in the second.
    const float burnt = full - target->healthAmount;
    // Five hits make 18 and six make 21.6; whether the sixth falls inside the second depends on
    // frame timing. The 0.01 allows for float rounding.
    EXPECT_GE(burnt, 5 * 3.6f - 0.01f);
    EXPECT_LE(burnt, 6 * 3.6f + 0.01f);
    EXPECT_LT(gun->currentWeapon->clipSize, clip) << "the beam spends the clip";
    TestUser::screenshot("build/offroader_laser_" + nameOf({GetParam(), 0}) + ".png");
    // Fire is still held through the change of view and back, so this detour also spends the clip,
    // and the laserActive check needs some of it left.
    if (GetParam() == Hands::keyboard) {
        // From the driver's seat, beside the gun, the beam is seen running out to the target.
        user.press(KeyCode::V);
        world.run(0.8s);
        ASSERT_TRUE(turnViewTo(aimPoint));
        world.run(0.3s);
        EXPECT_TRUE(beam->laserActive);
        TestUser::screenshot("build/offroader_laser_near_view.png");
        user.press(KeyCode::V);
        world.run(0.8s);
        ASSERT_TRUE(turnViewTo(aimPoint));
    }

    // Let go, it is off, and burns nothing.
    holdFire(false);
    world.step(2);
    EXPECT_FALSE(beam->laserActive);
    EXPECT_FALSE(beam->lRenderer->enabled());
    EXPECT_FALSE(beam->hitParticles->activeSelf());
    const float after = target->healthAmount;
    // Three burn intervals of 0.2 s, so a beam still burning would show in the health.
    world.run(0.6s);
    EXPECT_FLOAT_EQ(target->healthAmount, after);

    // Held on, it runs the clip dry and goes off as the reload starts.
    target->healthAmount = full;
    holdFire(true);
    ASSERT_TRUE(world.runUntil([&] { return gun->reloading; }, 5s));
    EXPECT_EQ(gun->currentWeapon->clipSize, 0);
    EXPECT_FALSE(beam->laserActive) << "dry, the beam is off though the button is held";
    const float dry = target->healthAmount;
    world.run(0.6s);
    EXPECT_FLOAT_EQ(target->healthAmount, dry);
    // Released before the reload ends; a button still down could fire again and take the clip
    // below the 30 expected next.
    holdFire(false);
    ASSERT_TRUE(world.runUntil([&] { return !gun->reloading; }, 4s));
    EXPECT_EQ(gun->currentWeapon->clipSize, 30);
    EXPECT_TRUE(world.takeFaults().empty());
}

INSTANTIATE_TEST_SUITE_P(ByEveryHand, PlayOffRoaderLaser,
                         testing::Values(Hands::keyboard, Hands::gamepad, Hands::touch), nameOf);

}
