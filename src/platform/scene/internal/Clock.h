#pragma once
#include "platform/standard.h"

namespace Torvane {

/// What `Time` reads. Sums are doubles, so that a long run does not lose its fractions.
struct Clock {
    /// A longer stall slows the game down instead of making it jump.
    static constexpr double longestFrame = 0.25;
    static constexpr int mostStepsPerFrame = 64;

    double gameTime = 0;
    double unscaledTime = 0;
    double realTime = 0;
    double sceneLoadTime = 0;
    double unsimulatedTime = 0;
    float delta = 0;
    float smoothDelta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    float physicsStep = 0.02f;
    std::optional<float> runningStep;
    int frame = 0;
    /// The app is in the background, a phone's while the user is elsewhere or a desktop's window without the focus:
    /// frames that still run pass no game or unscaled time, and simulate nothing. Real time goes on.
    bool inBackground = false;

    void beginFrame(double realSeconds);

    /// Takes one step's worth of the unsimulated time, if there is that much.
    std::optional<float> takePhysicsStep();

private:
    int stepsThisFrame_ = 0;
};

}
