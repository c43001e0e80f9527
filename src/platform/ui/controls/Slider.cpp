/*
 * Maps a value between two limits to a fraction, and shows that with the handle and the fill.
 * Input and event handling come from the base class, which calls the overrides here. A changed
 * limit sends the value through the same path.
 */
#include "platform/ui/controls/Slider.h"

#include "platform/ui/graphics/Image.h"

namespace Torvane {
namespace {

constexpr float stepsPerRange = 20;

}

void Slider::setMinValue(float limit)
{
    minValue_ = limit;
    // Needed even if the value stays, as its fraction changes: 0.5 is halfway to 1 but a quarter
    // of the way to 2.
    setValue(value());
}

void Slider::setMaxValue(float limit)
{
    maxValue_ = limit;
    setValue(value());
}

float Slider::constrain(float value) const
{
    const float clamped = Math::clamp(value, minValue_, maxValue_);
    return wholeNumbers ? Math::round(clamped) : clamped;
}

float Slider::stepSize() const
{
    const float step = (maxValue_ - minValue_) / stepsPerRange;
    // A range of 10 gives 0.5, which rounding could swallow, so it becomes 1.
    return wholeNumbers ? Math::ceil(step) : step;
}

void Slider::showValue()
{
    const float fraction = normalizedValue();
    if (handle) spanTrack(*handle, fraction, fraction);
    if (!fill) return;

    const auto image = fill->getComponent<Image>();
    if (image && image->fillMethod != Image::FillMethod::none) {
        image->setFillAmount(fraction);
    } else {
        spanTrack(*fill, 0, fraction);
    }
}

}
