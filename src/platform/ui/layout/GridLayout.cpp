/*
 * Sizes, measures and places children in a grid of equal cells, with one column count shared by
 * measuring and placing.
 */
#include "platform/ui/layout/GridLayout.h"

namespace Torvane {

void GridLayout::sizeChildren(Children children, Vec2)
{
    for (RectTransform* child : children) {
        child->setSize(cellSize);
        // Comes after the cell size, so that nested content is fitted within the cell's width.
        letFitContent(*child);
    }
}

Vec2 GridLayout::contentSize(Children children, Vec2 room) const
{
    if (children.empty()) return Vec2::zero;

    const int count = static_cast<int>(children.size());
    // Seven children in three columns need (7 + 3 - 1) / 3 = 3 rows. With cells of 100 and spacing
    // of 10 that measures 320 each way.
    const int usedColumns = std::min(columnCount(room.x), count);
    const int rows = (count + usedColumns - 1) / usedColumns;
    return Vec2(usedColumns, rows) * (cellSize + spacing) - spacing;
}

void GridLayout::placeChildren(Children children, Rect area)
{
    const Vec2 origin = alignedTopLeft(contentSize(children, area.size()), area);
    const int perRow = columnCount(area.width);
    for (int index = 0; index < std::ssize(children); ++index) {
        const int row = index / perRow;
        placeChild(*children[index], origin + Vec2(index % perRow, -row) * (cellSize + spacing));
    }
}

int GridLayout::columnCount(float width) const
{
    constexpr float roundingTolerance = 0.01f;

    if (columns > 0) return columns;
    // The last column needs no spacing after it, hence the extra one: (320 + 10) / 110 = 3. The
    // tolerance keeps a rounding error from losing a column, and the minimum of 1 keeps
    // placeChildren from dividing by zero.
    return std::max(1, Math::floorToInt((width + spacing.x + roundingTolerance) / (cellSize.x + spacing.x)));
}

}
