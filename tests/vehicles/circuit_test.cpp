// The waypoint circuit's route and the progress tracker that moves an AI driver's target along it.
#include "support/testing.h"
#include "vehicles/ai/WaypointCircuit.h"
#include "vehicles/ai/WaypointProgressTracker.h"

namespace Torvane {
namespace {

/// A square loop of four waypoints, 10 apart, with the straight or the smooth route.
Ref<WaypointCircuit> square(TestWorld& world, bool smooth)
{
    // The doubled braces come out of the formatting as single ones; only the lone pair takes the
    // flag. A to D run up z, across x and back, so the corners lie at 0, 10, 20 and 30 along the
    // loop, which closes at 40.
    return world.build<WaypointCircuit>(fmt::format(R"(
        components: {{WaypointCircuit: {{smoothRoute: {}, waypointList: [A, B, C, D]}}}}
        children:
          A: {{position: [0, 0, 0]}}
          B: {{position: [0, 0, 10]}}
          C: {{position: [10, 0, 10]}}
          D: {{position: [10, 0, 0]}}
    )",
                                                    smooth));
}

TEST(WaypointCircuit, CachesRunningDistancesAndFindsStraightRoutePositions)
{
    TestWorld world;
    const auto circuit = square(world, false);
    // Four waypoints give five running distances, because the last entry closes the loop back at
    // A.
    ASSERT_EQ(circuit->distances.size(), 5);
    EXPECT_FLOAT_EQ(circuit->distances[4], 40);

    struct Case {
        float distance;
        Vec3 expected;
    };
    // Distances wrap both ways round the loop of 40: 45 reads as 5, halfway from A to B, and -5 as
    // 35, halfway from D to A. Exactly 40 is a whole lap and gives A again.
    for (const Case& each :
         {Case{0, {0, 0, 0}}, Case{45, {0, 0, 5}}, Case{-5, {5, 0, 0}}, Case{15, {5, 0, 10}}, Case{40, {0, 0, 0}}})
        EXPECT_TRUE(isNear(circuit->GetRoutePosition(each.distance), each.expected, 1e-4f)) << each.distance;

    // At a waypoint the route points along the following segment.
    EXPECT_TRUE(isNear(circuit->GetRoutePoint(10).direction, Vec3::right, 1e-3f));
}

TEST(WaypointCircuit, TheSmoothRoutePassesThroughTheWaypoints)
{
    TestWorld world;
    const auto circuit = square(world, true);
    EXPECT_TRUE(isNear(circuit->GetRoutePosition(10), {0, 0, 10}, 1e-4f));
    EXPECT_TRUE(isNear(circuit->GetRoutePosition(20), {10, 0, 10}, 1e-4f));
    // Distance 15 is midway from B to C, both at z = 10, so the straight route would give exactly
    // 10 here.
    const Vec3 between = circuit->GetRoutePosition(15);
    EXPECT_GT(between.z, 10);  // The curve bulges outward between the corners.
}

TEST(WaypointCircuit, ProgressAndClosestWaypoint)
{
    TestWorld world;
    const auto circuit = square(world, false);
    // This is not the distance along the route: standing on B, 10 along, gives 0, and on C, 20
    // along, gives 10.
    EXPECT_FLOAT_EQ(circuit->getProgressValue({0, 0, 10}), 0);
    EXPECT_FLOAT_EQ(circuit->getProgressValue({10, 0, 10}), 10);
    EXPECT_FLOAT_EQ(circuit->getProgressValue({0, 0, 1}), 1);
    // The answer is the nearest waypoint, not the nearest point of the route: (9, 0, 0) on the
    // side from D to A is closer, yet D itself comes back.
    EXPECT_TRUE(isNear(circuit->getClosestPosition({9, 0, 1}), {10, 0, 0}, 1e-5f));

    // With no waypoints the progress is -1, but the closest position is the origin, which by
    // itself cannot be told from a waypoint standing there.
    const auto empty = world.add<WaypointCircuit>();
    EXPECT_FLOAT_EQ(empty->getProgressValue({}), -1);
    EXPECT_TRUE(isNear(empty->getClosestPosition({1, 2, 3}), Vec3::zero, 1e-6f));
}

TEST(WaypointCircuit, ALoopOfOneWaypointGivesThatPlaceWithoutFailing)
{
    TestWorld world;
    const auto circuit = world.build<WaypointCircuit>(R"(
        components: {WaypointCircuit: {waypointList: [A]}}
        children: {A: {position: [3, 0, 0]}}
    )");
    EXPECT_TRUE(isNear(circuit->GetRoutePosition(5), {3, 0, 0}, 1e-5f));

    // Two waypoints on one spot make a loop of length 0.
    const auto point = world.build<WaypointCircuit>(R"(
        components: {WaypointCircuit: {waypointList: [A, B]}}
        children: {A: {position: [1, 0, 0]}, B: {position: [1, 0, 0]}}
    )");
    // In floating point a remainder by a length of 0 is NaN, and so is 0 / 0 along a segment
    // without length, so NaN is looked for by itself.
    const Vec3 place = point->GetRoutePosition(7);
    EXPECT_FALSE(place.hasNaN());
    EXPECT_TRUE(isNear(place, {1, 0, 0}, 1e-5f));
}

TEST(WaypointProgressTracker, PointToPointMovesTheTargetOnWithinItsThresholdAndWrapsAfterTheLast)
{
    TestWorld world;
    // The tracker's setup names no circuit, yet its target lands on B, so it takes the one in the
    // world. This call is needed although its result is dropped.
    square(world, false);
    const auto tracker = world.build<WaypointProgressTracker>(R"(
        children: {Vehicle: {position: [3, 0, 0]}, Target: {}}
        components:
          WaypointProgressTracker:
            {waypointActive: true, progressStyle: PointToPoint, target: Target, vehicleTransform: Vehicle}
    )");
    const auto target = tracker->target;
    const auto vehicle = tracker->vehicleTransform;
    world.step();
    // Three units from waypoint A, within the threshold of 4: the target moves on to B.
    EXPECT_EQ(tracker->progressNum, 1);
    EXPECT_TRUE(isNear(target->position(), {0, 0, 10}, 1e-5f));

    // Index 3 is D, the last waypoint. Target and vehicle are placed by hand 3 units apart, so a
    // single step has to advance and wrap to A.
    tracker->progressNum = 3;
    target->setPosition({10, 0, 0});
    vehicle->setPosition({10, 0, 3});
    world.step();
    EXPECT_EQ(tracker->progressNum, 0) << "after the last waypoint comes the first";
    EXPECT_TRUE(isNear(target->position(), Vec3::zero, 1e-5f));

    // Five units short of the target, outside the threshold, it stays.
    vehicle->setPosition({0, 0, -5});
    world.step();
    EXPECT_EQ(tracker->progressNum, 0);
}

TEST(WaypointProgressTracker, WithNoCircuitInTheSceneActivationSwitchesItselfOff)
{
    TestWorld world;
    const auto tracker = world.build<WaypointProgressTracker>("components: {WaypointProgressTracker: {}}");
    // The call asks for true, so a flag that reads false afterwards was cleared by the tracker
    // itself.
    tracker->setWaypointActiveState(true);
    EXPECT_FALSE(tracker->waypointActive);
    EXPECT_FALSE(tracker->circuit);
}

}
}
