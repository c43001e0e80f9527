/*
 * Bounds solids with boxes for cheap tests ahead of exact ones. Each operation returns a new box
 * and leaves its own unchanged, so calls can be chained.
 */
#pragma once
#include "platform/physics/internal/geometry/Convex.h"

#include <LinearMath/btAabbUtil2.h>

namespace Torvane::Geometry {

/// An axis-aligned box.
struct Aabb {
    btVector3 min{0, 0, 0};
    btVector3 max{0, 0, 0};

    static Aabb around(const Convex& solid)
    {
        Aabb box;
        solid.shape->getAabb(solid.pose, box.min, box.max);
        return box;
    }

    btVector3 center() const { return (min + max) / 2; }
    btVector3 halfSize() const { return (max - min) / 2; }
    // Boxes that merely share a face count as overlapping.
    bool overlaps(const Aabb& other) const { return TestAabbAgainstAabb2(min, max, other.min, other.max); }

    Aabb grown(double margin) const
    {
        const btVector3 padding(margin, margin, margin);
        return {min - padding, max + padding};
    }

    /// The box that also holds this one after a move.
    Aabb swept(const btVector3& move) const
    {
        Aabb box = *this;
        // Each side moves only outward: x from 0 to 1 with a move of -3 becomes -3 to 1.
        box.min.setMin(min + move);
        box.max.setMax(max + move);
        return box;
    }

    Aabb transformed(const btTransform& pose) const
    {
        Aabb box;
        // Turning a box gives the box around its turned corners, which can be larger than the
        // contents need.
        btTransformAabb(min, max, 0, pose, box.min, box.max);
        return box;
    }
};

}
