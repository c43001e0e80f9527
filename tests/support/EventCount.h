#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Counts the firings of an event from now on: `EventCount opened(gate->eventOnOpen); EXPECT_EQ(opened(), 1);`.
class EventCount {
public:
    template <class... Args> explicit EventCount(Event<Args...>& event)
    {
        event.addListener(nullptr, [count = count_](const Args&...) { ++*count; });
    }

    int operator()() const { return *count_; }

private:
    Shared<int> count_ = makeShared<int>();
};

}
