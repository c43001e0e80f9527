/*
 * Settles on the first request which object others attach to, the named one or else its own;
 * assigning null clears the choice, and the next request falls back to its own object.
 */
#include "grab_gravity/gravity/parentAssignedSystem.h"

namespace Torvane {

Ref<SceneObject> parentAssignedSystem::getAssignedParent()
{
    if (!parentAssigned) assignParent(parentGameObject ? parentGameObject : object());
    return parentGameObject;
}

Ref<Transform> parentAssignedSystem::getAssignedParentTransform()
{
    const Ref<SceneObject> parent = getAssignedParent();
    return parent ? parent->transform() : nullptr;
}

void parentAssignedSystem::assignParent(Ref<SceneObject> newParent)
{
    parentGameObject = newParent;
    parentAssigned = static_cast<bool>(newParent);
}

}
