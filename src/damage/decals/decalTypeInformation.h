#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Says which kind of impact an object's surface takes.
class decalTypeInformation : public Component {
public:
    // TODO(damage): give the surface's impact type
    int getDecalImpactIndex() const { return -1; }
};

}
