#pragma once
#include "platform/physics/internal/geometry/Shape.h"

namespace Torvane::Geometry {

/// A straight move.
struct Path {
    btVector3 direction{0, 0, 1};  ///< Of unit length.
    double length = 0;

    btVector3 move() const { return direction * length; }
};

/// Where a ray first meets a shape; `distance` is measured along the path. A ray never hits a solid that it starts
/// inside, nor the back of a triangle.
std::optional<Gap> castRay(const btVector3& origin, const Path& path, const Shape& target);

/// Where a moving solid first touches a shape; `distance` is how far it moved. It never hits a shape that it overlaps
/// at the start.
std::optional<Gap> castSolid(const Convex& solid, const Path& path, const Shape& target);

/// The same against one convex piece.
std::optional<Gap> castSolid(Convex solid, const Path& path, const Convex& target);

}
