#pragma once
#include "platform/ui/controls/TrackControl.h"

namespace Torvane {

/// A number in a range. One that is not interactable and has no handle is a bar, such as a health bar.
class Slider : public TrackControl {
public:
    Ref<RectTransform> fill;  ///< Optional. It spans its parent up to the value; a filled image gets the amount.
    bool wholeNumbers = false;

    // Moving a limit past the value takes the value along.
    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    void setMinValue(float limit);
    void setMaxValue(float limit);

    /// From 0 to 1.
    float normalizedValue() const { return Math::inverseLerp(minValue_, maxValue_, value()); }
    void setNormalizedValue(float fraction) { setValue(Math::lerp(minValue_, maxValue_, fraction)); }

protected:
    float constrain(float value) const override;
    float stepSize() const override;
    void showValue() override;
    void dragTo(float fraction) override { setNormalizedValue(fraction); }

private:
    friend Reflection;

    STORED float minValue_ = 0;
    STORED float maxValue_ = 1;
};

}
