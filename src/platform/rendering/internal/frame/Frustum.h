#pragma once
#include "platform/math/Bounds.h"

namespace Torvane {

/// The volume that a view-projection matrix shows.
class Frustum {
public:
    Frustum() = default;
    explicit Frustum(const Mat4& viewProjection)
    {
        for (int axis = 0; axis < 3; ++axis) {
            planes_[axis * 2] = viewProjection.row(3) - viewProjection.row(axis);
            planes_[axis * 2 + 1] = viewProjection.row(3) + viewProjection.row(axis);
        }
    }

    /// Lets it reach back without end, as a shadow's casters may lie any way towards the sun.
    void removeNearPlane() { planes_[5] = {0, 0, 0, 1}; }
    /// Ends it at the plane through `point` that faces `inwards`.
    void setFarPlane(Vec3 point, Vec3 inwards)
    {
        planes_[4] = {inwards.x, inwards.y, inwards.z, -Vec3::dot(inwards, point)};
    }

    /// May say yes to a box just outside a corner.
    bool touches(const Bounds& box) const
    {
        for (const Vec4& plane : planes_) {
            const float reach = Vec3::dot(Vec3::abs(plane.xyz()), box.extents);
            if (Vec3::dot(plane.xyz(), box.center) + plane.w + reach < 0) return false;
        }
        return true;
    }

private:
    Vec4 planes_[6];  ///< Facing inwards.
};

}
