#pragma once
#include "platform/rendering/DrawList.h"
#include "platform/rendering/internal/frame/Eye.h"

namespace Torvane {

/// A path in the world, drawn as a strip that faces the camera.
class Ribbon {
public:
    struct Style {
        float startWidth = 0;
        float endWidth = 0;
        Color startColor;
        Color endColor;
    };

    void clear() { points_.clear(); }
    /// A point on top of the previous one, or one that is not finite, is left out.
    void addPoint(Vec3 position);
    void draw(const Style& style, const Eye& eye, DrawList& list) const;

private:
    struct Point {
        Vec3 position;
        float distance = 0;  ///< Along the path.
    };

    /// The two vertices on either side of a point.
    std::pair<DrawVertex, DrawVertex> rungAt(size_t index, const Style& style, const Eye& eye) const;

    std::vector<Point> points_;
};

}
