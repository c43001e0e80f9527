/*
 * Supplies a box from a stored centre and size, or from the mesh until either is set.
 */
#include "platform/physics/colliders/BoxCollider.h"

#include "platform/physics/internal/conversions.h"
#include "platform/physics/internal/geometry/Shape.h"
#include "platform/rendering/MeshRenderer.h"

namespace Torvane {

void BoxCollider::setCenter(Vec3 center)
{
    fixBox();
    reshape(center_, center);
}

void BoxCollider::setSize(Vec3 size)
{
    fixBox();
    // Taking absolute values also keeps a caller's (-1, -1, -1) from being read as unsized.
    reshape(size_, Vec3::abs(size));
}

// Copies the fitted box into the fields, so that setting the centre keeps the mesh's size and
// setting the size keeps its centre.
void BoxCollider::fixBox()
{
    const Bounds fitted = box();
    center_ = fitted.center;
    size_ = fitted.size();
}

Bounds BoxCollider::box() const
{
    if (size_ != unsized) return {center_, size_};

    const Ref<MeshRenderer> renderer = getComponent<MeshRenderer>();
    if (!renderer || !renderer->mesh()) return {center_, Vec3::one};
    const Bounds& mesh = renderer->mesh()->bounds();
    return {center_ + mesh.center, mesh.size()};
}

Collider::LocalPose BoxCollider::buildShape(Geometry::Shape& shape, Vec3 scale, bool) const
{
    const Bounds local = box();
    shape.makeBox(toBullet(Vec3::scale(local.extents, scale)));
    return {local.center};
}

}
