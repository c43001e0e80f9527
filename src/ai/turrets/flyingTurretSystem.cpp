/*
 * Creates a following turret the first time its state is set, then shows or hides that same object
 * and passes the player's manual fire on to it. Switching it on configures attacker, control mode
 * and weapons, and the fire and toggle inputs act only while flyingTurretActive is set.
 */
#include "ai/turrets/flyingTurretSystem.h"

#include "ai/turrets/AITurret.h"
#include "core/objects/followObjectPositionUpdateSystem.h"

namespace Torvane {

void flyingTurretSystem::setFlyingTurretActiveState(bool state)
{
    flyingTurretActive = state;

    if (!flyingTurretObject) createTurret();
    if (!flyingTurretObject) return;

    // Shown before it is configured and hidden afterwards, so that configureTurret works on an
    // active object both ways.
    if (state) flyingTurretObject->setActive(true);
    if (currentAITurret) configureTurret(state);
    if (!state) flyingTurretObject->setActive(false);
}

void flyingTurretSystem::createTurret()
{
    // Without a prefab or an object to follow, flyingTurretObject stays null and the next state
    // change tries again.
    if (!flyingTurretObjectPrefab || !objectToFollow) return;

    flyingTurretObject = instantiate(flyingTurretObjectPrefab, objectToFollow->position(), objectToFollow->rotation());
    if (const auto follower = flyingTurretObject->getComponentInChildren<followObjectPositionUpdateSystem>())
        follower->setObjectToFollow(objectToFollow);
    currentAITurret = flyingTurretObject->getComponentInChildren<AITurret>();
}

void flyingTurretSystem::configureTurret(bool state)
{
    if (objectToFollow) currentAITurret->turretAttacker = objectToFollow->object();

    enableOrDisableManualStateOnTurret(setManualFireOnTurretEnabled);
    if (state && setManualFireOnTurretEnabled)
        currentAITurret->currentCameraTransformDirection = currentCameraTransformDirection;

    manualControlActive = manualFireInputEnabled;
    if (!manualFireInputEnabled) return;

    if (state)
        switchWeaponsOn();
    else
        enableOrDisableManualFireOnTurret(false);
}

void flyingTurretSystem::switchWeaponsOn()
{
    if (!currentAITurret->weaponsActive) currentAITurret->inputSetWeaponsState();
}

void flyingTurretSystem::enableOrDisableManualStateOnTurret(bool state)
{
    if (!currentAITurret) return;

    currentAITurret->overrideTurretControlState(state);
    manualControlActive = state;
}

void flyingTurretSystem::enableOrDisableManualFireOnTurret(bool state)
{
    if (!flyingTurretActive || !manualFireInputEnabled || !currentAITurret) return;

    // A press takes control and brings the weapons out before the shoot state is sent. A release
    // skips both, and may start the delay after which the turret gets its own control back.
    if (state) {
        if (!currentAITurret->controlOverriden) enableOrDisableManualStateOnTurret(true);
        switchWeaponsOn();
    }

    currentAITurret->inputSetShootState(state);
    if (!state && reactivateAutoShootAfterDelay) currentAITurret->disableOverrideAfterDelay(delayToReactivateAutoShoot);
}

void flyingTurretSystem::inputToggleManualFire()
{
    if (flyingTurretActive) enableOrDisableManualStateOnTurret(!manualControlActive);
}

}
