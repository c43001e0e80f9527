#pragma once
#include "platform/navigation/NavMeshSettings.h"
#include "platform/navigation/internal/NavGeometry.h"

#include <compare>

namespace Torvane {

/// A square of the grid that divides the ground, counted from the world's origin.
struct TileCoordinate {
    int x = 0;
    int z = 0;

    auto operator<=>(const TileCoordinate& other) const = default;
};

/// The side of a tile, in metres.
float tileWidth(const NavMeshSettings& settings);

/// How far beyond its edges geometry affects a tile, in metres.
float tileBorderWidth(const NavMeshSettings& settings);

/// Runs Recast over one tile and returns its Detour data: nothing when there is nowhere to stand. Thread-safe.
std::vector<unsigned char> buildTile(TileCoordinate tile, const NavGeometry& geometry, const NavMeshSettings& settings);

}
