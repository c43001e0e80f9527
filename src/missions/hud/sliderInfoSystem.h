#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Named HUD sliders that fill or empty over time, started and stopped by name: a bar that runs while an action is
/// held.
class sliderInfoSystem : public Component {
public:
    struct sliderInfo {
        std::string Name;
        bool sliderInfoEnable = true;
        bool decreaseSliderValue = false;  ///< Start full and empty it.
        float sliderMaxValue = 0;  ///< The bar's full value, in the units of `useSliderValueRate`.
        float useSliderValueRate = 0;  ///< Value a second.
        bool useUnscaledTime = false;  ///< Run in real time.
        bool sliderActive = false;
        RoutineHandle sliderCoroutine;
        Ref<Slider> mainSlider;
        Ref<SceneObject> sliderGameObject;  ///< Shown while the slider runs.
    };

    bool sliderInfoSystemEnabled = true;
    List<Shared<sliderInfo>> sliderInfoList;

    void activateSliderByName(std::string sliderName);
    void deactivateSliderByName(std::string sliderName);

private:
    Shared<sliderInfo> findSlider(std::string_view sliderName) const;
    Routine runSlider(Shared<sliderInfo> slider);
};

}
