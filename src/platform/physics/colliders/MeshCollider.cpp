/*
 * Finds the mesh to collide with, the collider's own or its object's, and builds a hull or a
 * triangle surface from it.
 */
#include "platform/physics/colliders/MeshCollider.h"

#include "platform/physics/internal/SurfaceLibrary.h"
#include "platform/physics/internal/geometry/Shape.h"
#include "platform/rendering/MeshRenderer.h"

namespace Torvane {

Ref<Mesh> MeshCollider::mesh() const
{
    if (mesh_) return mesh_;
    const Ref<MeshRenderer> renderer = getComponent<MeshRenderer>();
    return renderer ? renderer->mesh() : nullptr;
}

void MeshCollider::setMesh(Ref<Mesh> mesh)
{
    // Not through `reshape`, which skips an equal value: the same mesh set again must still have
    // its shape rebuilt.
    mesh_ = mesh;
    noteShapeChanged();
}

Collider::LocalPose MeshCollider::buildShape(Geometry::Shape& shape, Vec3 scale, bool mustBeConvex) const
{
    const Ref<Mesh> source = mesh();
    if (!source || !source->isDrawable()) {
        shape.makeEmpty();
    } else if (convex_ || mustBeConvex) {
        shape.makeHull(scaledVertices(*source, scale));
    } else {
        shape.makeSurface(World::current().system<SurfaceLibrary>().surfaceOf(*source, scale));
    }
    // The scale already went into the hull or surface, and a mesh has no offset of its own.
    return {};
}

}
