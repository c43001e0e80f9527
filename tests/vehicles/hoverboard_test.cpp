// The hoverboard: hovering and riding, its rails, and its rider's stance.
#include "camera/vehicle/vehicleCameraController.h"
#include "input/actions/inputActionManager.h"
#include "support/testing.h"
#include "vehicles/hoverboard/hoverBoardAnimationSystem.h"
#include "vehicles/hoverboard/hoverBoardController.h"
#include "vehicles/internal/hoverEngines.h"
#include "vehicles/manager/vehicleHUDManager.h"
#include "vehicles/rails/hoverBoardWayPoints.h"

namespace Torvane {
namespace {

/// A floor, and a rail from its foot at the origin up to 3 m and on to z = 20.
constexpr std::string_view railYard = R"(
children:
  Floor: {components: {BoxCollider: {center: [0, -0.5, 0], size: [300, 1, 300]}}}
  Rail:
    components:
      Rigidbody: {isKinematic: true, useGravity: false}
      hoverBoardWayPoints:
        movementSpeed: 8
        forceAtEnd: 5
        triggerRadius: 1
        vehicleTag: device
        wayPoints:
          - {Name: "1", wayPoint: "001", direction: 001/Direction, trigger: "001:CapsuleCollider", railMesh: 001/Direction/Rail}
          - {Name: "2", wayPoint: "002", direction: 002/Direction, trigger: "002:CapsuleCollider", railMesh: 002/Direction/Rail}
          - {Name: "3", wayPoint: "003", direction: 003/Direction, trigger: "003:CapsuleCollider", railMesh: 003/Direction/Rail}
    children:
      "001": {extends: vehicles/hover_rail_point, position: [0, 0.45, 0]}
      "002": {extends: vehicles/hover_rail_point, position: [0, 3, 10]}
      "003": {extends: vehicles/hover_rail_point, position: [0, 3, 20]}
)";

// Shared set-up: the board is spawned only once the rail is drawn, and is given time to settle on
// its springs before a test touches it.
struct Yard {
    TestWorld world;
    Ref<hoverBoardController> board;
    Ref<hoverBoardWayPoints> rail;

    // The default place is 8 m short of the rail's foot, so riding straight ahead leads onto it.
    // Tests that need open floor pass x = 30, well to the side.
    explicit Yard(Vec3 place = {0, 0.3f, -8})
    {
        rail = world.build<hoverBoardWayPoints>(railYard);
        rail->drawRail();
        board = world.spawn<hoverBoardController>("vehicles/hoverboard", place);
        world.run(1.5s);
    }

    void getOn()
    {
        // The hub's flag is set by hand before the state change, as no rider gets on through the
        // hub here.
        board->mainVehicleHUDManager->isBeingDriven = true;
        board->changeVehicleState();
        board->turnOnOrOff(true, false);
        drive({0, 0});
    }
    // The y axis is the throttle, so {0, 1} rides ahead. The values hold until the next call,
    // which is why one call lasts through a run of several seconds.
    void drive(Vec2 axes) { board->mainInputActionManager->overrideInputValues(axes, 0, 0, true); }
    Vec3 position() const { return board->transform()->position(); }
};

TEST(Hoverboard, FloatsParkedAndRidesAheadUpToItsTopSpeed)
{
    Yard yard({30, 0.3f, 0});
    auto& board = *yard.board;
    EXPECT_GT(yard.position().y, 0.1f) << "its springs hold it off the floor";
    EXPECT_LT(yard.position().y, 0.9f);
    EXPECT_TRUE(board.anyOnGround);
    EXPECT_FALSE(board.mainVehicleHUDManager->isVehicleOnGround()) << "a board answers the hub as any vehicle does";

    yard.getOn();
    EXPECT_TRUE(board.otherCarParts.gravityCenterCollider->enabled()) << "the rider is solid while riding";
    EXPECT_TRUE(board.mainHoverBoardAnimationSystem->driving);
    yard.drive({0, 1});
    yard.world.run(4s);
    // Only the part of the velocity along the board's forward counts, so sliding sideways or
    // bouncing can't pass for riding.
    const float speed = Vec3::dot(board.mainRigidbody->velocity(), board.transform()->forward());
    EXPECT_GT(speed, 6);
    // The top speed may be overshot by up to 1 m/s.
    EXPECT_LT(speed, board.settings.maxSpeed + 1);
    EXPECT_GT(Vec3::dot(board.transform()->up(), Vec3::up), 0.9f);

    yard.drive({0, 0});
    yard.world.run(3s);
    EXPECT_LT(board.mainRigidbody->velocity().length(), speed - 4) << "it slows by itself";

    // The call that put the rider on also takes him off: it flips the state, so an extra call
    // would undo the one before.
    board.changeVehicleState();
    EXPECT_FALSE(board.otherCarParts.gravityCenterCollider->enabled());
    EXPECT_FALSE(board.mainHoverBoardAnimationSystem->driving);
}

TEST(Hoverboard, ARailCarriesItToItsEndAndLetsItGoWithAPush)
{
    Yard yard;
    auto& board = *yard.board;
    yard.getOn();
    yard.drive({0, 1});
    ASSERT_TRUE(yard.world.runUntil([&] { return board.usingHoverBoardWaypoint; }, 4s)) << "the rail takes it";
    // On the rail the body is kinematic and the rail moves it; forces don't act on it until it is
    // let go.
    EXPECT_TRUE(board.mainRigidbody->isKinematic());
    // The camera rig is already carried along as a child of the board. Following the position as
    // well would add the same motion twice.
    EXPECT_FALSE(board.mainVehicleCameraController->followVehiclePosition);
    EXPECT_EQ(board.wayPointsManager, yard.rail);

    yard.world.run(1.5s);
    // The first stretch rises from 0.45 m to 3 m over 10 m, so the rail passes 1 m in height at
    // about z = 2.2.
    EXPECT_GT(yard.position().y, 1) << "up the rail";
    EXPECT_GT(yard.rail->speedMultiplier, 1.2f) << "the throttle speeds it";
    const Vec3 rig = board.mainVehicleCameraController->transform()->position();
    EXPECT_LT(Vec3::distance(rig, yard.position()), 0.5f) << "its camera, among its children, rides with it, not ahead";

    ASSERT_TRUE(yard.world.runUntil([&] { return !board.usingHoverBoardWaypoint; }, 8s)) << "it reaches the end";
    EXPECT_FALSE(yard.rail->moving) << "the end of the path lowers it";
    EXPECT_NEAR(yard.position().z, 22, 0.5f) << "2 m past the last waypoint";
    EXPECT_FALSE(board.mainRigidbody->isKinematic());
    // The release leaves its time behind, which a rail needs to tell how recently it let the board
    // go.
    EXPECT_GT(board.getLastTimeReleasedFromWaypoint(), 0);
    // The push shows in the velocity only after a physics step has run on the body, which is
    // dynamic again.
    yard.world.step();
    EXPECT_GT(board.mainRigidbody->velocity().z, 3) << "the push at the end";
}

TEST(Hoverboard, AJumpLeavesTheRailAndItIsNotTakenAgainAtOnce)
{
    Yard yard;
    auto& board = *yard.board;
    yard.getOn();
    yard.drive({0, 1});
    ASSERT_TRUE(yard.world.runUntil([&] { return board.usingHoverBoardWaypoint; }, 4s));
    yard.world.run(0.5s);
    // The throttle is let go first, so that it adds nothing to the jump's push.
    yard.drive({0, 0});

    board.inputJump();
    EXPECT_FALSE(board.usingHoverBoardWaypoint);
    EXPECT_FALSE(yard.rail->inside);
    // The flag therefore doesn't tell whether someone is riding: after a jump it is still true,
    // and only inside and the board's usingHoverBoardWaypoint have fallen.
    EXPECT_TRUE(yard.rail->moving) << "a ride cut short by a jump leaves the flag as it was";
    EXPECT_TRUE(board.jumpInputPressed) << "the jump window opens";
    yard.world.step();
    EXPECT_GT(board.mainRigidbody->velocity().y, 1) << "pushed off along the normal and its forward";
    // This run and the step before it stay within the 0.7 s; a longer one could outlast the block.
    yard.world.run(0.4s);
    EXPECT_FALSE(board.usingHoverBoardWaypoint) << "within 0.7 s no rail takes it back";
}

TEST(Hoverboard, ARideStartsAtTheWaypointAheadAndARailWithoutSpeedHoldsItUntilItsDriverJumps)
{
    Yard yard;
    auto& board = *yard.board;
    // Indices count from 0 and name the next waypoint to head for, not the nearest one. Past the
    // end the result is 3, the number of waypoints, so it has to be checked before it is used as
    // an index.
    EXPECT_EQ(yard.rail->startIndexFor({0, 0.45f, -1}), 0);
    EXPECT_EQ(yard.rail->startIndexFor({0, 0.8f, 1.5f}), 1) << "just past the first, it starts at the second";
    EXPECT_EQ(yard.rail->startIndexFor({0, 3, 25}), 3) << "past the last: nothing left to ride";

    // The speed is taken away before the ride begins, so the board is caught by a rail that can't
    // move it.
    yard.rail->movementSpeed = 0;
    yard.getOn();
    yard.drive({0, 1});
    ASSERT_TRUE(yard.world.runUntil([&] { return board.usingHoverBoardWaypoint; }, 4s))
        << "a rail without speed takes it all the same";
    EXPECT_TRUE(yard.world.logged("has no movement speed"));
    // The place is noted only once the rail has the board, since it was still riding up to that
    // moment.
    const Vec3 held = yard.position();
    yard.world.run(1s);
    EXPECT_TRUE(board.usingHoverBoardWaypoint);
    EXPECT_LT(Vec3::distance(yard.position(), held), 0.01f) << "and holds it where it is";
    EXPECT_TRUE(yard.rail->moving);

    board.inputJump();
    EXPECT_FALSE(board.usingHoverBoardWaypoint) << "until its driver jumps off";
    EXPECT_FALSE(yard.rail->inside);
}

TEST(Hoverboard, ARailIsLaidNumberedAndDrawnByBakeCalls)
{
    TestWorld world;
    const auto rail = world.build<hoverBoardWayPoints>(R"(
        components:
          hoverBoardWayPoints: {wayPointElement: $vehicles/hover_rail_point, triggerRadius: 0.6, railsOffset: -0.1}
        bake:
          - hoverBoardWayPoints.addNewWayPoint
          - hoverBoardWayPoints.addNewWayPoint
          - hoverBoardWayPoints.addNewWayPoint
          - hoverBoardWayPoints.addNewWayPointAtIndex: 2
          - hoverBoardWayPoints.removeWaypoint: 3
          - hoverBoardWayPoints.drawRail
    )");
    // Laid a metre apart along the rail's forward, then one put a metre past the third and the old third taken out.
    ASSERT_EQ(rail->wayPoints.size(), 3);
    // The gaps differ on purpose, 1 m and then 2 m, so the stretch of a rail piece can be told
    // from its default scale.
    const float along[] = {0, 1, 3};
    for (int index = 0; index < 3; index++) {
        SCOPED_TRACE(index);
        const auto& point = *rail->wayPoints[index];
        // Names follow the final order and count from 1, so the point at z = 3 is "3" and its
        // object "003", whatever was added or removed before.
        EXPECT_EQ(point.Name, std::to_string(index + 1));
        EXPECT_EQ(point.wayPoint->object()->name(), fmt::format("{:03}", index + 1));
        EXPECT_EQ(point.wayPoint->parent(), rail->transform());
        EXPECT_TRUE(isNear(point.wayPoint->position(), {0, 0, along[index]}));
        // The lines below dereference the trigger and the rail mesh, so a point without them ends
        // the test here.
        ASSERT_TRUE(point.direction && point.trigger && point.railMesh);
        EXPECT_FLOAT_EQ(point.trigger->radius(), 0.6f);
        EXPECT_FLOAT_EQ(point.railMesh->transform()->localPosition().y, -0.1f);
    }
    // Four points were made and one removed; three children show that its object went too, and not
    // just its entry in the list.
    EXPECT_EQ(rail->transform()->childCount(), 3);
    // The second point is at z = 1 and the third at z = 3, which makes the scale 2. The last has
    // no next point to reach and keeps 1.
    EXPECT_NEAR(rail->wayPoints[1]->direction->localScale().z, 2, 1e-4f) << "stretched over the gap to the next";
    EXPECT_NEAR(rail->wayPoints[2]->direction->localScale().z, 1, 1e-4f) << "the last is not";
    EXPECT_TRUE(isNear(rail->wayPoints[2]->direction->forward(), {0, 0, 1}, 1e-4f)) << "it looks on along the rail";
}

TEST(Hoverboard, TheRiderLeansAgainstTheTiltAndTurnsRoundRidingBackwards)
{
    Yard yard({30, 0.3f, 0});
    auto& board = *yard.board;
    auto& stance = *board.mainHoverBoardAnimationSystem;
    yard.getOn();
    EXPECT_FLOAT_EQ(stance.currentExtraBodyRotation, stance.extraBodyRotation);

    // The normal leans 50 degrees from upright, to drive the lean as far as its limit.
    board.setNormal(Quat::euler(0, 0, 50) * Vec3::up);
    yard.world.run(2s);
    // Only the size of the lean is compared, so this check doesn't fix which side it falls to.
    EXPECT_NEAR(std::abs(stance.gravityCenterAngleZ), stance.limitBodyRotationZ, 0.01f) << "held at the limit";
    // The condition is never true, so the run lasts its full 2 s and the function serves to set
    // the normal again at each check. The result is ignored for that reason.
    yard.world.runUntil(
        [&] {
            board.setNormal(board.transform()->up());
            return false;
        },
        2s);
    EXPECT_NEAR(stance.gravityCenterAngleZ, 0, 0.5f) << "level again";

    // The backward velocity is likewise renewed at each check, as the board's own forces would
    // otherwise wear it down before the stance has turned.
    yard.world.runUntil(
        [&] {
            board.mainRigidbody->setVelocity(-board.transform()->forward() * 3);
            return false;
        },
        1s);
    // Body and spine turn in opposite directions, hence the opposite signs.
    EXPECT_GT(stance.currentExtraBodyRotation, 10) << "riding backwards mirrors the sideways stance";
    EXPECT_LT(stance.currentExtraSpineRotation, -10);
}

/// The push of one main engine, in m/s², worked from the board's own settings with a flat acceleration curve.
TEST(Hoverboard, AMainEnginePushesByThrottleSpeedAndSlope)
{
    // The curve gives 1 from -2 to 2, so it leaves the accelerations below as they are.
    const AnimationCurve flat = AnimationCurve::constant(-2, 2, 1);
    // The slopeDot is the sine of the slope, positive uphill: 0.8 stands for about 53.1 degrees.
    struct Case {
        const char* what;
        float speed, throttle, slopeDot, maxSlopeAngle, push;
    };
    // The drag term is added with the sign of the speed: 20 + 2 = 22 at full throttle, -10 + 2 =
    // -8 when released. Throttle against the motion uses the braking figure, -30 + 7 = -23, even
    // above the top speed, where throttle with the motion gives nothing. On the steep climb the
    // divisor is 23.1 / 60 × 10 + 1, about 4.86, which leaves a push of about 4.1.
    const Case cases[] = {
        {"full throttle with the motion", 10, 1, 0, 110, 20 + 10 * 0.2f},
        {"released: the auto brake by 20 / 30 of the reverse push", 10, 0, 0, 110, -20.0f / 30 * 15 + 10 * 0.2f},
        {"released going backwards brakes forwards", -10, 0, 0, 110, 20.0f / 30 * 20 - 10 * 0.2f},
        {"with the motion at its top speed", 30, 1, 0, 110, 0},
        {"against the motion above its top speed", 35, -1, 0, 110, -30 + 35 * 0.2f},
        {"reversing from rest", 0, -1, 0, 110, -15},
        {"climbing steeper than its slope", 0, 1, 0.8f, 30,
         20 / ((std::asin(0.8f) * Math::radToDeg - 30) / (90 - 30) * 10 + 1)},
        {"climbing, but slopes never count from 90 on", 0, 1, 0.8f, 90, 20},
        {"going down a slope", 0, 1, -0.8f, 30, 20},
        {"the auto brake is never reduced", 5, 0, -0.8f, 30, -20.0f / 30 * 15 + 5 * 0.2f},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh set of settings, and only the slope limit differs between
        // them. The drive holds a pointer to the curve, so the curve has to outlive it.
        HoverEngines::Drive drive;
        drive.maxSpeed = 30;
        drive.maxForwardAcceleration = 20;
        drive.maxReverseAcceleration = 15;
        drive.maxBrakingDeceleration = 30;
        drive.autoBrakingDeceleration = 20;
        drive.accelerationCurve = &flat;
        drive.slopeReduction = 10;
        drive.maxSlopeAngle = c.maxSlopeAngle;
        drive.forwardDrag = 0.2f;
        EXPECT_NEAR(HoverEngines::driveAcceleration(drive, c.speed, c.throttle, c.slopeDot, 0), c.push, 1e-4f)
            << c.what;
    }
}

}
}
