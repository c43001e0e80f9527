#include "ai/point_and_click/playerNavMeshSystem.h"
#include "ai/point_and_click/pointAndClickElement.h"
#include "support/TestUser.h"
#include "support/testing.h"

namespace Torvane {
namespace {

/// Walkable ground round the origin.
void buildFloor(TestWorld& world)
{
    world.build(R"(
        name: Floor
        components:
          BoxCollider: {center: [0, -0.5, 0], size: [80, 1, 80]}
    )");
}

TEST(PointAndClickElement, SendsACharacterSideOnToTheRearPosition)
{
    TestWorld world;
    const auto element = world.build<pointAndClickElement>(R"(
        components:
          BoxCollider: {}
          pointAndClickElement: {useFrontRearPositionForNavMesh: true, frontPositionForNavMesh: Front, rearPositionForNavMesh: Rear}
        children:
          Front: {position: [0, 0, 1]}
          Rear: {position: [0, 0, -1]}
    )");
    const struct {
        Vec3 character;
        const char* position;
    } cases[] = {{{0, 0, 5}, "Front"}, {{0, 0, -5}, "Rear"}, {{5, 0, 0}, "Rear"}};
    for (const auto& test : cases)
        EXPECT_EQ(element->getPositionForNavMesh(test.character)->name(), test.position) << test.character.x;
}

TEST(PointAndClickElement, IsSwitchedOnlyOnceStartedAndToggledWithoutListeners)
{
    TestWorld world;
    const auto element = world.build<pointAndClickElement>(R"(
        components:
          BoxCollider: {}
          pointAndClickElement: {}
    )");
    const auto collider = element->getComponent<Collider>();
    element->setElementEnabledState(false);
    EXPECT_TRUE(element->elementEnabled);

    world.step();
    element->setElementEnabledState(false);
    EXPECT_FALSE(element->elementEnabled);
    EXPECT_FALSE(collider->enabled());

    element->usePointAndClickElement();
    EXPECT_TRUE(element->usingElement);
    element->usePointAndClickElement();
    EXPECT_FALSE(element->usingElement);
}

// The marker's effect marks where the player sent the character, not where another system does.
TEST(PointAndClickTap, OnAFarDeviceShowsTheMarkerEffectOnlyWhenThePlayerTapped)
{
    for (const bool external : {false, true}) {
        SCOPED_TRACE(external);
        TestWorld world;
        world.build(R"(
            name: Switch
            position: [0, 0, 6]
            components:
              BoxCollider: {}
              pointAndClickElement: {elementType: device, positionForNavMesh: Spot}
            children:
              Spot: {position: [0, -0.5, -1]}
        )");
        const auto control = world.build<playerNavMeshSystem>(R"(
            name: Walker
            components:
              playerNavMeshSystem: {showPathRenderer: false, layerToPress: [Default], layerForElements: [Default]}
            children:
              Effect: {active: false}
        )");
        const Ref<SceneObject> effect = control->transform()->find("Effect")->object();
        control->particlesInTransformToFollow = effect;
        world.step();
        control->setUsingPlayerNavmeshExternallyState(external);
        control->checkRaycastPositionWithVector3({0, 3, 6});
        ASSERT_TRUE(control->targetIsObject) << "the switch was tapped";
        EXPECT_EQ(effect->activeSelf(), !external);
    }
}

// A point given by another system is walked to as if the player had tapped the ground there.
TEST(PointAndClickTap, APointGivenDirectlyIsTakenAsATapOnTheGround)
{
    TestWorld world;
    buildFloor(world);
    const auto control = world.build<playerNavMeshSystem>(R"(
        name: Walker
        components:
          NavAgent: {}
          playerNavMeshSystem: {agent: auto, showPathRenderer: false, usePointAndClickPanel: true, disablePointAndClickPanelOnSurfacePressed: true}
        children:
          Effect: {active: false}
          Panel: {}
    )");
    const Ref<SceneObject> effect = control->transform()->find("Effect")->object();
    control->particlesInTransformToFollow = effect;
    control->pointAndClickPanel = control->transform()->find("Panel")->object();
    world.step();
    // Left over from a device tapped before: its own stop distance and the double-tap bookkeeping.
    control->useCustomElementMinDistance = true;
    control->customElementMinDistance = 20;
    control->previousElementToUse = control->pointAndClickPanel;

    control->setPlayerTargetPosition({6, 0, 0});
    ASSERT_TRUE(control->targetSelected);
    EXPECT_EQ(control->targetToReach->position(), Vec3(6, 0, 0));
    EXPECT_TRUE(control->targetIsSurface);
    EXPECT_FALSE(control->useCustomElementMinDistance) << "the ground has no stop distance of its own";
    EXPECT_FALSE(control->previousElementToUse);
    EXPECT_FLOAT_EQ(control->lastTimePressed, Time::now());
    EXPECT_TRUE(effect->activeSelf()) << "the marker's effect, as for a tap by the player";
    EXPECT_FALSE(control->pointAndClickPanel->activeSelf());
}

TEST(PointAndClickTap, OnThePanelEndsTheTickBeforeTheWalkingStep)
{
    TestWorld world;
    TestUser user(world);
    const auto camera = world.build<Camera>("components: {Camera: {}}");
    world.build(R"(
        name: Screen
        extends: ui/canvas
        children:
          Panel: {extends: ui/image, components: {Image: {raycastTarget: true}}}
    )");
    const auto control = world.build<playerNavMeshSystem>(R"(
        name: Walker
        components:
          playerNavMeshSystem: {showPathRenderer: false}
        children:
          Head: {rotation: [0, 90, 0]}
    )");
    const auto head = control->transform()->find("Head");
    control->rayCastPosition = head;
    control->mainCamera = camera;
    control->pointAndClickPanel = findObject("Screen/Panel");
    world.step();
    control->enablePlayerNavmeshWithoutPointAndClick(true);
    user.moveMouseTo(TestUser::centreOf("Screen/Panel"));

    // The frame of the tap: no walking step, so the head is not turned back toward the character's forward.
    const Vec3 before = head->forward();
    user.keyDown(KeyCode::Mouse0);
    EXPECT_LT(Vec3::angle(before, head->forward()), 0.01f);
    user.keyUp(KeyCode::Mouse0);
    EXPECT_GT(Vec3::angle(before, head->forward()), 1);
}

TEST(PointAndClickWalk, ArrivalAtAWaypointTapsTheNextAndGoesOnWithTheWalkingStep)
{
    TestWorld world;
    buildFloor(world);
    const auto control = world.build<playerNavMeshSystem>(R"(
        name: Walker
        components:
          NavAgent: {}
          playerNavMeshSystem: {agent: auto, layerToPress: all}
    )");
    List<Ref<Transform>> route;
    for (const Vec3 position : {Vec3(0, 0.5f, 0), Vec3(10, 0.5f, 0), Vec3(20, 0.5f, 0)}) {
        route.add(world.build("name: Waypoint")->transform());
        route.last()->setPosition(position);
    }
    world.step();
    control->setUsingPlayerNavmeshExternallyState(true);
    control->enablePlayerNavmeshWithoutPointAndClick(true);
    control->setNewWaypointList(route);
    ASSERT_EQ(control->currentPointIndex, 0);

    // Walking, it reaches the first waypoint: the tap at the next keeps it following, with its path line shown.
    control->followingTarget = true;
    world.step();
    EXPECT_EQ(control->currentPointIndex, 1);
    EXPECT_TRUE(control->followingTarget);
    EXPECT_TRUE(control->lineRenderer->enabled());
}

/// A walker steering round what its rays meet, on the floor and facing +z, with a wall across its way just ahead.
struct WalkerBeforeAWall {
    TestWorld world;
    Ref<playerNavMeshSystem> control;

    WalkerBeforeAWall()
    {
        buildFloor(world);
        world.build(R"(
            name: Wall
            position: [0, 1, 1]
            components:
              BoxCollider: {size: [6, 4, 0.4]}
        )");
        control = world.build<playerNavMeshSystem>(R"(
            name: Walker
            components:
              NavAgent: {}
              playerNavMeshSystem: {agent: auto, useDynamicObstacleDetection: true, dynamicObstacleLayer: all, showPathRenderer: false}
        )");
        world.step();
    }

    /// Half a second of frames, each asking for that move.
    void move(Vec3 requested)
    {
        const bool crouch = false, jump = false;
        for (int frame = 0; frame < 30; frame++) {
            control->moveNavMesh(requested, crouch, jump);
            world.step();
        }
    }
};

// Steering round what it met, a walker still faces it when the way to its path's end comes clear. It takes its path
// again at once; held in the direction it had turned to, it would find the same wall ahead again, and again.
TEST(PointAndClickWalk, AWalkerWhoseWayComesClearTakesItsPathAgainThoughItFacesAWall)
{
    WalkerBeforeAWall walker;
    walker.move(Vec3::back);
    EXPECT_FALSE(walker.control->obstacleDetected) << "nothing lies behind it";
    EXPECT_GT(walker.control->currentMovementDirection.length(), 0.5f);
    EXPECT_LT(Vec3::angle(walker.control->currentMovementDirection, Vec3::back), 1);
}

// Walked up to a wall, a walker that is sent off along it steers from the new way: kept turned from the way it came,
// it would be sent on along the wall rather than away from it.
TEST(PointAndClickWalk, ANewWalkSteersRoundAWallFromItsOwnWayNotTheLastOnes)
{
    WalkerBeforeAWall walker;
    const bool crouch = false, jump = false;
    walker.control->moveNavMesh(Vec3::forward, crouch, jump);
    ASSERT_TRUE(walker.control->obstacleDetected) << "the wall ahead";

    walker.control->setPlayerTargetPosition({5, 0, -5});
    walker.move(Vec3(1, 0, -1).normalized());
    EXPECT_LT(walker.control->currentMovementDirection.z, 0) << "away from the wall";
}

}
}

namespace Torvane {
namespace {

// The steepest ground a tap takes lies just under the most the walk allows; at that angle the tap is refused, or
// turned into the ground found below it.
TEST(PointAndClickTap, GroundAtTheMostAngleIsRefusedOrCorrectedAndJustUnderItTaken)
{
    const struct {
        float slope;
        bool correct, taken;
    } cases[] = {{80, false, false}, {79.9f, false, true}, {80, true, true}};
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << test.slope << (test.correct ? " corrected" : ""));
        TestWorld world;
        world.build(fmt::format(R"(
            name: Slope
            rotation: [{}, 0, 0]
            components:
              BoxCollider: {{size: [4, 0.2, 40]}}
        )",
                                test.slope));
        const auto control = world.build<playerNavMeshSystem>(fmt::format(R"(
            name: Walker
            position: [10, 0, 0]
            components:
              playerNavMeshSystem: {{showPathRenderer: false, layerToPress: [Default], layerForGround: [Default],
                                    layerToFindGround: [Default], searchCorrectSurfaceOnHighAngle: {}}}
        )",
                                                                          test.correct));
        world.step();
        control->checkRaycastPositionWithVector3({0, 3, 0});
        EXPECT_EQ(control->targetIsSurface, test.taken);
    }
}

// With double taps on, a far device is walked to only on a second tap of it in time.
TEST(PointAndClickTap, AFarDeviceIsWalkedToOnlyOnASecondTapInTime)
{
    for (const double wait : {0.5, 1.5}) {
        SCOPED_TRACE(wait);
        TestWorld world;
        buildFloor(world);
        world.build(R"(
            name: Switch
            position: [0, 1, 6]
            components:
              BoxCollider: {}
              pointAndClickElement: {elementType: device, objectToUse: ., positionForNavMesh: Spot}
            children:
              Spot: {position: [0, 0, -1.5]}
        )");
        const auto control = world.build<playerNavMeshSystem>(R"(
            name: Walker
            components:
              NavAgent: {}
              playerNavMeshSystem: {agent: auto, showPathRenderer: false, layerToPress: [Default],
                                    layerForElements: [Default], layerToFindGround: [Default], minDistanceToObjects: 1,
                                    useDoubleClickToMoveTowardDevices: true, timeBetweenClicks: 1}
        )");
        world.step();
        control->checkRaycastPositionWithVector3({0, 3, 6});
        EXPECT_FALSE(control->targetSelected) << "the first tap";
        EXPECT_EQ(control->previousElementToUse, findObject("Switch"));

        world.run(TestWorld::Seconds(wait));
        control->checkRaycastPositionWithVector3({0, 3, 6});
        EXPECT_EQ(control->targetSelected, wait < 1);
    }
}

}
}
