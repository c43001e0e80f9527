#pragma once
#include "platform/physics/bodies/Collision.h"
#include "platform/physics/internal/simulation/Dynamics.h"

namespace Torvane {

/// Turns what touched in a step into trigger and collision callbacks.
class TouchReporter {
public:
    TouchReporter();

    /// Before each step: lets the step find out which of the touches that go on nobody hears.
    void prepareStep(Simulation::Dynamics& dynamics);
    /// Reports what touched in the last step, in the order that `forEachTouch` gives.
    void reportTouches(const Simulation::Dynamics& dynamics);

private:
    enum class Side { first, second };

    void report(const Simulation::Touch& touch);
    void reportCollision(const Simulation::Touch& touch, Side side);
    void describe(const Simulation::Touch& touch, Side side);

    Collision collision_;  ///< Refilled for each callback, so that its list keeps its memory.
    std::uint64_t audienceBeforeStep_ = 0;  ///< The scene's count of changes to who hears, as the last step began.
};

}
