#pragma once
#include "weapons/projectiles/projectileSystem.h"

namespace Torvane {

class ragdollActivator;

/// A spear that kills, pins its victim's ragdoll to itself and carries it on until a wall stops them.
class spearProjectile : public projectileSystem {
public:
    LayerMask layer;  ///< Walls that stop a carried body.
    float rayDistance = 1;
    float carryingRagdollSpeedMultiplier = 3;
    float maxProjectileSpeedClamp = 30;  ///< Longest move a step; 0: no limit.
    float delayToDropSpearIfNotSurfaceFound = 10;  ///< Seconds.
    bool useGeneralProbabilityToKillTargets = false;
    float generalProbabilityToKillTargets = 0;  ///< Percent.
    float extraDistanceRaycast = 5;

    // State
    bool surfaceFound = false;
    bool carryingRagdoll = false;
    Ref<ragdollActivator> currentRagdoll;
    Vec3 previousVelocity;
    Ref<Transform> currentRagdollRootMotion;
    bool firstSurfaceDetected = false;
    Vec3 surfacePoint;
    float lastTimeSpearCarryingRagdoll = 0;

    void checkObjectDetected(Ref<Collider> collider);
    /// One physics step of carrying the body.
    void updateSystem();
    void startUpdateCoroutine();
    void stopUpdateCoroutine();
    void resetProjectile() override;

private:
    Routine carryRagdoll();

    RoutineHandle updateCoroutine;
};

}
