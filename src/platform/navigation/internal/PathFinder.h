#pragma once
#include "platform/navigation/NavPath.h"

#include <DetourNavMeshQuery.h>

namespace Torvane {

struct MeshPoint {
    dtPolyRef polygon = 0;
    Vec3 position;

    explicit operator bool() const { return polygon != 0; }
};

/// A way across the mesh, as the polygons that it passes through.
struct Route {
    NavPathStatus status = NavPathStatus::invalid;
    Vec3 start;
    Vec3 end;
    std::span<const dtPolyRef> polygons;
};

/// Detour's queries in the engine's terms. It keeps its buffers, so a query allocates nothing.
class PathFinder {
public:
    static constexpr int maxPolygons = 512;

    void attach(const dtNavMesh& mesh);
    void setAreaMask(int areaMask);

    /// The nearest point within a box of these half sizes.
    MeshPoint nearest(Vec3 position, Vec3 reach) const;

    /// The route's polygons are good until the next search.
    Route findRoute(Vec3 from, Vec3 to);
    void listCorners(const Route& route, NavPath& path);

    dtNavMeshQuery* query() { return &query_; }
    const dtQueryFilter* filter() const { return &filter_; }

private:
    int findStraightWalk(MeshPoint start, MeshPoint end);
    int search(MeshPoint start, MeshPoint end);

    dtNavMeshQuery query_;
    dtQueryFilter filter_;
    std::array<dtPolyRef, maxPolygons> polygons_{};
    std::array<Vec3, maxPolygons> corners_;
};

}
