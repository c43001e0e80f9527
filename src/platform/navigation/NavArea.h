#pragma once

namespace Torvane {

/// What kind of ground a part of the navigation mesh is.
enum class NavArea { walkable, notWalkable, jump, road, water };

/// A set of areas is an `int` with a bit for each.
constexpr int areaBit(NavArea area)
{
    return 1 << static_cast<int>(area);
}

inline constexpr int allNavAreas = -1;

}
