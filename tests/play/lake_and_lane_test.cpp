// The lake and the Fields' lane of "Training Ground": the boat motored and sailed, the hovercraft across the water
// and up the beach, each steered right and left on the way, the hoverboard along its rail, and the rolling sphere
// rolled and jumped, by keyboard and mouse, by gamepad and by finger.
#include "camera/vehicle/vehicleCameraController.h"
#include "core/utilities/TVN_Utils.h"
#include "damage/applying/applyDamage.h"
#include "damage/health/health.h"
#include "devices/forces/windOnObjectState.h"
#include "devices/interaction/usingDevicesSystem.h"
#include "devices/water/FloatingObject.h"
#include "grab_gravity/vehicle/vehicleGravityControl.h"
#include "movement/modes/playerSphereModeSystem.h"
#include "movement/modes/swimSystem.h"
#include "platform/app/AllocationCounter.h"
#include "platform/scene/search.h"
#include "support/PlaySession.h"
#include "support/testing.h"
#include "ui/menus/menuPause.h"
#include "vehicles/boat/boatController.h"
#include "vehicles/hoverboard/hoverBoardController.h"
#include "vehicles/hovercraft/hoverCraftController.h"
#include "vehicles/manager/vehicleHUDManager.h"
#include "vehicles/seats/IKDrivingSystem.h"
#include "vehicles/sphere/sphereController.h"

namespace Torvane {
namespace {

// Pictures for a person to look at, when TORVANE_SCREENSHOTS names a folder.
void snap(const std::string& name)
{
    // An unset variable makes getenv return null, so an ordinary run writes no pictures. With the
    // folder set to shots, the name lake_buoy becomes shots/lake_buoy.png.
    if (const char* folder = std::getenv("TORVANE_SCREENSHOTS"))
        TestUser::screenshot(std::string(folder) + "/" + name + ".png");
}

/// How a vehicle is driven in a test: the keys, buttons or touches.
struct Driver {
    // One action serves both ways, so a caller has to look at the vehicle to learn which of the
    // two happened, as getIn and getOut do.
    std::function<void()> getInOrOut;
    std::function<void(Vec2 axes)> drive;  ///< Held until the next call; x steers, y is the throttle.
    std::function<void()> jump;  ///< Ascend.
    std::function<void()> sail;  ///< Descend.
    std::function<void()> sphereMode;  ///< Becomes the sphere, or himself again.
};

// Holds the rides as scenarios that know nothing of the device: every input goes through a Driver,
// and the keyboard, gamepad and touch fixtures below pass their own. It is no testing::Test
// itself, so those fixtures inherit from both.
class Rides : public PlaySession {
protected:
    // Whether the session is played as on a phone is settled here, because the PlaySession base is
    // built before a derived fixture's constructor body runs.
    explicit Rides(bool phone = false) : PlaySession(60, phone) {}

    // The path must name an object in the scene, since the result is used without a check.
    static Ref<vehicleHUDManager> hubOf(std::string_view path)
    {
        return findObject(path)->getComponent<vehicleHUDManager>();
    }

    /// Stands the player on the ground at a point, facing a heading (degrees from +z toward +x).
    void standAt(Vec3 point, float heading)
    {
        // Body and camera get the same pose, so the view starts along the heading as well. Heading
        // 0 looks along +z, 90 along +x.
        const Quat facing = Quat::euler(0, heading, 0);
        player->playerTransform->setPose(point, facing);
        player->playerCameraTransform->setPose(point, facing);
        // Speed left over from a walk or an earlier ride would carry him off the point during the
        // half second that follows.
        player->setPlayerVelocityToZero();
        world.run(0.5s);
    }

    // A failed ASSERT in a helper like this one leaves the helper, not the test: the scenario that
    // called it goes on, and its later failures may merely follow from the first one reported.
    void getIn(const Driver& driver, const Ref<vehicleHUDManager>& hub)
    {
        driver.getInOrOut();
        // Boarding takes a varying time, so this waits for the vehicle's own flag, up to eight
        // seconds, instead of a fixed pause.
        ASSERT_TRUE(world.runUntil([&] { return hub->isBeingDriven; }, 8s)) << hub->object()->name();
        world.run(0.5s);
    }

    void getOut(const Driver& driver, const Ref<vehicleHUDManager>& hub)
    {
        // The controls are let go before the exit. A throttle key still down would otherwise act
        // on the man on foot, as W also walks him.
        driver.drive({0, 0});
        world.run(0.3s);
        driver.getInOrOut();
        // Waits for the passenger list to empty, then gives the exit another half second before
        // asking whether the vehicle still counts as driven.
        EXPECT_TRUE(world.runUntil([&] { return hub->IKDrivingManager->passengerGameObjectList.empty(); }, 8s));
        world.run(0.5s);
        EXPECT_FALSE(hub->isBeingDriven);
    }

    // One voyage in a fixed order: motor, set sail, drift with the wind, furl, steer under motor,
    // get out. Later checks build on earlier steps, for instance the second sail press furls
    // because the first one set it.
    void motorAndSail(const Driver& driver, const std::string& shots)
    {
        const auto hub = hubOf("Lake/Moored Boat");
        // The hub holds its controller under a general type; the sail and wind fields belong to
        // the boat's own type.
        const auto boat = hub->mainVehicleController.as<boatController>();
        standAt({-5.5f, 0, 344.3f}, 0);
        getIn(driver, hub);
        EXPECT_TRUE(boat->anyOnGround) << "afloat";
        const Vec3 start = hub->transform()->position();
        driver.drive({0, 1});
        world.run(4s);
        EXPECT_GT(hub->transform()->position().z - start.z, 8) << "it motors ahead";
        // The log under the compass reads the boat's own speed through the water, in metres a second, and the vehicle
        // panel no line of the motor's push.
        EXPECT_TRUE(findObject("Lake/Moored Boat/Speed Log/Canvas")->activeInHierarchy());
        // Text and velocity are read with no step of the world between them, so both describe the
        // same moment. The format rounds to whole metres: 3.4 is expected as "3 m/s".
        const std::string speed =
            findObject("Lake/Moored Boat/Speed Log/Canvas/Frame/Speed/Value")->getComponent<Text>()->text();
        const float metresASecond = hub->mainRigidbody->velocity().length();
        EXPECT_EQ(speed, fmt::format("{:.0f} m/s", metresASecond)) << speed;
        // Without a lower bound, a log stuck at "0 m/s" beside a boat lying still would pass the
        // comparison above.
        EXPECT_GT(metresASecond, 2);
        // The row is expected to be hidden, so the search has to include inactive objects for its
        // state to be asked at all.
        EXPECT_FALSE(findObject("Vehicle Speed Row", Inactive::include)->activeInHierarchy());
        snap(shots + "_boat_motoring");

        // The throttle is still open from the motoring above, since a drive order holds until the
        // next one; it closes with the turn that follows.
        driver.sail();
        world.run(0.5s);
        EXPECT_TRUE(boat->checkWindState);
        EXPECT_TRUE(boat->sailActive);
        EXPECT_TRUE(boat->mainWindOnObjectState->isWindDetected()) << "the lake's wind reaches it";
        // Two seconds of right rudder without throttle turn the boat, then three with the controls
        // free leave the wind to move it. East is +x, so the x part of the velocity shows the
        // push.
        driver.drive({1, 0});
        world.run(2s);
        driver.drive({0, 0});
        world.run(3s);
        EXPECT_GT(boat->mainRigidbody->velocity().x, 0.5f) << "the wind from the west pushes it east";
        snap(shots + "_boat_sailing");
        // The same press takes the sail in again, so the steering check that follows runs under
        // motor.
        driver.sail();
        world.run(0.3s);
        EXPECT_FALSE(boat->sailActive);
        steersRightAndLeft(driver, hub->transform(), shots + "_boat_steered_right");
        getOut(driver, hub);
        EXPECT_FALSE(findObject("Lake/Moored Boat/Speed Log/Canvas", Inactive::include)->activeInHierarchy())
            << "gone with the helmsman";
    }

    /// Right steering with the throttle open swings the bow to the right within a second, and, once it runs straight
    /// again, left steering to the left.
    void steersRightAndLeft(const Driver& driver, const Ref<Transform>& body, const std::string& shot)
    {
        // Degrees from that heading to the present one, seen from above: positive to the right.
        const auto turnSince = [&](Vec3 bow) {
            // Both headings are flattened onto the ground plane, so a bow that pitches or rolls on
            // the swell does not count as a turn.
            const Vec3 now = body->forward();
            return Vec3::signedAngle(Vec3(bow.x, 0, bow.z), Vec3(now.x, 0, now.z), Vec3::up);
        };
        // The heading is kept as a value before the controls change. From 0 to 15 degrees reads as
        // +15 and passes; 8 degrees in the second would fail.
        const Vec3 ahead = body->forward();
        driver.drive({1, 1});
        world.run(1s);
        EXPECT_GT(turnSince(ahead), 10) << "steered right";
        snap(shot);
        driver.drive({0, 1});
        world.run(0.5s);
        // The left turn is measured from the heading reached by now, not from the first one. After
        // 30 degrees right and 15 back left, the angle from the first heading would still be +15,
        // while from here it is -15.
        const Vec3 turned = body->forward();
        driver.drive({-1, 1});
        world.run(1s);
        EXPECT_LT(turnSince(turned), -10) << "steered left";
    }

    void crossTheLake(const Driver& driver, const std::string& shots)
    {
        const auto hub = hubOf("Lake/Shore Hovercraft");
        const Ref<Transform> craft = hub->transform();
        const Vec3 door = craft->find("Seat Actions/Driver Get In")->position();
        // The place is taken from the craft's door, 0.8 m out on its left side, so it follows the
        // craft if that is moved. The heading is fixed, though: 90 faces the door as long as the
        // craft points along +z.
        standAt(door - craft->right() * 0.8f, 90);
        getIn(driver, hub);
        // Starts above any height the craft should have, so the first sample replaces it. If no
        // sample were taken it would stay 10 and pass, which is why the check that the craft got
        // past z 423 matters too.
        float lowest = 10;
        // Ahead until it is out on the water, then steered right and left there, and on ahead to the far shore.
        const auto aheadTo = [&](float z, int frames) {
            // Leaves the throttle open when it returns, so the craft keeps its way into the next
            // manoeuvre. Running out of frames is not reported here; it shows in the position
            // check after the crossing.
            driver.drive({0, 1});
            for (int i = 0; i < frames && craft->position().z < z; i++) {
                // One frame at a time, so that the lowest height is sampled all along the stretch
                // between z 350 and 400. The frames spent in steersRightAndLeft are not sampled.
                world.step();
                if (craft->position().z > 350 && craft->position().z < 400)
                    lowest = std::min(lowest, craft->position().y);
            }
        };
        aheadTo(362, 60 * 6);
        snap(shots + "_hovercraft_water");
        steersRightAndLeft(driver, craft, shots + "_hovercraft_steered_right");
        // The goal lies one metre beyond the 423 that is checked next, which leaves a margin if
        // the frames run out just short of it.
        aheadTo(424, 60 * 12);
        EXPECT_GT(craft->position().z, 423) << "across the water and up the beach";
        EXPECT_GT(lowest, -0.4f) << "over the water, not in it";
        EXPECT_GT(craft->position().y, -0.1f);
        snap(shots + "_hovercraft_beach");
        getOut(driver, hub);
        EXPECT_TRUE(player->isPlayerOnGround());
    }

    void rideTheRail(const Driver& driver, const std::string& shots)
    {
        const auto hub = hubOf("Lane Rides/Parked Hoverboard");
        const auto board = hub->mainVehicleController.as<hoverBoardController>();
        standAt({-0.9f, 0, 187.5f}, 90);
        getIn(driver, hub);
        // Full throttle straight ahead is all that is asked of the rider: the board takes to the
        // rail by itself and then reports it through usingHoverBoardWaypoint.
        driver.drive({0, 1});
        ASSERT_TRUE(world.runUntil([&] { return board->usingHoverBoardWaypoint; }, 5s)) << "the rail takes it";
        world.run(2s);
        EXPECT_GT(hub->transform()->position().y, 2.5f) << "up over the lane";
        snap(shots + "_hoverboard_rail");
        // The throttle is still open here. Two frames are enough for the jump to be read and the
        // rail let go; the throttle closes afterwards so that the board comes down.
        driver.jump();
        world.step(2);
        EXPECT_FALSE(board->usingHoverBoardWaypoint) << "a jump leaves the rail";
        driver.drive({0, 0});
        EXPECT_TRUE(world.runUntil([&] { return board->anyOnGround; }, 5s))
            << hub->transform()->position().y << " " << hub->transform()->position().z << " "
            << board->usingHoverBoardWaypoint << " " << hub->transform()->up().y;
        // The board has touched down but may still be moving; it gets time to settle before the
        // rider steps off.
        world.run(1.5s);
        snap(shots + "_hoverboard_off");
        getOut(driver, hub);
    }

    void rollAndJump(const Driver& driver, const std::string& shots)
    {
        const auto hub = hubOf("Lane Rides/Parked Sphere");
        const auto ball = hub->mainVehicleController.as<sphereController>();
        standAt({-4.5f, 0, 186.3f}, 0);
        getIn(driver, hub);
        const Vec3 start = hub->transform()->position();
        driver.drive({0, 1});
        world.run(2s);
        // Distance in any direction counts, as a ball need not roll quite straight.
        EXPECT_GT(Vec3::distance(hub->transform()->position(), start), 6) << "it rolls";
        driver.jump();
        // Looks while the ball is in the air: a longer wait could find it back on the ground. The
        // getOut below needs it landed, hence the wait for anyOnGround.
        world.run(0.3s);
        EXPECT_GT(hub->transform()->position().y, start.y + 0.5f) << "it jumps";
        snap(shots + "_sphere_jump");
        EXPECT_TRUE(world.runUntil([&] { return ball->anyOnGround; }, 3s));
        getOut(driver, hub);
    }

    /// At the lane's south end, clear of the parked sphere: he becomes a sphere, rolls, jumps, cannot step out of it
    /// with Use, and becomes himself again where it stands; the next time, the same sphere comes back.
    void becomeTheSphereAndBack(const Driver& driver, const std::string& shots)
    {
        const auto mode = player->object()->getComponent<playerSphereModeSystem>();
        const auto devices = player->object()->getComponent<usingDevicesSystem>();
        standAt({3, 0, 190}, 0);
        ASSERT_TRUE(player->isPlayerOnGround());
        driver.sphereMode();
        // Two components take part in the change, the sphere mode and the device system that does
        // the driving, so the wait ends when both agree.
        ASSERT_TRUE(world.runUntil([&] { return mode->usingSphereMode && devices->driving; }, 3s));
        world.run(0.5s);
        // Read after the change, once the mode has a vehicle to name. The reference is kept to the
        // end, to compare with the sphere of the second change.
        const Ref<SceneObject> sphere = mode->currentVehicleInfo->currentVehicleObject;
        ASSERT_TRUE(sphere);
        const auto hub = sphere->getComponent<vehicleHUDManager>();
        const auto ball = hub->mainVehicleController.as<sphereController>();
        EXPECT_TRUE(sphere->activeInHierarchy());
        EXPECT_TRUE(hub->isBeingDriven);
        EXPECT_TRUE(player->isSphereModeActive());
        const Vec3 start = sphere->transform()->position();
        // The distance includes height, measured from a point 1 m up. A sphere at (3, 0.5, 191) is
        // about 1.12 away and passes.
        EXPECT_LT(Vec3::distance(start, {3, 1, 190}), 1.5f) << "made where he stood, not far off";
        snap(shots + "_sphere_mode");

        // The press is meant to have no effect, so there is nothing to wait for: a full second
        // passes to give an exit time to show.
        driver.getInOrOut();
        world.run(1s);
        EXPECT_TRUE(hub->isBeingDriven) << "Use does not get him out of it";

        driver.drive({0, 1});
        world.run(2s);
        EXPECT_GT(Vec3::distance(sphere->transform()->position(), start), 5) << "it rolls";
        driver.drive({0, 0});
        // The ball has rolled away from its start by now, so the jump is measured from the height
        // just before it.
        const float before = sphere->transform()->position().y;
        driver.jump();
        world.run(0.3s);
        EXPECT_GT(sphere->transform()->position().y, before + 0.5f) << "it jumps";
        snap(shots + "_sphere_mode_jump");
        EXPECT_TRUE(world.runUntil([&] { return ball->anyOnGround; }, 3s));
        world.run(1s);

        // Taken before the change back, because the sphere is then put away and its position no
        // longer tells where he should stand.
        const Vec3 where = sphere->transform()->position();
        driver.sphereMode();
        ASSERT_TRUE(world.runUntil([&] { return !mode->usingSphereMode && !devices->driving; }, 8s));
        world.run(1s);
        // Asks for the sphere's own active flag. It is switched off and not destroyed, which lets
        // the second change below find the same object.
        EXPECT_FALSE(sphere->activeSelf()) << "put away";
        EXPECT_FALSE(player->isSphereModeActive());
        EXPECT_TRUE(player->isPlayerOnGround());
        EXPECT_LT(Vec3::distance(player->playerTransform->position(), where), 3) << "himself again where it stood";
        snap(shots + "_sphere_mode_back");

        // The second round catches state that the first one left behind: a new sphere in place of
        // the old one, or control not handed back to the walker.
        driver.sphereMode();
        ASSERT_TRUE(world.runUntil([&] { return mode->usingSphereMode && devices->driving; }, 3s));
        EXPECT_EQ(mode->currentVehicleInfo->currentVehicleObject, sphere) << "the same sphere again";
        world.run(0.5s);
        driver.sphereMode();
        ASSERT_TRUE(world.runUntil([&] { return !mode->usingSphereMode && !devices->driving; }, 8s));
        world.run(0.5s);
        EXPECT_FALSE(player->isSphereModeActive()) << "the second leave gives the controller back too";
        EXPECT_TRUE(player->isPlayerOnGround());
        EXPECT_TRUE(world.takeFaults().empty());
    }
};

// The scenarios by keyboard. Throttle and steering are two separate pairs of keys, so both can be
// held at once.
class RidesByKeyboard : public testing::Test, public Rides {
protected:
    /// Each key goes down or up only as the wish changes.
    void hold(KeyCode negative, KeyCode positive, int& held, float value)
    {
        // The held value is passed by reference and carries what is down from one call to the
        // next.
        user.holdEither(negative, positive, held, value);
    }

    // One for each pair of keys. Sharing a single value would let steering overwrite what is known
    // of the throttle.
    int throttleHeld = 0, steerHeld = 0;
    // The y axis goes to W and S, the x axis to D and A: {1, 1} holds W and D, and {0, 0} lets go
    // of what was held. The lambdas work on this fixture's own user and held values.
    const Driver keys{
        .getInOrOut = [this] { user.press(KeyCode::E); },
        .drive =
            [this](Vec2 axes) {
                hold(KeyCode::S, KeyCode::W, throttleHeld, axes.y);
                hold(KeyCode::A, KeyCode::D, steerHeld, axes.x);
            },
        .jump = [this] { user.press(KeyCode::R); },
        .sail = [this] { user.press(KeyCode::F); },
        .sphereMode = [this] { user.press(KeyCode::Keypad7); },
    };
};

TEST_F(RidesByKeyboard, TheBoatMotorsAndSails)
{
    // The second argument begins the pictures' names, so the devices do not overwrite one another:
    // this one gives lake_keyboard_boat_motoring.png among others.
    motorAndSail(keys, "lake_keyboard");
}
TEST_F(RidesByKeyboard, TheHovercraftCrossesTheLakeAndRunsUpTheBeach)
{
    crossTheLake(keys, "lake_keyboard");
}
TEST_F(RidesByKeyboard, TheHoverboardRidesItsRailAndJumpsOff)
{
    rideTheRail(keys, "lane_keyboard");
}
TEST_F(RidesByKeyboard, TheSphereRollsAndJumps)
{
    rollAndJump(keys, "lane_keyboard");
}

TEST_F(RidesByKeyboard, HeBecomesASphereRollsJumpsAndBecomesHimselfAgain)
{
    // This stop serves the picture alone; the scenario then moves him to its own starting place.
    standAt({-8, 0, 186}, 0);
    snap("lane_rides_instructions");
    becomeTheSphereAndBack(keys, "lane_keyboard");
}

TEST_F(RidesByKeyboard, InFirstPersonEachRideIsDrivenFromTheRidersEyes)
{
    struct Ride {
        const char* vehicle;
        Vec3 stand;
        float heading;
        float throttle;  ///< The board backs away from its rail, the hovercraft stays on the shore.
        TestWorld::Seconds driven;  ///< The boat gathers way slowly.
        const char* shot;
    };
    // The rides follow one another in a single session, so each has to end with the rider out and
    // the controls free before the next begins.
    for (const Ride& ride :
         {Ride{"Lake/Shore Hovercraft", {-0.6f, 0, 338.9f}, 90, 1, 1s, "lake_hovercraft_first_person"},
          Ride{"Lake/Moored Boat", {-5.5f, 0, 344.3f}, 0, 1, 2s, "lake_boat_first_person"},
          Ride{"Lane Rides/Parked Hoverboard", {-0.9f, 0, 187.5f}, 90, -1, 1s, "lane_hoverboard_first_person"},
          Ride{"Lane Rides/Parked Sphere", {-4.5f, 0, 186.3f}, 0, 1, 1s, "lane_sphere_first_person"}}) {
        const auto hub = hubOf(ride.vehicle);
        standAt(ride.stand, ride.heading);
        getIn(keys, hub);
        // The same key switches to the rider's eyes and back. It is pressed after boarding, so
        // that it acts on the vehicle's camera.
        user.press(KeyCode::V);
        world.run(0.5s);
        EXPECT_EQ(hub->vehicleCameraManager->currentStateName, "First Person") << ride.vehicle;
        const Vec3 start = hub->transform()->position();
        keys.drive({0, ride.throttle});
        world.run(ride.driven);
        keys.drive({0, 0});
        // Measured as plain distance because the hoverboard drives backwards here, with a throttle
        // of -1.
        EXPECT_GT(Vec3::distance(hub->transform()->position(), start), 1.5f) << ride.vehicle;
        snap(ride.shot);
        // Back to third person before getting out, which also shows that the switch works both
        // ways.
        user.press(KeyCode::V);
        world.run(0.5s);
        EXPECT_EQ(hub->vehicleCameraManager->currentStateName, "Third Person");
        getOut(keys, hub);
    }
    EXPECT_TRUE(world.takeFaults().empty());
}

TEST_F(RidesByKeyboard, AWalkerGoesThroughTheGapAtTheLanesEndToTheLakeShore)
{
    standAt({0, 0, 312}, 0);
    // The key is pressed directly, not through the Driver, as he goes on foot.
    user.keyDown(KeyCode::W);
    // From z 312 to 334 is 22 m in at most ten seconds, so a little over 2 m/s suffices. An EXPECT
    // lets the test go on to release the key even when he is stopped.
    EXPECT_TRUE(world.runUntil([&] { return player->playerTransform->position().z > 334; }, 10s))
        << "the hedge and the town's wall are open at x = 0: stopped at " << player->playerTransform->position().x
        << " " << player->playerTransform->position().z;
    user.keyUp(KeyCode::W);
    world.run(0.5s);
    EXPECT_NEAR(player->playerTransform->position().y, 0, 0.1f) << "on the south shore";
    snap("lake_shore");
}

TEST_F(RidesByKeyboard, TheBuoyOffTheSlipwayFloatsUprightAndBobsOnTheSwell)
{
    const auto buoy = findObject("Lake/Buoy");
    const auto socket = buoy->getComponent<FloatingObjectSocket>();
    ASSERT_TRUE(socket && socket->getFloatingObject());
    const auto floating = socket->getFloatingObject();
    // Two transforms matter here: the floating part gives the height, and the buoy's root gives
    // uprightness and place.
    const Ref<Transform> ball = floating->transform();

    standAt({6, 0, 343}, 40);
    ASSERT_TRUE(world.runUntil([&] { return floating->isObjectOnWaterActive(); }, 3s));
    EXPECT_EQ(floating->voxelsLength, 8);
    // Lets the first plunge and rebound die down, so that the samples show the steady bobbing.
    world.run(6s);
    // Each value starts where the first sample can replace it. 1 is the dot product of two equal
    // directions, the most upright a buoy can be.
    float lowest = 10, highest = -10, leastUpright = 1;
    for (int frame = 0; frame < 180; frame++) {
        world.step();
        lowest = Math::min(lowest, ball->position().y);
        highest = Math::max(highest, ball->position().y);
        leastUpright = Math::min(leastUpright, Vec3::dot(buoy->transform()->up(), Vec3::up));
    }
    // Four tenths under, as dense as it is against the water, at a surface 0.1 m under the shore.
    EXPECT_NEAR((lowest + highest) / 2, -0.1f + 0.05f, 0.12f);
    // A buoy frozen in place would pass the height check above; this asks that it moves at all.
    EXPECT_GT(highest - lowest, 0.01f) << "it rides the swell";
    // The dot product is the cosine of the tilt, so 0.9 allows about 26 degrees at the worst
    // moment.
    EXPECT_GT(leastUpright, 0.9f) << "upright, rocking a little";
    EXPECT_LT(Vec3::distance(buoy->transform()->position(), {11, 0, 354}), 3) << "not carried off";
    snap("lake_buoy");
}

// A death in deep water, where the body sinks to the lake's bed, shows the death menu as a death on land does: Continue
// stands him up there, swimming again, and Try again starts the Training Ground afresh.
TEST_F(RidesByKeyboard, KilledInTheLakeHeGetsTheDeathMenuGetsUpSwimmingAndTriesAgain)
{
    const auto swim = player->getComponent<swimSystem>();
    const auto life = player->getComponent<health>();
    const auto menus = findInScene<menuPause>();
    standAt({-13, 0, 343}, 0);
    user.keyDown(KeyCode::W);
    // Both conditions are needed: swimming can begin near the shore, while the death has to happen
    // over deep water, past z 350.
    ASSERT_TRUE(
        world.runUntil([&] { return swim->isSwimSystemActive() && player->playerTransform->position().z > 350; }, 10s))
        << "off the shore into the deep water";
    user.keyUp(KeyCode::W);
    world.run(0.5s);

    // Used for both deaths. An ASSERT that fails in here returns from the lambda, not from the
    // test.
    const auto dieThere = [&] {
        applyDamage::killCharacter(player->object());
        ASSERT_TRUE(life->dead);
        ASSERT_TRUE(world.runUntil([&] { return menus->dieMenu->activeInHierarchy(); }, 8s))
            << "the body came to rest at " << player->playerTransform->position().y;
        // A body left floating or brought back to the shore would lie higher than this.
        EXPECT_LT(player->playerTransform->position().y, -1.5f) << "on the lake's bed";
    };
    dieThere();
    snap("lake_death_menu");
    user.click("Retry Buttons/Continue");
    // Being alive is not enough: he is still under water, so the swimming has to take over again
    // as well.
    ASSERT_TRUE(world.runUntil([&] { return !life->dead && swim->isSwimSystemActive(); }, 8s)) << "up in the water";
    EXPECT_FALSE(menus->dieMenu->activeInHierarchy());
    user.keyDown(KeyCode::Space);
    EXPECT_TRUE(world.runUntil([&] { return swim->currentlyOnSurface; }, 8s)) << "and Jump rises to the surface";
    user.keyUp(KeyCode::Space);
    snap("lake_up_again");

    dieThere();
    user.click("Retry Buttons/Try Again");
    ASSERT_EQ(Scenes::activeName(), "Loading Screen Scene");
    // Space is pressed anew at every poll, so a press that comes too early for the loading screen
    // is followed by another.
    ASSERT_TRUE(world.runUntil([&] {
        user.press(KeyCode::Space);
        return Scenes::activeName() == "Training Ground";
    }));
    ASSERT_TRUE(world.runUntil(
        [] {
            // The scene has been loaded afresh, so the player is looked up again: life, swim and
            // the fixture's player belong to the former one. Early frames may have no player yet,
            // hence the null checks.
            const auto again = TVN_Utils::findMainPlayerOnScene();
            const auto body = again ? again->getComponent<health>() : nullptr;
            // Above -0.5 means on land again, not at the place of his death on the lake's bed.
            return body && !body->dead && body->transform()->position().y > -0.5f;
        },
        10s));
    EXPECT_TRUE(world.takeFaults().empty());
}

TEST_F(RidesByKeyboard, ASteadyFrameOfEachRideAllocatesNothing)
{
    for (const char* path :
         {"Lake/Moored Boat", "Lake/Shore Hovercraft", "Lane Rides/Parked Hoverboard", "Lane Rides/Parked Sphere"}) {
        const auto hub = hubOf(path);
        // The four vehicles are switched on directly, without a rider, so all of them run in the
        // same frames.
        hub->mainVehicleController->driving = true;
        hub->mainVehicleController->turnOnOrOff(true, false);
    }
    // What starting up allocates falls into these two seconds, before the counter exists.
    world.run(2s);
    const AllocationCounter allocations;
    world.step(30);
    EXPECT_EQ(allocations.count(), 0);
}

// Along its rail the hoverboard passes one collider of the lane after another, as nothing parked does: the whole ride
// on it, from a moment after the rail takes it to its end, allocates nothing.
TEST_F(RidesByKeyboard, TheHoverboardsRideAlongItsRailAllocatesNothing)
{
    const auto hub = hubOf("Lane Rides/Parked Hoverboard");
    const auto board = hub->mainVehicleController.as<hoverBoardController>();
    standAt({-0.9f, 0, 187.5f}, 90);
    getIn(keys, hub);
    keys.drive({0, 1});
    ASSERT_TRUE(world.runUntil([&] { return board->usingHoverBoardWaypoint; }, 5s)) << "the rail takes it";
    world.step(10);
    // Kept to prove afterwards that the counted frames really were a ride.
    const float from = hub->transform()->position().z;
    const AllocationCounter allocations;
    int frames = 0;
    // Ends when the board leaves the rail. The limit of 600 frames keeps the test from hanging if
    // it never does.
    while (board->usingHoverBoardWaypoint && frames < 600) {
        world.step();
        frames++;
    }
    // Read before the checks, since composing their messages may allocate and would be counted
    // too.
    const std::int64_t count = allocations.count();
    // A board that dropped off the rail at once would also count zero allocations; the 10 m rule
    // that out.
    EXPECT_GT(hub->transform()->position().z - from, 10) << "along the rail";
    EXPECT_EQ(count, 0) << "in " << frames << " frames from z " << from << " to " << hub->transform()->position().z;
    keys.drive({0, 0});
}

float fullOrNone(float value)
{
    return value < -0.3f ? -1 : value > 0.3f ? 1 : 0;
}

class RidesByGamepad : public testing::Test, public Rides {
protected:
    RidesByGamepad()
    {
        // Plugged in before the scenario starts and given a moment, so that the game knows of the
        // pad by the first press.
        user.plugInGamepad();
        world.run(0.3s);
    }
    Vec2 held;
    const Driver pad{
        .getInOrOut = [this] { user.press(GamepadButton::Y); },
        .drive =
            [this](Vec2 axes) {
                const Vec2 wanted(fullOrNone(axes.x), fullOrNone(axes.y));
                // Both axes share one stick, so the wish is compared as a whole, and a repeated
                // one sends no new movement.
                if (wanted == held) return;
                user.moveLeftStick(wanted);
                held = wanted;
            },
        .jump = [this] { user.press(GamepadButton::RightBumper); },
        .sail = [this] { user.press(GamepadButton::LeftBumper); },
        .sphereMode =
            [this] {
                // An axis has no press of its own: it is pushed, held for two frames so that the
                // game sees it, and released. Without the release the next call would bring no
                // change to notice.
                user.moveAxis(GamepadAxis::DPadX, -1);
                world.step(2);
                user.moveAxis(GamepadAxis::DPadX, 0);
            },
    };
};

TEST_F(RidesByGamepad, TheBoatMotorsAndSails)
{
    motorAndSail(pad, "lake_gamepad");
}
TEST_F(RidesByGamepad, TheHovercraftCrossesTheLakeAndRunsUpTheBeach)
{
    crossTheLake(pad, "lake_gamepad");
}
TEST_F(RidesByGamepad, TheHoverboardRidesItsRailAndJumpsOff)
{
    rideTheRail(pad, "lane_gamepad");
}
TEST_F(RidesByGamepad, TheSphereRollsAndJumps)
{
    rollAndJump(pad, "lane_gamepad");
}
TEST_F(RidesByGamepad, HeBecomesASphereRollsJumpsAndBecomesHimselfAgain)
{
    becomeTheSphereAndBack(pad, "lane_gamepad");
}

class RidesByTouch : public testing::Test, public Rides {
protected:
    RidesByTouch() : Rides(true) {}

    // A button that does not exist and one that is hidden both count as not shown.
    static bool shown(std::string_view path)
    {
        const auto found = findObject(path);
        return found && found->activeInHierarchy();
    }
    // Uses finger 1, so the thumb, finger 0, stays on its place and keeps steering while a button
    // is tapped.
    void tap(std::string_view button)
    {
        user.fingerDown(1, TestUser::centreOf(button));
        user.fingerUp(1);
    }

    // Where the thumb rests, as shares of the screen: 1000 by 500 gives (150, 150).
    const Vec2 thumb{Screen::width() * 0.15f, Screen::height() * 0.3f};
    bool thumbDown = false;
    Vec2 held;
    const Driver finger{
        .getInOrOut =
            [this] {
                // The thumb is lifted before Use is clicked, so no steering touch is left over
                // when he changes between walking and riding.
                if (thumbDown) user.fingerUp(0);
                thumbDown = false;
                user.click("Touch Buttons/General/Use");
            },
        .drive =
            [this](Vec2 axes) {
                const Vec2 wanted(fullOrNone(axes.x), fullOrNone(axes.y));
                // The thumb is asked about as well, because getting in or out lifts it without
                // changing held. The same wish afterwards must put it down again.
                if (wanted == held && thumbDown) return;
                if (wanted == Vec2::zero) {
                    if (thumbDown) user.fingerUp(0);
                    thumbDown = false;
                    held = wanted;
                    return;
                }
                // The finger first lands on its resting place and then moves, since it is the drag
                // away from there that steers.
                if (!thumbDown) {
                    user.fingerDown(0, thumb);
                    thumbDown = true;
                }
                // The offset is always taken from the resting place, so moves do not add up: {1,
                // 1} is 80 pixels right and 80 up from it, whatever came before.
                user.fingerMove(0, thumb + wanted * 80);
                held = wanted;
            },
        .jump = [this] { tap("Touch Buttons/Vehicle/Ascend"); },
        .sail = [this] { tap("Touch Buttons/Vehicle/Descend"); },
        .sphereMode = [this] { tap("Touch Buttons/General/Sphere Mode"); },
    };
};

TEST_F(RidesByTouch, TheBoatMotorsAndSails)
{
    motorAndSail(finger, "lake_touch");
    EXPECT_FALSE(shown("Touch Buttons/Vehicle/Descend")) << "gone with the boat";
}
TEST_F(RidesByTouch, TheHovercraftCrossesTheLakeAndRunsUpTheBeach)
{
    crossTheLake(finger, "lake_touch");
}
TEST_F(RidesByTouch, TheHoverboardRidesItsRailAndJumpsOff)
{
    rideTheRail(finger, "lane_touch");
}
TEST_F(RidesByTouch, TheSphereRollsAndJumps)
{
    rollAndJump(finger, "lane_touch");
}
TEST_F(RidesByTouch, HeBecomesASphereRollsJumpsAndBecomesHimselfAgain)
{
    // Asked before the scenario moves him there, while he still stands where the session put him.
    EXPECT_FALSE(shown("Touch Buttons/General/Sphere Mode")) << "only at the lane's south end";
    becomeTheSphereAndBack(finger, "lane_touch");
}

TEST_F(RidesByTouch, EachRideShowsItsOwnButtons)
{
    const auto hub = hubOf("Lake/Moored Boat");
    standAt({-5.5f, 0, 344.3f}, 0);
    getIn(finger, hub);
    // The boat uses both heights of button, as Descend works its sail, so this checks the whole
    // panel at once. The test ends with him aboard.
    for (const char* button : {"Ascend", "Descend", "Turn Left", "Turn Right"})
        EXPECT_TRUE(shown(std::string("Touch Buttons/Vehicle/") + button)) << button;
    snap("lake_touch_boat_panel");
}

}
}
