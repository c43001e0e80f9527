#pragma once
#include "platform/ui/Widget.h"

namespace Torvane {

class Scrollbar;

/// Moves its content within the content's parent, the viewport: by dragging, the wheel and scrollbars, and to keep the
/// selected control in view. A subclass may override the drag callbacks.
class ScrollView : public Widget {
public:
    Ref<RectTransform> content;
    Ref<Scrollbar> horizontalScrollbar;  ///< The bars scroll the view, and follow it without their events.
    Ref<Scrollbar> verticalScrollbar;
    float wheelStep = 60;  ///< Canvas units for each notch.
    float decelerationRate = 0.05f;  ///< What is left of a flick's speed after a second.
    Event<Vec2> eventOnValueChanged;  ///< With the normalized position.

    // Along an axis that is off, the content stays wherever it is put.
    bool horizontal() const { return horizontal_; }
    bool vertical() const { return vertical_; }
    void setHorizontal(bool scrolls) { horizontal_ = scrolls; }
    void setVertical(bool scrolls) { vertical_ = scrolls; }

    /// (0, 0) shows the content's bottom left and (1, 1) its top right. Content that fits rests at the top left.
    Vec2 normalizedPosition() const;
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }

    // These rebuild the content's layout first.
    void setNormalizedPosition(Vec2 position);
    void setHorizontalNormalizedPosition(float position) { scrollTo(0, position); }
    void setVerticalNormalizedPosition(float position) { scrollTo(1, position); }

    /// Scrolls as little as it takes to show a widget of the content.
    void reveal(Ref<RectTransform> widget);
    void stopMovement() { velocity_ = Vec2::zero; }

    void onCreate() override;
    void onLateUpdate() override;
    void onDisable() override;
    void onBeginDrag(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent& event) override;
    void onScroll(const PointerEvent& event) override;

private:
    friend Reflection;

    Ref<RectTransform> viewport() const;
    Rect boundsInViewport(const RectTransform& widget) const;
    Ref<Scrollbar> scrollbar(int axis) const { return axis == 0 ? horizontalScrollbar : verticalScrollbar; }
    void scrollTo(int axis, float position);
    void moveContent(Vec2 offset);
    void coast();
    void followSelection();
    void publishPosition();

    STORED bool horizontal_ = false;
    STORED bool vertical_ = true;
    Vec2 velocity_;
    Vec2 draggedThisFrame_;
    std::optional<int> draggingPointer_;
    std::optional<Vec2> publishedPosition_;
    Ref<SceneObject> lastSelected_;
};

}
