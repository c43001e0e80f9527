/*
 * Collects what a seat needs to know about a rider into one record, and uses that record for the
 * changes made to the rider on board. Gathering is more than a read: it saves three animator IDs
 * and sets them to zero on the live controller. restoreAnimatorIDs puts them back from the same
 * record, so each gathering needs its own restore when the rider leaves. The other functions
 * switch meshes and weapons or turn a camera, and they skip whatever the record lacks.
 */
#include "vehicles/seats/internal/riders.h"
#include "camera/rig/playerCamera.h"
#include "character/actions/playerActionSystem.h"
#include "character/controller/playerController.h"
#include "character/playerComponentsManager.h"
#include "devices/interaction/usingDevicesSystem.h"
#include "melee/armed/meleeWeaponsGrabbedManager.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane::riders {

// The record itself is never null. A null rider gives an empty one, and a rider without a
// playerComponentsManager gives one with just the controller, the device user and what the
// controller supplies.
Shared<IKDrivingSystem::passengerComponents> gatherPassengerComponents(Ref<SceneObject> rider)
{
    auto record = makeShared<IKDrivingSystem::passengerComponents>();
    record->currentPassenger = rider;
    if (!rider) return record;
    if (const auto parts = rider->getComponent<playerComponentsManager>()) {
        record->mainPlayerComponentsManager = parts;
        record->playerControllerManager = parts->getPlayerController();
        record->usingDevicesManager = parts->getUsingDevicesSystem();
        record->playerCameraManager = parts->getPlayerCamera();
        record->playerCameraGameObject = record->playerCameraManager ? record->playerCameraManager->object() : nullptr;
        record->playerGravityManager = parts->getGravitySystem();
        record->playerWeaponManager = parts->getPlayerWeaponsManager();
        record->mainMeleeWeaponsGrabbedManager = parts->getMeleeWeaponsGrabbedManager();
        record->IKManager = parts->getIKSystem();
        record->mainFootStepManager = parts->getFootStepManager();
        record->healthManager = parts->getHealth();
        record->statesManager = parts->getPlayerStatesManager();
        record->pauseManager = parts->getPauseManager();
        record->mainInventoryManager = parts->getInventoryManager();
        record->mainPlayerHUDManager = parts->getPlayerHUDManager();
        record->mapManager = parts->getMapSystem();
        record->mainRagdollActivator = parts->getRagdollActivator();
        record->mainRemoteEventSystem = parts->getRemoteEventSystem();
        record->mainPlayerActionSystem = parts->getPlayerActionSystem();
    } else {
        record->playerControllerManager = rider->getComponent<playerController>();
        record->usingDevicesManager = rider->getComponent<usingDevicesSystem>();
    }
    if (record->playerCameraManager) {
        record->mainCamera = record->playerCameraManager->getMainCamera();
        record->mainCameraTransform = record->mainCamera ? record->mainCamera->transform() : nullptr;
    }

    if (const auto controller = record->playerControllerManager) {
        record->mainRigidbody = controller->getComponent<Rigidbody>();
        record->carryingMeleeWeaponsPreviously = controller->playerUsingMeleeWeapons;
        // The IDs must be saved before the zeroing below. A status ID of 3 is stored here and then
        // becomes 0 on the controller; a second gathering before the restore would store that 0
        // and lose the 3.
        record->previousPlayerStatusID = controller->playerStatusID;
        record->previousIdleID = controller->currentIdleID;
        record->previousStrafeID = controller->currentStrafeID;
        controller->playerStatusID = 0;
        controller->currentIdleID = 0;
        controller->currentStrafeID = 0;
        controller->updatePlayerStatusIDOnAnimator();
        controller->updateIdleIDOnAnimator();
        controller->updateStrafeIDOnAnimator();
    }
    if (record->playerWeaponManager)
        record->carryingFireWeaponsPrevioulsy = record->playerWeaponManager->isUsingWeapons();
    return record;
}

void restoreAnimatorIDs(const IKDrivingSystem::passengerComponents& rider)
{
    const auto controller = rider.playerControllerManager;
    if (!controller) return;
    controller->playerStatusID = rider.previousPlayerStatusID;
    controller->currentIdleID = rider.previousIdleID;
    controller->currentStrafeID = rider.previousStrafeID;
    controller->updatePlayerStatusIDOnAnimator();
    controller->updateIdleIDOnAnimator();
    controller->updateStrafeIDOnAnimator();
}

void showRiderInVehicle(bool state, const IKDrivingSystem::passengerComponents& rider)
{
    const auto controller = rider.playerControllerManager;
    if (!controller) return;
    // In first person the character mesh is switched off whatever the state is, and the weapon
    // meshes are left as they were.
    if (rider.playerCameraManager && rider.playerCameraManager->isFirstPersonActive()) {
        controller->setCharacterMeshGameObjectState(false);
        return;
    }
    controller->setCharacterMeshesListToDisableOnEventState(!state);
    if (rider.playerWeaponManager) rider.playerWeaponManager->enableOrDisableWeaponsMesh(!state);
}

void showCarriedWeapons(bool state, const IKDrivingSystem::passengerComponents& rider)
{
    if (rider.playerWeaponManager) rider.playerWeaponManager->enableOrDisableEnabledWeaponsMesh(state);
    if (const auto melee = rider.mainMeleeWeaponsGrabbedManager) {
        melee->enableOrDisableAllMeleeWeaponMeshesOnCharacterBody(state);
        melee->enableOrDisableAllMeleeWeaponShieldMeshesOnCharacterBody(state);
    }
}

void turnCameraToForward(Ref<Transform> cameraObject, Vec3 forward)
{
    if (!cameraObject) return;
    const Vec3 cameraForward = cameraObject->forward();
    float angle = 0;
    // With a zero vector the angle stays 0, so the camera is not turned.
    if (forward.length() * cameraForward.length() >= 1e-15f) angle = Vec3::angle(forward, cameraForward);
    // The angle carries no sign, so the side is read from the cross product in the camera's own
    // space. An upright camera facing +X with a target of +Z gives a cross product of +Y, sign 1
    // and a turn of minus a quarter circle. Parallel or opposite vectors give a zero cross product
    // and count as 1, so the sign never cancels the turn.
    const float sign = cameraObject->inverseTransformDirection(Vec3::cross(forward, cameraForward)).y >= 0 ? 1 : -1;
    cameraObject->rotate(Vec3::up, -(angle * sign));
}

}
