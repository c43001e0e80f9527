/*
 * Picks the transform that a hit stands for: the body's, else the collider's, else null after a
 * miss.
 */
#include "platform/physics/queries/RaycastHit.h"

#include "platform/physics/bodies/Rigidbody.h"
#include "platform/physics/colliders/Collider.h"

namespace Torvane {

Ref<Transform> RaycastHit::transform() const
{
    if (rigidbody) return rigidbody->transform();
    return collider ? collider->transform() : nullptr;
}

}
