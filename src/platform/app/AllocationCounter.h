#pragma once

#include <cstdint>

namespace Torvane {

/// Counts the calls of `operator new` that this thread makes after the counter is created.
class AllocationCounter {
public:
    AllocationCounter();

    std::int64_t count() const;

private:
    std::int64_t start_ = 0;
};

}
