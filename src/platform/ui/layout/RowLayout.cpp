/*
 * Lines children up along one axis, which the column variant switches from x to y while sharing
 * all the code. Children without flexibility settle their sizes first, and the flexible ones then
 * divide what is left by weight. Measuring and placing read the resulting sizes, so they must come
 * after sizing.
 */
#include "platform/ui/layout/RowLayout.h"

#include "platform/ui/layout/LayoutElement.h"

namespace Torvane {
namespace {

float flexibilityOf(const RectTransform& child)
{
    const auto element = child.getComponent<LayoutElement>();
    return element ? Math::max(element->flexible, 0) : 0;
}

void setLength(RectTransform& child, int axis, float length)
{
    Vec2 size = child.size();
    size[axis] = Math::max(length, 0);
    child.setSize(size);
}

}

void RowLayout::sizeChildren(Children children, Vec2 room)
{
    const int across = 1 - axis();
    for (RectTransform* child : children) {
        // Comes before fitting, as the height of wrapped text in a column depends on its width.
        if (stretchChildren) setLength(*child, across, room[across]);
        if (flexibilityOf(*child) == 0) letFitContent(*child);
    }
    shareSpareLength(children, room);
}

void RowLayout::shareSpareLength(Children children, Vec2 room)
{
    // Each child takes off one spacing, but there is one gap fewer than children, so one is added
    // up front. In a room of 300 with spacing 10, a fixed child of 80 and weights 1 and 3 leave
    // 200, shared as 50 and 150.
    float spare = room[axis()] + spacing;
    float totalWeight = 0;
    for (const RectTransform* child : children) {
        const float weight = flexibilityOf(*child);
        totalWeight += weight;
        spare -= spacing + (weight > 0 ? 0 : child->size()[axis()]);
    }
    if (totalWeight == 0) return;

    for (RectTransform* child : children) {
        const float weight = flexibilityOf(*child);
        if (weight == 0) continue;
        // If the others overfill the room the share is negative, and setLength makes it 0.
        setLength(*child, axis(), spare * weight / totalWeight);
        letFitContent(*child);
    }
}

Vec2 RowLayout::contentSize(Children children, Vec2) const
{
    const int across = 1 - axis();
    Vec2 total;
    for (const RectTransform* child : children) {
        const Vec2 size = child->size();
        total[axis()] += size[axis()] + (child == children.front() ? 0 : spacing);
        total[across] = Math::max(total[across], size[across]);
    }
    return total;
}

void RowLayout::placeChildren(Children children, Rect area)
{
    // Columns run downwards, against the y axis.
    const float forward = axis() == 0 ? 1 : -1;
    float cursor = alignedTopLeft(contentSize(children, area.size()), area)[axis()];
    for (RectTransform* child : children) {
        // Each child is aligned across the axis by itself; along the axis the cursor replaces that
        // result.
        Vec2 topLeft = alignedTopLeft(child->size(), area);
        topLeft[axis()] = cursor;
        placeChild(*child, topLeft);
        cursor += forward * (child->size()[axis()] + spacing);
    }
}

}
