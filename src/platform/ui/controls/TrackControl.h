#pragma once
#include "platform/ui/controls/Selectable.h"

namespace Torvane {

/// What sliders and scrollbars share: a number that is set by moving a handle along a track.
class TrackControl : public Selectable {
public:
    enum class Direction { leftToRight, rightToLeft, bottomToTop, topToBottom };

    Direction direction = Direction::leftToRight;  ///< In which the value grows.
    Ref<RectTransform> handle;  ///< Optional. Its anchors are moved within its parent.
    Event<float> eventOnValueChanged;

    float value() const { return value_; }

    /// Clamps and rounds as the control asks, and fires the event, only on a change. NaN is ignored.
    void setValue(float value);
    void setValueWithoutNotify(float value);

    bool consumeMove(Vec2 moveDirection) override;
    void afterFieldWritten() override { setValueWithoutNotify(value_); }
    void onEnable() override;
    void onPointerDown(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;

protected:
    virtual float constrain(float value) const = 0;
    virtual float stepSize() const = 0;
    virtual void showValue() = 0;

    /// The pointer is pressed, or has moved, so far along the track: from 0 to 1, and beyond when outside it.
    virtual void grabAt(float fraction) { dragTo(fraction); }
    virtual void dragTo(float fraction) = 0;

    /// Anchors a part between two fractions of its parent's length, counted in the control's direction.
    void spanTrack(RectTransform& part, float from, float to) const;

private:
    friend Reflection;

    int axis() const;
    bool isReversed() const;
    std::optional<float> fractionAt(Vec2 screenPoint) const;

    STORED float value_ = 0;
};

}
