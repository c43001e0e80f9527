#pragma once
#include "platform/base/List.h"
#include "platform/math/Vec3.h"

namespace Torvane {

enum class NavPathStatus {
    complete,
    partial,  ///< It ends as near to the target as it can.
    invalid,  ///< There is no navigation mesh near the start, or none near the target.
};

/// The answer to a path query. Refilling one allocates nothing.
struct NavPath {
    NavPathStatus status = NavPathStatus::invalid;
    List<Vec3> corners;  ///< From the start to the end: at least two, or none when invalid.

    float length() const;
    void clear();
};

/// A point on the navigation mesh.
struct NavHit {
    Vec3 position;
    float distance = 0;  ///< From where the query began.
};

}
