/*
 * Brings the character back to a neutral state and switches its components on or off as a whole.
 * checkPlayerStates takes a set of flags and calls one small method per flag, which ends one kind
 * of activity. setAllControllerComponentsState first looks up the components it lacks, then passes
 * one state to them and finally fires the matching event. Optional components may be absent and
 * are then left out.
 */
#include "character/states/playerStatesManager.h"

#include "abilities/playerAbilitiesSystem.h"
#include "abilities/powers/otherPowers.h"
#include "ai/brain/findObjectivesSystem.h"
#include "ai/navigation/AINavMesh.h"
#include "camera/rig/playerCamera.h"
#include "camera/scanner/scannerSystem.h"
#include "character/body/upperBodyRotationSystem.h"
#include "character/controller/playerController.h"
#include "character/footsteps/footStepManager.h"
#include "character/ik/IKSystem.h"
#include "character/playerComponentsManager.h"
#include "character/ragdoll/ragdollActivator.h"
#include "damage/health/health.h"
#include "devices/interaction/usingDevicesSystem.h"
#include "devices/remote/overrideElementControlSystem.h"
#include "grab_gravity/grab/grabObjects.h"
#include "grab_gravity/gravity/gravitySystem.h"
#include "melee/unarmed/closeCombatSystem.h"
#include "movement/externalControllerBehavior.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane {

namespace {

void setEnabledIfPresent(std::initializer_list<Ref<Component>> components, bool state)
{
    for (const Ref<Component>& component : components)
        if (component) component->setEnabled(state);
}

}

// The steps run in this fixed order whichever flags are set, weapons first and player modes last;
// a flag left false skips its step.
void playerStatesManager::checkPlayerStates(const statesToReset& reset)
{
    if (reset.weapons) disableWeapons();
    if (reset.aimMode) disableAimMode();
    if (reset.grabMode) disableGrabMode();
    if (reset.scannerMode) disableScannerMode();
    if (reset.animatorState) resetAnimatorState();
    if (reset.gravityPower) disableGravityPower();
    if (reset.powers) disablePowers();
    if (reset.playerModes) disablePlayerModes();
}

void playerStatesManager::disableWeapons()
{
    if (!weaponsManager) return;

    weaponsManager->checkIfDisableCurrentWeapon();
    weaponsManager->resetWeaponFiringAndAimingIfPlayerDisabled();
}

void playerStatesManager::disableAimMode()
{
    if (powersManager && powersManager->aimingInThirdPerson) powersManager->deactivateAimMode();
}

void playerStatesManager::disableGrabMode()
{
    if (!grabManager || !grabManager->isGrabbedObject()) return;

    grabManager->checkToDropObjectIfNotPhysicalWeaponElseKeepWeapon();
    grabManager->grabObjectsInputPaused = false;
}

void playerStatesManager::disableScannerMode()
{
    if (scannerManager && scannerManager->scannerModeIsActivated) scannerManager->disableScanner();
}

void playerStatesManager::resetAnimatorState()
{
    playerManager->resetAnimatorState();

    // The reference alone doesn't show that the behavior is running, so the active flag is tested
    // as well.
    const Ref<externalControllerBehavior> mode = playerManager->currentExternalControllerBehavior;
    if (playerManager->externalControllBehaviorActive && mode) mode->disableExternalControllerState();
}

void playerStatesManager::disableGravityPower()
{
    if (gravityManager && gravityManager->isGravityPowerActive()) gravityManager->stopGravityPower();
}

void playerStatesManager::disablePowers()
{
    // Running is stopped along with the abilities, even on a character that has no abilities
    // system.
    if (playerManager->isPlayerRunning()) playerManager->stopRun();
    if (mainPlayerAbilitiesSystem) mainPlayerAbilitiesSystem->deactivateAllAbilites();
}

void playerStatesManager::disablePlayerModes()
{
    // setCurrentControlMode clears canSetRegularModeActive for a control mode with
    // avoidToSetRegularModeWhenActive set, so such a mode survives this reset.
    if (canSetRegularModeActive) setDefaultControlState();
}

void playerStatesManager::disableVehicleDrivenRemotely()
{
    if (playerManager->isDrivingRemotely()) usingDevicesManager->useDevice();
    if (playerManager->isOverridingElement() && overrideElementManager) overrideElementManager->stopOverride();
}

void playerStatesManager::setAllControllerComponentsState(bool state)
{
    const Ref<playerComponentsManager> registry = playerManager->getComponent<playerComponentsManager>();
    // Must come before the switching: an empty reference would be skipped without notice, and its
    // component would keep its old state.
    findMissingComponents(*registry);

    setEnabledIfPresent(
        {playerManager->mainCollider, playerManager, playerCameraManager, gravityManager, powersManager}, state);
    // Health is not switched directly; it is given the state and handles it in its own method.
    if (const Ref<health> ownHealth = registry->getHealth()) ownHealth->checkIfEnabledStateCanChange(state);
    setEnabledIfPresent({usingDevicesManager, combatManager}, state);

    // A dead body that is still to become a ragdoll needs its activator.
    if (mainRagdollActivator && (state || !mainRagdollActivator->activateRagdollAfterDeath))
        mainRagdollActivator->setEnabled(state);
    setEnabledIfPresent({mainFootStepManager}, state);

    if (IKSystemManager) {
        // Done when enabling as well as when disabling, and before the component itself is
        // switched, so that no movement coroutine or IK state is carried over.
        IKSystemManager->stopAllMovementCoroutines();
        IKSystemManager->disableAllIKStates();
    }
    setEnabledIfPresent(
        {IKSystemManager, weaponsManager, mainUpperBodyRotationSystem, mainFindObjectivesSystem, mainAINavMesh}, state);

    (state ? eventToEnableComponents : eventToDisableComponents)();
}

void playerStatesManager::findMissingComponents(const playerComponentsManager& registry)
{
    // Only empty fields are filled, so references set beforehand are kept. What isn't found stays
    // empty and is looked for again on the next call.
    if (!mainRagdollActivator) mainRagdollActivator = registry.getRagdollActivator();
    if (!mainFootStepManager) mainFootStepManager = registry.getFootStepManager();
    if (!mainUpperBodyRotationSystem) mainUpperBodyRotationSystem = getComponent<upperBodyRotationSystem>();
    if (!mainFindObjectivesSystem) mainFindObjectivesSystem = getComponent<findObjectivesSystem>();
    if (!mainAINavMesh) mainAINavMesh = getComponent<AINavMesh>();
}

}
