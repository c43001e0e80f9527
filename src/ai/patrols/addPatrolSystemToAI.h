#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class AIPatrolSystem;
class AIWayPointPatrol;

/// Design-time tool: gives a character a route and a patrol component.
class addPatrolSystemToAI : public Component {
public:
    bool useUniversalPatrolPrefab = true;  ///< The route template without a patrol component of its own.
    Ref<SceneObject> universalPatrolPrefab;
    Ref<SceneObject> patrolPrefab;  ///< A route template that carries its own patrol component.
    Ref<AIPatrolSystem> mainAIPatrolSystem;
    Ref<AIWayPointPatrol> mainAIWaypointPatrol;

    void addPatrolSystem();
    /// Links a route of the scene, or a new one from the universal template, to the character's patrol.
    void assignAIWaypointPatrol();
    void enableOrdisablePatrolOnAI(bool state);
};

}
