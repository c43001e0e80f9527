#pragma once
#include "platform/math/math.h"
#include "platform/ui/Alignment.h"

namespace Torvane {

class WidgetPainter;
class TextLayout;

/// Draws laid-out text, aligned in an area that may be a mere point, over its shadow unless that is transparent.
void paintText(WidgetPainter& painter, const TextLayout& layout, Rect area, Alignment alignment, Color color,
               Color shadow);

}
