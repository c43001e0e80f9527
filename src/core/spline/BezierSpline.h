#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// A smooth path through the level.
class BezierSpline : public Component {
public:
    // TODO(core): search the curve
    Vec3 FindNearestPointTo(Vec3 worldPos, float accuracy, int secondPassIterations, float secondPassExtents) const
    {
        return worldPos;
    }
};

}
