#pragma once
#include "ai/navigation/AINavMesh.h"

namespace Torvane {

class inputActionManager;
class vehicleHUDManager;
class AIPatrolSystem;

/// Drives a vehicle without a human driver. Instead of moving a body it turns its target into steering, throttle
/// and brakes, written into the vehicle's input as override values. In track mode it chases a target that a
/// waypoint tracker moves around a circuit; otherwise it follows the navigation path to the current target.
class vehicleAINavMesh : public AINavMesh {
public:
    enum class BrakeCondition { NeverBrake = 0, TargetDirectionDifference = 1, TargetDistance = 2 };

    // Settings
    bool vehicleAIActive = true;  ///< Track mode may run.
    bool useNavmeshActive = false;  ///< Patrol and follow on the navigation mesh, not only the circuit.
    bool autoBrakeOnRemoveTarget = false;
    float m_CautiousSpeedFactor = 0.05f;  ///< Share of `maxSpeed` driven at full caution.
    float m_CautiousMaxAngle = 50;  ///< Degrees at which caution is full.
    float m_CautiousMaxDistance = 100;  ///< A target nearer than this adds caution, full at 0.
    float m_CautiousAngularVelocityFactor = 30;  ///< Turns spin, in radians a second, into a caution angle.
    float m_SteerSensitivity = 0.05f;  ///< Steering for each degree of target angle.
    float m_AccelSensitivity = 0.04f;
    float m_BrakeSensitivity = 1;
    float m_LateralWanderDistance =
        3;  ///< Metres to either side of the path that the car wanders, and that it swerves to pass an obstacle.
    float m_LateralWanderSpeed = 0.1f;
    float m_AccelWanderAmount = 0.1f;
    float m_AccelWanderSpeed = 0.1f;
    BrakeCondition m_BrakeCondition = BrakeCondition::TargetDistance;
    bool m_StopWhenTargetReached = false;
    float m_ReachTargetThreshold = 2;
    float maxSpeed = 0;  ///< In miles an hour, the unit of `currentSpeed`.
    LayerMask obstacleInFrontLayermask;
    float obstacleInFrontRaycastDistance = 2;
    float obstacleInFrontRaycastOffset = 2;
    bool stopIfCertainObstacleLayerDetected = false;
    LayerMask layermaskToStopIfDetected;
    float capsuleCastRadiusToStopIfDetected = 0;
    float capsuleCastDistanceToStopIfDetected = 0;
    float reversingAccelereationDuration = 3;  ///< Longest reversing spell, seconds.
    float minWaitToActivateReversing = 2;
    bool showVehicleDebugPrint = false;

    // State
    Vec2 currentInputValues;  ///< Last (steer, throttle) written.
    bool driving = false;
    bool usingTrackActive = false;
    bool reversingActiveTemporaly = false;
    bool obstacleToStopDetected = false;
    Ref<inputActionManager> mainInputActionManager;
    Ref<Rigidbody> m_Rigidbody;
    Ref<Transform> m_Target;
    Ref<Transform> vehicleTransform;
    Ref<vehicleHUDManager> mainVehicleHudManager;
    Ref<AIPatrolSystem> AIPatrolManager;
    float m_RandomPerlin = 0;
    float m_AvoidOtherCarTime = 0;
    float m_AvoidOtherCarSlowdown = 0;
    float m_AvoidPathOffset = 0;
    float currentSpeed = 0;
    Vec3 currentVelocity;
    Vec2 moveInput;
    float cautiousnessRequired = 0;
    float spinningAngle = 0;
    float lastTimeReversingActive = 0;
    float lastTimeReversingDisabled = 0;
    float lastSteerDirection = 0;
    bool AIPatrolManagerLocated = false;
    std::string explanation =
        "Track mode drives toward a target that a waypoint tracker moves around a circuit. With useNavmeshActive the "
        "vehicle follows the navigation path to its target or patrol instead.";

    void updateAIControllerInputValues() override;
    void updateAICameraInputValues() override {}
    void setPatrolTarget(Ref<Transform> newTarget) override;
    void removeTarget() override;

    void SetTarget(Ref<Transform> target);
    void setDrivingState(bool state);
    void setUsingTrackActive(bool state) { usingTrackActive = state; }
    void setVehicleAIActiveState(bool state) { vehicleAIActive = state; }
    void setAutoBrakeOnRemoveTargetState(bool state) { autoBrakeOnRemoveTarget = state; }
    void setUsedByAIState(bool state);
    void setUsedByAIStateWithoutActivatingDrvingState(bool state);
    void enableOrDisableAIObject(bool state);
    void enableOrDisableAIObjectWithoutActivatingDrivingState(bool state);
    void enableOrDisablePatrolState(bool state);
    /// Clears a reversing spell and its times.
    void resetReversingState();

    /// The caution for a target `distance` away: 0 from `m_CautiousMaxDistance` on, 1 at 0.
    float distanceCaution(float distance) const;
    /// The speed to drive at for a caution from 0 to 1.
    float desiredSpeedFor(float caution) const;

protected:
    void onCreate() override;
    void startNavigation() override;
    void onPhysicsStep() override;
    void onCollisionStay(const Collision& collision) override;

private:
    void driveAlongTrack();
    float spinCaution();
    /// Steer and throttle toward the target for a desired speed, with wander and avoidance. `localAim` is the point
    /// steered at, in the vehicle's own space.
    Vec2 steerAndThrottle(float desiredSpeed, Vec3& localAim);
    void writeInput(Vec2 values, float footBrake, float handBrake, bool overrideState);
    void holdStill();
    bool obstacleInFront() const;
    bool obstacleToStop() const;
    void debugPrint(std::string_view message) const;
};

/// Gives an AI-driven vehicle a target to follow, or takes it away, on designer-wired events.
class remoteVehicleNavmeshOverride : public Component {
public:
    bool targetIsFriendly = false;
    bool targetIsObject = false;
    bool setAutoBrakeOnRemoveTargetState = false;
    bool autoBrakeOnRemoveTarget = false;
    Ref<vehicleAINavMesh> mainVehicleAINavMesh;
    Ref<Transform> targetTranform;  ///< Own transform when unset.

    void setVehicleNavMeshTargetPosition();
    void removeVehicleNavmeshTarget();
};

}
