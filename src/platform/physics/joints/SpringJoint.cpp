/*
 * Frees the link's linear and angular axes, then gives it a tether with this joint's limits,
 * spring and damper.
 */
#include "platform/physics/joints/SpringJoint.h"

#include "platform/physics/internal/simulation/Link.h"

namespace Torvane {

void SpringJoint::describe(Simulation::Link& link) const
{
    for (Simulation::Freedom& freedom : link.linear) freedom.release();
    for (Simulation::Freedom& freedom : link.angular) freedom.release();
    // A maxDistance below minDistance is raised to it, so that the range is never inverted: 3 and
    // 1 give 3 to 3.
    link.tether = {.low = minDistance, .high = std::max(minDistance, maxDistance), .spring = spring, .damper = damper};
}

}
