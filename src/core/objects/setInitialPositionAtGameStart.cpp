/*
 * Works out one pose, from a transform or from the two offsets, and gives it to each listed object
 * that exists.
 */
#include "core/objects/setInitialPositionAtGameStart.h"

namespace Torvane {

namespace {

constexpr float surfaceClearance = 0.1f;

}

void setInitialPositionAtGameStart::onStart()
{
    if (!setInitialPositionEnabled) return;

    const bool custom = useCustomTransform && customTransform;
    Vec3 position = custom ? customTransform->position() : positionOffset;
    const Quat rotation = custom ? customTransform->rotation() : Quat::euler(rotationOffset);

    // A miss keeps the position as it was; ground hit at height 2 gives 2.1.
    RaycastHit hit;
    if (adjustObjectToSurface && Physics::raycast(position, Vec3::down, hit, Math::infinity, layerToPlaceElements))
        position = hit.point + Vec3::up * surfaceClearance;

    for (Ref<Transform> target : objectsToMoveList)
        if (target) target->setPose(position, rotation);
}

}
