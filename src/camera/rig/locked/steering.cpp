// A locked camera's frame: looking at the player, and turning, sliding and zooming by input.

#include "camera/rig/playerCamera.h"
#include "camera/rig/rigMath.h"
#include "character/controller/playerController.h"

namespace Torvane {

using namespace RigMath;

namespace {

constexpr float releasedStick = 0.6f;  ///< Eased movement input at or below this has been let go.

/// Whether a spring has been left alone long enough to pull back.
bool springReleased(Vec2 input, float& lastInputTime, float delay)
{
    // Any input restarts the wait. The comparison is strict, so even with a delay of 0 a frame
    // that has input does not count as released.
    if (input != Vec2::zero) lastInputTime = Time::now();
    return Time::now() > lastInputTime + delay;
}

}

// The order matters: the rig is put on the player, pending directions are adopted, the camera is
// steered, and aiming comes last so that it works from this frame's camera and zoom.
void playerCamera::updateLockedCamera()
{
    checkCameraPosition();
    playerCameraTransform->setPosition(targetToFollow->position());

    // Held, since an event may change cameras meanwhile.
    const Shared<cameraAxis> camera = currentLockedCameraAxisInfo;
    if (lockedCameraChanged) adoptNewCameraDirections(*camera);
    // A glide eases the view onto its parent, so the input does not steer the chain until the
    // glide has ended.
    if (!lockedCameraMoving) steerLockedCamera(*camera);
    updateLockedAim(*camera);
}

// turnToPlayer and turnByInput write the same two rotations, so where a camera has both, the input
// is applied last; without smoothing it replaces the first result entirely. Aiming suspends
// turning and sliding, while orbiting makes its own check, for the mouse only.
void playerCamera::steerLockedCamera(const cameraAxis& camera)
{
    const Vec2 input = readLookAxes();
    if (camera.lookAtPlayerPosition) turnToPlayer(camera);
    if (cameraCanBeUsed && !playerAiming) {
        if (camera.cameraCanRotate) turnByInput(camera, input);
        if (camera.canMoveCamera) slideByInput(camera, input);
    }
    if (useEventOnMovingLockedCamera) checkEventOnMoveCamera(input);
    if (cameraCanBeUsed && camera.canRotateCameraHorizontally) orbitByInput(camera, input);
    if (camera.useDistanceToTransformToMoveCameraCloserOrFarther) dollyWithDistance(camera);
    if (camera.useZoomByMovingCamera && camera.canUseZoom) dollyWithZoom(camera);
}

/// A cut would otherwise send a running player straight back through the trigger.
void playerCamera::adoptNewCameraDirections(const cameraAxis& camera)
{
    // The directions already come from this axis, so there is nothing to wait for.
    if (camera.axis == previousLockedCameraAxisTransform) {
        lockedCameraChanged = false;
        return;
    }

    const playerController& controller = *playerControllerManager;
    // Remembers that the stick was let go, since the player may be pressing it again by the time
    // the next line is reached in a later frame.
    if (!controller.isPlayerMoving(releasedStick) && !controller.isPlayerUsingInput()) inputNotPressed = true;
    // A player who runs through a cut with the stick held keeps the old directions. After letting
    // go, he gets the new ones when he presses again or when his eased movement has died away
    // completely.
    const bool startsAfresh = inputNotPressed && (controller.isPlayerUsingInput() || !controller.isPlayerMoving(0));
    // lockedCameraChanged stays set here, so updateLockedCamera tries again in the next frame.
    if (camera.changeLockedCameraDirectionOnInputReleased && !startsAfresh) return;

    setCurrentAxisTransformValues(lockedCameraAxis);
    previousLockedCameraAxisTransform = camera.axis;
    lockedCameraChanged = false;
    // From now on turnToPlayer may refresh the directions as the camera turns; enterLockedCamera
    // forbids it until this point, so that the old directions hold.
    lockedCameraCanFollow = true;
    inputNotPressed = false;
}

// Pitch goes to the position transform and yaw to the axis transform, each with its own slerp, so
// that the two never mix into one rotation. A fraction of 1 arrives at once.
void playerCamera::turnLockedCamera(Quat pitch, Quat yaw, float fraction)
{
    lockedCameraPosition->setLocalRotation(Quat::slerp(lockedCameraPosition->localRotation(), pitch, fraction));
    lockedCameraAxis->setLocalRotation(Quat::slerp(lockedCameraAxis->localRotation(), yaw, fraction));
}

// The turn and slide are offsets that the next camera would add to its own original pose: a
// leftover yaw of 20 degrees would start it 20 degrees off. It also clears the zoom flag, so
// whoever needs that flag must read it first.
void playerCamera::resetLockedSteering()
{
    currentLockedLoonAngle = Vec2::zero;
    currentLockedCameraRotation = Quat::identity;
    currentLockedPivotRotation = Quat::identity;
    lastTimeLockedSpringRotation = 0;
    lastTimeLockedSpringMovement = 0;
    currentLockedCameraMovementPosition = Vec3::zero;
    currentLockedMoveCameraPosition = Vec3::zero;
    usingLockedZoomOn = false;
}

// Looking at the player

void playerCamera::turnToPlayer(const cameraAxis& camera)
{
    faceLookPoint(currentUpdateDeltaTime * camera.lookAtPlayerPositionSpeed);
    if (lockedCameraCanFollow) setCurrentAxisTransformValues(lockedCameraAxis);
}

void playerCamera::faceLookPoint(float fraction)
{
    calculateLockedCameraLookAtPlayerPosition();
    turnLockedCamera(pitchRotation(currentLockedLimitLookAngle.x), yawRotation(currentLockedLimitLookAngle.y),
                     fraction);
}

void playerCamera::calculateLockedCameraLookAtPlayerPosition()
{
    const cameraAxis& camera = *currentLockedCameraAxisInfo;
    Vec3 from = lockedCameraPosition->position();
    if (camera.usePositionOffset) from += lockedCameraAxis->transformDirection(camera.positionOffset);

    const Vec3 angles = Quat::lookRotation(lookPointOf(camera) - from).eulerAngles();
    float pitch = angles.x;
    // The yaw is applied locally to the axis, so the pivot's own yaw is taken off: a look
    // direction of 100 degrees with the pivot at 30 leaves 70.
    float yaw = angles.y - lockedCameraPivot->localEulerAngles().y;
    if (camera.useRotationLimits) {
        // Euler angles run from 0 to 360, so a look slightly upwards reads as 350. It becomes -10,
        // and a lower limit of -5 then holds it at -5.
        pitch = pitch > 180 ? Math::clamp(pitch - 360, camera.rotationLimitsX.x, 0)
                            : clampToRange(pitch, camera.rotationLimitsX);
        yaw = clampYaw(yaw, camera.rotationLimitsY);
    }
    currentLockedLimitLookAngle = {pitch, yaw};
}

// Falls back to the player when a camera has no custom target, or when its list of targets yields
// no bounds.
Vec3 playerCamera::lookPointOf(const cameraAxis& camera) const
{
    if (camera.lookAtCustomTarget && camera.lookAtCustomMultipleTargets) {
        if (const std::optional<Bounds> box = boundsOf(camera.lookAtCustomMultipleTargetsList)) return box->center;
    } else if (camera.lookAtCustomTarget && camera.customTargetToLook) {
        return camera.customTargetToLook->position();
    }
    return targetToFollow->position();
}

// By the look input

void playerCamera::turnByInput(const cameraAxis& camera, Vec2 input)
{
    Vec2& angle = currentLockedLoonAngle;
    angle.x = clampToRange(angle.x + input.x * currentHorizontalRotationSpeed, camera.rangeAngleY);
    angle.y = clampToRange(angle.y - input.y * currentVerticalRotationSpeed, camera.rangeAngleX);
    // Only the goal springs back to zero; the smoothed turn below then carries the camera there
    // gradually.
    if (camera.smoothRotation && camera.useSpringRotation &&
        springReleased(input, lastTimeLockedSpringRotation, camera.springRotationDelay))
        angle = Vec2::zero;

    currentLockedCameraRotation = pitchRotation(camera.originalCameraRotationX + angle.y);
    currentLockedPivotRotation = yawRotation(camera.originalPivotRotationY + angle.x);
    turnLockedCamera(currentLockedCameraRotation, currentLockedPivotRotation,
                     camera.smoothRotation ? currentUpdateDeltaTime * camera.rotationSpeed : 1);
}

// Works like turnByInput, with an offset from the original axis position, but approaches its goal
// at a steady speed rather than by a share of the gap. An infinite reach covers the whole way in
// one frame.
void playerCamera::slideByInput(const cameraAxis& camera, Vec2 input)
{
    Vec3& slide = currentLockedMoveCameraPosition;
    slide.x = clampToRange(slide.x + input.x * camera.moveCameraSpeed, camera.moveCameraLimitsX);
    slide.y = clampToRange(slide.y + input.y * camera.moveCameraSpeed, camera.moveCameraLimitsY);
    if (camera.smoothCameraMovement && camera.useSpringMovement &&
        springReleased(input, lastTimeLockedSpringMovement, camera.springMovementDelay))
        slide = Vec3::zero;

    currentLockedCameraMovementPosition = camera.originalCameraAxisLocalPosition + slide;
    const float reach =
        camera.smoothCameraMovement ? currentUpdateDeltaTime * camera.smoothCameraSpeed : Math::infinity;
    lockedCameraAxis->setLocalPosition(
        Vec3::moveTowards(lockedCameraAxis->localPosition(), currentLockedCameraMovementPosition, reach));
}

// Orbiting

void playerCamera::orbitByInput(const cameraAxis& camera, Vec2 input)
{
    // The running turn writes both transforms towards its own goal, and steps added here would
    // work against it.
    if (camera.useFixedRotationAmount && rotatingLockedCameraFixedRotationAmountActive) return;

    float direction = 0;
    // Either the camera or the rig can ask for the mouse, and then the buttons are ignored. Aiming
    // needs the same mouse movement, so it stops the orbit.
    if (camera.useMouseInputToRotateCameraHorizontally || useMouseInputToRotateCameraHorizontally)
        direction = playerAiming ? 0 : input.x;
    else if (rotatingLockedCameraToRight || rotatingLockedCameraToLeft)
        direction = lockedCameraRotationDirection;

    const float step = direction * camera.horizontalCameraRotationSpeed * currentUpdateDeltaTime;
    // The direction reference and the pivot take the same step, so they stay in line with each
    // other: at 90 degrees a second, a frame of 0.02 s turns both by 1.8.
    lockedMainCameraTransform->rotate(Vec3::up, step);
    lockedCameraPivot->rotate(Vec3::up, step);
}

void playerCamera::inputRotateLockedCameraToRight(bool holdingButton)
{
    // enterLockedCamera stores the camera before it makes the type locked, so the setter, which
    // reads that camera without a check, is not called from here before one exists.
    if (cameraActionsInputEnabled && !isCameraTypeFree()) setLockedCameraRotationActiveToRight(holdingButton);
}

void playerCamera::inputRotateLockedCameraToLeft(bool holdingButton)
{
    if (cameraActionsInputEnabled && !isCameraTypeFree()) setLockedCameraRotationActiveToLeft(holdingButton);
}

void playerCamera::setLockedCameraRotationActiveToRight(bool holdingButton)
{
    if (currentLockedCameraAxisInfo->useFixedRotationAmount) {
        startFixedTurn(currentLockedCameraAxisInfo->fixedRotationAmountToRight);
        return;
    }
    rotatingLockedCameraToRight = holdingButton;
    // The latest press wins. If both buttons are held and this one is let go, the direction passes
    // back to the left one, giving -1.
    lockedCameraRotationDirection = !holdingButton && rotatingLockedCameraToLeft ? -1 : 1;
}

void playerCamera::setLockedCameraRotationActiveToLeft(bool holdingButton)
{
    if (currentLockedCameraAxisInfo->useFixedRotationAmount) {
        startFixedTurn(currentLockedCameraAxisInfo->fixedRotationAmountToLeft);
        return;
    }
    rotatingLockedCameraToLeft = holdingButton;
    lockedCameraRotationDirection = !holdingButton && rotatingLockedCameraToRight ? 1 : -1;
}

void playerCamera::startFixedTurn(float degrees)
{
    // A request made during a turn is dropped rather than queued.
    if (!rotatingLockedCameraFixedRotationAmountActive) restart(fixedTurnRoutine, turnByFixedAmount(degrees));
}

void playerCamera::stopRotateLockedCameraFixedRotationAmount()
{
    // Cleared by hand because a stopped routine never reaches its last line; left set, the flag
    // would block orbiting and every later fixed turn.
    rotatingLockedCameraFixedRotationAmountActive = false;
    stopRoutine(fixedTurnRoutine);
}

// Turns the direction reference and the pivot to one world goal, blending from where they now are
// with a growing fraction. At a progress of 0.5 half of the remaining angle goes in one frame, so
// the goal is usually reached before the progress is 1.
Routine playerCamera::turnByFixedAmount(float degrees)
{
    constexpr float arrivedAngle = 0.2f;
    constexpr float overtime = 2;

    rotatingLockedCameraFixedRotationAmountActive = true;
    const Ref<Transform> steering = lockedMainCameraTransform;
    // The reference normally holds only a yaw, so its up is the world's and the amount lands on
    // the yaw: 30 plus 90 gives 120.
    const Quat goal = Quat::euler(steering->eulerAngles() + steering->up() * degrees);
    const float duration =
        travelTime(Quat::angle(steering->rotation(), goal), currentLockedCameraAxisInfo->fixedRotationAmountSpeed);

    float progress = 0;
    float elapsed = 0;
    for (bool done = false; !done;) {
        const float deltaTime = getCurrentDeltaTime();
        progress += progressStep(deltaTime, duration);
        elapsed += deltaTime;
        steering->setRotation(Quat::lerp(steering->rotation(), goal, progress));
        lockedCameraPivot->setRotation(Quat::lerp(lockedCameraPivot->rotation(), goal, progress));

        // The time limit ends the routine even if something else keeps turning the reference away
        // from the goal.
        done = Quat::angle(steering->rotation(), goal) < arrivedAngle || elapsed > duration + overtime;
        co_await Wait::nextFrame();
    }
    rotatingLockedCameraFixedRotationAmountActive = false;
}

// In and out

void playerCamera::dollyWithDistance(const cameraAxis& camera)
{
    if (!camera.transformToCalculateDistance) return;

    float distance = Vec3::distance(camera.transformToCalculateDistance->position(), targetToFollow->position()) *
                     camera.cameraDistanceMultiplier;
    if (camera.useClampCameraBackwardDirection)
        distance = Math::clamp(distance, 0, camera.clampCameraBackwardDirection);

    // Being directly proportional means backing away as the player gets farther: a distance of 10
    // with a multiplier of 0.5 gives -5 along the local forward axis.
    float forward = camera.useDistanceDirectlyProportional ? -distance : distance;
    if (camera.useClampCameraForwardDirection) forward = Math::min(forward, 0);
    dollyTowards(camera.originalCameraLocalPosition + Vec3::forward * forward, camera.moveCameraCloserOrFartherSpeed);
}

void playerCamera::dollyWithZoom(const cameraAxis& camera)
{
    float& zoom = lockedCameraZoomMovingCameraValue;
    // The member itself is clamped, not a copy, so presses past the end of the range do not pile
    // up and have to be undone before the zoom moves back.
    zoom = clampToRange(zoom, camera.zoomCameraOffsets);

    const Vec3 offset = camera.originalCameraForward * (camera.zoomByMovingCameraDirectlyProportional ? -zoom : zoom);
    dollyTowards(camera.originalCameraLocalPosition + offset, camera.zoomByMovingCameraSpeed);
}

// Covers a share of the remaining gap each frame, so the camera slows as it arrives.
void playerCamera::dollyTowards(Vec3 localPosition, float speed)
{
    lockedCameraPosition->setLocalPosition(
        Vec3::lerp(lockedCameraPosition->localPosition(), localPosition, currentUpdateDeltaTime * speed));
}

void playerCamera::inputMoveLockedCameraZoom(bool moveForward)
{
    if (!cameraActionsInputEnabled || isCameraTypeFree()) return;

    const float step = currentLockedCameraAxisInfo->zoomByMovingCameraAmount;
    // Only the goal changes here; dollyWithZoom limits it and moves the camera.
    lockedCameraZoomMovingCameraValue += moveForward ? step : -step;
}

}
