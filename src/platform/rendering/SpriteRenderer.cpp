/*
 * Draws a sprite as one quad whose corners are put into the world here. `localRect` gives the area
 * in metres around the pivot to both the bounds and the drawing, so the two agree.
 */
#include "platform/rendering/SpriteRenderer.h"

#include "platform/rendering/RenderWorld.h"
#include "platform/rendering/internal/frame/RenderQueue.h"

namespace Torvane {

Bounds SpriteRenderer::bounds() const
{
    const Rect rect = localRect();
    // The cube must hold the quad at any turn about its pivot: one of 3 by 4 has a diagonal of 5,
    // so the edge is 10.
    const Bounds local = faceCamera ? Bounds(Vec3::zero, Vec3::one * (2 * rect.size().length()))
                                    : Bounds(Vec3(rect.center()), Vec3(rect.size()));
    return local.transformed(transform()->localToWorld());
}

Ref<Material> SpriteRenderer::defaultMaterial() const
{
    return RenderWorld::current().stockMaterial(StockMaterial::sprite);
}

void SpriteRenderer::submit(RenderQueue& queue)
{
    if (!sprite) return;

    const Transform& pose = *transform();
    const Mat4 matrix =
        faceCamera ? Mat4::trs(pose.position(), queue.eye().rotation, pose.worldScale()) : pose.localToWorld();
    const Rect rect = localRect();
    const Rect uvs = sprite->uvRect();
    const auto corner = [&](float x, float y) {
        return DrawVertex{matrix.transformPoint(Vec3(rect.pointAt({x, y}))), uvs.pointAt({x, y}), tint};
    };
    queue.beginGeometry(sprite->texture.get()).addQuad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
}

Rect SpriteRenderer::localRect() const
{
    if (!sprite) return {};

    const Vec2 metres = size != Vec2::zero ? size : sprite->size() / sprite->pixelsPerUnit;
    // The pivot lands on the object's origin: 2 by 1 metres with a pivot of 0.5 starts at (-1,
    // -0.5).
    return {-metres * sprite->pivot, metres};
}

}
