/*
 * Keeps caught projectiles in a list until a throw or a destroy call empties it, and switches the
 * surface on or off, at once or through one delayed routine. projectileSystem::checkSurface asks
 * isArmorEnabled, freezes the shot and then calls addProjectile; both throw methods pass the
 * entries to returnBullet, which frees them with armorOwner as their new owner. Entries can turn
 * null while they wait, so the loops test each one.
 */
#include "weapons/projectiles/armor/armorSurfaceSystem.h"

#include "weapons/projectiles/projectileSystem.h"

namespace Torvane {

void armorSurfaceSystem::onStart()
{
    if (!armorOwner) armorOwner = object();
}

void armorSurfaceSystem::addProjectile(Ref<projectileSystem> projectile)
{
    if (!projectilesStored.contains(projectile)) projectilesStored.add(projectile);
    // Comes after the storing, so that a listener which throws the list at once sends this
    // projectile too.
    if (returnProjectilesOnContact) eventToReturnProjectilesOnContact();
}

void armorSurfaceSystem::throwProjectilesStored(Vec3 targetPosition)
{
    // returnBullet takes the opposite flag, hence the negation. With
    // throwProjectilesToPreviousOwnerEnabled on, targetPosition counts just for projectiles
    // without an owner.
    for (const auto& projectile : projectilesStored)
        if (projectile) projectile->returnBullet(targetPosition, armorOwner, !throwProjectilesToPreviousOwnerEnabled);
    projectilesStored.clear();
}

void armorSurfaceSystem::throwProjectilesStoredCheckingDirection(Ref<Transform> playerTransform,
                                                                 Ref<Transform> cameraTransform)
{
    if (projectilesStored.empty()) return;
    if (useEventOnDeflectProjectilesActivated) eventOnDeflectProjectilesActivated();

    const Vec3 playerPosition = playerTransform->position();
    const Vec3 forward = playerTransform->forward();
    const Vec3 up = playerTransform->up();
    const Vec3 pointAhead = playerPosition + up + forward;

    for (const auto& projectile : projectilesStored) {
        if (!projectile) continue;

        // This runs from the projectile to the player, so a shot held straight ahead at the same
        // height measures 180 degrees, not 0. With a minimum of 90 it goes to pointAhead instead
        // of its shooter.
        const Vec3 toPlayer = (playerPosition - projectile->transform()->position()).normalized();
        float angle = Vec3::angle(forward, toPlayer);
        if (Vec3::dot(up, Vec3::cross(forward, toPlayer)) < 0) angle = -angle;
        const bool ignorePreviousOwner =
            useMinAngleToReturnProjectileToOwner && Math::abs(angle) > minAngleToReturnProjectileToOwner;

        if (useNewDamageLayerOnReturnProjectiles) projectile->setTargetToDamageLayer(newDamageLayerOnReturnProjectiles);
        if (setUseCustomIgnoreTagsOnReturnProjectilesState)
            projectile->setUseCustomIgnoreTags(useCustomIgnoreTagsOnReturnProjectilesState,
                                               customTagsToIgnoreOnReturnProjectilesList);
        projectile->returnBullet(pointAhead, armorOwner, ignorePreviousOwner);
    }
    projectilesStored.clear();
}

void armorSurfaceSystem::destroyProjetilesOnShield()
{
    for (const auto& projectile : projectilesStored)
        if (projectile) projectile->destroyProjectile();
    projectilesStored.clear();
}

void armorSurfaceSystem::setArmorActiveState(bool state)
{
    armorActive = state;
    // Without this, a pending changeStateAfterDelay would later overwrite the state just set.
    stopSetEnableArmorSurfaceStateWithDurationCoroutine();
}

void armorSurfaceSystem::stopSetEnableArmorSurfaceStateWithDurationCoroutine()
{
    stopRoutine(changeStateCoroutine);
    // A stopped routine does not reach its own reset of the flag.
    changeArmorStateActive = false;
}

void armorSurfaceSystem::setEnableArmorSurfaceStateWithDuration(float delay, bool stateBefore, bool stateAfter)
{
    stopSetEnableArmorSurfaceStateWithDurationCoroutine();
    // The pending change is already cancelled here, so on an inactive object armorActive just
    // stays as it is.
    if (!object()->activeInHierarchy()) return;
    changeStateCoroutine = startRoutine(changeStateAfterDelay(delay, stateBefore, stateAfter));
}

Routine armorSurfaceSystem::changeStateAfterDelay(float delay, bool stateBefore, bool stateAfter)
{
    armorActive = stateBefore;
    changeArmorStateActive = true;
    co_await Wait::seconds(delay);
    armorActive = stateAfter;
    changeArmorStateActive = false;
}

void armorSurfaceSystem::setTriggerScaleValues(Vec3 center, Vec3 size)
{
    if (!mainCollider) mainCollider = getComponent<BoxCollider>();
    if (!mainCollider) return;
    mainCollider->setCenter(center);
    mainCollider->setSize(size);
}

}
