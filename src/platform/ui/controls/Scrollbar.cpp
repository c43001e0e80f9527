/*
 * Maps a value from 0 to 1 onto a handle whose start travels over the part of the track it does
 * not cover. Presses and drags come in as track fractions and are turned back into values.
 */
#include "platform/ui/controls/Scrollbar.h"

namespace Torvane {
namespace {

constexpr float freeStepSize = 0.1f;

}

void Scrollbar::setSize(float size)
{
    size_ = Math::clamp01(size);
    showValue();
}

bool Scrollbar::consumeMove(Vec2 moveDirection)
{
    // At its end it lets the selection move on.
    const float before = value();
    return TrackControl::consumeMove(moveDirection) && value() != before;
}

void Scrollbar::submit()
{
    if (isSwitch() && isUsable()) setValue(1 - value());
}

float Scrollbar::constrain(float value) const
{
    const float clamped = Math::clamp01(value);
    // Five steps turn 0.6 into round(2.4) / 4 = 0.5.
    return numberOfSteps > 1 ? Math::round(clamped * (numberOfSteps - 1)) / (numberOfSteps - 1) : clamped;
}

float Scrollbar::stepSize() const
{
    return numberOfSteps > 1 ? 1.0f / (numberOfSteps - 1) : freeStepSize;
}

void Scrollbar::showValue()
{
    if (!handle) return;

    handle->object()->setActive(size_ < 1);
    spanTrack(*handle, handleStart(), handleStart() + size_);
}

void Scrollbar::grabAt(float fraction)
{
    grabOffset_ = fraction - handleStart();
    // A press on the handle keeps its grip; one elsewhere centers the handle on the pointer at
    // once.
    if (grabOffset_ >= 0 && grabOffset_ <= size_) return;

    grabOffset_ = size_ / 2;
    dragTo(fraction);
}

void Scrollbar::dragTo(float fraction)
{
    // Inverts `handleStart`: with size 0.2 and grip 0.1, fraction 0.5 gives 0.4 / 0.8 = 0.5. A
    // full-size handle would divide by zero.
    if (size_ < 1 && !isSwitch()) setValue((fraction - grabOffset_) / (1 - size_));
}

}
