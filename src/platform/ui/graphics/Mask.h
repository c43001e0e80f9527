#pragma once
#include "platform/ui/Widget.h"

namespace Torvane {

/// Cuts the widgets below it to the shape of its object's graphic, or to its rectangle when there is no graphic.
/// Pointers reach them only inside the rectangle.
class Mask : public Widget {
public:
    bool showGraphic = true;  ///< Whether the graphic is drawn as well.
};

}
