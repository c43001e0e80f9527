// The remote-control lawn behind Lot 2, played by keyboard and mouse, by gamepad and by finger: the robot is driven
// from its terminal through the vent onto the switch that unlocks the door, and the yard's camera is steered from the
// other terminal.
#include "devices/cameras/securityCamera.h"
#include "devices/doors/doorSystem.h"
#include "devices/interaction/usingDevicesSystem.h"
#include "devices/remote/overrideCameraController.h"
#include "devices/remote/overrideController.h"
#include "devices/remote/overrideElementControlSystem.h"
#include "devices/remote/overrideInputManager.h"
#include "platform/ui/text/Text.h"
#include "play/campaign/crowding.h"
#include "support/HeldTouchButtons.h"
#include "support/PlaySession.h"
#include "support/testing.h"

namespace Torvane {
namespace {

constexpr float facingTheTerminals = -90;  // The terminals face the lot, +x.

class RemoteGarden : public PlaySession {
protected:
    explicit RemoteGarden(bool phone = false) : PlaySession(60, phone) {}

    Vec3 local(Vec3 world) const { return station->inverseTransformPoint(world); }

    /// Stands before a terminal, and lets the prompt find it.
    void standBefore(std::string_view terminal)
    {
        const Vec3 at = local(findObject(terminal)->transform()->position());
        goTo("Remote", {at.x + 1.2f, 0, at.z}, facingTheTerminals);
        world.run(0.5s);
    }

    /// Input that steers the robot: how far to turn the view, in degrees, and whether to roll on.
    struct Steering {
        float turn = 0;
        bool roll = false;
    };

    /// Rolls the robot along the station's points in turn, by whatever `steer` presses, until it is within half a
    /// metre of the last. The view turns towards the next point, and the robot rolls while it roughly faces it.
    bool driveThrough(std::initializer_list<Vec3> points, const std::function<void(Steering)>& steer,
                      TestWorld::Seconds limit = 25s)
    {
        const auto rig = robotReceiver->getOverrideCameraControllerManager()->transform();
        List<Vec3> route(points);
        int next = 0;
        const bool arrived = world.runUntil(
            [&] {
                Vec3 offset = route[next] - local(robot->transform()->position());
                offset.y = 0;
                if (offset.length() < (next + 1 == route.size() ? 0.5f : 0.8f)) {
                    if (++next == route.size()) return true;
                    return false;
                }
                const Vec3 ahead = rig->inverseTransformDirection(station->transformDirection(offset));
                const float error = Math::atan2(ahead.x, ahead.z) * Math::radToDeg;
                steer({.turn = error, .roll = Math::abs(error) < 35});
                return false;
            },
            limit);
        steer({});
        return arrived;
    }

    /// The HUD's panels that the use prompt, while it shows, lies over now, by name.
    std::vector<std::string> panelsUnderThePrompt() const
    {
        std::vector<std::string> under;
        const Ref<SceneObject> prompt = findObject("Dynamic Elements/Use Prompt", Inactive::include);
        if (!prompt || !prompt->activeInHierarchy()) return under;
        const campaign::Box box = campaign::boxOf(prompt);
        for (const char* name :
             {"Player HUD/Status Bars", "Player HUD/Weapons HUD", "Player HUD/Grenades", "Player HUD/Quick Access Bar",
              "Secondary HUD/Energy Bar", "Map/Compass", "Map/Map Window"}) {
            const Ref<SceneObject> panel = findObject(name);
            if (panel && panel->activeInHierarchy() && box.overlaps(campaign::boxOf(panel))) under.push_back(name);
        }
        return under;
    }

    /// Looks at points about the robot's terminal from beside and before it, by `look` (false when it could not), so
    /// that its prompt, which stands over it, comes to every part of the screen, and checks at each that the prompt
    /// lies under none of the HUD's panels.
    void expectThePromptClearOfThePanels(const char* shot, const std::function<bool(Vec3 point, Vec3 offset)>& look)
    {
        const Vec3 terminal = findObject("Remote/Robot Terminal")->transform()->position();
        int shown = 0;
        for (const float back : {1.0f, 1.6f, 2.2f})
            for (const float aside : {-0.8f, 0.0f, 0.8f}) {
                const Vec3 at = local(terminal);
                goTo("Remote", {at.x + back, 0, at.z + aside}, facingTheTerminals);
                world.run(0.3s);
                for (const Vec3 offset :
                     {Vec3(0, 0, 0), Vec3(0, 1.3f, 0), Vec3(0, 0.2f, -1.2f), Vec3(0, 0.2f, 1.2f), Vec3(0, 2.6f, -1.0f),
                      Vec3(0, 2.6f, 1.0f), Vec3(0.6f, -0.3f, -1.4f), Vec3(0.5f, 0, -1.5f), Vec3(0.5f, 0, 1.5f),
                      Vec3(1, 0, -2), Vec3(1, 0, 2), Vec3(0.8f, 0, -0.8f), Vec3(0.8f, 0, 0.8f)}) {
                    if (!look(terminal + station->transformDirection(offset), offset)) continue;
                    world.run(0.2s);
                    if (!findObject("Dynamic Elements/Use Prompt", Inactive::include)->activeInHierarchy()) continue;
                    shown++;
                    const std::vector<std::string> under = panelsUnderThePrompt();
                    EXPECT_TRUE(under.empty()) << "the prompt lies under " << under.front() << ", " << back
                                               << " m before the terminal and " << aside << " m aside";
                    if (!under.empty()) TestUser::screenshot(fmt::format("{}_under.png", shot));
                }
            }
        EXPECT_GT(shown, 20) << "the prompt was seen too seldom";
        TestUser::screenshot(fmt::format("{}.png", shot));
    }

    bool inControl() const { return control->usingOverride; }
    bool backOnFoot() const { return !control->usingOverride && !control->playerComponentsPaused; }

    const Ref<Transform> station = findObject("Remote")->transform();
    const Ref<overrideElementControlSystem> control = player->getComponent<overrideElementControlSystem>();
    const Ref<usingDevicesSystem> devices = player->getComponent<usingDevicesSystem>();
    const Ref<SceneObject> robot = findObject("Remote/Robot");
    const Ref<overrideInputManager> robotReceiver = robot->getComponentInChildren<overrideInputManager>();
    const Ref<securityCamera> yardCamera = findObject("Remote/Yard Camera")->getComponent<securityCamera>();
    const Ref<doorSystem> door = findObject("Remote/Back Door")->getComponent<doorSystem>();

    // The route out of the robot's corner, down the vent and onto the switch.
    static constexpr Vec3 ventMouth{0.6f, 0, -2.7f};
    static constexpr Vec3 inTheVent{-1.2f, 0, -2.7f};
    static constexpr Vec3 ventEnd{-3.3f, 0, -2.7f};
    static constexpr Vec3 ventSwitch{-4.6f, 0, -2.7f};
};

class PlayRemoteControl : public testing::Test, public RemoteGarden {
protected:
    /// The mouse turns the view and W rolls on.
    void steerByKeyboard(Steering steering)
    {
        user.moveMouseBy({Math::clamp(steering.turn * 0.3f, -8.0f, 8.0f), 0});
        if (steering.roll != rolling) steering.roll ? user.keyDown(KeyCode::W) : user.keyUp(KeyCode::W);
        rolling = steering.roll;
    }

    bool rolling = false;
};

TEST_F(PlayRemoteControl, TheRobotRollsThroughTheVentOntoTheSwitchAndThePlayerComesBackToOpenTheDoor)
{
    goTo("Remote", {9, 0, 9}, -125);
    world.run(1.5s);
    TestUser::screenshot("remote_garden.png");

    standBefore("Remote/Robot Terminal");
    ASSERT_TRUE(devices->objectToUse == findObject("Remote/Robot Terminal"));
    const Vec3 standing = player->transform()->position();
    user.press(KeyCode::E);
    ASSERT_TRUE(world.runUntil([&] { return inControl(); }, 4s));
    world.run(0.5s);
    TestUser::screenshot("remote_robot.png");
    EXPECT_TRUE(findObject("Action Screens/Screens/Drive Robot", Inactive::include)->activeSelf());

    ASSERT_TRUE(driveThrough({ventMouth, inTheVent}, [&](Steering s) { steerByKeyboard(s); }));
    TestUser::screenshot("remote_vent.png");
    ASSERT_TRUE(driveThrough({ventEnd, ventSwitch}, [&](Steering s) { steerByKeyboard(s); }));
    world.run(1s);
    EXPECT_TRUE(findObject("Remote/Vent Switch Caption", Inactive::include)->activeSelf());
    EXPECT_FALSE(door->locked);
    TestUser::screenshot("remote_switch.png");

    user.press(KeyCode::E);
    ASSERT_TRUE(world.runUntil([&] { return backOnFoot(); }, 4s));
    EXPECT_LT(Vec3::distance(player->transform()->position(), standing), 0.2f);  // He never left the terminal.
    EXPECT_FALSE(findObject("Action Screens/Screens/Drive Robot", Inactive::include)->activeSelf());
    world.run(0.5s);
    // The terminal is his to use again.
    EXPECT_TRUE(devices->objectToUse == findObject("Remote/Robot Terminal"));

    // The door opens as he walks up to it, and lets him through to the robot.
    goTo("Remote", {1.5f, 0, 1.5f}, -90);
    user.keyDown(KeyCode::W);
    world.run(2.5s);
    user.keyUp(KeyCode::W);
    EXPECT_LT(position().x, -2.5f) << "through the door";
}

// Without a flight the control starts within the press of Use at the terminal: that press must not also reach the
// robot's own "Activate Devices", which shares its key, and give the control straight back.
TEST_F(PlayRemoteControl, WithoutAFlightThePressThatTakesTheRobotDoesNotGiveItBack)
{
    control->useSmoothTransition = false;
    standBefore("Remote/Robot Terminal");
    user.press(KeyCode::E);
    world.step(3);
    EXPECT_TRUE(inControl());
    EXPECT_TRUE(Camera::main()->transform()->parent() ==
                robotReceiver->getOverrideCameraControllerManager()->getCameraTransform());
    user.press(KeyCode::E);
    world.step(2);
    EXPECT_TRUE(backOnFoot());
}

TEST_F(PlayRemoteControl, TheMouseTurnsTheYardCameraFromItsTerminal)
{
    standBefore("Remote/Camera Terminal");
    user.press(KeyCode::E);
    ASSERT_TRUE(world.runUntil([&] { return inControl(); }, 4s));
    EXPECT_TRUE(yardCamera->controlOverriden);
    EXPECT_TRUE(Camera::main()->transform()->parent() == yardCamera->transform()->find("Pan/Rest/Tilt/Lens"));
    world.run(0.5s);
    TestUser::screenshot("remote_yard_camera.png");

    const float pan = yardCamera->baseY->transform()->localEulerAngles().y;
    for (int frame = 0; frame < 30; frame++) {
        user.moveMouseBy({6, 0});
        world.step();
    }
    world.run(0.3s);
    EXPECT_GT(Math::deltaAngle(pan, yardCamera->baseY->transform()->localEulerAngles().y), 10);
    user.hold(KeyCode::S, 0.5s);  // The movement keys tilt it too.
    EXPECT_GT(yardCamera->currentLookAngle.x, 5);

    user.press(KeyCode::E);
    ASSERT_TRUE(world.runUntil([&] { return backOnFoot(); }, 4s));
    EXPECT_FALSE(yardCamera->controlOverriden);
}

class RemoteByGamepad : public PlayRemoteControl {
protected:
    void SetUp() override
    {
        user.plugInGamepad();
        world.run(0.6s);
    }

    /// The right stick turns the view and the left stick rolls on.
    void steerByGamepad(Steering steering)
    {
        user.moveRightStick({Math::clamp(steering.turn / 40, -1.0f, 1.0f), 0});
        user.moveLeftStick({0, steering.roll ? 1.0f : 0.0f});
    }
};

// The prompt to take the robot, "[E] Take Control", stands over the terminal wherever it comes on the screen, but
// never under the minimap or another of the HUD's panels: seen close by and to the right it lay under the minimap.
TEST_F(PlayRemoteControl, TheTerminalsPromptLiesUnderNoPanelOfTheHud)
{
    expectThePromptClearOfThePanels("remote_prompt_keys", [&](Vec3 point, Vec3) { return aimAt(point); });
}

// The same by a gamepad, whose prompt reads "[Y] Take Control": the right stick turns the view from where the player
// faces the terminal.
TEST_F(RemoteByGamepad, TheTerminalsPromptLiesUnderNoPanelOfTheHud)
{
    for (int press = 0; press < 2; ++press) {  // Down and up again: the prompts name the pad's buttons.
        user.press(GamepadButton::B);
        world.run(0.5s);
    }
    expectThePromptClearOfThePanels("remote_prompt_gamepad", [&](Vec3, Vec3 offset) {
        user.moveRightStick(
            {Math::clamp(offset.z * 0.5f, -1.0f, 1.0f), Math::clamp((offset.y - 1.3f) * 0.5f, -1.0f, 1.0f)});
        world.run(0.25s);
        user.moveRightStick({0, 0});
        return true;
    });
    EXPECT_EQ(findObject("Use Prompt/Use Key", Inactive::include)->getComponent<Text>()->text(), "[Y]");
}

TEST_F(RemoteByGamepad, TheSticksDriveTheRobotOutOfItsCornerAndYGivesItBack)
{
    standBefore("Remote/Robot Terminal");
    user.press(GamepadButton::Y);
    ASSERT_TRUE(world.runUntil([&] { return inControl(); }, 4s));
    world.run(0.5s);
    const Vec3 start = local(robot->transform()->position());
    ASSERT_TRUE(driveThrough({ventMouth}, [&](Steering s) { steerByGamepad(s); }));
    EXPECT_GT(Vec3::distance(local(robot->transform()->position()), start), 0.6f);

    // A jumps: the robot leaves the ground.
    world.run(1s);
    const float ground = robot->transform()->position().y;
    user.press(GamepadButton::A);
    world.run(0.25s);
    EXPECT_GT(robot->transform()->position().y, ground + 0.1f);

    // The stick's click, held, rolls it faster, as the keys' screen says of its own: the gamepad's said nothing of it.
    const auto screen = findObject("Action Screens/Screens/Drive Robot/Gamepad", Inactive::include);
    EXPECT_TRUE(screen->activeInHierarchy());
    EXPECT_NE(screen->getComponentInChildren<Text>(Inactive::include)->text().find("Stick click: faster"),
              std::string::npos);
    const auto controller = robot->getComponentInParent<overrideController>();
    ASSERT_TRUE(controller);
    user.buttonDown(GamepadButton::LeftStickClick);
    world.step(2);
    EXPECT_TRUE(controller->runActive);
    user.buttonUp(GamepadButton::LeftStickClick);
    world.step(2);
    EXPECT_FALSE(controller->runActive);

    user.press(GamepadButton::Y);
    ASSERT_TRUE(world.runUntil([&] { return backOnFoot(); }, 4s));
}

class PhoneRemoteControl : public testing::Test, public RemoteGarden {
protected:
    PhoneRemoteControl() : RemoteGarden(true) {}

    void tap(std::string_view button)
    {
        user.fingerDown(1, TestUser::centreOf(button));
        world.step();
        user.fingerUp(1);
        world.step(2);
    }

    /// A thumb on the right half of the screen drags the view round; one on the left half pushed up rolls on. A thumb
    /// lands in one frame and moves in the next, as it does on glass.
    void steerByFingers(Steering steering)
    {
        const Vec2 look{Screen::width() * 0.6f, Screen::height() * 0.75f};  // Clear of the buttons.
        const Vec2 stick{Screen::width() * 0.15f, Screen::height() * 0.3f};
        if (Math::abs(steering.turn) > 5) {
            if (!looking) {
                user.fingerDown(2, look);
                looking = true;
                lookAt = 0;
            } else {
                lookAt += Math::clamp(steering.turn * 0.2f, -4.0f, 4.0f);
                user.fingerMove(2, look + Vec2{lookAt, 0});
            }
        } else if (looking) {
            user.fingerUp(2);
            looking = false;
        }
        if (steering.roll) {
            if (!rolling)
                user.fingerDown(3, stick);
            else
                user.fingerMove(3, stick + Vec2{0, 90});
        } else if (rolling) {
            user.fingerUp(3);
        }
        rolling = steering.roll;
    }

    bool looking = false;
    bool rolling = false;
    float lookAt = 0;
};

TEST_F(PhoneRemoteControl, TheTerminalsPromptLiesUnderNoPanelOfTheHud)
{
    // A thumb drags the view from where the player faces the terminal: along the offset, and down for a low one.
    expectThePromptClearOfThePanels("remote_prompt_phone", [&](Vec3, Vec3 offset) {
        const Vec2 look{Screen::width() * 0.6f, Screen::height() * 0.75f};
        const Vec2 drag{offset.z * 120, (offset.y - 1.3f) * 90};
        user.fingerDown(2, look);
        world.step();
        for (int step = 1; step <= 10; ++step) {
            user.fingerMove(2, look + drag * (step / 10.0f));
            world.step();
        }
        user.fingerUp(2);
        return true;
    });
}

TEST_F(PhoneRemoteControl, FingersTakeTheRobotDriveItThroughTheVentAndItsButtonGivesItBack)
{
    EXPECT_FALSE(findObject("Touch Buttons/General/Activate Devices", Inactive::include)->activeSelf());
    standBefore("Remote/Robot Terminal");
    tap("General/Use");
    ASSERT_TRUE(world.runUntil([&] { return inControl(); }, 4s));
    world.run(0.5s);
    EXPECT_TRUE(findObject("Touch Buttons/General/Activate Devices", Inactive::include)->activeSelf());
    TestUser::screenshot("remote_robot_phone.png");

    ASSERT_TRUE(driveThrough(
        {ventMouth, ventEnd, ventSwitch}, [&](Steering s) { steerByFingers(s); }, 40s));
    world.run(1s);
    EXPECT_FALSE(door->locked);

    TestUser::screenshot("remote_switch_phone.png");
    tap("Touch Buttons/General/Activate Devices");
    ASSERT_TRUE(world.runUntil([&] { return backOnFoot(); }, 4s));
    EXPECT_FALSE(findObject("Touch Buttons/General/Activate Devices", Inactive::include)->activeSelf());
}

// On a phone the buttons of play stood on the screen and did nothing while the player drove from afar: the robot keeps
// only the general buttons and the walking ones, which it takes, with the stick, and the yard camera only the general
// ones; Leave gives either back, Use, which does nothing meanwhile, goes, and every button of play comes back.
class PhoneRemoteControlOfSize : public PhoneRemoteControl, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(PhoneRemoteControlOfSize, TheRobotAndTheCameraLeaveOnlyTheButtonsThatTheyTake)
{
    using namespace heldTouchButtons;
    Screen::setResolution(GetParam().first, GetParam().second, false);
    world.run(0.5s);
    standBefore("Remote/Robot Terminal");
    expectButtonsOfPlay("walking up");
    tap("General/Use");
    ASSERT_TRUE(world.runUntil([&] { return inControl(); }, 4s));
    world.run(0.5s);
    TestUser::screenshot(fmt::format("remote_robot_held_phone_{}.png", GetParam().first));
    expectOnlyButtonsOf("the robot", {"General", "On Foot/Jump", "On Foot/Sprint", "On Foot/Crouch", "On Foot/Roll"},
                        {"Activate Devices", "Pause", "Jump", "Sprint", "Crouch", "Roll"});
    EXPECT_FALSE(shown("Touch Buttons/General/Use"));
    EXPECT_TRUE(shown("Touch Sticks/Movement Stick"));
    tap("Touch Buttons/General/Activate Devices");
    ASSERT_TRUE(world.runUntil([&] { return backOnFoot(); }, 4s));
    world.run(1s);
    expectButtonsOfPlay("the robot");

    standBefore("Remote/Camera Terminal");
    tap("General/Use");
    ASSERT_TRUE(world.runUntil([&] { return inControl(); }, 4s));
    world.run(0.5s);
    TestUser::screenshot(fmt::format("remote_camera_held_phone_{}.png", GetParam().first));
    expectOnlyButtonsOf("the yard camera", {"General"}, {"Activate Devices", "Pause"});
    EXPECT_FALSE(shown("Touch Buttons/General/Use"));
    tap("Touch Buttons/General/Activate Devices");
    ASSERT_TRUE(world.runUntil([&] { return backOnFoot(); }, 4s));
    world.run(1s);
    expectButtonsOfPlay("the yard camera");
}

INSTANTIATE_TEST_SUITE_P(, PhoneRemoteControlOfSize, testing::Values(std::pair{1280, 720}, std::pair{2340, 1080}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.first, info.param.second); });

}
}
