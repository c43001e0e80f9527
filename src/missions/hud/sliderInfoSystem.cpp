/*
 * Runs named bars that fill or empty over time. Activation looks the entry up by name, shows its
 * object, sets the starting value and restarts the coroutine kept in the entry; deactivation hides
 * the object and stops that coroutine. The coroutine has no end of its own, so a full or empty bar
 * keeps running until it is deactivated.
 */
#include "missions/hud/sliderInfoSystem.h"

namespace Torvane {

Shared<sliderInfoSystem::sliderInfo> sliderInfoSystem::findSlider(std::string_view sliderName) const
{
    if (!sliderInfoSystemEnabled) return nullptr;
    const auto slider = sliderInfoList.find([&](const auto& entry) { return entry->Name == sliderName; });
    return slider && slider->sliderInfoEnable ? slider : nullptr;
}

void sliderInfoSystem::activateSliderByName(std::string sliderName)
{
    const auto slider = findSlider(sliderName);
    if (!slider) return;

    slider->sliderActive = true;
    if (slider->sliderGameObject && !slider->sliderGameObject->activeSelf()) slider->sliderGameObject->setActive(true);
    if (slider->mainSlider) {
        slider->mainSlider->setMaxValue(slider->sliderMaxValue);
        // The maximum is set first, so that a bar that empties can start at it; one that fills
        // starts at 0.
        slider->mainSlider->setValue(slider->decreaseSliderValue ? slider->sliderMaxValue : 0);
    }
    restart(slider->sliderCoroutine, runSlider(slider));
}

void sliderInfoSystem::deactivateSliderByName(std::string sliderName)
{
    const auto slider = findSlider(sliderName);
    if (!slider) return;

    if (slider->sliderGameObject && slider->sliderGameObject->activeSelf()) slider->sliderGameObject->setActive(false);
    stopRoutine(slider->sliderCoroutine);
    slider->sliderActive = false;
}

Routine sliderInfoSystem::runSlider(Shared<sliderInfo> slider)
{
    const float direction = slider->decreaseSliderValue ? -1 : 1;
    float lastRealTime = Time::realNow();
    co_await Wait::physicsStep();

    // It runs until it is stopped; the widget keeps the value within its range.
    while (true) {
        const float realTime = Time::realNow();
        // Each step moves the bar by rate times elapsed time: at a rate of 2, a step of 0.02
        // seconds adds or takes 0.04.
        const float elapsed = slider->useUnscaledTime ? realTime - lastRealTime : Time::delta();
        lastRealTime = realTime;
        if (slider->mainSlider)
            slider->mainSlider->setValue(slider->mainSlider->value() +
                                         direction * slider->useSliderValueRate * elapsed);
        co_await Wait::physicsStep();
    }
}

}
