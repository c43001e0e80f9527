/*
 * Keeps a time-stamped path of the object's positions and turns it into a ribbon when the queue
 * asks for it. A late update first expires old points and only then may record the current
 * position, so the points stay in order of birth, which the search in dropOldPoints relies on.
 */
#include "platform/rendering/TrailRenderer.h"

#include "platform/rendering/RenderWorld.h"
#include "platform/rendering/internal/frame/RenderQueue.h"

namespace Torvane {

Bounds TrailRenderer::bounds() const
{
    Bounds whole(transform()->position(), Vec3::zero);
    for (const Point& point : points_) whole.encapsulate(point.position);
    whole.expand(Math::max(startWidth, endWidth));
    return whole;
}

void TrailRenderer::onLateUpdate()
{
    dropOldPoints();

    const Vec3 position = transform()->position();
    if (emitting && (points_.empty() || Vec3::distance(points_.back().position, position) > minVertexDistance))
        points_.push_back({position, Time::now()});
}

void TrailRenderer::onEnable()
{
    Renderer::onEnable();
    // A point a frame for as long as points last, at sixty frames a second, and the one sliding off the end.
    constexpr float framesPerSecond = 60;
    points_.reserve(static_cast<size_t>(Math::max(time, 0.0f) * framesPerSecond) + 2);
}

void TrailRenderer::onDisable()
{
    Renderer::onDisable();
    clear();
}

Ref<Material> TrailRenderer::defaultMaterial() const
{
    return RenderWorld::current().stockMaterial(StockMaterial::sprite);
}

void TrailRenderer::submit(RenderQueue& queue)
{
    Ribbon& ribbon = queue.emptyRibbon();
    // The live position leads, as the last recorded point may lag behind the object. The path
    // follows from newest to oldest, which puts the start width and colour at the object.
    if (emitting) ribbon.addPoint(transform()->position());
    for (auto point = points_.rbegin(); point != points_.rend(); ++point) ribbon.addPoint(point->position);
    ribbon.draw({startWidth, endWidth, startColor * tint, endColor * tint}, queue.eye(), queue.beginGeometry());
}

void TrailRenderer::dropOldPoints()
{
    const float oldest = Time::now() - time;
    const auto firstKept = std::ranges::find_if(points_, [&](const Point& point) { return point.born >= oldest; });
    if (firstKept == points_.begin()) return;
    // With the newest point expired too, there is nothing left to slide towards.
    if (firstKept == points_.end()) return clear();

    // The last point to expire slides towards the next, so that the tail shrinks smoothly.
    Point& tail = *(firstKept - 1);
    // With births at 1.0 and 1.2 and a cut-off of 1.05, the tail moves a quarter of the way and is
    // stamped 1.05, so the next slide goes on from there.
    tail = {Vec3::lerp(tail.position, firstKept->position, Math::inverseLerp(tail.born, firstKept->born, oldest)),
            oldest};
    points_.erase(points_.begin(), firstKept - 1);
}

}
