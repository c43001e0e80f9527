#include "platform/base/Workers.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace Torvane {
namespace {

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
    for (int index = 1; index < threads; ++index) threads_.emplace_back([this] { work(); });
}

Workers::~Workers()
{
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    threads_.clear();
}

void Workers::run(const Loop& loop)
{
    {
        const std::lock_guard lock(mutex_);
        loop_ = loop;
        next_.store(0, std::memory_order_relaxed);
        open_ = true;
        ++generation_;
    }
    wake_.notify_all();
    inLoop_ = true;
    takeRanges(loop);
    inLoop_ = false;

    // Every range is taken; those the workers took are done once they have all left.
    std::unique_lock lock(mutex_);
    open_ = false;
    finished_.wait(lock, [&] { return joined_ == 0; });
}

void Workers::takeRanges(const Loop& loop)
{
    for (;;) {
        const int begin = next_.fetch_add(loop.grain, std::memory_order_relaxed);
        if (begin >= loop.count) return;
        loop.call(loop.body, begin, std::min(loop.count, begin + loop.grain));
    }
}

void Workers::work()
{
    onWorker_ = true;
    inLoop_ = true;
    unsigned seen = 0;
    for (;;) {
        Loop loop;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stopping_ || (open_ && generation_ != seen); });
            if (stopping_) return;
            seen = generation_;
            loop = loop_;
            ++joined_;
        }
        takeRanges(loop);
        const std::lock_guard lock(mutex_);
        if (--joined_ == 0) finished_.notify_one();
    }
}

}
