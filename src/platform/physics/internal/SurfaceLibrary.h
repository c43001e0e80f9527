#pragma once
#include "platform/physics/internal/geometry/TriangleSurface.h"
#include "platform/rendering/Mesh.h"

namespace Torvane {

std::vector<btVector3> scaledVertices(const Mesh& mesh, Vec3 scale);

/// Lets all colliders of one mesh at one scale share their triangles.
class SurfaceLibrary : public System {
public:
    /// Null when the mesh has no triangles.
    std::shared_ptr<const Geometry::TriangleSurface> surfaceOf(const Mesh& mesh, Vec3 scale);

private:
    struct Entry {
        unsigned meshVersion = 0;
        Vec3 scale;
        std::weak_ptr<const Geometry::TriangleSurface> surface;
    };

    std::unordered_map<uint64_t, std::vector<Entry>> entriesByMesh_;
};

}
