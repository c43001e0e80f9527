#pragma once
#include "platform/math/Vec3.h"
#include "platform/navigation/NavArea.h"

#include <vector>

namespace Torvane {

/// What a navigation mesh, or one tile of it, is built from. Everything is in world space.
struct NavGeometry {
    struct Triangle {
        Vec3 corners[3];  ///< Clockwise seen from outside.
        NavArea area = NavArea::walkable;

        bool operator==(const Triangle& other) const = default;
    };

    struct Link {
        Vec3 start;
        Vec3 end;
        bool bidirectional = true;
        NavArea area = NavArea::jump;

        bool operator==(const Link& other) const = default;
    };

    std::vector<Triangle> triangles;
    std::vector<Link> links;

    bool operator==(const NavGeometry& other) const = default;
};

}
