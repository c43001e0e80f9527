/*
 * Leads navigation along a route, one waypoint at a time. Picking the closest waypoint gives the
 * first target and marks the patrol as assigned, without which the frame update does nothing
 * further. Each frame then measures the distance to the current waypoint, an arrival starts a
 * wait, and the end of the wait chooses the next one. The patrol and waypoint indices hold the
 * place in the route, and currentWayPoint has to follow whenever they change.
 */
#include "ai/patrols/AIPatrolSystem.h"

#include "ai/navigation/AINavMesh.h"
#include "ai/patrols/AIWayPointPatrol.h"
#include "core/utilities/TVN_Utils.h"

namespace Torvane {

namespace {

/// Draws of a random index that must differ from the last one, before the last draw is kept anyway.
constexpr int maxRandomDraws = 101;

}

void AIPatrolSystem::onStart()
{
    // The character is settled first because the navigation is looked up on it.
    if (!AICharacter) AICharacter = transform();
    if (!mainAINavmesh && AICharacter) mainAINavmesh = AICharacter->getComponent<AINavMesh>();
    if (patrolPath) setClosestWayPoint();
}

bool AIPatrolSystem::navigationPatrolHalted() const
{
    // Without a navigation component the patrol never counts as halted.
    return mainAINavmesh && mainAINavmesh->patrollingPaused;
}

/// A route needs a patrol, and the current patrol a waypoint.
bool AIPatrolSystem::routeUsable() const
{
    if (!patrolPath || patrolPath->patrolList.empty()) return false;
    // All patrols are checked, since the choosers may step into another one and take an index from
    // its waypoints.
    for (const auto& patrol : patrolPath->patrolList)
        if (patrol->wayPoints.empty()) return false;
    return true;
}

void AIPatrolSystem::onUpdate()
{
    // A wait that ends now ends after this frame's check, as a routine resuming after the frame update would.
    const bool waitingAtPoint = settingNextPoint;
    if (settingNextPoint && Time::now() >= waitEndTime) finishWaitAtPoint();
    // With a wait of 0, an arrival in frame 1 gets its next waypoint in frame 2 and is measured
    // against it from frame 3.
    if (paused || !patrolAssigned || waitingAtPoint) return;

    if (AIIsDestroyed) {
        setEnabled(false);
        return;
    }
    if (navigationPatrolHalted()) return;
    if (!AICharacter) {
        AIIsDestroyed = true;
        // The loss is noted in this frame, and the next update that gets this far switches the
        // component off.
        return;
    }
    if (!currentWayPoint) return;

    distanceToPoint = TVN_Utils::distance(AICharacter->position(), currentWayPoint->position());
    if (distanceToPoint < minDistanceToNextPoint) {
        returningToPatrol = false;
        if (mainAINavmesh) mainAINavmesh->patrolSpeed = patrolSpeed;
        // The upper bound is excluded, so a value of 1 draws 0 or 1 and about half of the arrivals
        // go random. A value of 0 makes each arrival random.
        if (changeBetweenPointRandomly && Random::range(0, changeRandomlyProbability + 1) == 0)
            setNextRandomWaypoint();
        else
            setNextWaypoint();
    }

    // The timed change does not wait for an arrival: it breaks off the walk to the current
    // waypoint. In the frame of an arrival it replaces the wait just begun with one that chooses
    // at random.
    if (changeBetweenPointRandomly && useTimeToChangeBetweenPointRandomly && !useRandomTimeToChangePatrol &&
        Time::now() > lastTimeChanged + fixedTimeToChangeBetweenPatrols) {
        lastTimeChanged = Time::now();
        setNextRandomWaypoint();
    }
}

// Starts the patrol, or starts it again, from the waypoint nearest to the character. The search
// also sets both indices, so the walk continues from there. Nothing happens while paused, so a
// caller that resumes must clear the flag first.
void AIPatrolSystem::setClosestWayPoint()
{
    if (paused) return;
    if (!routeUsable()) {
        Log::warning("WARNING: the patrol of {} has no route, or a patrol of it has no waypoint", path());
        return;
    }
    if (!AICharacter) AICharacter = transform();

    patrolAssigned = true;
    currentWayPoint = closestWaypoint(AICharacter->position());
    setCurrentPatrolTarget(currentWayPoint);
    if (mainAINavmesh) mainAINavmesh->patrolSpeed = patrolSpeed;
}

void AIPatrolSystem::setReturningToPatrolState(bool state)
{
    returningToPatrol = true;
    // This speed lasts until a waypoint is reached or setClosestWayPoint runs, as both put
    // patrolSpeed back. Choose the waypoint first and call this afterwards.
    if (mainAINavmesh) mainAINavmesh->patrolSpeed = returnToPatrolSpeed;
}

void AIPatrolSystem::setCurrentPatrolTarget(Ref<Transform> newTarget)
{
    if (!mainAINavmesh) return;
    mainAINavmesh->setPatrolTarget(newTarget);
    mainAINavmesh->patrolling = true;
}

void AIPatrolSystem::setNextWaypoint()
{
    // A wait already running is dropped even when navigation is halted; in that case no new one
    // begins here.
    settingNextPoint = false;
    if (!navigationPatrolHalted()) startWaitAtPoint(false);
}

void AIPatrolSystem::setNextRandomWaypoint()
{
    settingNextPoint = false;
    if (!navigationPatrolHalted()) startWaitAtPoint(true);
}

/// The character stands at the waypoint; the next one is chosen once the wait is over, at the earliest in the next
/// frame.
void AIPatrolSystem::startWaitAtPoint(bool random)
{
    if (mainAINavmesh) mainAINavmesh->removeTarget();
    settingNextPoint = true;
    waitChoosesRandomly = random;
    const float waitTime = useGeneralWaitTime ? generalWaitTimeBetweenPoints
                           : patrolPath       ? patrolPath->waitTimeBetweenPoints
                                              : 0;
    // A negative wait time counts as none.
    waitEndTime = Time::now() + Math::max(waitTime, 0.0f);
}

void AIPatrolSystem::finishWaitAtPoint()
{
    // Tested again because the route or the halt may have changed during the wait. If either
    // stands in the way the old waypoint stays current, and a character still close to it starts a
    // new wait.
    if (!navigationPatrolHalted() && routeUsable()) {
        if (waitChoosesRandomly)
            chooseNextAtRandom();
        else
            chooseNextInOrder();
        currentWayPoint = patrolPath->patrolList[currentPatrolIndex]->wayPoints[currentWaypointIndex];
        setCurrentPatrolTarget(currentWayPoint);
    }
    settingNextPoint = false;
}

// Steps the indices by one in walking order. With patrols of 3 and 2 waypoints, patrol 0 index 2
// steps to 3, past the end, and becomes index 0 of patrol 1, or of patrol 0 when patrols are not
// taken in order.
void AIPatrolSystem::chooseNextInOrder()
{
    const auto& patrols = patrolPath->patrolList;
    // The list may have become shorter since the last choice.
    if (currentPatrolIndex >= patrols.size()) currentPatrolIndex = 0;

    if (!moveOnReversePatrolDirectionEnabled) {
        currentWaypointIndex++;
        if (currentWaypointIndex >= patrols[currentPatrolIndex]->wayPoints.size()) {
            currentWaypointIndex = 0;
            if (moveBetweenPatrolsInOrder) currentPatrolIndex = (currentPatrolIndex + 1) % patrols.size();
        }
        return;
    }

    currentWaypointIndex--;
    if (currentWaypointIndex < 0) {
        // The patrol changes before the index is taken, so that the index fits the new patrol.
        // Leaving index 0 for a patrol of 4 waypoints gives index 3.
        if (moveBetweenPatrolsInOrder) currentPatrolIndex = (currentPatrolIndex + 1) % patrols.size();
        currentWaypointIndex = patrols[currentPatrolIndex]->wayPoints.size() - 1;
    }
    // Catches an index left too high by waypoints removed in the meantime.
    currentWaypointIndex = Math::clamp(currentWaypointIndex, 0, patrols[currentPatrolIndex]->wayPoints.size() - 1);
}

// Draws again until the result differs from the last one. The limit on draws ends the loop where
// that cannot happen: with a single waypoint each draw is 0, and 0 is kept.
void AIPatrolSystem::chooseNextAtRandom()
{
    const auto& patrols = patrolPath->patrolList;
    if (patrols.size() >= 2) {
        const int previousPatrol = currentPatrolIndex;
        for (int draw = 0; draw < maxRandomDraws; draw++) {
            currentPatrolIndex = Random::range(0, patrols.size());
            if (currentPatrolIndex != previousPatrol) break;
        }
    }

    const int count = patrols[currentPatrolIndex]->wayPoints.size();
    // The index is compared even when the patrol has changed, so going from index 2 of one patrol
    // also avoids index 2 of the next.
    const int previousWaypoint = currentWaypointIndex;
    for (int draw = 0; draw < maxRandomDraws; draw++) {
        currentWaypointIndex = Random::range(0, count);
        if (currentWaypointIndex != previousWaypoint) break;
    }
}

// Besides returning the waypoint, this moves both indices to it, so it is no plain query. Empty
// entries are skipped and the first of two equally near waypoints wins. If no entry is filled the
// result is null and the indices stay as they were.
Ref<Transform> AIPatrolSystem::closestWaypoint(Vec3 currentPosition)
{
    float closestDistance = Math::infinity;
    closestWaypointTransform = nullptr;
    if (!patrolPath) return nullptr;

    for (int patrol = 0; patrol < patrolPath->patrolList.size(); patrol++) {
        const auto& points = patrolPath->patrolList[patrol]->wayPoints;
        for (int index = 0; index < points.size(); index++) {
            if (!points[index]) continue;
            const float distance = TVN_Utils::distance(currentPosition, points[index]->position());
            if (distance < closestDistance) {
                closestDistance = distance;
                closestWaypointTransform = points[index];
                currentPatrolIndex = patrol;
                currentWaypointIndex = index;
            }
        }
    }
    return closestWaypointTransform;
}

// Also takes navigation out of its patrolling state, which pauseOrPlayPatrol does not.
void AIPatrolSystem::pausePatrolStateOnAI()
{
    paused = true;
    if (mainAINavmesh) mainAINavmesh->patrolling = false;
}

void AIPatrolSystem::resumePatrolStateOnAI()
{
    // Has to be cleared first, or setClosestWayPoint would return at once. The walk resumes at the
    // waypoint nearest now, which need not be the one it was heading for.
    paused = false;
    setClosestWayPoint();
}

}
