#pragma once
#include "platform/physics/internal/geometry/Shape.h"

namespace Torvane::Geometry {

/// The shape's surface in world space: three corners for each triangle, clockwise seen from outside.
std::vector<btVector3> triangulate(const Shape& shape);

}
