#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Turns a body that a mode left leaning on a rope or a rail back upright against gravity, keeping its heading, over
/// about a second divided by `speed`. It gives up after two seconds; a speed of zero or less never turns it.
///
/// Like every glide of the body in these modes, it steps with the physics, where the transform of an interpolated body
/// is its simulated pose: written in a frame's update, the shown pose would be taken for the real one.
Routine turnUpright(Ref<Transform> body, Vec3 gravityNormal, float speed);

}
