/*
 * Checks when routines resume, and what stopping, nesting, disabling, destruction and faults do to
 * them. Each test adds a Runner to its own TestWorld and starts coroutines that leave marks in the
 * Runner's trace or counts. A started routine runs at once to its first wait, and the rest happens
 * as the test steps the world, so the marks tell what resumed and in what order.
 */
#include "platform/scene/probes.h"
#include "support/testing.h"

namespace Torvane {
namespace {

class Runner : public Component {
public:
    std::string trace;
    RoutineHandle handle;

    Routine markAfter(Wait wait, std::string mark)
    {
        co_await wait;
        trace += mark;
    }

    // Each call restarts through the handle before it writes its own mark, so the calls nest: 2
    // starts 1, 1 starts 0, and 0 stops the handle. The marks come out innermost first, as "012",
    // and none of the three may pass its wait.
    Routine interruptItself(int restarts)
    {
        const std::string local = fmt::format("[stretch {}, long enough to live on the heap]", restarts);
        if (restarts > 0)
            restart(handle, interruptItself(restarts - 1));
        else
            stopRoutine(handle);
        // Index 9 is the digit after "[stretch ". Reading the string after the restart or stop
        // needs the coroutine's frame to be still alive.
        trace += local.substr(9, 1);
        co_await Wait::nextFrame();
        trace += "never";
    }

    Routine markAround(Routine inner)
    {
        trace += "<";
        co_await std::move(inner);
        trace += ">";
    }

    Routine endAtOnce() { co_return; }

    std::array<int, 3> counts{};

    Routine countEach(Wait wait, size_t count)
    {
        for (;;) {
            co_await wait;
            ++counts[count];
        }
    }

    Routine destroyOwnObject()
    {
        co_await Wait::nextFrame();
        // The routine writes to trace after this, so the component must stay in memory until the
        // next wait.
        destroyNow(object());
        trace += "still here";
        co_await Wait::nextFrame();
        ADD_FAILURE();
    }

    Routine faultLater()
    {
        co_await Wait::nextFrame();
        List<int>().first();
    }
};

TEST(Routines, EachWaitResumesInItsOwnPhase)
{
    TestWorld world;
    const auto runner = world.add<Runner>();
    runner->startRoutine(runner->markAfter(Wait::seconds(0.5f), "game "));
    runner->startRoutine(runner->markAfter(Wait::realSeconds(1), "real "));
    runner->startRoutine(runner->markAfter(Wait::endOfFrame(), "end "));
    runner->startRoutine(runner->markAfter(Wait::physicsStep(), "step "));
    runner->startRoutine(runner->markAfter(Wait::nextFrame(), "frame "));

    // With game time stopped, the half second and the physics step do not arrive, but the real
    // second does.
    world.setTimeScale(0);
    world.run(1s);
    EXPECT_EQ(runner->trace, "frame end real ");

    world.setTimeScale(1);
    world.run(0.5s);
    EXPECT_EQ(runner->trace, "frame end real step game ");
}

TEST(Routines, OneThatStopsOrRestartsItselfRunsOnToItsNextWait)
{
    TestWorld world;
    const auto runner = world.add<Runner>();
    runner->restart(runner->handle, runner->interruptItself(2));
    world.step(3);
    EXPECT_EQ(runner->trace, "012");
    EXPECT_FALSE(runner->handle);

    runner->startRoutine(runner->markAfter(Wait::nextFrame(), "!"));
    runner->stopRoutine(runner->handle);
    world.step();
    EXPECT_EQ(runner->trace, "012!");
}

TEST(Routines, WaitingForAnotherAlwaysYieldsAndStopsItToo)
{
    TestWorld world;
    const auto runner = world.add<Runner>();
    runner->startRoutine(runner->markAround(runner->endAtOnce()));
    EXPECT_EQ(runner->trace, "<");
    world.step();

    runner->startRoutine(runner->markAround(runner->markAfter(Wait::nextFrame(), "a")));
    world.step();
    // Stopping the outer routine takes the inner one along: two steps later there is neither "b"
    // nor ">".
    runner->stopRoutine(runner->startRoutine(runner->markAround(runner->markAfter(Wait::nextFrame(), "b"))));
    world.step(2);
    EXPECT_EQ(runner->trace, "<><a><");
}

TEST(Routines, ManyThatComeAndGoEachWaitForTheirOwnPassInSlotsUsedBefore)
{
    TestWorld world;
    // A physics step of 0.02 s at 50 frames per second gives one physics pass a frame, so each
    // kind of wait comes round once in a step.
    Time::setPhysicsStep(0.02f);
    world.setFrameRate(50);
    const auto runner = world.add<Runner>();
    // More than there are slots at start, so that the slots grow, and then again into the freed ones.
    constexpr size_t many = 1500;
    const auto startMany = [&] {
        std::vector<RoutineHandle> handles;
        for (size_t index = 0; index < many; ++index) {
            const Wait waits[] = {Wait::nextFrame(), Wait::physicsStep(), Wait::endOfFrame()};
            handles.push_back(runner->startRoutine(runner->countEach(waits[index % 3], index % 3)));
        }
        return handles;
    };
    const auto countsOfAStep = [&] {
        runner->counts = {};
        world.step();
        return runner->counts;
    };
    using Counts = std::array<int, 3>;

    const std::vector<RoutineHandle> first = startMany();
    EXPECT_EQ(countsOfAStep(), (Counts{500, 500, 500}));
    // Even indexes spread evenly over the waits (0, 2, 4 leave remainders 0, 2, 1), so 750 stops
    // leave 250 of each kind.
    for (size_t index = 0; index < many; index += 2) runner->stopRoutine(first[index]);
    EXPECT_EQ(countsOfAStep(), (Counts{250, 250, 250}));

    const std::vector<RoutineHandle> second = startMany();
    // A stopped routine's handle must stay empty even after new routines have taken the freed
    // slots.
    for (size_t index = 0; index < many; index += 2) EXPECT_FALSE(first[index]) << index;
    for (size_t index = 1; index < many; index += 2) runner->stopRoutine(first[index]);
    EXPECT_EQ(countsOfAStep(), (Counts{500, 500, 500}));
    EXPECT_TRUE(std::ranges::all_of(second, [](RoutineHandle handle) { return handle.isRunning(); }));
}

TEST(Routines, OutlastDisablingButNotDeactivationOrDestruction)
{
    TestWorld world;
    const auto runner = world.add<Runner>();
    runner->startRoutine(runner->markAfter(Wait::nextFrame(), "disabled"));
    runner->setEnabled(false);
    world.step();

    runner->startRoutine(runner->markAfter(Wait::nextFrame(), "deactivated"));
    // Switching back on at once does not save the routine: the deactivation itself has ended it.
    runner->object()->setActive(false);
    runner->object()->setActive(true);
    world.step();
    EXPECT_EQ(runner->trace, "disabled");

    runner->startRoutine(runner->destroyOwnObject());
    world.step(3);
    EXPECT_FALSE(runner);
}

TEST(Routines, FaultEndsOnlyTheRoutineThatMetIt)
{
    TestWorld world;
    const auto runner = world.add<Runner>();
    const RoutineHandle faulty = runner->startRoutine(runner->faultLater());
    runner->startRoutine(runner->markAfter(Wait::nextFrame(), "sound"));
    world.step(2);

    EXPECT_EQ(world.takeFaults().size(), 1u);
    EXPECT_FALSE(faulty);
    EXPECT_EQ(runner->trace, "sound");
}

}
}
