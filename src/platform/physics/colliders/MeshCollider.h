#pragma once
#include "platform/physics/colliders/Collider.h"

namespace Torvane {

class Mesh;

/// The triangles of a mesh, or the convex hull around them. Without a mesh of its own it takes the one on its object.
/// Triangles have no inside, so a trigger and the collider of a dynamic body always use the hull.
class MeshCollider : public Collider {
public:
    Ref<Mesh> mesh() const;

    /// Setting the same mesh again picks up changes to its vertices.
    void setMesh(Ref<Mesh> mesh);

    bool convex() const { return convex_; }
    void setConvex(bool convex) { reshape(convex_, convex); }

protected:
    LocalPose buildShape(Geometry::Shape& shape, Vec3 scale, bool mustBeConvex) const override;

private:
    friend Reflection;

    STORED Ref<Mesh> mesh_;
    STORED bool convex_ = false;
};

}
