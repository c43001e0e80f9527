/*
 * Computes steering, throttle and brake values for an AI vehicle and passes them to its input
 * manager. Two paths lead there: the physics step in track mode and updateAIControllerInputValues
 * in navigation mode, with usingTrackActive deciding which one runs. Both turn spin, distance or
 * heading into a caution from 0 to 1, lower the desired speed by it and share steerAndThrottle.
 * Navigation mode adds reversing away from obstacles, whose state lives in the reversing fields
 * between calls. Contact with another vehicle reaches both paths through the m_Avoid fields, and a
 * small remote component hands targets in from outside.
 */
#include "vehicles/ai/vehicleAINavMesh.h"

#include "ai/patrols/AIPatrolSystem.h"
#include "damage/applying/applyDamage.h"
#include "input/actions/inputActionManager.h"
#include "vehicles/manager/vehicleHUDManager.h"

namespace Torvane {

namespace {

float inverseLerp(float a, float b, float value)
{
    // The ends may be given in falling order, as distanceCaution does: from 100 to 0, a value of
    // 25 gives (25 - 100) / (0 - 100) = 0.75. Equal ends give 0 instead of a division by zero.
    return a == b ? 0 : Math::clamp01((value - a) / (b - a));
}

/// The angle between two vectors, 0 when either has no length.
float angleBetween(Vec3 a, Vec3 b)
{
    return a.length() * b.length() < 1e-15f ? 0 : Vec3::angle(a, b);
}

float fade(float t)
{
    // The slope of this curve is 0 at both 0 and 1, so neighbouring noise cells join without a
    // kink; 0.5 maps to 0.5.
    return t * t * t * (t * (t * 6 - 15) + 10);
}

float gradient(int hash, float x, float y)
{
    // The two lowest bits of the hash pick one of four diagonal directions; the result is the dot
    // product of that direction with the offset from the corner.
    switch (hash & 3) {
    case 0: return x + y;
    case 1: return -x + y;
    case 2: return x - y;
    default: return -x - y;
    }
}

int hashOf(int x, int y)
{
    // The arithmetic is unsigned because it is meant to overflow: unsigned values wrap, where
    // signed overflow would be undefined. Negative cells convert the same way.
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return int(h ^ (h >> 16));
}

/// Smooth noise in 0..1 that changes slowly with its inputs.
float perlinNoise(float x, float y)
{
    const int x0 = Math::floorToInt(x);
    const int y0 = Math::floorToInt(y);
    const float fx = x - x0;
    const float fy = y - y0;
    const float u = fade(fx);
    const float v = fade(fy);
    // Each corner gets the offset measured from itself. On a whole-numbered point that offset is
    // zero, so the noise there is 0.5, which steerAndThrottle turns into no sideways offset.
    const float a = gradient(hashOf(x0, y0), fx, fy);
    const float b = gradient(hashOf(x0 + 1, y0), fx - 1, fy);
    const float c = gradient(hashOf(x0, y0 + 1), fx, fy - 1);
    const float d = gradient(hashOf(x0 + 1, y0 + 1), fx - 1, fy - 1);
    const float value = Math::lerp(Math::lerp(a, b, u), Math::lerp(c, d, u), v);
    return Math::clamp01(value * 0.5f + 0.5f);
}

}

void vehicleAINavMesh::onCreate()
{
    // Picks this vehicle's own row of the noise, so that several vehicles are unlikely to wander
    // in step.
    m_RandomPerlin = Random::value() * 100;
    if (!m_Rigidbody) m_Rigidbody = getComponent<Rigidbody>();
    if (!vehicleTransform) vehicleTransform = transform();
    // Taken once at creation; enableOrDisablePatrolState does nothing while it is false.
    AIPatrolManagerLocated = static_cast<bool>(AIPatrolManager);
}

void vehicleAINavMesh::startNavigation()
{
    AINavMesh::startNavigation();
    if (object()->activeInHierarchy() && mainVehicleHudManager) mainVehicleHudManager->setUsedByAIState(true);
}

// Caution and speed

float vehicleAINavMesh::spinCaution()
{
    // Besides returning the caution this stores spinningAngle, which the direction-difference
    // brake condition reads afterwards. With the default settings a spin of 0.5 radians a second
    // counts as 15 degrees, a caution of 15 / 50 = 0.3.
    spinningAngle = m_Rigidbody ? m_Rigidbody->angularVelocity().length() * m_CautiousAngularVelocityFactor : 0;
    return inverseLerp(0, m_CautiousMaxAngle, spinningAngle);
}

float vehicleAINavMesh::distanceCaution(float distance) const
{
    return inverseLerp(m_CautiousMaxDistance, 0, distance);
}

float vehicleAINavMesh::desiredSpeedFor(float caution) const
{
    // With a maxSpeed of 100 and the default factor of 0.05, a caution of 0.5 gives 100 + 0.5 × (5
    // - 100) = 52.5.
    return maxSpeed + Math::max(caution, 0.0f) * (maxSpeed * m_CautiousSpeedFactor - maxSpeed);
}

Vec2 vehicleAINavMesh::steerAndThrottle(float desiredSpeed, Vec3& localAim)
{
    const float now = Time::now();
    float offset;
    // For as long as the avoidance lasts, a fixed sideways offset replaces the wander and the
    // desired speed is scaled down.
    if (now < m_AvoidOtherCarTime) {
        desiredSpeed *= m_AvoidOtherCarSlowdown;
        offset = m_AvoidPathOffset;
    } else {
        // Stretches the noise from 0..1 to -1..1, so the car drifts to both sides of the path.
        offset = (2 * perlinNoise(now * m_LateralWanderSpeed, m_RandomPerlin) - 1) * m_LateralWanderDistance;
    }
    const Vec3 aim = m_Target->position() + m_Target->right() * offset;

    // Slowing down reacts far more sharply than speeding up by default: 10 too fast gives full
    // braking, 10 too slow a throttle of 10 × 0.04 = 0.4.
    const float sensitivity = desiredSpeed < currentSpeed ? m_BrakeSensitivity : m_AccelSensitivity;
    // Scales the throttle by a slowly changing factor, between 0.9 and 1 with the default amount
    // of 0.1.
    const float wander =
        (1 - m_AccelWanderAmount) + perlinNoise(now * m_AccelWanderSpeed, m_RandomPerlin) * m_AccelWanderAmount;
    const float throttle = Math::clamp((desiredSpeed - currentSpeed) * sensitivity, -1.0f, 1.0f) * wander;

    localAim = vehicleTransform->inverseTransformPoint(aim);
    // The angle is taken in the vehicle's own space, so 0 is straight ahead and right is positive.
    // By default 10 degrees give half steering, and 20 or more give full steering.
    const float steer =
        Math::clamp(Math::atan2(localAim.x, localAim.z) * Math::radToDeg * m_SteerSensitivity, -1.0f, 1.0f) *
        (currentSpeed >= 0 ? 1.0f : -1.0f);
    return {steer, throttle};
}

void vehicleAINavMesh::writeInput(Vec2 values, float footBrake, float handBrake, bool overrideState)
{
    if (mainInputActionManager)
        mainInputActionManager->overrideInputValues(values, footBrake, handBrake, overrideState);
}

void vehicleAINavMesh::holdStill()
{
    currentInputValues = Vec2::zero;
    writeInput(Vec2::zero, -1, 1, true);
}

// Track mode

void vehicleAINavMesh::onPhysicsStep()
{
    if (vehicleAIActive && usingTrackActive) driveAlongTrack();
}

void vehicleAINavMesh::driveAlongTrack()
{
    if (!m_Rigidbody || !vehicleTransform) return;
    currentVelocity = m_Rigidbody->velocity();
    // Converts units a second to miles an hour, taking a unit as a metre, so that it compares with
    // maxSpeed: 10 becomes about 22.4.
    currentSpeed = currentVelocity.length() * 2.2369363f;

    if (!m_Target || !driving) {
        holdStill();
        return;
    }

    // The direction of travel counts once the car moves fast enough. Near standstill that
    // direction means little, so the nose stands in for it.
    const Vec3 forward = currentVelocity.length() > maxSpeed * 0.1f ? currentVelocity : vehicleTransform->forward();
    float desiredSpeed = maxSpeed;
    switch (m_BrakeCondition) {
    case BrakeCondition::NeverBrake: break;
    case BrakeCondition::TargetDirectionDifference: {
        const float angle = angleBetween(forward, m_Target->forward());
        // The spin of this step counts as much as the turn still to make.
        spinCaution();
        // The larger angle decides: a spin of 15 and a turn of 25 degrees give 25 / 50 = 0.5.
        const float caution =
            m_CautiousMaxAngle == 0 ? 0 : inverseLerp(0, m_CautiousMaxAngle, Math::max(spinningAngle, angle));
        cautiousnessRequired = caution;
        desiredSpeed = desiredSpeedFor(caution);
        break;
    }
    case BrakeCondition::TargetDistance: {
        const Vec3 move = AIMoveInput.moveInput;
        // On the navigation mesh the distance is the flat length of the move input; otherwise it
        // is the straight line to the target, height included.
        const float distance = useNavmeshActive ? Vec3(move.x, 0, move.z).length()
                                                : Vec3::distance(vehicleTransform->position(), m_Target->position());
        const float caution = Math::max(distanceCaution(distance), spinCaution());
        cautiousnessRequired = caution;
        desiredSpeed = desiredSpeedFor(caution);
        break;
    }
    }

    Vec3 localAim;
    const Vec2 values = steerAndThrottle(desiredSpeed, localAim);
    currentInputValues = values;
    // The throttle goes out a second time as the foot brake value, so a negative one reaches both.
    writeInput(values, values.y, 0, true);

    // Reached means the point steered at, wander and avoidance included, not the bare target.
    if (m_StopWhenTargetReached) {
        if (localAim.length() < m_ReachTargetThreshold) {
            // With driving cleared, the next physics step takes the holdStill branch above.
            driving = false;
            resetReversingState();
        }
    }
}

// Navigation mode

void vehicleAINavMesh::updateAIControllerInputValues()
{
    // Track mode writes the same input from the physics step, so this path has to keep out while
    // it is on.
    if (usingTrackActive || !vehicleTransform) return;
    if (!followingTarget) {
        holdStill();
        return;
    }

    const Vec3 move = AIMoveInput.moveInput;
    const Vec3 flatMove(move.x, 0, move.z);
    const float caution = Math::max(distanceCaution(flatMove.length()), spinCaution());
    cautiousnessRequired = caution;

    if (!m_Target) {
        Log::warning("WARNING: the AI driver of {} needs a target transform (m_Target) to steer toward.",
                     object()->name());
        holdStill();
        return;
    }
    // This moves m_Target itself, so whatever transform is assigned there is displaced on each
    // call. The vehicle's own position is the last resort when there is neither path nor target.
    if (pathCorners.size() > 1)
        m_Target->setPosition(pathCorners[1]);
    else if (pathCorners.size() == 1)
        m_Target->setPosition(pathCorners[0]);
    else if (currentTarget)
        m_Target->setPosition(currentTarget->position());
    else
        m_Target->setPosition(vehicleTransform->position());
    // A zero move has no direction to look along, so the former rotation stays. The rotation
    // matters because the sideways offset is laid along the target's right axis.
    if (flatMove.lengthSquared() > 1e-10f) m_Target->setRotation(Quat::lookRotation(flatMove));

    Vec3 localAim;
    Vec2 values = steerAndThrottle(desiredSpeedFor(caution), localAim);
    // These refer into values, so the changes below end up in what is written at the end.
    float& steer = values.x;
    float& throttle = values.y;
    float handBrake = 0;

    const float angle = Math::abs(angleBetween(desiredVelocity, vehicleTransform->forward()));
    const float now = Time::now();
    if (reversingActiveTemporaly) {
        // Backs out with the wheels turned against the steering that was in force when the spell
        // began. A value of 0 means that steering was too slight to save.
        if (lastSteerDirection != 0) steer = -lastSteerDirection;

        bool ending = false;
        if (now > lastTimeReversingActive + reversingAccelereationDuration) {
            debugPrint("disabling reversing direction after wait time");
            ending = true;
        } else if (angle < 45) {
            debugPrint("disabling reversing direction from right angle");
            ending = true;
        }
        // Also applies in the step that ends the spell; forward throttle returns with the next
        // call.
        throttle = -throttle;
        // Without a saved steering direction, the spell also ends after half a second if the
        // wanted direction lies almost straight behind, more than 170 degrees off.
        if (!ending && lastSteerDirection == 0 && Math::abs(angle - 180) < 10 && now > lastTimeReversingActive + 0.5f) {
            debugPrint("disabling reversing direction after movement in opposite direction");
            ending = true;
        }
        if (ending) {
            reversingActiveTemporaly = false;
            lastTimeReversingDisabled = now;
            lastSteerDirection = 0;
        }
    } else {
        // Zero stands for no earlier spell, so the first one needs no waiting time.
        const bool waited =
            lastTimeReversingDisabled == 0 || now > lastTimeReversingDisabled + minWaitToActivateReversing;
        const bool turnedAway = angle > 70 || (angle > 60 && currentVelocity.length() < 10);
        // The raycast comes last, so it is made only when the wait and the angle already allow
        // reversing. The throttle is not turned round until the next call.
        if (waited && turnedAway && obstacleInFront()) {
            reversingActiveTemporaly = true;
            lastTimeReversingActive = now;
            if (Math::abs(steer) > 0.1f) lastSteerDirection = steer;
            debugPrint("reversing direction from obstacle and direction too off");
        }
        // Sits in the branch that is not reversing, so an obstacle ahead does not stop a car that
        // is backing away from it.
        if (stopIfCertainObstacleLayerDetected) {
            obstacleToStopDetected = obstacleToStop();
            if (obstacleToStopDetected) {
                handBrake = 1;
                steer = 0;
                throttle = 0;
            }
        }
    }

    currentInputValues = values;
    writeInput(values, throttle, handBrake, true);
    if (mainVehicleHudManager) onGround = mainVehicleHudManager->isVehicleOnGround();
}

bool vehicleAINavMesh::obstacleInFront() const
{
    // With the default offset and distance of 2, the ray covers the stretch from 2 to 4 units
    // ahead of the vehicle's position.
    const Vec3 start = vehicleTransform->position() + vehicleTransform->forward() * obstacleInFrontRaycastOffset;
    return Physics::raycast(start, vehicleTransform->forward(), obstacleInFrontRaycastDistance,
                            obstacleInFrontLayermask);
}

bool vehicleAINavMesh::obstacleToStop() const
{
    const Vec3 forward = vehicleTransform->forward();
    const Vec3 start = vehicleTransform->position() + forward * obstacleInFrontRaycastOffset;
    const Vec3 end = start + forward * capsuleCastDistanceToStopIfDetected;
    // The cast distance is 0: the capsule already spans start to end, so this tests just the space
    // it fills.
    return !Physics::capsuleCastAll(start, end, capsuleCastRadiusToStopIfDetected, forward, 0,
                                    layermaskToStopIfDetected)
                .empty();
}

void vehicleAINavMesh::debugPrint(std::string_view message) const
{
    if (showVehicleDebugPrint) Log::info(message);
}

// Touching other vehicles

void vehicleAINavMesh::onCollisionStay(const Collision& collision)
{
    if (!collision.rigidbody || !vehicleTransform) return;
    const auto other = collision.object();
    if (!applyDamage::isVehicle(other)) return;
    const auto vehicle = applyDamage::getVehicle(other);
    const auto otherTransform = vehicle ? vehicle->transform() : other->transform();

    // Renewed on each step of contact, so the avoidance lasts until a second after the last touch.
    m_AvoidOtherCarTime = Time::now() + 1;
    const Vec3 toOther = otherTransform->position() - vehicleTransform->position();
    // Coinciding positions give no direction to measure and count as ahead. Only the car behind
    // slows to half speed; the one in front keeps its pace.
    const bool ahead = toOther.lengthSquared() < 1e-10f || Vec3::angle(vehicleTransform->forward(), toOther) < 90;
    m_AvoidOtherCarSlowdown = ahead ? 0.5f : 1;
    const Vec3 local = vehicleTransform->inverseTransformPoint(otherTransform->position());
    // The swerve goes away from the other vehicle: one on the right gives a negative offset, -3 by
    // default, which is to the left.
    m_AvoidPathOffset = m_LateralWanderDistance * (Math::atan2(local.x, local.z) >= 0 ? -1.0f : 1.0f);
}

// Operations

void vehicleAINavMesh::setPatrolTarget(Ref<Transform> newTarget)
{
    if (patrollingPaused) return;
    follow(newTarget);
    const bool isFriendly = false, isObject = true;
    setTargetType(isFriendly, isObject);
}

void vehicleAINavMesh::removeTarget()
{
    setTarget(nullptr);
    if (autoBrakeOnRemoveTarget && mainVehicleHudManager) mainVehicleHudManager->activateAutoBrakeOnGetOff();
}

void vehicleAINavMesh::resetReversingState()
{
    // With the end time back at 0, a new reversing spell may start without waiting.
    reversingActiveTemporaly = false;
    lastSteerDirection = 0;
    lastTimeReversingActive = 0;
    lastTimeReversingDisabled = 0;
}

void vehicleAINavMesh::SetTarget(Ref<Transform> target)
{
    // Leaves usingTrackActive alone; the driving flag raised here takes effect only in track mode.
    m_Target = target;
    resetReversingState();
    driving = true;
}

void vehicleAINavMesh::setDrivingState(bool state)
{
    resetReversingState();
    driving = state;
}

void vehicleAINavMesh::setUsedByAIState(bool state)
{
    if (mainVehicleHudManager) mainVehicleHudManager->setUsedByAIState(state);
}

void vehicleAINavMesh::setUsedByAIStateWithoutActivatingDrvingState(bool state)
{
    if (mainVehicleHudManager) mainVehicleHudManager->setUsedByAIStateWithoutActivatingDrvingState(state);
}

void vehicleAINavMesh::enableOrDisableAIObject(bool state)
{
    if (state) {
        if (object()->activeInHierarchy()) return;
        object()->setActive(true);
        pauseAI(false);
        setUsedByAIState(true);
        return;
    }
    // Switching off is refused while the current driver is an AI, so a vehicle in use keeps its
    // controller.
    if (mainVehicleHudManager && mainVehicleHudManager->currentDriverIsAI()) return;
    if (!object()->activeInHierarchy()) return;
    pauseAI(true);
    object()->setActive(false);
    setUsedByAIState(false);
    // The driving code writes with the override on; this last write passes it as off, together
    // with the braking values.
    writeInput(Vec2::zero, -1, 1, false);
}

void vehicleAINavMesh::enableOrDisableAIObjectWithoutActivatingDrivingState(bool state)
{
    if (state) {
        if (object()->activeInHierarchy()) return;
        object()->setActive(true);
        pauseAI(false);
        setUsedByAIStateWithoutActivatingDrvingState(true);
        return;
    }
    if (mainVehicleHudManager && mainVehicleHudManager->currentDriverIsAI()) return;
    if (!object()->activeInHierarchy()) return;
    pauseAI(true);
    object()->setActive(false);
    setUsedByAIStateWithoutActivatingDrvingState(false);
    writeInput(Vec2::zero, -1, 1, false);
}

void vehicleAINavMesh::enableOrDisablePatrolState(bool state)
{
    if (!AIPatrolManagerLocated || !AIPatrolManager) return;
    if (state) {
        if (AIPatrolManager->isPatrolPaused()) return;
        // Cleared before the patrol manager is called, because setPatrolTarget drops any target
        // while this is set.
        patrollingPaused = false;
        AIPatrolManager->setClosestWayPoint();
        AIPatrolManager->setReturningToPatrolState(true);
        const bool isFriendly = false, isObject = true;
        setTargetType(isFriendly, isObject);
        patrolling = false;
    } else {
        patrolling = false;
        patrollingPaused = true;
    }
}

// Remote override

void remoteVehicleNavmeshOverride::setVehicleNavMeshTargetPosition()
{
    if (!mainVehicleAINavMesh) {
        Log::warning("WARNING: assign the vehicle's AI driver to mainVehicleAINavMesh on {}.", object()->name());
        return;
    }
    const Ref<Transform> target = targetTranform ? targetTranform : transform();
    mainVehicleAINavMesh->follow(target);
    mainVehicleAINavMesh->setTargetType(targetIsFriendly, targetIsObject);
    if (setAutoBrakeOnRemoveTargetState) mainVehicleAINavMesh->setAutoBrakeOnRemoveTargetState(autoBrakeOnRemoveTarget);
}

void remoteVehicleNavmeshOverride::removeVehicleNavmeshTarget()
{
    if (!mainVehicleAINavMesh) {
        Log::warning("WARNING: assign the vehicle's AI driver to mainVehicleAINavMesh on {}.", object()->name());
        return;
    }
    // Has to come before removeTarget, which reads the flag to decide whether to brake.
    if (setAutoBrakeOnRemoveTargetState) mainVehicleAINavMesh->setAutoBrakeOnRemoveTargetState(autoBrakeOnRemoveTarget);
    mainVehicleAINavMesh->removeTarget();
}

}
