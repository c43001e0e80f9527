#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// A trigger that leads to another level, and where players arrive from one.
class levelManagerIngame : public Component {
public:
    int levelManagerID = 0;
    Ref<Transform> spawPlayerPositionTransform;
};

}
