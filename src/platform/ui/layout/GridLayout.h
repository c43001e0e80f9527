#pragma once
#include "platform/ui/layout/Layout.h"

namespace Torvane {

/// Gives every child the same cell, row by row from the top left.
class GridLayout : public Layout {
public:
    Vec2 cellSize{100, 100};  ///< Canvas units.
    Vec2 spacing;  ///< Canvas units between neighbouring cells, across and down.
    int columns = 0;  ///< At 0, as many as fit the width.

protected:
    void sizeChildren(Children children, Vec2 room) override;
    Vec2 contentSize(Children children, Vec2 room) const override;
    void placeChildren(Children children, Rect area) override;

private:
    int columnCount(float width) const;
};

}
