#pragma once
#include "platform/physics/colliders/Collider.h"

namespace Torvane {

/// A box. Until it is given a size, it fits the mesh on its object, or is a one-metre cube if there is none.
class BoxCollider : public Collider {
public:
    Vec3 center() const { return box().center; }
    void setCenter(Vec3 center);

    Vec3 size() const { return box().size(); }
    void setSize(Vec3 size);

protected:
    LocalPose buildShape(Geometry::Shape& shape, Vec3 scale, bool mustBeConvex) const override;

private:
    friend Reflection;

    static constexpr Vec3 unsized{-1, -1, -1};

    Bounds box() const;
    /// Stops following the mesh.
    void fixBox();

    STORED Vec3 center_;
    STORED Vec3 size_ = unsized;
};

}
