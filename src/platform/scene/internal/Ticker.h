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
    /// Whether the component's callbacks are passed over, where it stands in each list (`setTicksResting`).
    static void rest(Component& component, bool resting);
    static bool isResting(const Component& component);

    void startNewcomers();
    void tick(Phase phase);

private:
    /// Removal leaves a gap, as the list may be in use; gaps close before the next pass. Beside each component, in
    /// step with the list, whether it rests, so that the pass reads the flag rather than the component; a gap rests.
    struct Roster {
        std::vector<Component*> components;
        std::vector<std::uint8_t> resting;
        bool hasGaps = false;
    };

    /// A component's slot in a list it is not in: -1, or this while it rests.
    static constexpr int restingOutside = -2;

    void closeGaps(Phase phase);

    std::array<Roster, 3> rosters_;
    std::vector<Ref<Component>> newcomers_;
};

}
