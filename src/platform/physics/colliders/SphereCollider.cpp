/*
 * Builds the ball of a sphere collider at its object's scale.
 */
#include "platform/physics/colliders/SphereCollider.h"

#include "platform/physics/internal/geometry/Shape.h"

namespace Torvane {

Collider::LocalPose SphereCollider::buildShape(Geometry::Shape& shape, Vec3 scale, bool) const
{
    // Absolute, so that a mirrored axis counts by its size: radius 0.5 at scale (1, -3, 2) gives
    // 1.5.
    const Vec3 radii = Vec3::abs(scale * radius_);
    shape.makeSphere(Math::max(radii.x, radii.y, radii.z));
    return {center_};
}

}
