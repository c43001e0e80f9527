#pragma once
#include "platform/ui/Widgets.h"

namespace Torvane {

class Canvas;
class WidgetPainter;

// The two walks over a canvas's active widgets. Both go from back to front.

void paintWidgets(const Canvas& canvas, WidgetPainter& painter);
void collectHits(const Canvas& canvas, const Ray& ray, std::vector<WidgetHit>& hits);

}
