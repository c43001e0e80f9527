/*
 * Starts, steers, times and ends a character's dash. The input, a caller's own direction and a
 * double tap pass `canUseDash` and meet in `enableDashState`, which stamps the start time and
 * remembers the view. A first-person dash changes the controller's speed and the camera; a
 * third-person dash fires the events of the current profile and charges stamina. `onUpdate` then
 * compares the clock with the start time and calls `disableDashState` when the duration is over.
 * The cooldown is measured from that same start time, so it overlaps the dash itself.
 */
#include "abilities/dash/dashSystem.h"

#include "abilities/stamina/staminaSystem.h"
#include "camera/rig/playerCamera.h"
#include "character/controller/playerController.h"
#include "input/player/playerInputManager.h"

namespace Torvane {

namespace {

/// Strafe directions by the stick's angle from straight ahead, in degrees to the right; bounds are exclusive.
constexpr float diagonalLimit = 35;
constexpr float sideLimit = 80;
constexpr float backDiagonalLimit = 125;
constexpr float backLimit = 170;

/// The direction's name, and what the debug print says of the move.
std::pair<const char*, const char*> textsOf(dashSystem::thirdPersonStrafeDashDirection direction)
{
    using enum dashSystem::thirdPersonStrafeDashDirection;
    switch (direction) {
    case forward: return {"forward", "movement forward"};
    case backward: return {"backward", "movement backward"};
    case right: return {"right", "movement right"};
    case left: return {"left", "movement left"};
    case forwardRight: return {"forwardRight", "movement forwardRight"};
    case forwardLeft: return {"forwardLeft", "movement forwardLeft"};
    case backwardRight: return {"backwardRight", "movement backwardRight"};
    case backwardLeft: return {"backwardLeft", "movement backwardLeft"};
    }
    return {"", ""};
}

}

// ---- Starting ----

void dashSystem::inputActivateDashState()
{
    // `canUseDash` also proves that the controller exists, which `enableDashState` relies on when
    // it dereferences it.
    if (!enabled() || !dashEnabled || !canUseDash()) return;
    enableDashState();
}

void dashSystem::activateDashStateWithoutGroundCheck()
{
    // `canUseDash` reads the flag during this very call, so raising it around the request is
    // enough.
    checkGroundPaused = true;
    inputActivateDashState();
    checkGroundPaused = false;
}

void dashSystem::activateDashStateWithCustomDirection(Vec3 dashDirection)
{
    // The direction is stored after the checks, so a refused request leaves none behind for a
    // later dash.
    if (!enabled() || !dashEnabled || !canUseDash()) return;
    customDashDirection = dashDirection;
    customDashDirectionActive = true;
    enableDashState();
}

bool dashSystem::canUseDash() const
{
    if (!mainPlayerController) return false;
    const playerController& controller = *mainPlayerController;
    // A character that cannot move may still dash out of a running action, provided the setting
    // allows it and the action's category is listed.
    if (!controller.canMove) {
        if (!canUseDashWhileActionActive || !controller.actionActive) return false;
        if (!actionCategoryToUseDash.contains(controller.getCurrentActionCategoryActive())) return false;
    }

    const bool firstPerson = controller.isPlayerOnFirstPerson();
    // The conditional takes in the whole `||`, so `dashOnThirdPersonPaused` has no effect in first
    // person.
    if (firstPerson ? !useDashOnFirstPerson : !useDashOnThirdPerson || dashOnThirdPersonPaused) return false;
    if (dashActive) return false;
    // With a cooldown of 2, a dash started at 10 blocks the next one up to and including 12,
    // however long the dash itself lasts.
    if (useDashCoolDown && Time::now() <= lastTimeDashActive + dashCoolDownTime) return false;

    // Third person always needs the ground; first person only with onlyDashOnGround.
    if (controller.isPlayerOnGround() || (firstPerson && !onlyDashOnGround)) return true;
    // Reached when the character is in the air and the ground is required; a paused ground check
    // lets the dash through.
    return checkGroundPaused;
}

Vec2 dashSystem::currentRawAxis() const
{
    // A dash out of an action can start while the controller does not allow movement, so the stick
    // is then read from the input manager.
    if (canUseDashWhileActionActive && mainPlayerController->actionActive && playerInput)
        return playerInput->getPlayerRawMovementAxis();
    return mainPlayerController->getRawAxisValues();
}

void dashSystem::enableDashState()
{
    if (dashActive) return;
    playerController& controller = *mainPlayerController;

    dashActive = true;
    // The view is fixed at the start. `onUpdate` and `disableDashState` go by this value, so a
    // dash ends the way it began even if the camera changes view meanwhile.
    dashActivatedOnFirstPerson = controller.isPlayerOnFirstPerson();
    lastTimeDashActive = Time::now();

    dashMovementDirection = currentRawAxis();
    // With the stick at rest the dash goes straight ahead.
    if (dashMovementDirection == Vec2::zero) dashMovementDirection = Vec2(0, 1);
    originalNoAnimatorSpeedValue = controller.noAnimatorSpeed;

    if (dashActivatedOnFirstPerson) {
        controller.noAnimatorSpeed = dashSpeed;
        if (mainPlayerCamera) {
            // The name must be saved before the dash state replaces it, or the later restore would
            // lead back to the dash camera.
            originalCameraStateName = mainPlayerCamera->currentStateName;
            mainPlayerCamera->setCameraStateExternally(dashCameraState);
        }
    } else if (useDashOnThirdPerson && (!controller.actionActive || canUseDashWhileActionActive) && currentDashInfo) {
        // A paused profile swallows the dash: it lasts its time, and nothing fires.
        if (currentDashInfo->dashOnThirdPersonPaused) return;
        fireThirdPersonDash(*currentDashInfo);
    }

    dashCameraActive = true;
    if (dashActivatedOnFirstPerson && mainPlayerCamera) {
        // Zoom by wheel and change of view stay locked until `disableDashState` opens them again.
        mainPlayerCamera->cameraPositionMouseWheelEnabled = false;
        mainPlayerCamera->changeCameraViewEnabled = false;
    }
}

// Fires one directional event when strafing, or the profile's plain event otherwise, then the
// general event, and charges stamina last.
void dashSystem::fireThirdPersonDash(dashInfo& profile)
{
    // The override forces a strafe dash even for a profile that does not check the strafe state.
    const bool strafing =
        (profile.checkDashInStrafeState && mainPlayerController->strafeModeActive) || overrideStrafeModeActiveState;
    if (strafing) {
        Vec2 input = currentRawAxis();
        if (customDashDirectionActive) {
            input = Vec2(customDashDirection.x, customDashDirection.y);
            // Clearing the flag makes a custom direction good for one strafe dash.
            customDashDirectionActive = false;
            // The test for a resting stick below reads `rawAxisValues`, not `input`. Without this
            // copy, a custom direction given with the stick at rest would come out as forward.
            rawAxisValues = input;
        }
        const float angle = strafeAngle(input);
        thirdPersonStrafeDashDirectionResult =
            rawAxisValues == Vec2::zero ? thirdPersonStrafeDashDirection::forward
                                        : strafeDirectionForAngle(angle, profile.checkDiagonalInputInStrafeState);
        if (showDebugPrint) Log::info("{} {}", angle, textsOf(thirdPersonStrafeDashDirectionResult).first);

        using enum thirdPersonStrafeDashDirection;
        switch (thirdPersonStrafeDashDirectionResult) {
        case forward: profile.eventOnDashOnThirdPersonForward(); break;
        case backward: profile.eventOnDashOnThirdPersonBackward(); break;
        case right: profile.eventOnDashOnThirdPersonRight(); break;
        case left: profile.eventOnDashOnThirdPersonLeft(); break;
        case forwardRight: profile.eventOnDashOnThirdPersonForwardRight(); break;
        case forwardLeft: profile.eventOnDashOnThirdPersonForwardLeft(); break;
        case backwardRight: profile.eventOnDashOnThirdPersonBackwardRight(); break;
        case backwardLeft: profile.eventOnDashOnThirdPersonBackwardLeft(); break;
        }
        if (showDebugPrint) Log::info("{}", textsOf(thirdPersonStrafeDashDirectionResult).second);
    } else {
        profile.eventOnDashOnThirdPerson();
    }

    if (profile.useGeneralEventOnDashOnThirdPerson) profile.generalEventOnDashOnThirdPerson();
    // Stamina is not a condition of `canUseDash`. A profile is held back by its pause flag
    // instead, which `pauseByStaminaDashInfoOnThirdPerson` can set.
    if (profile.useStamina && mainStaminaSystem) {
        mainStaminaSystem->setCustomRefillStaminaDelayAfterUseValue(profile.refillStaminaWaitTime);
        mainStaminaSystem->useStaminaAmountExternally(profile.amountOfStaminaToUse);
    }
}

float dashSystem::strafeAngle(Vec2 input) const
{
    // Under a locked camera the stick is laid onto the camera's axis and measured against the
    // character's facing. Stick forward with the axis 90 degrees to the character's right gives
    // 90, a dash to the right. Without such an axis, the stick's own angle is used.
    if (mainPlayerCamera && !mainPlayerCamera->isCameraTypeFree() && mainPlayerCamera->lockedCameraAxis) {
        const Transform& axis = *mainPlayerCamera->lockedCameraAxis;
        const Vec3 direction = axis.forward() * input.y + axis.right() * input.x;
        return Vec3::signedAngle(mainPlayerController->transform()->forward(), direction,
                                 mainPlayerCamera->transform()->up());
    }
    if (input == Vec2::zero) return 0;
    // The unsigned angle gets its side from x: (1, 1) gives 45, (-1, 0) gives -90, and (0, -1)
    // gives 180.
    return Vec2::angle(input, Vec2(0, 1)) * (input.x >= 0 ? 1.0f : -1.0f);
}

// The size of the angle picks the sector and its sign the side. At -60 the result is `forwardLeft`
// with diagonals and `forward` without; at 130 it is `backwardRight` or `right`.
dashSystem::thirdPersonStrafeDashDirection dashSystem::strafeDirectionForAngle(float angle, bool withDiagonals)
{
    using enum thirdPersonStrafeDashDirection;
    const float size = Math::abs(angle);
    const bool toTheRight = angle > 0;
    const auto within = [&](float low, float high) { return size > low && size < high; };
    if (withDiagonals) {
        if (size < diagonalLimit) return forward;
        if (within(diagonalLimit, sideLimit)) return toTheRight ? forwardRight : forwardLeft;
        if (within(sideLimit, backDiagonalLimit)) return toTheRight ? right : left;
        if (within(backDiagonalLimit, backLimit)) return toTheRight ? backwardRight : backwardLeft;
        return backward;
    }
    // Without diagonals the forward sector widens to 80 degrees on either side, and the side
    // sectors run from there to 170.
    if (size < sideLimit) return forward;
    if (within(sideLimit, backLimit)) return toTheRight ? right : left;
    return backward;
}

// ---- Each frame ----

void dashSystem::onUpdate()
{
    if (!dashEnabled || !mainPlayerController) return;
    // The starting profile is looked up on the first update that has a controller; until then
    // `currentDashInfo` may be null.
    if (!initialized) {
        setCurrentDashID(currentDashID);
        initialized = true;
    }

    dashCanBeUsedCurrently = canUseDash();
    // The stick and its taps are followed while a dash is possible, so presses made during a dash
    // or its cooldown do not count towards a double tap.
    if (dashCanBeUsedCurrently) {
        rawAxisValues = currentRawAxis();
        checkDoubleTaps();
    }

    if (!dashActive) return;
    const float now = Time::now();
    if (dashActivatedOnFirstPerson) {
        if (now <= lastTimeDashActive + dashDuration) {
            // The direction is imposed anew on each update, so the player cannot steer out of a
            // first-person dash.
            if (playerInput) playerInput->overrideInputValues(dashMovementDirection, true);
            mainPlayerController->inputStartToRun();
            // The dash camera may end before the dash does; the flag keeps the restore from
            // repeating on later updates.
            if (dashCameraActive && now > lastTimeDashActive + timeToDisableDashCamera && mainPlayerCamera) {
                mainPlayerCamera->setCameraStateExternally(originalCameraStateName);
                dashCameraActive = false;
            }
        } else {
            disableDashState();
        }
    } else if (useDashOnThirdPerson) {
        // Without a profile the duration is 0, and the dash ends on the first update with a later
        // time.
        const float duration = currentDashInfo ? currentDashInfo->dashDurationOnThirdPerson : 0;
        if (now > lastTimeDashActive + duration) disableDashState();
    }
}

// Each of the four directions keeps a pressed flag and the time of its last release. With a limit
// of 0.3, a release at 5.0 and a press at 5.2 make a double tap; a press at 5.4 does not.
void dashSystem::checkDoubleTaps()
{
    const float now = Time::now();
    const auto check = [&](bool held, bool& pressed, float& lastRelease, float axis) {
        if (held) {
            pressed = true;
            // Zero means that no release is waiting. A press uses up the waiting release whether
            // or not it came in time.
            if (lastRelease > 0) {
                if (now < lastRelease + maxTimeBetweenInputPress) checkDoubleTapDash();
                lastRelease = 0;
            }
        } else if (axis == 0 && pressed) {
            // A release counts once the axis is back at zero; swinging straight to the opposite
            // side does not release this direction.
            pressed = false;
            lastRelease = now;
        }
    };
    check(rawAxisValues.x > 0, rightInputPressed, lastTimeRightInput, rawAxisValues.x);
    check(rawAxisValues.x < 0, leftInputPressed, lastTimeLeftInput, rawAxisValues.x);
    check(rawAxisValues.y > 0, upInputPressed, lastTimeUpInput, rawAxisValues.y);
    check(rawAxisValues.y < 0, downInputPressed, lastTimeDownInput, rawAxisValues.y);
}

void dashSystem::checkDoubleTapDash()
{
    // Another direction checked in the same update may already have started a dash.
    if (!canUseDash()) return;
    const bool doubleTapEnabled = mainPlayerController->isPlayerOnFirstPerson()
                                      ? useDoubleTapToDashOnFirstPersonEnabled
                                      : currentDashInfo && currentDashInfo->useDoubleTapToDashOnThirdPersonEnabled;
    if (doubleTapEnabled) enableDashState();
}

void dashSystem::disableDashState()
{
    dashActive = false;
    // A third-person dash changed neither speed, input nor camera locks, so clearing the flag is
    // all it takes.
    if (!dashActivatedOnFirstPerson) return;
    if (playerInput) playerInput->overrideInputValues(Vec2::zero, false);
    mainPlayerController->inputStopToRun();
    mainPlayerController->noAnimatorSpeed = originalNoAnimatorSpeedValue;
    if (mainPlayerCamera) {
        mainPlayerCamera->cameraPositionMouseWheelEnabled = true;
        mainPlayerCamera->setOriginalchangeCameraViewEnabledValue();
    }
}

void dashSystem::setDashOnThirdPersonInTransitionState(bool state)
{
    dashOnThirdPersonInTransition = state;
    if (!state) disableDashState();
}

// ---- Profiles ----

void dashSystem::setCurrentDashID(int dashID)
{
    currentDashID = dashID;
    // The loop runs through the whole list to refresh each `isCurrentState`. If several profiles
    // share the ID, the last one becomes current; if none has it, `currentDashInfo` stays as it
    // was.
    for (const Shared<dashInfo>& profile : dashInfoList) {
        profile->isCurrentState = profile->dashID == dashID;
        if (!profile->isCurrentState) continue;
        currentDashInfo = profile;
        if (showDebugPrint) {
            Log::info("Setting new dash id {}", dashID);
            Log::info("Setting new dash {}", profile->Name);
        }
    }
}

void dashSystem::setProfilePaused(const std::string& dashName, bool paused, bool onlyWithStamina)
{
    for (const Shared<dashInfo>& profile : dashInfoList) {
        // The first profile that fits is changed. With `onlyWithStamina`, namesakes that use no
        // stamina are passed over and the search goes on.
        if (profile->Name != dashName || (onlyWithStamina && !profile->useStamina)) continue;
        profile->dashOnThirdPersonPaused = paused;
        return;
    }
}

}
