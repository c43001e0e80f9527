#pragma once
#include "platform/standard.h"

/// The world's clocks, in seconds. All of them follow the frame lengths that the world is stepped by, so a headless
/// run repeats exactly.
namespace Torvane::Time {

/// Game time since the world began. It follows the time scale, and is constant within a frame.
float now();
float sinceSceneLoad();

/// Game time of this frame: 0 at time scale 0, and the step length inside a physics step.
float delta();
float smoothDelta();

float unscaledNow();
float unscaledDelta();

/// Unscaled, and counting long stalls in full.
float realNow();

int frameCount();

float scale();
void setScale(float scale);

/// Game time of one physics step. At 0 no step runs.
float physicsStep();
void setPhysicsStep(float seconds);
bool inPhysicsStep();

/// How far game time has run past the last physics step, in steps: 0 to 1.
float physicsStepFraction();

}
