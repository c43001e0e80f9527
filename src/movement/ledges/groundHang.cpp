#include "camera/rig/playerCamera.h"
#include "character/controller/playerController.h"
#include "input/player/playerInputManager.h"
#include "movement/ledges/climbLedgeSystem.h"
#include "movement/ledges/internal/glides.h"
#include "ui/hud/HudProjection.h"

namespace Torvane {

namespace {

/// Seconds after marking a hang point before a tap is read, and between searches.
constexpr float tapReadDelay = 0.5f;
constexpr float searchInterval = 1;
/// A press shorter than this, in seconds, is a tap.
constexpr float tapLength = 0.4f;
/// Degrees from the hang point within which a tap points at it.
constexpr float tapAngle = 90;
/// Seconds of steering before real stick input may end it.
constexpr float cancelByStickDelay = 0.5f;
/// The step-down search: metres a miss moves down, and the casts at most.
constexpr float stepDown = 0.05f;
constexpr int stepDownCasts = 100;
/// Metres of the hang point above the wall's hit, and away from the wall.
constexpr float hangPointRise = 0.04f;
constexpr float hangPointOut = 0.5f;
/// The wall ray starts this far out past the edge, and a metre down.
constexpr float wallRayOut = 1.4f;
/// Ground closer than this below the edge, in metres, is no drop to hang over.
constexpr float minDropHeight = 2;
constexpr float facingWallAngle = 1;

Vec3 anglesWithin360(Vec3 angles)
{
    return {Math::repeat(angles.x, 360), Math::repeat(angles.y, 360), Math::repeat(angles.z, 360)};
}

}

void climbLedgeSystem::stopHangFromLedge()
{
    playerInput->overrideInputValues(Vec2::zero, false);
    playerControllerManager->overrideMainCameraTransformDirection(nullptr, false);
    surfaceToHangOnGroundFound = false;
    movingTowardSurfaceToHang = false;
    movementInputPressed = false;
    movementInputReleased = false;
    onAirWhileSearchingLedgeToHang = false;
    rotationToLedgeOnFirstPersonActive = false;
    playerRotatedToLedgeOnFirstPerson = false;
    lastTimeVerticalInputPressed = 0;
    if (useHangFromLedgeIcon && hangFromLedgeIcon) hangFromLedgeIcon->setActive(false);
}

void climbLedgeSystem::startMovingTowardSurfaceToHang()
{
    lastTimeMovingTowardSurfaceToHang = Time::now();
    movingTowardSurfaceToHang = true;
    previouslyMovingTowardSurfaceToHang = true;
    // The hang point faces the wall: back walks off the edge, forward towards the wall.
    playerControllerManager->overrideMainCameraTransformDirection(holdLedgeZone, true);
}

// ---- The icon, and whether the hang point is looked at ----

void climbLedgeSystem::updateHangIcon()
{
    if (!playerOnGround || !checkForHangFromLedgeOnGround || !surfaceToHangOnGroundFound || movingTowardSurfaceToHang ||
        !onlyHangFromLedgeIfPlayerIsNotMoving)
        return;
    if (!mainCamera || !mainPlayerCamera) return;

    const HudProjection projection(*mainPlayerCamera, mainCamera);
    const HudProjection::Point point = projection.project(holdLedgeZone->position());
    screenPoint = point.screen;
    targetOnScreen = point.onScreen;
    const Vec2 screenSize(Screen::size());
    screenWidth = screenSize.x;
    screenHeight = screenSize.y;

    if (useHangFromLedgeIcon && hangFromLedgeIcon && hangFromLedgeIconRectTransform) {
        if (targetOnScreen) {
            if (useFixedDeviceIconPosition)
                hangFromLedgeIconRectTransform->setPosition(originalDeviceIconPosition);
            else
                projection.place(*hangFromLedgeIconRectTransform, point);
            currentIconPosition = hangFromLedgeIconRectTransform->position();
        }
        hangFromLedgeIcon->setActive(targetOnScreen);
    }

    if (hasToLookAtLedgePositionOnFirstPerson && firstPersonActive) {
        bool closeEnough = targetOnScreen;
        if (closeEnough && useMaxDistanceToCameraCenter) {
            iconPosition2d = point.fromCenter;
            currentDistanceToTarget = iconPosition2d.length();
            closeEnough = currentDistanceToTarget < maxDistanceToCameraCenter;
        }
        ledgeZoneCloseEnoughToScreenCenter = closeEnough;
        if (hangFromLedgeIcon) hangFromLedgeIcon->setActive(closeEnough);
    }
}

// ---- On the ground: finding an edge, and the tap towards it ----

void climbLedgeSystem::checkHangFromLedgeOnGround()
{
    if (!checkForHangFromLedgeOnGround) return;

    if (surfaceToHangOnGroundFound) {
        if (movingTowardSurfaceToHang) return;
        if (!onlyHangFromLedgeIfPlayerIsNotMoving) {
            startMovingTowardSurfaceToHang();
            return;
        }
        if (readTapTowardHangPoint()) {
            startMovingTowardSurfaceToHang();
            if (useHangFromLedgeIcon && hangFromLedgeIcon) hangFromLedgeIcon->setActive(false);
        }
        return;
    }

    if (Time::now() < lastTimeLedgeToHangFound + searchInterval) return;
    if (onlyHangFromLedgeIfPlayerIsNotMoving && !playerControllerManager->isPlayerMoving(0)) return;
    searchEdgeToHang();
}

bool climbLedgeSystem::readTapTowardHangPoint()
{
    if (Time::now() < lastTimeLedgeToHangFound + tapReadDelay) return false;
    if (firstPersonActive && hasToLookAtLedgePositionOnFirstPerson && !ledgeZoneCloseEnoughToScreenCenter) return false;

    const Vec3 input = playerControllerManager->currentMoveInput;
    if (!(input == Vec3::zero)) {
        if (!movementInputPressed) {
            lastTimeVerticalInputPressed = Time::now();
            movementInputPressed = true;
        }
        lastMovementDirection = input;
        return false;
    }
    if (!movementInputPressed) return false;
    movementInputReleased = true;

    const Transform& body = *playerTransform;
    const bool shortPress = Time::now() < lastTimeVerticalInputPressed + tapLength;
    const float angle =
        Vec3::signedAngle(lastMovementDirection, holdLedgeZone->position() - body.position(), body.up());
    if (shortPress && Math::abs(angle) < tapAngle) return true;

    // A long press, or a tap away from the point, lets the point go.
    stopHangFromLedge();
    return false;
}

void climbLedgeSystem::searchEdgeToHang()
{
    const Transform& search = *hangFromLedgeOnGroundRaycastPosition;
    const Transform& body = *playerTransform;
    const Vec3 up = body.up();

    // Something in front at this height: no open edge.
    if (cast(search.position(), search.forward(), checkForHangFromLedgeOnGroundRaycastDistance)) return;

    Vec3 origin = search.position();
    bool found = false;
    for (int casts = 0; casts < stepDownCasts && !found; ++casts) {
        found = cast(origin, search.forward(), climbLedgeRayDownDistance);
        if (!found) origin -= search.up() * stepDown;
    }
    if (!found) return;
    holdLedgeZone->setPosition(hit.point + up * hangPointRise);

    if (checkLedgeZoneDetectedByRaycast) {
        currentSurfaceFoundBelow = hit.collider->object();
        readLedgeZoneOnSurface(currentSurfaceFoundBelow, previousSurfaceFoundBelow, stopHangFromLedgeAction);
        if (!canCheckForHangFromLedgeOnGround || stopHangFromLedgeAction) return;
    }

    const Vec3 wallOrigin = holdLedgeZone->position() + body.forward() * wallRayOut - up;
    if (!cast(wallOrigin, -body.forward(), checkForHangFromLedgeOnGroundRaycastDistance)) return;
    const Vec3 wallNormal = hit.normal;

    if (cast(holdLedgeZone->position() + wallNormal * hangPointOut, -up, minDropHeight)) return;

    surfaceToHangNormal = wallNormal;
    holdLedgeZone->setRotation(Quat::lookRotation(-surfaceToHangNormal, up));
    lastTimeLedgeToHangFound = Time::now();
    surfaceToHangOnGroundFound = true;
    holdLedgeZone->setPosition(holdLedgeZone->position() + surfaceToHangNormal * hangPointOut);
}

// ---- Steering off the edge, in the physics step ----

void climbLedgeSystem::steerTowardSurfaceToHang()
{
    const playerController& controller = *playerControllerManager;
    if (!movingTowardSurfaceToHang) {
        if (onlyHangFromLedgeIfPlayerIsNotMoving && surfaceToHangOnGroundFound && !controller.isPlayerOnGround())
            stopHangFromLedge();
        return;
    }

    if (controller.isPlayerOnGround()) {
        playerInput->overrideInputValues({0, -1}, true);
        // Landed again without catching anything.
        if (onAirWhileSearchingLedgeToHang) {
            stopHangFromLedge();
            return;
        }
    } else {
        onAirWhileSearchingLedgeToHang = true;
        if (climbingLedge) {
            stopHangFromLedge();
            return;
        }
        if (controller.isPlayerOnFirstPerson()) {
            if (!playerRotatedToLedgeOnFirstPerson) rotateTowardLedgeOnFirstPerson();
            if (!rotationToLedgeOnFirstPersonActive) playerInput->overrideInputValues({0, 1}, true);
        } else {
            playerInput->overrideInputValues({0, 1}, true);
        }
    }

    if (Time::now() > lastTimeMovingTowardSurfaceToHang + timeToCancelHangFromLedgeIfNotFound) {
        stopHangFromLedge();
        return;
    }
    if (canCancelHangFromLedge && onlyHangFromLedgeIfPlayerIsNotMoving &&
        Time::now() > lastTimeMovingTowardSurfaceToHang + cancelByStickDelay &&
        !(playerInput->getAuxRawMovementAxis() == Vec2::zero))
        stopHangFromLedge();
}

void climbLedgeSystem::rotateTowardLedgeOnFirstPerson()
{
    stopRoutine(climbMovementRoutine);
    restart(rotateRoutine, rotateTowardLedgeOnFirstPersonRoutine());
}

Routine climbLedgeSystem::rotateTowardLedgeOnFirstPersonRoutine()
{
    rotationToLedgeOnFirstPersonActive = true;
    playerRotatedToLedgeOnFirstPerson = true;
    Transform& rig = *mainPlayerCamera->transform();
    const Vec3 up = playerTransform->up();
    const Vec3 startAngles = anglesWithin360(playerTransform->eulerAngles());
    playerTargetRotation = anglesWithin360(Quat::lookRotation(-surfaceToHangNormal, up).eulerAngles());

    float timer = 0;
    while (true) {
        // With no turn rate the view is set at once, so that the turn still ends.
        timer += adjustToHoldOnLedgeRotationSpeed > 0 ? Time::delta() * adjustToHoldOnLedgeRotationSpeed : 1;
        rig.setEulerAngles(ledgeGlides::lerpEulerAngles(startAngles, playerTargetRotation, Math::clamp01(timer)));
        if (Math::abs(Vec3::signedAngle(-surfaceToHangNormal, rig.forward(), up)) < facingWallAngle) break;
        co_await Wait::nextFrame();
    }
    rotationToLedgeOnFirstPersonActive = false;
}

}
