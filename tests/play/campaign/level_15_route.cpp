/*
 * Plays level 15 from its opening popup to its win, as a chain of steps that each return whether
 * they worked. The steps run in a fixed order, since each one starts from where the last left the
 * player and needs the door, gate or lift that it opened. They share one world, one user and one
 * set of steering helpers, and learn of progress by running the world until a device's own state
 * changes or a time limit passes. Where phone, gamepad and keyboard need different input, a step
 * branches on the device and then meets the others again at the same check.
 */
#include "character/controller/playerController.h"
#include "devices/doors/doorSystem.h"
#include "devices/elevators/elevatorSystem.h"
#include "devices/hacking/hackTerminal.h"
#include "devices/padlock/padlockSystem.h"
#include "devices/remote/overrideCameraController.h"
#include "devices/remote/overrideElementControlSystem.h"
#include "devices/remote/overrideInputManager.h"
#include "devices/terminals/accessTerminal.h"
#include "platform/input/Application.h"
#include "play/campaign/routes.h"
#include "play/campaign/steering.h"
#include "play/campaign/steps.h"
#include "support/testing.h"

namespace Torvane::campaign {

namespace {

/// A point of the strongroom: its x runs south, its z east along the square, from the first door.
Vec3 inTheStrongroom(float x, float z, float height = 0)
{
    // The world's x grows to the east and its z falls to the south, so the lane point (2.6, 10.2)
    // becomes x 0.2 and z -42.8. A height of 4 is the upper floor.
    return {-10 + z, height, -40.2f - x};
}

// Holds the world and the user by reference, so both must outlive it.
class VaultRoute {
public:
    VaultRoute(TestWorld& world, TestUser& user) : world(world), user(user), steps(world, user) {}

    // The chain stops at the first step that returns false, so a later step never runs with its
    // door still shut.
    bool play()
    {
        world.run(1s);
        steps.click("Objective/OK");
        return hackTheTerminal() && openThePadlock() && crossTheHall() && rideTheLift() && driveTheRobot() &&
               takeTheTakings();
    }

private:
    // Adding a failure does not end the function it is in, so this returns false for callers to
    // hand straight on, and that false is what stops the route.
    bool failed(const std::string& why)
    {
        ADD_FAILURE() << why << "; the player is at " << toText(steps.position());
        return false;
    }

    void shot(const char* name)
    {
        // The extra 0.3 s runs only when screenshots are asked for, so a run with them is slightly
        // longer in game time than one without.
        if (const char* shots = std::getenv("TORVANE_SCREENSHOTS")) {
            world.run(0.3s);
            TestUser::screenshot(fmt::format("{}/level_15_{}.png", shots, name));
        }
    }

    /// A click on a widget of a device's screen, or on a phone a tap.
    void tapAt(Vec2 point)
    {
        if (Application::isPhone()) {
            user.fingerDown(5, point);
            // A frame passes between finger down and finger up, so that the touch exists for at
            // least one update.
            world.step();
            user.fingerUp(5);
        } else {
            user.clickAt(point);
        }
        world.step(2);
    }

    // The depth is dropped, so the point has to be in front of the camera for the result to mean
    // anything.
    static Vec2 onScreen(Vec3 point)
    {
        const Vec3 screen = Camera::main()->worldToScreenPoint(point);
        return {screen.x, screen.y};
    }

    /// Uses what stands before the player and waits for it to take him.
    bool use(const std::function<bool()>& inUse, const std::string& what)
    {
        // The condition is the device's own in-use flag rather than the prompt, so a key press
        // that reached nothing ends here as a failure after 3 s.
        steps.press(KeyCode::E);
        if (!world.runUntil(inUse, 3s)) return failed(what + " was not used");
        world.run(1.5s);  // The camera reaches it.
        return true;
    }

    // The first door's terminal: its hack panel's arrows, by the arrow keys, the left stick or swipes.
    bool hackTheTerminal()
    {
        const auto terminal = steps.find("Environment/Strongroom/Terminal")->getComponent<accessTerminal>();
        const auto door = steps.find("Environment/Strongroom/First Door")->getComponent<doorSystem>();
        if (!steps.walkTo(inTheStrongroom(-2.2f, -1.6f), 0.3f)) return false;
        steps.lookAt(inTheStrongroom(-2.2f, -0.4f, 1.3f));
        if (!use([&] { return terminal->usingDevice; }, "the terminal")) return false;
        shot("terminal");

        // On a gamepad the Hack key has the focus, and A presses it.
        if (onGamepad())
            user.press(GamepadButton::A);
        else
            tapAt(terminal->hackActiveButton->getComponent<RectTransform>()->screenCenter());
        const auto hack = terminal->hackTerminalManager;
        if (!world.runUntil([&] { return hack->checkHackState; }, 2s)) return failed("the hack did not start");
        world.run(0.5s);
        const Vec2 centre{Screen::width() * 0.5f, Screen::height() * 0.5f};
        // The order holds indexes into the tables below, which all run left, right, up, down: an
        // order of 2, 0 is up and then left. The three tables must keep that same sequence.
        for (int index : List<int>(hack->order)) {
            if (Application::isPhone()) {
                const Vec2 directions[] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
                user.fingerDown(5, centre);
                world.step();
                // The swipe runs 160 pixels from the middle: on a screen 1280 wide, a swipe to the
                // left goes from 640 to 480.
                user.fingerMove(5, centre + directions[index] * 160);
                world.step();
                user.fingerUp(5);
                world.step(2);
            } else if (onGamepad()) {
                const Vec2 ways[] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
                user.moveLeftStick(ways[index]);
                world.step(2);
                // Back at rest after each way, the stick gives two pushes even when the same way
                // comes twice running.
                user.moveLeftStick(Vec2::zero);
                world.step(2);
            } else {
                const KeyCode arrows[] = {KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::UpArrow,
                                          KeyCode::DownArrow};
                user.press(arrows[index]);
                world.step(2);
            }
        }
        if (!world.runUntil([&] { return !door->locked; }, 2s)) return failed("the hack did not unlock the door");
        // The unlocked door is not enough to go on: the walk waits until the terminal has let the
        // player go.
        if (!world.runUntil([&] { return !terminal->usingDevice; }, 4s)) return failed("the terminal held on");
        world.run(0.5s);
        return steps.walkThrough({inTheStrongroom(0, -1.2f), inTheStrongroom(0, 1.5f)}, 0.4f);
    }

    // The gate's padlock, by its note: the digits, a finger held on each wheel, or the left stick.
    bool openThePadlock()
    {
        const auto padlock = steps.find("Environment/Strongroom/Padlock")->getComponent<padlockSystem>();
        const auto gate = steps.find("Environment/Strongroom/Gate")->getComponent<doorSystem>();
        if (!steps.walkTo(inTheStrongroom(-2.2f, 6.5f), 0.3f)) return false;
        steps.lookAt(inTheStrongroom(-2.2f, 7.6f, 1.1f));
        if (!use([&] { return padlock->usingDevice; }, "the padlock")) return false;
        shot("padlock");

        // The keyboard's branch does not read this array but names the same digits as keys, so a
        // new combination has to be changed in both.
        const int combination[] = {5, 8, 2};
        if (Application::isPhone()) {
            for (int wheel = 0; wheel < 3; wheel++) {
                const auto& info = padlock->wheels[wheel];
                user.fingerDown(5, onScreen(info->wheelTransform->position()));
                const bool turned = world.runUntil([&] { return info->currentNumber == combination[wheel]; }, 4s);
                // The finger is lifted before the result is looked at, so a failure does not leave
                // it down on the wheel.
                user.fingerUp(5);
                if (!turned) return failed("a wheel of the padlock did not reach its number");
                world.runUntil([&] { return !info->wheelRotating; }, 1s);
                world.step(2);
            }
        } else if (onGamepad()) {
            // The left stick held up turns the marked wheel on, and pushed right marks the next.
            for (int wheel = 0; wheel < 3; wheel++) {
                const auto& info = padlock->wheels[wheel];
                // The first wheel is marked already, so the push to the right comes only before
                // the second and the third.
                if (wheel > 0) {
                    user.moveLeftStick({1, 0});
                    world.step(2);
                    user.moveLeftStick(Vec2::zero);
                    world.step(2);
                }
                user.moveLeftStick({0, 1});
                const bool turned = world.runUntil([&] { return info->currentNumber == combination[wheel]; }, 8s);
                user.moveLeftStick(Vec2::zero);
                if (!turned) return failed("the stick did not turn a wheel of the padlock to its number");
                world.runUntil([&] { return !info->wheelRotating; }, 1s);
                world.step(2);
                // The number is read again once the wheel is still, because a wheel that was let
                // go late can settle on the next number.
                if (info->currentNumber != combination[wheel]) return failed("a wheel of the padlock turned past");
            }
        } else {
            for (KeyCode key : {KeyCode::Alpha5, KeyCode::Alpha8, KeyCode::Alpha2}) {
                user.press(key);
                world.run(0.4s);
            }
        }
        // The gate unlocking is the check on all three digits together, whichever way they were
        // entered.
        if (!world.runUntil([&] { return !gate->locked; }, 2s)) return failed("the padlock did not unlock the gate");
        if (!world.runUntil([&] { return !padlock->usingDevice; }, 4s)) return failed("the padlock held on");
        world.run(0.5s);
        return steps.walkThrough({inTheStrongroom(0, 6.8f), inTheStrongroom(0, 9.2f)}, 0.4f);
    }

    // Along the lane by the south wall, out of the cameras' sight, to the lift's call switch.
    bool crossTheHall()
    {
        if (!steps.walkThrough({inTheStrongroom(2.6f, 10.2f), inTheStrongroom(2.6f, 15), inTheStrongroom(2.6f, 19.2f)},
                               0.35f))
            return false;
        shot("hall");
        return true;
    }

    bool rideTheLift()
    {
        const auto lift = steps.find("Environment/Strongroom/Lift/Cabin")->getComponent<elevatorSystem>();
        const auto landing = steps.find("Environment/Strongroom/Lift/Landing 0/Door")->getComponent<doorSystem>();
        if (!steps.walkTo(inTheStrongroom(1.5f, 19.6f), 0.25f)) return false;
        steps.lookAt(inTheStrongroom(1.1f, 20.5f, 1.3f));
        steps.press(KeyCode::E);
        if (!world.runUntil([&] { return landing->isDoorOpened() && !lift->moving; }, 12s))
            return failed("the lift did not come");
        // The call switch is beside the door, at x 1.1, so the player first lines up with the
        // doorway at x 2.3 and only then walks in.
        if (!steps.walkTo(inTheStrongroom(2.3f, 20.0f), 0.3f)) return false;
        // He goes in as far as 21.9 and comes back to 21.2, to stand beside the Up switch next to
        // the doorway.
        if (!steps.walkThrough({inTheStrongroom(2.3f, 21.9f), inTheStrongroom(2.8f, 21.2f)}, 0.25f)) return false;
        steps.lookAt(inTheStrongroom(3.5f, 21.1f, 1.3f));
        world.run(0.3s);
        shot("in_the_lift");
        steps.press(KeyCode::E);
        // Floors count from 0, so 1 is the upper one. The number alone is not taken as arrival:
        // the cabin must also have stopped and be done with its doors before the player walks out.
        if (!world.runUntil([&] { return lift->currentFloor == 1 && !lift->moving && !lift->closingDoors; }, 12s))
            return failed("the lift did not go up");
        world.run(1s);
        shot("upstairs");
        return steps.walkThrough({inTheStrongroom(2.3f, 19.6f, 4), inTheStrongroom(-3.4f, 19.8f, 4)}, 0.3f);
    }

    // From the terminal upstairs, the robot through the vent onto the switch in the vault, and back to the body.
    bool driveTheRobot()
    {
        const auto control = steps.player()->getComponent<overrideElementControlSystem>();
        const auto robot = steps.find("Environment/Strongroom/Robot");
        const auto vault = steps.find("Environment/Strongroom/Vault Door")->getComponent<doorSystem>();
        // The height of 5.3 is 1.3 above the upper floor, the same height over the floor as the
        // look at the first terminal.
        steps.lookAt(inTheStrongroom(-3.4f, 18.6f, 5.3f));
        steps.press(KeyCode::E);
        if (!world.runUntil([&] { return control->usingOverride; }, 4s)) return failed("the robot was not taken");
        world.run(0.5s);
        shot("robot");

        // All three points have x -1, so the robot is driven in one straight line west, through
        // the vent and on to the switch.
        for (const Vec3 point :
             {inTheStrongroom(-1, 16.9f, 4.25f), inTheStrongroom(-1, 14.3f, 4.25f), inTheStrongroom(-1, 13, 4.25f)}) {
            // The view is turned to each point first, because W drives the robot the way the view
            // looks.
            steps.lookAt(point, 6, 3s);
            steps.keyDown(KeyCode::W);
            const bool there = world.runUntil(
                [&] {
                    Vec3 offset = point - robot->transform()->position();
                    // Height is left out, since the points give a height to look at and not one
                    // the robot reaches. With the robot 0.4 m short along the floor and 0.15 m
                    // lower than the point, the length is 0.4, which is under 0.45 and counts as
                    // there.
                    offset.y = 0;
                    return offset.length() < 0.45f;
                },
                6s);
            steps.keyUp(KeyCode::W);
            world.run(0.3s);
            if (!there) return failed("the robot did not reach " + toText(point));
        }
        // This is checked while the robot still stands at the last point, before control goes back
        // to the player.
        if (!world.runUntil([&] { return !vault->locked; }, 2s)) return failed("the vault's switch was not pressed");
        shot("vault_switch");

        if (Application::isPhone())
            steps.click("Touch Buttons/General/Activate Devices");
        else
            steps.press(KeyCode::E);
        // Both flags have to clear, as the player's own components may still be paused when the
        // override ends, and the next step walks him at once.
        if (!world.runUntil([&] { return !control->usingOverride && !control->playerComponentsPaused; }, 4s))
            return failed("the control of the robot did not come back");
        world.run(0.5s);
        return true;
    }

    // No key is used on the takings: walking to the last point is all the route does before it
    // waits for the win. The way there depends on the vault door that the robot's switch unlocked.
    bool takeTheTakings()
    {
        if (!steps.walkThrough({inTheStrongroom(1, 18, 4), inTheStrongroom(2.95f, 16.8f, 4),
                                inTheStrongroom(2.95f, 14.2f, 4), inTheStrongroom(2.5f, 12.6f, 4)},
                               0.4f))
            return false;
        return steps.awaitWin();
    }

    TestWorld& world;
    TestUser& user;
    Steps steps;
};

}

// Through the strongroom by its devices: the first door's terminal hacked, the gate's padlock opened by the note, the
// hall crossed along the lane the cameras do not see, the lift taken up, and the robot driven from the terminal there
// through the vent onto the vault's switch; then into the vault, to the takings.
bool playLevel15(TestWorld& world, TestUser& user)
{
    // The route is a temporary that lasts until play returns, so each call starts with fresh
    // steps.
    return VaultRoute(world, user).play();
}

}
