/*
 * Builds a walker and its route from inline scene text, steps the world by hand, and compares the
 * patrol and waypoint indices, the navigation's speed and target, and the wait flag with expected
 * values. A world needs a step after it is built before the patrol has taken up its route, and a
 * choice of waypoint shows after a further step. Tests write the component's public fields between
 * steps to put it in the state they need. The later tests load shipped levels to compare their
 * routes with known positions, and call the tool that ties a patrol system to a character's
 * manager and brain.
 */
#include "ai/brain/findObjectivesSystem.h"
#include "ai/navigation/AINavMesh.h"
#include "ai/patrols/AIPatrolSystem.h"
#include "ai/patrols/AIWayPointPatrol.h"
#include "ai/patrols/addPatrolSystemToAI.h"
#include "character/playerComponentsManager.h"
#include "support/testing.h"

namespace Torvane {
namespace {

/// A route of two patrols, of three and five waypoints, and a walker that has not started on it.
struct Route {
    // Declared before the reference into it, so the world is constructed first and destroyed last.
    TestWorld world;
    Ref<AIPatrolSystem> patrol;

    Route()
    {
        // Waypoint entries are paths below the Route object, so A/0 is child "0" of child A. The
        // patrols differ in length, three against five, so an index taken from the wrong patrol's
        // count shows up in the results. Random choice is off, which makes the order predictable.
        patrol = world.build<AIPatrolSystem>(R"(
            name: Walker
            components:
              NavAgent: {}
              AINavMesh: {agent: auto}
              AIPatrolSystem: {patrolPath: Route, changeBetweenPointRandomly: false}
            children:
              Route:
                components:
                  AIWayPointPatrol:
                    patrolList:
                      - {name: Patrol 1, wayPoints: [A/0, A/1, A/2]}
                      - {name: Patrol 2, wayPoints: [B/0, B/1, B/2, B/3, B/4]}
                children:
                  A:
                    children:
                      "0": {position: [0, 0, 5]}
                      "1": {position: [5, 0, 5]}
                      "2": {position: [5, 0, 10]}
                  B:
                    children:
                      "0": {position: [20, 0, 0]}
                      "1": {position: [21, 0, 0]}
                      "2": {position: [22, 0, 0]}
                      "3": {position: [23, 0, 0]}
                      "4": {position: [24, 0, 0]}
        )");
        // The tests read patrolAssigned and currentWayPoint straight after construction, so the
        // route has to be taken up within this step.
        world.step();
    }

    /// The waypoints chosen one after another, as patrol and waypoint index.
    std::vector<std::pair<int, int>> walk(int steps)
    {
        std::vector<std::pair<int, int>> visited;
        for (int i = 0; i < steps; i++) {
            // The call begins a wait and the index changes when that wait ends. With no wait time
            // set, one step is enough, so the indices are read after it.
            patrol->setNextWaypoint();
            world.step();
            visited.emplace_back(patrol->currentPatrolIndex, patrol->currentWaypointIndex);
        }
        return visited;
    }
};

using Visits = std::vector<std::pair<int, int>>;

TEST(AIPatrolSystem, WalksEachPatrolInOrderAndGoesOnToTheNext)
{
    Route route;
    EXPECT_TRUE(route.patrol->patrolAssigned);
    // Both patrols have a waypoint named "0", so the name gives the place within a patrol, not
    // which patrol it is.
    EXPECT_EQ(route.patrol->currentWayPoint->name(), "0");
    EXPECT_TRUE(route.patrol->mainAINavmesh->patrolling);
    // From {0, 0} the walk takes waypoints 1 and 2, the last of three, then moves to patrol 1 at
    // waypoint 0 and on to 1.
    EXPECT_EQ(route.walk(4), (Visits{{0, 1}, {0, 2}, {1, 0}, {1, 1}}));

    // The first walk ended at {1, 1}, so both indices are put back by hand. With this flag off,
    // the step after waypoint 2 wraps to 0 of the same patrol.
    route.patrol->moveBetweenPatrolsInOrder = false;
    route.patrol->currentPatrolIndex = 0;
    route.patrol->currentWaypointIndex = 0;
    EXPECT_EQ(route.walk(3), (Visits{{0, 1}, {0, 2}, {0, 0}}));
}

TEST(AIPatrolSystem, InReverseTheFirstWaypointLeadsToTheLastOfTheNextPatrol)
{
    Route route;
    route.patrol->moveOnReversePatrolDirectionEnabled = true;
    // Starting at 1 leaves one step down to 0. The next step crosses to patrol 1 and enters at its
    // last waypoint, 5 - 1 = 4, then goes down to 3.
    route.patrol->currentWaypointIndex = 1;
    EXPECT_EQ(route.walk(3), (Visits{{0, 0}, {1, 4}, {1, 3}}));

    route.patrol->moveBetweenPatrolsInOrder = false;
    route.patrol->currentPatrolIndex = 0;
    route.patrol->currentWaypointIndex = 0;
    // Staying in its own patrol, the step down from 0 wraps to that patrol's last waypoint, 3 - 1
    // = 2.
    EXPECT_EQ(route.walk(2), (Visits{{0, 2}, {0, 1}}));
}

TEST(AIPatrolSystem, ARandomChoiceChangesPatrolAndWaypoint)
{
    Route route;
    // A draw that could repeat the current patrol might pass a single round by luck, so it is
    // tried ten times. With two patrols, each round has to switch to the other.
    for (int i = 0; i < 10; i++) {
        const auto before = std::pair{route.patrol->currentPatrolIndex, route.patrol->currentWaypointIndex};
        route.patrol->setNextRandomWaypoint();
        route.world.step();
        EXPECT_NE(route.patrol->currentPatrolIndex, before.first);
    }
}

// A return to the route is at 1 until a waypoint is reached, and every waypoint reached puts the walk back at the
// patrol's own 0.2, whatever the navigation was told in between.
TEST(AIPatrolSystem, AReachedWaypointEndsAReturnAndPutsThePatrolSpeedBack)
{
    Route route;
    const auto navigation = route.patrol->mainAINavmesh;
    EXPECT_FLOAT_EQ(navigation->patrolSpeed, 0.2f);
    route.patrol->setReturningToPatrolState(true);
    EXPECT_TRUE(route.patrol->returningToPatrol);
    EXPECT_FLOAT_EQ(navigation->patrolSpeed, 1);
    // The first waypoint is five units ahead and is not reached in this frame, so the return is
    // still on afterwards.
    route.world.step();
    EXPECT_TRUE(route.patrol->returningToPatrol);

    // No waypoint of the route is this far from the walker, so the current one counts as reached
    // without any walking.
    route.patrol->minDistanceToNextPoint = 100;
    route.world.step();
    EXPECT_FALSE(route.patrol->returningToPatrol);
    EXPECT_FLOAT_EQ(navigation->patrolSpeed, 0.2f);

    navigation->patrolSpeed = 0.7f;
    // Frames alternate between ending a wait and reaching a waypoint, so three of them include at
    // least one arrival, which overwrites the 0.7.
    route.world.step(3);
    EXPECT_FALSE(route.patrol->returningToPatrol);
    EXPECT_FLOAT_EQ(navigation->patrolSpeed, 0.2f);
}

TEST(AIPatrolSystem, WaitsAtAWaypointAndHoldsWhileTheNavigationHaltsThePatrol)
{
    Route route;
    route.patrol->generalWaitTimeBetweenPoints = 1;
    route.patrol->setNextWaypoint();
    route.world.step();
    // While the wait runs, the next waypoint is not yet chosen and the navigation has no target.
    EXPECT_TRUE(route.patrol->settingNextPoint);
    EXPECT_FALSE(route.patrol->mainAINavmesh->anyTargetToReach());

    route.patrol->mainAINavmesh->patrollingPaused = true;
    // Longer than the one-second wait, so the wait ends during the halt. It ends without moving
    // on: the flag clears and the index stays at 0.
    route.world.run(1.2s);
    EXPECT_FALSE(route.patrol->settingNextPoint);
    EXPECT_EQ(route.patrol->currentWaypointIndex, 0);

    route.patrol->mainAINavmesh->patrollingPaused = false;
    // The halted wait left no choice pending, so a new one is asked for, and its own second has to
    // pass before the index moves.
    route.patrol->setNextWaypoint();
    route.world.run(1.2s);
    EXPECT_EQ(route.patrol->currentWaypointIndex, 1);
    EXPECT_EQ(route.patrol->mainAINavmesh->getCurrentTarget()->name(), "1");
}

TEST(AIPatrolSystem, AFinishedWaitLeavesTheRestOfItsFrameToTheWalk)
{
    // Two waypoints under the walker's feet, no wait: each frame either ends a wait or reaches a waypoint.
    TestWorld world;
    const auto patrol = world.build<AIPatrolSystem>(R"(
        name: Walker
        components:
          NavAgent: {}
          AINavMesh: {agent: auto}
          AIPatrolSystem: {patrolPath: Route, changeBetweenPointRandomly: false}
        children:
          Route:
            components:
              AIWayPointPatrol: {patrolList: [{name: Patrol 1, wayPoints: [A, B]}]}
            children:
              A: {position: [0, 0, 0.1]}
              B: {position: [0, 0, 0.2]}
    )");
    world.step();
    // The table below depends on starting inside a wait; one frame out of phase, each pair would
    // be wrong.
    ASSERT_TRUE(patrol->settingNextPoint);
    std::vector<std::pair<bool, int>> frames;
    for (int i = 0; i < 4; i++) {
        world.step();
        frames.emplace_back(patrol->settingNextPoint, patrol->currentWaypointIndex);
    }
    // The first frame ends the wait and picks waypoint 1, the second reaches it and starts a new
    // wait. The third wraps to 0, as there is no other patrol to go on to, and the fourth reaches
    // that.
    EXPECT_EQ(frames, (std::vector<std::pair<bool, int>>{{false, 1}, {true, 1}, {false, 0}, {true, 0}}));
}

TEST(AIPatrolSystem, AnEmptyRouteIsSkippedWithAWarning)
{
    TestWorld world;
    const auto patrol = world.build<AIPatrolSystem>(R"(
        name: Walker
        components:
          AIPatrolSystem: {patrolPath: Route}
        children:
          Route:
            components:
              AIWayPointPatrol: {patrolList: [{name: Empty}]}
    )");
    // Several frames show that the empty patrol stays unassigned and does not fail on a later
    // update.
    world.step(3);
    EXPECT_FALSE(patrol->patrolAssigned);
    EXPECT_TRUE(world.logged("has no waypoint"));
}

/// A character with a registry, navigation and brain, and the patrol tool with a route template beside it.
Ref<addPatrolSystemToAI> patrolTool(TestWorld& world)
{
    // The character has no patrol system of its own; the route and the AIPatrolSystem are both on
    // the template. The caller's world has to outlive the returned reference.
    return world.build<addPatrolSystemToAI>(R"(
        name: Walker
        components:
          playerComponentsManager: {}
          NavAgent: {}
          AINavMesh: {agent: auto}
          findObjectivesSystem: {}
          addPatrolSystemToAI: {patrolPrefab: Route Template, useUniversalPatrolPrefab: false}
        children:
          Route Template:
            active: false
            components:
              AIWayPointPatrol: {patrolList: [{name: Patrol 1, wayPoints: [Point]}]}
              AIPatrolSystem: {}
            children:
              Point: {position: [0, 0, 4]}
    )");
}

TEST(AIWayPointPatrol, TheLevelsLayTheirRoutesWithTheRouteTools)
{
    // Each route is one patrol made by the tools, its waypoints where the level's walkers go.
    const struct {
        const char* level;
        const char* route;
        // Positions in the level's own space, so they hold wherever the level is spawned.
        std::vector<Vec3> wayPoints;
    } routes[] = {
        {"levels/level_04", "Rounds", {{46, 0, 9}, {46, 0, -7}}},
        {"levels/level_19", "Walks/Raider 1", {{43.5f, 0, 12.5f}}},
        {"levels/level_19", "Walks/Raider 4", {{45.5f, 0, 16}}},
    };
    for (const auto& test : routes) {
        SCOPED_TRACE(fmt::format("{} {}", test.level, test.route));
        TestWorld world;
        const Ref<Transform> level = world.spawn(test.level)->transform();
        const auto route = level->find(test.route)->object()->getComponent<AIWayPointPatrol>();
        ASSERT_TRUE(route);
        // An assertion, because the lines below index the first patrol; a failure here ends the
        // whole test, including the routes still to come.
        ASSERT_EQ(route->patrolList.size(), 1);
        EXPECT_EQ(route->patrolList[0]->name, "Patrol 1");
        EXPECT_EQ(route->patrolList[0]->patrolTransform->object()->name(), "Patrol_1");
        ASSERT_EQ(route->patrolList[0]->wayPoints.size(), test.wayPoints.size());
        for (int i = 0; i < test.wayPoints.size(); i++) {
            const Ref<Transform> point = route->patrolList[0]->wayPoints[i];
            // Waypoint objects are numbered from 1 while the list counts from 0.
            EXPECT_EQ(point->object()->name(), std::to_string(i + 1));
            // The point goes from world space back into level space, so a small rounding error is
            // allowed.
            EXPECT_LT(Vec3::distance(level->inverseTransformPoint(point->position()), test.wayPoints[i]), 1e-4f)
                << toText(point->position());
        }
    }
}

TEST(AddPatrolSystemToAI, GivesACharacterARouteOnceAndRefusesASecond)
{
    TestWorld world;
    const auto tool = patrolTool(world);
    tool->addPatrolSystem();
    ASSERT_TRUE(tool->mainAIPatrolSystem);
    EXPECT_EQ(tool->mainAIWaypointPatrol->object()->name(), "AI Waypoint Patrol");
    // One call has to make several links: patrol system to route, then components manager and
    // brain to that same patrol system.
    EXPECT_EQ(tool->mainAIPatrolSystem->patrolPath, tool->mainAIWaypointPatrol);
    EXPECT_EQ(tool->getComponent<playerComponentsManager>()->mainAIPatrolSystem, tool->mainAIPatrolSystem);
    // The brain drives the patrol when it resumes its rounds.
    EXPECT_EQ(tool->getComponent<findObjectivesSystem>()->AIPatrolManager, tool->mainAIPatrolSystem);
    EXPECT_TRUE(world.logged("Patrol system added to AI"));

    tool->addPatrolSystem();
    EXPECT_TRUE(world.logged("WARNING: patrol system already configured on this AI"));
}

TEST(AddPatrolSystemToAI, RefusesACharacterWhoseBrainAlreadyHasAPatrol)
{
    TestWorld world;
    const auto tool = patrolTool(world);
    const auto brain = tool->getComponent<findObjectivesSystem>();
    const auto own = tool->object()->addComponent<AIPatrolSystem>();
    // The existing patrol is registered with the brain while the tool's own field stays empty, so
    // the refusal cannot come from that field as it does on a second call.
    brain->AIPatrolManager = own;
    tool->addPatrolSystem();
    EXPECT_TRUE(world.logged("WARNING: patrol system already configured on this AI"));
    // Refusing does not adopt the patrol that was found: the tool's field stays empty and the
    // brain keeps its own.
    EXPECT_FALSE(tool->mainAIPatrolSystem);
    EXPECT_EQ(brain->AIPatrolManager, own);

    // Switching the patrol off finds it through the brain.
    tool->enableOrdisablePatrolOnAI(false);
    EXPECT_EQ(tool->mainAIPatrolSystem, own);
    EXPECT_TRUE(own->paused);
}
}
}
