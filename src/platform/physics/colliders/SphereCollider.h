#pragma once
#include "platform/physics/colliders/Collider.h"

namespace Torvane {

/// A ball. Its radius follows the largest axis of the object's scale.
class SphereCollider : public Collider {
public:
    Vec3 center() const { return center_; }
    void setCenter(Vec3 center) { reshape(center_, center); }

    float radius() const { return radius_; }
    void setRadius(float radius) { reshape(radius_, radius); }

protected:
    LocalPose buildShape(Geometry::Shape& shape, Vec3 scale, bool mustBeConvex) const override;

private:
    friend Reflection;

    STORED Vec3 center_;
    STORED float radius_ = 0.5f;
};

}
