// The 2.5D side view: the line that the player keeps to, the box that the camera keeps to, and changes of gravity.

#include "camera/rig/playerCamera.h"
#include "camera/rig/rigMath.h"
#include "character/controller/playerController.h"

namespace Torvane {

using namespace RigMath;

namespace {

constexpr float onTheLine = 0.01f;  ///< Metres.

/// The roll of the player's steering directions. `tilt` is the angle from the new up to the world's, and `fromRight`
/// the one to the world's right.
float steeringRoll(float tilt, float fromRight)
{
    // The first match wins: 45 gives -45, 120 with 30 from the right gives 60, 180 gives 0 and
    // -120 gives -30. What no test takes, such as 90 or -45, gives its absolute value.
    if (tilt > 0 && tilt < 85) return -tilt;
    if (tilt > 90 && tilt < 175) return 90 - fromRight;
    if (tilt > 175) return 0;
    if (tilt < -90) return tilt + 90;
    return Math::abs(tilt);
}

float aimPlaneRoll(float tilt)
{
    if (tilt > 0 && tilt < 95 && tilt != 85) return -tilt;
    // 120 gives 240, which is the same turn as -120.
    if (tilt > 90 && tilt < 175) return 360 - tilt;
    return Math::abs(tilt);
}

}

/// The index, in a vector, of the coordinate along the line.
int playerCamera::alongLine() const
{
    // 0 is x and 2 is z.
    return moveInXAxisOn2_5d ? 0 : 2;
}

// The other ground coordinate, which is the depth as the camera sees it.
int playerCamera::acrossLine() const
{
    return moveInXAxisOn2_5d ? 2 : 0;
}

Vec3 playerCamera::lineDirection() const
{
    return moveInXAxisOn2_5d ? Vec3::right : Vec3::forward;
}

// Switches the player and the camera between the two kinds of world. Leaving only turns the flags
// back, while entering also takes over the current camera's poses, line and aim settings, and so
// needs a current locked camera.
void playerCamera::setSideView(bool state)
{
    playerControllerManager->set3dOr2_5dWorldType(!state);
    using2_5ViewActive = state;
    horizontalCameraLimitActiveOnGround = !state;
    if (!state) return;

    const cameraAxis& camera = *currentLockedCameraAxisInfo;
    copyLocalPose(*lookCameraPivot, *camera.pivot2_5d);
    copyLocalPose(*lookCameraDirection, *camera.lookDirection2_5d);
    originalLockedCameraPivotPosition = camera.originalLockedCameraPivotPosition;
    // The line's position and its direction must both be set before the player is moved onto it,
    // since movePlayerToDefaultHorizontalValue2_5d reads the one through the other.
    setMoveInXAxisOn2_5dState(camera.moveInXAxisOn2_5d);
    if (camera.useDefaultZValue2_5d) movePlayerToDefaultHorizontalValue2_5d();
    clampAimDirections = camera.clampAimDirections;
    numberOfAimDirections = static_cast<int>(camera.numberOfAimDirections);
}

// Camera and player controller each keep this setting, so it is changed here for both.
void playerCamera::setMoveInXAxisOn2_5dState(bool state)
{
    moveInXAxisOn2_5d = state;
    playerControllerManager->setMoveInXAxisOn2_5dState(state);
}

// For a camera used by AI the place comes from a transform or a fixed position of its own; the one
// taken from the locked camera does not apply.
Vec3 playerCamera::getOriginalLockedCameraPivotPosition() const
{
    if (!usedByAI) return originalLockedCameraPivotPosition;
    return useCustomOriginalLockedCameraPivotPositionTransform
               ? customOriginalLockedCameraPivotPositionTransform->position()
               : customOriginalLockedCameraPivotPosition;
}

void playerCamera::setUseCustomOriginalLockedCameraPivotPositionTransformState(bool state)
{
    useCustomOriginalLockedCameraPivotPositionTransform = state;
}

// Onto the line

void playerCamera::movePlayerToDefaultHorizontalValue2_5d()
{
    Vec3 goal = targetToFollow->position();
    const float line = originalLockedCameraPivotPosition[acrossLine()];
    if (Math::abs(Math::abs(goal[acrossLine()]) - Math::abs(line)) < onTheLine) return;

    // Only the depth changes; height and place along the line stay as they are.
    goal[acrossLine()] = line;
    restart(ontoLineRoutine, walkOntoLine(goal));
}

// Takes control from the player, moves and perhaps turns the character over a set time, waits for
// the camera and hands control back. The last step must be reached, or the player would stay
// unable to move.
Routine playerCamera::walkOntoLine(Vec3 goal)
{
    constexpr float arrivedAngle = 0.2f;
    constexpr float pauseWithoutGlide = 0.6f;

    playerControllerManager->setCanMoveState(false);
    // Input held at this moment is cleared, so that it does not go on acting during the walk.
    playerControllerManager->resetPlayerControllerInput();
    playerControllerManager->resetOtherInputFields();

    const Ref<Transform> walker = targetToFollow;
    const bool turns = currentLockedCameraAxisInfo->rotatePlayerToward2dCameraOnTriggerEnter;
    // The start is taken once, because each frame's pose is reckoned from it and not from the
    // previous pose.
    const Vec3 start = walker->position();
    const Quat startRotation = walker->rotation();
    const Quat goalRotation = facingAlongLine();
    const float duration =
        travelTime(Vec3::distance(start, goal), currentLockedCameraAxisInfo->adjustPlayerPositionToFixed2_5dPosition);
    // Grants the walk a second more than it needs, or two when it also turns. If something keeps
    // the character from arriving, the loop still ends.
    const float timeLimit = duration + (turns ? 2 : 1);

    float progress = 0;
    float elapsed = 0;
    for (bool done = false; !done;) {
        const float deltaTime = getCurrentDeltaTime();
        progress += progressStep(deltaTime, duration);
        elapsed += deltaTime;
        walker->setPosition(Vec3::lerp(start, goal, progress));
        if (turns) walker->setRotation(Quat::lerp(startRotation, goalRotation, progress));

        const bool faces = !turns || Quat::angle(walker->rotation(), goalRotation) < arrivedAngle;
        // Decided before the wait, so the final pose still gets a frame of its own.
        done = elapsed > timeLimit || (faces && Vec3::distance(walker->position(), goal) < onTheLine);
        co_await Wait::nextFrame();
    }

    // If the camera is still moving, control comes back one frame after it stops. Otherwise a
    // fixed pause stands in for that movement.
    if (lockedCameraMoving) {
        while (lockedCameraMoving) co_await Wait::nextFrame();
        co_await Wait::nextFrame();
    } else {
        co_await Wait::seconds(pauseWithoutGlide);
    }
    playerControllerManager->setCanMoveState(true);
}

Quat playerCamera::facingAlongLine() const
{
    const Transform& walker = *targetToFollow;
    const Vec3 toCamera = currentLockedCameraAxisInfo->axis->position() - walker.position();
    // 1 or -1, depending on which side of the character the camera is. On an X line an upright
    // character is then turned to 90 or -90 degrees.
    const float side = Math::sign(Vec3::signedAngle(walker.forward(), toCamera, walker.up()));
    return Quat::euler(walker.up() * side * (moveInXAxisOn2_5d ? 90 : -180));
}

// The limits

void playerCamera::setCameraLimit(bool useCameraLimitValue, bool useWidthLimitValue, float newWidthLimitRight,
                                  float newWidthLimitLeft, bool useHeightLimitValue, float newHeightLimitUpper,
                                  float newHeightLimitLower, Vec3 newCameraLimitPosition, bool depthLimitEnabled,
                                  float newDepthLimitFront, float newDepthLimitBackward)
{
    useCameraLimit = useCameraLimitValue;
    // The middle of the box. The limits that follow are distances outwards from it, not
    // coordinates.
    currentCameraLimitPosition = newCameraLimitPosition;
    useWidthLimit = useWidthLimitValue;
    widthLimitRight = newWidthLimitRight;
    widthLimitLeft = newWidthLimitLeft;
    useHeightLimit = useHeightLimitValue;
    heightLimitUpper = newHeightLimitUpper;
    heightLimitLower = newHeightLimitLower;
    useDepthLimit = depthLimitEnabled;
    depthLimitFront = newDepthLimitFront;
    depthLimitBackward = newDepthLimitBackward;
}

Vec3 playerCamera::keepInsideLimits(Vec3 goal) const
{
    const auto limit = [&](int coordinate, float shift, float below, float above) {
        // Shifted back by the camera's offset, because it is the pivot that gets clamped. With a
        // middle of 10, an offset of 2, 3 below and 5 above, the pivot keeps to 5 to 13 and the
        // camera to 7 to 15.
        const float middle = currentCameraLimitPosition[coordinate] - shift;
        goal[coordinate] = Math::clamp(goal[coordinate], middle - below, middle + above);
    };

    // The box is for the camera, which stands off the pivot by the axis' offset.
    const Vec3 axisOffset = lockedCameraAxis->localPosition();
    const bool alongX = currentLockedCameraAxisInfo->moveInXAxisOn2_5d;
    if (useHeightLimit) limit(1, axisOffset.y, heightLimitLower, heightLimitUpper);
    // Width runs along the line and depth across it, so the two swap coordinates with the line's
    // direction.
    if (useWidthLimit) limit(alongX ? 0 : 2, alongX ? axisOffset.x : 0, widthLimitLeft, widthLimitRight);
    if (useDepthLimit) limit(alongX ? 2 : 0, 0, depthLimitBackward, depthLimitFront);
    return goal;
}

void playerCamera::setNewCameraForwardPosition(float newCameraForwardPosition)
{
    // Only while a locked camera has the view; otherwise this would take it from the free one.
    if (!previousLockedCameraAxisInfo) return;

    // Detached first, so that moving the axis does not drag the view along with it. The camera is
    // attached again below and then sent to its new place.
    mainCamera->transform()->setParent(nullptr);
    Vec3 position = lockedCameraAxis->localPosition();
    position[acrossLine()] = newCameraForwardPosition;
    lockedCameraAxis->setLocalPosition(position);
    // Stored as the original offset too, because axisPositionWithPivotTurned starts from it at a
    // change of gravity.
    currentLockedCameraAxisInfo->originalCameraAxisLocalPosition[acrossLine()] = newCameraForwardPosition;

    mainCamera->transform()->setParent(lockedCameraPosition);
    lockedCameraMovement(true);
}

// Gravity

void playerCamera::setLockedMainCameraTransformRotation(Vec3 normal)
{
    if (!cameraCurrentlyLocked) return;

    // The axis that the side view looks along; the rolls below turn about it.
    const Vec3 viewAxis = moveInXAxisOn2_5d ? Vec3::forward : Vec3::right;
    float tilt = 0;
    float fromRight = 0;
    // With the normal straight up both angles stay 0 and so do both rolls, which sets the view
    // upright again.
    if (normal != Vec3::up) {
        tilt = Vec3::signedAngle(normal, Vec3::up, viewAxis);
        fromRight =
            moveInXAxisOn2_5d ? Vec3::signedAngle(normal, Vec3::right, viewAxis) : Vec3::angle(normal, Vec3::right);
    }
    // Only the roll is replaced; the other two angles stay.
    lockedMainCameraTransform->setEulerAngles(
        lockedMainCameraTransform->eulerAngles().withZ(steeringRoll(tilt, fromRight)));
    lookCameraParent->setLocalEulerAngles(viewAxis * aimPlaneRoll(tilt));

    const float roll = Quat::lookRotation(viewAxis, normal).eulerAngles().z;
    Vec3 position = axisPositionWithPivotTurned(Quat::euler(viewAxis * roll));
    // The depth stays the one the axis has now, wherever the camera's own axis stood at the start.
    position[acrossLine()] = lockedCameraAxis->localPosition()[acrossLine()];
    setLockedCameraAxisPositionOnGravityChange(position);
}

/// Where the axis would be if the pivot had this rotation, in the frame that the pivot really has.
Vec3 playerCamera::axisPositionWithPivotTurned(Quat rotation)
{
    const Vec3 offset = rotation * currentLockedCameraAxisInfo->originalCameraAxisLocalPosition;
    // The auxiliary transform turns a world position into a local one without touching the real
    // axis.
    auxLockedCameraAxis->setPosition(lockedCameraPivot->position() + offset);
    return auxLockedCameraAxis->localPosition();
}

void playerCamera::setLockedCameraAxisPositionOnGravityChange(Vec3 localPosition)
{
    restart(axisSlideRoutine, slideAxisTo(localPosition));
}

Routine playerCamera::slideAxisTo(Vec3 localPosition)
{
    for (float progress = 0; progress < 1;) {
        progress += transitionStep();
        // Starts from where the axis is now and not from where it began, so the slide is quicker
        // than a linear one. With steps of 0.25 the distance left is 75%, 37.5%, about 9% and then
        // nothing.
        lockedCameraAxis->setLocalPosition(Vec3::lerp(lockedCameraAxis->localPosition(), localPosition, progress));
        co_await Wait::nextFrame();
    }
}

}
