#pragma once
#include "platform/base/Fault.h"

namespace Torvane {

/// Turns wiring that calls itself without end into a fault, before it overflows the stack.
class NestingGuard {
public:
    NestingGuard()
    {
        if (depth_ >= limit) throw Fault("events, calls by name or spawns set one another off without end");
        ++depth_;
    }
    ~NestingGuard() { --depth_; }

private:
    static constexpr int limit = 200;
    static inline int depth_ = 0;
};

}
