#include "camera/rig/playerCamera.h"
#include "camera/shake/headBob.h"
#include "camera/vehicle/vehicleCameraController.h"
#include "character/actions/playerActionSystem.h"
#include "character/controller/playerController.h"
#include "character/footsteps/footStepManager.h"
#include "character/ik/IKSystem.h"
#include "character/states/playerStatesManager.h"
#include "core/events/remoteEventSystem.h"
#include "core/utilities/TVN_Utils.h"
#include "damage/health/health.h"
#include "devices/interaction/deviceStringAction.h"
#include "devices/interaction/usingDevicesSystem.h"
#include "grab_gravity/gravity/gravitySystem.h"
#include "grab_gravity/vehicle/vehicleGravityControl.h"
#include "input/actions/inputActionManager.h"
#include "input/player/playerInputManager.h"
#include "inventory/manager/inventoryManager.h"
#include "melee/armed/meleeWeaponsGrabbedManager.h"
#include "ui/map/mapSystem.h"
#include "ui/menus/menuPause.h"
#include "vehicles/hub/vehicleHUDManager.h"
#include "vehicles/hud/playerHUDManager.h"
#include "vehicles/seats/IKDrivingSystem.h"
#include "weapons/firearms/hub/playerWeaponsManager.h"

namespace Torvane {

namespace {
const char* trueOrFalse(bool value)
{
    return value ? "True" : "False";
}

/// Stands a passenger who has left his seat upright under the world's gravity, facing the way he faced: the seat may
/// have been tilted with the vehicle, but the way out leaves him facing where it turned him.
void standUpright(Transform& character)
{
    Vec3 heading = Vec3::projectOnPlane(character.forward(), Vec3::up);
    // Tipped nose up or down, his back or his chest is what still points along the ground.
    if (heading.lengthSquared() < 0.01f)
        heading = Vec3::projectOnPlane(-character.up(), Vec3::up) * character.forward().y;
    character.setRotation(heading.lengthSquared() > 1e-6f ? Quat::lookRotation(heading.normalized(), Vec3::up)
                                                          : Quat::identity);
}
}

bool IKDrivingSystem::setPassengerOnVehicleState(Ref<SceneObject> currentPassenger, Ref<Transform> passengerParent,
                                                 Vec3 normal, Vec3 nextPlayerPos,
                                                 Shared<passengerComponents> currentPassengerComponents,
                                                 Shared<IKDrivingInformation> currentIKVehiclePassengerInfo,
                                                 bool passengerIsGettingOn, bool isPlayer, bool passengerOnDriverSeat,
                                                 bool useActionSystemToEnterExitSeat, bool isBeingDriven)
{
    const bool on = passengerIsGettingOn;
    const bool driver = passengerOnDriverSeat;
    const bool action = useActionSystemToEnterExitSeat;
    auto& R = *currentPassengerComponents;
    auto& S = *currentIKVehiclePassengerInfo;
    const auto C = currentPassenger;
    const auto controller = R.playerControllerManager;
    const auto camera = R.playerCameraManager;
    const auto cameraObject = camera ? camera->transform() : nullptr;
    const auto user = R.usingDevicesManager;

    Log::info("passenger vehiclle state {}", trueOrFalse(driver));

    if (controller)
        controller->setDrivingState(on, vehicle, HUDManager ? HUDManager->vehicleName : std::string{},
                                    vehicleCameraManager ? vehicleCameraManager->transform() : nullptr);

    isBeingDrivenRemotely = canBeDrivenRemotely && isPlayer;
    const bool remote = isBeingDrivenRemotely;
    if (remote) {
        if (controller) controller->changeScriptState(!on);
        if (R.mapManager) R.mapManager->player = on ? vehicle : C;
    } else if (controller) {
        controller->setEnabled(!on);
        R.passengerPhysicallyOnVehicle = true;
        controller->changeScriptState(!on);
        controller->playerSetAsChildOfParent = on;
    }

    if (controller) controller->setUsingDeviceState(on);
    if (isPlayer) {
        if (R.pauseManager) R.pauseManager->usingDevice = on;
        if (R.mainInventoryManager) R.mainInventoryManager->enableOrDisableWeaponSlotsParentOutOfInventory(!on);
    }

    if (!remote) {
        if (controller) controller->setMainColliderState(!on);
        if (R.mainRigidbody) R.mainRigidbody->setKinematic(on);
        if (R.IKManager) R.IKManager->setDrivingState(on, currentIKVehiclePassengerInfo);
    }

    if (isPlayer && driver && vehicleCameraManager) vehicleCameraManager->getPlayer(C);
    const bool firstPerson = camera && camera->isFirstPersonActive();
    if (on && isPlayer && driver && vehicleCameraManager) {
        if (camera && camera->fullBodyAwarenessActive)
            vehicleCameraManager->setFirstPersonCameraState();
        else
            vehicleCameraManager->setCameraPosition(firstPerson);
    }
    if (camera) {
        stopCheckCameraTranslation(camera->vehicleCameraMovementCoroutine);
        camera->vehicleCameraMovementCoroutine = {};
    }

    if (isPlayer && R.mainPlayerHUDManager) {
        const auto hud = R.mainPlayerHUDManager;
        hud->enableOrDisableHUDElement(hud->playerHUDName, !on, false);
        if (driver) {
            if (HUDManager && HUDManager->showVehicleHUD) hud->enableOrDisableVehicleHUD(isBeingDriven);
            if (HUDManager) HUDManager->getHUDBars(hud, hud->hudElements, isBeingDriven);
            checkActivateActionScreen(on, controller);
            if (on && useEventOnDriverGetOn) eventOnDriverGetOn(C);
            if (!on && useEventOnDriverGetOff)
                eventOnDriverGetOff(
                    currentPassengerDriverComponents ? currentPassengerDriverComponents->currentPassenger : C);
        }
    }

    if (R.mainFootStepManager) R.mainFootStepManager->enableOrDisableFootSteps(!on);
    if (R.healthManager) {
        R.healthManager->setSliderVisibleState(!on);
        R.healthManager->driving = on;
        R.healthManager->drivingRemotely = isBeingDrivenRemotely;
    }

    if (isPlayer && driver && actionManager) actionManager->enableOrDisableInput(isBeingDriven, C);

    if (const auto bob = camera ? camera->getHeadBobManager() : nullptr) {
        if (on) {
            bob->playOrPauseHeadBob(false);
            bob->stopAllHeadbobMovements();
        } else {
            bob->pauseHeadBodWithDelay(0.5f);
            bob->playOrPauseHeadBob(true);
        }
    }

    if (S.setNewScaleOnPassenger) C->transform()->setLocalScale(on ? S.newScaleOnPassenger : Vec3::one);
    const bool freeCamera = camera && camera->isCameraTypeFree();
    if (firstPerson && controller) {
        controller->setCharacterMeshGameObjectState(on);
        controller->setAnimatorState(on);
    }
    if (remote && controller) controller->drivingRemotely = on;
    if (user) user->setUseDeviceButtonEnabledState(true);

    if (on) {
        if (R.statesManager) R.statesManager->checkPlayerStates();
        if (isPlayer && driver) {
            if (R.mainPlayerHUDManager) {
                R.mainPlayerHUDManager->setControlList(actionManager);
                R.mainPlayerHUDManager->setCurrentVehicleHUD(vehicle);
            }
            if (vehicleCameraManager)
                vehicleCameraManager->changeCameraDrivingState(true, resetCameraRotationWhenGetOn);
        }
        if (freeCamera) camera->pauseOrPlayCamera(false);
        if (isPlayer && camera) {
            R.originalCameraParentTransform = camera->mainCameraTransform;
            if (freeCamera && vehicleCameraManager && R.mainCameraTransform) {
                vehicleCameraManager->adjustCameraToCurrentCollisionDistance();
                R.mainCameraTransform->setParent(vehicleCameraManager->currentState->cameraTransform);
            }
        }
        if (!remote) {
            C->transform()->setParent(passengerParent);
            C->transform()->setLocalPosition(Vec3::zero);
            C->transform()->setLocalRotation(Quat::identity);
            if (const auto seatPlace = S.vehicleSeatInfo->seatTransform) {
                C->transform()->setPosition(seatPlace->position());
                C->transform()->setRotation(seatPlace->rotation());
            }
        }
        mainCameraTargetRotation = Quat::identity;
        if (driver && camera) {
            camera->lookAngle = Vec2::zero;
            if (vehicelCameraGameObject && cameraObject)
                cameraObject->setRotation(vehicelCameraGameObject->transform()->rotation());
        }
        if (user) {
            user->setDrivingState(true);
            // On its way in, an enter action can take the character out of the vehicle's trigger, which drops
            // the vehicle from its devices: it must stay the device that the passenger uses to get off.
            if (!user->existInDeviceList(vehicle)) user->addDeviceToList(vehicle);
            user->clearDeviceListButOne(vehicle);
            // Its prompt is loaded with it, as when it is walked up to: one seated by the level, who never chose it,
            // would otherwise stand beside it after getting off under a "[E]" that names nothing.
            const bool promptLoaded = user->objectToUse == vehicle && user->deviceStringManager &&
                                      user->deviceStringManager->object() == vehicle;
            if (!promptLoaded && !user->deviceList.empty()) {
                user->objectToUse = vehicle;
                user->setCurrentDeviceStringManagerInfo(user->deviceList[0]);
                user->setIconButtonCanBeShownState(false);  // Not while driving, as above.
            }
            user->checkIfSetOriginalShaderToPreviousDeviceFound(vehicle);
        }
        if (isPlayer && camera) {
            if (driver) {
                if (vehicleCameraManager && vehicleCameraManager->currentState->pivotTransform)
                    if (const auto pivot = camera->getPivotCameraTransform())
                        pivot->setLocalRotation(vehicleCameraManager->currentState->pivotTransform->localRotation());
                camera->resetMainCameraTransformLocalPosition();
                camera->resetPivotCameraTransformLocalPosition();
                camera->resetCurrentCameraStateAtOnce();
            } else if (resetCameraRotationWhenGetOn)
                turnCameraToVehicleForward(cameraObject);
        }
        if (remote) {
            if (mainCollider) mainCollider->setEnabled(false);
        } else if (S.useAnimationActionIDOnDriveIdle && R.mainPlayerActionSystem)
            R.mainPlayerActionSystem->setNewActionIDExternally(S.animationActionID);
    } else {
        if (controller) controller->currentTemporaVehicle = nullptr;
        if (isPlayer && driver && R.mainPlayerHUDManager) R.mainPlayerHUDManager->setCurrentVehicleHUD(nullptr);
        if (!remote) {
            C->transform()->setParent(nullptr);
            if (isPlayer && !driver && freeCamera && R.mainCameraTransform) R.mainCameraTransform->setParent(nullptr);
            if (!action) {
                C->transform()->setPosition(nextPlayerPos);
                if (R.mainPlayerActionSystem)
                    R.mainPlayerActionSystem->setNewActionIDExternally(resetAnimatorDrivingStateID);
            }

            const auto gravity = R.playerGravityManager;
            bool correct = false;
            if (vehicleGravityManager && vehicleGravityManager->changeDriverGravityWhenGetsOff) {
                if (gravity) gravity->setNormal(normal);
            } else if (!gravity || gravity->isUsingRegularGravity())
                standUpright(*C->transform());
            else
                correct = true;

            if (!action && cameraObject) cameraObject->setPosition(nextPlayerPos);
            if (resetCameraRotationWhenGetOff)
                turnCameraToVehicleForward(cameraObject);
            else if (driver && !(camera && camera->fullBodyAwarenessActive && action))
                setPlayerCameraDirectionWithVehicleCameraDirection(R);

            const bool vehicleOnOwnGravity =
                vehicleGravityManager && !vehicleGravityManager->changeDriverGravityWhenGetsOff &&
                vehicleGravityManager->currentNormal != vehicleGravityManager->regularGravity;
            if (vehicleOnOwnGravity && !(gravity && gravity->isUsingRegularGravity())) correct = true;
            if (vehicleOnOwnGravity && gravity && gravity->isUsingRegularGravity() && cameraObject)
                cameraObject->setRotation(Quat::identity);
            if (correct) {
                C->transform()->setPosition(getGetOffPosition(S));
                if (cameraObject) cameraObject->setPosition(C->transform()->position());
                if (gravity) gravity->setNormal(gravity->getCurrentNormal());
            }

            if (isPlayer) mainCameraTargetRotation = Quat::identity;
            if (drawFireWeaponIfCarryingPreviously && R.carryingFireWeaponsPrevioulsy && R.playerWeaponManager)
                R.playerWeaponManager->checkIfDrawSingleOrDualWeapon();
            if (drawMeleeWeaponIfCarryingPreviously && R.carryingMeleeWeaponsPreviously &&
                R.mainMeleeWeaponsGrabbedManager)
                TVN_Utils::drawMeleeWeaponGrabbed(C);
        }

        // Leaving a wreck in first person: the camera must not stay under the wreck, and the passenger must not
        // stay seated and driving, so this goes on through the release below.
        if (vehicleDestroyed && firstPerson) {
            if (freeCamera) camera->pauseOrPlayCamera(true);
            if (driver && vehicleCameraManager)
                vehicleCameraManager->changeCameraDrivingState(false, resetCameraRotationWhenGetOn);
        }

        if (remote) setPlayerCameraDirectionWithVehicleCameraDirection(R);
        if (isPlayer && driver && freeCamera && camera) {
            if (setPlayerCameraStateOnGetOff && !vehicleDestroyed) {
                if (setPlayerCameraStateOnFirstPersonOnGetOff) {
                    if (!(camera->isFirstPersonActive() && camera->fullBodyAwarenessActive))
                        camera->changeCameraToThirdOrFirstView(true);
                } else {
                    if (camera->isFirstPersonActive() || camera->fullBodyAwarenessActive)
                        camera->changeCameraToThirdOrFirstView(false);
                    camera->setCameraStateExternally(playerCameraStateOnGetOff);
                }
                camera->resetCurrentCameraStateAtOnce();
                camera->configureCameraAndPivotPositionAtOnce();
            }
            if (R.mainCameraTransform) R.mainCameraTransform->setParent(R.originalCameraParentTransform);
        }
        if (isPlayer && driver && vehicleCameraManager && !(vehicleDestroyed && firstPerson))
            vehicleCameraManager->changeCameraDrivingState(false, resetCameraRotationWhenGetOn);
        if (user) user->setDrivingState(false);
        if (remote) {
            if (user) {
                user->removeVehicleFromList();
                user->removeCurrentVehicle(vehicle);
                user->setIconButtonCanBeShownState(false);
            }
            if (mainCollider) mainCollider->setEnabled(true);
        }
    }

    if (!remote) {
        if (!playerVisibleInVehicle && controller) {
            controller->setCharacterMeshGameObjectState(!on);
            enableOrDisablePlayerVisibleInVehicle(on, R);
        }
        if (hidePlayerWeaponsWhileDriving && R.playerWeaponManager) {
            R.playerWeaponManager->enableOrDisableEnabledWeaponsMesh(!on);
            if (const auto melee = R.mainMeleeWeaponsGrabbedManager) {
                melee->enableOrDisableAllMeleeWeaponMeshesOnCharacterBody(!on);
                melee->enableOrDisableAllMeleeWeaponShieldMeshesOnCharacterBody(!on);
            }
        }
    }
    if (driver && vehicleCameraManager) vehicleCameraManager->setCheckCameraShakeActiveState(on);
    if (isPlayer) {
        if (freeCamera) checkCameraTranslation(on, R);
    } else if (camera)
        camera->pauseOrPlayCamera(!on);

    if (!on) {
        removePassengerInfo(S);
        canBeDrivenRemotely = originalCanBeDrivenRemotelyValue;
    }
    if (useRemoteEventsOnPassengers)
        if (const auto events = C->getComponent<remoteEventSystem>())
            events->callRemoteEvents(on ? remoteEventNameListGetOn : remoteEventNameListGetOff);
    return driver;
}

void IKDrivingSystem::turnCameraToVehicleForward(Ref<Transform> cameraObject) const
{
    if (!cameraObject || !vehicle) return;
    const Vec3 vehicleForward = vehicle->transform()->forward();
    const Vec3 cameraForward = cameraObject->forward();
    float angle = 0;
    if (vehicleForward.length() * cameraForward.length() >= 1e-15f) angle = Vec3::angle(vehicleForward, cameraForward);
    const float sign =
        cameraObject->inverseTransformDirection(Vec3::cross(vehicleForward, cameraForward)).y >= 0 ? 1 : -1;
    cameraObject->rotate(Vec3::up, -(angle * sign));
}

void IKDrivingSystem::enableOrDisablePlayerVisibleInVehicle(bool state, const passengerComponents& passenger)
{
    const auto controller = passenger.playerControllerManager;
    if (!controller) return;
    if (passenger.playerCameraManager && passenger.playerCameraManager->isFirstPersonActive()) {
        controller->setCharacterMeshGameObjectState(false);
        return;
    }
    controller->setCharacterMeshesListToDisableOnEventState(!state);
    if (passenger.playerWeaponManager) passenger.playerWeaponManager->enableOrDisableWeaponsMesh(!state);
}

void IKDrivingSystem::checkActivateActionScreen(bool state, Ref<playerController> controller)
{
    if (!activateActionScreen || !controller) return;
    if (const auto input = controller->getPlayerInput()) input->enableOrDisableActionScreen(actionScreenName, state);
}

void IKDrivingSystem::checkCameraTranslation(bool state, passengerComponents& passenger)
{
    const auto camera = passenger.playerCameraManager;
    if (!camera) return;
    stopCameraTranslationByPlayerCamera(camera);
    passenger.moveCameraCoroutine =
        startRoutine(adjustCamera(state, passenger.mainCameraTransform, camera, passenger.passengerOnDriverSeat));
    camera->vehicleCameraMovementCoroutine = passenger.moveCameraCoroutine;
}

void IKDrivingSystem::checkCameraTranslationByPlayerCamera(bool state, Ref<playerCamera> playerCameraManager)
{
    if (!playerCameraManager) return;
    stopCameraTranslationByPlayerCamera(playerCameraManager);
    const auto mainCamera = playerCameraManager->getMainCamera();
    playerCameraManager->vehicleCameraMovementCoroutine =
        startRoutine(adjustCamera(state, mainCamera ? mainCamera->transform() : nullptr, playerCameraManager, true));
}

void IKDrivingSystem::stopCameraTranslationByPlayerCamera(Ref<playerCamera> playerCameraManager)
{
    if (!playerCameraManager) return;
    stopCheckCameraTranslation(playerCameraManager->vehicleCameraMovementCoroutine);
    playerCameraManager->vehicleCameraMovementCoroutine = {};
}

void IKDrivingSystem::stopCheckCameraTranslation(RoutineHandle& handle)
{
    if (handle) stopRoutine(handle);
    handle = {};
}

Routine IKDrivingSystem::adjustCamera(bool state, Ref<Transform> mainCameraTransform, Ref<playerCamera> camera,
                                      bool passengerOnDriverSeat)
{
    constexpr float moveSpeed = 2;  // A whole move takes half a second.

    if (!mainCameraTransform || !camera) co_return;
    if (!passengerOnDriverSeat) {
        if (state) {
            camera->setCameraStateExternally(camera->defaultVehiclePassengerStateName);
            if (vehicleCameraManager && vehicleCameraManager->currentState->pivotTransform &&
                vehicleCameraManager->currentState->cameraTransform)
                camera->configureCurrentLerpState(vehicleCameraManager->currentState->pivotTransform->localPosition(),
                                                  vehicleCameraManager->currentState->cameraTransform->localPosition());
            if (vehicleCameraManager) camera->setTargetToFollow(vehicleCameraManager->transform());
            camera->resetCurrentCameraStateAtOnce();
            camera->configureCameraAndPivotPositionAtOnce();
        } else {
            Log::info("This way");
            camera->pauseOrPlayCamera(false);
            mainCameraTransform->setParent(nullptr);
            camera->setCameraStateExternally(camera->defaultThirdPersonStateName);
            camera->resetCurrentCameraStateAtOnce();
            camera->configureCameraAndPivotPositionAtOnce();
            camera->setOriginalTargetToFollow();
        }
        mainCameraTransform->setParent(camera->mainCameraTransform);
    }

    const Quat startRotation = mainCameraTransform->localRotation();
    const Vec3 startPosition = mainCameraTransform->localPosition();
    if (!checkIfPlayerStartInVehicle && startGameInThisVehicle) {
        mainCameraTransform->setLocalRotation(mainCameraTargetRotation);
        mainCameraTransform->setLocalPosition(mainCameraTargetPosition);
    } else
        for (float t = 0; t < 1;) {
            t = std::min(1.0f, t + moveSpeed * Time::delta());
            mainCameraTransform->setLocalRotation(Quat::slerp(startRotation, mainCameraTargetRotation, t));
            mainCameraTransform->setLocalPosition(Vec3::lerp(startPosition, mainCameraTargetPosition, t));
            co_await Wait::nextFrame();
        }

    if (!state || !passengerOnDriverSeat) camera->pauseOrPlayCamera(true);
}

void IKDrivingSystem::setPlayerCameraParentAndPosition(Ref<Transform> mainCameraTransform,
                                                       Ref<playerCamera> playerCameraManager)
{
    if (!vehicleCameraManager || !mainCameraTransform) return;
    vehicleCameraManager->changeCameraDrivingState(true, true);
    mainCameraTransform->setParent(vehicleCameraManager->getCurrentCameraTransform());
    for (const auto& record : passengerComponentsList)
        if (record && record->playerCameraManager == playerCameraManager) {
            checkCameraTranslation(true, *record);
            return;
        }
}

void IKDrivingSystem::setPlayerCameraDirectionWithVehicleCameraDirection(const passengerComponents& passenger)
{
    const auto camera = passenger.playerCameraManager;
    if (!camera || !vehicleCameraManager) return;
    const auto rig = vehicleCameraManager->transform();
    const auto& state = *vehicleCameraManager->currentState;
    const bool regular =
        !vehicleGravityManager || vehicleGravityManager->currentNormal == vehicleGravityManager->regularGravity;

    Ref<Transform> source;
    if (state.firstPersonCamera) {
        if (regular && state.pivotTransform) {
            const Vec3 angles = rig->eulerAngles() + rig->up() * state.pivotTransform->localEulerAngles().y;
            camera->transform()->setRotation(Quat::euler(angles.x, angles.y, angles.z));
        }
        source = state.cameraTransform;
    } else {
        if (regular) camera->transform()->setRotation(rig->rotation());
        source = state.pivotTransform;
    }
    if (!source) return;
    if (const auto pivot = camera->getPivotCameraTransform()) pivot->setLocalRotation(source->localRotation());
    float pitch = std::fmod(source->localEulerAngles().x, 360.0f);
    if (pitch < 0) pitch += 360;
    if (pitch > 180) pitch -= 360;
    camera->lookAngle = Vec2{0, pitch};
}

void IKDrivingSystem::setNewAngularDirection(Vec3 newValue)
{
    newAngularDirection = Vec3{newValue.x * extraAngularDirectioAmount.x, newValue.y * extraAngularDirectioAmount.y,
                               newValue.z * extraAngularDirectioAmount.z};
}

void IKDrivingSystem::updateSeatsStates()
{
    for (const auto& seat : IKVehiclePassengersList) {
        if (!seat || seat->vehicleSeatInfo->seatIsFree) continue;
        if (addAngularDirectionToPassengers) {
            if (seat->vehicleSeatInfo->currentlyOnFirstPerson)
                seat->currentAngularDirection = Vec3::zero;
            else {
                const float fraction = Math::clamp01(Time::delta() * vehicleStabilitySpeed);
                newAngularDirection = newAngularDirection + (Vec3::zero - newAngularDirection) * fraction;
                seat->currentAngularDirection =
                    Vec3{newAngularDirection.z, newAngularDirection.y, newAngularDirection.x};
            }
        }
        if (seat->setSteeringWheelAnimationFromInput && HUDManager)
            seat->currentSteeringWheelInputValue = HUDManager->getHorizontalAxis();
    }
}

void IKDrivingSystem::setCollisionForceDirectionToPassengers(Vec3 forceDirection)
{
    if (!addCollisionForceDirectionToPassengers || !HUDManager || !HUDManager->isBeingDriven) return;
    if (useMinCollisionForce && forceDirection.length() <= minCollisionForce) return;
    const Vec3 e = extraCollisionForceAmount;
    for (const auto& seat : IKVehiclePassengersList)
        if (seat && !seat->vehicleSeatInfo->seatIsFree && seat->useIKOnVehicle &&
            !seat->vehicleSeatInfo->currentlyOnFirstPerson)
            seat->currentSeatShake = Vec3{forceDirection.z * e.z, forceDirection.y * e.y, forceDirection.x * e.x};
}

void IKDrivingSystem::setPassengerFirstPersonState(bool state, Ref<SceneObject> passengerToCheck)
{
    if (!addCollisionForceDirectionToPassengers && !addAngularDirectionToPassengers) return;
    for (const auto& seat : IKVehiclePassengersList)
        if (seat && seat->vehicleSeatInfo->currentPassenger == passengerToCheck)
            seat->vehicleSeatInfo->currentlyOnFirstPerson = state;
}

}
