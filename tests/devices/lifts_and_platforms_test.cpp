/*
 * Builds small scenes from YAML text in a TestWorld of their own, steps that world by frames or by
 * seconds, and compares the public state of lifts, platforms, teleporters, clocks and rails with
 * worked-out figures. Helper functions splice settings into the scene text with fmt and return the
 * component to drive. Several tests write state such as `inside` or `objectInside` by hand, so no
 * walking player is needed. An EventCount is attached before the action it is to count. Where
 * several settings are compared in a loop, each round gets a new world, so nothing carries over.
 */
#include "devices/decor/clock.h"
#include "devices/elevators/elevatorFloorsPanel.h"
#include "devices/elevators/elevatorSystem.h"
#include "devices/mechanisms/railMechanism.h"
#include "devices/platforms/fallingPlatform.h"
#include "devices/platforms/jumpPlatform.h"
#include "devices/platforms/rotatingPlatform.h"
#include "devices/platforms/teleportationPlatform.h"
#include "devices/platforms/waypointPlatform.h"
#include "support/EventCount.h"
#include "support/testing.h"

namespace Torvane {
namespace {

/// A cabin without doors between two floors 4 m apart, with a passenger standing in it.
Ref<elevatorSystem> twoFloorLift(TestWorld& world, float speed)
{
    // fmt reads doubled braces as literal ones, so `{{}}` reaches the scene as `{}` and the lone
    // `{}` takes the speed. The floor paths are relative to the cabin, which starts at the origin,
    // level with Floor 0.
    const auto tower = world.build(fmt::format(R"(
        children:
          Floor 0: {{}}
          Floor 1: {{position: [0, 4, 0]}}
          Cabin:
            components:
              elevatorSystem:
                floors: [{{floorPosition: ../Floor 0}}, {{floorPosition: ../Floor 1}}]
                elevatorSpeed: {}
    )",
                                               speed));
    const auto lift = tower->transform()->find("Cabin")->object()->getComponent<elevatorSystem>();
    // Set by hand, because goToNumberFloor returns false while nobody is inside.
    lift->inside = true;
    return lift;
}

TEST(Lifts, ReachTheirFloorAtEverySpeedWithoutANaN)
{
    // At 20 the 4 m take 0.2 s and at 2 they take 2 s, both well within the 5 s limit. Zero and a
    // negative speed have no travel time to divide out, yet must bring the cabin to the same
    // place.
    for (const float speed : {20.0f, 2.0f, 0.0f, -3.0f}) {
        SCOPED_TRACE(speed);
        TestWorld world;
        const auto lift = twoFloorLift(world, speed);
        ASSERT_TRUE(lift->goToNumberFloor(1));
        // Two waits are needed. An accepted request does not yet mean that the cabin is under way,
        // so waiting for `moving` to be false straight away could succeed before it has left.
        ASSERT_TRUE(world.runUntil([&] { return lift->moving; }, 1s));
        ASSERT_TRUE(world.runUntil([&] { return !lift->moving; }, 5s));
        EXPECT_TRUE(isNear(lift->transform()->localPosition(), {0, 4, 0}, 0.02f));
    }
}

TEST(Lifts, ACabinTurnedByAHairFromTheNegativeIdentityTurnsOntoItsFloor)
{
    // (0, sin 0.05°, 0, -cos 0.05°) is a turn of 0.1°: its dot product with identity is below -0.999999, so it does
    // not count as identity and the cabin's rotation is blended onto the floor's (by the shorter way, to its negative).
    // One at +cos 0.05° counts as identity, as its floor does, and is left as it is.
    for (const float sign : {-1.0f, 1.0f}) {
        SCOPED_TRACE(sign);
        TestWorld world;
        const auto lift = twoFloorLift(world, 20);
        // A quaternion holds the sine and cosine of half its angle, so 0.05° here gives the turn
        // of 0.1°. The cosine is about 0.9999996, which puts the dot product of the negative case
        // just past -0.999999.
        const float half = 0.05f * Math::degToRad;
        const Quat start(0, Math::sin(half), 0, sign * Math::cos(half));
        lift->transform()->setLocalRotation(start);
        ASSERT_TRUE(lift->goToNumberFloor(1));
        ASSERT_TRUE(world.runUntil([&] { return lift->moving; }, 1s));
        ASSERT_TRUE(world.runUntil([&] { return !lift->moving; }, 5s));
        const Quat end = lift->transform()->localRotation();
        // (0, 0, 0, -1) is the same orientation as identity, so the negative case ends with w at
        // -1 and not at 1. The positive case must come out untouched, hence the exact comparison
        // and no tolerance.
        if (sign < 0) {
            EXPECT_NEAR(end.y, 0, 1e-6f) << toText(end);
            EXPECT_FLOAT_EQ(end.w, -1) << toText(end);
        } else {
            EXPECT_TRUE(end.equalsExactly(start)) << toText(end);
        }
    }
}

TEST(Lifts, AnswerPassengersOnlyWhenSomeoneIsInsideAndAlternateBetweenTwoFloors)
{
    TestWorld world;
    const auto lift = twoFloorLift(world, 20);
    lift->inside = false;
    EXPECT_FALSE(lift->goToNumberFloor(1));
    // The outcome of nextFloor is not read from a result here; doors that have not begun to close
    // show that the request was refused.
    lift->nextFloor();
    EXPECT_FALSE(lift->closingDoors);

    lift->inside = true;
    lift->moveBetweenTwoPositions();
    // `currentFloor` takes the new number as soon as a request is accepted, so on its own it does
    // not show arrival. Both flags have to be down as well.
    ASSERT_TRUE(world.runUntil([&] { return lift->currentFloor == 1 && !lift->moving && !lift->closingDoors; }, 3s));
    // The direction is turned round as part of the request, so after the trip up it already points
    // down for the next one.
    EXPECT_EQ(lift->currentDirectionToMove, -1);

    // A refused request still turns the direction round.
    lift->inside = false;
    lift->moveBetweenTwoPositions();
    EXPECT_EQ(lift->currentDirectionToMove, 1);
    EXPECT_EQ(lift->currentFloor, 1);

    // Above the top and below the ground, nothing.
    lift->inside = true;
    // Floors are numbered from 0, so with two of them the valid numbers are 0 and 1, and 2 is the
    // first one past the top.
    EXPECT_FALSE(lift->goToNumberFloor(2));
    EXPECT_FALSE(lift->goToNumberFloor(-1));
    lift->nextFloor();
    EXPECT_EQ(lift->currentFloor, 1);
}

TEST(Lifts, AFloorsPanelSendsTheCabinToThePressedFloorAndAButtonNotOnItQuietlyToNone)
{
    TestWorld world;
    // This text does not pass through fmt, so its braces are single. The panel gets a button
    // template with a text label and an empty object for its list.
    const auto tower = world.build(R"(
        children:
          Floor 0: {}
          Floor 1: {position: [0, 4, 0]}
          Cabin:
            components:
              elevatorSystem:
                floors: [{floorPosition: ../Floor 0}, {floorPosition: ../Floor 1}]
                elevatorSpeed: 20
          Panel:
            components:
              elevatorFloorsPanel: {elevator: ../Cabin, floorButton: Template, floorListContent: List}
            children:
              Template: {children: {Label: {components: {Text: {}}}}}
              List: {}
    )");
    const auto lift = tower->transform()->find("Cabin")->object()->getComponent<elevatorSystem>();
    const auto panel = tower->transform()->find("Panel")->object()->getComponent<elevatorFloorsPanel>();
    lift->inside = true;
    // The buttons are looked at after a frame has run, one for each of the lift's two floors.
    world.step();
    ASSERT_EQ(panel->floorButtonList.size(), 2);
    // Button names count from 1 while floors count from 0, so the button at index 1, for floor 1,
    // reads "Floor - 2".
    EXPECT_EQ(panel->floorButtonList[1]->name(), "Floor - 2");

    // Nothing is reported: the cabin refuses a floor outside its list.
    world.forgetLog();
    panel->goToFloor(world.build("{name: Stranger}"));
    panel->goToFloor(nullptr);
    world.step();
    EXPECT_EQ(lift->currentFloor, 0);
    EXPECT_FALSE(lift->closingDoors);
    EXPECT_FALSE(lift->moving);
    // The streamed text is evaluated only when the expectation fails. That matters here, because
    // front() may not be called on an empty list.
    EXPECT_TRUE(world.loggedLines().empty()) << world.loggedLines().front();

    panel->goToFloor(panel->floorButtonList[1]);
    // Read before another frame runs: the number changes with the press, while the cabin still has
    // its 4 m to travel.
    EXPECT_EQ(lift->currentFloor, 1);
    ASSERT_TRUE(world.runUntil([&] { return !lift->moving && !lift->closingDoors; }, 3s));
    EXPECT_NEAR(lift->transform()->localPosition().y, 4, 0.02f);
}

/// A platform on a route through the points given, as local positions of its scene.
Ref<waypointPlatform> platformThrough(TestWorld& world, std::string_view points, std::string_view settings)
{
    // In `{{{}}}` the outer pairs become literal braces and the middle one is the placeholder.
    // Points of "A: {position: [0, 0, 2]}" give `Points: {children: {A: {position: [0, 0, 2]}}}`.
    // Braces inside the arguments are not read as format syntax, so callers write them singly.
    const auto root = world.build(fmt::format(R"(
        children:
          Points: {{children: {{{}}}}}
          Platform: {{components: {{waypointPlatform: {{{}}}}}}}
    )",
                                              points, settings));
    return root->transform()->find("Platform")->object()->getComponent<waypointPlatform>();
}

TEST(WaypointPlatforms, TravelAtTheirSpeedAndCountEachWaypointOfAPass)
{
    TestWorld world;
    // The platform starts at the origin, so the route is 2 m to A and 4 m on to B, or 1.5 s at a
    // speed of 4. `waypointToReach` counts from 1: 2 means B.
    const auto platform =
        platformThrough(world, "A: {position: [0, 0, 2]}, B: {position: [0, 0, 6]}",
                        "wayPoints: [../Points/A, ../Points/B], movementSpeed: 4, useEventOnWaypointReached: true, "
                        "eventOnWaypointReachedList: [{waypointToReach: 2}]");
    const EventCount reachedEnd(platform->eventOnWaypointReachedList[0]->eventOnWaypoint);
    ASSERT_TRUE(world.runUntil([&] { return reachedEnd() == 1; }, 5s));
    EXPECT_TRUE(isNear(platform->transform()->position(), {0, 0, 6}, 0.02f));
    // With no repeat asked for, the end of the pass turns the direction back and the movement
    // routine finishes instead of starting the way home.
    EXPECT_FALSE(platform->movingForward);
    EXPECT_FALSE(platform->movement.isRunning());
}

// A speed is expected to be positive: at 0 the platform never reaches its first waypoint, and goes on trying.
TEST(WaypointPlatforms, AtNoSpeedAPlatformNeverReachesItsFirstWaypoint)
{
    TestWorld world;
    const auto platform = platformThrough(world, "A: {position: [0, 0, 2]}, B: {position: [0, 0, 6]}",
                                          "wayPoints: [../Points/A, ../Points/B], movementSpeed: 0");
    world.run(3s);
    EXPECT_TRUE(isNear(platform->transform()->position(), {0, 0, 0}, 0.001f));
    // The index still names the first waypoint and the routine is still alive, so the platform has
    // neither skipped the point nor given up.
    EXPECT_EQ(platform->currentPlatformIndex, 0);
    EXPECT_TRUE(platform->movement.isRunning());
}

TEST(WaypointPlatforms, ARepeatedRouteOfOneWaypointWaitsThereAndAnEmptyOneStops)
{
    TestWorld world;
    // The point is 1 m away, reached in 0.5 s at a speed of 2, and the wait there is another 0.5
    // s. Three seconds therefore cover several rounds, in which an index stepping past the sole
    // waypoint would show up as a fault or a changed index.
    const auto single = platformThrough(world, "A: {position: [1, 0, 0]}",
                                        "wayPoints: [../Points/A], movementSpeed: 2, repeatWaypoints: true, "
                                        "waitTimeBetweenPoints: 0.5");
    world.run(3s);
    EXPECT_TRUE(isNear(single->transform()->position(), {1, 0, 0}, 0.02f));
    EXPECT_TRUE(single->movement.isRunning());
    EXPECT_EQ(single->currentPlatformIndex, 0);
    EXPECT_TRUE(world.takeFaults().empty());

    // A route with no waypoints at all: the list is left out of the settings, and the routine has
    // to end by itself within two frames.
    const auto none = platformThrough(world, "", "movementSpeed: 2");
    world.step(2);
    EXPECT_FALSE(none->movement.isRunning());
}

TEST(WaypointPlatforms, AStoppedPlatformWaitsAgainThenGoesOnTowardTheNextWaypoint)
{
    TestWorld world;
    const auto platform = platformThrough(
        world, "A: {position: [0, 0, 2]}, B: {position: [0, 0, 6]}, C: {position: [0, 0, 10]}",
        "wayPoints: [../Points/A, ../Points/B, ../Points/C], movementSpeed: 4, useEventOnWaypointReached: true, "
        "eventOnWaypointReachedList: [{waypointToReach: 2}, {waypointToReach: 3}]");
    const EventCount reachedB(platform->eventOnWaypointReachedList[0]->eventOnWaypoint);
    const EventCount reachedC(platform->eventOnWaypointReachedList[1]->eventOnWaypoint);
    // Index 1 means that A, at z = 2, is behind the platform and B is its target. Another 0.5 s at
    // a speed of 4 adds 2 m, so it is stopped near z = 4, and the bounds of 2.5 and 5.5 leave room
    // for frame steps.
    ASSERT_TRUE(world.runUntil([&] { return platform->currentPlatformIndex == 1; }, 2s));
    world.run(0.5s);  // Halfway to B.
    platform->deactivatePlatformMovement();
    const Vec3 stoppedAt = platform->transform()->position();
    EXPECT_GT(stoppedAt.z, 2.5f);
    EXPECT_LT(stoppedAt.z, 5.5f);
    world.run(0.5s);
    EXPECT_TRUE(isNear(platform->transform()->position(), stoppedAt));

    // Set while the platform stands still, so the restart already uses it. After 0.4 s the wait of
    // 0.5 s is not over and the platform must not have moved.
    platform->waitTimeBetweenPoints = 0.5f;
    platform->activatePlatformMovement();
    world.run(0.4s);
    EXPECT_TRUE(isNear(platform->transform()->position(), stoppedAt));  // Waiting first.
    // From about z = 4 there are 6 m to go, 1.5 s at a speed of 4, plus the waits, which fits in
    // the 5 s.
    ASSERT_TRUE(world.runUntil([&] { return reachedC() == 1; }, 5s));
    EXPECT_EQ(reachedB(), 1);  // B still counts as the second of the pass.
    EXPECT_TRUE(isNear(platform->transform()->position(), {0, 0, 10}, 0.02f));
}

TEST(FallingPlatforms, ReturnAtOnceWithNoSpeed)
{
    TestWorld world;
    const auto platform = world.build<fallingPlatform>(R"(
        position: [0, 5, 0]
        components:
          Rigidbody: {isKinematic: true}
          BoxCollider: {size: [2, 0.2, 2]}
          fallingPlatform: {movementSpeed: 0, timeToBackInPosition: 0.2}
    )");
    world.step();
    // The fall is staged by hand: the platform is marked as fallen, freed, put 4 m lower and held
    // again. That leaves just the return to test.
    platform->platformFallen = true;
    platform->mainRigidbody->setKinematic(false);
    platform->transform()->setPosition({0, 1, 0});
    platform->mainRigidbody->setKinematic(true);
    // `platformFallen` is true at this point, so the wait cannot succeed before the return has
    // begun. The second flag has to drop too, as it covers the move back itself.
    ASSERT_TRUE(world.runUntil([&] { return !platform->platformFallen && !platform->movePlatformToPosition; }, 3s));
    EXPECT_TRUE(isNear(platform->transform()->position(), {0, 5, 0}, 0.02f));
}

TEST(FallingPlatforms, FallAtOnceOrAfterTheirDelayAndOnlyWhileStoodOnUnlessTheyKeepCounting)
{
    struct Case {
        const char* settings;
        bool steppedOff;
        bool fallenAtFirstFrame;
        bool fallenBefore;  ///< Of the delay of 0.5 s, at 0.4 s.
        bool fallenAfter;  ///< At 0.6 s.
    };
    // In order: touching makes it fall in the first frame without the delay; standing on it makes
    // it fall once 0.5 s are over; stepping off cancels the count; and with the check kept from
    // first contact the count runs on after stepping off.
    for (const Case& each : {
             Case{"fallInTouch: true, fallInTime: true", false, true, true, true},
             Case{"fallInTime: true", false, false, false, true},
             Case{"fallInTime: true", true, false, false, false},
             Case{"fallInTime: true, keepFallCheckOnFirstContact: true", true, false, false, true},
         }) {
        SCOPED_TRACE(fmt::format("{}, stepped off: {}", each.settings, each.steppedOff));
        TestWorld world;
        // A return time of 100 s lies far beyond the 0.6 s watched, so a platform that has fallen
        // still counts as fallen at the last check.
        const auto platform = world.build<fallingPlatform>(fmt::format(R"(
            position: [0, 5, 0]
            components:
              Rigidbody: {{isKinematic: true}}
              BoxCollider: {{size: [2, 0.2, 2]}}
              fallingPlatform: {{fallDelay: 0.5, timeToBackInPosition: 100, {}}}
        )",
                                                                       each.settings));
        world.step();
        // A player steps on it, and may step off at once.
        platform->inside = true;
        // The count is started by hand, as a first contact. Where the player steps off, `inside`
        // is cleared before any frame runs, so the platform's update sees a running check with
        // nobody on it.
        platform->checkingToFallPlatform = true;
        platform->timeOnPlatform = 0;
        if (each.steppedOff) platform->inside = false;

        world.step();
        EXPECT_EQ(platform->platformFallen, each.fallenAtFirstFrame);
        world.run(0.4s);
        EXPECT_EQ(platform->platformFallen, each.fallenBefore);
        world.run(0.2s);
        EXPECT_EQ(platform->platformFallen, each.fallenAfter);
        // The body is released to physics together with the fall, so it stays kinematic in the
        // case that does not fall.
        EXPECT_EQ(platform->mainRigidbody->isKinematic(), !each.fallenAfter);
    }
}

TEST(RotatingPlatforms, ATurnOfNoDurationSnapsToItsEnd)
{
    TestWorld world;
    // The speed of 0 stands for a turn without duration. The result is read after two frames, far
    // inside the delay of 10 s, so the first turn does not wait for the delay and a second one,
    // which would give 180°, has not followed.
    const auto platform = world.build<rotatingPlatform>("{components: {rotatingPlatform: {rotationSpeed: 0, "
                                                        "rotationDelay: 10, rotationAmount: 90, rotationAxis: [0, 1, "
                                                        "0]}}}");
    world.step(2);
    EXPECT_TRUE(isNear(platform->transform()->rotation(), Quat::euler(0, 90, 0)));
}

/// A jump platform's trigger, and bodies to put in it and take out.
struct JumpPad {
    explicit JumpPad(TestWorld& world)
    {
        // The trigger reaches 1 m from the origin along each axis, so bodies at the origin or at x
        // = 0.5 are in it and those at y = 10 are out. Accepting any rigidbody lets plain balls
        // stand in for a player.
        pad = world.build<jumpPlatform>(R"(
            components:
              BoxCollider: {size: [2, 2, 2], isTrigger: true}
              jumpPlatform: {useWithAnyRigidbody: true, jumpForce: 0, playJumpPlatformAnimation: false}
        )");
    }

    Ref<SceneObject> body(TestWorld& world, Vec3 at)
    {
        // Kinematic bodies are not moved by gravity, so a ball is wherever the test last put it,
        // and entries and exits happen in the order written.
        const auto ball = world.build("{components: {SphereCollider: {radius: 0.2}, Rigidbody: {isKinematic: true}}}");
        ball->transform()->setPosition(at);
        return ball;
    }

    Ref<jumpPlatform> pad;
};

TEST(JumpPlatforms, AnExitEndsTheStayOfTheObjectHandledLastAndTheFirstStaysListed)
{
    TestWorld world;
    JumpPad jump(world);
    const auto first = jump.body(world, {0, 0, 0});
    // The frames between the two arrivals fix their order. The pad handles the first ball, then
    // the second, which is why `objectToImpulse` ends up as the second.
    world.step(2);
    const auto second = jump.body(world, {0.5f, 0, 0});
    world.step(2);
    ASSERT_EQ(jump.pad->objectToImpulseList.size(), 2);
    ASSERT_EQ(jump.pad->objectToImpulse, second);

    // The first leaves: the pad lets go of the second, the one it handled last.
    first->transform()->setPosition({0, 10, 0});
    world.step(2);
    // The object in `objectToImpulse` is taken off the list, not the one that left: the second is
    // gone although it still lies in the trigger, and the first stays although it is 10 m up.
    EXPECT_TRUE(jump.pad->objectToImpulseList.contains(first));
    EXPECT_FALSE(jump.pad->objectToImpulseList.contains(second));
    EXPECT_EQ(jump.pad->objectToImpulse, nullptr);

    // The second leaves with nothing handled: nothing changes.
    second->transform()->setPosition({0, 10, 5});
    world.step(2);
    EXPECT_EQ(jump.pad->objectToImpulseList.size(), 1);

    // The first comes back still listed, so it is not launched again; its exit then ends its stay.
    first->transform()->setPosition({0, 0, 0});
    world.step(2);
    EXPECT_EQ(jump.pad->objectToImpulse, first);
    // A size of 1 shows that coming back did not enter the ball a second time. Now that it is the
    // object handled last, its own exit can remove it and empty the list.
    EXPECT_EQ(jump.pad->objectToImpulseList.size(), 1);
    first->transform()->setPosition({0, 10, 0});
    world.step(2);
    EXPECT_TRUE(jump.pad->objectToImpulseList.empty());
}

TEST(JumpPlatforms, AnArcTakesTheLevelDistanceInItsFlightTimeAndNoneToStayPut)
{
    TestWorld world;
    JumpPad jump(world);
    // The two velocity parts follow from one second of flight: 20 m in 1 s is 20 along z, and a
    // rise that must be used up halfway needs half of gravity, about 4.9 where gravity is 9.81.
    const Vec3 velocity = jump.pad->getParableVelocity({0, 0, 0}, {0, 0, 20});
    EXPECT_NEAR(velocity.z, 20, 1e-3);  // One second of flight over 20 m.
    EXPECT_NEAR(velocity.y, 0.5f * Physics::gravity().length(), 1e-3);
    // With equal start and end the result is the zero vector, without the upward part that a
    // flight of one second would need.
    EXPECT_TRUE(isNear(jump.pad->getParableVelocity({1, 2, 3}, {1, 2, 3}), Vec3::zero));
}

TEST(Teleporters, LandAboveADestinationWithNoGroundAndFireTheirEventOnceUnlessAskedEveryTime)
{
    for (const bool everyTime : {false, true}) {
        SCOPED_TRACE(everyTime);
        TestWorld world;
        const auto root = world.build(fmt::format(R"(
            children:
              From:
                components:
                  teleportationPlatform: {{platformToMove: ../To, callEventOnTeleport: true, callEventOnEveryTeleport: {}}}
              To: {{position: [0, 50, 30], components: {{teleportationPlatform: {{}}}}}}
        )",
                                                  everyTime));
        // Only the sender is driven. The other pad serves as the place to arrive at, and has no
        // collider under it.
        const auto from = root->transform()->find("From")->object()->getComponent<teleportationPlatform>();
        const EventCount sent(from->eventOnTeleport);
        const auto traveller = world.build("{components: {Rigidbody: {isKinematic: true}}}");
        for (int trip = 0; trip < 2; ++trip) {
            // The object has to be put in again for the second trip, because the sender lets go of
            // it once it has been sent.
            from->objectInside = traveller;
            from->activateTeleport();
        }
        // The destination lies at y = 50 and, with no ground found there, the traveller is set 0.3
        // above it.
        EXPECT_TRUE(isNear(traveller->transform()->position(), {0, 50.3f, 30}, 1e-3f));
        EXPECT_EQ(sent(), everyTime ? 2 : 1);
    }
}

TEST(Teleporters, ADestinationWithGroundHoldsWhatArrivesUnlessItIsTheSenderItself)
{
    for (const bool toItself : {false, true}) {
        SCOPED_TRACE(toItself);
        TestWorld world;
        // Both boxes are 1 m thick, so their tops are half a metre above their centres: Ground
        // ends at y = 50 and Floor at y = 0, level with the two pads. With ground found, the
        // arrival height is the surface itself and not 0.3 above the pad.
        const auto root = world.build(fmt::format(R"(
            children:
              From:
                components:
                  teleportationPlatform: {{platformToMove: {}, layermask: [Default]}}
              To: {{position: [0, 50, 30], components: {{teleportationPlatform: {{layermask: [Default]}}}}}}
              Ground: {{position: [0, 49.5, 30], components: {{BoxCollider: {{size: [4, 1, 4]}}}}}}
              Floor: {{position: [0, -0.5, 0], components: {{BoxCollider: {{size: [4, 1, 4]}}}}}}
        )",
                                                  toItself ? "." : "../To"));
        const auto from = root->transform()->find("From")->object()->getComponent<teleportationPlatform>();
        const auto to = root->transform()->find("To")->object()->getComponent<teleportationPlatform>();
        const auto traveller = world.build("{components: {Rigidbody: {isKinematic: true}}}");
        // A start away from both pads, so that arriving at the sender's own position is a move
        // that can be seen.
        traveller->transform()->setPosition({5, 5, 5});
        world.step();

        from->objectInside = traveller;
        from->activateTeleport();
        // The sender lets go of it after the arrival, so a pad sent to itself is left free.
        EXPECT_FALSE(from->objectInside);
        // The receiving pad takes hold of what arrives. When the sender is its own destination, To
        // takes no part and must stay empty.
        EXPECT_EQ(to->objectInside, toItself ? nullptr : traveller);
        EXPECT_TRUE(isNear(traveller->transform()->position(), toItself ? Vec3(0, 0, 0) : Vec3(0, 50, 30), 1e-3f));
    }
}

TEST(Clocks, CountOneSecondAFrameAtMostAndTurnPastMidnight)
{
    struct Case {
        float speed;
        int secondsAfterOneSecond;
    };
    // At a speed of 100 the clock is due far more than one second in each frame but counts one, so
    // 30 frames give 30. Zero and negative speeds leave the time standing and do not run it
    // backwards.
    for (const Case& each : {Case{1, 1}, Case{100, 30}, Case{0, 0}, Case{-5, 0}}) {
        SCOPED_TRACE(each.speed);
        TestWorld world;
        world.setFrameRate(30);
        const auto face = world.build<clock>(
            fmt::format("{{components: {{clock: {{hours: 23, minutes: 59, seconds: 59, speed: {}}}}}, children: "
                        "{{seconds: {{}}, minutes: {{}}, hours: {{}}}}}}",
                        each.speed));
        // Slightly more than a second, so that rounding in the sum of thirty frame times cannot
        // leave the clock at speed 1 just short of its count.
        world.run(1.01s);
        // Both times are compared as seconds of the day, which makes the step past midnight plain
        // arithmetic: 23:59:59 is 86399, one more is 86400 and wraps to 0, and thirty more wrap to
        // 29.
        const int counted = (face->hours * 60 + face->minutes) * 60 + face->seconds;
        const int expected = (23 * 60 + 59) * 60 + 59 + each.secondsAfterOneSecond;
        EXPECT_EQ(counted, expected % (24 * 3600));
        // At 0:00:00 the hour needle must be back at its unturned position. The other cases end at
        // times for which no needle angle is worked out here.
        if (each.secondsAfterOneSecond == 1)
            EXPECT_TRUE(isNear(face->needleHours->transform()->localRotation(), Quat::identity));
    }
}

/// A rail whose object starts at z = 0, stops at z = -1, ends at z = 4 and may pass on to z = 5.
Ref<railMechanism> rail(TestWorld& world, std::string_view settings)
{
    // The settings are appended inside the rail's own braces, so callers pass them bare, as "key:
    // value" pairs. The slider begins on Start, and the follower stands 3 m aside so that its z
    // shows just what the rail has moved it by.
    const auto root = world.build(fmt::format(R"(
        children:
          Start: {{}}
          Stop: {{position: [0, 0, -1]}}
          End: {{position: [0, 0, 4]}}
          Beyond: {{position: [0, 0, 5]}}
          Slider: {{components: {{railMechanism: {{stopPosition: ../Stop, finalPosition: ../End, positionToMoveOnFinal: ../Beyond, initialPositionTransform: ../Start, positionToMoveOnStop: ../Start, {}}}}}}}
          Follower: {{position: [3, 0, 0]}}
    )",
                                              settings));
    world.step();
    return root->transform()->find("Slider")->object()->getComponent<railMechanism>();
}

TEST(Rails, EngageAtOrPastTheirEndAndMoveTheirFollowersOnlyAsFarAsIt)
{
    for (const float pushedTo : {4.0f, 4.4f}) {
        SCOPED_TRACE(pushedTo);
        TestWorld world;
        const auto slider = rail(world, "moveObjectsWhileRailIsMoving: true, objectsToMoveList: [../Follower]");
        const EventCount connected(slider->eventOnMechanismConnected);
        const Ref<Transform> follower = slider->objectsToMoveList[0];
        slider->setUsingRailState(true);

        // On the stop side of the start the follower does not go along, so its z stays at 0 and
        // not at -0.5.
        slider->transform()->setPosition({0, 0, -0.5f});
        world.step();
        EXPECT_NEAR(follower->localPosition().z, 0, 1e-4);

        slider->transform()->setPosition({0, 0, 2});
        world.step();
        EXPECT_NEAR(follower->localPosition().z, 2, 1e-3);

        // Start and End are 4 m apart, and that is the most a follower is moved. Pushing the
        // slider to 4.4 still engages the rail, once, but leaves the follower at 4.
        slider->transform()->setPosition({0, 0, pushedTo});
        world.step();
        EXPECT_TRUE(slider->activated);
        EXPECT_EQ(connected(), 1);
        EXPECT_LE(follower->localPosition().z, 4 + 1e-4);
    }
}

TEST(Rails, ALetGoShortOfTheEndRunsBackAtEverySpeed)
{
    for (const float speed : {1.0f, 0.0f}) {
        SCOPED_TRACE(speed);
        TestWorld world;
        const auto slider =
            rail(world, fmt::format("resetToInitialPositionOndrop: true, resetToInitialPositionSpeed: {}", speed));
        slider->setUsingRailState(true);
        slider->transform()->setPosition({0, 0, 2});
        world.step();
        // Letting go at z = 2 of 4 begins the way back. At a speed of 1 it takes about 2 s, within
        // the limit of 5 s, and a speed of 0 has to bring the slider home as well.
        slider->setUsingRailState(false);
        EXPECT_TRUE(
            world.runUntil([&] { return Vec3::distance(slider->transform()->position(), Vec3::zero) < 0.011f; }, 5s));
        EXPECT_FALSE(std::isnan(slider->transform()->position().z));
    }
}

TEST(Rails, ARailWithoutItsStopFinalOrMoveOnPointIsNotWatched)
{
    // Pointers to members let one body run with a different point removed in each round, the other
    // two staying in place.
    for (const auto missing :
         {&railMechanism::stopPosition, &railMechanism::finalPosition, &railMechanism::positionToMoveOnFinal}) {
        TestWorld world;
        const auto slider = rail(world, "moveObjectsWhileRailIsMoving: true, objectsToMoveList: [../Follower]");
        // The name is read into the trace before the next line clears the point; afterwards there
        // would be nothing left to take it from.
        SCOPED_TRACE(((*slider).*missing)->object()->name());
        (*slider).*missing = nullptr;
        const EventCount connected(slider->eventOnMechanismConnected);
        const EventCount stopped(slider->eventOnMechanismStopped);
        const Ref<Transform> follower = slider->objectsToMoveList[0];
        slider->setUsingRailState(true);

        // The three positions would each set something off on a complete rail: 2 would carry the
        // follower along, -1 is the stop and 4 is the end.
        for (const float pushedTo : {2.0f, -1.0f, 4.0f}) {
            slider->transform()->setPosition({0, 0, pushedTo});
            world.step();
        }
        EXPECT_FALSE(slider->activated);
        EXPECT_EQ(connected(), 0);
        EXPECT_EQ(stopped(), 0);
        EXPECT_NEAR(follower->localPosition().z, 0, 1e-4);
    }
}

TEST(Lifts, TheFloorBuilderStacksItsFloorsAsABakeCall)
{
    TestWorld world;
    // The bake calls run in the listed order while the scene is built, so the three floors are
    // there without stepping the world.
    const auto tower = world.build(R"(
        children:
          Cabin:
            components:
              elevatorSystem: {floorHeight: 4}
            bake: [elevatorSystem.addNewFloor, elevatorSystem.addNewFloor, elevatorSystem.addNewFloor]
    )");
    const auto lift = tower->transform()->find("Cabin")->object()->getComponent<elevatorSystem>();
    ASSERT_EQ(lift->floors.size(), 3);
    EXPECT_EQ(lift->floors[2]->floorPosition->object()->name(), "Floor 2");
    // Floors are stacked by `floorHeight` from 0, so the third is at 2 × 4 = 8 m. They hang under
    // the tower beside the cabin, and so do not ride along when it moves.
    EXPECT_TRUE(isNear(lift->floors[2]->floorPosition->localPosition(), {0, 8, 0}));
    EXPECT_EQ(lift->floors[2]->floorPosition->parent(), tower->transform());

    lift->inside = true;
    ASSERT_TRUE(lift->goToNumberFloor(2));
    EXPECT_TRUE(world.runUntil([&] { return !lift->closingDoors && !lift->moving; }, 5s));
    EXPECT_TRUE(isNear(lift->transform()->localPosition(), {0, 8, 0}, 0.02f));
}

// The shipped lift's floors are the builder's, 4 m apart, then named and numbered for the panel, each with its own
// landing's switch and door.
TEST(Lifts, TheShippedLiftBuildsItsThreeFloorsAndNamesThem)
{
    TestWorld world;
    const auto tower = world.spawn("platforms/elevator");
    const auto lift = tower->transform()->find("Cabin")->object()->getComponent<elevatorSystem>();
    // Stops the test unless there are exactly three floors, as the loop below indexes both the
    // floors and the three names.
    ASSERT_EQ(lift->floors.size(), 3);
    const char* names[] = {"Ground", "First", "Top"};
    for (int index = 0; index < 3; ++index) {
        SCOPED_TRACE(names[index]);
        const auto& floor = *lift->floors[index];
        EXPECT_EQ(floor.name, names[index]);
        // The shown number is one more than the index, while the object's name and height, 0, 4
        // and 8 m, follow the index itself.
        EXPECT_EQ(floor.floorNumber, index + 1);
        // An assertion and not an expectation, because the lines below go through this reference.
        ASSERT_TRUE(floor.floorPosition);
        EXPECT_EQ(floor.floorPosition->object()->name(), "Floor " + std::to_string(index));
        EXPECT_EQ(floor.floorPosition->parent(), tower->transform());
        EXPECT_TRUE(isNear(floor.floorPosition->localPosition(), {0, 4.f * index, 0}));
        const Ref<Transform> landing = tower->transform()->find("Landing " + std::to_string(index));
        EXPECT_TRUE(floor.hasFloorButton && floor.floorButton == landing->find("Call")->object());
        EXPECT_TRUE(floor.hasOutSideElevatorDoor && floor.outsideElevatorDoor == landing->find("Door")->object());
    }
    // Only the builder's floors: no switch or door of its own beside the landings'.
    EXPECT_FALSE(tower->transform()->find("Floor 0")->childCount());
}

TEST(WaypointPlatforms, TheWaypointBuilderLaysEachAStepAheadOfTheLastAsABakeCall)
{
    TestWorld world;
    const auto platform = world.build<waypointPlatform>(R"(
        rotation: [0, 90, 0]
        components: {waypointPlatform: {platformActive: false}}
        bake: [waypointPlatform.addNewWayPoint, waypointPlatform.addNewWayPoint]
    )");
    // Nothing is stepped before this: the two waypoints come from the bake calls. Their names
    // count from 1, so index 1 is called "2".
    ASSERT_EQ(platform->wayPoints.size(), 2);
    EXPECT_EQ(platform->wayPoints[1]->object()->name(), "2");
    // The step is one unit along the first waypoint's own forward direction, so the check holds
    // whichever way the turned platform faces.
    EXPECT_TRUE(isNear(platform->wayPoints[1]->position(),
                       platform->wayPoints[0]->position() + platform->wayPoints[0]->forward()));
}

TEST(WaypointPlatforms, AMirroredPartnerRisesAsFarAsTheDriverHasTravelled)
{
    TestWorld world;
    // The follower is not active on a route of its own. It takes the distance the driver has
    // covered and applies it along its own mirror direction, so metres along x become metres along
    // y.
    const auto root = world.build(R"(
        children:
          End: {position: [4, 0, 0]}
          Driver: {components: {waypointPlatform: {wayPoints: [../End], movementSpeed: 2, mirrorPlatformMovement: true, platformToMirror: ../Follower}}}
          Follower:
            position: [10, 0, 0]
            components:
              waypointPlatform: {platformActive: false, mirrorPlatformMovement: true, mirrorMovementDirection: [0, 1, 0], platformToMirror: ../Driver}
    )");
    const Ref<Transform> follower = root->transform()->find("Follower");
    world.run(1s);
    // One second at a speed of 2 is 2 m, give or take a frame or so of travel, while x must keep
    // its 10.
    EXPECT_NEAR(follower->position().y, 2, 0.1f);
    EXPECT_NEAR(follower->position().x, 10, 1e-4);
    // Three seconds have now passed and the driver needed two for its 4 m, so the follower has to
    // stop at 4 and not rise on.
    world.run(2s);
    EXPECT_NEAR(follower->position().y, 4, 0.05f);
}

}
}
