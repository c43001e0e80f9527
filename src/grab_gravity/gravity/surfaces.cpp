/*
 * Keeps the character upright on the surface it walks over and carries it along on moving objects.
 * `trackSurfaceBelow` finds what it stands on and sets the parent and the flags
 * `circumnavigableSurfaceFound` and `recalculatingSurface`; `followSurface` acts on those flags,
 * probes with raycasts and eases the normal, body and camera rig toward the hit. The parenting
 * methods move body and rig together, and work through the pivot while a turn hangs them from it.
 */
#include "grab_gravity/gravity/gravitySystem.h"

#include "character/controller/playerController.h"
#include "grab_gravity/gravity/parentAssignedSystem.h"
#include "input/player/playerInputManager.h"

namespace Torvane {

namespace {

constexpr float probeHeight = 0.1f;  ///< Above the feet.
constexpr float ledgeLookAhead = 0.2f;
constexpr float groundedProbeLength = 0.5f;
constexpr float unlimitedProbeLength = 1000;

}

// ---- Following the surface's normal ----

bool gravitySystem::sticksToSurfaces() const
{
    return gravityPowerActive || circumnavigateCurrentSurfaceActive ||
           (zeroGravityModeOn && checkCircumnavigateSurfaceOnZeroGravity);
}

void gravitySystem::followSurface()
{
    // A running turn writes the same rotations each frame, so following the surface at the same
    // time would fight it.
    if (lifting || searchingSurface || rotating || !recalculatingSurface) return;
    if (!circumnavigableSurfaceFound && !playerIsChildOfParentActive) return;

    probeSurfaces();
    if (!surfaceFound) {
        if (playerIsChildOfParentActive) removeParent();
    } else if (const Collider& surface = *currentSurfaceFound.collider; isFixedSurface(surface)) {
        // A surface with neither tag leaves `surfaceNormal` as it was, and the character goes on
        // turning toward the last tagged one.
        if (surface.hasTag(tagForCircumnavigate)) {
            surfaceNormal = currentSurfaceFound.normal;
        } else if (surface.hasTag(tagForMovingObjects)) {
            surfaceNormal = currentSurfaceFound.normal;
            if (!playerIsChildOfParentActive) addParent(surface.object());
        }
    }

    // Floating free, the character keeps its orientation. Otherwise the blend runs even in a frame
    // without a hit, so a turn toward the last normal can finish.
    if (!isWeightless() || onGround) turnTowardSurfaceNormal();
    playerControllerManager->setCurrentNormalCharacter(currentNormal);
}

/// Looks below, then under a ledge, then ahead. A later hit replaces an earlier one.
void gravitySystem::probeSurfaces()
{
    const Vec3 up = transform()->up();
    // Starting a little above the feet keeps the ray from beginning inside the ground.
    const Vec3 feet = transform()->position() + up * probeHeight;
    const float airborneLength =
        useInfiniteRaycastDistanceToCheckBelowPlayer ? unlimitedProbeLength : raycastDistanceToCheckBelowPlayer;

    surfaceFound = false;
    probe(feet, -up, onGround || isWeightless() ? groundedProbeLength : airborneLength, circumnavigateRotationSpeed);
    if (!checkSurfaceBelowLedge && !checkSurfaceInFront) return;

    const Vec3 stepAhead = aimProbes();
    // No ground within 1 m below a point just ahead means an edge, and then the tilted probe looks
    // for the face beneath it.
    if (checkSurfaceBelowLedge && !Physics::raycast(feet + stepAhead, -up, 1, layer)) {
        probe(surfaceBelowRaycastTransform->position(), surfaceBelowRaycastTransform->forward(),
              surfaceBelowLedgeRaycastDistance, belowLedgeRotationSpeed);
    }
    if (checkSurfaceInFront) {
        // Being last, this one has priority: at the foot of a wall the floor is hit first, then
        // the wall replaces it and the character turns onto the wall.
        probe(surfaceInFrontRaycastTransform->position(), surfaceInFrontRaycastTransform->forward(),
              surfaceInFrontRaycastDistance, surfaceInFrontRotationSpeed);
    }
}

void gravitySystem::probe(Vec3 origin, Vec3 direction, float distance, float rotationSpeed)
{
    RaycastHit hit;
    // A miss leaves the earlier hit and its rotation speed in place, which is what turns the order
    // of the probes into a priority.
    if (!Physics::raycast(origin, direction, hit, distance, layer)) return;

    currentSurfaceFound = hit;
    surfaceFound = true;
    currentCircumnagivateRotationSpeed = rotationSpeed;
}

/// Turns the probes to where the character walks, and returns a short step that way.
Vec3 gravitySystem::aimProbes()
{
    const Transform& body = *transform();
    Vec3 move = body.forward();
    // Facing the camera's way, the character may walk sideways, so the input decides. An axis of
    // (1, 0) gives the body's right and turns the probes a quarter turn; no input gives a zero
    // step, and the edge test then looks straight down.
    if (playerControllerManager->isLookingInCameraDirection()) {
        const Vec2 axis = playerInput->getPlayerRawMovementAxis();
        move = body.forward() * axis.y + body.right() * axis.x;
    }

    gravityAdherenceRaycastParentAngleRotation = Vec3::signedAngle(body.forward(), move, body.up());
    gravityAdherenceRaycastParent->setLocalEulerAngles({0, gravityAdherenceRaycastParentAngleRotation, 0});
    return move * ledgeLookAhead;
}

void gravitySystem::turnTowardSurfaceNormal()
{
    // A share of what remains, so the turn slows as it closes. At speed 10 and a 0.02 s frame the
    // share is 0.2: with slerp and a surface 50 degrees off, the normal moves 10 degrees, then the
    // body covers 0.2 of those, 2 degrees, and trails behind.
    const float share = currentCircumnagivateRotationSpeed * Time::delta();
    const auto blendNormal = useLerpRotation ? Vec3::lerp : Vec3::slerp;
    const auto blendRotation = useLerpRotation ? Quat::lerp : Quat::slerp;

    adoptNormal(blendNormal(currentNormal, surfaceNormal, share));
    for (const Ref<Transform>& subject : {transform(), cameraRig()})
        subject->setRotation(blendRotation(subject->rotation(), alignedToNormal(*subject, currentNormal), share));
}

void gravitySystem::setCircumnavigateSurfaceState(bool state)
{
    circumnavigateCurrentSurfaceActive = state;
    // Switching on just sets the flag; the tracking finds the surface. Switching off also undoes
    // what the tracking had set, so `followSurface` stops.
    if (state) return;

    circumnavigableSurfaceFound = false;
    if (playerIsChildOfParentActive) removeParent();
    recalculatingSurface = false;
}

void gravitySystem::setUpdateCurrentNormalByExternalTransformState(bool state, Ref<Transform> newTransform,
                                                                   bool ignoreRecalculateSurfaceValue)
{
    updateCurrentNormalByExternalTransformActive = state;
    currentUpdateCurrentNormalByExternalTransform = newTransform;
    ignoreRecalculateSurface = state && ignoreRecalculateSurfaceValue;
    if (state) return;

    const Vec3 normal = newTransform ? newTransform->up() : currentNormal;
    // Less than 1 degree from `regularGravity` snaps to it exactly: 0.6 degrees off is removed, 3
    // degrees off is kept.
    adoptNormal(Vec3::angle(normal, regularGravity) < 1 ? regularGravity : normal);
}

// ---- What the character stands on ----

void gravitySystem::trackSurfaceBelow()
{
    if (sticksToSurfaces() && !powerActivated) {
        trackSurfaceInChangedGravity();
        return;
    }

    if (rotating) circumnavigableSurfaceFound = false;
    if (checkSurfaceBelowOnRegularState && !gravityPowerActive && !zeroGravityModeOn &&
        !playerControllerManager->playerSetAsChildOfParent) {
        trackSurfaceInRegularGravity();
    } else {
        // Forgetting both makes the next surface count as new, so a moving object met again is
        // parented again.
        currentSurfaceBelowPlayer = nullptr;
        previousSurfaceBelowPlayer = nullptr;
    }
}

void gravitySystem::trackSurfaceInChangedGravity()
{
    currentSurfaceBelowPlayer = playerControllerManager->getCurrentSurfaceBelowPlayer();
    if (!currentSurfaceBelowPlayer) {
        previousSurfaceBelowPlayer = nullptr;
        // Outside a turn the flag survives the loss of ground, so `followSurface` can go on
        // probing across a gap or an edge.
        if (rotating) circumnavigableSurfaceFound = false;
        return;
    }

    RaycastHit ahead;
    // On ground that cannot be walked around, whatever the front probe hits stands in for it, so a
    // tagged wall can be taken from a plain floor.
    if (!currentSurfaceBelowPlayer->hasTag(tagForCircumnavigate) && checkSurfaceInFront &&
        Physics::raycast(surfaceInFrontRaycastTransform->position(), surfaceInFrontRaycastTransform->forward(), ahead,
                         surfaceInFrontRaycastDistance, layer)) {
        currentSurfaceBelowPlayer = ahead.collider->transform();
    }
    circumnavigableSurfaceFound = currentSurfaceBelowPlayer->hasTag(tagForCircumnavigate);

    if (!currentSurfaceBelowPlayer->hasTag(tagForMovingObjects)) {
        // Parts of one moving object need not carry the tag themselves, as long as they hang below
        // the current parent.
        leaveParentUnlessOn(currentSurfaceBelowPlayer);
    } else if (currentSurfaceBelowPlayer != previousSurfaceBelowPlayer) {
        previousSurfaceBelowPlayer = currentSurfaceBelowPlayer;
        addParent(currentSurfaceBelowPlayer->object());
    }
    recalculatingSurface = circumnavigableSurfaceFound || playerIsChildOfParentActive;
}

void gravitySystem::trackSurfaceInRegularGravity()
{
    currentSurfaceBelowPlayer = playerControllerManager->getCurrentSurfaceBelowPlayer();
    if (!currentSurfaceBelowPlayer) {
        previousSurfaceBelowPlayer = nullptr;
        // The delay counts from when the parent was found, not from leaving it. Found at 10 s with
        // a delay of 0.5 s, a jump at 10.2 s keeps the parent until after 10.5 s, while a jump at
        // 12 s drops it at once.
        if (playerIsChildOfParentActive && Time::now() > lastTimeParentFound + timeToSetNullParentOnAir) removeParent();
        return;
    }
    if (currentSurfaceBelowPlayer == previousSurfaceBelowPlayer) return;

    previousSurfaceBelowPlayer = currentSurfaceBelowPlayer;
    if (currentSurfaceBelowPlayer->hasTag(tagForMovingObjects)) {
        addParent(currentSurfaceBelowPlayer->object());
        lastTimeParentFound = Time::now();
    } else {
        leaveParentUnlessOn(currentSurfaceBelowPlayer);
    }
}

void gravitySystem::leaveParentUnlessOn(Ref<Transform> surface)
{
    const bool onParent = fatherDetected && surface->isChildOf(fatherDetected->transform());
    if (playerIsChildOfParentActive && !onParent) removeParent();
}

// ---- Parents ----

void gravitySystem::addParent(Ref<SceneObject> obj)
{
    const Ref<parentAssignedSystem> marker = obj ? obj->getComponent<parentAssignedSystem>() : nullptr;
    // The marker lets a surface name another object as the parent. If that comes out empty, the
    // character counts as having no parent.
    fatherDetected = marker ? marker->getAssignedParent() : obj;
    playerIsChildOfParentActive = static_cast<bool>(fatherDetected);

    if (!isTurningOnPivot())
        setFatherDetectedAsParent();
    else if (fatherDetected)
        externalGravityCenter->setParent(fatherDetected->transform());
}

void gravitySystem::removeParent()
{
    // In the middle of a turn the pivot takes the character back, since without it the rest of the
    // turn would not move the body.
    setNewParent(isTurningOnPivot() ? externalGravityCenter : nullptr);
    fatherDetected = nullptr;
    playerIsChildOfParentActive = false;
}

void gravitySystem::setNewParent(Ref<Transform> newParent)
{
    // Body and rig always change parent together, or a moving object would carry one away from the
    // other.
    transform()->setParent(newParent);
    cameraRig()->setParent(newParent);
}

void gravitySystem::setCorrectParent()
{
    if (playerIsChildOfParentActive)
        setFatherDetectedAsParent();
    else
        setNullParent();
}

void gravitySystem::setFatherDetectedAsParent()
{
    setNewParent(fatherDetected ? fatherDetected->transform() : nullptr);
}

}
