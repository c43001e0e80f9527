/*
 * Reparents each listed child that still exists, at start or on call, and does nothing while there
 * is no parent.
 */
#include "core/objects/setObjectParentSystem.h"

namespace Torvane {

void setObjectParentSystem::onStart()
{
    if (setParentOnStart) setObjectsParent();
}

void setObjectParentSystem::setObjectsParent()
{
    if (!parentTransform) return;

    for (Ref<Transform> child : childList) {
        if (!child) continue;
        child->setParent(parentTransform);
        if (resetChildLocalPosition) child->setLocalPosition(Vec3::zero);
    }
}

}
