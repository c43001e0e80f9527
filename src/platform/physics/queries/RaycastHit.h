#pragma once
#include "platform/core.h"

namespace Torvane {

class Collider;
class Rigidbody;

/// Where a ray or a cast shape met a collider. After a miss, everything is missing or zero.
struct RaycastHit {
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;  ///< The collider's body; missing for a static one.
    Vec3 point;  ///< On the collider's surface.
    Vec3 normal;
    float distance = 0;  ///< How far the ray or shape travelled.

    /// The body's transform when there is a body, otherwise the collider's.
    Ref<Transform> transform() const;
};

}
