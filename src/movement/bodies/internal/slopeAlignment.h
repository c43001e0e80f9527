#pragma once
#include "platform/gameplay.h"

/// The lean of a long body's mesh pivot on a slope, shared by the animal bodies.
namespace Torvane::SlopeAlignment {

/// Degrees from the body's up to the ground's normal: negative when the turn from one to the other goes against the
/// body's right axis. Within `minAngle` of flat it is 0, and it never exceeds `maxAngle`.
float tiltTowards(Vec3 up, Vec3 right, Vec3 normal, float maxAngle, float minAngle);

/// Turns the pivot a step toward the tilt about its local x axis; level and already within 2 degrees of it, it is left.
void tiltPivot(Transform& pivot, float tilt, float step);

}
