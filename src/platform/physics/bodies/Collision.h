#pragma once
#include "platform/physics/colliders/Collider.h"

namespace Torvane {

/// One place where two colliders touch.
struct ContactPoint {
    Vec3 point;
    Vec3 normal;  ///< Points away from the other collider.
    float separation = 0;  ///< Negative when they overlap.
    Ref<Collider> thisCollider;
    Ref<Collider> otherCollider;
};

/// Two solid colliders touching, as one of them sees it. It goes to the object of each collider's body, or to a static
/// collider's own object.
struct Collision {
    Ref<Collider> collider;  ///< The other side's.
    Ref<Rigidbody> rigidbody;  ///< The other side's; missing when that is static.
    Vec3 relativeVelocity;  ///< The other side's velocity less this side's, before they met.
    Vec3 impulse;  ///< What this side received in the step.
    List<ContactPoint> contacts;  ///< Empty only on exit.

    /// The other side: its body's object when it has a body, otherwise its collider's.
    Ref<SceneObject> object() const;
    Ref<Transform> transform() const;
};

}
