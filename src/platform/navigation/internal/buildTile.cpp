/*
 * Turns the triangles around one tile into Detour data. They are rasterized into a grid of solid
 * cells, the cells where an agent cannot stand are filtered out, the open ground is shrunk by the
 * agent's radius and split into regions, and the outlines of these become polygons with height
 * detail. Each stage reads the result of the one before, so the order is fixed, and a failure or
 * an empty result ends the build with no data.
 */
#include "platform/navigation/internal/buildTile.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <memory>

namespace Torvane {

namespace {

// With cells of 0.25 m, a tile is 32 m wide.
constexpr int cellsPerTile = 128;
constexpr float cellHeight = 0.1f;
constexpr float smallestIsland = 2;  ///< Square metres. Anything smaller, such as the top of a crate, is dropped.
constexpr float outlineTolerance = 1.3f;  ///< Cells by which an edge may stray from the true outline.
constexpr float heightSampleSpacing = 2;  ///< Metres.
constexpr float linkReach = 1;  ///< Metres from a link's end within which the mesh must lie.

// Releases an object with the library's own free function, which Recast and Detour allocations
// need.
template <class T> using Owned = std::unique_ptr<T, void (*)(T*)>;

int radiusInCells(const NavMeshSettings& settings)
{
    // Rounded up so that the agent keeps at least its radius from walls: 0.5 m at 0.2 m cells is
    // 2.5, so 3 cells.
    return Math::ceilToInt(settings.agentRadius / settings.cellSize);
}

int borderInCells(const NavMeshSettings& settings)
{
    // Erosion at a tile's edge must see walls a full radius beyond it; three more cells are
    // padding. A radius of 3 cells gives a border of 6.
    return radiusInCells(settings) + 3;
}

/// Recast keeps area 0 for ground that cannot be walked on.
unsigned char toRecastArea(NavArea area)
{
    // Shifted by one to keep 0 free: area 2 becomes 3 here.
    return area == NavArea::notWalkable ? RC_NULL_AREA : static_cast<int>(area) + 1;
}

/// Queries filter on flags, so each area has its bit there.
unsigned short flagsOf(unsigned char recastArea)
{
    // Undoes the shift, so area 2 gets bit 2, the value 4, matching the area mask of a query. The
    // 16 bits limit areas to 0 to 15. Ground without a flag passes no filter.
    return recastArea == RC_NULL_AREA ? 0 : 1 << (recastArea - 1);
}

/// Links as the parallel arrays that Detour takes.
struct LinkArrays {
    std::vector<float> ends;
    std::vector<float> radii;
    std::vector<unsigned short> flags;
    std::vector<unsigned char> areas;
    std::vector<unsigned char> directions;

    explicit LinkArrays(const std::vector<NavGeometry::Link>& links)
    {
        for (const NavGeometry::Link& link : links) {
            // Six floats for each link, against one entry in the other arrays.
            ends.insert(ends.end(), {link.start.x, link.start.y, link.start.z, link.end.x, link.end.y, link.end.z});
            radii.push_back(linkReach);
            areas.push_back(toRecastArea(link.area));
            // Reads the area just added, so it must come after it.
            flags.push_back(flagsOf(areas.back()));
            directions.push_back(link.bidirectional ? DT_OFFMESH_CON_BIDIR : 0);
        }
    }

    // Lends pointers only: this object must outlive the use of the parameters.
    void describe(dtNavMeshCreateParams& params) const
    {
        params.offMeshConVerts = ends.data();
        params.offMeshConRad = radii.data();
        params.offMeshConFlags = flags.data();
        params.offMeshConAreas = areas.data();
        params.offMeshConDir = directions.data();
        params.offMeshConCount = static_cast<int>(radii.size());
    }
};

// Builds one tile, once. It keeps references to the geometry and settings, which must outlive it.
class TileBuilder {
public:
    // Height is rounded up so that the agent surely fits, 1.75 m giving 18 cells; the step is
    // rounded to the nearest cell, 0.4 m giving 4.
    TileBuilder(TileCoordinate tile, const NavGeometry& geometry, const NavMeshSettings& settings)
        : tile_(tile), geometry_(geometry), settings_(settings),
          heightInCells_(Math::ceilToInt(settings.agentHeight / cellHeight)),
          climbInCells_(Math::roundToInt(settings.stepHeight / cellHeight))
    {}

    std::vector<unsigned char> build()
    {
        // Without triangles the lowest and highest points would stay infinite. A tile that holds
        // only links therefore gets no data.
        if (geometry_.triangles.empty()) return {};
        if (!rasterize() || !findWalkableRegions() || !tracePolygons()) return {};
        return packForDetour();
    }

private:
    bool createHeightfield()
    {
        float lowest = Math::infinity;
        float highest = Math::negativeInfinity;
        for (const NavGeometry::Triangle& triangle : geometry_.triangles) {
            for (const Vec3& corner : triangle.corners) {
                lowest = Math::min(lowest, corner.y);
                highest = Math::max(highest, corner.y);
            }
        }

        // Whole metres give every tile the same layers of cells, so that heights agree across their edges.
        const float width = tileWidth(settings_);
        const float border = tileBorderWidth(settings_);
        // A lowest point of 2.35 puts the floor at 1. A metre is ten cell layers, so floors in
        // different tiles still line up.
        const Vec3 low(tile_.x * width - border, Math::floor(lowest) - 1, tile_.z * width - border);
        const Vec3 high(low.x + width + 2 * border, highest + 1, low.z + width + 2 * border);
        // Must match the width spanned by low and high: a border of 6 cells gives 140.
        const int cells = cellsPerTile + 2 * borderInCells(settings_);
        return rcCreateHeightfield(&context_, *solid_, cells, cells, &low.x, &high.x, settings_.cellSize, cellHeight);
    }

    bool rasterize()
    {
        if (!createHeightfield()) return false;

        for (const auto& [corners, area] : geometry_.triangles) {
            // Points out of the solid, given the clockwise corners. An underside is more than 90
            // degrees from up and so fails any slope limit below that.
            const Vec3 normal = Vec3::cross(corners[1] - corners[0], corners[2] - corners[0]);
            const bool tooSteep = Vec3::angle(normal, Vec3::up) > settings_.maxSlope;
            // Steep triangles are still drawn, as unwalkable, because they block the way and the
            // headroom of others.
            const unsigned char recastArea = toRecastArea(tooSteep ? NavArea::notWalkable : area);
            // The last argument lets the higher area number win where merged surfaces end within
            // one cell of each other, so walkable ground beats unwalkable.
            rcRasterizeTriangle(&context_, &corners[0].x, &corners[1].x, &corners[2].x, recastArea, *solid_, 1);
        }

        // Makes low obstacles such as kerbs walkable again when they can be stepped onto. It must
        // come first, or it could undo the next filter, which removes ledges; the last removes
        // places without headroom.
        rcFilterLowHangingWalkableObstacles(&context_, climbInCells_, *solid_);
        rcFilterLedgeSpans(&context_, heightInCells_, climbInCells_, *solid_);
        rcFilterWalkableLowHeightSpans(&context_, heightInCells_, *solid_);
        return true;
    }

    bool findWalkableRegions()
    {
        // An area divided by a cell's area: 2 square metres at 0.2 m cells is 50 cells.
        const int smallestIslandInCells = Math::roundToInt(smallestIsland / Math::square(settings_.cellSize));
        return rcBuildCompactHeightfield(&context_, heightInCells_, climbInCells_, *solid_, *open_) &&
               rcErodeWalkableArea(&context_, radiusInCells(settings_), *open_) &&
               rcBuildLayerRegions(&context_, *open_, borderInCells(settings_), smallestIslandInCells);
    }

    bool tracePolygons()
    {
        constexpr int noEdgeLengthLimit = 0;
        // A tile without outlines stops here, as there is nowhere to stand. Polygons get at most
        // the number of corners that Detour can store.
        return rcBuildContours(&context_, *open_, outlineTolerance, noEdgeLengthLimit, *contours_) &&
               contours_->nconts > 0 && rcBuildPolyMesh(&context_, *contours_, DT_VERTS_PER_POLYGON, *polygons_) &&
               rcBuildPolyMeshDetail(&context_, *polygons_, *open_, heightSampleSpacing, cellHeight, *detail_);
    }

    // The result borrows the meshes' arrays, so it is good only while this builder lives.
    dtNavMeshCreateParams describePolygons() const
    {
        dtNavMeshCreateParams params{};
        params.verts = polygons_->verts;
        params.vertCount = polygons_->nverts;
        params.polys = polygons_->polys;
        params.polyAreas = polygons_->areas;
        params.polyFlags = polygons_->flags;
        params.polyCount = polygons_->npolys;
        params.nvp = polygons_->nvp;
        params.detailMeshes = detail_->meshes;
        params.detailVerts = detail_->verts;
        params.detailVertsCount = detail_->nverts;
        params.detailTris = detail_->tris;
        params.detailTriCount = detail_->ntris;
        params.walkableHeight = settings_.agentHeight;
        params.walkableRadius = settings_.agentRadius;
        params.walkableClimb = settings_.stepHeight;
        params.tileX = tile_.x;
        // Detour's second tile axis is the world's z.
        params.tileY = tile_.z;
        // Recast has already taken the border off these bounds, so they match the tile's own
        // square.
        rcVcopy(params.bmin, polygons_->bmin);
        rcVcopy(params.bmax, polygons_->bmax);
        params.cs = settings_.cellSize;
        params.ch = cellHeight;
        // Speeds up the search for polygons in a box, on which finding the nearest point relies.
        params.buildBvTree = true;
        return params;
    }

    std::vector<unsigned char> packForDetour()
    {
        // Recast leaves the flags at 0, which would hide every polygon from queries.
        for (int index = 0; index < polygons_->npolys; ++index)
            polygons_->flags[index] = flagsOf(polygons_->areas[index]);

        dtNavMeshCreateParams params = describePolygons();
        const LinkArrays links(geometry_.links);
        links.describe(params);

        unsigned char* data = nullptr;
        int size = 0;
        if (!dtCreateNavMeshData(&params, &data, &size)) return {};
        // Frees Detour's buffer after the return value has copied it.
        const Owned<void> owner(data, dtFree);
        return {data, data + size};
    }

    const TileCoordinate tile_;
    const NavGeometry& geometry_;
    const NavMeshSettings& settings_;
    const int heightInCells_;
    const int climbInCells_;
    // Turns off Recast's logging and timing.
    rcContext context_{false};
    Owned<rcHeightfield> solid_{rcAllocHeightfield(), rcFreeHeightField};
    Owned<rcCompactHeightfield> open_{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
    Owned<rcContourSet> contours_{rcAllocContourSet(), rcFreeContourSet};
    Owned<rcPolyMesh> polygons_{rcAllocPolyMesh(), rcFreePolyMesh};
    Owned<rcPolyMeshDetail> detail_{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

}

float tileWidth(const NavMeshSettings& settings)
{
    return cellsPerTile * settings.cellSize;
}

float tileBorderWidth(const NavMeshSettings& settings)
{
    return borderInCells(settings) * settings.cellSize;
}

std::vector<unsigned char> buildTile(TileCoordinate tile, const NavGeometry& geometry, const NavMeshSettings& settings)
{
    return TileBuilder(tile, geometry, settings).build();
}

}
