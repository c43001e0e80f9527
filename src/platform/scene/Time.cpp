/*
 * Advances the world's clocks by one frame, splits game time into physics steps, and answers the
 * Time queries from that state. beginFrame adds the scaled frame length to unsimulatedTime, and
 * takePhysicsStep uses it up one step per call until it returns nothing. While runningStep is set,
 * delta and unscaledDelta report the step instead of the frame.
 */
#include "platform/scene/Time.h"

#include "platform/base/Log.h"
#include "platform/scene/internal/Runtime.h"

namespace Torvane {
namespace {

Clock& worldClock()
{
    return runtime().clock;
}

bool accepts(float value, std::string_view what)
{
    if (std::isfinite(value) && value >= 0) return true;
    Log::fault("{} is no {}", value, what);
    return false;
}

}

void Clock::beginFrame(double realSeconds)
{
    constexpr float smoothing = 0.2f;
    const double length = inBackground ? 0.0 : std::clamp(realSeconds, 0.0, longestFrame);

    ++frame;
    realTime += std::max(realSeconds, 0.0);
    unscaledTime += length;
    gameTime += length * scale;
    unsimulatedTime += length * scale;
    unscaledDelta = static_cast<float>(length);
    delta = static_cast<float>(length * scale);
    // Goes a fifth of the way to the new delta: from 0.010 towards 0.020 gives 0.012. When either
    // is 0, delta is taken whole, so smoothing starts afresh after a pause.
    smoothDelta = smoothDelta == 0 || delta == 0 ? delta : std::lerp(smoothDelta, delta, smoothing);
    stepsThisFrame_ = 0;
}

std::optional<float> Clock::takePhysicsStep()
{
    if (scale == 0) return std::nullopt;
    if (physicsStep == 0 || stepsThisFrame_ == mostStepsPerFrame) {
        // Time left over at the step limit is dropped, so a slow frame leaves no backlog to the
        // next.
        unsimulatedTime = 0;
        return std::nullopt;
    }

    constexpr double roundingSlack = 1e-7;
    // With 0.05 unsimulated and a step of 0.02, two calls return a step and the third leaves 0.01.
    // The slack accepts a sum that rounding left just short of a step.
    if (unsimulatedTime + roundingSlack < physicsStep) return std::nullopt;
    unsimulatedTime -= physicsStep;
    ++stepsThisFrame_;
    return physicsStep;
}

float Time::now()
{
    return static_cast<float>(worldClock().gameTime);
}

float Time::sinceSceneLoad()
{
    return static_cast<float>(worldClock().gameTime - worldClock().sceneLoadTime);
}

float Time::delta()
{
    return worldClock().runningStep.value_or(worldClock().delta);
}

float Time::smoothDelta()
{
    return worldClock().smoothDelta;
}

float Time::unscaledNow()
{
    return static_cast<float>(worldClock().unscaledTime);
}

float Time::unscaledDelta()
{
    const Clock& clock = worldClock();
    // A step of 0.02 at scale 0.5 is 0.04 unscaled.
    return clock.runningStep && clock.scale > 0 ? *clock.runningStep / clock.scale : clock.unscaledDelta;
}

float Time::realNow()
{
    return static_cast<float>(worldClock().realTime);
}

int Time::frameCount()
{
    return worldClock().frame;
}

float Time::scale()
{
    return worldClock().scale;
}

void Time::setScale(float scale)
{
    if (accepts(scale, "time scale")) worldClock().scale = scale;
}

float Time::physicsStep()
{
    return worldClock().physicsStep;
}

void Time::setPhysicsStep(float seconds)
{
    if (accepts(seconds, "physics step")) worldClock().physicsStep = seconds;
}

bool Time::inPhysicsStep()
{
    return worldClock().runningStep.has_value();
}

float Time::physicsStepFraction()
{
    const Clock& clock = worldClock();
    if (clock.physicsStep == 0) return 1;
    return std::clamp(static_cast<float>(clock.unsimulatedTime / clock.physicsStep), 0.0f, 1.0f);
}

}
