#include "core/diagnostics/SimpleFPSCounter.h"

namespace Torvane {

namespace {

constexpr float weightOfLatestFrame = 0.1f;

}

void SimpleFPSCounter::onEnable()
{
    enableOrDisableFPSCounter(true);
}

void SimpleFPSCounter::onStart()
{
    enableOrDisableFPSCounter(fpsCounterEnabled);
}

void SimpleFPSCounter::enableOrDisableFPSCounter(bool state)
{
    if (state == fpsCounterActive) return;

    fpsCounterActive = state;
    if (fpsText) fpsText->object()->setActive(state);
}

void SimpleFPSCounter::onUpdate()
{
    if (!fpsCounterActive) return;

    deltaTime += (Time::unscaledDelta() - deltaTime) * weightOfLatestFrame;
    if (!fpsText || deltaTime <= 0) return;

    // Halves round away from zero, 59.5 frames a second reading 60. Short enough for a string to hold without
    // allocating.
    fpsText->setText(fmt::format("{} ms ({})", toText(deltaTime * 1000, 1), toText(1 / deltaTime, 0)));
}

}
