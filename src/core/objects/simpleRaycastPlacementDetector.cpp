/*
 * Casts one ray per call and, on a hit, sets the object 0.1 off the surface along its normal. A
 * miss leaves the object where it was.
 */
#include "core/objects/simpleRaycastPlacementDetector.h"

namespace Torvane {

namespace {

constexpr float surfaceClearance = 0.1f;

}

void simpleRaycastPlacementDetector::activePlacement()
{
    if (!placementEnabled || !raycastDirection || !mainTransform) return;

    RaycastHit hit;
    if (Physics::raycast(raycastDirection->position(), raycastDirection->forward(), hit, raycastDistance,
                         raycastLayermask))
        mainTransform->setPose(hit.point + hit.normal * surfaceClearance, Quat::lookRotation(hit.normal));
}

}
