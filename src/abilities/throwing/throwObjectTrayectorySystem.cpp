/*
 * Turns the camera's aim into a ballistic throw. calculateThrowDirection leaves an aim point in
 * currentTargetPosition, and throwObject reads that stored point later without casting again, so
 * the aim has to be refreshed before each throw that should follow the camera. In between, the
 * object sits in the hand as a kinematic child of throwPosition; throwObject makes one itself if
 * the hand is empty. The throwObjectEnabled switch is tested in the input methods alone, so direct
 * calls to the other public methods work regardless of it.
 */
#include "abilities/throwing/throwObjectTrayectorySystem.h"

#include "abilities/powers/launchedObjects.h"
#include "camera/rig/playerCamera.h"
#include "damage/applying/applyDamage.h"

namespace Torvane {

namespace {

/// Metres of travel a second along the straight line to the target.
constexpr float travelSpeed = 20;
/// A second ray that looks past the thrower's own collider starts this far beyond the hit.
constexpr float pastThrowerOffset = 0.2f;
// Below this length the horizontal part has no usable direction. Dividing by it would blow up for
// a target straight above or below.
constexpr float smallestHorizontalDistance = 1e-5f;

}

void throwObjectTrayectorySystem::inputCalculateThrowDirection()
{
    if (throwObjectEnabled) calculateThrowDirection();
}

void throwObjectTrayectorySystem::inputInstantiateObject()
{
    if (throwObjectEnabled) instantiateObject();
}

void throwObjectTrayectorySystem::inputThrowObject()
{
    if (throwObjectEnabled) throwObject();
}

// ---- The aim point ----

void throwObjectTrayectorySystem::calculateThrowDirection()
{
    if (mainCameraTransform) {
        raycastOrigin = mainCameraTransform->position();
        raycastDirection = mainCameraTransform->forward();
    }
    // The rig's ray replaces the camera transform's, so this has to come second.
    if (checkIfLockedCameraActive && mainPlayerCamera && !mainPlayerCamera->isCameraTypeFree()) {
        aimRay = mainPlayerCamera->getCameraRaycastDirection();
        raycastOrigin = aimRay.origin;
        raycastDirection = aimRay.direction;
    }
    // Set before the rays are cast, so that it stands if they all miss. Without this transform a
    // complete miss keeps the point of the previous call.
    if (targetPositionTransform) currentTargetPosition = targetPositionTransform->position();

    const float distance = useInfiniteRaycastDistance ? Math::infinity : maxRaycastDistance;
    Vec3 point;
    if (castPastThrower(raycastOrigin, distance, point)) {
        currentTargetPosition = point;
    } else if (useMaxDistanceWhenNoSurfaceFound) {
        // This branch comes before the fallback ray, so that ray is never cast while
        // useMaxDistanceWhenNoSurfaceFound is on.
        currentTargetPosition = raycastOrigin + raycastDirection * maxDistanceWhenNoSurfaceFound;
    } else if (targetPositionTransform && castPastThrower(targetPositionTransform->position(), Math::infinity, point)) {
        currentTargetPosition = point;
    }
}

// Returns true once the first ray hits, even if the second finds nothing; the point then stays on
// the thrower's own collider. The second ray gets the full distance again, measured from its new
// start. Both write to the shared hit member.
bool throwObjectTrayectorySystem::castPastThrower(Vec3 origin, float distance, Vec3& point)
{
    if (!Physics::raycast(origin, raycastDirection, hit, distance, layerToCheckThrowObject)) return false;
    point = hit.point;
    if (playerCollider && hit.collider == playerCollider) {
        const Vec3 beyond = hit.point + raycastDirection * pastThrowerOffset;
        if (Physics::raycast(beyond, raycastDirection, hit, distance, layerToCheckThrowObject)) point = hit.point;
    }
    return true;
}

// ---- Holding ----

void throwObjectTrayectorySystem::instantiateObject()
{
    // An object already in the hand is kept, so repeated input does not pile up copies.
    if (currentObjectToThrow) return;
    if (!objectToThrow) {
        Log::warning("WARNING: {} has no object to throw; set its template", object()->name());
        return;
    }
    if (!throwPosition) throwPosition = transform();
    setCurrentObjectToThrow(instantiate(objectToThrow, throwPosition->position(), throwPosition->rotation()));
}

void throwObjectTrayectorySystem::setCurrentObjectToThrow(Ref<SceneObject> newObject)
{
    if (!newObject) return;
    if (!throwPosition) throwPosition = transform();
    currentObjectToThrow = newObject;
    auto& held = *newObject->transform();
    held.setParent(throwPosition);
    // Zeroed after the parent is set, since these values are relative to the hand.
    held.setLocalPosition(Vec3::zero);
    held.setLocalRotation(Quat::identity);
    newObject->setActive(true);

    currentObjectToThrowRigidbody = newObject->getComponent<Rigidbody>();
    // Keeps gravity and collisions from moving the body while it is held. throwObject turns this
    // off again.
    if (currentObjectToThrowRigidbody) currentObjectToThrowRigidbody->setKinematic(true);

    // Covers inactive child colliders too, so parts switched on later also pass through the
    // thrower. The throw does not undo it.
    if (ignoreCollisionsWithPlayerEnabled && playerCollider)
        for (const auto& collider : newObject->getComponentsInChildren<Collider>(Inactive::include))
            Physics::ignoreCollision(collider, playerCollider);
}

// ---- Throwing ----

void throwObjectTrayectorySystem::throwObject()
{
    if (!throwPosition) throwPosition = transform();
    if (!currentObjectToThrow) instantiateObject();
    // Still empty when there is no template to make one from.
    if (!currentObjectToThrow) return;

    const auto thrown = currentObjectToThrow;
    // The custom direction ignores both the aim point and gravity: its speed is the set amount
    // along the forward axis.
    if (throwInCustomTransformDirection && customTransformDirection)
        currentThrowSpeed = customTransformDirection->forward() * customThrowDirectionAmount;
    else
        currentThrowSpeed = getParableSpeed(thrown->transform()->position(), currentTargetPosition);

    if (rotateObjectTowardThrowDirection) thrown->transform()->lookAt(currentTargetPosition);

    thrown->transform()->setParent(nullptr);
    if (currentObjectToThrowRigidbody) {
        currentObjectToThrowRigidbody->setKinematic(false);
        // A velocity change is independent of mass, so light and heavy objects follow the same
        // computed arc.
        currentObjectToThrowRigidbody->addForce(currentThrowSpeed, ForceMode::velocityChange);
    }

    const auto thrower = playerGameObject ? playerGameObject : Ref<SceneObject>(object());
    if (addLaunchObjectComponent) {
        auto launched = thrown->getComponent<launchedObjects>();
        if (!launched) launched = thrown->addComponent<launchedObjects>();
        launched->setCurrentPlayer(thrower);
    }
    if (addGrabbedObjectStateComponent) applyDamage::checkGravityRoomForGrabbedObject(thrown, thrower);

    // Empties the hand; otherwise instantiateObject would refuse to make the next object.
    currentObjectToThrow = nullptr;
    currentObjectToThrowRigidbody = nullptr;
}

// Splits the way to the target into a part along the frame's up axis and a part across it, then
// solves each for the same travel time. For a level target 30 m away and gravity 9.81, the time is
// 30 / 20 = 1.5 s, the horizontal speed 20 m/s and the vertical speed 0.75 * 9.81, about 7.36 m/s,
// which brings the object back to its starting height after 1.5 s.
Vec3 throwObjectTrayectorySystem::getParableSpeed(Vec3 origin, Vec3 target) const
{
    const auto frame = mainCameraPivotTransform ? mainCameraPivotTransform : Ref<Transform>(transform());
    const Vec3 up = frame->up();
    const float gravity = Physics::gravity().length();

    const Vec3 toTarget = target - origin;
    const float height = frame->inverseTransformDirection(toTarget).y;
    const float distance = toTarget.length();

    // A target on the hand itself: there is no flight to time.
    const float travelTime = distance / travelSpeed;
    if (travelTime <= 0) return Vec3::zero;

    const Vec3 horizontal = toTarget - up * height;
    const float horizontalLength = horizontal.length();
    const Vec3 horizontalDirection =
        horizontalLength > smallestHorizontalDistance ? horizontal / horizontalLength : Vec3::zero;

    Vec3 horizontalVelocity = horizontalDirection * (horizontalLength / travelTime);
    // Takes out what is left along the up axis, so that verticalSpeed alone decides the rise.
    horizontalVelocity -= up * frame->inverseTransformDirection(horizontalVelocity).y;
    const float verticalSpeed = height / travelTime + travelTime * 0.5f * gravity;
    return horizontalVelocity + up * verticalSpeed;
}

}
