#pragma once
#include "platform/scene/Component.h"

namespace Torvane {

/// Keeps, for each per-frame callback, the running components that override it.
class Ticker {
public:
    enum Phase { physicsStep, update, lateUpdate };

    /// A component that has not started yet joins the lists once it has.
    void add(Component& component);
    void remove(Component& component);

    void startNewcomers();
    void tick(Phase phase);

private:
    /// Removal leaves a gap, as the list may be in use; gaps close before the next pass.
    struct Roster {
        std::vector<Component*> components;
        bool hasGaps = false;
    };

    void closeGaps(Phase phase);

    std::array<Roster, 3> rosters_;
    std::vector<Ref<Component>> newcomers_;
};

}
