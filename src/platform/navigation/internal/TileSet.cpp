/*
 * Splits the geometry into grid squares, takes over the data of squares whose input is unchanged,
 * builds the others on several threads and puts everything into a new Detour mesh. The mesh only
 * points into the tiles' data, so it is dropped before that data is touched and assembled last.
 */
#include "platform/navigation/internal/TileSet.h"

#include "platform/base/Log.h"

#include <atomic>
#include <bit>
#include <thread>

namespace Torvane {

namespace {

/// Of a polygon reference's 32 bits, Detour leaves so many to be shared between the tile and the polygon.
constexpr int indexBits = 22;
// Keeps a zero or tiny cell size from making the tile width zero, by which tileAt() divides.
constexpr float smallestCell = 0.05f;

TileCoordinate tileAt(Vec3 point, float width)
{
    // Rounds down rather than towards zero: with 20 m tiles, x = -1 lies in tile -1, not 0.
    return {Math::floorToInt(point.x / width), Math::floorToInt(point.z / width)};
}

Bounds boundsOf(const NavGeometry::Triangle& triangle)
{
    const auto& [a, b, c] = triangle.corners;
    return Bounds::fromMinMax(Vec3::min(a, Vec3::min(b, c)), Vec3::max(a, Vec3::max(b, c)));
}

}

void TileSet::update(const NavGeometry& geometry, const Bounds& region, const NavMeshSettings& settings)
{
    mesh_.reset();
    Tiles earlier = std::move(tiles_);
    if (settings != settings_) earlier.clear();
    settings_ = settings;
    settings_.cellSize = Math::max(settings.cellSize, smallestCell);
    tiles_ = divide(geometry, region);

    std::vector<Tiles::value_type*> changed;
    for (Tiles::value_type& entry : tiles_) {
        const auto old = earlier.find(entry.first);
        // The comparison is exact and includes order, so the same triangles listed differently are
        // built again. Empty data is taken over too.
        if (old != earlier.end() && old->second.geometry == entry.second.geometry)
            entry.second.data = std::move(old->second.data);
        else
            changed.push_back(&entry);
    }
    buildInParallel(changed);
    assemble();
}

TileSet::Tiles TileSet::divide(const NavGeometry& geometry, const Bounds& region) const
{
    Tiles tiles;
    const auto forTilesUnder = [&](Bounds box, const auto& visit) {
        // Geometry outside a tile still affects it within the border, so the box is widened before
        // tiles are chosen.
        box.expand(2 * tileBorderWidth(settings_));
        if (!box.intersects(region)) return;

        // Clamping to the region limits huge triangles: with 20 m tiles and a region from -50 to
        // 50, ground from -1000 to 1000 reaches only tiles -3 to 2 on that axis. The test above
        // must come first, or a box outside would be clamped onto the edge tiles.
        const TileCoordinate low = tileAt(region.closestPoint(box.min()), tileWidth(settings_));
        const TileCoordinate high = tileAt(region.closestPoint(box.max()), tileWidth(settings_));
        for (int x = low.x; x <= high.x; ++x) {
            for (int z = low.z; z <= high.z; ++z) visit(tiles[{x, z}].geometry);
        }
    };

    for (const NavGeometry::Triangle& triangle : geometry.triangles) {
        forTilesUnder(boundsOf(triangle), [&](NavGeometry& part) { part.triangles.push_back(triangle); });
    }

    // Of the tiles that are offered a link, Detour keeps it in the one that holds its start.
    for (const NavGeometry::Link& link : geometry.links) {
        forTilesUnder({link.start, Vec3::zero}, [&](NavGeometry& part) { part.links.push_back(link); });
    }
    return tiles;
}

void TileSet::buildInParallel(const std::vector<Tiles::value_type*>& tiles) const
{
    // Each increment hands an index to one thread, so no two build the same tile and the entries
    // need no lock.
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t index = next++; index < tiles.size(); index = next++) {
            auto& [coordinate, tile] = *tiles[index];
            tile.data = buildTile(coordinate, tile.geometry, settings_);
        }
    };

    std::vector<std::jthread> workers;
    // The calling thread works as well: 8 hardware threads and 3 tiles give two workers. An
    // unknown thread count of 0 gives none, and the caller builds everything. The workers join on
    // destruction, before the counter they share goes away.
    const size_t threadCount = std::min<size_t>(std::thread::hardware_concurrency(), tiles.size());
    while (workers.size() + 1 < threadCount) workers.emplace_back(work);
    work();
}

void TileSet::assemble()
{
    // More tiles leave fewer polygons for each: 100 tiles take 7 bits, for 128 tiles, and the
    // other 15 allow 32768 polygons per tile.
    const auto tileBits = static_cast<int>(std::bit_width(tiles_.size()));
    dtNavMeshParams params{};
    params.tileWidth = tileWidth(settings_);
    params.tileHeight = params.tileWidth;
    params.maxTiles = 1 << tileBits;
    params.maxPolys = 1 << Math::max(indexBits - tileBits, 0);
    mesh_ = std::make_unique<dtNavMesh>();
    mesh_->init(&params);

    for (auto& [coordinate, tile] : tiles_) {
        if (tile.data.empty()) continue;

        constexpr int dataStaysOurs = 0;
        const int size = static_cast<int>(tile.data.size());
        // A tile that is refused leaves a hole in the mesh; the others are still added.
        if (dtStatusFailed(mesh_->addTile(tile.data.data(), size, dataStaysOurs, 0, nullptr))) {
            Log::fault("The navigation mesh has no room for tile {}, {}: make its NavSurface smaller", coordinate.x,
                       coordinate.z);
        }
    }
}

}
