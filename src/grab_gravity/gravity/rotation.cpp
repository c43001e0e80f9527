/*
 * Turns the character, its mesh and the camera rig to a new surface normal over several frames. A
 * turn either hangs body and rig from a pivot at the gravity centre, or rotates each of them where
 * it stands; both kinds end in `finishSurfaceRotation`. `rotating` is on during a turn, and
 * together with the pivot's parent it tells the parenting code what the character hangs from.
 */
#include "grab_gravity/gravity/gravitySystem.h"

#include "camera/rig/playerCamera.h"
#include "character/controller/playerController.h"
#include "core/utilities/progress.h"

namespace Torvane {

namespace {

constexpr float meshRotationSpeed = 3;

/// Seconds from the end of a turn until the momentum comes back, so that the turn's hold on the body is over.
constexpr float momentumReturnDelay = 0.02f;

}

void gravitySystem::checkRotateToSurface(Vec3 normal, float rotSpeed)
{
    // Both kinds of turn run under this one handle, so starting either replaces the other and no
    // two loops write the same rotations.
    restart(surfaceRotationRoutine, rotateToSurface(normal, rotSpeed));
}

Routine gravitySystem::rotateToSurface(Vec3 normal, float rotSpeed)
{
    currentRotatingNormal = normal;
    hangFromPivot(gravityCenter->position(), transform()->rotation());
    setRotatingToSurfaceState(true);

    const Quat pivotStart = externalGravityCenter->rotation();
    const Quat pivotTarget = alignedToNormal(*externalGravityCenter, normal);
    const Quat meshStart = gravityCenter->localRotation();
    for (float progress = 0; progress < 1;) {
        // Raised before use: a step of 0.4 gives passes at 0.4, 0.8 and 1.2, so the last pass is
        // at or past the end of the blend.
        progress += progressThisFrame(rotSpeed);
        externalGravityCenter->setRotation(Quat::slerp(pivotStart, pivotTarget, progress));
        gravityCenter->setLocalRotation(Quat::slerp(meshStart, Quat::identity, progress));
        co_await Wait::nextFrame();
    }

    // From here the pivot is the character's child again, so parent changes act on the character
    // directly although `rotating` is still on.
    leavePivot();
    // The rig only followed the body's turn, which is not enough when `stopGravityPower` had stood the body up alone.
    if (cameraRig()->up() != normal) cameraRig()->setRotation(alignedToNormal(*cameraRig(), normal));
    finishSurfaceRotation(normal);

    if (preservingVelocity) {
        // Cleared before the wait, so that another turn does not pay out the same stored velocity.
        preservingVelocity = false;
        co_await Wait::seconds(momentumReturnDelay);
        playerControllerManager->addExternalForce(previousRigidbodyVelocity * extraMultiplierPreserveVelocity);
    }
    checkOnGroundOrAirState();
}

void gravitySystem::checkRotateToSurfaceWithoutParent(Vec3 normal, float rotSpeed)
{
    restart(surfaceRotationRoutine, rotateToSurfaceWithoutParent(normal, rotSpeed));
}

Routine gravitySystem::rotateToSurfaceWithoutParent(Vec3 normal, float rotSpeed)
{
    currentRotatingNormal = normal;
    setRotatingToSurfaceState(true);

    const Quat bodyStart = transform()->rotation();
    const Quat bodyTarget = alignedToNormal(*transform(), normal);
    const Quat rigStart = cameraRig()->rotation();
    const Quat rigTarget = alignedToNormal(*cameraRig(), normal);
    const Quat meshStart = gravityCenter->localRotation();
    for (float progress = 0; progress < 1;) {
        progress += progressThisFrame(rotSpeed);
        transform()->setRotation(Quat::slerp(bodyStart, bodyTarget, progress));
        // No pivot carries the rig here, so it gets a blend of its own, to the same normal but
        // from its own rotation.
        cameraRig()->setRotation(Quat::slerp(rigStart, rigTarget, progress));
        gravityCenter->setLocalRotation(Quat::slerp(meshStart, Quat::identity, progress));
        co_await Wait::nextFrame();
    }

    finishSurfaceRotation(normal);
    if (preservingVelocity) {
        preservingVelocity = false;
        mainRigidbody->setVelocity(previousRigidbodyVelocity * 2);
    }
}

void gravitySystem::finishSurfaceRotation(Vec3 normal)
{
    adoptNormal(normal);
    playerControllerManager->gravityMultiplier = normalGravityMultiplier;
    if (isUsingRegularGravity()) gravityPowerActive = false;
    setRotatingToSurfaceState(false);
    playerCameraManager->setLockedMainCameraTransformRotation(normal);
    if (isWeightless()) disableCameraShake();
}

void gravitySystem::checkRotateCharacter(Vec3 normal)
{
    const bool meshUpright = Vec3::angle(gravityCenter->up(), transform()->up()) == 0;
    if (meshUpright && !isUsingRegularGravity()) return;

    restart(meshRotationRoutine, rotateBodyMesh(normal));
}

Routine gravitySystem::rotateBodyMesh(Vec3 normal)
{
    // A zero normal asks for rest. That blend runs in local space, so the mesh settles onto the
    // body even while the body itself turns; any other normal is a world direction and is blended
    // in world space.
    const bool toRest = normal == Vec3::zero;
    const Quat start = toRest ? gravityCenter->localRotation() : gravityCenter->rotation();
    const Quat target = toRest ? Quat::identity : alignedToNormal(*gravityCenter, normal);

    for (float progress = 0; progress < 1;) {
        progress += progressThisFrame(meshRotationSpeed);
        const Quat rotation = Quat::slerp(start, target, progress);
        if (toRest)
            gravityCenter->setLocalRotation(rotation);
        else
            gravityCenter->setRotation(rotation);
        co_await Wait::nextFrame();
    }
}

void gravitySystem::hangFromPivot(Vec3 position, Quat rotation)
{
    // An interrupted turn has left them on the pivot, where placing it would drag them along.
    setNullParent();
    // Between turns the pivot is the character's child, and it has to be freed before the
    // character can become its child.
    externalGravityCenter->setParent(nullptr);
    externalGravityCenter->setPose(position, rotation);
    setExternalGravityCenterAsParent();
}

// The character comes off the pivot first; the other order would make each the parent of the
// other.
void gravitySystem::leavePivot()
{
    setCorrectParent();
    externalGravityCenter->setParent(transform());
}

/// A turn about the feet leaves the pivot a child of the character.
bool gravitySystem::isTurningOnPivot() const
{
    return rotating && !externalGravityCenter->isChildOf(transform());
}

// Call it before the turn disturbs the velocity, which is sampled here. The multiplier counts for
// a turn on the pivot.
void gravitySystem::keepVelocityAcrossTurn(float multiplier)
{
    previousRigidbodyVelocity = mainRigidbody->velocity();
    preservingVelocity = true;
    extraMultiplierPreserveVelocity = multiplier;
}

void gravitySystem::setRotatingToSurfaceState(bool state)
{
    rotating = state;
    playerControllerManager->setCharacterRotatingToSurfaceState(state);
    playerCameraManager->characterRotatingToSurface = state;
}

void gravitySystem::checkOnGroundOrAirState()
{
    onGroundOrOnAir(playerControllerManager->playerOnGround);
}

}
