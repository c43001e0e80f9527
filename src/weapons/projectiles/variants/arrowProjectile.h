#pragma once
#include "weapons/bow/bowSystem.h"

namespace Torvane {

class projectileSystem;
class spawnObject;

/// Beside an arrow's projectile: its drop, its nose-down turn, its sticking, and what it does on each kind of
/// surface.
class arrowProjectile : public Component {
public:
    bool rotateArrowWithGravity = true;
    /// A second, times the arrow's sinking, the share of the way that it turns to point along its flight.
    float gravityForceRotationSpeed = 5;
    float extraRotationAmount = 0;
    Tag movingObjectsTag = "moving";
    bool useGravityOnArrow = true;
    float gravityForceDownAmount =
        5;  ///< Downward acceleration, m/s², without `useGravityOnArrow`; `setNewArrowDownForce` scales it.
    float adjustToSurfaceSpeed = 4;  ///< Seconds to settle into the surface.
    bool useEventOnArrowImpact = false;
    Event<> eventOnArrowImpact;
    Event<> eventToDropArrowPickupOnBounce;
    bool showDebugPrint = false;
    Ref<projectileSystem> mainProjectileSystem;
    Ref<Rigidbody> mainRigidbody;
    Ref<spawnObject> mainSpawnObject;  ///< Makes the arrow's pickup.

    // State
    Quat targetRotation;
    bool applyArrowForces = true;
    bool checkSurfaceTypeDetected = false;
    List<Shared<bowSystem::arrowSurfaceTypeInfo>> arrowSurfaceTypeInfoList;
    float currentArrowDownForce = 1;

    void checkObjectDetected(Ref<SceneObject> objectDetected);
    void setNewArrowDownForce(float value) { currentArrowDownForce = value; }
    void setArrowSurfaceTypeInfoList(const List<Shared<bowSystem::arrowSurfaceTypeInfo>>& list);
    void disableCheckSurfaceTypeDetected() { checkSurfaceTypeDetected = false; }
    void resetProjectile();
    void startAdjustCoroutine(Vec3 targetPosition);
    void stopAdjustCoroutine() { stopRoutine(adjustCoroutine); }

protected:
    void onEnable() override;
    void onPhysicsStep() override;

private:
    Routine adjustToSurface(Vec3 targetPosition);
    void bounceOnSurface(const bowSystem::arrowSurfaceTypeInfo& surface);

    RoutineHandle adjustCoroutine;
};

}
