#include "camera/rig/playerCamera.h"
#include "character/actions/playerActionSystem.h"
#include "character/controller/playerController.h"
#include "core/events/remoteEventSystem.h"
#include "damage/health/health.h"
#include "devices/interaction/usingDevicesSystem.h"
#include "vehicles/manager/vehicleHUDManager.h"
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

/// One passenger's animated getting on or off, as it goes on from frame to frame.
struct IKDrivingSystem::enterExitAction {
    Ref<SceneObject> character;
    Ref<Transform> passengerParent;
    passengerComponents& passenger;
    IKDrivingInformation& passengerInfo;
    seatInfo& seat;
    bool gettingOn = false;
    bool isPlayer = false;
    Ref<playerController> controller;
    Ref<playerActionSystem> actions;
    Ref<usingDevicesSystem> user;
    Ref<Rigidbody> vehicleBody;
    bool cancelingEntering = false;  ///< A get-off that undoes a get-on still under way.
    bool jumpingOff = false;  ///< Off a vehicle too fast to stop for.
    bool vehicleStopped = false;  ///< Getting on: he has reached his seat and rides with the vehicle.
    float timer = 0;  ///< Seconds waited for the vehicle to stop, then metres from the seat.
    bool actionCanBeCancelled = false;
    bool cancelOutside = false;  ///< The cancel leaves him outside the vehicle, not in it.

    bool killedGettingOn() const { return gettingOn && passenger.healthManager && passenger.healthManager->dead; }
};

Routine IKDrivingSystem::enterExitActionSystemOnPassengerCoroutine(
    Ref<SceneObject> currentPassenger, Ref<Transform> passengerParent, Vec3 normal, Vec3 nextPlayerPos,
    Shared<passengerComponents> currentPassengerComponents, Shared<IKDrivingInformation> currentIKVehiclePassengerInfo,
    bool passengerIsGettingOn, bool isPlayer, bool passengerOnDriverSeat, bool isBeingDriven)
{
    enterExitAction action{.character = currentPassenger,
                           .passengerParent = passengerParent,
                           .passenger = *currentPassengerComponents,
                           .passengerInfo = *currentIKVehiclePassengerInfo,
                           .seat = *currentIKVehiclePassengerInfo->vehicleSeatInfo,
                           .gettingOn = passengerIsGettingOn,
                           .isPlayer = isPlayer};
    action.controller = action.passenger.playerControllerManager;
    action.actions = action.passenger.mainPlayerActionSystem;
    action.user = action.passenger.usingDevicesManager;
    if (!action.character || !action.controller || !action.actions) co_return;

    markEnterExitActionInProcess(action);
    if (action.gettingOn)
        startGetOnAction(action);
    else {
        if (!action.cancelingEntering) {
            action.jumpingOff =
                HUDManager && Math::abs(HUDManager->getCurrentSpeed()) > action.seat.minSpeedToJumpOffFromVehicle;
            if (action.jumpingOff)
                HUDManager->endBrakeVehicleToStopCompletely();
            else {
                if (HUDManager) HUDManager->startBrakeVehicleToStopCompletely();
                // The frame that finds the vehicle stopped still waits on the brake; the way out starts on the next.
                for (action.vehicleStopped = false; !action.vehicleStopped;) {
                    action.vehicleStopped = hasVehicleStoppedForGetOff(action);
                    co_await Wait::nextFrame();
                }
                if (HUDManager) HUDManager->endBrakeVehicleToStopCompletely();
            }
        }
        startGetOffAction(action);
    }

    if (!action.cancelingEntering) {
        if (!action.gettingOn && action.user) action.user->setUseDeviceButtonEnabledState(false);
        action.actions->playCurrentAnimation();
        action.vehicleBody = vehicle ? vehicle->getComponent<Rigidbody>() : nullptr;
        action.vehicleStopped = false;
        action.timer = 0;

        const auto camera = action.passenger.playerCameraManager;
        if (!action.gettingOn && action.jumpingOff && isPlayer && passengerOnDriverSeat && camera &&
            camera->isCameraTypeFree()) {
            // The driver leaps with the vehicle's speed until the jump's clip lets go of him, for a frame at least.
            const float delayToStartJumpOff = action.seat.delayToStartJumpOff;
            bool delayComplete = false;
            for (float waited = 0; !delayComplete;) {
                action.controller->setExtraCharacterVelocity(HUDManager ? HUDManager->currentVehicleVelocity()
                                                                        : Vec3::zero);
                waited += Time::delta();
                delayComplete = waited >= delayToStartJumpOff;
                co_await Wait::nextFrame();
            }
            leaveDriverSeatByJump(action, *camera, passengerOnDriverSeat);
        }

        for (;;) {
            const enterExitProgress progress = checkEnterExitActionProgress(action);
            if (progress == enterExitProgress::cancelled) co_return;
            co_await Wait::nextFrame();
            // Killed in the frame that the seat waits after the action, he is cancelled as on the way in: seated dead,
            // he would get up inside the vehicle's body, and push it away under the ground.
            if (progress == enterExitProgress::finished && !action.killedGettingOn()) break;
        }
    }

    if (!endEnterExitAction(action)) co_return;

    setPassengerOnVehicleState(action.character, passengerParent, normal, nextPlayerPos, currentPassengerComponents,
                               currentIKVehiclePassengerInfo, action.gettingOn, isPlayer, passengerOnDriverSeat, true,
                               isBeingDriven);
    if (!HUDManager) co_return;
    if (action.gettingOn)
        HUDManager->setPassengerState(passengerOnDriverSeat);
    else
        HUDManager->updatePassengersInVehicleCheckState();
}

void IKDrivingSystem::markEnterExitActionInProcess(enterExitAction& action)
{
    if (action.seat.enterExitActionInProcess) {
        if (action.gettingOn)
            Log::info("character entering from vehicle already in process");
        else {
            Log::info("character was entering on vehicle, but that is going to be cancelled");
            action.cancelingEntering = true;
        }
    }
    action.seat.enterExitActionInProcess = true;
}

void IKDrivingSystem::startGetOnAction(enterExitAction& action)
{
    action.controller->currentTemporaVehicle = vehicle;
    action.seat.eventOnActionToEnter();
    action.actions->setPlayerActionActive(action.seat.actionSystemToEnterVehicle);
    action.controller->actionToGetOnVehicleActive = true;
}

/// Counts this frame's wait; a vehicle that never slows below a crawl is given up on after a while.
bool IKDrivingSystem::hasVehicleStoppedForGetOff(enterExitAction& action)
{
    action.timer += Time::delta();
    return action.timer > longestWaitToStop || !HUDManager || Math::abs(HUDManager->getCurrentSpeed()) < stoppedSpeed;
}

/// The way out starts (or the way in still under way stops), and the character moves on his own again.
void IKDrivingSystem::startGetOffAction(enterExitAction& action)
{
    const auto controller = action.controller;
    controller->currentTemporaVehicle = nullptr;
    if (action.cancelingEntering)
        action.actions->stopAllActions();
    else {
        action.seat.eventOnActionToExit();
        action.actions->setPlayerActionActive(action.jumpingOff ? action.seat.actionSystemToJumpOffFromVehicle
                                                                : action.seat.actionSystemToExitVehicle);
    }
    action.passengerInfo.adjustPassengerPositionActive = false;
    action.passengerInfo.disableIKOnPassengerSmoothly = true;
    controller->setEnabled(true);
    controller->setUsingDeviceState(false);
    controller->setAnimatorState(true);
    if (action.passenger.mainRigidbody) action.passenger.mainRigidbody->setKinematic(false);
    controller->actionToGetOffFromVehicleActive = true;
}

/// Once the jump's delay is over, the driver is free of the vehicle and has his own camera back.
void IKDrivingSystem::leaveDriverSeatByJump(enterExitAction& action, playerCamera& camera, bool passengerOnDriverSeat)
{
    auto& passenger = action.passenger;
    action.controller->setExtraCharacterVelocity(Vec3::zero);
    action.character->transform()->setParent(nullptr);
    if (resetCameraRotationWhenGetOff)
        turnCameraToVehicleForward(camera.transform());
    else if (passengerOnDriverSeat)
        setPlayerCameraDirectionWithVehicleCameraDirection(passenger);
    if (passenger.mainCameraTransform)
        passenger.mainCameraTransform->setParent(passenger.originalCameraParentTransform);
    checkCameraTranslation(false, passenger);
}

/// One frame of the action: finished once the character's action and walk are over; cancelled if he was killed on
/// the way in, or, where the seat allows, if the vehicle runs off or he drifts away from it.
IKDrivingSystem::enterExitProgress IKDrivingSystem::checkEnterExitActionProgress(enterExitAction& action)
{
    const auto character = action.character;
    const auto controller = action.controller;
    const auto actions = action.actions;
    auto& seat = action.seat;

    // Killed on the way in, a passenger stays where he fell and the seat stays free; his death ends the action,
    // which must not count as having got in.
    const bool killed = action.killedGettingOn();
    if (!killed && !controller->actionActive && !actions->walkingToDirectionActive) return enterExitProgress::finished;

    bool cancel = killed;
    if (killed)
        action.cancelOutside = !action.vehicleStopped;
    else {
        if (action.passengerParent)
            action.timer = Vec3::distance(character->transform()->position(), action.passengerParent->position());
        if (action.gettingOn && !action.vehicleStopped) {
            if (actions->walkingToDirectionActive || actions->rotatingTowardFacingDirection) {
                if (action.timer > farFromVehicleWhileWalking) {
                    action.cancelOutside = true;
                    action.actionCanBeCancelled = true;
                }
            } else {
                if (vehicle) character->transform()->setParent(vehicle->transform());
                action.vehicleStopped = true;
                if (action.user) action.user->setUseDeviceButtonEnabledState(false);
            }
        }
        if (action.vehicleStopped)
            controller->setExtraCharacterVelocity(HUDManager ? HUDManager->currentVehicleVelocity() : Vec3::zero);

        if (seat.cancelActionEnterExitVehicleIfSpeedTooHigh) {
            if (action.vehicleBody &&
                action.vehicleBody->velocity().length() > seat.minSpeedToCancelActionEnterExitVehicle) {
                action.actionCanBeCancelled = true;
                Log::info("Vehicle too fast, stopping the action");
            }
            action.cancelOutside = !action.vehicleStopped;
            if (action.vehicleStopped && action.timer > farFromVehicleWhileParented) {
                Log::info("Too far from vehicle, cancelling");
                action.actionCanBeCancelled = true;
            }
            cancel = action.actionCanBeCancelled;
        }
    }
    if (!cancel) return enterExitProgress::goingOn;

    cancelEnterExitAction(action);
    return enterExitProgress::cancelled;
}

void IKDrivingSystem::cancelEnterExitAction(enterExitAction& action)
{
    auto& passenger = action.passenger;
    auto& seat = action.seat;
    const auto controller = action.controller;

    if (action.vehicleStopped) action.character->transform()->setParent(nullptr);
    Log::info("CANCELLING");
    passenger.passengerOnDriverSeat = false;
    seat.seatIsFree = true;
    seat.enterExitActionInProcess = false;
    controller->actionToGetOnVehicleActive = false;
    controller->actionToGetOffFromVehicleActive = false;
    action.actions->setPlayerActionDeactivate(seat.actionSystemToEnterVehicle);
    action.actions->stopAllActions();
    Log::info("Cancelling action outside of vehicle {}", action.cancelOutside ? "True" : "False");
    if (passenger.mainRemoteEventSystem)
        passenger.mainRemoteEventSystem->callRemoteEvent(action.cancelOutside
                                                             ? seat.remoteEventToCancelActionEnterExitOutsideVehicle
                                                             : seat.remoteEventToCancelActionEnterExitInsideVehicle);
    seat.eventToCancelActionEnterAndExit();

    // A cancelled get-off leaves the character outside: it needs its collider and its camera back.
    if (!action.gettingOn) {
        controller->setMainColliderState(true);
        if (action.isPlayer && passenger.mainCameraTransform && passenger.originalCameraParentTransform &&
            passenger.mainCameraTransform->parent() != passenger.originalCameraParentTransform) {
            passenger.mainCameraTransform->setParent(passenger.originalCameraParentTransform);
            checkCameraTranslation(false, passenger);
        }
    }
    removePassengerInfo(action.passengerInfo);
}

/// The action's clip is over. False when it undid a get-on still under way, which leaves the seat free.
bool IKDrivingSystem::endEnterExitAction(enterExitAction& action)
{
    auto& seat = action.seat;
    if (action.gettingOn)
        action.actions->setPlayerActionDeactivate(seat.actionSystemToEnterVehicle);
    else
        action.actions->setPlayerActionDeactivate(action.jumpingOff ? seat.actionSystemToJumpOffFromVehicle
                                                                    : seat.actionSystemToExitVehicle);
    action.controller->actionToGetOnVehicleActive = false;
    action.controller->actionToGetOffFromVehicleActive = false;
    seat.enterExitActionInProcess = false;
    if (!action.cancelingEntering) return true;

    action.character->transform()->setParent(nullptr);
    action.passenger.passengerOnDriverSeat = false;
    seat.seatIsFree = true;
    seat.eventToCancelActionEnterAndExit();
    removePassengerInfo(action.passengerInfo);
    return false;
}

}
