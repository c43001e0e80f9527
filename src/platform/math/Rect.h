#pragma once
#include "platform/math/Vec2.h"

namespace Torvane {

/// An upright rectangle, given by its lowest corner and its size.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}
    constexpr Rect(Vec2 position, Vec2 size) : Rect(position.x, position.y, size.x, size.y) {}
    static constexpr Rect fromMinMax(Vec2 min, Vec2 max) { return {min, max - min}; }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vec2 position() const { return {x, y}; }
    constexpr Vec2 size() const { return {width, height}; }
    constexpr Vec2 min() const { return position(); }
    constexpr Vec2 max() const { return position() + size(); }
    constexpr Vec2 center() const { return position() + size() / 2; }
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }

    /// The low edges are inside, the high edges outside.
    constexpr bool contains(Vec2 point) const
    {
        return point.x >= x && point.x < xMax() && point.y >= y && point.y < yMax();
    }
    constexpr bool overlaps(Rect other) const
    {
        return other.xMax() > x && other.x < xMax() && other.yMax() > y && other.y < yMax();
    }
    /// Empty when they do not overlap.
    constexpr Rect intersection(Rect other) const
    {
        const Vec2 low = Vec2::max(min(), other.min());
        return fromMinMax(low, Vec2::max(low, Vec2::min(max(), other.max())));
    }
    /// (0, 0) is the lowest corner and (1, 1) the highest.
    constexpr Vec2 pointAt(Vec2 normalized) const { return position() + size() * normalized; }
    /// The reverse of `pointAt`, clamped to the rectangle.
    constexpr Vec2 normalizedPoint(Vec2 point) const
    {
        return {Math::inverseLerp(x, xMax(), point.x), Math::inverseLerp(y, yMax(), point.y)};
    }

    constexpr bool operator==(const Rect& other) const = default;
};

}
