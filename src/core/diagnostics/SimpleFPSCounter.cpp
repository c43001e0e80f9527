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

    // Short enough for a string to hold without allocating.
    fpsText->setText(fmt::format("{:.1f} ms ({:.0f})", deltaTime * 1000, 1 / deltaTime));
}

}
