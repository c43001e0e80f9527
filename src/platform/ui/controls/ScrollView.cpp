/*
 * Scrolls by changing the content's anchored position, measuring everything in the viewport's
 * space. Drags, the wheel, coasting and `reveal` pass through `moveContent`, which keeps the
 * content within its limits, while scrollbars and normalized positions pass through `scrollTo`.
 * Each late update first coasts or samples the drag's speed, then reveals a newly selected widget,
 * and publishes last, so that bars and listeners get the position after both moves.
 */
#include "platform/ui/controls/ScrollView.h"

#include "platform/ui/Widgets.h"
#include "platform/ui/controls/Scrollbar.h"
#include "platform/ui/events/PointerEvent.h"
#include "platform/ui/layout/Layout.h"

namespace Torvane {
namespace {

constexpr Vec2 restingPosition{0, 1};
constexpr float minOverflow = 0.01f;  ///< Less than this is rounding, in canvas units.
constexpr float minSpeed = 5;  ///< Canvas units a second.
constexpr float flickSmoothingRate = 20;
constexpr float minHandleSize = 0.1f;

}

Vec2 ScrollView::normalizedPosition() const
{
    if (!viewport()) return restingPosition;

    const Rect view = viewport()->rect();
    const Rect bounds = boundsInViewport(*content);
    Vec2 position = restingPosition;
    for (int axis : {0, 1}) {
        const float overflow = bounds.size()[axis] - view.size()[axis];
        // With a view from 0 to 100 and content from -200 to 100, the overflow is 200 and the
        // position 200 / 200 = 1, the top. Content that fits keeps the resting value and avoids a
        // division by almost zero.
        if (overflow > minOverflow) position[axis] = Math::clamp01((view.min() - bounds.min())[axis] / overflow);
    }
    return position;
}

void ScrollView::setNormalizedPosition(Vec2 position)
{
    scrollTo(0, position.x);
    scrollTo(1, position.y);
}

void ScrollView::reveal(Ref<RectTransform> widget)
{
    if (!widget || !viewport()) return;

    Layout::rebuildNow(content);
    const Rect view = viewport()->rect();
    const Rect bounds = boundsInViewport(*widget);
    stopMovement();
    // At most one term is nonzero on an axis for a widget that fits: in a view from 0 to 100, one
    // from -30 to 10 moves by 30, and one from 90 to 130 by -30.
    moveContent(Vec2::max(view.min() - bounds.min(), Vec2::zero) + Vec2::min(view.max() - bounds.max(), Vec2::zero));
}

void ScrollView::onCreate()
{
    Widget::onCreate();
    for (int axis : {0, 1}) {
        if (!scrollbar(axis)) continue;
        // Only bars assigned by now get a listener.
        scrollbar(axis)->eventOnValueChanged.addListener(this, [this, axis](float value) { scrollTo(axis, value); });
    }
}

void ScrollView::onLateUpdate()
{
    if (!viewport()) return;

    coast();
    followSelection();
    publishPosition();
}

void ScrollView::onDisable()
{
    stopMovement();
    // Otherwise `coast` would still wait on this pointer after the view is enabled again.
    draggingPointer_.reset();
}

void ScrollView::onBeginDrag(const PointerEvent& event)
{
    draggingPointer_ = event.pointerId;
    stopMovement();
}

void ScrollView::onDrag(const PointerEvent& event)
{
    if (draggingPointer_ != event.pointerId || !viewport()) return;

    // Both ends are converted to the viewport's space, so the content follows the pointer at any
    // canvas scale.
    const std::optional<Vec2> from = viewport()->screenToLocal(event.position - event.delta);
    const std::optional<Vec2> to = viewport()->screenToLocal(event.position);
    if (!from || !to) return;

    // Collects the raw movement of all the frame's drag events, for `coast` to turn into a speed.
    draggedThisFrame_ += *to - *from;
    moveContent(*to - *from);
}

void ScrollView::onEndDrag(const PointerEvent& event)
{
    if (draggingPointer_ == event.pointerId) draggingPointer_.reset();
}

void ScrollView::onScroll(const PointerEvent& event)
{
    if (!viewport()) return;

    // An ordinary wheel also works a list that only scrolls sideways.
    const Vec2 notches = event.scrollDelta;
    stopMovement();
    // A notch of -1 moves the content up by `wheelStep`, or to the left when only sideways
    // scrolling is on.
    moveContent((vertical_ ? -notches : Vec2(notches.y - notches.x, 0)) * wheelStep);
}

Ref<RectTransform> ScrollView::viewport() const
{
    return content ? content->parent().as<RectTransform>() : nullptr;
}

Rect ScrollView::boundsInViewport(const RectTransform& widget) const
{
    // By local poses, which stay meaningful while a menu is scaled to nothing or is far from the world's origin.
    Rect bounds = widget.rect();
    for (Ref<Transform> node = &widget; node && node != viewport(); node = node->parent()) {
        const Vec2 scale = node->localScale().xy();
        // Each step carries the bounds into the parent's space: a start of 5 under scale 2 at
        // position 10 becomes 20. Rotation is not taken into account.
        bounds = {node->localPosition().xy() + bounds.position() * scale, bounds.size() * scale};
    }
    return bounds;
}

void ScrollView::scrollTo(int axis, float position)
{
    if (!viewport()) return;

    Layout::rebuildNow(content);
    const Rect view = viewport()->rect();
    const Rect bounds = boundsInViewport(*content);
    const float overflow = bounds.size()[axis] - view.size()[axis];

    Vec2 offset;
    // Solves `normalizedPosition` for the offset: at the top of an overflow of 200, asking for
    // 0.25 gives 200 - 50 = 150.
    if (overflow > minOverflow) offset[axis] = (view.min() - bounds.min())[axis] - overflow * Math::clamp01(position);
    // Stops this axis alone, so the other can go on coasting.
    velocity_[axis] = 0;
    content->setAnchoredPosition(content->anchoredPosition() + offset);
}

void ScrollView::moveContent(Vec2 offset)
{
    const Rect view = viewport()->rect();
    const Rect bounds = boundsInViewport(*content);
    // `least` lines up the right and top edges, `most` the left and bottom ones. Content that
    // overflows may move between the two.
    const Vec2 least = view.max() - bounds.max();
    const Vec2 most = view.min() - bounds.min();

    // When the content is smaller than the view the limits cross, and the left and top ones win.
    const Vec2 allowed(Math::min(Math::max(offset.x, least.x), most.x),
                       Math::max(Math::min(offset.y, most.y), least.y));
    // The flags count as 0 or 1, which cancels movement along an axis that is off.
    content->setAnchoredPosition(content->anchoredPosition() + allowed * Vec2(horizontal_, vertical_));
}

void ScrollView::coast()
{
    const float delta = Time::unscaledDelta();
    // Emptied every frame, so a pointer held still reads as zero speed and wears the flick down
    // before release.
    const Vec2 dragged = std::exchange(draggedThisFrame_, Vec2::zero);
    if (draggingPointer_) {
        if (delta > 0) velocity_ = Vec2::lerp(velocity_, dragged / delta, flickSmoothingRate * delta);
        return;
    }

    // The power makes the slowdown independent of the frame rate: at 0.05, about 0.22 of the speed
    // is left after half a second.
    velocity_ *= Math::pow(decelerationRate, delta);
    if (velocity_.length() < minSpeed) stopMovement();
    // Also at rest, which brings content that has shrunk back into view.
    moveContent(velocity_ * delta);
}

void ScrollView::followSelection()
{
    const Ref<SceneObject> selected = Widgets::selected();
    // Reacts only to a change, so the user can scroll away from the selected widget.
    if (selected == std::exchange(lastSelected_, selected) || !selected) return;
    if (selected->transform()->isChildOf(content)) reveal(selected->transform().as<RectTransform>());
}

void ScrollView::publishPosition()
{
    const Vec2 position = normalizedPosition();
    const Vec2 viewSize = viewport()->size();
    const Vec2 contentSize = boundsInViewport(*content).size();

    for (int axis : {0, 1}) {
        const Ref<Scrollbar> bar = scrollbar(axis);
        if (!bar) continue;

        const bool overflows = contentSize[axis] - viewSize[axis] > minOverflow;
        // A view of 100 over content of 2000 would give 0.05, so the handle is held at 0.1. A size
        // of 1 hides it.
        bar->setSize(overflows ? Math::max(viewSize[axis] / contentSize[axis], minHandleSize) : 1);
        // With the event, the bar would call `scrollTo` and stop the coasting.
        bar->setValueWithoutNotify(position[axis]);
    }
    // Empty until the first publication, so that one fires the event.
    if (position != std::exchange(publishedPosition_, position)) eventOnValueChanged(position);
}

}
