#pragma once

// Space is left-handed: x right, y up, z forward. Rotations are in degrees; a positive yaw turns right and a
// positive pitch looks down. See docs/math.md.

#include "platform/math/AnimationCurve.h"
#include "platform/math/Bounds.h"
#include "platform/math/Color.h"
#include "platform/math/Mat4.h"
#include "platform/math/Plane.h"
#include "platform/math/Quat.h"
#include "platform/math/Ray.h"
#include "platform/math/Rect.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"
#include "platform/math/Vec4.h"
#include "platform/math/scalar.h"
#include "platform/math/toText.h"
