#pragma once

#include <cstdint>

namespace Torvane {

/// Counts the calls of `operator new` that this thread makes after the counter is created, and those that any
/// worker thread (Workers.h) makes meanwhile: the loops they run are the game thread's.
class AllocationCounter {
public:
    AllocationCounter();

    std::int64_t count() const;

private:
    std::int64_t start_ = 0;
    std::int64_t workersStart_ = 0;
};

}
