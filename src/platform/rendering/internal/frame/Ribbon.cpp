/*
 * Collects a path point by point and draws it as a chain of quads, one for each pair of
 * neighbouring points. Each point keeps the length of the path up to it, and drawing divides that
 * by the whole length to blend width and colour. Neighbouring quads share the two vertices at
 * their common point.
 */
#include "platform/rendering/internal/frame/Ribbon.h"

namespace Torvane {

void Ribbon::addPoint(Vec3 position)
{
    if (!position.isFinite()) return;
    if (points_.empty()) return points_.push_back({position, 0});

    const Point previous = points_.back();
    if (position != previous.position)
        points_.push_back({position, previous.distance + Vec3::distance(previous.position, position)});
}

void Ribbon::draw(const Style& style, const Eye& eye, DrawList& list) const
{
    if (points_.size() < 2) return;

    auto previous = rungAt(0, style, eye);
    for (size_t index = 1; index < points_.size(); ++index) {
        const auto next = rungAt(index, style, eye);
        list.addQuad(previous.first, previous.second, next.second, next.first);
        previous = next;
    }
}

std::pair<DrawVertex, DrawVertex> Ribbon::rungAt(size_t index, const Style& style, const Eye& eye) const
{
    const Vec3 position = points_[index].position;
    // At either end the point stands in for its missing neighbour, so that difference is zero.
    const Vec3 before = points_[index > 0 ? index - 1 : index].position;
    const Vec3 after = points_[std::min(index + 1, points_.size() - 1)].position;
    const Vec3 along = (position - before).normalized() + (after - position).normalized();

    // Two stored points differ, so the whole length is above zero. At distances 0, 1 and 4, the
    // middle point gets 0.25.
    const float fraction = points_[index].distance / points_.back().distance;
    const float width = Math::lerp(style.startWidth, style.endWidth, fraction);
    const Vec3 side = Vec3::cross(eye.sightTo(position), along).normalized() * (width / 2);
    const Color color = Color::lerp(style.startColor, style.endColor, fraction);
    return {{position - side, {fraction, 0}, color}, {position + side, {fraction, 1}, color}};
}

}
