#pragma once
#include "platform/math/Bounds.h"
#include "platform/navigation/internal/buildTile.h"

#include <DetourNavMesh.h>

#include <map>
#include <memory>

namespace Torvane {

/// The navigation mesh, in square tiles. It remembers what each was built from, so that a small change, or loading
/// the same scene again, costs little.
class TileSet {
public:
    /// Makes the mesh cover the geometry inside `region`. Every earlier polygon reference goes stale.
    void update(const NavGeometry& geometry, const Bounds& region, const NavMeshSettings& settings);

    /// Only after an update.
    const dtNavMesh& mesh() const { return *mesh_; }

private:
    struct Tile {
        NavGeometry geometry;
        std::vector<unsigned char> data;
    };
    using Tiles = std::map<TileCoordinate, Tile>;

    Tiles divide(const NavGeometry& geometry, const Bounds& region) const;
    void buildInParallel(const std::vector<Tiles::value_type*>& tiles) const;
    void assemble();

    NavMeshSettings settings_;
    Tiles tiles_;
    std::unique_ptr<dtNavMesh> mesh_;  ///< Points into the tiles' data.
};

}
