// Level 15's devices worked by a gamepad alone: the first door's terminal, whose Hack key takes the pad's focus, and
// the lift, whose floors panel takes it too, and at whose landing's closed door the prompt is the call's, which brings
// the cabin; and the floor above the hall, where the robot is driven.
#include "camera/rig/playerCamera.h"
#include "character/controller/playerController.h"
#include "devices/doors/doorSystem.h"
#include "devices/elevators/elevatorSystem.h"
#include "devices/hacking/hackTerminal.h"
#include "devices/interaction/electronicDevice.h"
#include "devices/interaction/usingDevicesSystem.h"
#include "devices/padlock/padlockSystem.h"
#include "devices/remote/overrideElementControlSystem.h"
#include "devices/terminals/accessTerminal.h"
#include "game/GamePlayManager.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/ui/Widgets.h"
#include "platform/ui/controls/Button.h"
#include "play/campaign/routes.h"
#include "play/campaign/steering.h"
#include "play/campaign/steps.h"
#include "support/HeldTouchButtons.h"
#include "support/testing.h"

namespace Torvane::campaign {
namespace {

/// A point of the strongroom, as the level's route names them: its x runs south, its z east, from the first door.
Vec3 inTheStrongroom(float x, float z, float height = 0)
{
    return {-10 + z, height, -40.2f - x};
}

/// Whether any of the box may show in the camera's view: it is out of it only when all its corners lie beyond one edge
/// of the view or behind the camera.
bool inTheView(const Camera& camera, const Bounds& box)
{
    const float up = std::tan(camera.fieldOfView / 2 * Math::degToRad), across = up * camera.aspect();
    const auto beyond = [&](auto outside) {
        for (int corner = 0; corner < 8; corner++)
            if (!outside(camera.transform()->inverseTransformPoint(box.corner(corner)))) return false;
        return true;
    };
    return !(beyond([&](Vec3 p) { return p.z < camera.nearPlane; }) ||
             beyond([&](Vec3 p) { return p.x > p.z * across; }) ||
             beyond([&](Vec3 p) { return p.x < -p.z * across; }) || beyond([&](Vec3 p) { return p.y > p.z * up; }) ||
             beyond([&](Vec3 p) { return p.y < -p.z * up; }));
}

class Level15Lift : public testing::Test {
protected:
    Level15Lift() : pad(user) {}

    void SetUp() override
    {
        ASSERT_TRUE(startLevel(world, levelIndexOf(playLevel15)));
        const Ref<GamePlayManager> game = GamePlayManager::Instance;
        ASSERT_TRUE(world.runUntil([&] { return game->objectivescreen->activeSelf(); }, 10s));
        world.run(0.5s);
        closePopup(user, "Objective/OK");
        world.run(0.5s);
        ASSERT_FALSE(game->objectivescreen->activeSelf());
        lift = findObject("Level 15/Environment/Strongroom/Lift/Cabin")->getComponent<elevatorSystem>();
        ASSERT_TRUE(lift);
    }

    void shot(const char* name)
    {
        if (const char* folder = std::getenv("TORVANE_SCREENSHOTS"))
            TestUser::screenshot(fmt::format("{}/level_15_pad_{}.png", folder, name));
    }

    Ref<SceneObject> deviceOffered() const
    {
        const Ref<usingDevicesSystem> user_ = playerBody()->object()->getComponent<usingDevicesSystem>();
        return user_ ? user_->objectToUse : nullptr;
    }

    void dpad(GamepadAxis axis, float value)
    {
        user.moveAxis(axis, value);
        world.step(2);
        user.moveAxis(axis, 0);
        world.step(2);
    }

    TestWorld world;
    TestUser user{world};
    PadHands pad;
    Ref<elevatorSystem> lift;
};

// Before the landing's closed door the prompt is the call's, and Y brings the cabin: the cabin's own switch, behind the
// door, once showed "Go up a floor" through it, and did nothing for one outside. Inside, Y at the back wall's screen
// shows "Choose a floor" with its buttons in the pad's reach: the d-pad and the left stick move the focus, and A on the
// upper floor's sends the cabin up and lets the panel go. The panel once had no focus, and A, the d-pad and the sticks
// did nothing in it; later it showed no focus until the d-pad was first pressed. The upper floor's is in focus as it
// opens.
TEST_F(Level15Lift, IsCalledAndRiddenByThePad)
{
    Steps steps(world, user);
    const Ref<doorSystem> door = findObject("Lift/Landing 0/Door")->getComponent<doorSystem>();
    ASSERT_FALSE(door->isDoorOpened());
    playerBody()->setPosition(inTheStrongroom(2.3f, 20.1f));
    world.run(0.5s);
    ASSERT_TRUE(steps.lookAt(inTheStrongroom(2.3f, 20.6f, 1.3f)));
    world.run(0.5s);
    shot("landing_door");
    EXPECT_EQ(deviceOffered(), findObject("Lift/Landing 0/Call"));
    steps.press(KeyCode::E);
    ASSERT_TRUE(world.runUntil([&] { return door->isDoorOpened() && !lift->moving; }, 12s))
        << "Y did not call the lift";

    ASSERT_TRUE(steps.walkThrough({inTheStrongroom(2.3f, 21.4f), inTheStrongroom(2.3f, 22.3f)}, 0.3f));
    ASSERT_TRUE(lift->inside) << "the player is not in the cabin";
    const Ref<SceneObject> panel = findObject("Lift/Cabin/Floors Panel");
    ASSERT_TRUE(steps.lookAt(inTheStrongroom(2.3f, 23.2f, 1.3f)));
    world.run(0.5s);
    ASSERT_EQ(deviceOffered(), panel);
    steps.press(KeyCode::E);
    const Ref<electronicDevice> device = panel->getComponent<electronicDevice>();
    ASSERT_TRUE(world.runUntil([&] { return device->usingDevice; }, 3s)) << "Y did not use the panel";
    world.run(1.5s);

    const Ref<SceneObject> ground = findObject("Floors Panel/Screen/Choice/Floors/Floor - 1");
    const Ref<SceneObject> upper = findObject("Floors Panel/Screen/Choice/Floors/Floor - 2");
    ASSERT_TRUE(ground && upper);
    EXPECT_EQ(Widgets::selected(), upper) << "no floor is in focus as the panel opens";
    shot("floors_panel_opened");
    dpad(GamepadAxis::DPadX, -1);
    EXPECT_EQ(Widgets::selected(), ground);
    shot("floors_panel");
    dpad(GamepadAxis::DPadX, 1);
    EXPECT_EQ(Widgets::selected(), upper);
    for (const auto& [way, to] : {std::pair{-1.0f, ground}, {1.0f, upper}}) {
        user.moveLeftStick({way, 0});
        world.step(2);
        user.moveLeftStick({0, 0});
        world.step(2);
        EXPECT_EQ(Widgets::selected(), to) << "the stick pushed " << way;
    }

    user.press(GamepadButton::A);
    EXPECT_TRUE(world.runUntil([&] { return lift->currentFloor == 1 && !lift->moving && !lift->closingDoors; }, 12s))
        << "A did not send the cabin up";
    EXPECT_FALSE(device->usingDevice) << "the panel held on to the player";
    EXPECT_TRUE(world.takeFaults().empty());
}

// In the cabin each of its switches offers only the trip it makes from where the cabin stands: at the ground floor Up
// and not Down, and upstairs, the lift's top here, Down and not Up. Upstairs its Up switch once read "Go up a floor"
// and Y at it did nothing.
TEST_F(Level15Lift, ItsSwitchesOfferOnlyTheTripsThatAreThere)
{
    Steps steps(world, user);
    const Ref<doorSystem> door = findObject("Lift/Landing 0/Door")->getComponent<doorSystem>();
    const Ref<SceneObject> up = findObject("Lift/Cabin/Up");
    const Ref<SceneObject> down = findObject("Lift/Cabin/Down", Inactive::include);
    const Ref<usingDevicesSystem> devices = playerBody()->object()->getComponent<usingDevicesSystem>();
    ASSERT_TRUE(up && down && devices);
    playerBody()->setPosition(inTheStrongroom(2.3f, 20.1f));
    world.run(0.5s);
    ASSERT_TRUE(steps.lookAt(inTheStrongroom(2.3f, 20.6f, 1.3f)));
    world.run(0.5s);
    steps.press(KeyCode::E);
    ASSERT_TRUE(world.runUntil([&] { return door->isDoorOpened() && !lift->moving; }, 12s));
    ASSERT_TRUE(steps.walkThrough({inTheStrongroom(2.3f, 21.9f), inTheStrongroom(2.3f, 21.2f)}, 0.25f));
    ASSERT_TRUE(lift->inside);

    // Steps beside a switch, just inside the cabin's door, looks at it and tells what is offered there.
    const auto offeredAt = [&](const Ref<SceneObject>& at) {
        const Vec3 button = at->transform()->position();
        const Vec3 beside = button + (lift->transform()->position() - button).withY(0) * 0.4f;
        steps.walkTo(beside.withY(playerBody()->position().y), 0.25f);
        steps.lookAt(button, 3);
        world.run(0.5s);
        return deviceOffered();
    };
    const auto ride = [&](const Ref<SceneObject>& at, int floor) {
        const Ref<SceneObject> offered = offeredAt(at);
        EXPECT_EQ(offered, at) << at->name() << " is not offered at floor " << lift->currentFloor << ", but "
                               << (offered ? offered->path() : std::string("nothing")) << "; the player at "
                               << toText(playerBody()->position());
        EXPECT_NE(devices->actionText->text().find("a floor"), std::string::npos) << devices->actionText->text();
        steps.press(KeyCode::E);
        return world.runUntil([&] { return lift->currentFloor == floor && !lift->moving && !lift->closingDoors; }, 12s);
    };

    EXPECT_NE(offeredAt(down), down) << "Down is offered at the ground floor";
    ASSERT_TRUE(ride(up, 1)) << "Y at Up did not send the cabin up";
    world.run(0.5s);
    EXPECT_NE(offeredAt(up), up) << "Up is offered at the top";
    world.run(0.3s);
    shot("top_up_switch");
    ASSERT_TRUE(ride(down, 0)) << "Y at Down did not bring the cabin down";
    world.run(0.5s);
    EXPECT_EQ(offeredAt(up), up) << "Up is not offered again at the ground floor";
    EXPECT_NE(offeredAt(down), down) << "Down is offered at the ground floor";
    EXPECT_TRUE(world.takeFaults().empty());
}

// Once its wheels read the note's numbers and the gate opens, the padlock offers nothing more: its "Open Padlock"
// stayed over it, and Y there opened its view of the wheels again for nothing.
TEST_F(Level15Lift, TheOpenPadlockOffersNothingMore)
{
    Steps steps(world, user);
    const Ref<SceneObject> post = findObject("Strongroom/Padlock");
    const Ref<padlockSystem> padlock = post->getComponent<padlockSystem>();
    const Ref<doorSystem> gate = findObject("Strongroom/Gate")->getComponent<doorSystem>();
    playerBody()->setPosition(inTheStrongroom(-2.2f, 6.3f));
    world.run(0.5s);
    ASSERT_TRUE(steps.walkTo(inTheStrongroom(-2.2f, 6.5f), 0.3f));
    ASSERT_TRUE(steps.lookAt(inTheStrongroom(-2.2f, 7.6f, 1.1f)));
    world.run(0.5s);
    ASSERT_EQ(deviceOffered(), post);
    steps.press(KeyCode::E);
    ASSERT_TRUE(world.runUntil([&] { return padlock->usingDevice; }, 3s)) << "Y did not use the padlock";
    world.run(1.5s);

    const int combination[] = {5, 8, 2};
    for (int wheel = 0; wheel < 3; wheel++) {
        const auto& info = padlock->wheels[wheel];
        if (wheel > 0) {
            user.moveLeftStick({1, 0});
            world.step(2);
            user.moveLeftStick({0, 0});
            world.step(2);
        }
        user.moveLeftStick({0, 1});
        ASSERT_TRUE(world.runUntil([&] { return info->currentNumber == combination[wheel]; }, 8s));
        user.moveLeftStick({0, 0});
        world.runUntil([&] { return !info->wheelRotating; }, 1s);
        world.step(2);
    }
    ASSERT_TRUE(world.runUntil([&] { return !gate->locked; }, 2s)) << "the padlock did not open the gate";
    ASSERT_TRUE(world.runUntil([&] { return !padlock->usingDevice; }, 4s)) << "the padlock held on to the player";
    world.run(1s);
    shot("padlock_open");
    EXPECT_NE(deviceOffered(), post) << "the open padlock is still offered";

    // Away and back again, looking at it: still nothing, and Y does not take the player into it.
    ASSERT_TRUE(steps.walkTo(inTheStrongroom(0, 4.5f), 0.4f));
    ASSERT_TRUE(steps.walkTo(inTheStrongroom(-2.2f, 6.5f), 0.3f));
    ASSERT_TRUE(steps.lookAt(inTheStrongroom(-2.2f, 7.6f, 1.1f)));
    world.run(0.5s);
    EXPECT_NE(deviceOffered(), post) << "the open padlock is offered again";
    steps.press(KeyCode::E);
    world.run(1s);
    EXPECT_FALSE(padlock->usingDevice) << "Y used the open padlock";
    EXPECT_TRUE(world.takeFaults().empty());
}

class Level15Terminal : public Level15Lift {};

// At the first door's terminal, A presses the Hack key, which shows that it has the focus, and the left stick enters
// the hack's arrows: the key took only a click or a tap, so the pad's player could not get past the first door. Before
// the terminal is used, and after it lets him go, A is the jump's and presses nothing on its screen.
TEST_F(Level15Terminal, IsHackedByThePad)
{
    Steps steps(world, user);
    const Ref<accessTerminal> terminal = findObject("Strongroom/Terminal")->getComponent<accessTerminal>();
    const Ref<doorSystem> door = findObject("Strongroom/First Door")->getComponent<doorSystem>();
    const Ref<hackTerminal> hack = terminal->hackTerminalManager;
    ASSERT_TRUE(hack);
    ASSERT_TRUE(steps.walkTo(inTheStrongroom(-2.2f, -1.6f), 0.3f));
    ASSERT_TRUE(steps.lookAt(inTheStrongroom(-2.2f, -0.4f, 1.3f)));
    world.run(0.5s);
    user.press(GamepadButton::A);
    world.run(1s);
    EXPECT_FALSE(hack->checkHackState) << "A hacked the terminal from where the player stood";

    steps.press(KeyCode::E);
    ASSERT_TRUE(world.runUntil([&] { return terminal->usingDevice; }, 3s)) << "Y did not use the terminal";
    world.run(1.5s);
    EXPECT_TRUE(findObject("terminal/Hack/Focus", Inactive::include)->activeInHierarchy())
        << "the Hack key shows no focus as it opens";
    shot("terminal_opened");
    user.press(GamepadButton::A);
    ASSERT_TRUE(world.runUntil([&] { return hack->checkHackState; }, 2s)) << "A did not press the Hack key";
    EXPECT_TRUE(findObject("terminal/Hack/Focus")->activeInHierarchy()) << "the Hack key shows no focus";
    world.run(0.5s);
    shot("terminal_hack");
    const Vec2 ways[] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
    for (const int index : List<int>(hack->order)) {
        user.moveLeftStick(ways[index]);
        world.step(2);
        user.moveLeftStick({0, 0});
        world.step(2);
    }
    EXPECT_TRUE(world.runUntil([&] { return !door->locked; }, 2s)) << "the arrows did not unlock the door";
    EXPECT_TRUE(world.runUntil([&] { return !terminal->usingDevice; }, 4s)) << "the terminal held on to the player";
    EXPECT_FALSE(findObject("terminal/Hack")->getComponent<Button>()->isUsable()) << "the Hack key still takes A";
    EXPECT_TRUE(world.takeFaults().empty());
}

class Level15TerminalByTouch : public Level15Lift {
protected:
    void SetUp() override { ASSERT_TRUE(startLevelInPlay(world, user, levelIndexOf(playLevel15), true)); }

    void tapUse()
    {
        user.fingerDown(1, TestUser::centreOf("General/Use"));
        world.step();
        user.fingerUp(1);
    }
};

// On a phone the first door's terminal left every button of play on the screen, where none did anything while it held
// the player: it leaves only the general ones, Use to step back among them, with no stick, and as Use lets him go the
// buttons that he had come back.
TEST_F(Level15TerminalByTouch, LeavesOnlyTheGeneralButtonsWhileUsed)
{
    using namespace heldTouchButtons;
    Steps steps(world, user);
    const Ref<accessTerminal> terminal = findObject("Strongroom/Terminal")->getComponent<accessTerminal>();
    // Set down before the terminal: the way there is the route's, by the keys.
    const Ref<playerController> body = steps.player();
    body->playerTransform->setPosition(inTheStrongroom(-2.2f, -1.6f));
    body->playerCameraTransform->setPosition(inTheStrongroom(-2.2f, -1.6f));
    body->setPlayerVelocityToZero();
    world.run(0.3s);
    ASSERT_TRUE(steps.lookAt(inTheStrongroom(-2.2f, -0.4f, 1.3f)));
    world.run(0.5s);
    const std::vector<std::string> walking = shownButtons();
    ASSERT_TRUE(shown("Touch Buttons/On Foot/Jump"));

    tapUse();
    ASSERT_TRUE(world.runUntil([&] { return terminal->usingDevice; }, 3s)) << "Use did not use the terminal";
    world.run(1.5s);
    if (const char* folder = std::getenv("TORVANE_SCREENSHOTS"))
        TestUser::screenshot(fmt::format("{}/level_15_terminal_phone.png", folder));
    expectOnlyGeneralButtons("the first door's terminal");

    tapUse();
    ASSERT_TRUE(world.runUntil([&] { return !terminal->usingDevice; }, 3s)) << "Use did not step back";
    world.run(1s);
    EXPECT_EQ(shownButtons(), walking);
    EXPECT_TRUE(shown("Touch Sticks/Movement Stick"));
    EXPECT_TRUE(world.takeFaults().empty());
}

// The avenue's corner lamp stood inside the strongroom, its post up through both floors beside the robot's terminal
// and its arm and banner across the upper one, where a player walked out of the cabin by the stick saw them in place
// of himself. The level takes the lamp away while it runs: nothing of the city's street lamps stands within the
// strongroom's walls, upstairs or down.
TEST_F(Level15Lift, NoStreetLampStandsInTheStrongroom)
{
    playerBody()->setPosition(inTheStrongroom(2.3f, 19.6f, 4));
    world.run(0.5s);
    user.moveLeftStick({0, -1});
    world.run(0.75s);
    user.moveLeftStick({-1, 0});
    world.run(1.4s);
    user.moveLeftStick({0, 0});
    world.run(0.5s);
    ASSERT_GT(playerBody()->position().y, 3.5f) << "not upstairs";
    shot("upstairs_out_of_the_cabin");

    // Inside the walls: x south from -4.15 to 4.15, z east from -6.6 to 24.6.
    const auto within = [](Vec3 point) {
        const float south = -40.2f - point.z, east = point.x + 10;
        return Math::abs(south) < 4.15f && east > -6.6f && east < 24.6f;
    };
    int lamps = 0;
    for (const Ref<MeshRenderer>& renderer : findObject("/City")->getComponentsInChildren<MeshRenderer>()) {
        const Ref<Transform> at = renderer->transform();
        if (at->object()->path().find("Lamp") == std::string::npos) continue;
        lamps++;
        EXPECT_FALSE(within(at->position())) << at->object()->path() << " stands in the strongroom";
    }
    EXPECT_GT(lamps, 0) << "the city's lamps were not found";
    EXPECT_TRUE(world.takeFaults().empty());
}

// Turned from the vent, the robot's view looks down its bay towards the lift, and the floor there ended open over the
// shaft beside the cabin: the stick pushed forward rolled the robot off the upper floor into the hall, out of reach of
// the vent. A parapet closes the floor's edge north of the landing, and the robot stays upstairs to be turned round.
TEST_F(Level15Lift, TheRobotRolledDownItsBayStaysUpstairs)
{
    Steps steps(world, user);
    playerBody()->setPosition(inTheStrongroom(-3.4f, 19.8f, 4));
    world.run(0.5s);
    ASSERT_TRUE(steps.lookAt(inTheStrongroom(-3.4f, 18.6f, 5.3f)));
    world.run(0.3s);
    const Ref<overrideElementControlSystem> control = steps.player()->getComponent<overrideElementControlSystem>();
    ASSERT_TRUE(control);
    const Ref<Transform> robot = steps.find("Environment/Strongroom/Robot")->transform();
    user.press(GamepadButton::Y);
    ASSERT_TRUE(world.runUntil([&] { return control->usingOverride; }, 4s)) << "Y did not take the robot";
    world.run(0.5s);
    ASSERT_TRUE(steps.lookAt(inTheStrongroom(-1, 20.4f, 4.25f), 6, 3s)) << "the view did not turn down the bay";
    world.run(0.3s);

    const Vec3 start = robot->position();
    user.moveLeftStick({0, 1});
    world.run(3s);
    user.moveLeftStick({0, 0});
    world.run(1s);
    shot("robot_rolled_on");
    EXPECT_GT(Vec3::distance(robot->position(), start), 1) << "the stick did not roll it";
    EXPECT_GT(robot->position().y, 3.8f) << "it fell off the upper floor, at " << toText(robot->position());
    EXPECT_TRUE(world.takeFaults().empty());
}
// The robot's first view, as the player takes it over at its terminal by Y, looks along its bay to the vent that it
// is driven through, and the stick pushed forward rolls it into the vent's duct: the view once looked the other way,
// down the bay to the lift, and the robot had to be turned round first. The player who took it over stands out of that
// view, from his boots to his head and from side to side, whether he looked at the terminal or had it at the side of
// his own view: a point above his feet was off the screen while his arm, hip and legs stood at its edge.
TEST_F(Level15Lift, TheRobotsFirstViewFacesTheVent)
{
    Steps steps(world, user);
    const Ref<SceneObject> terminalObject = steps.find("Environment/Strongroom/Robot Terminal");
    ASSERT_TRUE(terminalObject);
    const Ref<Transform> terminal = terminalObject->transform();
    const Ref<Transform> stand = terminal->find("Stand");
    ASSERT_TRUE(stand) << "the terminal has no place to stand";
    playerBody()->setPosition(stand->position());
    world.run(0.5s);
    const Ref<overrideElementControlSystem> control = steps.player()->getComponent<overrideElementControlSystem>();
    ASSERT_TRUE(control);
    // Taken over, the robot hangs under its controller.
    const Ref<Transform> robot = steps.find("Environment/Strongroom/Robot")->transform();
    const Ref<Transform> vent = steps.find("Environment/Strongroom/Vent Wall")->transform();
    const Vec3 screen = terminal->position() + Vec3(0, 1.3f, 0);

    // Turned from the screen either way while he still sees it, then looking at it: the robot is left where it starts
    // until the last.
    for (const float turn : {-45.0f, 45.0f, 90.0f, 0.0f}) {
        SCOPED_TRACE(fmt::format("turned {} degrees from the terminal", turn));
        const Vec3 eyes = stand->position() + Vec3(0, 1.3f, 0);
        ASSERT_TRUE(steps.lookAt(eyes + Quat::euler(0, turn, 0) * (screen - eyes)));
        world.run(0.3s);
        ASSERT_TRUE(deviceOffered() == terminalObject) << "the terminal is not offered";
        const Vec3 seen = Camera::main()->worldToViewportPoint(screen);
        ASSERT_TRUE(seen.z > 0 && seen.x > 0 && seen.x < 1) << "the player does not see the terminal";
        user.press(GamepadButton::Y);
        ASSERT_TRUE(world.runUntil([&] { return control->usingOverride; }, 4s)) << "Y did not take the robot";
        world.run(0.5s);

        int parts = 0;
        for (const Ref<Renderer>& renderer : playerBody()->object()->getComponentsInChildren<Renderer>()) {
            if (!renderer->isActiveAndEnabled()) continue;
            parts++;
            EXPECT_FALSE(inTheView(*Camera::main(), renderer->bounds()))
                << renderer->object()->path() << " is in the robot's view";
        }
        EXPECT_GT(parts, 0) << "the player has nothing drawn";
        if (turn == 0) break;
        user.press(GamepadButton::Y);
        ASSERT_TRUE(world.runUntil([&] { return !control->usingOverride && !control->playerComponentsPaused; }, 4s))
            << "Y did not give the robot back";
        world.run(0.5s);
    }
    shot("robot_first_view");
    const Vec3 view = Camera::main()->transform()->forward();
    const Vec3 toTheVent = vent->position() - robot->position();
    const float away = Vec3::angle(Vec3(view.x, 0, view.z), Vec3(toTheVent.x, 0, toTheVent.z));
    EXPECT_LT(away, 20) << "the first view looks " << away << " degrees away from the vent";

    // The duct runs 1.5 m out on each side of the wall, 0.9 m wide, and the robot starts in its mouth: held forward,
    // the stick rolls it on along the duct through the wall.
    const Vec3 start = vent->inverseTransformPoint(robot->position());
    EXPECT_GT(start.z, 0.25f) << "the robot does not start in the mouth of the duct";
    user.moveLeftStick({0, 1});
    const bool through = world.runUntil([&] { return vent->inverseTransformPoint(robot->position()).z < -0.25f; }, 3s);
    user.moveLeftStick({0, 0});
    const Vec3 now = vent->inverseTransformPoint(robot->position());
    EXPECT_TRUE(through) << "the robot did not roll on through the vent, from " << toText(start) << " to "
                         << toText(now);
    EXPECT_LT(std::abs(now.x), 0.45f) << "the robot left the duct, at " << toText(now);
    EXPECT_TRUE(world.takeFaults().empty());
}
// In the cabin, standing by either of its switches beside the doorway, the view behind the player shows him, whether
// he faces the switch or the floors panel on the back wall: the frame's posts and the one leaf of the doors, which
// stood into the doorway, stopped the view at his head as he turned to the panel.
TEST_F(Level15Lift, TheViewInTheCabinShowsThePlayer)
{
    Steps steps(world, user);
    const Ref<doorSystem> door = findObject("Lift/Landing 0/Door")->getComponent<doorSystem>();
    playerBody()->setPosition(inTheStrongroom(2.3f, 20.1f));
    world.run(0.5s);
    ASSERT_TRUE(steps.lookAt(inTheStrongroom(2.3f, 20.6f, 1.3f)));
    world.run(0.5s);
    steps.press(KeyCode::E);
    ASSERT_TRUE(world.runUntil([&] { return door->isDoorOpened() && !lift->moving; }, 12s)) << "the lift did not come";
    ASSERT_TRUE(steps.walkThrough({inTheStrongroom(2.3f, 21.9f)}, 0.25f));
    const Ref<playerCamera> rig = playerBody()
                                      ->object()
                                      ->getComponent<playerController>()
                                      ->getPlayerCameraGameObject()
                                      ->getComponent<playerCamera>();

    // Beside the Up switch and beside the Down one; towards the switch, and towards the back wall.
    for (const float aside : {0.5f, -0.5f}) {
        ASSERT_TRUE(steps.walkThrough({inTheStrongroom(2.3f + aside, 21.2f)}, 0.2f));
        ASSERT_TRUE(lift->inside) << "the player is not in the cabin";
        for (const Vec3 look :
             {inTheStrongroom(2.3f + aside * 3, 21.1f, 1.3f), inTheStrongroom(2.3f + aside, 23.2f, 1.3f)}) {
            SCOPED_TRACE(fmt::format("{} m aside, looking at {}", aside, toText(look)));
            ASSERT_TRUE(steps.lookAt(look));
            world.run(0.6s);
            const Vec3 camera = Camera::main()->transform()->position();
            EXPECT_GT(Vec3::distance(camera, rig->pivotCameraTransform->position()), 1)
                << "the view stopped at the player's head, on "
                << (rig->hit.collider ? rig->hit.collider->object()->path() : std::string("nothing"));
            const Vec3 chest = Camera::main()->worldToScreenPoint(playerBody()->position() + Vec3(0, 1.2f, 0));
            EXPECT_TRUE(chest.z > 0 && chest.x > 0 && chest.x < Screen::width() && chest.y > 0 &&
                        chest.y < Screen::height())
                << "the player is out of the view";
        }
        shot(aside > 0 ? "cabin_by_the_up_switch" : "cabin_by_the_down_switch");
    }
    EXPECT_TRUE(world.takeFaults().empty());
}
}
}
