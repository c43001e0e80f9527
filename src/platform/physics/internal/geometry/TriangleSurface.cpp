/*
 * Builds Bullet's tree over the object's own vectors: Bullet keeps pointers into them, so both
 * must be filled first and never resized afterwards.
 */
#include "platform/physics/internal/geometry/TriangleSurface.h"

#include <utility>

namespace Torvane::Geometry {

TriangleSurface::TriangleSurface(std::vector<btVector3> vertices, std::vector<int> indices)
    : vertices_(std::move(vertices)), indices_(std::move(indices)),
      triangles_(static_cast<int>(indices_.size() / 3), indices_.data(), 3 * sizeof(int),
                 static_cast<int>(vertices_.size()), vertices_.front().m_floats, sizeof(btVector3)),
      tree_(&triangles_, true)
{}

}
