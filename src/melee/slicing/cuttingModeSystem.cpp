/*
 * Runs a mode in which the player turns a cutting panel with the mouse and sweeps a point from one
 * end of its line to the other with each cut. Entering the mode resets the panel, the point and
 * the cut direction, then changes camera, animator, movement and time scale. While it is active,
 * onUpdate turns the panel and feeds the point's position to the animator as a two-axis pose.
 * inputActivateCut starts the sweep as a coroutine, and cuttingInProcess keeps a second cut from
 * starting until it is done.
 */
#include "melee/slicing/cuttingModeSystem.h"

#include "abilities/stamina/staminaSystem.h"
#include "abilities/time/timeBullet.h"
#include "camera/rig/playerCamera.h"
#include "character/controller/playerController.h"
#include "core/utilities/TVN_Utils.h"
#include "input/player/playerInputManager.h"

namespace Torvane {

namespace {

/// How far from the panel's middle the sweeping point rests, at either end of the line.
constexpr float lineEnd = 1.3f;
/// Nearer than this to its end, the sweep is over.
constexpr float sweepTolerance = 0.01f;
/// A sweep that has not arrived this long after its duration ends anyway.
constexpr float sweepGrace = 1;

}

void cuttingModeSystem::setCuttingModeActiveState(bool state)
{
    // Set first because checkSetBulletTime, called further down, reads this member to choose
    // between slowing time and restoring it.
    cuttingModeActive = state;
    if (state) {
        // Hashed at each entry, so a parameter name changed between two uses of the mode is picked
        // up.
        horizontalAnimatorID = Animator::stringToHash(horizontalAnimatorName);
        verticalAnimatorID = Animator::stringToHash(verticalAnimatorName);
        if (cuttingPanelTransform) {
            cuttingPanelTransform->setLocalRotation(Quat::identity);
            if (cuttingPanelTransformReference)
                cuttingPanelTransformReference->setLocalRotation(cuttingPanelTransform->localRotation());
        }
        // The old sweep must stop before the point is put back, or it would go on moving it. With
        // the direction at 1 and the point at +1.3, the first cut flips the direction and heads
        // for -1.3.
        stopActivateCutCoroutine();
        cutDirection = 1;
        if (cuttingPanelFirstReferenceTransform) cuttingPanelFirstReferenceTransform->setLocalPosition({lineEnd, 0, 0});
        if (cutParticlesParent) cutParticlesParent->setLocalRotation(Quat::identity);
        if (cuttingDirectionTransform) cuttingDirectionTransform->setLocalRotation(Quat::identity);
        cutPanelRotationActive = true;
    }

    if (cuttingPanelGameObject) cuttingPanelGameObject->setActive(state);

    if (useCameraStateOnCuttingMode && mainPlayerCamera) {
        if (state) {
            // The current name has to be saved before the camera is switched, since it is what
            // leaving the mode restores.
            previousCameraStateName = mainPlayerCamera->currentStateName;
            mainPlayerCamera->setCameraStateExternally(cameraStateNameOnCuttingMode);
        } else {
            mainPlayerCamera->setCameraStateExternally(previousCameraStateName);
            previousCameraStateName.clear();
        }
    }

    if (mainAnimator) {
        mainAnimator->setInteger(cuttingModeActionIDName, state ? cuttingModeStateID : 0);
        mainAnimator->setBool(cuttingModeActionActiveName, state);
    }

    if (pauseCameraRotationAtStartOnCutModeActive && mainPlayerCamera) mainPlayerCamera->cameraCanRotate = !state;

    if (!playerCanMoveOnCuttingModeActive && mainPlayerController) {
        if (state) {
            mainPlayerController->smoothChangeScriptState(false);
            mainPlayerController->setCanMoveState(false);
            mainPlayerController->resetPlayerControllerInput();
            mainPlayerController->resetOtherInputFields();
        } else {
            mainPlayerController->setCanMoveState(true);
        }
    }

    checkSetBulletTime();

    if (state)
        eventOnCuttingModeStart();
    else
        eventOnCuttingModeEnd();
}

void cuttingModeSystem::checkSetBulletTime()
{
    if (!setBulletTime) return;
    // Cancels a delay still running, so leaving the mode before it ends does not slow time
    // afterwards.
    stopSetBulletTimeCoroutine();
    // Slowing waits for the delay, while the return to normal speed is immediate.
    if (cuttingModeActive)
        restart(bulletTimeCoroutine, setBulletTimeAfterDelay());
    else if (timeBulletManager)
        timeBulletManager->setBulletTimeState(false, 1);
}

Routine cuttingModeSystem::setBulletTimeAfterDelay()
{
    co_await Wait::seconds(delayToSetBulletTime);
    if (timeBulletManager) timeBulletManager->setBulletTimeState(true, bulletTimeScale);
}

void cuttingModeSystem::stopSetBulletTimeCoroutine()
{
    stopRoutine(bulletTimeCoroutine);
}

void cuttingModeSystem::onUpdate()
{
    if (!cuttingModeActive || !mainPlayerCamera || !mainPlayerCamera->cameraCanBeUsed) return;

    // With panel rotation off the input counts as zero: the panel keeps its angle, but the pose
    // below still follows a sweep.
    axisValues =
        cutPanelRotationActive && mainPlayerInputManager ? mainPlayerInputManager->getPlayerMouseAxis() : Vec2::zero;
    // A fixed turn for each frame of input, whatever the frame's length.
    if (cuttingPanelTransform) {
        Vec3 angles = cuttingPanelTransform->localEulerAngles();
        angles.z -= axisValues.x * cuttingPanelRotationSpeed;
        cuttingPanelTransform->setLocalEulerAngles(angles);
        if (cuttingPanelTransformReference)
            cuttingPanelTransformReference->setLocalRotation(cuttingPanelTransform->localRotation());
    }

    if (!cuttingPanelFirstReferenceTransform || !cuttingPanelSecondReferenceTransform) return;
    // Copying the world position and reading it back as a local one expresses the point in the
    // second reference's parent frame, which turns the panel's angle and the sweep into x and y.
    cuttingPanelSecondReferenceTransform->setPosition(cuttingPanelFirstReferenceTransform->position());
    const Vec3 local = cuttingPanelSecondReferenceTransform->localPosition();
    horizontalRotationValue = Math::clamp(local.x + horizontalOffset, -1.0f, 1.0f);
    verticalRotationValue = Math::clamp(local.y + verticalOffset, -1.0f, 1.0f);

    rotationValues = {horizontalRotationValue, verticalRotationValue};
    // Keeps the pose within the unit circle: (1, 1) has length 1.41 and becomes about (0.71,
    // 0.71), while shorter vectors pass unchanged.
    if (rotationValues.length() > 1) rotationValues = rotationValues.normalized();
    if (mainAnimator) {
        mainAnimator->setFloat(horizontalAnimatorID, rotationValues.x);
        mainAnimator->setFloat(verticalAnimatorID, rotationValues.y);
    }
}

void cuttingModeSystem::inputActivateCut()
{
    if (!cuttingModeActive || sliceInputPausedForStamina || cuttingInProcess) return;

    // Stamina is charged once for each accepted cut, before the sweep begins; input refused above
    // costs nothing.
    if (useStaminaOnSliceEnabled && mainStaminaSystem)
        mainStaminaSystem->activeStaminaStateWithCustomAmount(
            sliceStaminaState, generalStaminaUseMultiplier * staminaToUseOnSlice, customRefillStaminaDelayAfterSlice);

    restart(cutCoroutine, activateCut());

    // Half a turn for each cut keeps the effects in step with the sweep, which reverses each time.
    if (cutParticlesParent) cutParticlesParent->rotate(Vec3::forward, 180);
    if (cuttingDirectionTransform) cuttingDirectionTransform->rotate(Vec3::up, 180);

    eventOnCutting();
}

Routine cuttingModeSystem::activateCut()
{
    cuttingInProcess = true;
    cutDirection = -cutDirection;
    const Vec3 target(lineEnd * static_cast<float>(cutDirection), 0, 0);
    const Ref<Transform> point = cuttingPanelFirstReferenceTransform;
    if (!point) {
        // Without this reset the early exit would leave the flag set and block later cuts.
        cuttingInProcess = false;
        co_return;
    }

    // A sweep of no length, or at no speed, lands at once: dividing by it would give no end or no number.
    const float length = Vec3::distance(point->localPosition(), target);
    const float duration = cuttingSpeed > 0 ? length / cuttingSpeed : 0;
    if (duration <= 0) {
        point->setLocalPosition(target);
    } else {
        const float start = Time::now();
        float progress = 0;
        while (true) {
            progress += Time::delta() / duration;
            // Each step starts from the current position with a growing share, so the point speeds
            // up and then settles before the full duration. At speed 2.6 the 2.6 long line gives a
            // duration of 1; with frames of 0.1 the distance left drops below the tolerance on the
            // eighth step.
            point->setLocalPosition(Vec3::lerp(point->localPosition(), target, Math::clamp01(progress)));
            if (Vec3::distance(point->localPosition(), target) < sweepTolerance ||
                Time::now() - start > duration + sweepGrace)
                break;
            co_await Wait::nextFrame();
        }
    }
    // Holds the flag for one more frame after the point lands, so even a sweep that lands at once
    // blocks another cut until then.
    co_await Wait::nextFrame();
    cuttingInProcess = false;
}

void cuttingModeSystem::stopActivateCutCoroutine()
{
    stopRoutine(cutCoroutine);
    // A sweep cut short would otherwise hold every later cut back.
    cuttingInProcess = false;
}

void cuttingModeSystem::inputToggleCameraRotation()
{
    if (!cuttingModeActive || !canToggleCameraRotation) return;
    // Read before the flip: the camera gets the mouse exactly when the panel gives it up, and
    // loses it when the panel takes it back.
    const bool panelCouldTurn = cutPanelRotationActive;
    cutPanelRotationActive = !cutPanelRotationActive;
    if (mainPlayerCamera) mainPlayerCamera->cameraCanRotate = panelCouldTurn;
}

}
