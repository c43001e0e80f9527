/*
 * Bakes a scale into a mesh's vertices and shares the resulting surface among callers with the
 * same mesh, version and scale for as long as one of them keeps it, since the entries hold it only
 * weakly.
 */
#include "platform/physics/internal/SurfaceLibrary.h"

#include "platform/physics/internal/conversions.h"

namespace Torvane {

std::vector<btVector3> scaledVertices(const Mesh& mesh, Vec3 scale)
{
    std::vector<btVector3> scaled;
    scaled.reserve(mesh.data().vertices.size());
    for (const Vec3 vertex : mesh.data().vertices) scaled.push_back(toBullet(vertex) * toBullet(scale));
    return scaled;
}

std::shared_ptr<const Geometry::TriangleSurface> SurfaceLibrary::surfaceOf(const Mesh& mesh, Vec3 scale)
{
    std::vector<Entry>& entries = entriesByMesh_[mesh.handle().id()];
    std::erase_if(entries, [](const Entry& entry) { return entry.surface.expired(); });
    for (const Entry& entry : entries) {
        if (entry.meshVersion == mesh.version() && entry.scale == scale) return entry.surface.lock();
    }

    std::vector<int> indices = mesh.data().triangles;
    if (indices.size() < 3) return nullptr;
    // A scale of (-1, 1, 1) turns triangles inside out, while (-1, -1, 1) does not. Reversing the
    // whole list turns 0 1 2 into 2 1 0, which restores the facing.
    const bool mirrored = scale.x * scale.y * scale.z < 0;
    if (mirrored) std::reverse(indices.begin(), indices.end());

    auto surface = std::make_shared<const Geometry::TriangleSurface>(scaledVertices(mesh, scale), std::move(indices));
    entries.push_back({mesh.version(), scale, surface});
    return surface;
}

}
