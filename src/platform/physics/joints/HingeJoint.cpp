/*
 * Frees the link's first angular axis for the hinge, and reads the present angle back from that
 * same axis.
 */
#include "platform/physics/joints/HingeJoint.h"

#include "platform/physics/internal/simulation/Link.h"

namespace Torvane {

float HingeJoint::angle() const
{
    // A scratch link gets the frames as they stand, so the angle can be asked for while `link_` is
    // still empty.
    Simulation::Link link;
    placeFrames(link);
    return static_cast<float>(link.angles().x()) * Math::radToDeg;
}

void HingeJoint::describe(Simulation::Link& link) const
{
    link.angular[0] = {.low = minAngle * Math::degToRad,
                       .high = maxAngle * Math::degToRad,
                       .spring = spring.spring,
                       .damper = spring.damper,
                       .target = targetAngle * Math::degToRad,
                       .motorSpeed = motorSpeed * Math::degToRad,
                       .motorForce = motorForce};
    if (!useLimits) link.angular[0].release();
}

}
