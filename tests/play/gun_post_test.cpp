// Field 6 of "Training Ground": the gun post manned, swung round, fired at the dummies, its settings panel's near view
// switched, and left; and the field roller ridden round and left; by keyboard and mouse, by gamepad and by finger.
#include "camera/vehicle/vehicleCameraController.h"
#include "damage/health/health.h"
#include "platform/app/AllocationCounter.h"
#include "platform/input/Screen.h"
#include "platform/scene/search.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/controls/Toggle.h"
#include "play/campaign/crowding.h"
#include "support/HeldTouchButtons.h"
#include "support/PlaySession.h"
#include "support/testing.h"
#include "vehicles/manager/vehicleHUDManager.h"
#include "vehicles/panels/vehicleInterface.h"
#include "vehicles/seats/IKDrivingSystem.h"
#include "vehicles/seats/TVNSimpleRiderSystem.h"
#include "vehicles/turret/turretController.h"

namespace Torvane {
namespace {

void snap(const std::string& name)
{
    if (const char* folder = std::getenv("TORVANE_SCREENSHOTS"))
        TestUser::screenshot(std::string(folder) + "/" + name + ".png");
}

/// How the gunner plays: the buttons that get in and out, swing the gun, fire, and flip the near view.
struct Gunner {
    std::function<void()> use;
    std::function<void(float)> swing;  ///< Held until the next call; -1 left to 1 right.
    std::function<void(float)> look;  ///< The view turned across, held until the next call; -1 left to 1 right.
    std::function<void(bool)> fire;
    std::function<void()> nearView;
};

class FieldSix : public PlaySession {
protected:
    explicit FieldSix(bool phone = false) : PlaySession(60, phone)
    {
        hub = findObject("Fields/Field 6/Shielded Gun Post")->getComponent<vehicleHUDManager>();
        turret = hub->mainVehicleController.as<turretController>();
        panel = hub->transform()->find("Settings Panel")->object()->getComponent<vehicleInterface>();
        roller = findObject("Fields/Field 6/Field Roller")->getComponent<TVNSimpleRiderSystem>();
    }

    Ref<vehicleHUDManager> hub;
    Ref<turretController> turret;
    Ref<vehicleInterface> panel;
    Ref<TVNSimpleRiderSystem> roller;

    float dummyHealth(const char* name) const
    {
        return findObject(std::string("Fields/Field 6/") + name)->getComponent<health>()->healthAmount;
    }

    /// The height at which the middle of the screen passes the middle dummy's post.
    float heightLookedAt() const
    {
        const Ref<Transform> view = Camera::main()->transform();
        const Vec3 ahead = view->forward();
        const Vec3 toDummy =
            findObject("Fields/Field 6/Gun Post Middle Dummy")->transform()->position() - view->position();
        const float along = (toDummy.x * ahead.x + toDummy.z * ahead.z) / (ahead.x * ahead.x + ahead.z * ahead.z);
        return view->position().y + ahead.y * along;
    }

    /// Degrees from the middle of the screen to the middle dummy, across, positive to the right.
    float degreesToTheDummy() const
    {
        const Ref<Transform> view = Camera::main()->transform();
        const Vec3 toDummy =
            findObject("Fields/Field 6/Gun Post Middle Dummy")->transform()->position() - view->position();
        return Vec3::signedAngle(Vec3(view->forward().x, 0, view->forward().z), Vec3(toDummy.x, 0, toDummy.z),
                                 Vec3::up);
    }

    /// Turns the view across, and the gun after it, until the middle of the screen is on the middle dummy.
    void lookAtTheDummy(const Gunner& gunner)
    {
        for (int frame = 0; frame < 120 && Math::abs(degreesToTheDummy()) > 0.5f; ++frame) {
            gunner.look(degreesToTheDummy() > 0 ? 1 : -1);
            world.step();
        }
        gunner.look(0);
        world.run(0.5s);
    }

    void manTheGun(const Gunner& gunner, const std::string& shots)
    {
        // From the lane, the field's signs and the two stations through its gap.
        goTo("Fields/Field 6", {-19, 0, 0}, 90);
        world.run(0.5s);
        snap(shots + "_from_the_lane");
        goTo("Fields/Field 6", {-10.5f, 0, -4}, 90);
        world.run(0.5s);
        snap(shots + "_approach");
        gunner.use();
        ASSERT_TRUE(world.runUntil([&] { return hub->isBeingDriven; }, 4s));
        world.run(0.5s);
        EXPECT_TRUE(turret->driving);
        EXPECT_TRUE(panel->interfaceEnabled) << "the settings panel shows while it is manned";
        // The vehicle panel shows what a post has: its health and its gun, and no speed, boost or fuel.
        EXPECT_TRUE(findObject("Vehicle Health Row")->activeInHierarchy());
        for (const char* row : {"Vehicle Speed Row", "Vehicle Boost Row", "Vehicle Fuel Row"})
            EXPECT_FALSE(findObject(row, Inactive::include)->activeInHierarchy()) << row << " shows on a gun post";

        // Swing it right onto the middle dummy and beyond, then back.
        gunner.swing(1);
        world.run(0.6s);
        gunner.swing(0);
        EXPECT_LT(turret->lookAngle, -20);
        gunner.swing(-1);
        world.run(0.6s);
        gunner.swing(0);
        world.run(0.5s);
        snap(shots + "_swung");

        // Aimed straight down the field by its limit-free middle, and the view's middle put on the middle dummy without
        // tilting it, it fires at him: at rest the view looks level from over the gunner's right shoulder, at a
        // standing man's chest across the field.
        lookAtTheDummy(gunner);
        EXPECT_NEAR(degreesToTheDummy(), 0, 1);
        EXPECT_GT(heightLookedAt(), 1.2f) << "the view at rest looks lower than a standing man's chest";
        EXPECT_LT(heightLookedAt(), 1.6f) << "the view at rest looks over a standing man's shoulders";
        const float before = dummyHealth("Gun Post Middle Dummy") + dummyHealth("Gun Post Near Dummy") +
                             dummyHealth("Gun Post Far Dummy");
        gunner.fire(true);
        world.run(1.5s);
        gunner.fire(false);
        snap(shots + "_firing");
        world.run(0.2s);
        const float after = dummyHealth("Gun Post Middle Dummy") + dummyHealth("Gun Post Near Dummy") +
                            dummyHealth("Gun Post Far Dummy");
        EXPECT_LT(after, before) << "its rounds strike the dummies across the field";

        // The settings panel's near view, on and, as the gunner leaves, off again.
        gunner.nearView();
        world.run(0.3s);
        EXPECT_TRUE(panel->interfaceElementList[0]->currentBoolValue);
        EXPECT_TRUE(hub->vehicleCameraManager->usingZoomOn);
        snap(shots + "_near_view");

        gunner.use();
        ASSERT_TRUE(world.runUntil([&] { return !hub->isBeingDriven; }, 4s));
        world.run(0.5s);
        EXPECT_FALSE(panel->interfaceEnabled);
        EXPECT_FALSE(panel->interfaceElementList[0]->currentBoolValue) << "leaving turns the near view off";
        EXPECT_TRUE(player->isPlayerOnGround());
        EXPECT_NEAR(Quat::angle(turret->vehicleParts.chassis->transform()->localRotation(), Quat::identity), 0, 1)
            << "back at rest";
        EXPECT_TRUE(world.takeFaults().empty());
    }

    /// `leave` is `use` unless a phone shows a button of its own for giving the roller back.
    void rideTheRoller(const std::function<void()>& use, const std::function<void(Vec2)>& roll,
                       const std::string& shots, std::function<void()> leave = nullptr)
    {
        goTo("Fields/Field 6", {-10, 0, 8}, 90);
        world.run(0.5s);
        const Vec3 standing = player->transform()->position();
        snap(shots + "_approach");
        use();
        ASSERT_TRUE(world.runUntil([&] { return roller->isBeingDriven; }, 3s));
        world.run(1.5s);
        const Vec3 from = roller->transform()->position();
        roll({0, 1});
        world.run(2.5s);
        roll({1, 0});
        world.run(1.5s);
        roll({0, 0});
        snap(shots + "_riding");
        EXPECT_GT(Vec3::distance(roller->transform()->position(), from), 3) << "it rolls round the field";
        (leave ? leave : use)();
        ASSERT_TRUE(world.runUntil([&] { return !roller->isBeingDriven; }, 3s));
        world.run(1.5s);
        EXPECT_LT(Vec3::distance(player->transform()->position(), standing), 1.5f) << "he stands where he was";
        EXPECT_TRUE(world.takeFaults().empty());
    }
};

class FieldSixByKeyboard : public testing::Test, public FieldSix {};

TEST_F(FieldSixByKeyboard, TheGunPostIsMannedSwungFiredAndLeft)
{
    const Gunner keys{
        .use = [this] { user.press(KeyCode::E); },
        .swing =
            [this](float value) {
                user.keyUp(KeyCode::A);
                user.keyUp(KeyCode::D);
                if (value < 0) user.keyDown(KeyCode::A);
                if (value > 0) user.keyDown(KeyCode::D);
            },
        .look =
            [this](float value) {
                user.moveMouseBy({4 * value, 0});
            },
        .fire = [this](bool down) { down ? user.keyDown(KeyCode::Mouse0) : user.keyUp(KeyCode::Mouse0); },
        .nearView = [this] { user.press(KeyCode::LeftArrow); },
    };
    manTheGun(keys, "gun_post_keyboard");
}

TEST_F(FieldSixByKeyboard, TheMouseSwingsTheGunAfterTheView)
{
    goTo("Fields/Field 6", {-10.5f, 0, -4}, 90);
    world.run(0.5s);
    user.press(KeyCode::E);
    ASSERT_TRUE(world.runUntil([&] { return hub->isBeingDriven; }, 4s));
    world.run(0.5s);
    for (int i = 0; i < 20; i++) {
        user.moveMouseBy({20, 0});
        world.step();
    }
    world.run(1s);
    EXPECT_LT(turret->lookAngle, -10) << "the view to the right swings the gun right";
}

// The settings panel lies on the post's own canvas, under the HUD: as the view swings right, the dummies' bars cross
// it going left, and each goes for as long as it meets the panel rather than being drawn over it.
TEST_F(FieldSixByKeyboard, TheDummiesBarsGoWhereTheyWouldLieOverTheSettingsPanel)
{
    goTo("Fields/Field 6", {-10.5f, 0, -4}, 90);
    world.run(0.5s);
    user.press(KeyCode::E);
    ASSERT_TRUE(world.runUntil([&] { return hub->isBeingDriven; }, 4s));
    world.run(0.5s);
    const Ref<SceneObject> frame = panel->interfaceCanvas->transform()->find("Frame")->object();
    ASSERT_TRUE(frame->activeInHierarchy());
    const Ref<SceneObject> bars = findObject("Player 1/HUD/Dynamic Elements/Health Bars");
    ASSERT_TRUE(bars);
    int shown = 0, hidden = 0;
    for (int frameCount = 0; frameCount < 90; ++frameCount) {
        user.moveMouseBy({6, 0});
        world.step();
        const campaign::Box square = campaign::boxOf(frame);
        for (const Ref<Transform>& bar : bars->transform()->children()) {
            if (!bar->object()->activeInHierarchy()) continue;
            const Ref<CanvasGroup> group = bar->object()->getComponent<CanvasGroup>();
            if (group && group->alpha() == 0) {
                ++hidden;
                continue;
            }
            ++shown;
            ASSERT_FALSE(campaign::boxOf(bar->object()).overlaps(square))
                << bar->object()->name() << " over the settings panel, " << frameCount << " frames into the swing";
        }
        if (frameCount == 45) snap("gun_post_bars_by_the_settings");
    }
    EXPECT_GT(shown, 30) << "the bars hardly showed";
    EXPECT_GT(hidden, 5) << "no bar came to the panel: the swing did not bring them there";
    // Off the post, nothing of the panel hides them.
    user.press(KeyCode::E);
    ASSERT_TRUE(world.runUntil([&] { return !hub->isBeingDriven; }, 4s));
}

TEST_F(FieldSixByKeyboard, InFirstPersonTheGunnerSwingsAndFiresFromHisSeat)
{
    goTo("Fields/Field 6", {-10.5f, 0, -4}, 90);
    world.run(0.5s);
    user.press(KeyCode::E);
    ASSERT_TRUE(world.runUntil([&] { return hub->isBeingDriven; }, 4s));
    world.run(0.5s);
    user.press(KeyCode::V);
    world.run(0.5s);
    EXPECT_EQ(hub->vehicleCameraManager->currentStateName, "First Person");
    user.keyDown(KeyCode::D);
    world.run(0.4s);
    user.keyUp(KeyCode::D);
    EXPECT_LT(turret->lookAngle, -10);
    user.keyDown(KeyCode::A);
    world.run(0.4s);
    user.keyUp(KeyCode::A);
    world.run(0.5s);
    const float before = dummyHealth("Gun Post Middle Dummy");
    user.keyDown(KeyCode::Mouse0);
    world.run(1s);
    user.keyUp(KeyCode::Mouse0);
    snap("gun_post_first_person");
    EXPECT_LT(dummyHealth("Gun Post Middle Dummy"), before) << "aimed down the field, it hits the dummy ahead";
    user.press(KeyCode::V);
    world.run(0.3s);
    user.press(KeyCode::E);
    ASSERT_TRUE(world.runUntil([&] { return !hub->isBeingDriven; }, 4s));
    EXPECT_TRUE(world.takeFaults().empty());
}

TEST_F(FieldSixByKeyboard, ASteadyFrameOfSwingingTheGunAllocatesNothing)
{
    goTo("Fields/Field 6", {-10.5f, 0, -4}, 90);
    world.run(0.5s);
    user.press(KeyCode::E);
    ASSERT_TRUE(world.runUntil([&] { return hub->isBeingDriven; }, 4s));
    user.keyDown(KeyCode::D);
    world.run(0.5s);

    const AllocationCounter allocations;
    world.step(30);
    EXPECT_EQ(allocations.count(), 0);
    user.keyUp(KeyCode::D);
}

TEST_F(FieldSixByKeyboard, ASteadyFrameOfRidingTheRollerAllocatesNothing)
{
    goTo("Fields/Field 6", {-10, 0, 8}, 90);
    world.run(0.5s);
    user.press(KeyCode::E);
    ASSERT_TRUE(world.runUntil([&] { return roller->isBeingDriven; }, 3s));
    world.run(1.5s);
    user.keyDown(KeyCode::W);
    world.run(1s);

    const Vec3 from = roller->transform()->position();
    const AllocationCounter allocations;
    world.step(30);
    EXPECT_EQ(allocations.count(), 0);
    EXPECT_GT(Vec3::distance(roller->transform()->position(), from), 0.3f) << "it rolls on meanwhile";
    user.keyUp(KeyCode::W);
}

TEST_F(FieldSixByKeyboard, TheRollerIsRiddenRoundTheField)
{
    rideTheRoller([this] { user.press(KeyCode::E); },
                  [this](Vec2 value) {
                      for (const KeyCode key : {KeyCode::W, KeyCode::A, KeyCode::S, KeyCode::D}) user.keyUp(key);
                      if (value.y > 0) user.keyDown(KeyCode::W);
                      if (value.x > 0) user.keyDown(KeyCode::D);
                  },
                  "roller_keyboard");
}

class FieldSixByGamepad : public testing::Test, public FieldSix {};

TEST_F(FieldSixByGamepad, TheGunPostIsMannedSwungFiredAndLeftAndTheRollerRidden)
{
    user.plugInGamepad();
    world.run(0.3s);
    const Gunner pad{
        .use = [this] { user.press(GamepadButton::Y); },
        .swing =
            [this](float value) {
                user.moveLeftStick({value, 0});
            },
        .look =
            [this](float value) {
                user.moveRightStick({0.3f * value, 0});
            },
        .fire = [this](bool down) { user.moveAxis(GamepadAxis::RightTrigger, down ? 1 : 0); },
        .nearView = [this] { user.press(GamepadButton::RightStickClick); },
    };
    manTheGun(pad, "gun_post_gamepad");
    rideTheRoller([this] { user.press(GamepadButton::Y); }, [this](Vec2 value) { user.moveLeftStick(value); },
                  "roller_gamepad");
}

class FieldSixByTouch : public testing::Test, public FieldSix {
protected:
    FieldSixByTouch() : FieldSix(true) {}
};

TEST_F(FieldSixByTouch, TheGunPostIsMannedSwungFiredAndLeftAndTheRollerRiddenByFinger)
{
    const Vec2 thumb{Screen::width() * 0.15f, Screen::height() * 0.3f};
    bool thumbDown = false;
    const auto stick = [&](Vec2 value) {
        if (!thumbDown) {
            user.fingerDown(0, thumb);
            thumbDown = true;
        }
        user.fingerMove(0, thumb + value * 80);
        if (value == Vec2::zero) {
            user.fingerUp(0);
            thumbDown = false;
        }
    };
    // A second finger drags the view on the screen's right, clear of the buttons; it lands in one frame and moves in
    // the next, as it does on glass.
    const Vec2 look{Screen::width() * 0.6f, Screen::height() * 0.75f};
    std::optional<float> dragged;  // How far across the finger is, while it is on the glass.
    const auto drag = [&](float value) {
        if (value == 0) {
            if (dragged) user.fingerUp(2);
            dragged.reset();
        } else if (!dragged) {
            user.fingerDown(2, look);
            dragged = 0;
        } else {
            *dragged += 3 * value;
            user.fingerMove(2, look + Vec2{*dragged, 0});
        }
    };
    const Gunner finger{
        .use = [this] { user.click("Touch Buttons/General/Use"); },
        .swing =
            [&](float value) {
                stick({value, 0});
            },
        .look = drag,
        .fire =
            [this](bool down) {
                if (down)
                    user.fingerDown(1, TestUser::centreOf("Touch Buttons/Vehicle/Vehicle Shoot"));
                else
                    user.fingerUp(1);
            },
        .nearView = [this] { user.click("Fields/Field 6/Shielded Gun Post/Settings Panel/Canvas/Frame/Near View"); },
    };
    manTheGun(finger, "gun_post_touch");
    rideTheRoller([this] { user.click("Touch Buttons/General/Use"); }, stick, "roller_touch",
                  [this] { user.click("Touch Buttons/General/Activate Devices"); });
}

}

// A post never moves and has no engine: a phone's driving buttons that would do nothing there, Boost, Brake and Engine,
// are not shown while it is manned, and are back for the next vehicle once the gunner has left it.
TEST_F(FieldSixByTouch, TheGunPostShowsNoButtonThatDoesNothingThere)
{
    const std::vector<std::string> idle = {"Touch Buttons/Vehicle/Boost", "Touch Buttons/Vehicle/Brake",
                                           "Touch Buttons/Vehicle/Engine"};
    const auto shown = [](const std::string& path) { return findObject(path, Inactive::include)->activeInHierarchy(); };
    goTo("Fields/Field 6", {-10.5f, 0, -4}, 90);
    world.run(0.5s);
    user.click("Touch Buttons/General/Use");
    ASSERT_TRUE(world.runUntil([&] { return hub->isBeingDriven; }, 4s));
    world.run(0.5s);
    EXPECT_TRUE(shown("Touch Buttons/Vehicle/Vehicle Shoot"));
    for (const std::string& button : idle) EXPECT_FALSE(shown(button)) << button << " shows on the post";

    user.click("Touch Buttons/General/Use");
    ASSERT_TRUE(world.runUntil([&] { return !hub->isBeingDriven; }, 4s));
    for (const std::string& button : idle)
        EXPECT_TRUE(findObject(button, Inactive::include)->activeSelf()) << button << " is gone for the next vehicle";
}

// On a phone the buttons of play stood on the screen and did nothing while the roller was ridden: it keeps only the
// general buttons and the walking ones, which it takes, with the stick; Leave gets off, Use, which does nothing
// meanwhile, goes, and every button of play comes back, on a phone's screen and on a long one.
class FieldSixByTouchOfSize : public FieldSixByTouch, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(FieldSixByTouchOfSize, TheRollerLeavesOnlyTheButtonsThatItTakes)
{
    using namespace heldTouchButtons;
    Screen::setResolution(GetParam().first, GetParam().second, false);
    goTo("Fields/Field 6", {-10, 0, 8}, 90);
    world.run(0.5s);
    expectButtonsOfPlay("walking up");
    user.click("Touch Buttons/General/Use");
    ASSERT_TRUE(world.runUntil([&] { return roller->isBeingDriven; }, 3s));
    world.run(1.5s);
    TestUser::screenshot(fmt::format("roller_held_phone_{}.png", GetParam().first));
    expectOnlyButtonsOf("the roller", {"General", "On Foot/Jump", "On Foot/Sprint", "On Foot/Crouch", "On Foot/Roll"},
                        {"Activate Devices", "Pause", "Jump", "Sprint", "Crouch", "Roll"});
    EXPECT_FALSE(shown("Touch Buttons/General/Use"));
    EXPECT_TRUE(shown("Touch Sticks/Movement Stick"));
    user.click("Touch Buttons/General/Activate Devices");
    ASSERT_TRUE(world.runUntil([&] { return !roller->isBeingDriven; }, 3s));
    world.run(1.5s);
    expectButtonsOfPlay("the roller");
}

INSTANTIATE_TEST_SUITE_P(, FieldSixByTouchOfSize, testing::Values(std::pair{1280, 720}, std::pair{2340, 1080}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.first, info.param.second); });

}
