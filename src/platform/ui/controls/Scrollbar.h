#pragma once
#include "platform/ui/controls/TrackControl.h"

namespace Torvane {

/// A value from 0 to 1 with a handle of some length. With two steps it is an on/off switch, which a click flips.
class Scrollbar : public TrackControl {
public:
    int numberOfSteps = 0;  ///< Above 1, only so many evenly spaced values exist.

    /// The handle's share of the track. At 1 there is nothing to scroll, and the handle is hidden.
    float size() const { return size_; }
    void setSize(float size);

    bool consumeMove(Vec2 moveDirection) override;
    void submit() override;
    void onPointerClick(const PointerEvent& event) override { submit(); }

protected:
    float constrain(float value) const override;
    float stepSize() const override;
    void showValue() override;
    void grabAt(float fraction) override;
    void dragTo(float fraction) override;

private:
    friend Reflection;

    bool isSwitch() const { return numberOfSteps == 2; }
    float handleStart() const { return value() * (1 - size_); }

    STORED float size_ = 0.2f;
    float grabOffset_ = 0;  ///< From the handle's start to the pointer, as a fraction of the track.
};

}
