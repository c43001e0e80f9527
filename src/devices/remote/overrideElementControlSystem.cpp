/*
 * Hands a player's control over to another object and takes it back. overrideElementControl finds
 * and checks the target, pauses the player and starts the camera's flight; control itself begins
 * only in endFlight, which calls startOverride and so sets usingOverride. Release runs the other
 * way: the player is placed first, the camera flies back, and endFlight then wakes the player and
 * undoes the changes to the object. Vehicles skip the flight and are released by releaseVehicle.
 * The current... fields carry the target between these steps, so they must stay as they are until
 * the flight back has ended.
 */
#include "devices/remote/overrideElementControlSystem.h"

#include "abilities/playerAbilitiesSystem.h"
#include "camera/rig/playerCamera.h"
#include "camera/shake/headBob.h"
#include "camera/vehicle/vehicleCameraController.h"
#include "character/controller/playerController.h"
#include "character/footsteps/footStepManager.h"
#include "character/playerComponentsManager.h"
#include "character/states/playerStatesManager.h"
#include "core/events/remoteEventSystem.h"
#include "damage/applying/applyDamage.h"
#include "damage/health/health.h"
#include "devices/interaction/electronicDevice.h"
#include "devices/interaction/usingDevicesSystem.h"
#include "devices/remote/objectToOverrideSystem.h"
#include "devices/remote/overrideCameraController.h"
#include "devices/remote/overrideController.h"
#include "devices/remote/overrideInputManager.h"
#include "input/actions/inputManager.h"
#include "melee/armed/meleeWeaponsGrabbedManager.h"
#include "ui/map/system/mapSystem.h"
#include "ui/menus/menuPause.h"
#include "vehicles/manager/vehicleHUDManager.h"
#include "vehicles/seats/IKDrivingSystem.h"
#include "vehicles/seats/TVNRiderSocketSystem.h"
#include "vehicles/seats/mainRiderSystem.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane {
namespace {

/// The angle of a rotation from identity, in degrees, as the flight back measures it.
float angleFromIdentity(Quat rotation)
{
    const float dot = Math::abs(Quat::dot(rotation, Quat::identity));
    // A quaternion and its negative are the same rotation, hence the absolute value above. A
    // quarter turn has a dot of 0.7071 and gives 90 degrees. Turns under about 0.16 degrees read
    // as 0, because a dot this near 1 has too few digits left to measure them by.
    return dot > 0.999999f ? 0 : 2 * Math::acos(Math::min(dot, 1.0f)) * Math::radToDeg;
}

}

void overrideElementControlSystem::onCreate()
{
    if (!mainPlayerTransform && playerControllerManager) mainPlayerTransform = playerControllerManager->transform();
}

// ---- Selection ----

void overrideElementControlSystem::checkElementToControl()
{
    checkElementToControl(raycastPosition);
}

void overrideElementControlSystem::checkElementToControl(Ref<Transform> newRaycastPosition)
{
    if (!newRaycastPosition) return;
    if (!Physics::raycast(newRaycastPosition->position(), newRaycastPosition->forward(), hit, raycastDistance, layer))
        return;

    // The ray only has to land near the object: what lies within the radius of the hit point is
    // offered in turn, and the first one that accepts control ends the search.
    for (const auto& collider : Physics::overlapSphere(hit.point, raycastRadius, layer))
        if (collider && overrideElementControl(collider->object())) return;
}

// ---- Taking control ----

bool overrideElementControlSystem::overrideElementControl(Ref<SceneObject> objectToControl)
{
    if (!objectToControl) return false;
    if (showDebugPrint) Log::info("Checking to control {}", objectToControl->name());

    // A rideable vehicle is entered through its own seat and device. This path starts no flight
    // and does not set usingOverride, so the stop methods here do not end the ride.
    if (checkForExternalObjectsToDriveOrRideEnabled && enterRideableVehicle(objectToControl)) return true;

    if (!findTarget(objectToControl)) return false;

    // Permission.
    currentObjectToOverrideSystem = currentCharacter->getComponent<objectToOverrideSystem>();
    // An allowed tag is enough without a marker, and it also skips the marker's redirection to
    // another object. A marker that is present is still kept, because its remote events are called
    // in both cases.
    const bool allowedByTag = useTagsToCheck && allowedTagsToControl.contains(currentCharacter->tag());
    if (!allowedByTag) {
        if (!currentObjectToOverrideSystem || !currentObjectToOverrideSystem->canBeOverridenActive()) return false;
        currentCharacter = currentObjectToOverrideSystem->getObjectToOverride();
        if (!currentCharacter) return false;
    }

    // Where the view flies, and for a loose physics object, the controller that rolls it.
    targetTransformPosition = applyDamage::getPlaceToShoot(currentCharacter);
    // With a place to shoot at, the view flies there and no rolling controller is attached.
    // Without one it flies to the object's own transform, read here before attachRollingController
    // replaces currentCharacter.
    if (!targetTransformPosition) {
        targetTransformPosition = currentCharacter->transform();
        if (objectToControlIsRigidbody && !attachRollingController()) return false;
    }

    // This has to follow attachRollingController: for a loose object currentCharacter is by now
    // the controller, and that is where the input receiver sits.
    findInputReceiver();
    currentVehicleHUDManager = currentCharacter->getComponent<vehicleHUDManager>();
    // Set before the calls below, because pausing the player and flying the camera both branch on
    // it.
    if (currentVehicleHUDManager) controllingVehicle = true;
    // Last point of refusal. The player is not paused before it, so a target that cannot take
    // input leaves the player in control of the character.
    if (!currentVehicleHUDManager && !currentOverrideInputManager) return false;

    pauseOrPlayPlayerComponents(true);
    launchCameraToTarget(true);
    checkCharacterMesh(true);
    checkRemoteEventsOnStateChange(true);
    return true;
}

bool overrideElementControlSystem::enterRideableVehicle(Ref<SceneObject> objectToControl)
{
    Ref<mainRiderSystem> rider = objectToControl->getComponentInChildren<mainRiderSystem>();
    if (!rider) {
        if (const auto socket = objectToControl->getComponentInChildren<TVNRiderSocketSystem>())
            rider = socket->getMainRiderSystem();
    }
    if (!rider) return false;

    const auto device = rider->getComponentInChildren<electronicDevice>();
    if (!device) return false;

    // The device learns its user directly, since the player may be far away and has not walked up
    // to it.
    device->setPlayerManually(object());
    const auto vehicle = rider->getVehicleGameObject();
    if (devicesManager) {
        // The list is emptied so that the vehicle is the only device in it when it is used. The
        // rider is told that the entry comes from a distance before that use begins.
        devicesManager->clearDeviceList();
        rider->setEnteringOnVehicleFromDistanceState(true);
        devicesManager->addDeviceToList(vehicle);
        devicesManager->setCurrentVehicle(vehicle);
        devicesManager->useCurrentDevice(vehicle);
    } else {
        rider->setEnteringOnVehicleFromDistanceState(true);
    }
    if (showDebugPrint) Log::info("Controlling {}", vehicle ? vehicle->name() : std::string());
    return true;
}

bool overrideElementControlSystem::findTarget(Ref<SceneObject> objectToControl)
{
    currentCharacter = applyDamage::getCharacterOrVehicle(objectToControl);
    const bool hasBody = static_cast<bool>(objectToControl->getComponent<Rigidbody>());
    // The character or vehicle found is kept unless the object has a body of its own and what was
    // found is no vehicle; then the object itself is the target. A loose crate thus becomes its
    // own target and counts as a rigid body, a fixed device with an input receiver becomes its own
    // target without counting as one, and a wall with neither leaves null, which refuses control.
    if (!currentCharacter || (hasBody && !currentCharacter->getComponent<vehicleHUDManager>())) {
        if (hasBody) {
            objectToControlIsRigidbody = true;
            currentCharacter = objectToControl;
        } else if (objectToControl->getComponent<overrideInputManager>()) {
            objectToControlIsRigidbody = false;
            currentCharacter = objectToControl;
        }
    }

    // Left from the last control, these would make endFlight restore a body and detach a
    // controller that this target never had. attachRollingController sets them again where they
    // apply.
    isDefaultController = controllerFoundOnMesh = false;
    return static_cast<bool>(currentCharacter);
}

// Puts a rolling controller in the place of a loose object: the object becomes its child and loses
// its own body, and currentCharacter becomes the controller. endFlight and detachRollingController
// undo this, using the mesh, the flags and the body settings stored here.
bool overrideElementControlSystem::attachRollingController()
{
    const Ref<SceneObject> mesh = currentCharacter;
    bool foundOnMesh = false;
    const auto controller = findRollingController(foundOnMesh);

    // Refuse before the object loses its body: a controller that nobody can steer would leave it without one.
    if (!controller || !controller->getComponent<overrideInputManager>()) {
        Log::warning("WARNING: {} cannot be controlled: its rolling controller, or the player's default one, is "
                     "missing or has no overrideInputManager",
                     mesh->name());
        // The default instance was switched on by the search and goes back to rest. A controller
        // that belongs to the object is left as it was found.
        if (controller && !foundOnMesh) controller->object()->setActive(false);
        return false;
    }

    controllerMesh = mesh;
    controllerFoundOnMesh = foundOnMesh;
    // The controller is a child of the mesh here and is about to become its parent. It must leave
    // first, or the two would hang from each other.
    if (foundOnMesh) controller->transform()->setParent(nullptr);

    currentCharacter = controller->object();
    currentOverrideController = controller;
    // The rotation is matched while the mesh is not yet a child, because turning the controller
    // afterwards would turn the mesh along with it.
    controller->transform()->setRotation(mesh->transform()->rotation());
    controller->setControllerMesh(mesh);

    const auto meshBody = mesh->getComponent<Rigidbody>();
    // Read before the body is destroyed, so that an object taken over in motion can hand its speed
    // to the controller's body.
    currentOverrideControllerVelocity = meshBody ? meshBody->velocity() : Vec3::zero;
    if (meshBody) {
        // Destroying the body loses its settings, so they are kept here for endFlight to write
        // into the new one.
        controllerMeshBody = {.mass = meshBody->mass(),
                              .drag = meshBody->drag(),
                              .angularDrag = meshBody->angularDrag(),
                              .useGravity = meshBody->useGravity(),
                              .constraints = meshBody->constraints(),
                              .interpolation = meshBody->interpolation()};
        // A body left on the mesh would be simulated apart from the controller that is to carry
        // it.
        destroy(meshBody);
    }
    if (const auto body = controller->getComponent<Rigidbody>()) {
        body->setKinematic(false);
        body->setVelocity(currentOverrideControllerVelocity);
    }
    // True for both kinds of controller, the object's own and the shared instance.
    // controllerFoundOnMesh is what tells them apart.
    isDefaultController = true;
    return true;
}

Ref<overrideController> overrideElementControlSystem::findRollingController(bool& foundOnMesh)
{
    // Inactive children count too, so an object may carry its controller switched off.
    if (const auto own = currentCharacter->getComponentInChildren<overrideController>(Inactive::include)) {
        foundOnMesh = true;
        return own;
    }

    foundOnMesh = false;
    const auto place = currentCharacter->transform();
    // The default controller is created once and then reused: detachRollingController only
    // switches it off, and the next loose object switches it on and moves it into place.
    if (!overrideControllerInstance) {
        if (!defaultOverrideController) return nullptr;
        overrideControllerInstance = instantiate(defaultOverrideController, place->position(), place->rotation());
    } else {
        overrideControllerInstance->setActive(true);
        overrideControllerInstance->transform()->setRotation(Quat::identity);
        overrideControllerInstance->transform()->setPosition(place->position());
    }
    return overrideControllerInstance->getComponent<overrideController>();
}

void overrideElementControlSystem::findInputReceiver()
{
    currentOverrideInputManager = currentCharacter->getComponent<overrideInputManager>();
    // A character may keep its receiver behind its components manager instead of on the object
    // itself. If neither has one, both the receiver and the camera rig become null, and the later
    // steps test for that.
    if (!currentOverrideInputManager) {
        if (const auto components = currentCharacter->getComponent<playerComponentsManager>())
            currentOverrideInputManager = components->getOverrideInputManager();
    }
    currentOverrideCameraController =
        currentOverrideInputManager ? currentOverrideInputManager->getOverrideCameraControllerManager() : nullptr;
}

// ---- The player while in control ----

void overrideElementControlSystem::pauseOrPlayPlayerComponents(bool state)
{
    // Pauses the player with true and wakes them with false. Both calls must see the same
    // controllingVehicle and currentCharacter, since these choose which flag is changed on the
    // player and whose health slider is hidden or shown.
    playerComponentsPaused = state;
    if (playerControllerManager) {
        playerControllerManager->changeScriptState(!state);
        playerControllerManager->headTrackCanBeUsed = !state;
        playerControllerManager->setUsingDeviceState(state);
    }
    if (pauseManager) {
        pauseManager->usingDevice = state;
        pauseManager->enableOrDisablePlayerHUD(!state);
    }
    if (headBoManager) {
        headBoManager->stopAllHeadbobMovements();
        headBoManager->headBobCanBeUsed = !state;
    }
    if (playerControllerManager) {
        if (controllingVehicle)
            playerControllerManager->drivingRemotely = state;
        else
            playerControllerManager->setOverridingElementState(state);
    }
    if (statesManager) statesManager->checkPlayerStates();
    if (playerCameraManager) playerCameraManager->pauseOrPlayCamera(!state);
    if (disableMapOnOverride && !controllingVehicle && mapSystemManager)
        mapSystemManager->enableOrDisableMiniMap(!state);
    if (currentCharacter) {
        if (const auto targetHealth = currentCharacter->getComponent<health>())
            targetHealth->setSliderVisibleState(!state);
    }
    if (weaponsManager) weaponsManager->updateCanMoveValue();
}

void overrideElementControlSystem::checkCharacterMesh(bool state)
{
    // In first person the body is normally hidden, so its state follows control itself. In third
    // person it is touched only when the player is to be hidden.
    const bool firstPerson = playerCameraManager && playerCameraManager->isFirstPersonActive();
    const auto body = playerControllerManager ? playerControllerManager->getCharacterMeshGameObject() : nullptr;
    if (firstPerson) {
        // Seen from outside while in control; hidden again for the first-person view afterwards.
        if (body) body->setActive(state);
        if (const auto animator = playerControllerManager->getCharacterAnimator()) animator->setEnabled(state);
    }

    if (hidePlayerWhileControlling) {
        const bool visible = !state;
        if (firstPerson) {
            // This overrules the activation above: in first person with hiding on, the body stays
            // off when control starts and when it ends. Weapons and collider below still follow
            // the visible value.
            if (body) body->setActive(false);
        } else {
            setBodyVisibleState(visible);
        }
        if (weaponsManager) weaponsManager->enableOrDisableWeaponsMesh(visible);
        if (mainMeleeWeaponsGrabbedManager) {
            mainMeleeWeaponsGrabbedManager->enableOrDisableAllMeleeWeaponMeshesOnCharacterBody(visible);
            mainMeleeWeaponsGrabbedManager->enableOrDisableAllMeleeWeaponShieldMeshesOnCharacterBody(visible);
        }
        if (playerControllerManager) {
            // onUpdate may move the hidden player onto the object. With the collider on, the two
            // would push against each other.
            if (const auto collider = playerControllerManager->getMainCollider()) collider->setEnabled(visible);
        }
    }

    if (showDebugPrint) Log::info("setting character visible state {}", state ? "True" : "False");
}

void overrideElementControlSystem::setBodyVisibleState(bool visible)
{
    if (!playerControllerManager) return;
    if (const auto body = playerControllerManager->getCharacterMeshGameObject()) body->setActive(visible);
    playerControllerManager->setCharacterMeshesListToDisableOnEventState(visible);
    if (stepManager) stepManager->enableOrDisableFootStepsComponents(visible);
}

// ---- The view's flight ----

void overrideElementControlSystem::launchCameraToTarget(bool toObject)
{
    // Both directions share one routine handle. usingOverride becomes true only when the flight
    // out has ended, so a stop asked for during that flight does nothing.
    restart(flightRoutine, flyCamera(toObject));
}

Routine overrideElementControlSystem::flyCamera(bool toObject)
{
    // The camera is not moved here for a vehicle, so control starts without a flight.
    if (controllingVehicle) {
        endFlight(toObject);
        co_return;
    }

    const auto rig = currentOverrideCameraController;
    if (toObject) {
        if (rig) {
            // The rig is freed from the object, then given the player's yaw, and only then takes
            // the camera as a child. From there on a local pose of zero is the camera's final
            // place, which settleCamera relies on.
            rig->setParentState(true);
            if (rig->isCameraControllerEnabled() && playerCameraTransform)
                rig->resetRotation(playerCameraTransform->rotation());
            if (mainCamera && rig->getCameraTransform()) mainCamera->setParent(rig->getCameraTransform());
        }
        // The player's own camera goes back to neutral after the engine camera has been moved to
        // the rig, so that this reset does not shake the view.
        if (playerCameraManager) {
            if (const auto pivot = playerCameraManager->getPivotCameraTransform())
                pivot->setLocalRotation(Quat::identity);
            playerCameraManager->setLookAngleValue(Vec2::zero);
            playerCameraManager->resetMainCameraTransformLocalPosition();
            playerCameraManager->resetPivotCameraTransformLocalPosition();
            playerCameraManager->resetCurrentCameraStateAtOnce();
        }
    } else {
        // The order matters: the rig's facing is copied and the camera taken out before
        // setCameraActiveState(false), which sets the rig's rotation to identity. Later, the
        // facing would be lost and the camera would swing with the rig.
        if (rig && playerCameraTransform) playerCameraTransform->setRotation(rig->transform()->rotation());
        if (mainCamera && playerCameraManager && playerCameraManager->getCameraTransform())
            mainCamera->setParent(playerCameraManager->getCameraTransform());
        if (rig) {
            rig->setCameraActiveState(false);
            rig->setParentState(false);
        }
    }

    if (currentOverrideInputManager) currentOverrideInputManager->setPreOverrideControlState(toObject);

    // startFunctionCalled is still false during the control that onUpdate starts in its first
    // frame, so that one has its own setting for the transition.
    const bool smooth = startFunctionCalled ? useSmoothTransition : useSmoothTransitionAtStart;
    if (!smooth) {
        if (mainCamera) mainCamera->setLocalPose(Vec3::zero, Quat::identity);
        if (toObject) {
            if (rig) rig->setCameraActiveState(true);
        } else {
            checkCharacterMesh(false);
        }
        endFlight(toObject);
        co_return;
    }

    launchingCamera = true;
    if (!toObject && hidePlayerWhileControlling && reapearCloseToControllerObject) {
        // The player already stands beside the object, so the body is shown before this short
        // flight. In the other case below it appears only once the camera has come near.
        checkCharacterMesh(false);
        co_await flyBackCloseToObject();
    } else {
        co_await flyToTarget(toObject);
        if (!toObject) checkCharacterMesh(false);
        co_await settleCamera();
    }

    launchingCamera = false;
    if (toObject) {
        // The player follows only from now on, since moving them earlier would change the scene
        // that the camera is still leaving.
        if (hidePlayerWhileControlling && reapearCloseToControllerObject) followingTargetPosition = true;
        if (rig) rig->setCameraActiveState(true);
    }
    endFlight(toObject);
}

Routine overrideElementControlSystem::flyBackCloseToObject()
{
    if (!mainCamera) co_return;

    const auto target = playerCameraManager ? playerCameraManager->getCameraTransform() : nullptr;
    const float distance = target ? Vec3::distance(mainCamera->position(), target->position()) : 0;
    // No speed, or nowhere to go: the camera is back at once.
    const float duration = reapearCloseCameraSpeed > 0 ? distance / reapearCloseCameraSpeed : 0;
    float t = 0;
    float timer = 0;
    while (true) {
        t = duration > 0 ? t + Time::delta() / duration : 1;
        // The camera is already a child of the player's camera, so it flies towards a local pose
        // of zero. The blend starts from the current place while t also grows, so it arrives
        // earlier than the duration says: 10 m at a speed of 5 gives 2 s, with most of the way
        // done well before that.
        mainCamera->setLocalPosition(Vec3::lerp(mainCamera->localPosition(), Vec3::zero, Math::clamp01(t)));
        mainCamera->setLocalRotation(Quat::lerp(mainCamera->localRotation(), Quat::identity, t));
        timer += Time::delta();
        if (duration <= 0) mainCamera->setLocalPose(Vec3::zero, Quat::identity);
        const bool arrived =
            angleFromIdentity(mainCamera->localRotation()) < 0.2f && mainCamera->localPosition().length() < 0.01f;
        // Each frame of the flight is one yield, the last one too: what follows the flight comes in the next frame.
        co_await Wait::nextFrame();
        // The time limit, one second over the duration, ends the flight if the pose never comes
        // within both tolerances.
        if (arrived || timer > duration + 1 || duration <= 0) co_return;
    }
}

Routine overrideElementControlSystem::flyToTarget(bool toObject)
{
    if (!mainCamera) co_return;

    const Ref<Transform> target = toObject
                                      ? targetTransformPosition
                                      : (playerCameraManager ? playerCameraManager->getCameraTransform() : nullptr);
    if (!target) co_return;

    // The flight ends at the rig's radius, short of the object, and settleCamera does the rest.
    // Without a rig the radius is 0, which no distance is below, so the flight ends by its time or
    // at the exact place.
    const float arrivalRadius =
        currentOverrideCameraController ? currentOverrideCameraController->getControllerRadius() : 0;
    const float distance = Vec3::distance(mainCamera->position(), target->position());
    const float duration = launchCameraSpeed > 0 ? distance / launchCameraSpeed : 0;
    float t = 0;
    // The arrival is judged after each step, so a camera that starts within the radius still takes one.
    bool reached = false;
    while (!reached && t < 1 && mainCamera->position() != target->position()) {
        // The target is read again on each step, so a moving object is still reached. With 12 m, a
        // speed of 6, a radius of 2 and steps of 0.5 s, t goes 0.25, 0.5, 0.75 and the distance
        // left 9, 4.5, 1.125 m, so the camera arrives after 1.5 s and not 2.
        const Vec3 toTarget = target->position() - mainCamera->position();
        t = duration > 0 ? t + Time::delta() / duration : 1;
        mainCamera->setPosition(Vec3::lerp(mainCamera->position(), target->position(), Math::clamp01(t)));
        // The camera turns towards its target only on the way out. On the way back settleCamera
        // brings the rotation to that of the player's camera.
        if (toObject && toTarget.lengthSquared() > 0)
            mainCamera->setRotation(
                Quat::slerp(mainCamera->rotation(), Quat::lookRotation(toTarget), Time::delta() * cameraRotationSpeed));
        reached = Vec3::distance(mainCamera->position(), target->position()) < arrivalRadius;
        co_await Wait::nextFrame();
    }
}

Routine overrideElementControlSystem::settleCamera()
{
    if (!mainCamera) co_return;

    // A settle speed of 0 or less puts the camera in its place at once, where the flight would never end.
    if (backCameraSpeed <= 0) {
        mainCamera->setLocalPose(Vec3::zero, Quat::identity);
        co_return;
    }

    const auto rigCamera =
        currentOverrideCameraController ? currentOverrideCameraController->getCameraTransform() : nullptr;
    const float distance = rigCamera ? Vec3::distance(mainCamera->position(), rigCamera->position()) : 0;
    const float duration = distance / backCameraSpeed;
    float t = 0;
    // The squared length of 1e-10 stands for a distance of 0.00001 m. Without a rig camera the
    // duration is 0, so t becomes 1 and a single step brings the camera home.
    while (mainCamera->localPosition().lengthSquared() >= 1e-10f && t < 1) {
        t = duration > 0 ? t + Time::delta() / duration : 1;
        mainCamera->setLocalPosition(Vec3::lerp(mainCamera->localPosition(), Vec3::zero, Math::clamp01(t)));
        mainCamera->setLocalRotation(Quat::lerp(mainCamera->localRotation(), Quat::identity, t));
        co_await Wait::nextFrame();
    }

    // The first loop can end by its position alone with some turn left over, so the rotation gets
    // a blend of its own. It lasts at most about 1 / backCameraSpeed seconds: 0.25 s at a speed of
    // 4.
    t = 0;
    while (Quat::dot(mainCamera->localRotation(), Quat::identity) <= 0.999999f) {
        t += Time::delta() * backCameraSpeed;
        mainCamera->setLocalRotation(Quat::lerp(mainCamera->localRotation(), Quat::identity, t));
        co_await Wait::nextFrame();
        // A rotation that reads as the identity's opposite never meets the test: the full blend ends it.
        if (t >= 1) break;
    }
}

void overrideElementControlSystem::endFlight(bool toObject)
{
    if (toObject) {
        startOverride();
        launchingCamera = false;
        // The object's own controller was put to rest as kinematic by detachRollingController
        // after an earlier release, and must be movable again.
        if (controllerFoundOnMesh && currentOverrideController) {
            if (const auto body = currentOverrideController->getComponent<Rigidbody>()) body->setKinematic(false);
        }
        enableOrDisableStopOverridButton(true);
        return;
    }

    // The player is woken here and not when the stop is asked for, so they cannot walk about while
    // the camera is still on its way.
    pauseOrPlayPlayerComponents(false);
    if (currentOverrideController) {
        const auto body = currentOverrideController->getComponent<Rigidbody>();
        // Read before overrideControlState(false) below, because the controller's stop sets its
        // velocity to zero. The object then rolls on at the speed it had.
        currentOverrideControllerVelocity = body ? body->velocity() : Vec3::zero;
    }
    if (isDefaultController && controllerMesh) {
        // The object gets its own body back, as it was, not a default one.
        const auto meshBody = controllerMesh->getOrAddComponent<Rigidbody>();
        meshBody->setMass(controllerMeshBody.mass);
        meshBody->setDrag(controllerMeshBody.drag);
        meshBody->setAngularDrag(controllerMeshBody.angularDrag);
        meshBody->setUseGravity(controllerMeshBody.useGravity);
        meshBody->setConstraints(controllerMeshBody.constraints);
        meshBody->setInterpolation(controllerMeshBody.interpolation);
        meshBody->setVelocity(currentOverrideControllerVelocity);
    }
    if (currentOverrideInputManager) currentOverrideInputManager->overrideControlState(false, nullptr);
    // Comes after the receiver has been told to stop, so that the controller has ended its routine
    // before it loses the object.
    if (isDefaultController) detachRollingController();
    if (currentOverrideCameraController) currentOverrideCameraController->resetLocalRotationPosition();
}

void overrideElementControlSystem::detachRollingController()
{
    if (!currentOverrideController) return;
    // The mesh leaves the controller before the controller may become its child again, the reverse
    // of attachRollingController, so that neither is ever the parent of the other at the same
    // time.
    currentOverrideController->removeControllerMesh();
    if (controllerFoundOnMesh && controllerMesh) {
        currentOverrideController->transform()->setParent(controllerMesh->transform());
        // Kinematic, the controller rides along inside the object instead of falling or rolling on
        // its own.
        if (const auto body = currentOverrideController->getComponent<Rigidbody>()) body->setKinematic(true);
    } else if (overrideControllerInstance) {
        overrideControllerInstance->setActive(false);
    }
}

// ---- Control and its release ----

void overrideElementControlSystem::startOverride()
{
    // From here on the stop methods have an effect. Before this they return at once.
    usingOverride = true;
    if (showDebugPrint) Log::info("Override Active");
    if (useEventsOnStateChange) evenOnStateEnabled();

    // A vehicle is driven through its own driving system, with the player's object named as
    // driver, and needs no input receiver.
    if (controllingVehicle) {
        if (const auto driving = currentVehicleHUDManager ? currentVehicleHUDManager->getIKDrivingSystem() : nullptr) {
            driving->canBeDrivenRemotely = true;
            driving->setDriverExternally(object());
        }
        return;
    }
    if (!currentOverrideInputManager) return;
    if (devicesManager) {
        devicesManager->clearDeviceList();
        devicesManager->enableOrDisableIconButton(false);
    }
    currentOverrideInputManager->overrideControlState(true, object());
}

void overrideElementControlSystem::inputStopOverrideControl()
{
    // The pause blocks only the player's own request. Code that calls stopCurrentOverrideControl
    // directly, such as onUpdate for a destroyed vehicle, still gets through.
    if (inputStopOverrideControlPaused || !usingOverride) return;
    stopCurrentOverrideControl();
}

void overrideElementControlSystem::stopCurrentOverrideControl()
{
    if (!usingOverride) return;

    // The mark is cleared before the ability is pressed, so that a call back into this method
    // takes the ordinary release below and does not press the ability again.
    if (currentOverrideActivatedByAbility) {
        // The ability that started the control ends it.
        currentOverrideActivatedByAbility = false;
        if (!abilityNameUsedToActivateOverride.empty() && mainPlayerAbilitiesSystem) {
            mainPlayerAbilitiesSystem->inputSelectAndPressDownNewAbilityTemporally(abilityNameUsedToActivateOverride,
                                                                                   false);
            mainPlayerAbilitiesSystem->inputPressUpUseCurrentAbility();
        }
        abilityNameUsedToActivateOverride.clear();
        return;
    }

    if (controllingVehicle) {
        releaseVehicle();
    } else {
        // Kept in a local so that the question after stopOverride is put to the receiver that was
        // just released.
        const auto receiver = currentOverrideInputManager;
        stopOverride();
        if (receiver && receiver->destroyObjectOnStopOverride) receiver->eventToDestroy();
    }
    // From now on the player stays where the release has put them, instead of being drawn along
    // with the object.
    followingTargetPosition = false;
}

void overrideElementControlSystem::releaseVehicle()
{
    const auto driving = currentVehicleHUDManager ? currentVehicleHUDManager->getIKDrivingSystem() : nullptr;
    if (reapearCloseToControllerObject) {
        if (driving) driving->stopCameraTranslationByPlayerCamera(playerCameraManager);
        // The view must not jump while the player is moved beneath it: the position is saved
        // before reapearCharacter and given back after the camera has returned to its parent. The
        // camera is detached in between, so that turning the player's camera does not swing it.
        const Vec3 cameraPosition = mainCamera ? mainCamera->position() : Vec3::zero;
        reapearCharacter();

        const auto cameraParent = mainCamera ? mainCamera->parent() : nullptr;
        if (mainCamera) mainCamera->setParent(nullptr);
        const auto vehicleCamera = currentVehicleHUDManager->getVehicleCameraController();
        if (vehicleCamera && playerCameraTransform)
            playerCameraTransform->setRotation(vehicleCamera->transform()->rotation());
        if (mainCamera) {
            mainCamera->setParent(cameraParent);
            mainCamera->setPosition(cameraPosition);
        }
        if (driving) driving->checkCameraTranslationByPlayerCamera(false, playerCameraManager);
    }

    checkCharacterMesh(false);
    // Must come after reapearCharacter, which reads controllingVehicle to choose between the
    // vehicle and the camera rig.
    resetValuesOnStop();
    playerComponentsPaused = false;
    if (useEventsOnStateChange) eventOnStateDisabled();
}

void overrideElementControlSystem::stopOverride()
{
    if (!controllingVehicle) {
        // The player is placed before the flight starts, because the camera flies to the player's
        // camera, which moves along. It also has to read the rig's rotation before the flight
        // resets it.
        reapearCharacter();
        launchCameraToTarget(false);
    }
    // Ends control in name while the flight is still under way; endFlight later gives the object
    // back and wakes the player.
    resetValuesOnStop();
    if (useEventsOnStateChange) eventOnStateDisabled();
    enableOrDisableStopOverridButton(false);
}

void overrideElementControlSystem::resetValuesOnStop()
{
    usingOverride = false;
    if (showDebugPrint) Log::info("Override Deactivate");
    controllingVehicle = false;
    // The end events read their names from the marker, so they are called before it is let go.
    if (currentObjectToOverrideSystem) checkRemoteEventsOnStateChange(false);
    currentObjectToOverrideSystem = nullptr;
}

void overrideElementControlSystem::reapearCharacter()
{
    // Without this setting the player stays where they stood when control began, and is not pushed
    // either.
    if (!reapearCloseToControllerObject || !mainPlayerTransform || !currentCharacter) return;

    if (controllingVehicle && currentVehicleHUDManager) {
        const auto vehicle = currentVehicleHUDManager->transform();
        // The radius lifts the player clear of the vehicle along its own up axis: an upright
        // vehicle at height 1 with a radius of 3 puts them at height 4.
        mainPlayerTransform->setPosition(vehicle->position() + vehicle->up() * currentVehicleHUDManager->vehicleRadius);
        if (const auto vehicleCamera = currentVehicleHUDManager->getVehicleCameraController())
            mainPlayerTransform->setRotation(vehicleCamera->transform()->rotation());
    } else if (const auto rig = currentOverrideCameraController) {
        if (rig->reapearInCertainPositionActive())
            mainPlayerTransform->setPosition(rig->getPositionToReapear());
        else
            mainPlayerTransform->setPosition(currentCharacter->transform()->position() +
                                             rig->transform()->up() * rig->getControllerRadius());
        mainPlayerTransform->setRotation(rig->transform()->rotation());
    } else {
        mainPlayerTransform->setPosition(currentCharacter->transform()->position());
    }
    // The camera root is moved by hand, so that it is at the new place before the flight or the
    // vehicle release uses it.
    if (playerCameraTransform) playerCameraTransform->setPosition(mainPlayerTransform->position());

    if (addForceOnReapear) pushReappearingBody();
}

void overrideElementControlSystem::pushReappearingBody()
{
    if (!playerControllerManager) return;
    auto& controller = *playerControllerManager;
    controller.setCheckOnGroungPausedState(false);
    // The ground is tested at the new place, because what the controller last knew belongs to
    // where the player stood before.
    const bool onGround = controller.checkIfPlayerOnGroundWithRaycast();
    if (!onGround) controller.setPlayerOnGroundState(false);
    controller.setPlayerOnGroundAnimatorStateOnOverrideOnGroundWithTime(true);
    controller.disableOverrideOnGroundAnimatorValue();
    controller.pauseResetAnimatorStateFOrGroundAnimator = true;
    if (onGround) controller.setPlayerOnGroundState(true);
    controller.setOnGroundAnimatorIDValue(onGround);
    const auto body = mainPlayerTransform;
    // Up and forward are added without normalising: a force of 100 gives 100 along each, about 141
    // in all, at 45 degrees.
    controller.useJumpPlatform(forceOnReapear * (body->up() + body->forward()), ForceMode::force);
}

// ---- Events and the touch button ----

void overrideElementControlSystem::checkRemoteEventsOnStateChange(bool state)
{
    const auto marker = currentObjectToOverrideSystem;
    // An object allowed by its tag alone may have no marker, and then no events are called at
    // either end.
    if (!marker || !currentCharacter) return;

    const bool onObject = state ? marker->useRemoteEventsOnObjectOnStart : marker->useRemoteEventsOnObjectOnEnd;
    const bool onPlayer = state ? marker->useRemoteEventsOnPlayerOnStart : marker->useRemoteEventsOnPlayerOnEnd;
    if (onObject) {
        if (const auto events = currentCharacter->getComponent<remoteEventSystem>())
            events->callRemoteEvents(state ? marker->remoteEventNameListOnObjectOnStart
                                           : marker->remoteEventNameListOnObjectOnEnd);
    }
    if (onPlayer && mainRemoteEventSystem)
        mainRemoteEventSystem->callRemoteEvents(state ? marker->remoteEventNameListOnPlayerOnStart
                                                      : marker->remoteEventNameListOnPlayerOnEnd);
}

void overrideElementControlSystem::enableOrDisableStopOverridButton(bool state)
{
    if (!pauseManager || !pauseManager->isUsingTouchControls()) return;
    // Looked up at the first use with touch controls and kept, so that the scene is not searched
    // again.
    if (!input) input = findInScene<inputManager>();
    if (input) input->enableOrDisableTouchButtonByName(state, stopOverrideTouchButtonName);
}

// ---- Objects controlled for a while ----

void overrideElementControlSystem::addNewTemporalObject(Ref<SceneObject> newObject)
{
    // Null and duplicates stay out, so one removal is enough to take an object off the list.
    if (newObject && !temporalObjectList.contains(newObject)) temporalObjectList.add(newObject);
}

void overrideElementControlSystem::removeNewTemporalObject(Ref<SceneObject> newObject)
{
    temporalObjectList.remove(newObject);
}

bool overrideElementControlSystem::checkIfTemporalObjectOnList(Ref<SceneObject> newObject) const
{
    return temporalObjectList.contains(newObject);
}

void overrideElementControlSystem::resetValues()
{
    // Meant for times without control: cleared during it, these flags would make endFlight keep
    // the object's body and leave the controller attached.
    isDefaultController = false;
    controllerFoundOnMesh = false;
}

// ---- Each frame ----

void overrideElementControlSystem::onUpdate()
{
    // Done in the first frame and not on creation, when other components may not be ready. The
    // flag is set after the call, so that a flight begun inside it still finds it false.
    if (!startFunctionCalled) {
        if (startControllingCharacter && characterToControlAtStart) overrideElementControl(characterToControlAtStart);
        startFunctionCalled = true;
    }

    // Carries the hidden player along with the object, so that on release they are already near
    // it.
    if (followingTargetPosition && !controllingVehicle && currentCharacter && mainPlayerTransform) {
        const Vec3 position = currentCharacter->transform()->position();
        mainPlayerTransform->setPosition(position);
        if (playerCameraTransform) playerCameraTransform->setPosition(position);
    }

    // Nobody can steer a wreck, so its destruction releases the player without their asking.
    // usingOverride keeps this from running again in the next frame.
    if (controllingVehicle && usingOverride && currentVehicleHUDManager && currentVehicleHUDManager->destroyed)
        stopCurrentOverrideControl();
}

}
