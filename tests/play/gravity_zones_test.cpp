/*
 * Plays through the gravity lot with simulated keys, mouse, gamepad and touch, and checks how
 * player and crates behave where gravity is changed: a pad that turns the ground onto a wall, a
 * weightless room, a small globe with its own pull, and a wall run. The tests mostly follow one
 * path: place the player with goTo, hold an input, run the world until a state flips, release the
 * input, then check where things settled. The parameterised fixture repeats its tests in third and
 * first person, while the others build their own session. Each wait has a time limit, so a zone
 * that never reacts fails the test and does not hang it.
 */
#include "abilities/gravity/gravityWallRunSystem.h"
#include "grab_gravity/grab/grabObjects.h"
#include "grab_gravity/grab/grabbedObjectState.h"
#include "grab_gravity/gravity/artificialObjectGravity.h"
#include "grab_gravity/gravity/gravitySystem.h"
#include "grab_gravity/gravity/setGravity.h"
#include "grab_gravity/gravity/zeroGravityRoomSystem.h"
#include "platform/app/AllocationCounter.h"
#include "support/PlaySession.h"
#include "support/testing.h"

namespace Torvane {
namespace {

constexpr int gravityLot = 5;
constexpr KeyCode viewKey = KeyCode::V;
constexpr KeyCode sprintKey = KeyCode::LeftShift;

// Pictures for a person to look at, when TORVANE_SCREENSHOTS names a folder.
void snap(const std::string& name)
{
    // getenv gives null when the variable is unset, and then no picture is taken, so the checks do
    // not depend on it.
    if (const char* folder = std::getenv("TORVANE_SCREENSHOTS"))
        TestUser::screenshot(std::string(folder) + "/" + name + ".png");
}

/// The gravity lot's near half, in first or third person.
class GravityZones : public testing::TestWithParam<bool>, public PlaySession {
protected:
    // PlaySession is a base class, so its world and user exist by the time this body runs. The
    // view key is a toggle from third person, and the half second lets the change play out before
    // a test begins.
    GravityZones()
    {
        if (firstPerson()) {
            user.press(viewKey);
            world.run(0.5s);
        }
    }

    bool firstPerson() const { return GetParam(); }

    // Wants all three at the same moment: the turn finished, feet on the ground, and the body's up
    // within 2 degrees of the normal. Any one alone could hold in mid-turn or mid-fall. It runs
    // the world while it waits and returns false on a timeout, so the caller decides whether that
    // ends the test.
    bool standsOn(Vec3 normal, TestWorld::Seconds timeout = 5s)
    {
        return world.runUntil(
            [&] {
                return !gravity->rotating && player->playerOnGround &&
                       Vec3::angle(player->transform()->up(), normal) < 2;
            },
            timeout);
    }

    Ref<gravitySystem> gravity = player->getComponent<gravitySystem>();
    // Has to stay above wallNormal, whose initialiser reads it: members are initialised in the
    // order they are declared.
    Ref<Transform> lot = findObject("Lot 5")->transform();
    Vec3 wallNormal = -lot->forward();  ///< Of the walls that face the street.
};

TEST_P(GravityZones, ThePadTurnsTheGroundOntoTheWallAndTheBandHalfwayUpTurnsItBack)
{
    goTo(gravityLot, {-9.75f, 0, -11.5f});
    user.keyDown(KeyCode::W);
    ASSERT_TRUE(world.runUntil([&] { return gravity->rotating; }, 3s));
    // Released as soon as the turn starts, since forward would otherwise carry the player on up
    // the wall to the band before the checks below.
    user.keyUp(KeyCode::W);
    ASSERT_TRUE(standsOn(wallNormal));
    // A look back down the wall, to the street that now stands upright beside it.
    user.moveMouseBy({0, -400});
    world.run(0.5s);
    snap(firstPerson() ? "wall_first_person" : "wall_third_person");
    // On the wall, z is fixed by the wall's face and walking changes y instead. A height under 2
    // shows the player is still near the foot of the wall.
    EXPECT_NEAR(position().z, -7.1f, 0.3f);
    EXPECT_LT(position().y, 2);

    // Forward is now up the wall, to the band.
    user.keyDown(KeyCode::W);
    // The peak is recorded inside the wait because the player drops once gravity turns back, so
    // the final height would say nothing about the climb.
    float highest = 0;
    EXPECT_TRUE(world.runUntil(
        [&] {
            highest = std::max(highest, position().y);
            return gravity->isUsingRegularGravity();
        },
        4s));
    user.keyUp(KeyCode::W);
    // The climb began below 2, so this shows that regular gravity returned higher up and not at
    // the first step.
    EXPECT_GT(highest, 2);
    ASSERT_TRUE(standsOn(Vec3::up));
    // Asked again after the landing: the fall past the wall must not have left the player in the
    // hands of another gravity zone.
    EXPECT_TRUE(gravity->isUsingRegularGravity());
    EXPECT_FALSE(gravity->getCurrentSetGravityManager());
}

TEST_P(GravityZones, ThePlayerFloatsInTheGlassRoomAndFallsAgainOutside)
{
    const auto room = findObject("Glass Room")->getComponent<zeroGravityRoomSystem>();
    const auto crate = findObject("Floaters")->transform()->child(0)->object();
    world.run(1s);
    // Switched-off gravity alone would not prove floating, as a crate could still rest on the
    // floor, so its height is checked too.
    EXPECT_FALSE(crate->getComponent<Rigidbody>()->useGravity());
    EXPECT_GT(crate->transform()->position().y, 0.35f);

    goTo(gravityLot, {-4, 0, -11.5f});
    user.keyDown(KeyCode::W);
    ASSERT_TRUE(world.runUntil([&] { return gravity->isZeroGravityModeOn(); }, 3s));
    EXPECT_EQ(gravity->getCurrentZeroGravityRoom(), room);
    // The room keeps characters and objects in separate lists, and the player must be in the first
    // only.
    EXPECT_TRUE(room->charactersInsideList.contains(player->object()));
    EXPECT_FALSE(room->objectsInsideList.contains(player->object()));
    // Forward stays held after the room takes over, to carry the player well inside: from z -11.5
    // to beyond -8.5, at least 3 m.
    world.run(0.8s);
    user.keyUp(KeyCode::W);
    EXPECT_GT(position().z, -8.5f);
    EXPECT_GT(position().y, 0.4f) << "drifting off the floor";
    world.run(1s);
    snap(firstPerson() ? "room_first_person" : "room_third_person");

    // Back out through the doorway: out of the corners, the gravity comes back.
    user.keyDown(KeyCode::S);
    ASSERT_TRUE(world.runUntil([&] { return !gravity->isZeroGravityModeOn(); }, 6s));
    user.keyUp(KeyCode::S);
    // Leaving is expected below -9.5, a metre short of the depth reached above, so the mode must
    // have ended by moving back out.
    EXPECT_LT(position().z, -9.5f);
    EXPECT_FALSE(gravity->getCurrentZeroGravityRoom());
    EXPECT_TRUE(standsOn(Vec3::up));
}

TEST_P(GravityZones, CratesFallOntoTheLittleWorldFromEverySide)
{
    const Ref<Transform> littleWorld = findObject("Little World")->transform();
    const Ref<Transform> globe = littleWorld->find("Globe");
    const auto pull = littleWorld->find("Pull")->getComponent<setGravity>();
    // An ASSERT, because the lowest-crate check below indexes crates 0 to 2 directly.
    ASSERT_EQ(pull->artificialObjectGravityList.size(), 3);
    List<Ref<SceneObject>> crates;
    // The loop variable hides the fixture's gravity member here. Keeping the crates in a list of
    // their own lets the checks after the run cover the same three, whatever the zone's list holds
    // by then.
    for (const auto& gravity : pull->artificialObjectGravityList) crates.add(gravity->object());

    world.run(3s);
    // Only for the picture; the checks below don't depend on where the player stands.
    if (!firstPerson()) {
        goTo(gravityLot, {3.5f, 0, -4.5f}, 115);
        world.run(0.5s);
        snap("little_world");
    }
    for (const Ref<SceneObject>& crate : crates) {
        SCOPED_TRACE(crate->name());
        ASSERT_TRUE(crate->getComponent<artificialObjectGravity>());
        EXPECT_FALSE(crate->getComponent<Rigidbody>()->useGravity());
        EXPECT_LT(Vec3::distance(crate->transform()->position(), globe->position()), 1.8f);
    }
    // One hangs under the globe, held up by nothing but its own gravity.
    const float lowest = std::min({crates[0]->transform()->position().y, crates[1]->transform()->position().y,
                                   crates[2]->transform()->position().y});
    // Together with the 1.8 limit above this puts the crate on the underside: at 1.2 below the
    // centre it can be at most about 1.34 to the side, as 1.8² - 1.2² = 1.8.
    EXPECT_LT(lowest, globe->position().y - 1.2f);
}

TEST_P(GravityZones, ASprintAtTheWallRunsUpItAndLettingGoTurnsTheGravityBack)
{
    const auto wallRun = player->getComponent<gravityWallRunSystem>();
    goTo(gravityLot, {2.75f, 0, -2});
    world.run(0.3s);
    ASSERT_TRUE(wallRun->wallWalkEnabled);

    user.keyDown(sprintKey);
    user.keyDown(KeyCode::W);
    // The run becomes active before the body has finished tilting, so the two are waited for in
    // turn. The tilt is allowed 5 degrees, and standsOn is not used, because the player is still
    // moving.
    ASSERT_TRUE(world.runUntil([&] { return wallRun->isWallWalkActive(); }, 2s));
    ASSERT_TRUE(world.runUntil([&] { return Vec3::angle(player->transform()->up(), wallNormal) < 5; }, 4s));
    EXPECT_TRUE(world.runUntil([&] { return position().y > 3; }, 3s));
    snap(firstPerson() ? "wall_run_first_person" : "wall_run_third_person");
    // The limbs trail light, which only a third-person view shows.
    ASSERT_FALSE(wallRun->trails.empty());
    // Expected on in third person and off in first, so both runs of the test check something. The
    // ASSERT above guards the index.
    EXPECT_EQ(wallRun->trails[0]->enabled(), !firstPerson());

    user.keyUp(sprintKey);
    user.keyUp(KeyCode::W);
    EXPECT_TRUE(world.runUntil([&] { return !wallRun->isWallWalkActive(); }, 1s));
    // Given 6 s, more than the default, since the player comes down from above 3 and has to turn
    // upright as well.
    EXPECT_TRUE(standsOn(Vec3::up, 6s));
}

TEST_P(GravityZones, ASteadyFrameOnTheWallInTheRoomAndUpTheWallRunAllocatesNothing)
{
    // Runs the settling time before the counter exists, so that what the change of state allocates
    // is left out and only the 0.4 s of steady frames count. A settling time of 0.3 s therefore
    // needs the state to last 0.7 s.
    const auto counted = [&](TestWorld::Seconds settling) {
        world.run(settling);
        const AllocationCounter allocations;
        world.run(0.4s);
        return allocations.count();
    };

    // Across the wall that the pad turned the ground onto, below the band that turns it back.
    goTo(gravityLot, {-9.75f, 0, -11.5f});
    user.keyDown(KeyCode::W);
    ASSERT_TRUE(world.runUntil([&] { return gravity->rotating; }, 3s));
    user.keyUp(KeyCode::W);
    ASSERT_TRUE(standsOn(wallNormal));
    // Sideways, because forward is up the wall and would reach the band during the count.
    user.keyDown(KeyCode::A);
    EXPECT_EQ(counted(0.3s), 0) << "walking on the wall";
    user.keyUp(KeyCode::A);
    // A count of zero would mean little if the player had dropped off the wall meanwhile, so each
    // stage confirms afterwards that its state still held.
    EXPECT_TRUE(Vec3::angle(player->transform()->up(), wallNormal) < 2) << "still on the wall";

    // Drifting through the glass room.
    goTo(gravityLot, {-4, 0, -11.5f});
    user.keyDown(KeyCode::W);
    ASSERT_TRUE(world.runUntil([&] { return gravity->isZeroGravityModeOn(); }, 3s));
    EXPECT_EQ(counted(0.5s), 0) << "floating";
    user.keyUp(KeyCode::W);
    EXPECT_TRUE(gravity->isZeroGravityModeOn());
    user.keyDown(KeyCode::S);
    ASSERT_TRUE(world.runUntil([&] { return !gravity->isZeroGravityModeOn(); }, 6s));
    user.keyUp(KeyCode::S);
    // The next stage needs a player who is upright and under regular gravity again before being
    // moved to the lane.
    ASSERT_TRUE(standsOn(Vec3::up));

    // Running up the orange lane's wall.
    const auto wallRun = player->getComponent<gravityWallRunSystem>();
    goTo(gravityLot, {2.75f, 0, -2});
    world.run(0.3s);
    user.keyDown(sprintKey);
    user.keyDown(KeyCode::W);
    ASSERT_TRUE(world.runUntil([&] { return Vec3::angle(player->transform()->up(), wallNormal) < 5; }, 4s));
    // Settles for just 0.2 s, as the climb has to last through the count as well: 0.6 s in all
    // with both keys held.
    EXPECT_EQ(counted(0.2s), 0) << "running up the wall";
    EXPECT_TRUE(wallRun->isWallWalkActive());
    user.keyUp(sprintKey);
    user.keyUp(KeyCode::W);
}

TEST(GravityZonesWithObjects, ACrateCarriedIntoTheGlassRoomAndLetGoFloatsThere)
{
    PlaySession play;
    const auto hands = play.player->getComponent<grabObjects>();
    const auto room = findObject("Glass Room")->getComponent<zeroGravityRoomSystem>();
    const Ref<SceneObject> crate = findObject("Lot 5/Loose Crate");
    play.goTo(gravityLot, {-5.3f, 0, -12.7f});
    play.user.press(viewKey);
    play.world.run(1s);
    // Tilts the view down in small steps until the grab search picks out the crate, running the
    // world between steps so the search can follow. It gives up after 40 steps, 2 s in all, so the
    // result is asserted below.
    for (int step = 0; step < 40 && hands->currentObjectToGrabFound != crate; ++step) {
        play.user.moveMouseBy({0, -6});
        play.world.run(0.05s);
    }
    ASSERT_EQ(hands->currentObjectToGrabFound, crate);
    play.user.press(KeyCode::B);
    ASSERT_TRUE(play.world.runUntil([&] { return hands->grabbed; }, 2s));

    // A step aside from the stand, and straight on through the doorway, where a tap lets it go.
    play.goTo(gravityLot, {-4, 0, -12.7f});
    play.world.run(0.3s);
    play.user.keyDown(KeyCode::W);
    // The result is kept so that the key is released before the ASSERT, which would otherwise
    // leave the test with it held.
    const bool inside = play.world.runUntil([&] { return play.position().z > -8.5f; }, 4s);
    play.user.keyUp(KeyCode::W);
    ASSERT_TRUE(inside) << toText(play.position()) << " holding " << hands->grabbed << " the crate at "
                        << toText(crate->transform()->position());
    // Confirms the player is in the room before letting go, so that the crate is released there
    // and not in the doorway.
    ASSERT_EQ(play.player->getComponent<gravitySystem>()->getCurrentZeroGravityRoom(), room);
    play.user.press(KeyCode::B);
    ASSERT_FALSE(hands->isGrabbedObject());
    play.world.run(2s);
    EXPECT_TRUE(room->objectInsideRoom(crate));
    EXPECT_FALSE(crate->getComponent<Rigidbody>()->useGravity());
    // The state component is expected to outlast the hold, and it is where the crate's current
    // room is read from.
    ASSERT_TRUE(crate->getComponent<grabbedObjectState>());
    EXPECT_EQ(crate->getComponent<grabbedObjectState>()->currentZeroGravityRoom, room);

    EXPECT_TRUE(play.world.takeFaults().empty());
}

TEST(GravityZonesWithObjects, ACrateCarriedToTheLittleWorldIsLetGoAndFallsOntoIt)
{
    PlaySession play;
    const auto hands = play.player->getComponent<grabObjects>();
    const Ref<SceneObject> crate = findObject("Lot 5/Loose Crate");
    const Ref<Transform> globe = findObject("Little World")->transform()->find("Globe");
    play.goTo(gravityLot, {-5.3f, 0, -12.7f});
    play.user.press(viewKey);
    play.world.run(1s);
    for (int step = 0; step < 40 && hands->currentObjectToGrabFound != crate; ++step) {
        play.user.moveMouseBy({0, -6});
        play.world.run(0.05s);
    }
    play.user.press(KeyCode::B);
    ASSERT_TRUE(play.world.runUntil([&] { return hands->grabbed; }, 2s));

    // A step at a time, toward the globe: the zone takes the crate out of the hands.
    // Turned to face along the street, then along it and up the lot, a step at a time: the hold lets go of what
    // falls 3.5 m behind.
    for (const float heading : {30.0f, 60.0f, 90.0f}) {
        // Turns on the spot in steps of 30 degrees, with time between them for the held crate to
        // swing round.
        play.goTo(gravityLot, {-5.3f, 0, -12.7f}, heading);
        play.world.run(0.3s);
    }
    for (float x = -4.1f; x < 4.7f; x += 1.1f) {
        play.goTo(gravityLot, {x, 0, -14}, 90);
        play.world.run(0.3s);
    }
    // Still held just before the last leg, so a release seen afterwards happened on the way to the
    // globe.
    ASSERT_TRUE(hands->grabbed);
    // Six steps, from z -13 to -7.5; the next would be -6.4, past the limit. The grab key is not
    // pressed again, so the release has to come from the zone.
    for (float z = -13; z < -6.5f; z += 1.1f) {
        play.goTo(gravityLot, {4.6f, 0, z}, 90);
        play.world.run(0.3s);
    }
    EXPECT_FALSE(hands->isGrabbedObject());
    play.world.run(3s);
    ASSERT_TRUE(crate->getComponent<artificialObjectGravity>());
    EXPECT_LT(Vec3::distance(crate->transform()->position(), globe->position()), 1.8f);
    EXPECT_TRUE(play.world.takeFaults().empty());
}

TEST(GravityZonesByGamepad, TheStickWalksOntoThePadAndTheStickClickRunsUpTheWall)
{
    PlaySession play;
    const auto gravity = play.player->getComponent<gravitySystem>();
    const auto wallRun = play.player->getComponent<gravityWallRunSystem>();
    const Vec3 wallNormal = -findObject("Lot 5")->transform()->forward();
    play.user.plugInGamepad();
    play.world.run(0.6s);

    play.goTo(gravityLot, {-9.75f, 0, -11.5f});
    play.user.moveLeftStick({0, 1});
    ASSERT_TRUE(play.world.runUntil([&] { return gravity->rotating; }, 3s));
    play.user.moveLeftStick({0, 0});
    // The same three conditions as the fixture's standsOn, written out because this test has no
    // fixture.
    ASSERT_TRUE(play.world.runUntil([&] {
        return !gravity->rotating && play.player->playerOnGround &&
               Vec3::angle(play.player->transform()->up(), wallNormal) < 2;
    }));
    play.user.moveLeftStick({0, 1});
    EXPECT_TRUE(play.world.runUntil([&] { return gravity->isUsingRegularGravity(); }, 4s));
    play.user.moveLeftStick({0, 0});

    play.goTo(gravityLot, {2.75f, 0, -2});
    play.world.run(0.3s);
    play.user.moveLeftStick({0, 1});
    // Held down through the climb, like the sprint key, and let go only after the run has been
    // checked.
    play.user.buttonDown(GamepadButton::LeftStickClick);
    EXPECT_TRUE(play.world.runUntil([&] { return Vec3::angle(play.player->transform()->up(), wallNormal) < 5; }, 4s));
    EXPECT_TRUE(wallRun->isWallWalkActive());
    play.user.buttonUp(GamepadButton::LeftStickClick);
    play.user.moveLeftStick({0, 0});
    // Regular gravity can be back while the body is still turning, so both are asked for together.
    EXPECT_TRUE(play.world.runUntil([&] { return gravity->isUsingRegularGravity() && !gravity->rotating; }, 6s));
}

/// On a phone: the thumb on the stick, and the buttons.
struct GravityZonesByTouch : PlaySession {
    // The second argument makes this a phone session, with the touch controls the tests below use.
    GravityZonesByTouch() : PlaySession(60, true) {}

    // Puts finger 0 down on the left of the screen and drags it up by 9 a frame, 90 in all,
    // stepping the world each time so the drag arrives as movement. The finger is left down, so
    // the stick stays pushed until the caller lifts it.
    void pushStickForward()
    {
        const Vec2 thumb{Screen::width() * 0.15f, Screen::height() * 0.3f};
        user.fingerDown(0, thumb);
        for (int frame = 1; frame <= 10; frame++) {
            user.fingerMove(0, thumb + Vec2{0, 9.0f * frame});
            world.step();
        }
    }

    bool standsOn(Vec3 normal)
    {
        return world.runUntil([&] {
            return !gravity->rotating && player->playerOnGround && Vec3::angle(player->transform()->up(), normal) < 2;
        });
    }

    Ref<gravitySystem> gravity = player->getComponent<gravitySystem>();
    Vec3 wallNormal = -findObject("Lot 5")->transform()->forward();
};

TEST(GravityZonesByTouch, TheStickWalksOntoThePadUpTheWallAndIntoTheWeightlessRoom)
{
    GravityZonesByTouch play;
    play.goTo(gravityLot, {-9.75f, 0, -11.5f});
    play.pushStickForward();
    ASSERT_TRUE(play.world.runUntil([&] { return play.gravity->rotating; }, 3s));
    play.user.fingerUp(0);
    ASSERT_TRUE(play.standsOn(play.wallNormal));

    // The finger was lifted to stop on the wall, so the stick needs a fresh press and drag.
    play.pushStickForward();
    EXPECT_TRUE(play.world.runUntil([&] { return play.gravity->isUsingRegularGravity(); }, 4s));
    play.user.fingerUp(0);
    EXPECT_TRUE(play.standsOn(Vec3::up));

    play.goTo(gravityLot, {-4, 0, -11.5f});
    play.pushStickForward();
    EXPECT_TRUE(play.world.runUntil([&] { return play.gravity->isZeroGravityModeOn(); }, 3s));
    play.user.fingerUp(0);
}

TEST(GravityZonesByTouch, HoldingTheSprintButtonAtTheWallRunsUpIt)
{
    GravityZonesByTouch play;
    const auto wallRun = play.player->getComponent<gravityWallRunSystem>();
    play.goTo(gravityLot, {2.75f, 0, -2});
    play.world.run(0.3s);
    play.pushStickForward();
    // A second finger id, since finger 0 is still holding the stick forward.
    play.user.fingerDown(1, TestUser::centreOf("Touch Buttons/On Foot/Sprint"));
    ASSERT_TRUE(play.world.runUntil([&] { return wallRun->isWallWalkActive(); }, 2s));
    // Tilt and height are wanted at the same moment, which shows the player climbing along the
    // wall and not merely jumping.
    EXPECT_TRUE(play.world.runUntil(
        [&] { return Vec3::angle(play.player->transform()->up(), play.wallNormal) < 5 && play.position().y > 2; }, 5s));

    play.user.fingerUp(1);
    play.user.fingerUp(0);
    EXPECT_TRUE(play.standsOn(Vec3::up));
}

// The values name the test runs, so false ends in ThirdPerson and true in FirstPerson. Names
// within a suite must be unique, so another value would need its own.
INSTANTIATE_TEST_SUITE_P(Views, GravityZones, testing::Values(false, true),
                         [](const auto& view) { return view.param ? "FirstPerson" : "ThirdPerson"; });

}
}
