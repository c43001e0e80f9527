/*
 * Finds the other side's object, preferring its body's to its collider's; with neither, both
 * methods return null.
 */
#include "platform/physics/bodies/Collision.h"

#include "platform/physics/bodies/Rigidbody.h"

namespace Torvane {

Ref<SceneObject> Collision::object() const
{
    if (rigidbody) return rigidbody->object();
    return collider ? collider->object() : nullptr;
}

Ref<Transform> Collision::transform() const
{
    const Ref<SceneObject> other = object();
    return other ? other->transform() : nullptr;
}

}
