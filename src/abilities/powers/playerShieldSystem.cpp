/*
 * Runs the shield in two modes that exclude each other: an ordinary one, held in shieldActive, and
 * a laser one, held in laserActive. Presses and shutdown go through setShieldState, which refuses
 * while the laser mode is on, whereas activateLaserForceField and deactivateLaserForceField switch
 * the shield object directly. Each updateAbilityState turns the shown shield, charges energy in
 * the ordinary mode and decides whether the character's own beam is visible. Projectiles held by
 * armorSurfaceManager are thrown to the aimed point, or destroyed on a change of state if that
 * setting is on.
 */
#include "abilities/powers/playerShieldSystem.h"

#include "abilities/laser/laserPlayer.h"
#include "abilities/playerAbilitiesSystem.h"
#include "abilities/powers/otherPowers.h"
#include "camera/rig/playerCamera.h"
#include "character/playerComponentsManager.h"
#include "weapons/projectiles/armor/armorSurfaceSystem.h"

namespace Torvane {

namespace {
// A slerp rate per second: a frame of 0.02 s covers 0.2 of the angle still left, so the turn slows
// as it nears the laser.
constexpr float turnToLaserSpeed = 10;
constexpr float beyondOwnBodyOffset = 0.2f;  ///< Where the aim ray starts again after meeting the character.
}

void playerShieldSystem::onStart()
{
    // What the designer left empty comes from the character's own rig.
    const auto components = getComponentInParent<playerComponentsManager>(Inactive::include);
    if (!components) return;
    if (!mainOtherPowers) mainOtherPowers = components->getOtherPowers();
    if (const auto camera = components->getPlayerCamera()) {
        if (!pivotCameraTransform) pivotCameraTransform = camera->getPivotCameraTransform();
        if (!playerCameraTransform) playerCameraTransform = camera->transform();
        if (!mainCameraTransform) mainCameraTransform = camera->getCameraTransform();
    }
}

bool playerShieldSystem::isShieldShown() const
{
    return shield && shield->activeSelf();
}

bool playerShieldSystem::isBusy() const
{
    return mainPlayerAbilitiesSystem && mainPlayerAbilitiesSystem->playerIsBusy();
}

void playerShieldSystem::updateAbilityState()
{
    if (isShieldShown() && currentLaser) {
        const auto shieldTransform = shield->transform();
        const Vec3 toLaser = currentLaser->transform()->position() - shieldTransform->position();
        // A shield exactly at the emitter's position has no direction to look in, so it keeps its
        // rotation.
        if (toLaser.lengthSquared() > 0)
            shieldTransform->setRotation(Quat::slerp(shieldTransform->rotation(), Quat::lookRotation(toLaser),
                                                     Time::delta() * turnToLaserSpeed));
    }

    // Runs after the turn towards the laser, so in the ordinary mode the camera's heading replaces
    // that turn.
    if (isShieldShown() && shieldActive && !laserActive) {
        // Pitched upward, the pivot leads; otherwise the rig's heading.
        if (pivotCameraTransform && pivotCameraTransform->localRotation().x < 0)
            shield->transform()->setRotation(pivotCameraTransform->rotation());
        else if (playerCameraTransform)
            shield->transform()->setRotation(playerCameraTransform->rotation());

        if (mainPlayerAbilitiesSystem && !mainPlayerAbilitiesSystem->checkAbilityUseEnergyInUpdate(
                                             useEnergyOnAbility, useEnergyWithRate, energyAmountUsed))
            deactivateAbility();
    }

    if (playerLaserGameObject)
        playerLaserGameObject->setActive(mainOtherPowers && mainOtherPowers->isAimingPower() && laserActive);
}

void playerShieldSystem::disableAbility()
{
    // Closed before shieldEnabled drops: setShieldState refuses once that flag is false, and
    // shieldActive would stay set.
    if (shieldActive) setShieldState(false);
    shieldEnabled = false;
    deactivateLaserForceField();
}

void playerShieldSystem::deactivateAbility()
{
    if (shieldActive) setShieldState(false);
    deactivateLaserForceField();
}

void playerShieldSystem::useAbilityPressDown()
{
    if (shieldActive && armorSurfaceManager && armorSurfaceManager->thereAreProjectilesStored() &&
        returnProjectilesDetectedEnabled) {
        returnEnemyProjectiles();
        // A press spent on stored projectiles ends here, so it does not also toggle the shield.
        return;
    }
    setActiveShieldState(!shieldActive);
    checkUseEventOnUseAbility();
}

void playerShieldSystem::setActiveShieldState(bool state)
{
    // The busy test sits here and not in setShieldState, so disableAbility and deactivateAbility
    // can still close the shield while the character is busy.
    if (isBusy()) return;
    setShieldState(state);
}

void playerShieldSystem::setShieldState(bool state)
{
    if (laserActive || !shieldEnabled) return;
    if (mainPlayerAbilitiesSystem && !mainPlayerAbilitiesSystem->canMove) return;

    shieldActive = state;
    if (shield) shield->setActive(state);
    checkIfDestroyProjectiles();
}

void playerShieldSystem::checkIfDestroyProjectiles()
{
    if (destroProjectilesStoredIfShieldDisabled && armorSurfaceManager)
        armorSurfaceManager->destroyProjetilesOnShield();
}

void playerShieldSystem::returnEnemyProjectiles()
{
    if (isBusy()) return;
    if (!isShieldShown() || !shieldActive || laserActive) return;
    if (!armorSurfaceManager || !armorSurfaceManager->thereAreProjectilesStored() || !mainCameraTransform) return;

    const Vec3 direction = mainCameraTransform->forward();
    RaycastHit hit;
    if (!Physics::raycast(mainCameraTransform->position(), direction, hit, Math::infinity, layerToDamage)) return;
    // The ray starts at the camera and may meet the character first. A hit 3 m away restarts it
    // 3.2 m along the same line; if nothing lies beyond, the projectiles stay stored.
    if (playerCollider && hit.collider == playerCollider) {
        const Vec3 beyond = hit.point + direction * beyondOwnBodyOffset;
        if (!Physics::raycast(beyond, direction, hit, Math::infinity, layerToDamage)) return;
    }
    armorSurfaceManager->throwProjectilesStored(hit.point);
}

void playerShieldSystem::activateLaserForceField(Vec3 position)
{
    if (!laserAbilityEnabled || !isCurrentAbility) return;

    shieldActive = false;
    laserActive = true;
    disableAbilityCurrentActiveFromPressState();
    if (shield) shield->setActive(true);
    laserPosition = position;
    // Beam details are passed only while the beam object is already active, which
    // updateAbilityState brings about once laserActive is set and a power is aimed.
    if (playerLaserGameObject && playerLaserGameObject->activeSelf() && laserPlayerManager)
        laserPlayerManager->setLaserInfo(static_cast<laserDevice::laserType>(lasertype), currentLaser, position);
    checkIfDestroyProjectiles();
}

void playerShieldSystem::deactivateLaserForceField()
{
    laserActive = false;
    if (shield) shield->setActive(false);
    if (playerLaserGameObject) playerLaserGameObject->setActive(false);
    if (laserPlayerManager) laserPlayerManager->removeLaserInfo();
}

void playerShieldSystem::setLaser(Ref<SceneObject> laserEmitter, int laserType)
{
    // activateLaserForceField hands both values to the beam, so they have to be set before that
    // call.
    currentLaser = laserEmitter;
    lasertype = laserType;
}

void playerShieldSystem::setLaserRefractionLimit(int value)
{
    // Stored one higher than given: 3 becomes 4.
    if (laserPlayerManager) laserPlayerManager->reflactionLimit = value + 1;
}

}
