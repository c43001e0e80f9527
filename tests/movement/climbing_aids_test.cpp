// The pieces beside the climbing modes: the rope that hangs itself, the balance beam that stands out of a wall, the
// wall-running zone and the list of waypoints; and the settings of zero that must not stall or break a climb or a
// slide.
#include "character/footsteps/footStepManager.h"
#include "character/playerComponentsManager.h"
#include "movement/ladders/playerLadderSystem.h"
#include "movement/modes/zipline.h"
#include "movement/rails/railSystem.h"
#include "movement/ropes/climbRopeSystem.h"
#include "movement/ropes/climbRopeTriggerSystem.h"
#include "movement/ropes/portableClimbRopeTriggerSystem.h"
#include "movement/walls/wallRunningSystem.h"
#include "movement/zones/portableWalkOnBalanceTriggerSystem.h"
#include "movement/zones/simpleWaypointSystem.h"
#include "movement/zones/wallRunningZoneSystem.h"
#include "support/PlaySession.h"
#include "support/testing.h"

namespace Torvane {
namespace {

/// A floor at y = 0 and a ceiling whose underside is at `ceiling`, both 20 m square.
void buildRoom(TestWorld& world, float ceiling)
{
    world.build(R"(
        name: Floor
        components:
          BoxCollider: {center: [0, -0.5, 0], size: [20, 1, 20]}
    )");
    world.build(fmt::format(R"(
        name: Ceiling
        position: [0, {}, 0]
        components:
          BoxCollider: {{center: [0, 0.5, 0], size: [20, 1, 20]}}
    )",
                            ceiling));
}

Ref<portableClimbRopeTriggerSystem> buildRope(TestWorld& world, Vec3 position, std::string_view extra = "")
{
    return world.build<portableClimbRopeTriggerSystem>(fmt::format(R"(
        name: Hanging Rope
        position: [{}, {}, {}]
        components:
          portableClimbRopeTriggerSystem:
            useDownRaycastDirection: true
            raycastLayermask: [Default]
            maxRaycastDistance: 30
            mainClimbRopeTriggerSystem: Volume:climbRopeTriggerSystem
            ropePivotTransform: Pivot
            {}
        children:
          Pivot: {{}}
          Volume:
            components:
              climbRopeTriggerSystem: {{bottomTransform: Bottom, topTransform: Top}}
            children:
              Bottom: {{}}
              Top: {{}}
    )",
                                                                   position.x, position.y, position.z, extra));
}

}

TEST(PortableClimbRope, HangsDownToTheGroundOrUpToTheCeilingWhenTheGroundIsNear)
{
    struct Case {
        float height;  ///< Of the rope's hook.
        float top, bottom;  ///< Its trigger's two points, after the room to grab at each end.
        float stretch;  ///< The visible rope's length scale, negative when it is stretched upwards.
    };
    for (const Case& each : {Case{6, 4, 0.5f, 6.56f}, Case{1, 6, 0.5f, -(8 + 0.08f + 0.5f)}}) {
        TestWorld world;
        buildRoom(world, 8);
        const Ref<portableClimbRopeTriggerSystem> rope = buildRope(world, {0, each.height, 0});
        world.step();
        rope->activateClimbRopeTrigger();

        const climbRopeTriggerSystem& volume = *rope->mainClimbRopeTriggerSystem;
        EXPECT_NEAR(volume.topTransform->position().y, each.top, 0.01f) << "hook at " << each.height;
        EXPECT_NEAR(volume.bottomTransform->position().y, each.bottom, 0.01f) << "hook at " << each.height;
        EXPECT_NEAR(rope->ropePivotTransform->localScale().z, each.stretch, 0.01f) << "hook at " << each.height;
    }
}

TEST(PortableClimbRope, DestroysItselfWithNothingToHangFromOrOnTooSteepASurface)
{
    TestWorld world;
    buildRoom(world, 8);
    const Ref<portableClimbRopeTriggerSystem> inTheAir =
        buildRope(world, {0, 4, 0},
                  "checkSurfaceLayer: true\n            raycastRadius: 0.5\n"
                  "            destroyObjectIfSurfaceNotFound: true");
    const Ref<portableClimbRopeTriggerSystem> onTheFloor =
        buildRope(world, {3, 0.2f, 0},
                  "checkSurfaceLayer: true\n            raycastRadius: 0.5\n"
                  "            checkSurfaceInclination: true\n            maxSurfaceInclination: 30");
    const Ref<portableClimbRopeTriggerSystem> underTheCeiling =
        buildRope(world, {-3, 7.8f, 0},
                  "checkSurfaceLayer: true\n            raycastRadius: 0.5\n"
                  "            checkSurfaceInclination: true\n            maxSurfaceInclination: 30");
    world.step();
    for (const auto& rope : {inTheAir, onTheFloor, underTheCeiling}) rope->activateClimbRopeTrigger();
    world.step();

    EXPECT_FALSE(inTheAir) << "nothing within reach";
    EXPECT_TRUE(onTheFloor) << "level ground";
    EXPECT_FALSE(underTheCeiling) << "a ceiling faces down, 180 degrees from level";
}

TEST(PortableWalkOnBalance, StandsOutOfTheWallItFacesAndReachesAcrossTheGap)
{
    TestWorld world;
    world.build(R"(
        name: Walls
        components:
          BoxCollider#near: {center: [0, 1, -0.5], size: [10, 2, 1]}
          BoxCollider#far: {center: [0, 1, 6.5], size: [10, 2, 1]}
    )");
    const Ref<portableWalkOnBalanceTriggerSystem> beam = world.build<portableWalkOnBalanceTriggerSystem>(R"(
        name: Beam
        position: [0, 1, 2]
        rotation: [10, 180, 0]
        components:
          portableWalkOnBalanceTriggerSystem:
            raycastLayermask: [Default]
            maxRaycastDistance: 10
            pivotTransform: Pivot
            startTransform: Start
            endTransform: End
        children:
          Pivot: {}
          Start: {}
          End: {}
    )");
    world.step();
    beam->activateWalkOnBalanceTrigger();

    // Fired backwards at the near wall: it turns round, 0.1 m out of it, level, and reaches the far wall.
    EXPECT_NEAR(beam->transform()->position().z, 0.1f, 0.01f);
    EXPECT_NEAR(beam->transform()->forward().z, 1, 0.001f);
    EXPECT_NEAR(beam->endTransform->position().z, 6, 0.01f);
    EXPECT_NEAR(beam->pivotTransform->localScale().z, 5.9f * 1.01f + 0.5f, 0.01f);
}

TEST(WallRunningZone, AllowsOrForbidsWallRunningInsideAndGivesBackTheStartingSetting)
{
    PlaySession play;
    const Ref<wallRunningSystem> wallRunning = play.player->object()->addComponent<wallRunningSystem>();
    play.player->getComponent<playerComponentsManager>()->wallRunningExternalControllerBehavior = wallRunning;
    wallRunning->wallRunningEnabled = true;
    play.world.step();

    const Ref<wallRunningZoneSystem> zone = play.world.build<wallRunningZoneSystem>(R"(
        name: No Wall Running
        layer: Ignore Raycast
        position: [0, 0, 500]
        components:
          BoxCollider: {center: [0, 1, 0], size: [4, 2, 4], isTrigger: true}
          wallRunningZoneSystem: {tagToCheck: Player, wallRunningEnabled: false, autoUseStopWallRunnigAfterDelay: true}
    )");
    play.player->playerTransform->setPosition({0, 0, 500});
    play.world.run(0.1s);
    EXPECT_FALSE(wallRunning->wallRunningEnabled);
    EXPECT_TRUE(wallRunning->autoUseStopWallRunningAfterDelay);

    // A change made inside does not outlast the zone: the setting from before the first frame comes back.
    wallRunning->wallRunningEnabled = false;
    play.player->playerTransform->setPosition({0, 0, 520});
    play.world.run(0.1s);
    EXPECT_TRUE(wallRunning->wallRunningEnabled);
    EXPECT_FALSE(wallRunning->autoUseStopWallRunningAfterDelay);
    EXPECT_EQ(zone->currentPlayer, play.player->object());
}

TEST(SimpleWaypointSystem, GivesItsPointsInTheirOrder)
{
    TestWorld world;
    const Ref<simpleWaypointSystem> path = world.build<simpleWaypointSystem>(R"(
        name: Beam Path
        components:
          simpleWaypointSystem: {wayPoints: [A, B, C]}
        children:
          A: {position: [0, 1, 0]}
          B: {position: [0, 1, 2]}
          C: {position: [0, 1, 4]}
    )");
    const List<Ref<Transform>>& points = path->getWayPoints();
    ASSERT_EQ(points.size(), 3);
    EXPECT_EQ(points[2]->position(), Vec3(0, 1, 4));
}

TEST(ClimbRopeSystem, AStartOfNoPlacingSpeedPutsTheClimberOnTheRopeAtOnce)
{
    PlaySession play;
    const Ref<climbRopeSystem> rope = play.player->getComponent<climbRopeSystem>();
    rope->adjustPlayerToMovementSpeed = 0;
    play.goTo("Climbing", {-20.6f, 0, 8.8f}, 90);
    play.user.keyDown(KeyCode::W);
    ASSERT_TRUE(play.world.runUntil([&] { return rope->movementSystemActive; }, 4s));
    play.world.run(0.1s);
    play.user.keyUp(KeyCode::W);

    EXPECT_FALSE(rope->adjustingPlayerToMovement);
    const Vec3 position = play.position();
    EXPECT_NEAR(position.x, -19, 0.01f);
    EXPECT_NEAR(position.z, 8.8f, 0.01f);
}

TEST(Zipline, ForwardGrowsTheSpeedByEachFramesStepAndBackShrinksItToTheSlowest)
{
    PlaySession play;
    const Ref<zipline> line = findObject("Climbing/Zipline/Carriage")->getComponent<zipline>();
    play.goTo("Climbing", {-18, 4, 2}, 90);
    play.user.press(KeyCode::E);
    ASSERT_TRUE(line->usingZipline);
    const float start = line->speed;

    // Each frame held forward multiplies the speed by 1 + its step, and each frame held back by 1 - its step: at
    // 60 frames a second it doubles in some 0.69 s, and halves in as long.
    constexpr float step = 1.0f / 60;
    const auto factorOfOneFrame = [&] {
        const float before = line->speed;
        play.world.step();
        return line->speed / before;
    };
    play.user.keyDown(KeyCode::W);
    play.world.step(5);
    EXPECT_NEAR(factorOfOneFrame(), 1 + step, 1e-5f);
    play.world.run(1.2s);
    play.user.keyUp(KeyCode::W);
    EXPECT_EQ(line->speed, line->maxSpeed) << "no faster than the fastest";

    play.user.keyDown(KeyCode::S);
    play.world.step(5);
    EXPECT_NEAR(factorOfOneFrame(), 1 - step, 1e-5f);
    play.world.run(1.7s);
    play.user.keyUp(KeyCode::S);
    EXPECT_EQ(line->speed, line->minSpeed) << "no slower than the slowest";

    play.user.press(KeyCode::E);
    EXPECT_FALSE(line->usingZipline);
    EXPECT_EQ(line->speed, start) << "the next ride starts at the start speed";
}

TEST(RailSystem, AimingWithNoAimFactorKeepsTheSlidesPace)
{
    // The first is the shipped factor; the second, the default of none, must not make the slide endless or instant.
    for (const float factor : {1.5f, 0.0f}) {
        PlaySession play;
        const Ref<railSystem> rail = play.player->getComponent<railSystem>();
        rail->speedOnAimMultiplier = factor;
        play.goTo("Climbing", {19, 2, 2.3f}, 0);
        play.user.keyDown(KeyCode::W);
        ASSERT_TRUE(play.world.runUntil([&] { return rail->railSystemActive; }, 4s));
        play.user.keyUp(KeyCode::W);
        play.world.runUntil([&] { return !rail->adjustingPlayerToRail; }, 2s);

        // Firing from the hip counts as aiming on a rail.
        play.player->usingFreeFireMode = true;
        const float start = rail->progress;
        play.world.run(0.5s);
        const float travelled = rail->progress - start;
        EXPECT_TRUE(std::isfinite(rail->progress));
        EXPECT_TRUE(rail->railSystemActive) << "factor " << factor;
        EXPECT_NEAR(travelled, 0.5f / (2.5f * (factor > 0 ? factor : 1)), 0.03f) << "factor " << factor;
    }
}

TEST(RailSystem, TheSlopeChoosesItsFactorByItsSignAndFollowsItEvenToZero)
{
    // Leaning 20 degrees forward about his right is a slope of +20, which takes the uphill factor; leaning back takes
    // the downhill one. The factor follows a fifth of the way each physics step (0.02 s times 10), so the first step
    // from 1 toward the default of 0 gives 0.8.
    struct Case {
        float lean;
        float up;
        float down;
    };
    for (const Case& c : {Case{20, 0, 3}, Case{-20, 3, 0}}) {
        SCOPED_TRACE(c.lean);
        PlaySession play;
        const Ref<railSystem> rail = play.player->getComponent<railSystem>();
        play.goTo("Climbing", {19, 2, 2.3f}, 0);
        play.user.keyDown(KeyCode::W);
        ASSERT_TRUE(play.world.runUntil([&] { return rail->railSystemActive; }, 4s));
        play.user.keyUp(KeyCode::W);
        play.world.runUntil([&] { return !rail->adjustingPlayerToRail; }, 2s);

        rail->lookDirectionSpeed = 0;
        rail->adjustSpeedBasedOnInclination = true;
        rail->minInclinationDifferenceToAffectSpeed = 5;
        rail->speedMultiplierOnInclinationLerp = 10;
        rail->speedMultiplierOnInclinationUp = c.up;
        rail->speedMultiplierOnInclinationDown = c.down;
        Transform& body = *play.player->playerTransform;
        body.setRotation(Quat::angleAxis(c.lean, body.right()) * body.rotation());

        ASSERT_TRUE(play.world.runUntil([&] { return rail->currentInclinationSpeed != 1; }, 0.2s));
        EXPECT_NEAR(rail->currentInclinationSpeed, 0.8f, 1e-4f);
    }
}

TEST(RailSystem, AReverseInputHoldsTheSlideHalfASecondAndTurnsItASecondAfterItsLastStep)
{
    // On the station's rail, 2.5 s from end to end, facing down it with the slide's look turned off, so that the
    // back key stays the way against him. Each case starts the back key the same 0.9 s after mounting, past the
    // 0.8 s that a change of direction must wait for.
    struct Case {
        const char* what;
        TestWorld::Seconds held;
    };
    for (const Case& c : {Case{"a tap", 0s}, Case{"held", 1.2s}}) {
        SCOPED_TRACE(c.what);
        PlaySession play;
        const Ref<railSystem> rail = play.player->getComponent<railSystem>();
        play.goTo("Climbing", {19, 2, 2.3f}, 0);
        play.user.keyDown(KeyCode::W);
        ASSERT_TRUE(play.world.runUntil([&] { return rail->railSystemActive; }, 4s));
        play.user.keyUp(KeyCode::W);
        rail->lookDirectionSpeed = 0;
        const float mounted = rail->lastTimeDirectionChanged;
        ASSERT_TRUE(play.world.runUntil([&] { return Time::now() > mounted + 0.9f; }, 2s));
        ASSERT_TRUE(rail->movingForward);

        play.user.keyDown(KeyCode::S);
        ASSERT_TRUE(play.world.runUntil([&] { return rail->activateReverseDirectionActive; }, 0.2s));
        const float before = rail->progress;
        play.world.run(c.held);
        play.user.keyUp(KeyCode::S);
        play.world.step();
        // Each step with the key down renews the input's time; the last is the one that counts.
        const float lastInput = rail->lastTimeReverseMovementDirectionInput;
        EXPECT_NEAR(lastInput, Time::now(), 0.1f);
        EXPECT_NEAR(rail->progress, before, 1e-4f) << "he holds still while the key is down";

        ASSERT_TRUE(play.world.runUntil([&] { return Time::now() > lastInput + 0.45f; }, 1s));
        EXPECT_NEAR(rail->progress, before, 1e-4f) << "and half a second after";
        EXPECT_TRUE(rail->movingForward);

        ASSERT_TRUE(play.world.runUntil([&] { return Time::now() > lastInput + 0.95f; }, 1s));
        EXPECT_GT(rail->progress, before + 0.1f) << "then he slides on the old way";
        EXPECT_TRUE(rail->movingForward);

        ASSERT_TRUE(play.world.runUntil([&] { return !rail->movingForward; }, 0.2s)) << "turned a second after it";
        EXPECT_NEAR(Time::now(), lastInput + 1, 0.05f);
        EXPECT_EQ(rail->progressTarget, 0) << "toward the rail's start";
        EXPECT_TRUE(rail->railSystemActive);

        // Back again at once is too soon after the change; 0.8 s on it counts.
        const float turned = rail->lastTimeDirectionChanged;
        play.user.keyDown(KeyCode::S);
        play.world.run(0.5s);
        EXPECT_FALSE(rail->activateReverseDirectionActive);
        EXPECT_EQ(rail->lastTimeReverseMovementDirectionInput, 0);
        ASSERT_TRUE(play.world.runUntil([&] { return rail->activateReverseDirectionActive; }, 0.5s));
        EXPECT_GT(Time::now(), turned + 0.8f);
        play.user.keyUp(KeyCode::S);
    }
}

TEST(PlayerLadderSystem, AClimberWhoTakesHoldStandingStillHasTheGroundsFootsteps)
{
    // Put on the ladder by its volume without a step, he stands still on it: the footsteps go back to the ground's
    // after the first step, as they do each time he stops on it.
    PlaySession play;
    play.user.press(KeyCode::V);
    ASSERT_TRUE(play.world.runUntil([&] { return play.player->isPlayerOnFirstPerson(); }, 3s));
    const Ref<playerLadderSystem> ladder = play.player->getComponent<playerLadderSystem>();
    const footStepManager& steps = *play.player->stepManager;
    play.goTo("Climbing", {-19, 0, -0.88f}, 0);
    ASSERT_TRUE(play.world.runUntil([&] { return ladder->ladderFound; }, 1s));
    play.world.run(0.2s);

    EXPECT_FALSE(ladder->movingOnLadder);
    EXPECT_EQ(steps.currentFootStepStateName, steps.defaultGroundFootStepState);
}

}
