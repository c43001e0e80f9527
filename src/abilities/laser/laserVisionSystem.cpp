#include "abilities/laser/laserVisionSystem.h"

#include "melee/slicing/sliceSystem.h"

namespace Torvane {

namespace {

/// The cut frame sits this far behind the hit point, so that its volume reaches into the surface.
constexpr float cutFrameSetBack = 1.5f;

}

void laserVisionSystem::setLaserVisionActiveState(bool state)
{
    if (!laserVisionEnabled) return;
    laserVisionActive = state;
    if (laserObject) laserObject->setActive(state);
    lastTimeSliceActive = 0;
    previousLaserPosition = Vec3::zero;
    // A hit point left from the last time it was on would be cut towards at once, from the world's origin.
    currentLaserPosition = Vec3::zero;
    if (state)
        eventOnLaserVisionEnabled();
    else
        eventOnLaserVisionDisabled();
}

void laserVisionSystem::onUpdate()
{
    if (!laserVisionActive || !sliceWithLaserEnabled) return;
    if (Time::now() > lastTimeSliceActive + sliceObjectsActiveRate &&
        Vec3::distance(previousLaserPosition, currentLaserPosition) > minLaserMovementToActivateSlice)
        cutAlongSweep();
    castBeam();
}

void laserVisionSystem::cutAlongSweep()
{
    if (cutParentRefence) {
        const Vec3 movement = currentLaserPosition - previousLaserPosition;
        const Vec3 forward = cutParentRefence->forward();
        const float angle = Vec3::signedAngle(cutParentRefence->right(), movement, forward);
        cutParentRefence->setEulerAngles(forward * angle);
        cutParentRefence->setLocalEulerAngles(Vec3(0, 0, cutParentRefence->localEulerAngles().z));
    }
    if (mainSliceSystem) {
        mainSliceSystem->setCustomCutTransformValues(cutOverlapBoxSize, cutPositionTransform, cutDirectionTransform,
                                                     planeDefiner1, planeDefiner2, planeDefiner3);
        mainSliceSystem->activateCutExternally();
    }
    lastTimeSliceActive = Time::now();
    previousLaserPosition = currentLaserPosition;
}

void laserVisionSystem::castBeam()
{
    if (!laserPositionTransform || !laserDirectionTransform) return;
    if (!Physics::raycast(laserPositionTransform->position(), laserDirectionTransform->forward(), hit,
                          laserRaycastDistance, mainLayermask))
        return;
    currentLaserPosition = hit.point;
    if (cutParentRefence) cutParentRefence->setPosition(hit.point - cutParentRefence->forward() * cutFrameSetBack);
    // Right after switching on, the first hit is where the sweep starts.
    if (previousLaserPosition == Vec3::zero) previousLaserPosition = hit.point;
}

}
