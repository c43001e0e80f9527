// What other components have the character do: scripted actions, devices, menus, aiming and driving.
#include "character/controller/playerController.h"

#include "camera/rig/cameraControllerManager.h"
#include "character/actions/playerActionSystem.h"
#include "damage/health/healthManagement.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane {

// Scripted actions

void playerController::activateCustomAction(std::string actionName)
{
    // The action system is optional: without one, requests to it are dropped and the getters below
    // return an empty string.
    if (playerActionSystemLocated) mainPlayerActionSystem->activateCustomAction(actionName);
}

void playerController::stopCustomAction(std::string actionName)
{
    if (playerActionSystemLocated) mainPlayerActionSystem->stopCustomAction(actionName);
}

void playerController::stopAllActionsOnActionSystem()
{
    if (playerActionSystemLocated) mainPlayerActionSystem->stopAllActions();
}

std::string playerController::getCurrentActionName() const
{
    return playerActionSystemLocated ? mainPlayerActionSystem->currentActionName : "";
}

std::string playerController::getCurrentActionCategoryActive() const
{
    return playerActionSystemLocated ? mainPlayerActionSystem->currentActionCategoryActive : "";
}

void playerController::setCurrentCustomActionCategoryID(int categoryID)
{
    if (playerActionSystemLocated) mainPlayerActionSystem->currentCustomActionCategoryID = categoryID;
}

void playerController::setActionActiveState(bool state)
{
    // Starting an action only raises the flag. Ending one also carries out the script-state
    // changes that were put off until then, and stamps the time.
    actionActive = state;
    if (actionActive) return;

    // The exchange clears the request before the busy test, so a request to enable that meets a
    // busy player is dropped, not kept for later. If both requests are pending, the disabling call
    // comes last.
    if (std::exchange(enableChangeScriptStateAfterFinishActionState, false) && !playerIsBusy()) changeScriptState(true);
    if (std::exchange(disableChangeScriptStateAfterFinishActionState, false)) changeScriptState(false);
    lastTimeActionActive = Time::now();
}

void playerController::setEnableChangeScriptStateAfterFinishActionState(bool state)
{
    enableChangeScriptStateAfterFinishActionState = state;
}

void playerController::setDisableChangeScriptStateAfterFinishActionState(bool state)
{
    disableChangeScriptStateAfterFinishActionState = state;
}

// Devices and menus

void playerController::setUsingDeviceState(bool state)
{
    usingDevice = state;
    // The head collider is off while a device is in use. setOverridingElementState writes the same
    // setting, so the latest call of the two decides it.
    playerCameraManager->setHeadColliderStateOnFBA(!state);
    setLastTimeMoved();
}

void playerController::setPlayerMenuActiveState(bool state)
{
    playerMenuActive = state;
    healthManager->setPlayerMenuActiveState(state);
}

void playerController::setGamePausedState(bool state)
{
    gamePaused = state;
    setLastTimeMoved();
}

// Aiming and weapons

void playerController::enableOrDisableAiminig(bool state)
{
    const bool firstPerson = playerCameraManager->isFirstPersonActive();
    // The view at the moment of the call decides which flag is raised, so at most one is set.
    // Passing false clears both, whichever view the aim began in.
    aimingInFirstPerson = state && firstPerson;
    aimingInThirdPerson = state && !firstPerson;
    playerIsAiming = state;
    checkOtherStatesOnAirID(aimingInThirdPerson);
    // Zero ends the strafing tail that suppressTurnWhileStrafing keeps up while this time is above
    // zero.
    if (!state) lastTimePlayerUserInput = 0;
}

void playerController::enableOrDisableAimingInFirstPerson(bool state)
{
    aimingInFirstPerson = state;
    // Asked afresh instead of copied from the argument, because this call leaves the third-person
    // flag untouched.
    playerIsAiming = isPlayerAiming();
}

void playerController::enableOrDisableAimingInThirdPerson(bool state)
{
    aimingInThirdPerson = state;
    playerIsAiming = isPlayerAiming();
    checkOtherStatesOnAirID(state);
}

void playerController::setCheckToKeepWeaponAfterAimingWeaponFromShootingState(bool state)
{
    checkToKeepWeaponAfterAimingWeaponFromShooting = state;
    // writeForward counts from this moment and waits 0.2 seconds before it treats the aim as
    // settled.
    if (!state) lastTimeCheckToKeepWeapon = Time::now();
}

bool playerController::isCheckToKeepWeaponAfterAimingWeaponFromShooting() const
{
    return checkToKeepWeaponAfterAimingWeaponFromShooting;
}

bool playerController::checkPlayerIsNotCarringWeapons() const
{
    // Without a weapons manager the answer is false, so false alone does not prove that a weapon
    // is carried.
    return weaponsManagerLocated && weaponsManager->checkPlayerIsNotCarringWeapons();
}

bool playerController::checkWeaponsState() const
{
    // The order matters: first person passes even while powers are aimed, and the weapons manager
    // is consulted only once it is known to exist. In third person, a weapon in use passes only if
    // crouching with weapons is allowed.
    if (firstPersonActive) return true;
    if (aimingPowers) return false;
    if (!weaponsManagerLocated) return true;
    return !weaponsManager->isAimingWeapons() && (canCrouchWhenUsingWeaponsOnThirdPerson || !playerUsingWeapons);
}

// Vehicles

void playerController::setDrivingState(bool state, Ref<SceneObject> vehicle, std::string vehicleName,
                                       Ref<Transform> vehicleCameraControllerTransform)
{
    driving = state;
    // The vehicle and its name are forgotten on leaving, whatever the caller passes. The camera
    // transform below is stored as given in both cases, so a caller that wants it cleared has to
    // pass null.
    currentVehicle = driving ? vehicle : nullptr;
    currentVehicleName = driving ? std::move(vehicleName) : "";
    currentVehicleCameraControllerTransform = vehicleCameraControllerTransform;

    if (usingAnimator && !customCharacterControllerActive) clearForwardAndTurn();
    playerCameraManager->setDrivingState(driving);
}

Ref<Transform> playerController::getCurrentVehicleCameraControllerTransform() const
{
    return currentVehicleCameraControllerTransform;
}

void playerController::setOverridingElementState(bool state)
{
    overridingElement = state;
    playerCameraManager->setHeadColliderStateOnFBA(!state);
}

void playerController::ejectPlayerFromVehicle(float force)
{
    // Ejection reuses the jump platform's launch as an impulse along the current normal, so it
    // follows the character's own up direction when gravity is turned.
    useJumpPlatform(currentNormal * force, ForceMode::impulse);
}

// Parents

Ref<SceneObject> playerController::getPlayerManagersParentGameObject() const
{
    // An assigned parent object wins over the hierarchy. Without one, a character at the root of
    // the scene gives null.
    if (playerManagersParentGameObject) return playerManagersParentGameObject;
    const Ref<Transform> parent = transform()->parent();
    return parent ? parent->object() : nullptr;
}

void playerController::setPlayerAndCameraParent(Ref<Transform> newParent)
{
    playerCameraManager->setPlayerAndCameraParent(newParent);
    // A null parent means detached, so the flag and the stored parent always agree.
    playerSetAsChildOfParent = newParent != nullptr;
    currentTemporalPlayerParent = newParent;
}

}
