#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Takes the arrows stuck in a character out again, the last one first, some time after the last hit.
class projectilesOnCharacterBodyManager : public Component {
public:
    float timeToRemoveProjectiles = 5;  ///< Seconds after the last hit.
    float waitTimeBetweenProjectileRemoving = 2;  ///< Seconds between the rest.
    List<Ref<SceneObject>> projectilesList;

    // State
    float currentRemoveProjectileWaitTime = 0;

    void addProjectileToCharacterBody(Ref<SceneObject> projectile);
    void activateProjectileRemove();
    void stopActivateProjectileRemoveCoroutine() { stopRoutine(removeCoroutine); }

private:
    Routine removeProjectilesInTime();

    RoutineHandle removeCoroutine;
};

}
