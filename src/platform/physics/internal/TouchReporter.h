#pragma once
#include "platform/physics/bodies/Collision.h"
#include "platform/physics/internal/simulation/Dynamics.h"

namespace Torvane {

/// Turns what touched in a step into trigger and collision callbacks.
class TouchReporter {
public:
    void report(const Simulation::Touch& touch);

private:
    enum class Side { first, second };

    void reportCollision(const Simulation::Touch& touch, Side side);
    void describe(const Simulation::Touch& touch, Side side);

    bool staysHeard(Simulation::Proxy& proxy);

    Collision collision_;  ///< Refilled for each callback, so that its list keeps its memory.
};

}
