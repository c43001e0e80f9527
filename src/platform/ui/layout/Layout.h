#pragma once
#include "platform/ui/Alignment.h"
#include "platform/ui/Widget.h"

namespace Torvane {

/// Empty space inside a rectangle's edges. Asset files give one number for all four, or [left, right, top, bottom].
struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

/// The base of components that place their object's active children, in sibling order, after every frame's late
/// updates. They take over the children's anchors.
class Layout : public Widget {
public:
    Padding padding;
    Alignment childAlignment = Alignment::topLeft;
    bool fitWidth = false;  ///< Its own rectangle takes the width of its content.
    bool fitHeight = false;

    /// Rebuilds every layout at or below a transform at once, so that sizes and positions can be read.
    static void rebuildNow(Ref<Transform> root);

    /// Places the children, after layouts and texts among them have taken their own sizes.
    void rebuild();

    void onEnable() override;
    void onDisable() override;

protected:
    using Children = std::span<RectTransform* const>;

    /// Sets whatever the layout decides of a child's size.
    virtual void sizeChildren(Children children, Vec2 room) = 0;
    virtual Vec2 contentSize(Children children, Vec2 room) const = 0;
    virtual void placeChildren(Children children, Rect area) = 0;

    /// Puts a child's top left corner at a point of this rectangle's own space.
    void placeChild(RectTransform& child, Vec2 topLeft) const;

    /// The top left corner of content of that size, aligned in the area.
    Vec2 alignedTopLeft(Vec2 size, Rect area) const;
    static void letFitContent(RectTransform& child);

private:
    void collectChildren();
    void fitToContent();
    Rect innerArea() const;

    std::vector<RectTransform*> children_;
};

}
