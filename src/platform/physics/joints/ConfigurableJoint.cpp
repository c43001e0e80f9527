/*
 * Turns the joint's settings into the link's six freedoms: each axis gets its own motion, range
 * and target, with angles changed from degrees to radians on the way.
 */
#include "platform/physics/joints/ConfigurableJoint.h"

#include "platform/physics/internal/simulation/Link.h"

namespace Torvane {
namespace {

using Motion = ConfigurableJoint::Motion;

Simulation::Freedom freedomOf(Motion motion, float low, float high, JointSpring drive, float target)
{
    if (motion == Motion::locked) return {};

    Simulation::Freedom freedom{
        .low = low, .high = high, .spring = drive.spring, .damper = drive.damper, .target = target};
    // The range is filled in for limited and free motions alike, so a free one is released
    // afterwards; with the default limits of 0 it would otherwise keep a range of 0 to 0.
    if (motion == Motion::free) freedom.release();
    return freedom;
}

}

void ConfigurableJoint::setSecondaryAxis(Vec3 axis)
{
    secondaryAxis_ = axis;
    captureRestPose();
}

void ConfigurableJoint::describe(Simulation::Link& link) const
{
    const Motion linear[] = {xMotion, yMotion, zMotion};
    const Motion angular[] = {angularXMotion, angularYMotion, angularZMotion};
    // Both ends of the z range come from this capped value, so it stays symmetric.
    const float zLimit = std::min(angularZLimit, Simulation::Link::widestZDegrees);
    const Vec3 low = Vec3(lowAngularXLimit, -angularYLimit, -zLimit) * Math::degToRad;
    const Vec3 high = Vec3(highAngularXLimit, angularYLimit, zLimit) * Math::degToRad;
    const Vec3 target = targetAngles * Math::degToRad;

    for (int axis = 0; axis < 3; ++axis) {
        link.linear[axis] = freedomOf(linear[axis], -linearLimit, linearLimit, linearDrive, targetPosition[axis]);
        link.angular[axis] = freedomOf(angular[axis], low[axis], high[axis], angularDrive, target[axis]);
    }
}

}
