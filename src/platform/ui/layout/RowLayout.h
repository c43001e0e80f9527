#pragma once
#include "platform/ui/layout/Layout.h"

namespace Torvane {

/// Puts the children side by side, from the left. They keep their own sizes.
class RowLayout : public Layout {
public:
    float spacing = 0;  ///< Canvas units between two neighbouring children.
    bool stretchChildren = false;  ///< Makes them as high as the row, or as wide as the column.

protected:
    /// 0 for x, 1 for y.
    virtual int axis() const { return 0; }

    void sizeChildren(Children children, Vec2 room) override;
    Vec2 contentSize(Children children, Vec2 room) const override;
    void placeChildren(Children children, Rect area) override;

private:
    void shareSpareLength(Children children, Vec2 room);
};

/// The same from the top down.
class ColumnLayout : public RowLayout {
protected:
    int axis() const override { return 1; }
};

}
