#pragma once
#include "platform/ui/Widget.h"

namespace Torvane {

/// Changes how the parent's layout treats this object.
class LayoutElement : public Widget {
public:
    bool ignoreLayout = false;

    /// Above 0, its length along a row or column is its share, by this weight, of the room that the others leave.
    float flexible = 0;
};

}
