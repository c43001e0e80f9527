/*
 * Gives an object its rectangle on the first request and returns the same one afterwards.
 */
#include "platform/ui/Widget.h"

namespace Torvane {

Ref<RectTransform> Widget::rectTransform() const
{
    if (const auto existing = transform().as<RectTransform>()) return existing;

    // Read before the rectangle is added, then reapplied as its offset.
    const Vec2 position = transform()->localPosition().xy();
    const auto added = object()->addComponent<RectTransform>();
    added->setAnchors(Anchors::fill());
    added->setAnchoredPosition(position);
    return added;
}

}
