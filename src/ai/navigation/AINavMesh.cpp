/*
 * Steers a computer-controlled character over a navigation mesh: an agent plans, and movement
 * requests drive the body. Each update picks a goal and a speed from the target and the mode,
 * refreshes the path, sends a request that fits the path's status and then looks for a link to
 * jump. Outside calls such as attack or partnerFound mainly set fields that the next update reads.
 * Path following, the partner side step, the distance queries and the drawn line share
 * pathCorners. startNavigation must run before the updates, since it fills AITransform.
 */
#include "ai/navigation/AINavMesh.h"
#include "ai/navigation/internal/navigationSteps.h"

#include "camera/rig/playerCamera.h"
#include "character/controller/playerController.h"
#include "core/events/remoteEventSystem.h"
#include "core/utilities/TVN_Utils.h"

namespace Torvane {

namespace {

/// Partial paths are followed until this near to their last corner.
constexpr float partialPathStopDistance = 2;
/// After landing, the agent takes over again only once the character has stood this long.
constexpr float jumpGroundTime = 0.6f;
/// Side step, and step forward, of the point that leaves room for a partner.
constexpr float partnerSideOffset = 3;
constexpr float partnerForwardOffset = 1.5f;
// The step aside ends once the character is this near to its marker.
constexpr float partnerMarkerReachedDistance = 0.3f;
/// How far round the end of a partial path a reachable point is looked for.
constexpr float closestPositionSearchRadius = 4;

const Color invalidPathColor{1, 0, 0, 1};
const Color partialPathColor{1, 0.92156863f, 0.015686275f, 1};

// Slows the approach in proportion to distance: 20 or more gives 1, 10 gives 0.5, and 2 or less
// gives 0.1, so the character still creeps forward at the end.
float speedByDistance(float distance)
{
    return Math::clamp(distance / 20, 0.1f, 1.0f);
}

}

// Start-up

void AINavMesh::onStart()
{
    // Room for the corners of a path across a level, so that the first chase costs no allocation in the middle of play.
    constexpr int expectedCorners = 32;
    currentNavMeshPath.corners.reserve(expectedCorners);
    pathCorners.reserve(expectedCorners);
    startNavigation();
}

void AINavMesh::startNavigation()
{
    if (!AIGameObject) AIGameObject = object();
    AITransform = AIGameObject->transform();
    if (!agent) agent = AIGameObject->getComponentInChildren<NavAgent>(Inactive::include);
    if (!playerControllerManager) playerControllerManager = AIGameObject->getComponent<playerController>();
    if (!playerCameraManager && playerControllerManager)
        playerCameraManager = playerControllerManager->getPlayerCameraManager();

    if (showPathRenderer) addPathLine();

    // These base values let setExtraMinDistanceState undo its extra distance.
    originalMinDistanceToFriend = minDistanceToFriend;
    originalMinDistanceToEnemy = minDistanceToEnemy;
    originalUseDynamicObstacleDetection = useDynamicObstacleDetection;
    originalAIWalkSpeed = walkSpeed;

    if (agent) agent->warp(AITransform->position());
}

// Target and mode

void AINavMesh::setTarget(Ref<Transform> newTarget)
{
    currentTarget = newTarget;
    // The wider restart distance earned at the previous target must not hold the character back
    // from the new one.
    rangeToTargetReached = false;
    if (showDebugPrint)
        Log::info("SETTING NEW TARGET ON AI NAVMESH {}", currentTarget ? currentTarget->name() : "target NULL");
}

void AINavMesh::setTargetType(bool isFriendly, bool isObject)
{
    targetIsFriendly = isFriendly;
    targetIsObject = isObject;
    // A friendly target clears all four mode flags, so follow or hide must be called after this
    // for its flag to last.
    if (targetIsFriendly) {
        const bool attacking = false, following = false, waiting = false, hiding = false;
        setCharacterStates(attacking, following, waiting, hiding);
    }
}

void AINavMesh::attack(Ref<Transform> newTarget)
{
    setTarget(newTarget);
    const bool attacking = true, following = false, waiting = false, hiding = false;
    setCharacterStates(attacking, following, waiting, hiding);
}

void AINavMesh::follow(Ref<Transform> newTarget)
{
    followingTarget = true;
    setTarget(newTarget);
    const bool attacking = false, following = true, waiting = false, hiding = false;
    setCharacterStates(attacking, following, waiting, hiding);
}

// The argument is ignored: waiting means having no target, which makes the update request zero
// movement.
void AINavMesh::wait(Ref<Transform>)
{
    removeTarget();
    const bool attacking = false, following = false, waiting = true, hiding = false;
    setCharacterStates(attacking, following, waiting, hiding);
}

void AINavMesh::hide(Ref<Transform> newTarget)
{
    setTarget(newTarget);
    const bool attacking = false, following = false, waiting = false, hiding = true;
    setCharacterStates(attacking, following, waiting, hiding);
}

void AINavMesh::setCharacterStates(bool attackValue, bool followValue, bool waitValue, bool hideValue)
{
    attacking = attackValue;
    following = followValue;
    waiting = waitValue;
    hiding = hideValue;
}

// Only names the target; the flight itself depends on runFromTarget, which chooseGoalAndSpeed
// reads.
void AINavMesh::avoidTarget(Ref<Transform> targetToAvoid)
{
    setTarget(targetToAvoid);
}

void AINavMesh::setPatrolTarget(Ref<Transform> newTarget)
{
    // A target that arrives while the patrol is paused is dropped, not kept for later.
    if (!patrollingPaused) setTarget(newTarget);
}

void AINavMesh::removeTarget()
{
    setTarget(nullptr);
}

// Distances and speed

void AINavMesh::setDistanceToEnemy(float newDistance)
{
    minDistanceToEnemy = newDistance;
    // The base changes too, so a later setExtraMinDistanceState works from the new distance.
    originalMinDistanceToEnemy = newDistance;
}

void AINavMesh::setExtraMinDistanceState(bool state, float extraDistance)
{
    // Adds to the base and not to the current value, so repeated calls do not pile up: base 3 with
    // extra 2 stays 5, and false returns it to 3.
    minDistanceToFriend = originalMinDistanceToFriend + (state ? extraDistance : 0);
    minDistanceToEnemy = originalMinDistanceToEnemy + (state ? extraDistance : 0);
}

void AINavMesh::enableCustomMinDistance(float newValue)
{
    useCustomMinDistance = true;
    customMinDistance = newValue;
}

void AINavMesh::enableCustomNavMeshSpeed(float newValue)
{
    useCustomNavMeshSpeed = true;
    customNavMeshSpeed = newValue;
}

void AINavMesh::resetCustomSpeedAndDistanceValues()
{
    useCustomNavMeshSpeed = false;
    useCustomMinDistance = false;
}

// The frame

void AINavMesh::onUpdate()
{
    if (navMeshPaused) {
        stopFollowing();
        return;
    }

    // Runs once, in the first update that is not paused, and replaces a target set before then. If
    // no player is found, the search is not repeated.
    if (!initialTargetChecked) {
        initialTargetChecked = true;
        if (setInitialTarget) {
            if (setMainPlayerAsTarget) {
                if (const auto player = TVN_Utils::findMainPlayerTransformOnScene()) setTarget(player);
            } else if (initialTargetTransform) {
                setTarget(initialTargetTransform);
            }
        }
    }

    // The time counts from take-off. Without it, the first frames of a jump, when the character
    // may still be on the ground, would pass for a landing; a jump at 10.0 s cannot end before
    // 10.6 s.
    if (onGround && lookingPathAfterJump && Time::now() > lastTimeJumpDetected + jumpGroundTime) {
        lookingPathAfterJump = false;
        jumpEnded();
    }

    // After a pause the agent stays stopped until the character is on the ground. No path work is
    // done meanwhile, nor in the frame that releases it.
    if (checkingToResumeNavmesh) {
        if (onGround) {
            if (agent) agent->setStopped(false);
            usingSamplePosition = false;
            checkingToResumeNavmesh = false;
        }
        return;
    }

    // While guiding, a target switched to something else, such as the partner, is put back to the
    // remembered destination, unless the character is attacking or going back for the partner.
    if (guidingPartnerActive && !returningToTargetToGuideActive && !attacking && (targetIsFriendly || targetIsObject) &&
        currentPositionTransformToGuide && currentPositionTransformToGuide != currentTarget)
        setTarget(currentPositionTransformToGuide);

    if (!currentTarget || !agent || !agent->enabled()) {
        const bool crouch = false, jump = false;
        moveNavMesh(Vec3::zero, crouch, jump);
        stopFollowing();
        return;
    }

    followingPartner = partnerLocated && partner && currentTarget == partner;
    currentPosition = AITransform->position();
    targetCurrentPosition = currentTarget->position();
    targetTransformUp = currentTarget->up();
    // Measured before leaveSpaceToPartner may swap the target position for its marker, so the stop
    // distance still refers to the real target.
    currentDistanceToTarget = TVN_Utils::distance(currentPosition, targetCurrentPosition);

    if (followingPartner && checkToLeaveSpaceToPartner) leaveSpaceToPartner();

    chooseGoalAndSpeed();

    // chooseGoalAndSpeed has already requested a standstill, so no path is needed.
    if (!followingTarget) {
        showPathLine(false);
        return;
    }

    // Enemies and objects are approached at full speed, which overrides the slowing by distance;
    // only patrols keep their own speed. The custom speed then overrides this, and a jump in
    // progress overrides both.
    if (!targetIsFriendly || targetIsObject) {
        if (!patrolling) navSpeed = 1;
    }
    if (useCustomNavMeshSpeed) navSpeed = customNavMeshSpeed;
    if (lookingPathAfterJump) {
        navSpeed = 1;
        currentTargetPosition = currentNavmeshOffLinkEndPos;
    }

    keepPathToDestination();

    followPathByStatus();
    // Comes after the walking request, so that a jump is the last request sent in the frame.
    checkOffMeshLink();

    if (showPathRenderer) updatePathLine();
}

void AINavMesh::stopFollowing()
{
    usingSamplePosition = false;
    // Called in every paused frame, but the flag limits the path reset to the first.
    if (followingTarget) {
        if (agent && agent->enabled()) agent->resetPath();
        followingTarget = false;
    }
    if (showPathRenderer) {
        if (!lineRenderer)
            addPathLine();
        else
            showPathLine(false);
    }
}

// Tries the modes in order of priority: patrol, flight, then approach, backing away or standing
// still. It leaves the goal, navSpeed and followingTarget for the rest of the update.
void AINavMesh::chooseGoalAndSpeed()
{
    const Vec3 raisedTarget = targetCurrentPosition + targetTransformUp * positionOffset;

    if (patrolling) {
        currentTargetPosition = raisedTarget;
        followingTarget = true;
        // A paused patrol keeps its goal and path; speed 0 scales the movement to nothing.
        navSpeed = patrollingPaused ? 0 : patrolSpeed;
        return;
    }

    if (runFromTarget) {
        // The flight point is measured from the character, so it moves ahead with it on each
        // update. With smoothing on, speed is full up to 20 from the target and 0.5 at 40.
        const Vec3 away = (currentPosition - targetCurrentPosition).normalized();
        currentTargetPosition = currentPosition + away * minDistanceToRunFromTarget;
        followingTarget = true;
        // A distance of 0 gives infinity, which the clamp turns into full speed.
        navSpeed = smoothSpeedWhenCloseToTarget ? Math::clamp(20 / currentDistanceToTarget, 0.1f, 1.0f) : 1;
        return;
    }

    // The object test comes first, so a target that is both object and friendly uses the object
    // distance.
    float stopDistance = targetIsObject     ? minDistanceToObjects
                         : targetIsFriendly ? minDistanceToFriend
                                            : minDistanceToEnemy;
    if (useCustomMinDistance) stopDistance = customMinDistance;
    // Holds for one pass only and must be requested again. With a stop distance of 6, a multiplier
    // of 0.5 and a clamp of 4, the result is max(3, 4) = 4.
    if (useHalfMinDistance) {
        stopDistance =
            Math::max(stopDistance * minDistanceToTargetNotVisibleMultiplier, minDistanceToTargetNotVisibleClamp);
        useHalfMinDistance = false;
    }
    currentMinDistance = stopDistance;
    // Two thresholds stop the character from starting and halting at the border: with distance 3
    // and offset 1 it stops at 3 and sets off again only beyond 4.
    const float threshold = currentMinDistance + (rangeToTargetReached ? currentDistanceToTargetOffset : 0);

    // Stepping aside has to move the character even when the partner is within the stop distance.
    if (currentDistanceToTarget > threshold || leavingSpaceToPartner) {
        moveToTargetActive = currentDistanceToTarget > threshold;
        currentTargetPosition = raisedTarget;
        navSpeed =
            (!smoothSpeedWhenCloseToTarget || leavingSpaceToPartner) ? 1 : speedByDistance(currentDistanceToTarget);
        followingTarget = true;
        rangeToTargetReached = false;
    } else if (currentDistanceToTarget < minDistanceToMoveBack) {
        // A target standing exactly on the character gives no direction to back away in: use the character's back.
        targetOffset = currentDistanceToTarget > 0 ? (currentPosition - targetCurrentPosition) / currentDistanceToTarget
                                                   : -AITransform->forward();
        navSpeed = speedByDistance(currentDistanceToTarget);
        // Aims one unit beyond the limit so that the character really gets clear of it: with a
        // limit of 2, the goal lies 3 from the raised target.
        currentTargetPosition = raisedTarget + targetOffset * (minDistanceToMoveBack + 1);
        followingTarget = true;
    } else {
        const bool crouch = false, jump = false;
        moveNavMesh(Vec3::zero, crouch, jump);
        followingTarget = false;
        usingSamplePosition = false;
        // An object is dropped on arrival, so it is approached once and not followed.
        if (targetIsObject) removeTarget();
        if (useMinDistanceOffsetItTargetReached) rangeToTargetReached = true;
    }
}

// Paths

Vec3 AINavMesh::placeAgentAtCharacter()
{
    const Vec3 position = AITransform->position();
    // An agent on an object of its own does not move with the body and must be brought along; one
    // on the character's object is already there.
    if (agent && agent->object() != AIGameObject) agent->transform()->setPosition(position);
    return position;
}

void AINavMesh::setAgentDestination(Vec3 targetPosition)
{
    // The agent gets a new destination only if the goal has moved far enough or the interval has
    // run out, which saves path requests for a nearly still target.
    if (TVN_Utils::distance(targetPosition, lastTargetPosition) <= maxDistanceToRecalculatePath &&
        Time::now() - lastTimeUpdateNavMeshPosition <= updateNavMeshPositionRate) {
        placeAgentAtCharacter();
        return;
    }

    // The first destination needs the agent to start from where the character stands now, which
    // may differ from its place at start-up.
    if (!warpPositionAssigned) {
        warpPositionAssigned = true;
        if (agent) agent->warp(AITransform->position());
    }
    lastTargetPosition = targetPosition;
    if (agent) agent->setDestination(targetPosition);
    lastTimeUpdateNavMeshPosition = Time::now();
    placeAgentAtCharacter();
}

bool AINavMesh::updateCurrentNavMeshPath(Vec3 targetPosition)
{
    return navigationSteps::keepOrRecalculatePath(*this, targetPosition);
}

void AINavMesh::keepPathToDestination()
{
    // While a substitute point is in use the real goal is held back, or the agent would be sent to
    // and fro between the two.
    if (!usingSamplePosition) {
        setAgentDestination(currentTargetPosition);
        currentDestinationPosition = currentTargetPosition;
    }

    const bool found = updateCurrentNavMeshPath(currentDestinationPosition);
    // canReachCurrentTarget comes from followPathByStatus in an earlier update, so a partial path
    // leads to the search for a substitute one update later.
    if (!found || !canReachCurrentTarget) tryToReachClosestPosition();

    if (usingSamplePosition) {
        setAgentDestination(lastPathTargetPosition);
        updateCurrentNavMeshPath(lastPathTargetPosition);
        // Gives up the substitute on reaching it, or when it lies too far from the present goal;
        // the next update then tries the real goal again.
        if ((agent && agent->remainingDistance() < 0.1f) ||
            TVN_Utils::distance(lastPathTargetPosition, currentTargetPosition) > maxDistanceToRecalculatePath)
            usingSamplePosition = false;
    }
}

void AINavMesh::tryToReachClosestPosition()
{
    if (currentNavMeshPathStatus == NavPathStatus::complete || !getClosestPositionIfTargetCantBeReached) {
        usingSamplePosition = false;
        return;
    }

    usingSamplePosition = true;
    const int count = pathCorners.size();
    // The search starts from the last corner but one, or from the destination itself when the path
    // has fewer than two corners.
    const Vec3 basePoint = count >= 2 ? pathCorners[count - 2] : currentDestinationPosition;
    const int areaMask = agent ? agent->areaMask : allNavAreas;
    // Finding the same point again changes nothing, so its path is not thrown away on each update.
    if (NavMesh::samplePosition(basePoint + Vec3::up, hit, closestPositionSearchRadius, areaMask) &&
        !(hit.position == samplePosition)) {
        samplePosition = hit.position;
        currentDestinationPosition = samplePosition;
        lastPathTargetPosition = samplePosition;
        // Minus infinity makes the last calculation older than any interval, so no time limit can
        // hold back the path to the new point.
        lastTimeCalculatePath = -Math::infinity;
        pathCorners.clear();
        updateCurrentNavMeshPath(samplePosition);
    }
    lastPathTargetPosition = samplePosition;
}

// Expects an enabled agent, which onUpdate has checked; the agent is used here without a further
// test.
void AINavMesh::followPathByStatus()
{
    const bool crouch = false, jump = false;
    switch (currentNavMeshPathStatus) {
    case NavPathStatus::invalid:
        // The controller keeps the last request.
        currentLineRendererColor = invalidPathColor;
        canReachCurrentTarget = false;
        break;
    case NavPathStatus::partial:
        currentLineRendererColor = partialPathColor;
        // The emptiness test must come first, as an empty list has no last corner.
        if (!pathCorners.empty() && TVN_Utils::distance(currentPosition, pathCorners.last()) > partialPathStopDistance)
            moveNavMesh(agent->desiredVelocity() * navSpeed, crouch, jump);
        else
            moveNavMesh(Vec3::zero, crouch, jump);
        canReachCurrentTarget = false;
        break;
    case NavPathStatus::complete:
        desiredVelocity = agent->desiredVelocity();
        moveNavMesh(desiredVelocity * navSpeed, crouch, jump);
        currentLineRendererColor = Color::white;
        canReachCurrentTarget = true;
        break;
    }
}

// Adds up the path from the character through the corners after the first, which is the path's
// start: 4 to corner 1 and 3 on to corner 2 give 7. Without a path the result is -100, so test for
// a negative value before comparing distances.
float AINavMesh::getRemainingDistanceToTarget()
{
    if (!followingTarget || pathCorners.size() < 2) return -100;

    float remaining = TVN_Utils::distance(AITransform->position(), pathCorners[1]);
    for (int i = 1; i + 1 < pathCorners.size(); i++)
        remaining += TVN_Utils::distance(pathCorners[i], pathCorners[i + 1]);
    return remaining;
}

Vec3 AINavMesh::getMovementDirection()
{
    if (pathCorners.empty()) return Vec3::zero;

    const Vec3 position = AITransform->position();
    // Reached corners are removed from the shared list, at most one per call, so the remaining
    // distance and the drawn line change too.
    if (TVN_Utils::distance(position, pathCorners[0]) < 0.1f) pathCorners.removeAt(0);
    if (pathCorners.empty()) return Vec3::zero;
    return (pathCorners[0] - position).normalized();
}

// Only releases a stopped agent; the path itself is refreshed by the update.
void AINavMesh::recalculatePath()
{
    if (agent && agent->enabled()) agent->setStopped(false);
}

// Jumps

void AINavMesh::checkOffMeshLink()
{
    // Testing lookingPathAfterJump keeps one link from starting a second jump while the first is
    // under way.
    if (!checkOffMeshLinkJumpsEnabled || !agent || lookingPathAfterJump || !agent->isOnOffMeshLink()) return;

    const OffMeshLinkData link = agent->currentOffMeshLink();
    currentNavmeshOffLinkEndPos = link.endPosition;
    const navigationSteps::LinkSize size = navigationSteps::measure(link);
    if (navigationSteps::jumpRefused(*this, size)) return;

    startJump(link.endPosition, size.length, adjustJumpPowerToDistance);
}

// Common start of link jumps and outside jumps. The landing point and lookingPathAfterJump make
// the following updates steer there at full speed until jumpEnded.
void AINavMesh::startJump(Vec3 landingPoint, float jumpLength, bool adjustPower)
{
    currentNavmeshOffLinkEndPos = landingPoint;
    lookingPathAfterJump = true;
    desiredVelocity = agent ? agent->desiredVelocity() : Vec3::zero;
    // The body crosses the link; the agent keeps steering at its far end meanwhile.
    if (agent) agent->autoTraverseOffMeshLink = false;
    if (adjustPower) setJumpPower(navigationSteps::jumpPowerFor(*this, jumpLength));
    const bool crouch = false, jump = true;
    moveNavMesh(desiredVelocity * navSpeed, crouch, jump);
    lastTimeJumpDetected = Time::now();
}

void AINavMesh::activateJumpExternally(float jumpDistance)
{
    if (lookingPathAfterJump || !onGround) return;

    const Vec3 landingPoint = currentTarget ? currentTarget->position() : lastTargetPosition;
    // A distance of 0 means that none is given, so the jump power stays as it is.
    startJump(landingPoint, jumpDistance, adjustJumpPowerToDistance && jumpDistance != 0);
}

void AINavMesh::setJumpPower(float newValue)
{
    if (playerControllerManager) playerControllerManager->setJumpPower(newValue);
}

void AINavMesh::setOriginalJumpPower()
{
    if (playerControllerManager) playerControllerManager->setOriginalJumpPower();
}

// Hands control back to the agent. It is enabled before the link is completed, and warped last, so
// that it ends up where the body really landed and not at the link's planned end.
void AINavMesh::jumpEnded()
{
    lookingPathAfterJump = false;
    if (agent) {
        agent->setEnabled(true);
        agent->completeOffMeshLink();
        agent->setStopped(false);
    }
    // A character that died in the air stays paused: only a revival resumes it.
    if (!AIDead) navMeshPaused = false;
    if (agent) {
        agent->warp(AITransform->position());
        placeAgentAtCharacter();
    }
}

// Look

void AINavMesh::lookAtTaget(bool state)
{
    // Requests to stop looking are ignored as well, including the one from pauseAI, so the input
    // keeps its last value.
    if (ignoreLookAtTargetDirection) return;
    if (showDebugPrint) Log::info("LOOK AT TARGET VALUE {}", toText(state));
    AIMoveInput.lookAtTarget = state;
}

void AINavMesh::setResetVerticalCameraRotationActiveState(bool state)
{
    if (playerCameraManager) playerCameraManager->resetVerticalCameraRotationActive = state;
}

void AINavMesh::updateAIControllerInputValues()
{
    if (playerControllerManager) playerControllerManager->Move(AIMoveInput);
}

void AINavMesh::updateAICameraInputValues()
{
    // Passes on a direction, not a point, whatever the field names suggest.
    if (playerCameraManager && rayCastPosition) playerCameraManager->navMeshCurrentLookPos = rayCastPosition->forward();
}

// Partner

void AINavMesh::partnerFound(Ref<Transform> currentPartner)
{
    partner = currentPartner;
    setTarget(partner);
    setPartnerFoundInfo(partner);
}

void AINavMesh::setPartnerFoundInfo(Ref<Transform> currentPartner)
{
    partner = currentPartner;
    patrolling = false;
    // Listeners run before partnerLocated is updated, but can already read the new partner.
    eventOnPartnerFound();
    if (addAIAsPlayerPartner && partner) {
        partnerRemoteEventSystem = partner->getComponent<remoteEventSystem>();
        if (partnerRemoteEventSystem)
            partnerRemoteEventSystem->callRemoteEventWithGameObject(addAIToFriendListManagerEventName, AIGameObject);
    }
    partnerLocated = static_cast<bool>(partner);
}

void AINavMesh::removePartner()
{
    if (!partner) return;

    // Must come before partner is cleared, because the removal message is sent through it.
    removeFromPartnerList();
    if (currentTarget == partner) setTarget(nullptr);
    partner = nullptr;
    followingPartner = false;
    partnerLocated = false;
    // Stepping aside ends with the partner: it would otherwise hold over whatever the character goes to next.
    leavingSpaceToPartner = false;
}

void AINavMesh::removeFromPartnerList()
{
    if (!addAIAsPlayerPartner || !partner) return;
    if (!partnerRemoteEventSystem) partnerRemoteEventSystem = partner->getComponent<remoteEventSystem>();
    if (partnerRemoteEventSystem)
        partnerRemoteEventSystem->callRemoteEventWithTransform(removeAIToFriendListManagerEventName, AITransform);
}

void AINavMesh::setGuidingPartnerActiveState(bool state)
{
    guidingPartnerActive = state;
    // Remembers the present target as the place to guide to. Without a target, an earlier
    // destination stays in force.
    if (state && currentTarget) currentPositionTransformToGuide = currentTarget;
    checkForPartnerToGuidDistance = false;
}

// Moves the character out of a close partner's way by putting a marker point in place of the
// target position, and so must run before chooseGoalAndSpeed reads that position.
void AINavMesh::leaveSpaceToPartner()
{
    if (!leavingSpaceToPartner && TVN_Utils::distance(currentPosition, partner->position()) < minDistanceWithPartner) {
        const float side = Random::range(0, 2) == 0 ? partnerSideOffset : -partnerSideOffset;
        const Vec3 ahead = partner->position() + partner->forward() * partnerForwardOffset;
        // The points lie 1.5 ahead of the partner and 3 to either side. The second is tried only
        // if no complete path leads to the first.
        if (!tryPartnerSidePoint(ahead + partner->right() * side)) tryPartnerSidePoint(ahead - partner->right() * side);
    }

    if (!leavingSpaceToPartner) return;

    targetCurrentPosition = temporalTargetPositionTransform->position();
    targetTransformUp = temporalTargetPositionTransform->up();
    // Ends the step aside when the partner has moved off or the marker is reached; the next update
    // aims at the partner again.
    if (TVN_Utils::distance(currentPosition, partner->position()) > maxDistanceToReturnWithPartner ||
        TVN_Utils::distance(currentPosition, targetCurrentPosition) < partnerMarkerReachedDistance)
        leavingSpaceToPartner = false;
}

// Tests the point by calculating a real path to it, which overwrites the shared corners and status
// even when the answer is false.
bool AINavMesh::tryPartnerSidePoint(Vec3 sidePoint)
{
    pathCorners.clear();
    updateCurrentNavMeshPath(sidePoint);
    if (!temporalTargetPositionTransform)
        temporalTargetPositionTransform = createObject("Temporal Target Position Transform")->transform();
    if (currentNavMeshPathStatus != NavPathStatus::complete) return false;

    temporalTargetPositionTransform->setPosition(sidePoint);
    leavingSpaceToPartner = true;
    return true;
}

// Pause and death

void AINavMesh::pauseAI(bool state)
{
    // Death blocks resuming but not pausing; setAIStateToAlive must come first, followed by a
    // separate resume.
    if (!state && AIDead) {
        Log::warning("WARNING: trying to resume a dead AI");
        return;
    }

    navMeshPaused = state;
    if (state) {
        if (agent && agent->enabled()) {
            // The fallback covers a pause that comes before startNavigation has set AITransform.
            // The warp and the stop precede the disabling, as they act on an enabled agent.
            agent->warp(AITransform ? AITransform->position() : transform()->position());
            agent->setStopped(true);
            agent->setEnabled(false);
        }
        lookAtTaget(false);
        const bool crouch = false, jump = false;
        // Without a zero request the controller would go on with the last movement.
        moveNavMesh(Vec3::zero, crouch, jump);
    } else if (agent && !agent->enabled()) {
        agent->setEnabled(true);
        // Resuming has two stages: this routine releases the agent after a short wait, and
        // onUpdate then holds everything until the character is on the ground.
        restart(resumeRoutine, resumeAfterPause());
    }

    if (state)
        eventToPauseAI();
    else
        eventToResumeAI();

    if (showPathRenderer) {
        if (!lineRenderer)
            addPathLine();
        else if (!state)
            showPathLine(true);
    }
    rangeToTargetReached = false;
}

Routine AINavMesh::resumeAfterPause()
{
    co_await Wait::seconds(0.0001f);
    // Checked again because a new pause during the wait may have disabled the agent.
    if (agent && agent->enabled()) agent->setStopped(false);
    checkingToResumeNavmesh = true;
}

void AINavMesh::setAIStateToDead()
{
    // Only marks the death and tells the listeners; stopping the movement is left to pauseAI.
    AIDead = true;
    eventOnDeath();
}

void AINavMesh::setAIStateToAlive()
{
    AIDead = false;
    eventOnAlive();
    // The body may have moved while the character was dead, so the agent is brought to it.
    if (agent && AITransform) agent->warp(AITransform->position());
}

// The path line, for diagnostics

void AINavMesh::addPathLine()
{
    const auto owner = AIGameObject ? AIGameObject : object();
    lineRenderer = owner->getComponent<LineRenderer>();
    // A line renderer already on the object keeps its own width and material; only a new one is
    // set up here.
    if (!lineRenderer) {
        lineRenderer = owner->addComponent<LineRenderer>();
        lineRenderer->setMaterial(Material::create(Shader::find("Sprites/Default")));
        lineRenderer->startWidth = 0.5f;
        lineRenderer->endWidth = 0.5f;
        lineRenderer->startColor = currentLineRendererColor;
        lineRenderer->endColor = currentLineRendererColor;
    }
    lineRendererAdded = true;
}

void AINavMesh::showPathLine(bool state)
{
    // Acts only on a change, since the update calls this in every frame.
    if (!lineRenderer || lineRendererActive == state) return;
    lineRendererActive = state;
    lineRenderer->setEnabled(state);
}

void AINavMesh::updatePathLine()
{
    // A missing line is created in this update and gets its corners in the next.
    if (!lineRenderer) {
        addPathLine();
        return;
    }
    showPathLine(true);
    lineRenderer->startColor = currentLineRendererColor;
    lineRenderer->endColor = currentLineRendererColor;
    lineRenderer->positions = pathCorners;
}

}
