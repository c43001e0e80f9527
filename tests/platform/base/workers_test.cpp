/*
 * Exercises a Workers pool through forRanges, which cuts the indices from 0 to count into ranges
 * of at most grain and returns once they have been run. The tests check the cut itself, then that
 * no range is lost or run twice under repeated loops and varying gaps, that a pool can be
 * destroyed at various moments, which thread runs a range, and who is charged for its allocations.
 * Visits counted per index are the usual proof: after loop n each count must be exactly n.
 */
#include "platform/app/AllocationCounter.h"
#include "platform/base/Workers.h"
#include "support/testing.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <set>
#include <thread>
#include <utility>

namespace Torvane {
namespace {

using Ranges = std::set<std::pair<int, int>>;

// Collects the ranges that one loop hands out. They may arrive on several threads at once, hence
// the lock, and in any order, hence the set; a range handed out twice fails at emplace.
Ranges rangesOf(Workers& workers, int count, int grain)
{
    std::mutex mutex;
    Ranges ranges;
    workers.forRanges(count, grain, [&](int begin, int end) {
        const std::lock_guard lock(mutex);
        EXPECT_TRUE(ranges.emplace(begin, end).second) << begin;
    });
    return ranges;
}

TEST(Workers, CutALoopIntoTheSameRangesWhateverTheThreads)
{
    Workers alone(1);
    Workers four(4);
    EXPECT_EQ(alone.threads(), 1);
    EXPECT_EQ(four.threads(), 4);
    // Covers uneven, exact and empty cuts: 65 by 64 gives 0 to 64 and 64 to 65, a grain of 0
    // counts as 1, and a count of 0 never calls the body.
    for (const auto& [count, grain] : {std::pair{1000, 7}, {64, 64}, {65, 64}, {3, 1}, {10, 0}, {0, 5}}) {
        Ranges expected;
        for (int begin = 0; begin < count; begin += std::max(grain, 1))
            expected.emplace(begin, std::min(count, begin + std::max(grain, 1)));
        EXPECT_EQ(rangesOf(alone, count, grain), expected) << count << " by " << grain;
        EXPECT_EQ(rangesOf(four, count, grain), expected) << count << " by " << grain;
    }
}

TEST(Workers, FindEveryRangeDoneWhenTheLoopReturnsLoopAfterLoop)
{
    Workers workers(4);
    // With a grain of 5 the last range is the short one from 995 to 997. Plain ints suffice
    // because each index belongs to one range per loop.
    std::vector<int> visits(997);
    for (int loop = 1; loop <= 300; ++loop) {
        workers.forRanges(static_cast<int>(visits.size()), 5, [&](int begin, int end) {
            for (int index = begin; index < end; ++index) ++visits[index];
        });
        // An index skipped once would lag behind from then on, and one visited twice would run
        // ahead.
        ASSERT_EQ(std::count(visits.begin(), visits.end(), loop), static_cast<long>(visits.size())) << loop;
    }
}

TEST(Workers, FinishManyShortLoopsOneAfterAnotherWhileLateWorkersJoinOrLeave)
{
    // Loops so short that the caller is often done before a woken worker runs, which then finds the loop closed or
    // the next one open.
    Workers workers(8);
    std::vector<std::atomic<int>> visits(16);
    for (int loop = 1; loop <= 20000; ++loop) {
        workers.forRanges(static_cast<int>(visits.size()), 1, [&](int begin, int end) {
            for (int index = begin; index < end; ++index) visits[index].fetch_add(1, std::memory_order_relaxed);
        });
        // Relaxed loads order nothing by themselves: the exact count depends on forRanges
        // returning only after the workers' additions.
        for (const std::atomic<int>& count : visits) ASSERT_EQ(count.load(std::memory_order_relaxed), loop);
    }
}

TEST(Workers, FinishLoopsOpenedAsTheWorkersGiveUpWatchingForThem)
{
    // The workers watch for the next loop for a while after each: loops opened after gaps about as long as that find
    // some of them still watching, some just gone to sleep and some asleep, and each must still be done in full.
    Workers workers(8);
    std::vector<std::atomic<int>> visits(64);
    int loops = 0;
    for (const auto gap : {std::chrono::microseconds{0}, std::chrono::microseconds{10}, std::chrono::microseconds{35},
                           std::chrono::microseconds{45}, std::chrono::microseconds{50}, std::chrono::microseconds{55},
                           std::chrono::microseconds{70}, std::chrono::microseconds{200}})
        for (int round = 0; round < 200; ++round) {
            // Spins instead of sleeping, since a sleep may overrun by more than the few
            // microseconds that separate these gaps.
            const auto until = std::chrono::steady_clock::now() + gap;
            while (std::chrono::steady_clock::now() < until) {
            }
            workers.forRanges(static_cast<int>(visits.size()), 2, [&](int begin, int end) {
                for (int index = begin; index < end; ++index) visits[index].fetch_add(1, std::memory_order_relaxed);
            });
            // Runs on across the gaps, because visits is not reset between them: 8 gaps of 200
            // rounds make 1600 loops.
            ++loops;
            for (const std::atomic<int>& count : visits)
                ASSERT_EQ(count.load(std::memory_order_relaxed), loops) << gap.count() << " us, round " << round;
        }
}

TEST(Workers, StopWhetherTheWorkersSleepWatchOrHaveNeverRun)
{
    // Each must return promptly: a worker that watches for the next loop as its owner goes must stop all the same.
    for (int round = 0; round < 200; ++round) {
        Workers workers(4);
        // Rounds 0, 3, 6 and so on destroy a pool that was given no loop; rounds 1, 4, 7 destroy
        // it right after one, and rounds 2, 5, 8 after a pause in which the workers may fall
        // asleep.
        if (round % 3 == 0) continue;
        std::atomic<int> visits = 0;
        workers.forRanges(32, 1, [&](int, int) { visits.fetch_add(1); });
        EXPECT_EQ(visits.load(), 32);
        if (round % 3 == 2) std::this_thread::sleep_for(std::chrono::milliseconds{1});
    }
}

TEST(Workers, RunAShortLoopAndALoopWithinALoopOnTheThreadThatAsks)
{
    Workers workers(4);
    const std::thread::id caller = std::this_thread::get_id();
    // Count equals grain, so there is a single range, and it must run on the calling thread.
    workers.forRanges(8, 8, [&](int, int) { EXPECT_EQ(std::this_thread::get_id(), caller); });

    std::vector<int> inner(40 * 40);
    workers.forRanges(40, 1, [&](int row, int) {
        const std::thread::id outer = std::this_thread::get_id();
        // A row may run on the caller or on a worker, and onWorker must tell the two apart.
        EXPECT_EQ(Workers::onWorker(), outer != caller);
        workers.forRanges(40, 1, [&](int column, int) {
            EXPECT_EQ(std::this_thread::get_id(), outer);
            // The inner loop stays on its row's thread and rows do not overlap, so this plain
            // increment cannot race: row 2, column 5 touches only entry 85.
            ++inner[row * 40 + column];
        });
    });
    EXPECT_EQ(std::count(inner.begin(), inner.end(), 1), 40 * 40);
    EXPECT_FALSE(Workers::onWorker());
}

TEST(Workers, CountWhatTheirLoopsAllocateAsTheCallersAllocations)
{
    Workers workers(4);
    // The 500 empty pointers are allocated before the counter starts, so each make_unique adds one
    // and the pool's own work must add none.
    std::vector<std::unique_ptr<int>> made(500);
    const AllocationCounter allocations;
    workers.forRanges(static_cast<int>(made.size()), 3, [&](int begin, int end) {
        for (int index = begin; index < end; ++index) made[index] = std::make_unique<int>(index);
    });
    EXPECT_EQ(allocations.count(), 500);
}

}
}
