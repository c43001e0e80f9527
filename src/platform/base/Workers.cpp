#include "platform/base/Workers.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace Torvane {
namespace {

/// Tells the processor that this thread waits on memory another writes, so that it spares the core's other thread
/// and the power of a tight loop.
inline void pause()
{
#if defined(__x86_64__) || defined(__i386__)
    _mm_pause();
#elif defined(__aarch64__) || defined(__arm__)
    asm volatile("yield");
#endif
}

/// Looks for `done` a few times between reads of the clock, until it holds or `watchFor` has gone by.
template <class Done> bool watch(std::chrono::microseconds watchFor, const Done& done)
{
    constexpr int looksBetweenReads = 16;
    const auto until = std::chrono::steady_clock::now() + watchFor;
    for (;;) {
        for (int look = 0; look < looksBetweenReads; ++look) {
            if (done()) return true;
            pause();
        }
        if (std::chrono::steady_clock::now() >= until) return done();
    }
}

int threadsToMake()
{
    if (const char* asked = std::getenv("TORVANE_WORKERS")) {
        try {
            return std::clamp(std::stoi(asked), 1, Workers::mostThreads);
        } catch (const std::exception&) {
            // Not a number: as many as the processors.
        }
    }
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, Workers::mostThreads);
}

}

thread_local bool Workers::onWorker_ = false;
thread_local bool Workers::inLoop_ = false;

Workers& Workers::shared()
{
    static Workers workers(threadsToMake());
    return workers;
}

Workers::Workers(int threads)
{
    for (int index = 1; index < threads; ++index) sleepers_.push_back(std::make_unique<Sleeper>());
    for (int index = 0; index + 1 < threads; ++index) threads_.emplace_back([this, index] { work(index); });
}

Workers::~Workers()
{
    stopping_.store(true);
    for (int index = 0; index < static_cast<int>(sleepers_.size()); ++index) wake(index);
    threads_.clear();
}

void Workers::wake(int index)
{
    Sleeper& sleeper = *sleepers_[index];
    {
        const std::lock_guard lock(sleeper.mutex);
        ++sleeper.wakes;
    }
    sleeper.wake.notify_one();
}

void Workers::run(const Loop& loop)
{
    loop_ = loop;
    next_.store(0, std::memory_order_relaxed);
    open_.store(true);
    generation_.fetch_add(1);
    wake(0);
    inLoop_ = true;
    takeRanges(loop);
    inLoop_ = false;

    // Every range is taken; those the workers took are done once they have all left.
    open_.store(false);
    if (watch(watchForNext, [&] { return joined_.load() == 0; })) return;
    std::unique_lock lock(finishing_);
    finished_.wait(lock, [&] { return joined_.load() == 0; });
}

void Workers::takeRanges(const Loop& loop)
{
    for (;;) {
        const int begin = next_.fetch_add(loop.grain, std::memory_order_relaxed);
        if (begin >= loop.count) return;
        loop.call(loop.body, begin, std::min(loop.count, begin + loop.grain));
    }
}

bool Workers::watchForLoop(unsigned seen) const
{
    return watch(watchForNext, [&] { return generation_.load() != seen || stopping_.load(); });
}

void Workers::join(int index, unsigned generation)
{
    joined_.fetch_add(1);
    // A loop that has closed since is left alone, as is one opened after the loop this worker was counted in for,
    // whose ranges may all be gone; a worker woken twice for one loop finds it so the second time.
    if (open_.load() && generation_.load() == generation) {
        const Loop loop = loop_;
        if (index + 1 < static_cast<int>(sleepers_.size()) && next_.load(std::memory_order_relaxed) < loop.count)
            wake(index + 1);
        takeRanges(loop);
    }
    if (joined_.fetch_sub(1) == 1) {
        const std::lock_guard lock(finishing_);
        finished_.notify_one();
    }
}

void Workers::work(int index)
{
    onWorker_ = true;
    inLoop_ = true;
    Sleeper& sleeper = *sleepers_[index];
    unsigned woken = 0;
    for (;;) {
        {
            std::unique_lock lock(sleeper.mutex);
            sleeper.wake.wait(lock, [&] { return sleeper.wakes != woken; });
            woken = sleeper.wakes;
        }
        // Woken for a loop, this worker joins it and then each loop that opens while it watches; it sleeps once none
        // has for a while.
        for (;;) {
            if (stopping_.load()) return;
            const unsigned generation = generation_.load();
            join(index, generation);
            if (!watchForLoop(generation)) break;
        }
    }
}

}
