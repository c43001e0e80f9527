#pragma once
#include "platform/navigation/NavArea.h"
#include "platform/navigation/NavSource.h"

namespace Torvane {

/// Changes how the colliders of this object and its children count for the navigation mesh.
class NavModifier : public NavSource {
public:
    bool ignore = false;  ///< Paths lead through them as if they were not there: for doors that open.
    NavArea area = NavArea::walkable;
};

}
