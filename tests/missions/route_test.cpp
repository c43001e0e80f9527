// Timed waypoint routes, on the Training Ground's player, with routes of three points made for each case.
#include "missions/hud/showGameInfoHud.h"
#include "missions/markers/playerScreenObjectivesSystem.h"
#include "missions/route/waypointPlayerPathSystem.h"
#include "platform/app/AllocationCounter.h"
#include "support/EventCount.h"
#include "support/PlaySession.h"
#include "support/testing.h"
#include "ui/map/mapObjectInformation.h"

namespace Torvane {

namespace {

// Drives waypoint routes by hand: each point is reported through `pointReached` rather than by
// walking the player into it, so a case alone decides the order of the reports. `make` builds a
// route with its three points and its user but does not start it; `resetPath` does that, and no
// report counts before it. What came of a run is read from the two path events, from the route's
// own fields, and from the clock and the markers found in the scene. The authoring test at the end
// uses no play session and builds a world of its own, where the points are laid by a bake.
class TimedRoutes : public testing::Test, public PlaySession {
protected:
    /// A route of three points, each a `missions/route_point` under it, with the given settings.
    Ref<waypointPlayerPathSystem> make(std::string_view settings)
    {
        // `settings` is pasted between the braces of the component, so it has to be a list of
        // `key: value` pairs without braces of its own. The doubled braces are literal ones to
        // `fmt::format`; only the innermost `{}` takes the argument, and an empty string leaves
        // the component with its defaults.
        const auto route = world.build<waypointPlayerPathSystem>(fmt::format(
            R"({{name: Test Route, position: [0, 0, 400],
                components: {{AudioSource: {{playOnEnable: false}}, waypointPlayerPathSystem: {{{}}}}},
                children: {{
                  "1": {{extends: missions/route_point, position: [0, 0, 10]}},
                  "2": {{extends: missions/route_point, position: [0, 0, 20]}},
                  "3": {{extends: missions/route_point, position: [0, 0, 30]}}}}}})",
            settings));
        // The list is filled in the order of the names, so index 0 is the child "1" and index 2
        // the child "3". This list order is the one an ordered route is held to.
        for (const char* name : {"1", "2", "3"})
            route->wayPoints.add(
                share(waypointPlayerPathSystem::wayPointInfo{.Name = name, .point = route->transform()->find(name)}));
        route->setCurrentUser(player->object());
        // The route is stepped once with its user set, but left unstarted, so that a caller can
        // attach its event counters before `resetPath`.
        world.step();
        return route;
    }

    // The index counts from 0, one less than the child's name.
    Ref<Transform> point(const Ref<waypointPlayerPathSystem>& route, int index) const
    {
        return route->wayPoints[index]->point;
    }

    /// How many of the player's markers follow the route's points.
    int markedPoints(const Ref<waypointPlayerPathSystem>& route) const
    {
        const auto viewer = findInScene<playerScreenObjectivesSystem>();
        int count = 0;
        // Only this route's points are looked up, so markers of other objects do not change the
        // count.
        for (const auto& entry : route->wayPoints)
            if (viewer->objectAlreadyOnList(entry->point->object())) ++count;
        return count;
    }

    // An empty string stands both for a missing text object and for a hidden one, so one
    // comparison tells that no clock is on view.
    std::string timerText() const
    {
        const auto text = findObject("Timer Text");
        return text && text->activeInHierarchy() ? text->getComponent<Text>()->text() : "";
    }
};

}

TEST_F(TimedRoutes, CountTheirPointsInTheirOrderAndFailAtOneOutOfTurn)
{
    struct Case {
        const char* settings;
        std::vector<int> reached;
        int completed;
        int failed;
    };
    // `showOneByOne` holds a route to its order even without `inOrder`: index 1 reported first
    // fails it, while {2, 0, 1} without settings completes at its third report.
    const Case cases[] = {
        {"inOrder: true", {0, 1, 2}, 1, 0},
        {"inOrder: true", {0, 2}, 0, 1},
        {"showOneByOne: true", {1}, 0, 1},
        {"", {2, 0, 1}, 1, 0},
        // In any order a point reported twice counts twice: the third report completes the route.
        {"", {2, 2}, 0, 0},
        {"", {2, 2, 0}, 1, 0},
        // On an ordered route a point reported again is not the next one, and fails it.
        {"inOrder: true", {0, 0, 1}, 0, 1},
        {"showOneByOne: true", {0, 1, 1}, 0, 1},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.settings);
        const auto route = make(each.settings);
        // Both counters are attached before `resetPath`, so that an event raised by the start
        // itself would be counted too.
        EventCount completed(route->eventOnPathComplete);
        EventCount failed(route->eventOnPathIncomplete);
        route->resetPath();
        // Reports go on after the route has ended and must add nothing: in {0, 0, 1} the second
        // fails the route, and the third leaves the failures at 1.
        for (const int index : each.reached) route->pointReached(point(route, index));
        EXPECT_EQ(completed(), each.completed);
        EXPECT_EQ(failed(), each.failed);
        // Only a case that expects neither event leaves the route running: {2, 2} stands at two of
        // its three reports.
        EXPECT_EQ(route->pathActive, each.completed == 0 && each.failed == 0);
        destroy(route->object());
    }
}

TEST_F(TimedRoutes, CountNothingOnceEnded)
{
    const auto route = make("inOrder: true");
    EventCount completed(route->eventOnPathComplete);
    EventCount failed(route->eventOnPathIncomplete);

    // Before its start, and after its end, reports change nothing: the index stays inside the list.
    route->pointReached(point(route, 0));
    // Index 0 is the very point an ordered route takes first, so only the missing start can have
    // turned the report away.
    EXPECT_EQ(route->pointsReached, 0);
    route->resetPath();
    for (int index = 0; index < 3; ++index) route->pointReached(point(route, index));
    // With all three counted, the next index would be 3, one past the list. Neither the last point
    // again nor the first may raise the count or fail the finished route.
    route->pointReached(point(route, 2));
    route->pointReached(point(route, 0));
    EXPECT_EQ(completed(), 1);
    EXPECT_EQ(failed(), 0);
    EXPECT_EQ(route->pointsReached, 3);
}

TEST_F(TimedRoutes, MarkEveryPointOrOnlyTheNextAndClearTheMarkersOnAFailure)
{
    const auto all = make("inOrder: true");
    all->resetPath();
    world.step(2);
    EXPECT_EQ(markedPoints(all), 3);
    // The run is ended from outside here, not by a report out of turn, and all three markers have
    // to go with it.
    all->stopPath();
    world.step(2);
    EXPECT_EQ(markedPoints(all), 0);
    destroy(all->object());

    const auto oneByOne = make("showOneByOne: true");
    oneByOne->resetPath();
    world.step(2);
    EXPECT_EQ(markedPoints(oneByOne), 1);
    // The count alone does not say which point is marked; this ties the one marker to index 0.
    EXPECT_TRUE(findInScene<playerScreenObjectivesSystem>()->objectAlreadyOnList(point(oneByOne, 0)->object()));
    oneByOne->pointReached(point(oneByOne, 0));
    world.step(2);
    EXPECT_TRUE(findInScene<playerScreenObjectivesSystem>()->objectAlreadyOnList(point(oneByOne, 1)->object()));

    // Started again, it clears what the last run left and marks its first point again.
    oneByOne->resetPath();
    world.step(2);
    // A marker left on index 1 beside the new one on index 0 would make this 2.
    EXPECT_EQ(markedPoints(oneByOne), 1);
}

TEST_F(TimedRoutes, CountDownOnTheHudGivingTimeForEachPointButTheLast)
{
    const auto route =
        make("inOrder: true, useTimer: true, timerSpeed: 1, minutesToComplete: 1, secondsToComplete: 30, "
             "extraTimePerPoint: 10");
    route->resetPath();
    // Read before any step: the start itself writes 1 minute and 30 seconds to the clock.
    EXPECT_EQ(timerText(), "01:30");
    // The seconds are cut to whole ones. Rounded, a time just under 59.99 would read as 60.
    route->totalSecondsTimer = 59.99f;
    world.step();
    EXPECT_EQ(timerText(), "00:59");

    // No step runs between the reports, so the countdown takes nothing away: 20 + 10 + 10 = 40,
    // and the third report leaves it there.
    route->totalSecondsTimer = 20;
    route->pointReached(point(route, 0));
    route->pointReached(point(route, 1));
    EXPECT_NEAR(route->totalSecondsTimer, 40, 0.1f);
    route->pointReached(point(route, 2));
    EXPECT_NEAR(route->totalSecondsTimer, 40, 0.1f) << "the last point gives no time";
    EXPECT_EQ(timerText(), "") << "the clock goes with the route";
}

TEST_F(TimedRoutes, FailWhenTheTimeRunsOutTickingOverItsLastSeconds)
{
    const auto route = make("inOrder: true, useTimer: true, timerSpeed: 1, secondsToComplete: 8, "
                            "secondSoundTimerLowerThan: 3, secondTimerSound: sounds/bip.wav");
    EventCount failed(route->eventOnPathIncomplete);
    route->resetPath();

    int ticks = 0;
    float highestTick = 0;
    // The frame limit ends the loop if the route never fails; the count of failures below then
    // shows it.
    for (int frame = 0; route->pathActive && frame < 1000; ++frame) {
        world.step();
        // The player has no source of his own for it: the route's plays it.
        const auto source = route->audioSource ? route->audioSource : route->getComponent<AudioSource>();
        if (source->isPlaying()) {
            ++ticks;
            highestTick = std::max(highestTick, route->totalSecondsTimer);
            // Stopped as soon as it is counted, so that a source found playing in a later frame
            // means a new tick and not the rest of this one.
            source->stop();
        }
    }
    EXPECT_EQ(failed(), 1);
    EXPECT_GT(ticks, 3);
    // With the limit at 3, a tick may come at 4 seconds left, as 4 - 1 = 3, but one at 5 would
    // raise `highestTick` past the bound.
    EXPECT_LE(highestTick, 4.0f) << "the tick plays only while the countdown less a second is within 3 seconds";
    EXPECT_EQ(timerText(), "");
}

TEST_F(TimedRoutes, AllocateNothingInASteadyFrame)
{
    const auto route = make("inOrder: true, useTimer: true, timerSpeed: 1, secondsToComplete: 50, "
                            "useLineRenderer: true, lineRendererWidth: 0.3");
    route->resetPath();
    // What the start allocates once is over before the counter is made.
    world.run(1.5s);

    // Over more than a second, so that the clock's text changes.
    const AllocationCounter allocations;
    world.run(1.2s);
    EXPECT_EQ(allocations.count(), 0);
    // Had the route ended, the counted frames would have had no clock or line to keep up. Only
    // about 2.7 of its 50 seconds are gone.
    EXPECT_TRUE(route->pathActive);
}

}

namespace Torvane {

// A route without points, a clock without speed or a HUD without a clock's text are told of, and break nothing.
TEST_F(TimedRoutes, SayWhatTheyLackAndRunWithoutIt)
{
    // Built without `make`, which gives every route three points. It still gets a user, so the
    // points are all that is held back.
    const auto empty =
        world.build<waypointPlayerPathSystem>("{name: Empty Route, components: {waypointPlayerPathSystem: {}}}");
    empty->setCurrentUser(player->object());
    world.step();
    empty->resetPath();
    EXPECT_FALSE(empty->pathActive);
    EXPECT_TRUE(world.logged("WARNING: the route Empty Route has no points to run through"));

    const auto still = make("inOrder: true, useTimer: true, timerSpeed: 0, secondsToComplete: 5");
    still->resetPath();
    // Looked for right after `resetPath`, without a step: the warning comes from the start.
    EXPECT_TRUE(world.logged("has no speed, so its time never runs out"));
    destroy(still->object());

    // The HUD's group "Timer" taken away: the clock counts down unseen, and the route still fails at its end.
    const auto hud = findInScene<showGameInfoHud>();
    // Taken away before the route starts, because the start is what looks for the text and logs
    // that it is missing.
    hud->hudElements.removeIf([](const auto& group) { return group->name == "Timer"; });
    const auto route = make("inOrder: true, useTimer: true, timerSpeed: 1, secondsToComplete: 1");
    EventCount failed(route->eventOnPathIncomplete);
    route->resetPath();
    EXPECT_TRUE(world.logged("has no element Timer Text in its group Timer"));
    // Longer than the one second on the clock, so the countdown has to reach its end.
    world.run(1.2s);
    EXPECT_EQ(failed(), 1);
    EXPECT_TRUE(world.takeFaults().empty());
}

TEST(RouteAuthoring, LaysEachNewPointAheadOfTheLastInABakeAndChangesNothingWhileTheGameRuns)
{
    // The `bake` list calls `addNewWayPoint` twice while the world is built, so two points exist
    // before the first step.
    TestWorld world;
    const auto route = world.build<waypointPlayerPathSystem>(R"(
        position: [0, 0, 5]
        components: {waypointPlayerPathSystem: {triggerRadius: 2, showMapWindowIcon: true}}
        bake: [waypointPlayerPathSystem.addNewWayPoint, waypointPlayerPathSystem.addNewWayPoint])");
    world.step();
    ASSERT_EQ(route->wayPoints.size(), 2);
    for (int index = 0; index < 2; index++) {
        const auto& entry = route->wayPoints[index];
        EXPECT_EQ(entry->Name, toText(index + 1));
        EXPECT_EQ(entry->point->object()->name(), toText(index + 1));
        EXPECT_EQ(entry->triggerRadius, 2);
        EXPECT_EQ(entry->point->parent(), route->transform());
        const auto onMap = entry->point->object()->getComponent<mapObjectInformation>();
        ASSERT_TRUE(onMap);
        EXPECT_EQ(onMap->typeName, "Path Element");
        EXPECT_TRUE(onMap->showMapWindowIcon);
        // The map information is already filled in but stays disabled on a freshly laid point.
        EXPECT_FALSE(onMap->enabled());
    }
    EXPECT_TRUE(isNear(route->wayPoints[0]->point->position(), {0, 0, 5}));
    // The first point lies at the route itself, z = 5; the second at 5 + 3 * 2 = 11.
    EXPECT_TRUE(isNear(route->wayPoints[1]->point->position(), {0, 0, 11})) << "three trigger radii ahead of the first";

    route->addNewWayPoint();
    // A name unlike "2" shows whether `renamePoints` did anything: had it worked during play,
    // "Gate" would be gone.
    route->wayPoints[1]->point->object()->setName("Gate");
    route->renamePoints();
    EXPECT_EQ(route->wayPoints.size(), 2);
    EXPECT_EQ(route->wayPoints[1]->point->object()->name(), "Gate");
    EXPECT_EQ(route->transform()->childCount(), 2);
}

}
