/*
 * Steers an AI character when it is not fighting: it picks random ground points to walk to,
 * follows a partner on foot or into a vehicle, and goes back to a patrol or a set position
 * afterwards. The check methods are polled; they read flags, timers and the navigation manager's
 * state, then act or return, so progress is spread over many calls. Movement is requested by
 * giving AINavMeshManager a target and a target type. Wandering gives way to a spotted target and
 * to a partner, and finding a partner also clears wanderEnabled. Boarding pauses the AI, and
 * getting off unpauses it before the vehicle state is cleared.
 */
#include "ai/behavior/AIBehaviorInfo.h"
#include "ai/brain/findObjectivesSystem.h"
#include "ai/navigation/AINavMesh.h"
#include "ai/patrols/AIPatrolSystem.h"
#include "character/controller/playerController.h"
#include "devices/interaction/usingDevicesSystem.h"
#include "vehicles/manager/vehicleHUDManager.h"
#include "vehicles/seats/TVNSimpleRiderSystem.h"

namespace Torvane {

namespace {

// Upper limit on random points tested in one call, shared by the wander and random walk searches,
// so a character with no reachable ground nearby cannot loop forever.
constexpr int pointTries = 100;
constexpr float groundRayHeight = 2;  // Points are found by a ray from this far above them.
constexpr float pointLift = 0.3f;  // Target points sit this far off the ground, along its normal.

// An empty or reversed range gives its x instead of a random number: (5, 5) gives 5 and (8, 3)
// gives 8, while (3, 8) gives something between the two.
float randomIn(Vec2 range)
{
    return range.x >= range.y ? range.x : Random::range(range.x, range.y);
}

// The point falls anywhere inside the disc, not on its rim, so radius is the largest possible
// distance: with radius 10, a circle value of (0.3, 0.4) gives (3, 0, 4), which is 5 away.
Vec3 horizontalOffset(float radius)
{
    const Vec2 circle = Random::insideUnitCircle();
    return Vec3(circle.x, 0, circle.y) * radius;
}

}

// Alternates between two phases, told apart by waitingToCalculateNextWanderPosition. While it is
// false, the character may still be walking; once followingTarget drops, a random delay starts.
// While it is true, the delay runs out and a new point is chosen, which sets the flag back to
// false.
void findObjectivesSystem::checkWanderState()
{
    if (!wanderEnabled) return;

    // A spotted target only suspends wandering: wanderEnabled stays set, so the cycle starts again
    // with a fresh delay once onSpotted is false.
    if (onSpotted) {
        if (wanderStateActive) disableWanderValues();
        return;
    }

    // Unlike a spotted target, a partner switches wandering off for good. It comes back only when
    // wanderEnabled is set again, as checkPartnerRemovalRules can do after its delay.
    if (partnerFound) {
        if (wanderStateActive) disableWanderValues();
        wanderEnabled = false;
        return;
    }

    if (!waitingToCalculateNextWanderPosition) {
        if (AINavMeshManager->followingTarget) return;
        lastTimeWanderPositionCalculated = Time::now();
        currentWaitTimeToCalculateNextWanderPosition = randomIn(delaySecondsToWanderToRandomPositionRange);
        waitingToCalculateNextWanderPosition = true;
        wanderStateActive = true;
        // This flag is set only when a wander point has been handed to navigation, so the very
        // first delay, or one that follows a failed search, raises no arrival events.
        if (checkingIfWanderPositionReached) {
            checkingIfWanderPositionReached = false;
            if (useEventOnWanderPositionReached) eventOnWanderPositionReached();
            if (useEventsOnWanderingInfoListOnPositionReached) {
                // The search runs until an entry has been found once; after that the cached entry
                // is used and setWanderingInfoState is what replaces it. With several current
                // entries, the last one in the list wins.
                if (!wanderingInfoAssigned) {
                    for (const Shared<wanderingInfo>& entry : wanderingInfoList)
                        if (entry && entry->isCurrentState) {
                            currentWanderingInfo = entry;
                            wanderingInfoAssigned = true;
                        }
                }
                if (wanderingInfoAssigned && currentWanderingInfo) currentWanderingInfo->eventOnWanderPositionReached();
            }
        }
        return;
    }

    if (Time::now() < lastTimeWanderPositionCalculated + currentWaitTimeToCalculateNextWanderPosition) return;

    // A character placed at the scene root has no parent to wander around: it wanders around where it started.
    const Vec3 initialPosition = AIParent ? AIParent->position() : startPosition;
    for (int attempt = 0; attempt < pointTries; attempt++) {
        Vec3 offset = horizontalOffset(randomIn(wanderPositionRange));
        Vec3 point;
        // With the limit on, points are spread around the initial position and a long offset is
        // shortened while keeping its direction: 12 with a limit of 10 becomes 10. With it off,
        // points are spread around the character, so it can drift away step by step.
        if (useMaxDistanceToWanderFromInitialPosition) {
            if (offset.length() > maxDistanceToWanderFromInitialPosition)
                offset = offset.normalized() * maxDistanceToWanderFromInitialPosition;
            point = initialPosition + offset;
        } else {
            point = AITransform->position() + offset;
        }
        if (locked2_5dModeActive) point = clampPositionTo2_5dMode(point);

        if (wanderAlwaysFartherFromInitialPosition &&
            Vec3::distance(AITransform->position(), initialPosition) < lastWanderPositionDistance)
            continue;

        RaycastHit ground;
        if (!Physics::raycast(point + Vec3::up * groundRayHeight, Vec3::down, ground, longDistance,
                              layerMaskToRaycastToWander))
            continue;
        if (ground.rigidbody) {
            // The second ray starts on the loose body's top and would meet it there again: what it looks for is
            // the ground below the body.
            Physics::raycastAll(ground.point, Vec3::down, wanderGroundHits, longDistance, layerMaskToRaycastToWander);
            // Takes the first listed hit that does not belong to the same body; static ground has
            // no rigidbody and so qualifies. If there is none, the hit on the body itself is kept.
            for (const RaycastHit& below : wanderGroundHits)
                if (below.rigidbody != ground.rigidbody) {
                    ground = below;
                    break;
                }
        }
        // A point counts only if navigation accepts a path to it; otherwise the next random point
        // is tried.
        if (!AINavMeshManager->updateCurrentNavMeshPath(ground.point)) continue;

        waitingToCalculateNextWanderPosition = false;
        lastWanderPositionDistance = Vec3::distance(ground.point, initialPosition);
        // This one transform is moved and reused as the target, here and in
        // setRandomWalkPositionState, so a new point from either replaces the previous one. On
        // flat ground at height 1 it ends up at 1.3.
        emptyTargetPositionTransform->setPosition(ground.point + ground.normal * pointLift);
        AINavMeshManager->setTarget(emptyTargetPositionTransform);
        const bool isFriendly = false, isObject = true;
        AINavMeshManager->setTargetType(isFriendly, isObject);
        AINavMeshManager->patrolling = false;
        // The else branch matters as well: it clears a custom speed that may still be active from
        // before.
        if (useCustomMovementSpeedOnWonder)
            AINavMeshManager->enableCustomNavMeshSpeed(
                useRandomMovementSpeedOnWander ? randomIn(randomRangeMovementSpeedOnWander) : movementSpeedOnWander);
        else
            AINavMeshManager->disableCustomNavMeshSpeed();
        checkingIfWanderPositionReached = true;
        return;
    }
    // All tries failed. Going back to the first phase makes the next search wait for a new delay
    // instead of casting another hundred rays on the very next call.
    waitingToCalculateNextWanderPosition = false;
}

// Resets the cycle without raising the arrival events, since the point was not reached.
// wanderEnabled is left alone, so callers decide whether wandering may start again.
void findObjectivesSystem::disableWanderValues()
{
    waitingToCalculateNextWanderPosition = false;
    checkingIfWanderPositionReached = false;
    wanderStateActive = false;
    lastTimeWanderPositionCalculated = Time::now();
    if (useCustomMovementSpeedOnWonder && AINavMeshManager) AINavMeshManager->disableCustomNavMeshSpeed();
}

// Wandering stays enabled, so the next checkWanderState can start a new delay. The event is raised
// even if no wander cycle was active at the time.
void findObjectivesSystem::checkIfInterruptWanderState()
{
    if (!wanderEnabled) return;
    if (wanderStateActive) disableWanderValues();
    if (useEventsOnInterruptWanderState) eventsOnInterruptWanderState();
}

void findObjectivesSystem::disableWanderState()
{
    if (!wanderEnabled) return;
    // Must come before wanderEnabled is cleared, because checkIfInterruptWanderState returns at
    // once when it is false and the reset and event would be lost.
    checkIfInterruptWanderState();
    wanderEnabled = false;
}

void findObjectivesSystem::setWanderStatePaused(bool state)
{
    wanderStatePaused = state;
    Log::info("{}", state ? "True" : "False");
}

// Rewrites isCurrentState on every non-null entry, so the earlier state loses its flag in the same
// pass. If several entries share the name, the last one becomes currentWanderingInfo.
void findObjectivesSystem::setWanderingInfoState(std::string nameToSearch)
{
    for (const Shared<wanderingInfo>& entry : wanderingInfoList) {
        if (!entry) continue;
        entry->isCurrentState = entry->Name == nameToSearch;
        if (entry->isCurrentState) {
            currentWanderingInfo = entry;
            wanderingInfoAssigned = true;
        }
    }
}

// A radius of 0 ends the random walk and, if a target is still spotted, makes it the navigation
// target again. Another radius looks for a point to step to; if no try succeeds, the current
// target is left as it was.
void findObjectivesSystem::setRandomWalkPositionState(float newRandomWalkRadius)
{
    randomWalkPositionActive = newRandomWalkRadius != 0;
    AINavMeshManager->calculateMoveValueWithDirectionToTargetActive = randomWalkPositionActive;

    if (newRandomWalkRadius == 0) {
        if (onSpotted && targetToAttack) AINavMeshManager->setTarget(targetToAttack->transform());
        return;
    }

    for (int attempt = 0; attempt < pointTries; attempt++) {
        Vec3 point = AITransform->position() + horizontalOffset(newRandomWalkRadius);
        if (locked2_5dModeActive) point = clampPositionTo2_5dMode(point);

        const Vec3 direction = point + Vec3::up * groundRayHeight - AITransform->position();
        // Rejects points in front of the character, so it steps sideways or backwards. Facing (0,
        // 0, 1), an offset of (3, 0, -2) gives -2 and is kept, while (0, 0, 2) gives 2 and is
        // skipped.
        if (direction.lengthSquared() > 0 && Vec3::dot(direction, AITransform->forward()) > 0) continue;

        RaycastHit ground;
        if (!Physics::raycast(point + Vec3::up * groundRayHeight, Vec3::down, ground, longDistance,
                              layerMaskToRaycastToWander))
            continue;
        if (!AINavMeshManager->updateCurrentNavMeshPath(ground.point)) continue;

        emptyTargetPositionTransform->setPosition(ground.point + ground.normal * pointLift);
        AINavMeshManager->setTarget(emptyTargetPositionTransform);
        return;
    }
}

// newPartner must not be null, as it is used unchecked. With a target spotted, the partner is only
// registered with navigation and the target type is not changed; otherwise the partner becomes a
// friendly target at once. A partner without a playerController is still followed, but
// checkPartnerState then does nothing.
void findObjectivesSystem::partnerFoundOnTrigger(Ref<SceneObject> newPartner)
{
    if (!onSpotted && useEventOnPartnerFound) eventOnPartnerFound();
    partner = newPartner;
    playerControllerPartner = newPartner->getComponent<playerController>();
    if (onSpotted) {
        AINavMeshManager->setPartnerFoundInfo(partner->transform());
    } else {
        AINavMeshManager->partnerFound(partner->transform());
        const bool isFriendly = true, isObject = false;
        AINavMeshManager->setTargetType(isFriendly, isObject);
    }
    partnerFound = true;
    // Starts the time that checkPartnerRemovalRules measures: with a delay of 30, a partner found
    // at 100 is removed at the first check after 130.
    lastTimePartnerFound = Time::now();
}

// followPartnerOnTrigger stays set after this call; removeCurrentPartner clears it together with
// the partner, whereas removePartner leaves it as it is.
void findObjectivesSystem::addPlayerAsPartner(Ref<SceneObject> objectToCheck)
{
    followPartnerOnTrigger = true;
    checkObject(objectToCheck);
}

void findObjectivesSystem::removeCurrentPartner()
{
    followPartnerOnTrigger = false;
    removePartner();
}

void findObjectivesSystem::removePartner()
{
    partnerFound = false;
    if (AINavMeshManager) AINavMeshManager->removePartner();
    partner = nullptr;
    playerControllerPartner = nullptr;
    lastTimePartnerFound = 0;
}

void findObjectivesSystem::setFollowPartnerOnTriggerState(bool state)
{
    followPartnerOnTrigger = state;
    Log::info("followPartnerOnTrigger {}", toText(state));
}

void findObjectivesSystem::setIgnoreAttackTargetsIfFollowingPartnerState(bool state)
{
    ignoreAttackTargetsIfFollowingPartner = state;
    if (!state) resetAITargets();
}

void findObjectivesSystem::checkPartnerRemovalRules()
{
    if (!partnerFound || !partner) return;
    // Despite its name, minDistanceToRemovePartner is the greatest distance tolerated: with 20, a
    // partner 21 away is dropped. The return keeps the delay rule from handling the same partner
    // again.
    if (removePartnerIfTooFarFromAI &&
        Vec3::distance(partner->transform()->position(), AITransform->position()) > minDistanceToRemovePartner) {
        removePartner();
        checkIfResumeAfterRemovingPartner();
        return;
    }
    if (removePartnerAfterDelay && Time::now() > lastTimePartnerFound + delayToRemoveCurrentPartner) {
        removePartner();
        checkIfResumeAfterRemovingPartner();
        if (originalWanderEnabled) wanderEnabled = true;
    }
}

// Mirrors the partner's vehicle use. With ignoreCheckPartnerOnVehicle the character stays on foot
// and just keeps a larger distance; otherwise it boards when the partner drives and gets off when
// the partner does. A dead partner is removed first, so nothing below acts on it.
void findObjectivesSystem::checkPartnerState()
{
    if (!partnerFound || !playerControllerPartner || !AINavMeshManager) return;

    if (removePartnerIfDead && playerControllerPartner->isDead) {
        removePartner();
        return;
    }
    if (AINavMeshManager->isCharacterWaiting()) return;

    const bool partnerDriving = playerControllerPartner->driving;
    // Keeps this object and the navigation manager on the same extra distance, and returns the hub
    // so the caller can also ask whether the vehicle is full.
    const auto applyVehicleDistance = [&](Ref<SceneObject> vehicle) {
        const auto hub = vehicle ? vehicle->getComponent<vehicleHUDManager>() : nullptr;
        if (!hub) return Ref<vehicleHUDManager>();
        setExtraMinDistanceState(true, hub->vehicleRadius);
        AINavMeshManager->setExtraMinDistanceState(true, hub->vehicleRadius);
        return hub;
    };

    if (ignoreCheckPartnerOnVehicle) {
        if (partnerDriving) {
            if (!followingPartnerDrivingOnFoot) {
                currentVehicle = playerControllerPartner->currentVehicle;
                applyVehicleDistance(currentVehicle);
                followingPartnerDrivingOnFoot = true;
            } else if (AINavMeshManager->isCharacterAttacking()) {
                removeStateOnVehicle();
            }
        } else if (followingPartnerDrivingOnFoot) {
            removeStateOnVehicle();
        }
        return;
    }

    // Runs on each check while the partner is on foot; getOffFromVehicle returns at once unless
    // the character is aboard.
    if (!partnerDriving) {
        getOffFromVehicle();
        return;
    }

    if (characterOnVehicle || AINavMeshManager->isCharacterAttacking()) {
        if (AINavMeshManager->isCharacterAttacking()) getOffFromVehicle();
        return;
    }

    if (!currentVehicle) currentVehicle = playerControllerPartner->currentVehicle;
    // A vehicle without a hub keeps no distance and tells no fullness, but it can still be boarded.
    bool full = false;
    if (const Ref<vehicleHUDManager> hub = applyVehicleDistance(currentVehicle)) {
        addNotEnemey(partner);
        full = hub->isVehicleFull();
    }
    // Boarding waits until the character has stopped following, so this line may be reached on
    // many checks first. Once aboard, characterOnVehicle ends the method earlier.
    if (!AINavMeshManager->followingTarget && !full) getOnVehicle(currentVehicle);
}

// If a condition fails, characterOnVehicle stays false and a later check can try again. The AI is
// paused for the whole ride, until getOffFromVehicle unpauses it. Boarding goes through the
// devices system, so the vehicle is added to its list before being used.
void findObjectivesSystem::getOnVehicle(Ref<SceneObject> vehicle)
{
    if (!vehicle || !playerControllerManager || !playerControllerManager->canGetOnVehicles || !usingDevicesManager)
        return;
    characterOnVehicle = true;
    AINavMeshManager->pauseAI(true);
    usingDevicesManager->addDeviceToList(vehicle);
    const bool activeDevicesIcons = false, checkForCameraDistance = false;
    usingDevicesManager->getclosestDevice(activeDevicesIcons, checkForCameraDistance);
    usingDevicesManager->setCurrentVehicle(vehicle);
    usingDevicesManager->useCurrentDevice(vehicle);
}

// Boards a given vehicle without needing a partner. The extra distance comes from the hub, else
// from a TVNSimpleRiderSystem in the children, else it is 0. Only a hub can report the vehicle
// full, and then the distance is still applied but boarding is skipped.
void findObjectivesSystem::setAICharacterOnVehicle(Ref<SceneObject> newVehicle)
{
    if (characterOnVehicle || !newVehicle) return;
    currentVehicle = newVehicle;
    float extraDistance = 0;
    bool full = false;
    if (const auto hub = newVehicle->getComponent<vehicleHUDManager>()) {
        extraDistance = hub->vehicleRadius;
        full = hub->isVehicleFull();
    } else if (const auto rider = newVehicle->getComponentInChildren<TVNSimpleRiderSystem>()) {
        extraDistance = rider->vehicleRadius;
    }
    setExtraMinDistanceState(true, extraDistance);
    AINavMeshManager->setExtraMinDistanceState(true, extraDistance);
    if (!full) getOnVehicle(newVehicle);
}

// Undoes getOnVehicle: the device is used again to leave, then the AI is unpaused. The state is
// cleared last, because characterOnVehicle is what lets this method run.
void findObjectivesSystem::getOffFromVehicle()
{
    if (!characterOnVehicle) return;
    if (playerControllerManager && playerControllerManager->canGetOnVehicles && usingDevicesManager) {
        usingDevicesManager->useDevice();
        AINavMeshManager->pauseAI(false);
    }
    removeStateOnVehicle();
}

// Clears bookkeeping and the extra distance only. It neither leaves the vehicle nor unpauses the
// AI, so a character that is aboard has to go through getOffFromVehicle.
void findObjectivesSystem::removeStateOnVehicle()
{
    currentVehicle = nullptr;
    characterOnVehicle = false;
    followingPartnerDrivingOnFoot = false;
    setExtraMinDistanceState(false, 0);
    if (AINavMeshManager) AINavMeshManager->setExtraMinDistanceState(false, 0);
}

void findObjectivesSystem::takeObject(Ref<SceneObject> newObject)
{
    if (!usingDevicesManager || !newObject) return;
    usingDevicesManager->addDeviceToList(newObject);
    const bool activeDevicesIcons = false, checkForCameraDistance = false;
    usingDevicesManager->getclosestDevice(activeDevicesIcons, checkForCameraDistance);
    usingDevicesManager->useCurrentDevice(newObject);
}

void findObjectivesSystem::dropWeapon()
{
    if (!currentAIBehaviorAssigned || !currentAIBehavior || AIPaused) return;
    // Refreshes the carrying state first, since the next line decides from it.
    currentAIBehavior->updateIfCarryingWeapon();
    if (currentAIBehavior->carryingWeapon()) currentAIBehavior->dropWeapon();
}

// A null position changes nothing, so callers can pass an unset one. Arrival is detected later by
// checkReturnToPositionComplete, which acts only if adjustRotation was true.
void findObjectivesSystem::startReturnToPosition(Ref<Transform> position, bool adjustRotation)
{
    if (!position) return;
    AINavMeshManager->setTarget(position);
    const bool isFriendly = false, isObject = true;
    AINavMeshManager->setTargetType(isFriendly, isObject);
    currentPositionToReturn = position;
    returningToPositionActive = true;
    adjustRotationOnReturnToPositionActive = adjustRotation;
}

void findObjectivesSystem::checkIfResumeAfterCheckingNoise()
{
    // The partner comes first. Patrol resumes only without a partner, with an unpaused patrol and
    // with wandering disabled.
    if (partnerFound && partner) {
        AINavMeshManager->setTarget(partner->transform());
        AINavMeshManager->patrolling = false;
        const bool isFriendly = true, isObject = false;
        AINavMeshManager->setTargetType(isFriendly, isObject);
    } else if (AIPatrolManagerLocated && AIPatrolManager && !AIPatrolManager->paused && !wanderEnabled) {
        AINavMeshManager->patrollingPaused = false;
        AIPatrolManager->setClosestWayPoint();
        AINavMeshManager->patrolling = true;
        AIPatrolManager->setReturningToPatrolState(true);
    }
    removeStateIcon();
    checkingNoiseActive = false;
    if (returnToPositionWhenNoiseChecked && !partnerFound)
        startReturnToPosition(positionToReturnAfterNoiseChecked, adjustPlayerRotationAfterNoiseChecked);
}

// Patrol takes precedence over the return position, and a paused patrol ends the method without
// using that position. Call it after removePartner, as checkPartnerRemovalRules does.
void findObjectivesSystem::checkIfResumeAfterRemovingPartner()
{
    if (AIPatrolManagerLocated && AIPatrolManager && !wanderEnabled) {
        if (AIPatrolManager->paused) return;
        AINavMeshManager->patrollingPaused = false;
        AIPatrolManager->setClosestWayPoint();
        AINavMeshManager->patrolling = true;
        AIPatrolManager->setReturningToPatrolState(true);
        const bool isFriendly = false, isObject = true;
        AINavMeshManager->setTargetType(isFriendly, isObject);
    } else if (returnToPositionWhenPartnerRemoved) {
        startReturnToPosition(positionToReturnAfterPartnerRemoved, adjustPlayerRotationAfterPlayerRemoved);
    }
}

void findObjectivesSystem::checkIfResumeAfterNoEnemiesFound()
{
    if (!returnToPositionAfterNoEnemiesFound) return;
    startReturnToPosition(positionToReturnAfterNoEnemiesFound, adjustPlayerRotationAfterNoEnemiesFound);
    checkIfReturnCompleteActive = false;
}

void findObjectivesSystem::checkReturnToPositionComplete()
{
    if (!adjustRotationOnReturnToPositionActive || !returningToPositionActive) return;
    // The character has arrived only when it follows nothing and has no target left to reach.
    if (AINavMeshManager->followingTarget || AINavMeshManager->anyTargetToReach()) return;
    if (playerControllerManager && currentPositionToReturn)
        playerControllerManager->rotateCharacterTowardDirection(currentPositionToReturn, 6, 0.05f, 1);
    // Cleared even if no rotation could be made, so the turn is requested once per return and not
    // on every later check.
    returningToPositionActive = false;
}

}
