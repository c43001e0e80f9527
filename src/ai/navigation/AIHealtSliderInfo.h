#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// The widgets of a floating health bar.
class AIHealtSliderInfo : public Component {
public:
    Ref<Slider> healthSlider;
    Ref<Text> nameText;
    Ref<Image> sliderBackground;
    Ref<Slider> shieldSlider;
    Ref<Image> circleHealthSlider;
};

}
