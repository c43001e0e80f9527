/*
 * Turns pointer positions and direction steps into a value. Subclasses decide how a fraction maps
 * to it, which values are allowed and how it looks. Every change passes through the setter without
 * notification, which constrains first and then shows the result.
 */
#include "platform/ui/controls/TrackControl.h"

#include "platform/ui/events/PointerEvent.h"

namespace Torvane {

void TrackControl::setValue(float value)
{
    const float previous = value_;
    setValueWithoutNotify(value);
    // Compared after constraining, so pushing a value that is already at its limit fires nothing.
    if (value_ != previous) eventOnValueChanged(value_);
}

void TrackControl::setValueWithoutNotify(float value)
{
    // A stored NaN would differ even from itself, and so count as a change each time.
    if (Math::isNaN(value)) return;
    value_ = constrain(value);
    showValue();
}

bool TrackControl::consumeMove(Vec2 moveDirection)
{
    const float steps = moveDirection[axis()] * (isReversed() ? -1 : 1);
    if (steps == 0) return false;

    setValue(value_ + steps * stepSize());
    // True even at the end of the track, so one step too many does not move the selection away.
    // Steps across the track return false and do move it.
    return true;
}

void TrackControl::onEnable()
{
    Selectable::onEnable();
    setValueWithoutNotify(value_);
}

void TrackControl::onPointerDown(const PointerEvent& event)
{
    Selectable::onPointerDown(event);
    const std::optional<float> fraction = fractionAt(event.position);
    if (fraction && isUsable()) grabAt(*fraction);
}

void TrackControl::onDrag(const PointerEvent& event)
{
    const std::optional<float> fraction = fractionAt(event.position);
    if (fraction && isUsable()) dragTo(*fraction);
}

void TrackControl::spanTrack(RectTransform& part, float from, float to) const
{
    Anchors anchors = part.anchors();
    // Reversing also swaps the ends, which keeps the minimum below the maximum: 0 to 0.3 becomes
    // 0.7 to 1.
    anchors.min[axis()] = isReversed() ? 1 - to : from;
    anchors.max[axis()] = isReversed() ? 1 - from : to;
    part.setAnchors(anchors);
}

int TrackControl::axis() const
{
    return direction == Direction::leftToRight || direction == Direction::rightToLeft ? 0 : 1;
}

bool TrackControl::isReversed() const
{
    return direction == Direction::rightToLeft || direction == Direction::topToBottom;
}

std::optional<float> TrackControl::fractionAt(Vec2 screenPoint) const
{
    // The handle's anchors are fractions of its parent, so the pointer is measured against that
    // same rectangle.
    const Ref<RectTransform> track = handle ? handle->parent().as<RectTransform>() : rectTransform();
    const std::optional<Vec2> point = track ? track->screenToLocal(screenPoint) : std::nullopt;
    // Without a track there is no point either, so the size is read only from an existing track. A
    // track without length would mean dividing by zero.
    if (!point || track->size()[axis()] <= 0) return std::nullopt;

    const float fraction = (*point - track->rect().min())[axis()] / track->size()[axis()];
    return isReversed() ? 1 - fraction : fraction;
}

}
