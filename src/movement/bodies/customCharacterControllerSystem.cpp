/*
 * Each update passes the animator its parameters and then fits the mesh pivot to the ground below.
 * One downward ray gives both the tilt and the height, and the pivot eases towards them from its
 * resting local position.
 */
#include "movement/bodies/customCharacterControllerSystem.h"

#include "movement/bodies/internal/slopeAlignment.h"

namespace Torvane {

void customCharacterControllerSystem::setCharacterControllerActiveState(bool state)
{
    customCharacterControllerBase::setCharacterControllerActiveState(state);
    if (state) initializeValues();
}

void customCharacterControllerSystem::updateCharacterControllerState()
{
    updateAnimatorParameters();
    // A ragdoll or a body that may not move keeps its pivot as it is.
    if (canMove && !ragdollCurrentlyActive && rotateCharacterModelToSurfaceEnabled) alignPivotToSurface();
}

void customCharacterControllerSystem::alignPivotToSurface()
{
    // The probe starts a metre over the feet, so a hit at 1 m is level ground.
    constexpr float probeHeight = 1;

    if (!characterPivotTransform || !playerControllerTransform) return;
    const Transform& controller = *playerControllerTransform;
    const float deltaTime = Time::delta();

    float tilt = 0;
    targetPosition = originalCharacterPivotTransformPosition;
    surfaceFound = false;

    const Vec3 up = controller.up();
    if (Physics::raycast(controller.position() + up * probeHeight, -up, hit, characterRotationToSurfaceRaycastDistance,
                         surfaceRotationLayermask)) {
        currentSurfaceHitAngle = Vec3::angle(up, hit.normal);
        tilt = SlopeAlignment::tiltTowards(up, controller.right(), hit.normal, maxCharacterRotationToSurface, 0);
        surfaceFound = true;
        // A hit at 1.3 m lowers the goal by 0.3, and one at 0.8 m raises it by 0.2.
        targetPosition.y -= hit.distance - probeHeight;
    }

    if (Math::abs(tilt) < minSurfaceRotation) {
        tilt = 0;
        // Nearly flat ground also drops the height goal, so the pivot returns to its resting
        // position.
        surfaceFound = false;
    }

    Transform& pivot = *characterPivotTransform;
    SlopeAlignment::tiltPivot(pivot, tilt, deltaTime * characterRotationToSurfaceSpeed);

    const Vec3 goal = surfaceFound ? targetPosition : originalCharacterPivotTransformPosition;
    const float step = Math::clamp01(deltaTime * characterPositionAdjustmentToSurfaceSpeed);
    pivot.setLocalPosition(Vec3::lerp(pivot.localPosition(), goal, step));
}

}
