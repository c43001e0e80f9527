/*
 * Carries a rider along a cable on a moving carriage and sends the carriage back afterwards.
 * activateZipLine toggles the ride, and changeZiplineState takes the rider's control away or
 * returns it, sets the carriage's target and restarts moveCarriage. While he rides, onUpdate
 * changes the speed that moveCarriage reads each frame; at the far end that routine ends the ride
 * itself. setCurrentPlayer must have supplied a player before the ride is toggled.
 */
#include "movement/modes/zipline.h"

#include "character/controller/playerController.h"
#include "character/ik/IKSystem.h"
#include "character/playerComponentsManager.h"
#include "devices/interaction/deviceStringAction.h"
#include "devices/interaction/electronicDevice.h"
#include "devices/interaction/usingDevicesSystem.h"
#include "input/player/playerInputManager.h"
#include "ui/menus/menuPause.h"

namespace Torvane {

namespace {

/// Metres from its target at which the carriage has arrived.
constexpr float carriageArrivalDistance = 0.1f;

}

void zipline::onStart()
{
    if (!trigger) trigger = getComponent<Collider>();
    if (!deviceManager) deviceManager = getComponent<electronicDevice>();
    // Riding changes speed, so the starting value is kept to be restored at every mount and
    // dismount.
    originalSpeed = speed;

    Transform& carriage = *movingTransform;
    const Quat facingEnd = Quat::lookRotation(finalPosition->position() - carriage.position(), carriage.up());
    const Vec3 angles = carriage.eulerAngles();
    // Only the yaw is taken from the direction to the end; the carriage keeps its own pitch and
    // roll on a sloping cable.
    carriage.setEulerAngles({angles.x, facingEnd.eulerAngles().y, angles.z});

    if (!ziplineConnected) {
        stretchCable(Vec3::distance(middleLine->position(), initialPosition->position()));
        trigger->setEnabled(false);
    }
}

void zipline::onUpdate()
{
    if (!usingZipline) return;

    // Zero while the rider's input is off or paused, or he is dead.
    axisValues = playerInput->getPlayerMovementAxis();
    const float delta = Time::delta();
    // The change is proportional to the speed itself: at 10 with a delta of 0.02, one frame gives
    // 10.2. A speed of 0 could not grow this way, so minSpeed should be above 0.
    if (axisValues.y > 0)
        speed *= 1 + delta;
    else if (axisValues.y < 0)
        speed *= 1 - delta;
    speed = Math::clamp(speed, minSpeed, maxSpeed);
}

void zipline::setCurrentPlayer(Ref<SceneObject> player)
{
    currentPlayer = player;
    // Clearing the player leaves the component references of the last one in place.
    if (!player) return;

    mainPlayerComponentsManager = player->getComponent<playerComponentsManager>();
    const playerComponentsManager& components = *mainPlayerComponentsManager;
    playerControllerManager = components.getPlayerController();
    currentCamera = playerControllerManager->getPlayerCameraGameObject();
    playerInput = components.getPlayerInputManager();
    pauseManager = components.getPauseManager();
    currentIKSystem = components.getIKSystem();
    currentUsingDevicesSystem = components.getUsingDevicesSystem();
}

void zipline::activateZipLine()
{
    const bool wasUsing = usingZipline;
    usingZipline = !usingZipline;
    // Marks a ride ended by a press, which earns the push in changeZiplineState; one that ends at
    // the far end does not get it.
    if (wasUsing) stoppedByPlayer = true;
    changeZiplineState(usingZipline);
}

void zipline::changeZiplineState(bool state)
{
    playerController& controller = *playerControllerManager;
    const Ref<Transform> rider = currentPlayer->transform();
    const Ref<Transform> camera = currentCamera->transform();

    currentIKSystem->ziplineState(state, state ? IKZipline : nullptr);
    controller.mainCollider->setTrigger(state);

    if (state) {
        trigger->setEnabled(false);
        // Switching the volume off tells the rider's device user that he left it; he keeps the zipline, to let go.
        if (!currentUsingDevicesSystem->existInDeviceList(object())) {
            currentUsingDevicesSystem->addDeviceToList(object());
            currentUsingDevicesSystem->updateClosestDeviceList();
        }
        // The carriage may still be on its way back from the last ride.
        movingTransform->setPosition(initialPosition->position());
        // The prompt's own in-use flag flips on every press of Use, and the press that mounts raises it; a ride that
        // ends at the far end is ended by no press, and would leave it raised for the next one.
        if (const auto prompt = getComponent<deviceStringAction>()) prompt->checkSetUsingDeviceState(false);

        controller.changeScriptState(false);
        controller.setHeadTrackCanBeUsedState(false);
        controller.enableOrDisablePlayerControllerScript(false);
        // Kinematic, so that gravity and forces do not pull him away from the carriage he is
        // parented to.
        controller.getRigidbody()->setKinematic(true);
        controller.setUsingDeviceState(true);
        pauseManager->usingDeviceState(true);

        rider->setParent(movingTransform);
        rider->setLocalRotation(Quat::identity);
        camera->setParent(movingTransform);

        movingTransformTargetPosition = finalPosition->position();
    } else {
        if (enabled()) trigger->setEnabled(true);
        // Has to come before the push below, because a kinematic body does not respond to an
        // impulse.
        controller.getRigidbody()->setKinematic(false);
        controller.changeScriptState(true);
        controller.setHeadTrackCanBeUsedState(true);
        controller.enableOrDisablePlayerControllerScript(true);
        currentUsingDevicesSystem->disableIcon();
        controller.setUsingDeviceState(false);
        pauseManager->usingDeviceState(false);

        rider->setParent(nullptr);
        camera->setParent(nullptr);

        // Letting go flings the rider on along the cable, and a little down.
        if (stoppedByPlayer)
            controller.useJumpPlatform(2 * speed * (movingTransform->forward() - 0.5f * rider->up()),
                                       ForceMode::impulse);

        currentUsingDevicesSystem->clearDeviceList();
        deviceManager->setUsingDeviceState(false);

        movingTransformTargetPosition = initialPosition->position();
    }

    stoppedByPlayer = false;
    // Reset only after the push, which uses the speed reached in the ride. At 10 that push is 20
    // along the carriage's forward and 10 down. The carriage then returns at the original speed.
    speed = originalSpeed;
    checkZiplineMovement();
}

void zipline::checkZiplineMovement()
{
    restart(movementCoroutine, moveCarriage());
}

Routine zipline::moveCarriage()
{
    Transform& carriage = *movingTransform;
    while (Vec3::distance(carriage.position(), movingTransformTargetPosition) >= carriageArrivalDistance) {
        carriage.setPosition(
            Vec3::moveTowards(carriage.position(), movingTransformTargetPosition, speed * Time::delta()));
        co_await Wait::nextFrame();
    }

    // The end of the cable: the rider drops off, and the carriage goes back.
    if (usingZipline) {
        // Cleared first, so that the trip back ends without another dismount and the next press
        // mounts. Nothing may follow the call, since it restarts the very routine it is made from.
        usingZipline = false;
        changeZiplineState(false);
    }
}

void zipline::setZiplineConnectedState(bool state)
{
    ziplineConnected = state;
    trigger->setEnabled(state);
    if (state) restart(connectCoroutine, connectZipine());
}

Routine zipline::connectZipine()
{
    const float distance = Vec3::distance(middleLine->position(), finalPosition->position());
    // For a distance of 10 and an extraDistance of 0.1 the cable grows to 10 + 1 + 0.5 = 11.5.
    // connectZiplineSpeed must be above 0, or the loop does not end.
    const float targetLength = distance + distance * extraDistance + 0.5f;
    float length = 1;
    while (length < targetLength) {
        length = Math::moveTowards(length, targetLength, connectZiplineSpeed * Time::delta());
        stretchCable(length);
        co_await Wait::nextFrame();
    }
}

void zipline::stretchCable(float length)
{
    // The length is used directly as the z scale, so the cable grows from the pivot without
    // getting thicker.
    middleLinePivot->setLocalScale({1, 1, length});
}

}
