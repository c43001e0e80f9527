/*
 * Feeds the points, brought into world space, to a ribbon from the render queue, which is then
 * drawn to face the queue's eye.
 */
#include "platform/rendering/LineRenderer.h"

#include "platform/rendering/RenderWorld.h"
#include "platform/rendering/internal/frame/RenderQueue.h"

namespace Torvane {

Bounds LineRenderer::bounds() const
{
    // Starts at the first point, as starting at zero would stretch the box to the world's origin.
    Bounds whole(positions.empty() ? transform()->position() : worldPosition(0), Vec3::zero);
    for (int index = 1; index < positions.size(); ++index) whole.encapsulate(worldPosition(index));
    whole.expand(Math::max(startWidth, endWidth));
    return whole;
}

Ref<Material> LineRenderer::defaultMaterial() const
{
    return RenderWorld::current().stockMaterial(StockMaterial::sprite);
}

void LineRenderer::submit(RenderQueue& queue)
{
    Ribbon& ribbon = queue.emptyRibbon();
    for (int index = 0; index < positions.size(); ++index) ribbon.addPoint(worldPosition(index));
    // Two points are not closed, since the way back would retrace the same line.
    if (loop && positions.size() > 2) ribbon.addPoint(worldPosition(0));
    ribbon.draw({startWidth, endWidth, startColor * tint, endColor * tint}, queue.eye(), queue.beginGeometry());
}

Vec3 LineRenderer::worldPosition(int index) const
{
    return useWorldSpace ? positions[index] : transform()->transformPoint(positions[index]);
}

}
