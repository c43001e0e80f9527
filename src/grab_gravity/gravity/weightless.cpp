/*
 * Switches a character into and out of zero gravity and free floating, and turns or flies its body
 * while it is weightless. The mode setters pass each change on to the controller and the camera,
 * so that all three hold the same state. Turns and flights are routines that run over many frames:
 * they read the start and target rotations, hang the body from a pivot, move that pivot, and let
 * go of it at the end. Both player inputs go through one shared test before they start such a
 * routine.
 */
#include "grab_gravity/gravity/gravitySystem.h"

#include "camera/rig/playerCamera.h"
#include "character/controller/playerController.h"
#include "core/utilities/progress.h"
#include "grab_gravity/gravity/zeroGravityRoomSystem.h"

namespace Torvane {

namespace {

constexpr float pivotHeight = 1;  ///< A floating body turns about its middle.
constexpr float landingClearance = 0.6f;
constexpr float arrivalDistance = 0.2f;
constexpr float arrivalAngle = 1;
constexpr float flightOvertime = 5;  ///< Seconds past its due time at which a flight gives up.

}

// ---- The two modes ----

void gravitySystem::applyZeroGravityMode(bool state)
{
    // Has to come before `zeroGravityModeOn` is set, because the free floating setter returns at
    // once while that flag is true.
    if (freeFloatingModeOn) setfreeFloatingModeOnState(false);

    zeroGravityModeOn = state;
    playerControllerManager->setZeroGravityModeOnState(state);
    playerCameraManager->zeroGravityModeOn = state;
}

void gravitySystem::setZeroGravityModeOnState(bool state)
{
    applyZeroGravityMode(state);
    // Leaving the mode also ends the gravity power, unless the character is back on regular
    // gravity already.
    if (!state && !isUsingRegularGravity()) deactivateGravityPower();
    checkEventsOnZeroGravityModeStateChange(zeroGravityModeOn);
}

void gravitySystem::setZeroGravityModeOnStateWithOutRotation(bool state)
{
    // For callers that give the character a new direction right afterwards, as the gravity room
    // does; `deactivateGravityPower` is therefore not called in between.
    applyZeroGravityMode(state);
    checkEventsOnZeroGravityModeStateChange(zeroGravityModeOn);
}

// Runs on each call of the setters, even when the state was already the same, so listeners can get
// one event twice in a row.
void gravitySystem::checkEventsOnZeroGravityModeStateChange(bool state)
{
    if (useEventsOnZeroGravityModeStateChange)
        (state ? evenOnZeroGravityModeStateEnabled : eventOnZeroGravityModeStateDisabled)();
}

void gravitySystem::setfreeFloatingModeOnState(bool state)
{
    if (zeroGravityModeOn || !canActivateFreeFloatingMode) return;

    freeFloatingModeOn = state;
    checkEventsOnFreeFloatingModeStateChange(state);
    playerControllerManager->setfreeFloatingModeOnState(freeFloatingModeOn);
    playerCameraManager->freeFloatingModeOn = freeFloatingModeOn;
    // A change that gets this far also drops a delayed one still waiting, which could otherwise
    // overturn it later.
    stopSetfreeFloatingModeOnStateWithDelayCoroutine();
}

void gravitySystem::checkEventsOnFreeFloatingModeStateChange(bool state)
{
    if (useEventsOnFreeFloatingModeStateChange)
        (state ? evenOnFreeFloatingModeStateEnabled : eventOnFreeFloatingModeStateDisabled)();
}

void gravitySystem::setfreeFloatingModeOnStateWithDelay(float delayAmount, bool state)
{
    restart(freeFloatingRoutine, setFreeFloatingAfter(delayAmount, state));
}

Routine gravitySystem::setFreeFloatingAfter(float delay, bool state)
{
    co_await Wait::seconds(delay);
    setfreeFloatingModeOnState(state);
}

void gravitySystem::setCurrentZeroGravityRoom(Ref<zeroGravityRoomSystem> gravityRoom)
{
    currentZeroGravityRoom = gravityRoom;
    // Derived from the reference, so a null room clears both together.
    playerInsideGravityRoom = static_cast<bool>(gravityRoom);
}

void gravitySystem::addObjectToCurrentZeroGravityRoomSystem(Ref<SceneObject> objectToAdd)
{
    if (currentZeroGravityRoom) currentZeroGravityRoom->addObjectToRoom(objectToAdd);
}

// ---- Turning upright ----

bool gravitySystem::canUseZeroGravityInput() const
{
    // Shared by both inputs, so a character that is dead, using a device, on the ground or already
    // turning can start neither a turn nor a flight.
    return !dead && !playerControllerManager->usingDevice && zeroGravityModeOn && !onGround && !rotating &&
           !isUsingRegularGravity();
}

void gravitySystem::inputResetRotationOnZeroGravity()
{
    if (canResetRotationOnZeroGravityMode && canUseZeroGravityInput())
        rotateCharacterInZeroGravityMode(regularGravity, resetRotationZeroGravitySpeed);
}

void gravitySystem::rotateCharacterInZeroGravityMode(Vec3 normal, float rotSpeed)
{
    restart(zeroGravityRotationRoutine, rotateInZeroGravity(normal, rotSpeed));
}

Routine gravitySystem::rotateInZeroGravity(Vec3 normal, float rotSpeed)
{
    const Quat start = cameraRig()->rotation();
    const Quat target = alignedToNormal(*cameraRig(), normal);
    const Quat meshStart = gravityCenter->localRotation();
    hangFromPivot(transform()->position() + transform()->up() * pivotHeight, start);
    setRotatingToSurfaceState(true);

    // Progress is raised before the pose is set, so the last pass works with 1 or more: steps of
    // 0.3 give 0.3, 0.6, 0.9 and 1.2. The rig and the mesh share this progress and so finish
    // together.
    for (float progress = 0; progress < 1;) {
        progress += progressThisFrame(rotSpeed);
        externalGravityCenter->setRotation(Quat::lerp(start, target, progress));
        gravityCenter->setLocalRotation(Quat::lerp(meshStart, Quat::identity, progress));
        co_await Wait::nextFrame();
    }

    // The normal catches up in the next frame, as it follows the floating body.
    leavePivot();
    setRotatingToSurfaceState(false);
}

// ---- Flying to a surface ----

void gravitySystem::inputAdjustToSurfaceOnZeroGravity()
{
    if (!canAdjustToForwardSurface || !canUseZeroGravityInput()) return;

    const Transform& ray = *forwardSurfaceRayPosition;
    RaycastHit hit;
    if (Physics::raycast(ray.position(), ray.forward(), hit, maxDistanceToAdjust, layer)) {
        // The target lies 0.6 off the surface along its normal and is meant for the pivot, not the
        // feet: a floor hit at height 0 sends the pivot to height 0.6.
        teleportPlayer(hit.point + hit.normal * landingClearance, adjustToForwardSurfaceSpeed, hit.normal,
                       resetRotationZeroGravitySpeed);
    }
}

void gravitySystem::teleportPlayer(Vec3 teleportPosition, float teleportSpeed, Vec3 normal, float rotSpeed)
{
    stopTeleporting();
    teleportRoutine = startRoutine(flyToSurface(teleportPosition, teleportSpeed, normal, rotSpeed));
}

void gravitySystem::stopTeleporting()
{
    // A flight that is cut short never reaches its own closing lines, so control is given back
    // here.
    stopRoutine(teleportRoutine);
    setPlayerControlState(true);
}

Routine gravitySystem::flyToSurface(Vec3 target, float speed, Vec3 normal, float rotSpeed)
{
    const Quat startRotation = cameraRig()->rotation();
    const Quat targetRotation = alignedToNormal(*cameraRig(), normal);

    teleportInProcess = true;
    hangFromPivot(transform()->position() + transform()->up() * pivotHeight, startRotation);
    setPlayerControlState(false);
    if (setOnGroundStateOnTeleportToSurfaceOnZeroGravity)
        playerControllerManager->setIgnoreSetCheckOnGrundStatePausedFFOrZGStateActive(true);
    setRotatingToSurfaceState(true);

    const Ref<Transform> pivot = externalGravityCenter;
    // A distance of 6 at speed 3 is due in 2 seconds. A speed of zero or less gives 0, which puts
    // the pivot on the target in the first pass.
    const float duration = speed > 0 ? Vec3::distance(pivot->position(), target) / speed : 0;
    float elapsed = 0;
    float turned = 0;
    for (bool arrived = false; !arrived;) {
        elapsed += Time::delta();
        turned += progressThisFrame(rotSpeed);
        // The position is blended from where the pivot is now, the rotation from its fixed start.
        // With a duration of 2 and frames of 0.5 seconds the fractions 0.25, 0.5 and 0.75 leave
        // 75, 37.5 and about 9 percent of the way, so the pivot arrives ahead of a steady pace.
        pivot->setPose(Vec3::lerp(pivot->position(), target, duration > 0 ? elapsed / duration : 1),
                       Quat::lerp(startRotation, targetRotation, turned));

        // Turn and distance must both be done, so a slow turn keeps the flight going after the
        // pivot has arrived. The time limit ends one that never gets there: due at 2 seconds, it
        // stops after 7.
        const bool inPlace = Vec3::angle(transform()->up(), normal) < arrivalAngle &&
                             Vec3::distance(pivot->position(), target) < arrivalDistance;
        arrived = inPlace || elapsed > duration + flightOvertime;
        co_await Wait::nextFrame();
    }

    setPlayerControlState(true);
    setRotatingToSurfaceState(false);
    leavePivot();
    teleportInProcess = false;
    if (setOnGroundStateOnTeleportToSurfaceOnZeroGravity)
        playerControllerManager->setCheckOnGrundStatePausedFFOrZGState(false);
}

void gravitySystem::setPlayerControlState(bool state)
{
    playerController& controller = *playerControllerManager;
    controller.changeScriptState(state);
    controller.setGravityForcePuase(!state);
    // Velocity is cleared both ways, so the body neither drifts into a flight nor carries speed
    // out of it.
    controller.setRigidbodyVelocityToZero();
    controller.setPhysicMaterialAssigmentPausedState(!state);
    if (state) return;

    controller.setZeroFrictionMaterial();
    if (!controller.pauseCheckOnGroundStateZG) controller.setCheckOnGrundStatePausedFFOrZGState(false);
}

}
