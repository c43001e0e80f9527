/*
 * Builds a capsule from its stored measures, scaled to the world and turned along its axis.
 */
#include "platform/physics/colliders/CapsuleCollider.h"

#include "platform/physics/internal/geometry/Shape.h"

namespace Torvane {

Collider::LocalPose CapsuleCollider::buildShape(Geometry::Shape& shape, Vec3 scale, bool) const
{
    const int axis = static_cast<int>(direction_);
    const Vec3 size = Vec3::abs(scale);
    const float radius = Math::abs(radius_) * Math::max(size[(axis + 1) % 3], size[(axis + 2) % 3]);
    // Only the straight part is passed: height 2 and radius 0.5 leave 1.
    shape.makeCapsule(radius, Math::abs(height_) * size[axis] - 2 * radius);

    Vec3 along;
    along[axis] = 1;
    return {center_, Quat::fromTo(Vec3::up, along)};
}

}
