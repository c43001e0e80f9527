/*
 * Notes once, at start, whether there is a target, then copies its position and rotation, each if
 * enabled, whenever a derived class calls `updatePositionOnce`.
 */
#include "core/objects/objectFollower.h"

namespace Torvane {

void objectFollower::onStart()
{
    if (!mainTransform) mainTransform = transform();
    objectToFollowLocated = objectToFollow != nullptr;
    initialized = true;
}

void objectFollower::updatePositionOnce()
{
    if (!objectToFollow) return;
    if (!mainTransform) mainTransform = transform();

    if (followPosition) mainTransform->setPosition(objectToFollow->position());
    if (followRotation) mainTransform->setRotation(objectToFollow->rotation());
}

}
