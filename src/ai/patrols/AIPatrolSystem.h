#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class AINavMesh;
class AIWayPointPatrol;

/// Walks one character along a route, handing its navigation one waypoint after another, waiting at each, in order,
/// in reverse or at random. The brain pauses it while it deals with enemies and sends it back afterwards.
class AIPatrolSystem : public Component {
public:
    bool paused = false;
    float minDistanceToNextPoint = 0.6f;  ///< A waypoint nearer than this is reached.
    float patrolSpeed = 0.2f;  ///< Navigation speed factor while patrolling.
    float returnToPatrolSpeed = 1;  ///< While walking back to the route.
    bool moveOnReversePatrolDirectionEnabled = false;
    bool useGeneralWaitTime = true;  ///< Off: the route's `waitTimeBetweenPoints`.
    float generalWaitTimeBetweenPoints = 0;  ///< Seconds at each point, with `useGeneralWaitTime`.
    bool moveBetweenPatrolsInOrder = true;  ///< Off: repeat the same patrol.
    bool changeBetweenPointRandomly = true;
    int changeRandomlyProbability = 1;  ///< The random choice is taken one time in (value + 1).
    bool useTimeToChangeBetweenPointRandomly = false;
    float fixedTimeToChangeBetweenPatrols = 0;
    bool useRandomTimeToChangePatrol = false;  ///< On: the timed random change does not run.
    Vec2 randomTimeLimits;
    Ref<AIWayPointPatrol> patrolPath;
    Ref<Transform> AICharacter;  ///< This object when unset.
    Ref<AINavMesh> mainAINavmesh;  ///< The one on `AICharacter` when unset.
    bool showGizmo = false;
    float gizmoRadius = 0.3f;

    // State
    bool patrolAssigned = false;
    Ref<Transform> currentWayPoint;
    int currentPatrolIndex = 0;
    int currentWaypointIndex = 0;
    Ref<Transform> closestWaypointTransform;
    float distanceToPoint = 0;
    bool returningToPatrol = false;
    bool settingNextPoint = false;
    float lastTimeChanged = 0;
    bool AIIsDestroyed = false;

    void setClosestWayPoint();
    void setReturningToPatrolState(bool state);
    void setCurrentPatrolTarget(Ref<Transform> newTarget);
    void setNextWaypoint();
    void setNextRandomWaypoint();
    Ref<Transform> closestWaypoint(Vec3 currentPosition);
    void pauseOrPlayPatrol(bool state) { paused = state; }
    bool isPatrolPaused() const { return paused; }
    void pausePatrolStateOnAI();
    void resumePatrolStateOnAI();

protected:
    void onStart() override;
    void onUpdate() override;

private:
    bool navigationPatrolHalted() const;
    bool routeUsable() const;
    void chooseNextInOrder();
    void chooseNextAtRandom();
    void startWaitAtPoint(bool random);
    void finishWaitAtPoint();
    /// The wait at a waypoint is timed in the frame update, so that walking a route allocates nothing.
    float waitEndTime = 0;
    bool waitChoosesRandomly = false;
};

}
