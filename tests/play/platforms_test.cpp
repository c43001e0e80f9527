// The platforms station behind lots 1 and 7, played by keyboard, gamepad and touch.
#include "devices/doors/doorSystem.h"
#include "devices/elevators/elevatorFloorsPanel.h"
#include "devices/elevators/elevatorSystem.h"
#include "platform/app/AllocationCounter.h"
#include "support/PlaySession.h"
#include "support/testing.h"

namespace Torvane {

namespace {

// Pictures for a person to look at, when TORVANE_SCREENSHOTS names a folder.
void snap(const std::string& name)
{
    if (const char* folder = std::getenv("TORVANE_SCREENSHOTS"))
        TestUser::screenshot(std::string(folder) + "/" + name + ".png");
}

constexpr float floorHeight = 4;

class Platforms : public PlaySession {
protected:
    explicit Platforms(bool phone) : PlaySession(60, phone) {}

    Ref<elevatorSystem> lift = findObject("Platforms/Lift/Cabin")->getComponent<elevatorSystem>();
    Ref<doorSystem> insideDoor = findObject("Platforms/Lift/Cabin/Inside Door")->getComponent<doorSystem>();
    Ref<SceneObject> panelScreen =
        findObject("Platforms/Lift/Cabin/Floors Panel")->transform()->find("Screen")->object();

    Ref<doorSystem> landingDoor(int floor) const
    {
        return findObject(fmt::format("Platforms/Lift/Landing {}/Door", floor))->getComponent<doorSystem>();
    }

    /// The cabin stands at a floor, with its doors open, and nothing moves.
    bool standsOpenAt(int floor) const
    {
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
        standAtTheCallSwitch(floor);
        world.run(0.3s);
        user.press(KeyCode::E);
        ASSERT_TRUE(world.runUntil([&] { return standsOpenAt(floor); }, 12s));
        goTo("Platforms/Lift", {0, floor * floorHeight + 0.15f, 2.4f}, 180);
        user.hold(KeyCode::W, 1.2s);
        const Ref<Transform> tower = findObject("Platforms/Lift")->transform();
        ASSERT_TRUE(lift->inside) << toText(tower->inverseTransformPoint(player->transform()->position()));
    }
};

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
    EXPECT_FALSE(findObject("Gardens/Garden#1"));
    EXPECT_FALSE(findObject("Gardens/Garden#6"));
}

TEST_F(PlayPlatforms, TheCallSwitchOpensTheLiftWhereItStands)
{
    standAtTheCallSwitch(0);
    world.run(0.3s);
    EXPECT_TRUE(insideDoor->isDoorClosed());
    user.press(KeyCode::E);
    EXPECT_TRUE(world.runUntil([&] { return standsOpenAt(0); }, 4s));
    EXPECT_EQ(lift->currentFloor, 0);
}

TEST_F(PlayPlatforms, UpAndDownInsideTakeTheLiftAFloorAtATime)
{
    callAndBoard(0);

    // The Up switch is on the left of the door, seen from inside.
    goTo("Platforms/Lift", {-0.5f, 0.15f, 0.9f}, -90);
    world.run(0.3s);
    user.press(KeyCode::E);
    ASSERT_TRUE(world.runUntil([&] { return lift->moving; }, 4s));
    EXPECT_EQ(player->transform()->parent(), lift->transform());
    ASSERT_TRUE(world.runUntil([&] { return standsOpenAt(1); }, 10s));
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
    user.click("Floor - 3");
    ASSERT_TRUE(world.runUntil([&] { return lift->moving; }, 4s));
    EXPECT_FALSE(panelScreen->activeInHierarchy());
    ASSERT_TRUE(world.runUntil([&] { return standsOpenAt(2); }, 12s));

    // Out onto the top landing, which holds him once the cabin has gone down again.
    goTo("Platforms/Lift", {0, 2 * floorHeight + 0.15f, 0.2f}, 0);
    user.hold(KeyCode::W, 1.5s);
    world.run(0.5s);
    EXPECT_FALSE(lift->inside);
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
    lift->goToNumberFloor(2);
    ASSERT_TRUE(world.runUntil([&] { return lift->moving; }, 4s));
    world.run(0.5s);

    const AllocationCounter allocations;
    world.run(1s);
    const std::int64_t counted = allocations.count();
    EXPECT_TRUE(lift->moving);
    EXPECT_EQ(counted, 0);
}

}

}
