// The platforms station behind lots 1 and 7, played by keyboard, gamepad and touch.
#include "devices/doors/doorSystem.h"
#include "devices/elevators/elevatorFloorsPanel.h"
#include "devices/elevators/elevatorSystem.h"
#include "devices/platforms/fallingPlatform.h"
#include "devices/platforms/oneWayPlatformSystem.h"
#include "devices/platforms/pressurePlate.h"
#include "devices/platforms/rotatingPlatform.h"
#include "devices/platforms/waypointPlatform.h"
#include "grab_gravity/grab/grabObjects.h"
#include "platform/app/AllocationCounter.h"
#include "support/PlaySession.h"
#include "support/testing.h"

namespace Torvane {

namespace {

// Pictures for a person to look at, when TORVANE_SCREENSHOTS names a folder.
void snap(const std::string& name)
{
    // getenv gives null while the variable is unset, and then no picture is taken and the test
    // runs on the same. With the variable set to "shots", snap("lift_panel") asks for
    // "shots/lift_panel.png".
    if (const char* folder = std::getenv("TORVANE_SCREENSHOTS"))
        TestUser::screenshot(std::string(folder) + "/" + name + ".png");
}

// Floors count from 0, so the landings stand at heights 0, 4 and 8. The cabin's local height and
// the points passed to goTo are both worked out from this.
constexpr float floorHeight = 4;

// The part the desktop and phone fixtures share. The PlaySession base is built before the members,
// which matters because their initialisers look objects up in the scene as soon as they run.
class Platforms : public PlaySession {
protected:
    explicit Platforms(bool phone) : PlaySession(60, phone) {}

    Ref<elevatorSystem> lift = findObject("Platforms/Lift/Cabin")->getComponent<elevatorSystem>();
    Ref<doorSystem> insideDoor = findObject("Platforms/Lift/Cabin/Inside Door")->getComponent<doorSystem>();
    // The tests read whether this object is active to tell if the panel has been opened, and later
    // that it has shut again.
    Ref<SceneObject> panelScreen =
        findObject("Platforms/Lift/Cabin/Floors Panel")->transform()->find("Screen")->object();

    // Takes the floor counted from 0: landingDoor(2) finds "Platforms/Lift/Landing 2/Door", the
    // door of the top floor. The buttons on the panel count from 1 instead.
    Ref<doorSystem> landingDoor(int floor) const
    {
        return findObject(fmt::format("Platforms/Lift/Landing {}/Door", floor))->getComponent<doorSystem>();
    }

    /// The cabin stands at a floor, with its doors open, and nothing moves.
    bool standsOpenAt(int floor) const
    {
        // The cabin must report the floor and also be at its height: for floor 1, a local y
        // between 3.97 and 4.03. The landing's door is looked up only once the cabin reports that
        // floor, as the checks before it stop the rest.
        return !lift->moving && !lift->closingDoors && lift->currentFloor == floor && insideDoor->isDoorOpened() &&
               landingDoor(floor)->isDoorOpened() &&
               Math::abs(lift->transform()->localPosition().y - floor * floorHeight) < 0.03f;
    }

    /// Height of the player's feet over the floor of the lift's tower.
    float heightInTheTower() const { return player->transform()->position().y; }

    /// On a landing, before its call switch, facing it.
    void standAtTheCallSwitch(int floor) { goTo("Platforms/Lift", {1.2f, floor * floorHeight, 2.6f}, 180); }

    /// A view straight down from above a point, drawn over the player's.
    void lookDownOn(Vec3 point, float height)
    {
        const auto eye = world.build("{components: {Camera: {depth: 10}}}");
        eye->transform()->setPose(point + Vec3::up * height, Quat::euler(90, 0, 0));
    }

    /// Calls the cabin at the landing's switch, waits for its doors, and walks in to the middle of the cabin.
    void callAndBoard(int floor)
    {
        // ASSERT needs a function returning void, and when it fails it leaves only this helper;
        // the test that called it goes on to its next line.
        standAtTheCallSwitch(floor);
        world.run(0.3s);
        user.press(KeyCode::E);
        ASSERT_TRUE(world.runUntil([&] { return standsOpenAt(floor); }, 12s));
        // The cabin's floor lies 0.15 above the landing's, hence the added height. Turned to 180
        // he faces towards smaller z, so holding W takes him from 2.4 into the cabin.
        goTo("Platforms/Lift", {0, floor * floorHeight + 0.15f, 2.4f}, 180);
        user.hold(KeyCode::W, 1.2s);
        const Ref<Transform> tower = findObject("Platforms/Lift")->transform();
        // On failure this prints his place in the tower's own frame, to be compared with the
        // points passed to goTo.
        ASSERT_TRUE(lift->inside) << toText(tower->inverseTransformPoint(player->transform()->position()));
    }
};

// TEST_F builds its fixture without arguments, so the choice between desktop and phone has to be
// made by the class. It is passed on when the session is constructed, before a test's body runs.
class PlayPlatforms : public testing::Test, public Platforms {
protected:
    PlayPlatforms() : Platforms(false) {}
};

class PhonePlatforms : public testing::Test, public Platforms {
protected:
    PhonePlatforms() : Platforms(true) {}
};

TEST_F(PlayPlatforms, TheStationSeenFromAbove)
{
    lookDownOn({44, 0, 0}, 70);
    world.run(0.5s);
    snap("platforms_above");
    // An empty Ref counts as false, so these two pass only if no garden is found under either
    // name.
    EXPECT_FALSE(findObject("Gardens/Garden#1"));
    EXPECT_FALSE(findObject("Gardens/Garden#6"));
}

TEST_F(PlayPlatforms, TheCallSwitchOpensTheLiftWhereItStands)
{
    standAtTheCallSwitch(0);
    world.run(0.3s);
    // Checked before the press, so that the doors seen open afterwards were opened by the switch
    // and did not stand open already.
    EXPECT_TRUE(insideDoor->isDoorClosed());
    user.press(KeyCode::E);
    EXPECT_TRUE(world.runUntil([&] { return standsOpenAt(0); }, 4s));
    EXPECT_EQ(lift->currentFloor, 0);
    goTo("Platforms/Lift", {-2, 0, 9}, 160);
    world.run(0.5s);
    snap("lift_outside");
}

TEST_F(PlayPlatforms, UpAndDownInsideTakeTheLiftAFloorAtATime)
{
    callAndBoard(0);

    // The Up switch is on the left of the door, seen from inside.
    goTo("Platforms/Lift", {-0.5f, 0.15f, 0.9f}, -90);
    world.run(0.3s);
    user.press(KeyCode::E);
    // Waiting for the cabin to move first lets the next line look at him in mid-ride: he is
    // carried by being made a child of the cabin, and is let go by the time the doors stand open.
    ASSERT_TRUE(world.runUntil([&] { return lift->moving; }, 4s));
    EXPECT_EQ(player->transform()->parent(), lift->transform());
    ASSERT_TRUE(world.runUntil([&] { return standsOpenAt(1); }, 10s));
    // He should be on the cabin's floor at 4.15. The tolerance of 0.1 leaves out the landing's own
    // height of 4.
    EXPECT_NEAR(heightInTheTower(), floorHeight + 0.15f, 0.1f);
    EXPECT_NE(player->transform()->parent(), lift->transform());
    snap("lift_first_floor");

    goTo("Platforms/Lift", {0.5f, floorHeight + 0.15f, 0.9f}, 90);
    world.run(0.3s);
    user.press(KeyCode::E);
    ASSERT_TRUE(world.runUntil([&] { return standsOpenAt(0); }, 10s));
    EXPECT_NEAR(heightInTheTower(), 0.15f, 0.1f);
}

TEST_F(PlayPlatforms, ThePanelSendsTheLiftToTheFloorClickedAndTheLandingIsWalkedOnto)
{
    callAndBoard(0);
    const auto panel = findObject("Platforms/Lift/Cabin/Floors Panel")->getComponent<elevatorFloorsPanel>();
    ASSERT_EQ(panel->floorButtonList.size(), 3);

    goTo("Platforms/Lift", {0, 0.15f, -0.3f}, 180);
    world.run(0.3s);
    user.press(KeyCode::E);
    ASSERT_TRUE(world.runUntil([&] { return panelScreen->activeInHierarchy(); }, 3s));
    world.run(1s);
    snap("lift_panel");
    // The button's label counts from 1 and the lift from 0, so "Floor - 3" is floor 2, where the
    // cabin stands at a height of 8.
    user.click("Floor - 3");
    ASSERT_TRUE(world.runUntil([&] { return lift->moving; }, 4s));
    EXPECT_FALSE(panelScreen->activeInHierarchy());
    ASSERT_TRUE(world.runUntil([&] { return standsOpenAt(2); }, 12s));

    // Out onto the top landing, which holds him once the cabin has gone down again.
    goTo("Platforms/Lift", {0, 2 * floorHeight + 0.15f, 0.2f}, 0);
    user.hold(KeyCode::W, 1.5s);
    world.run(0.5s);
    EXPECT_FALSE(lift->inside);
    // Expects 8, the landing's level. The cabin's floor at 8.15 falls outside the tolerance, so
    // this fails if he is still standing in the lift.
    EXPECT_NEAR(heightInTheTower(), 2 * floorHeight, 0.1f);
    snap("lift_top_landing");
}

TEST_F(PlayPlatforms, OnAGamepadYCallsTheLiftAndPressesItsSwitches)
{
    user.plugInGamepad();
    world.run(0.7s);
    standAtTheCallSwitch(0);
    world.run(0.3s);
    user.press(GamepadButton::Y);
    ASSERT_TRUE(world.runUntil([&] { return standsOpenAt(0); }, 4s));
    goTo("Platforms/Lift", {0, 0.15f, 2.4f}, 180);
    // The stick keeps its position until it is moved again, so it has to be centred by hand after
    // the walk. The 1.2 seconds match the time W is held in callAndBoard.
    user.moveLeftStick({0, 1});
    world.run(1.2s);
    user.moveLeftStick({0, 0});
    ASSERT_TRUE(lift->inside);

    goTo("Platforms/Lift", {-0.5f, 0.15f, 0.9f}, -90);
    world.run(0.3s);
    user.press(GamepadButton::Y);
    EXPECT_TRUE(world.runUntil([&] { return standsOpenAt(1); }, 12s));
}

TEST_F(PhonePlatforms, UseCallsTheLiftAndAFingerOnThePanelChoosesTheFloor)
{
    standAtTheCallSwitch(0);
    world.run(0.3s);
    user.click("Touch Buttons/General/Use");
    ASSERT_TRUE(world.runUntil([&] { return standsOpenAt(0); }, 4s));
    // Put straight into the cabin in front of the panel, with no walk through the door; the lift
    // must still count him as inside before the panel is used.
    goTo("Platforms/Lift", {0, 0.15f, -0.3f}, 180);
    world.run(0.3s);
    ASSERT_TRUE(lift->inside);
    user.click("Touch Buttons/General/Use");
    ASSERT_TRUE(world.runUntil([&] { return panelScreen->activeInHierarchy(); }, 3s));
    world.run(1s);
    user.click("Floor - 2");
    EXPECT_TRUE(world.runUntil([&] { return standsOpenAt(1); }, 12s));
}

TEST_F(PlayPlatforms, ASteadyFrameInTheMovingLiftAllocatesNothing)
{
    callAndBoard(0);
    // The ride is started by a direct call, with the floor counted from 0. Two floors make it long
    // enough to be still under way after the half second of settling and the second that is
    // counted.
    lift->goToNumberFloor(2);
    ASSERT_TRUE(world.runUntil([&] { return lift->moving; }, 4s));
    world.run(0.5s);

    const AllocationCounter allocations;
    world.run(1s);
    // Read into a variable before the checks, so that nothing they allocate is counted. The lift
    // must still be moving afterwards, or the count would not be that of a ride.
    const std::int64_t counted = allocations.count();
    EXPECT_TRUE(lift->moving);
    EXPECT_EQ(counted, 0);
}

/// Where the player stands in the station's frame.
Vec3 inStation(Vec3 world)
{
    // Brings a world position into the frame in which the station's points are written, so that
    // the checks hold wherever the station stands in the town.
    return findObject("Platforms")->transform()->inverseTransformPoint(world);
}

TEST_F(PlayPlatforms, TheDeckCarriesThePlayerUpOntoTheBlockAndItsDecksGiveWayUnderHim)
{
    const auto deck = findObject("Platforms/Lift Deck")->getComponent<waypointPlatform>();
    goTo("Platforms", {-2.5f, 0.25f, -15}, 180);
    ASSERT_TRUE(world.runUntil([&] { return deck->passengersInfoList.size() == 1; }, 2s));
    EXPECT_EQ(player->transform()->parent(), deck->transform());

    // Up at its high stop, beside the block.
    ASSERT_TRUE(world.runUntil([&] { return deck->currentPlatformIndex == 0 && !deck->movingForward; }, 12s));
    // The wait ended with the index back at 0 and the deck no longer going forward. Height 2 and z
    // -21.5, against -15 where he boarded, confirm that this is the high stop.
    EXPECT_NEAR(inStation(player->transform()->position()).y, 2, 0.15f);
    EXPECT_NEAR(inStation(player->transform()->position()).z, -21.5f, 0.4f);

    user.hold(KeyCode::W, 1.5s);
    // Walking off must undo the parenting, or the deck would carry him along when it leaves. His
    // height stays 2, as the block's top is level with the deck's stop.
    EXPECT_NE(player->transform()->parent(), deck->transform());
    EXPECT_NEAR(inStation(player->transform()->position()).y, 2, 0.15f);
    snap("platforms_block");

    const auto first = findObject("Platforms/Falling Deck")->getComponent<fallingPlatform>();
    user.keyDown(KeyCode::W);
    ASSERT_TRUE(world.runUntil([&] { return first->platformFallen; }, 4s));
    user.keyUp(KeyCode::W);
    EXPECT_TRUE(world.runUntil([&] { return inStation(player->transform()->position()).y < 0.5f; }, 4s));

    // It lies still a while and floats back into its place.
    EXPECT_TRUE(world.runUntil([&] { return !first->platformFallen && !first->movePlatformToPosition; }, 15s));
    // Both flags must clear first: one says that the deck has fallen, the other that it is on its
    // way back. Only then is its position compared with where it began.
    EXPECT_TRUE(isNear(first->transform()->position(), first->originalPosition, 0.02f));
}

TEST_F(PlayPlatforms, ASteadyFrameOnTheMovingDeckAllocatesNothing)
{
    const auto deck = findObject("Platforms/Lift Deck")->getComponent<waypointPlatform>();
    goTo("Platforms", {-2.5f, 0.25f, -15}, 180);
    // He starts at 0.25, so a deck above 0.6 has left its low stop and is climbing. The parent is
    // checked after counting, to show that he rode it throughout.
    ASSERT_TRUE(world.runUntil([&] { return deck->transform()->position().y > 0.6f; }, 6s));

    const AllocationCounter allocations;
    world.run(0.5s);
    const std::int64_t counted = allocations.count();
    EXPECT_EQ(player->transform()->parent(), deck->transform());
    EXPECT_EQ(counted, 0);
}

TEST_F(PlayPlatforms, TheSpanTurnsAQuarterAndRestsWithThePlayerOnIt)
{
    const auto span = findObject("Platforms/Turning Span");
    goTo("Platforms", {3.5f, 0.3f, -30}, 90);
    // From a rest, a turn of a quarter, and a rest again.
    Vec3 last;
    // Steps until the span points the same way on two frames running, which means it is at rest.
    // If the test begins in the middle of a turn, that turn is waited out and not measured.
    do {
        last = span->transform()->right();
        world.step();
    } while (span->transform()->right() != last);
    const Vec3 before = last;
    const auto turned = [&] { return Vec3::angle(before, span->transform()->right()); };
    // Past 45 degrees a new turn is surely under way. The 1.5 seconds after it must cover the rest
    // of the turn but not reach the next one, or the angle would no longer be 90.
    ASSERT_TRUE(world.runUntil([&] { return turned() > 45; }, 6s));
    world.run(1.5s);
    EXPECT_NEAR(turned(), 90, 1);
    EXPECT_GT(inStation(player->transform()->position()).y, 0.2f);
}

TEST_F(PlayPlatforms, TheDeckIsJumpedUpThroughAndDroppedThroughByCrouchingBack)
{
    const auto deck = findObject("Platforms/One Way Deck")->getComponent<oneWayPlatformSystem>();
    goTo("Platforms", {3.5f, 0, -24}, 0);
    world.run(0.5s);
    user.keyDown(KeyCode::W);
    world.run(0.3s);
    user.press(KeyCode::Space);
    world.run(0.35s);
    user.keyUp(KeyCode::W);
    world.run(1.5s);
    EXPECT_NEAR(inStation(player->transform()->position()).y, 1.2f, 0.1f);
    // Once he has landed on top, the deck must collide with him again; it lets him through only
    // for the jump up and for the drop below.
    EXPECT_FALSE(deck->ignoringPlayerCollider);
    snap("platforms_one_way");

    user.press(KeyCode::C);
    user.hold(KeyCode::S, 0.6s);
    world.run(1s);
    EXPECT_LT(inStation(player->transform()->position()).y, 0.2f);
}

TEST_F(PlayPlatforms, TheCrateSetDownOnThePlateOpensTheDoorAndTakenOffClosesIt)
{
    const auto plate = findObject("Platforms/Plate")->getComponent<pressurePlate>();
    const auto door = findObject("Platforms/Plate Door")->getComponent<doorSystem>();
    const auto hands = player->getComponent<grabObjects>();
    const auto crate = findObject("Platforms/Plate Crate");

    // The player weighs nothing to it.
    goTo("Platforms", {3.5f, 0, -15}, 0);
    world.run(1.5s);
    EXPECT_FALSE(plate->activeFunctionCalled);

    goTo("Platforms", {1, 0, -14.7f}, 0);
    world.run(0.3s);
    user.press(KeyCode::B);
    ASSERT_TRUE(world.runUntil([&] { return hands->carryingPhysicalObject; }, 2s));
    // The plate is at z -15, where he stood on it before. Now he stops short of it at -16.4,
    // facing it, so that the crate held in front of him comes down on the plate.
    goTo("Platforms", {3.5f, 0, -16.4f}, 0);
    world.run(0.6s);
    user.press(KeyCode::B);
    ASSERT_TRUE(world.runUntil([&] { return !hands->grabbed; }, 2s));
    EXPECT_TRUE(world.runUntil([&] { return plate->activeFunctionCalled && door->isDoorOpened(); }, 4s))
        << toText(inStation(crate->transform()->position()));
    snap("platforms_plate");

    world.run(1s);
    user.press(KeyCode::B);
    ASSERT_TRUE(world.runUntil([&] { return hands->carryingPhysicalObject; }, 2s));
    // He is moved away with the crate still in his hands, so the plate is relieved without the
    // crate being set down anywhere else.
    goTo("Platforms", {0, 0, -16.4f}, 0);
    EXPECT_TRUE(world.runUntil([&] { return !plate->activeFunctionCalled && door->isDoorClosed(); }, 4s))
        << "the plate stands at " << plate->plate->transform()->position().y;
}

TEST_F(PlayPlatforms, TheJumpPadThrowsThePlayerUp)
{
    goTo("Platforms", {-2.5f, 0, -3}, 0);
    world.run(0.5s);
    // He goes up and comes down again, so the peak is kept over 120 frames, two seconds at 60 a
    // second. His height at the end alone could miss the throw.
    float highest = 0;
    user.keyDown(KeyCode::W);
    for (int frame = 0; frame < 120; ++frame) {
        world.step();
        highest = Math::max(highest, inStation(player->transform()->position()).y);
    }
    user.keyUp(KeyCode::W);
    EXPECT_GT(highest, 3);
}

TEST_F(PlayPlatforms, TheTeleportersSendThePlayerEachToTheOther)
{
    goTo("Platforms", {-2.5f, 0, -9}, 0);
    world.run(0.3s);
    user.keyDown(KeyCode::W);
    EXPECT_TRUE(world.runUntil(
        [&] {
            return Vec3::distance(inStation(player->transform()->position()), {4, 0, 1}) < 1;
        },
        2s));
    user.keyUp(KeyCode::W);
    world.run(0.5s);
    // Half a second after arriving he must still be near the pink pad: landing on it does not send
    // him straight back.
    EXPECT_LT(Vec3::distance(inStation(player->transform()->position()), {4, 0, 1}), 1.5f);
    snap("platforms_teleported");

    // Off the pink pad and back on it, which sends him to the blue one.
    goTo("Platforms", {4, 0, 3.5f}, 180);
    world.run(0.3s);
    user.keyDown(KeyCode::W);
    EXPECT_TRUE(world.runUntil(
        [&] {
            return Vec3::distance(inStation(player->transform()->position()), {-2.5f, 0, -7}) < 1;
        },
        2s));
    user.keyUp(KeyCode::W);
}

// A crate left on a pad was sent to the other and lay there, which then sent nobody: the pads send people and
// vehicles, and a loose thing on one stays where it lies.
TEST_F(PlayPlatforms, ACrateLeftOnATeleporterStaysAndThePadsStillSendThePlayer)
{
    const auto crate = findObject("Platforms/Plate Crate");
    crate->transform()->setPosition(findObject("Platforms/Blue Teleporter")->transform()->position() + Vec3{0, 1, 0});
    world.run(1.5s);
    const Vec3 blue{-2.5f, 0, -7}, pink{4, 0, 1};
    // Measures along the ground only, since the crate's centre, or a player who arrives on top of
    // the crate, is some way above the pad.
    const auto across = [](Vec3 a, Vec3 b) { return Vec2::distance({a.x, a.z}, {b.x, b.z}); };
    EXPECT_LT(across(inStation(crate->transform()->position()), blue), 1) << "the crate lies where it was left";

    goTo("Platforms", {4, 0, 3.5f}, 180);
    world.run(0.3s);
    user.keyDown(KeyCode::W);
    EXPECT_TRUE(world.runUntil([&] { return across(inStation(player->transform()->position()), blue) < 1.2f; }, 2s))
        << "the pink pad sends him";
    user.keyUp(KeyCode::W);
    snap("platforms_teleported_onto_the_crate");

    // Off the blue pad, past the crate, and back on it from the south.
    goTo("Platforms", {-2.5f, 0, -9}, 0);
    world.run(0.3s);
    user.keyDown(KeyCode::W);
    EXPECT_TRUE(world.runUntil([&] { return across(inStation(player->transform()->position()), pink) < 1; }, 2s))
        << "the blue pad sends him";
    user.keyUp(KeyCode::W);
}

TEST_F(PlayPlatforms, OnAGamepadTheStickWalksOntoTheTeleporterAndOntoTheRisingDeck)
{
    user.plugInGamepad();
    world.run(0.7s);
    goTo("Platforms", {-2.5f, 0, -9}, 0);
    world.run(0.3s);
    user.moveLeftStick({0, 1});
    EXPECT_TRUE(world.runUntil(
        [&] {
            return Vec3::distance(inStation(player->transform()->position()), {4, 0, 1}) < 1;
        },
        2s));
    user.moveLeftStick({0, 0});

    const auto deck = findObject("Platforms/Lift Deck")->getComponent<waypointPlatform>();
    goTo("Platforms", {-2.5f, 0, -11.8f}, 180);
    world.run(0.3s);
    user.moveLeftStick({0, 1});
    // The result is kept so that the stick can be centred before the check. With the stick still
    // pushed he would walk on across the deck and off it.
    const bool boarded = world.runUntil([&] { return deck->passengersInfoList.size() == 1; }, 2s);
    user.moveLeftStick({0, 0});
    ASSERT_TRUE(boarded);
    EXPECT_TRUE(world.runUntil([&] { return inStation(player->transform()->position()).y > 1.8f; }, 12s));
}

TEST_F(PhonePlatforms, TheThumbWalksOntoTheJumpPad)
{
    const Vec2 thumb{Screen::width() * 0.15f, Screen::height() * 0.3f};
    // Puts the finger down and slides it up by 9 a frame, 90 in all over ten frames. It leaves the
    // finger on the screen, so he keeps walking until the test lifts it.
    const auto push = [&] {
        user.fingerDown(0, thumb);
        for (int frame = 1; frame <= 10; frame++) {
            user.fingerMove(0, thumb + Vec2{0, 9.0f * frame});
            world.step();
        }
    };

    goTo("Platforms", {-2.5f, 0, -3}, 0);
    world.run(0.5s);
    push();
    float highest = 0;
    for (int frame = 0; frame < 120; ++frame) {
        world.step();
        highest = Math::max(highest, inStation(player->transform()->position()).y);
    }
    user.fingerUp(0);
    EXPECT_GT(highest, 3);
}

TEST_F(PhonePlatforms, TheGrabButtonSetsTheCrateOnThePlate)
{
    const auto plate = findObject("Platforms/Plate")->getComponent<pressurePlate>();
    const auto hands = player->getComponent<grabObjects>();
    goTo("Platforms", {1, 0, -14.7f}, 0);
    world.run(0.5s);
    user.click("Touch Buttons/On Foot/Grab");
    // The message tells whether the Grab button was showing. Inactive::include lets the lookup
    // find the button even when it is hidden, which is the case worth reporting.
    ASSERT_TRUE(world.runUntil([&] { return hands->carryingPhysicalObject; }, 2s))
        << findObject("Touch Buttons/On Foot/Grab", Inactive::include)->activeInHierarchy();
    goTo("Platforms", {3.5f, 0, -16.4f}, 0);
    world.run(0.6s);
    user.click("Touch Buttons/On Foot/Grab");
    EXPECT_TRUE(world.runUntil([&] { return plate->activeFunctionCalled; }, 4s));
}

}

}
