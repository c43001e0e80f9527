#include "platform/physics/joints/CharacterJoint.h"

#include "platform/physics/internal/simulation/Link.h"

namespace Torvane {
namespace {

/// Flesh resists bending, which lets a ragdoll come to rest: newton metre seconds for each kilogram of the limb.
constexpr float frictionPerKilogram = 0.05f;

}

void CharacterJoint::setSwingAxis(Vec3 axis)
{
    swingAxis_ = axis;
    captureRestPose();
}

void CharacterJoint::describe(Simulation::Link& link) const
{
    const auto range = [&](float low, float high) {
        return Simulation::Freedom{
            .low = low * Math::degToRad, .high = high * Math::degToRad, .damper = frictionPerKilogram * body()->mass()};
    };
    const float swing2 = std::min(swing2Limit, Simulation::Link::widestZDegrees);
    link.angular = {range(-highTwistLimit, -lowTwistLimit), range(-swing1Limit, swing1Limit), range(-swing2, swing2)};
    link.limp = true;
    if (enableProjection) link.projectionDistance = projectionDistance;
}

}
