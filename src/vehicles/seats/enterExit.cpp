#include "camera/rig/playerCamera.h"
#include "character/actions/playerActionSystem.h"
#include "character/controller/playerController.h"
#include "core/events/remoteEventSystem.h"
#include "damage/health/health.h"
#include "devices/interaction/usingDevicesSystem.h"
#include "vehicles/hub/vehicleHUDManager.h"
#include "vehicles/seats/IKDrivingSystem.h"

// A seat's animated getting on and off: the walk to the vehicle, the wait for it to stop, the jump from a fast
// one, and the cancel when the vehicle runs off or the character drifts away.

namespace Torvane {

namespace {
constexpr float longestWaitToStop = 20;
constexpr float stoppedSpeed = 0.1f;
constexpr float farFromVehicleWhileWalking = 20;
constexpr float farFromVehicleWhileParented = 5;
}

Routine IKDrivingSystem::enterExitActionSystemOnPassengerCoroutine(
    Ref<SceneObject> currentPassenger, Ref<Transform> passengerParent, Vec3 normal, Vec3 nextPlayerPos,
    Shared<passengerComponents> currentPassengerComponents, Shared<IKDrivingInformation> currentIKVehiclePassengerInfo,
    bool passengerIsGettingOn, bool isPlayer, bool passengerOnDriverSeat, bool isBeingDriven)
{
    const auto C = currentPassenger;
    auto& R = *currentPassengerComponents;
    auto& S = *currentIKVehiclePassengerInfo;
    auto& seat = *S.vehicleSeatInfo;
    const bool on = passengerIsGettingOn;
    const auto controller = R.playerControllerManager;
    const auto actions = R.mainPlayerActionSystem;
    const auto user = R.usingDevicesManager;
    if (!C || !controller || !actions) co_return;

    bool cancelingEntering = false;
    bool jumpOffFromVehicleActive = false;
    if (seat.enterExitActionInProcess) {
        if (on)
            Log::info("character entering from vehicle already in process");
        else {
            Log::info("character was entering on vehicle, but that is going to be cancelled");
            cancelingEntering = true;
        }
    }
    seat.enterExitActionInProcess = true;
    bool actionActive = true;
    bool vehicleStopped = false;
    float timer = 0;

    if (on) {
        controller->currentTemporaVehicle = vehicle;
        seat.eventOnActionToEnter();
        actions->setPlayerActionActive(seat.actionSystemToEnterVehicle);
        controller->actionToGetOnVehicleActive = true;
    } else {
        if (!cancelingEntering) {
            if (HUDManager && Math::abs(HUDManager->getCurrentSpeed()) > seat.minSpeedToJumpOffFromVehicle) {
                jumpOffFromVehicleActive = true;
                HUDManager->endBrakeVehicleToStopCompletely();
            } else {
                if (HUDManager) HUDManager->startBrakeVehicleToStopCompletely();
                while (!vehicleStopped) {
                    timer += Time::delta();
                    if (timer > longestWaitToStop || !HUDManager ||
                        Math::abs(HUDManager->getCurrentSpeed()) < stoppedSpeed)
                        vehicleStopped = true;
                    else
                        co_await Wait::nextFrame();
                }
                if (HUDManager) HUDManager->endBrakeVehicleToStopCompletely();
            }
        }

        controller->currentTemporaVehicle = nullptr;
        if (cancelingEntering)
            actions->stopAllActions();
        else {
            seat.eventOnActionToExit();
            actions->setPlayerActionActive(jumpOffFromVehicleActive ? seat.actionSystemToJumpOffFromVehicle
                                                                    : seat.actionSystemToExitVehicle);
        }
        S.adjustPassengerPositionActive = false;
        S.disableIKOnPassengerSmoothly = true;
        controller->setEnabled(true);
        controller->setUsingDeviceState(false);
        controller->setAnimatorState(true);
        if (R.mainRigidbody) R.mainRigidbody->setKinematic(false);
        controller->actionToGetOffFromVehicleActive = true;
    }

    bool cancelAction = false;
    if (!cancelingEntering) {
        if (!on && user) user->setUseDeviceButtonEnabledState(false);
        actions->playCurrentAnimation();
        const auto mainVehicleRigidbody = vehicle ? vehicle->getComponent<Rigidbody>() : nullptr;
        vehicleStopped = false;
        timer = 0;
        bool actionCanBeCancelled = false;
        bool cancelOutside = false;

        const auto camera = R.playerCameraManager;
        if (!on && jumpOffFromVehicleActive && isPlayer && passengerOnDriverSeat && camera &&
            camera->isCameraTypeFree()) {
            const float delayToStartJumpOff = seat.delayToStartJumpOff;
            bool delayComplete = delayToStartJumpOff <= 0;
            for (float waited = 0; !delayComplete;) {
                controller->setExtraCharacterVelocity(HUDManager ? HUDManager->currentVehicleVelocity() : Vec3::zero);
                waited += Time::delta();
                delayComplete = waited >= delayToStartJumpOff;
                co_await Wait::nextFrame();
            }
            controller->setExtraCharacterVelocity(Vec3::zero);
            C->transform()->setParent(nullptr);
            if (resetCameraRotationWhenGetOff)
                turnCameraToVehicleForward(camera->transform());
            else if (passengerOnDriverSeat)
                setPlayerCameraDirectionWithVehicleCameraDirection(R);
            if (R.mainCameraTransform) R.mainCameraTransform->setParent(R.originalCameraParentTransform);
            checkCameraTranslation(false, R);
        }

        while (actionActive) {
            // Killed on the way in, a passenger stays where he fell and the seat stays free; his death ends the
            // action, which must not count as having got in.
            const bool killedGettingOn = on && R.healthManager && R.healthManager->dead;
            if (!killedGettingOn && !controller->actionActive && !actions->walkingToDirectionActive) {
                actionActive = false;
                co_await Wait::nextFrame();
                break;
            }
            bool cancel = killedGettingOn;
            if (killedGettingOn)
                cancelOutside = !vehicleStopped;
            else {
                if (passengerParent) timer = Vec3::distance(C->transform()->position(), passengerParent->position());
                if (on && !vehicleStopped) {
                    if (actions->walkingToDirectionActive || actions->rotatingTowardFacingDirection) {
                        if (timer > farFromVehicleWhileWalking) {
                            cancelOutside = true;
                            actionCanBeCancelled = true;
                        }
                    } else {
                        if (vehicle) C->transform()->setParent(vehicle->transform());
                        vehicleStopped = true;
                        if (user) user->setUseDeviceButtonEnabledState(false);
                    }
                }
                if (vehicleStopped)
                    controller->setExtraCharacterVelocity(HUDManager ? HUDManager->currentVehicleVelocity()
                                                                     : Vec3::zero);

                if (seat.cancelActionEnterExitVehicleIfSpeedTooHigh) {
                    if (mainVehicleRigidbody &&
                        mainVehicleRigidbody->velocity().length() > seat.minSpeedToCancelActionEnterExitVehicle) {
                        actionCanBeCancelled = true;
                        Log::info("Vehicle too fast, stopping the action");
                    }
                    cancelOutside = !vehicleStopped;
                    if (vehicleStopped && timer > farFromVehicleWhileParented) {
                        Log::info("Too far from vehicle, cancelling");
                        actionCanBeCancelled = true;
                    }
                    cancel = actionCanBeCancelled;
                }
            }
            if (cancel) {
                if (vehicleStopped) C->transform()->setParent(nullptr);
                Log::info("CANCELLING");
                actionActive = false;
                cancelAction = true;
                R.passengerOnDriverSeat = false;
                seat.seatIsFree = true;
                seat.enterExitActionInProcess = false;
                controller->actionToGetOnVehicleActive = false;
                controller->actionToGetOffFromVehicleActive = false;
                actions->setPlayerActionDeactivate(seat.actionSystemToEnterVehicle);
                actions->stopAllActions();
                Log::info("Cancelling action outside of vehicle {}", cancelOutside ? "True" : "False");
                if (R.mainRemoteEventSystem)
                    R.mainRemoteEventSystem->callRemoteEvent(
                        cancelOutside ? seat.remoteEventToCancelActionEnterExitOutsideVehicle
                                      : seat.remoteEventToCancelActionEnterExitInsideVehicle);
                seat.eventToCancelActionEnterAndExit();

                // A cancelled get-off leaves the character outside: it needs its collider and its camera back.
                if (!on) {
                    controller->setMainColliderState(true);
                    if (isPlayer && R.mainCameraTransform && R.originalCameraParentTransform &&
                        R.mainCameraTransform->parent() != R.originalCameraParentTransform) {
                        R.mainCameraTransform->setParent(R.originalCameraParentTransform);
                        checkCameraTranslation(false, R);
                    }
                }
                removePassengerInfo(S);
                co_return;
            }
            co_await Wait::nextFrame();
        }
        if (cancelAction) co_return;
    }

    if (on)
        actions->setPlayerActionDeactivate(seat.actionSystemToEnterVehicle);
    else
        actions->setPlayerActionDeactivate(jumpOffFromVehicleActive ? seat.actionSystemToJumpOffFromVehicle
                                                                    : seat.actionSystemToExitVehicle);
    controller->actionToGetOnVehicleActive = false;
    controller->actionToGetOffFromVehicleActive = false;
    seat.enterExitActionInProcess = false;

    if (cancelingEntering) {
        C->transform()->setParent(nullptr);
        R.passengerOnDriverSeat = false;
        seat.seatIsFree = true;
        seat.eventToCancelActionEnterAndExit();
        removePassengerInfo(S);
        co_return;
    }

    setPassengerOnVehicleState(C, passengerParent, normal, nextPlayerPos, currentPassengerComponents,
                               currentIKVehiclePassengerInfo, on, isPlayer, passengerOnDriverSeat, true, isBeingDriven);
    if (!HUDManager) co_return;
    if (on)
        HUDManager->setPassengerState(passengerOnDriverSeat);
    else
        HUDManager->updatePassengersInVehicleCheckState();
}

}
