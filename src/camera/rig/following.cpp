// Moves the root with the character, with its ragdoll, and with whatever it rides on.

#include "camera/rig/playerCamera.h"
#include "camera/shake/headBob.h"
#include "character/controller/playerController.h"

namespace Torvane {

namespace {

/// The root stands for the feet, so it goes this far below the hips of a ragdoll.
constexpr float depthBelowHips = 1 / 1.5f;
constexpr float leastChaseSpeed = 1;  ///< Metres a second; from farther off, the distance itself.
constexpr float offsetGone = 0.01f;

}

// One way of moving is picked, in order of precedence: after the hips of a ragdoll, back to the
// character after a revival, then rigidly. The rigid way is left out when a later stage of the
// frame has been asked to do it. The spring has no branch here, because onPhysicsStep moves it.
void playerCamera::followInFrameUpdate()
{
    const bool followsElsewhere =
        updatePlayerCameraPositionOnLateUpdateActiveState || updatePlayerCameraPositionOnFixedUpdateActiveState;

    if (smoothFollow)
        followHips();
    else if (smoothReturn)
        smoothReturn = !chaseTarget(targetToFollow->position());
    else if (followsRigidly() && !followsElsewhere)
        updateRegularPlayerCameraPosition();
}

bool playerCamera::followsOnSpring() const
{
    // First person overrides the setting, so the root does not lag behind its target there.
    return useSmoothCameraFollow && !firstPersonActive;
}

// Asked by each stage that may place the root rigidly, so that it does not undo a chase or the
// spring.
bool playerCamera::followsRigidly() const
{
    return !smoothFollow && !smoothReturn && !followsOnSpring();
}

void playerCamera::updateRegularPlayerCameraPosition()
{
    Transform& root = *playerCameraTransform;
    // The state's offset turns with the root and so goes round with the view; the extra offset
    // added below turns with the target instead.
    Vec3 position = targetToFollow->position() + root.transformDirection(currentState->pivotParentPositionOffset);
    if (cameraPositionOffsetActive) position += advancePositionOffset();
    root.setPosition(position);

    const bool turnsCharacter = fullBodyAwarenessActive && !driving && !playerControllerManager->usingDevice &&
                                !ignorePlayerRotationToCameraOnFBA &&
                                playerControllerManager->lookCameraDirectionInFBAIsCurrentlyActive;
    // The character takes over the root's rotation, the reverse of the usual following. Driving
    // and using a device suspend this.
    if (turnsCharacter) targetToFollow->setRotation(root.rotation());
}

/// Returns the offset in the world.
Vec3 playerCamera::advancePositionOffset()
{
    // The speed is used directly as the share of the gap closed in each call: at 0.1, an offset
    // growing from 0 toward 1 goes to 0.1, then 0.19.
    currentCameraPositionOffsetLerp =
        Vec3::lerp(currentCameraPositionOffsetLerp, currentCameraPositionOffset, currentCameraPositionOffsetLerpSpeed);
    if (disableCameraPositionOffsetActive && currentCameraPositionOffsetLerp.length() < offsetGone)
        cameraPositionOffsetActive = false;
    return targetToFollow->transformDirection(currentCameraPositionOffsetLerp);
}

void playerCamera::setCameraPositionOffsetActiveState(bool state, Vec3 newOffset, float newSpeed)
{
    if (state) cameraPositionOffsetActive = true;
    disableCameraPositionOffsetActive = !state;
    currentCameraPositionOffset = state ? newOffset : Vec3::zero;
    currentCameraPositionOffsetLerpSpeed = newSpeed;
    // The running offset starts again from zero, so a new offset is glided into from the plain
    // following position.
    currentCameraPositionOffsetLerp = Vec3::zero;
}

void playerCamera::setTargetToFollow(Ref<Transform> newTargetToFollow)
{
    targetToFollow = newTargetToFollow;
    // The root jumps to the new target, which must not be null; there is no chase as there is
    // after a death.
    playerCameraTransform->setPosition(targetToFollow->position());
}

void playerCamera::setOriginalTargetToFollow()
{
    setTargetToFollow(playerControllerGameObject->transform());
}

void playerCamera::setUpdatePlayerCameraPositionOnLateUpdateActiveState(bool state)
{
    updatePlayerCameraPositionOnLateUpdateActiveState = state;
}

void playerCamera::setUpdatePlayerCameraPositionOnFixedUpdateActiveState(bool state)
{
    updatePlayerCameraPositionOnFixedUpdateActiveState = state;
}

// On a spring

void playerCamera::updateSmoothPlayerCameraPosition()
{
    if (!followsOnSpring()) return;

    const Vec3 position = playerCameraTransform->position();
    const Vec3 target = targetToFollow->position();
    // Despite their names these values are the smoothing time of smoothDamp: a larger one follows
    // more slowly.
    float smoothTime = playerAiming ? smoothCameraFollowSpeedOnAim : smoothCameraFollowSpeed;
    if (Vec3::distance(position, target) > smoothCameraFollowMaxDistance)
        smoothTime *= smoothCameraFollowMaxDistanceSpeed;
    // The velocity is kept in a member because smoothDamp needs the one from its last call.
    playerCameraTransform->setPosition(Vec3::smoothDamp(position, target, cameraVelocity, smoothTime, Time::delta()));
}

void playerCamera::activateUseSmoothCameraFollowStateDuration(float duration)
{
    // A run cut short may have left the time partly counted down, so each new one starts from the
    // original.
    smoothCameraFollowSpeed = originalSmoothCameraFollowSpeed;
    restart(springFollowRoutine, followOnSpringFor(duration));
}

Routine playerCamera::followOnSpringFor(float duration)
{
    useSmoothCameraFollow = true;
    co_await Wait::seconds(duration);

    // Counting the time down tightens the spring little by little, so that little lag is left when
    // the original setting returns. A time of 0.3 takes about 0.3 seconds to run out.
    do {
        smoothCameraFollowSpeed -= getCurrentDeltaTime();
        co_await Wait::nextFrame();
    } while (smoothCameraFollowSpeed > 0);

    // The countdown has used the value up, and later use of the spring needs it whole again.
    smoothCameraFollowSpeed = originalSmoothCameraFollowSpeed;
    setOriginalUseSmoothCameraFollowState();
}

// Death

void playerCamera::death(bool state, bool followHips)
{
    dead = state;
    if (headBobManager) headBobManager->playerAliveOrDead(state);
    // In first person the root's following stays as it is. With full-body awareness the pivot is
    // hung on the bone instead, and checkGetUpStateFromDeathOnFBA takes it off again.
    if (firstPersonActive) return;

    if (fullBodyAwarenessActive) {
        if (state) setPivotCameraTransformParentCurrentTransformToFollow();
        return;
    }
    // Without hips, or when they are not to be followed, the root stays with the character; dead
    // is set all the same.
    if (state && !(followHips && hipsTransform)) return;

    targetToFollow = state ? hipsTransform : playerControllerGameObject->transform();
    smoothFollow = state;
    smoothGo = state;
    // On revival the root chases the character from wherever the ragdoll lay, and
    // followInFrameUpdate clears this on arrival.
    smoothReturn = !state;
}

void playerCamera::followHips()
{
    const Vec3 goal = targetToFollow->position() - Vec3::up * depthBelowHips;
    // The root chases the hips until it first reaches them, then stays fixed to them, however fast
    // they move.
    if (smoothGo)
        smoothGo = !chaseTarget(goal);
    else
        playerCameraTransform->setPosition(goal);
}

/// Tells whether the root has arrived.
bool playerCamera::chaseTarget(Vec3 goal)
{
    const Vec3 position = playerCameraTransform->position();
    // The speed equals the distance to the target, so 4 metres off it moves at 4 metres a second
    // and slows on nearing. The lower limit of 1 makes it arrive instead of creeping ever more
    // slowly.
    const float speed = Math::max(Vec3::distance(position, targetToFollow->position()), leastChaseSpeed);
    const Vec3 next = Vec3::moveTowards(position, goal, speed * currentUpdateDeltaTime);
    playerCameraTransform->setPosition(next);
    // Exact equality is enough, since moveTowards returns the goal itself once it is within reach.
    return next == goal;
}

void playerCamera::checkGetUpStateFromDeathOnFBA()
{
    if (fullBodyAwarenessActive) takePivotOffBone();
}

// Riding

void playerCamera::setPlayerAndCameraParent(Ref<Transform> newParent)
{
    // Tilt is dropped only when a parent is left and the character's ground normal points straight
    // up. A character standing on a wall or slope keeps its tilt.
    const bool dropTilt = !newParent && playerControllerManager->getCurrentNormal() == Vec3::up;
    // Character and root get the same parent, or one would ride on while the other stayed behind.
    for (Ref<Transform> rider : {playerControllerGameObject->transform(), playerCameraTransform}) {
        rider->setParent(newParent);
        // Scaling by up keeps the heading alone: (10, 90, 5) becomes (0, 90, 0).
        if (dropTilt) rider->setEulerAngles(Vec3::scale(rider->eulerAngles(), Vec3::up));
    }

    // A locked camera's pivot cannot be left without a parent: with no ride, it goes back under
    // the elements it came from.
    if (!isCameraTypeFree() && currentLockedCameraAxisInfo->followPlayerPosition)
        lockedCameraPivot->setParent(newParent ? newParent : lockedCameraElementsParent);
}

void playerCamera::setHeadColliderStateOnFBA(bool state)
{
    if (useHeadColliderOnFBA && headColliderOnFBA && fullBodyAwarenessEnabled && fullBodyAwarenessActive)
        headColliderOnFBA->setEnabled(state);
}

}
