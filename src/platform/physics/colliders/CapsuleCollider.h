#pragma once
#include "platform/physics/colliders/Collider.h"

namespace Torvane {

/// A cylinder with round ends. It is a ball when its height is less than twice its radius.
class CapsuleCollider : public Collider {
public:
    /// Numbered like the components of a vector.
    enum class Axis { x, y, z };

    Vec3 center() const { return center_; }
    void setCenter(Vec3 center) { reshape(center_, center); }

    float radius() const { return radius_; }
    void setRadius(float radius) { reshape(radius_, radius); }

    /// From tip to tip.
    float height() const { return height_; }
    void setHeight(float height) { reshape(height_, height); }

    /// The object's axis that it lies along.
    Axis direction() const { return direction_; }
    void setDirection(Axis direction) { reshape(direction_, direction); }

protected:
    LocalPose buildShape(Geometry::Shape& shape, Vec3 scale, bool mustBeConvex) const override;

private:
    friend Reflection;

    STORED Vec3 center_;
    STORED float radius_ = 0.5f;
    STORED float height_ = 2;
    STORED Axis direction_ = Axis::y;
};

}
