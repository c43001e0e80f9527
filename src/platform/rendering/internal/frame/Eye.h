#pragma once
#include "platform/math/Mat4.h"

namespace Torvane {

/// A camera's pose and projection, fixed for the picture being drawn.
struct Eye {
    Mat4 viewProjection() const { return projection * Mat4::view(position, rotation); }
    bool isOrthographic() const { return projection(3, 2) == 0; }
    /// The way that it looks at a point; not normalised.
    Vec3 sightTo(Vec3 point) const { return isOrthographic() ? rotation.forward() : point - position; }

    Vec3 position;
    Quat rotation;
    Mat4 projection;
};

}
