/*
 * Each added projectile restarts one routine, which waits the long delay once and then destroys
 * entries from the end of the list, with the shorter delay between them.
 */
#include "weapons/projectiles/aids/projectilesOnCharacterBodyManager.h"

namespace Torvane {

void projectilesOnCharacterBodyManager::addProjectileToCharacterBody(Ref<SceneObject> projectile)
{
    if (!projectilesList.contains(projectile)) projectilesList.add(projectile);
    currentRemoveProjectileWaitTime = timeToRemoveProjectiles;
    activateProjectileRemove();
}

void projectilesOnCharacterBodyManager::activateProjectileRemove()
{
    restart(removeCoroutine, removeProjectilesInTime());
}

Routine projectilesOnCharacterBodyManager::removeProjectilesInTime()
{
    while (!projectilesList.empty()) {
        co_await Wait::seconds(currentRemoveProjectileWaitTime);
        // The list is public and may have been emptied during the wait; without this check the
        // index below would be -1.
        if (projectilesList.empty()) co_return;

        const int last = projectilesList.size() - 1;
        if (const auto projectile = projectilesList[last]) destroy(projectile);
        projectilesList.removeAt(last);
        currentRemoveProjectileWaitTime = waitTimeBetweenProjectileRemoving;
    }
}

}
