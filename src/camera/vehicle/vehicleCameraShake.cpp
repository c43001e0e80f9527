// The looping shake of a named state, timed shakes and the return to rest.
#include "camera/vehicle/vehicleCameraShake.h"

namespace Torvane {

// Stores the given transform rather than returning one. An empty one clears `mainCameraAssigned`,
// after which `shakeCamera` does nothing and `stopShake` skips the return to rest.
void vehicleCameraShake::getCurrentCameraTransform(Ref<Transform> camera)
{
    mainCamera = camera;
    mainCameraAssigned = static_cast<bool>(camera);
}

void vehicleCameraShake::startShake(std::string shakeName)
{
    // A repeated timed shake leaves here with its loop still running; `setExternalShakeState` then
    // overwrites the amounts and restarts the countdown.
    if (currentBobStateName == shakeName) return;

    // The last state of that name wins; a name that matches none leaves the selected one shaking.
    for (const Shared<bobStates>& state : bobStatesList) {
        state->isCurrentState = state->Name == shakeName;
        if (!state->isCurrentState) continue;

        playerBobState = state;
        currentBobStateName = state->Name;
    }

    shakingActive = true;
    restart(shakeUpdateRoutine, shakeUpdate());
}

void vehicleCameraShake::stopShake()
{
    shakingActive = false;
    if (mainCameraAssigned) restart(resetRoutine, resetCameraTransform());
    // Forgetting the name lets the same shake start again, as `startShake` ignores the name it
    // already holds.
    currentBobStateName.clear();
    stopShakeUpdateCoroutine();
}

void vehicleCameraShake::stopShakeUpdateCoroutine()
{
    stopRoutine(shakeUpdateRoutine);
    shakeUpdateRoutine = {};
}

void vehicleCameraShake::setExternalShakeState(externalShakeInfo shake)
{
    startShake(externalForceStateName);
    // Still null when no listed state has ever matched a name.
    if (!playerBobState) return;

    playerBobState->eulAmount = shake.shakeRotation;
    playerBobState->eulSmooth = shake.shakeRotationSmooth;
    playerBobState->eulSpeed = shake.shakeRotationSpeed;

    externalShakeDuration = shake.shakeDuration;
    setExternalShakeDuration();
}

void vehicleCameraShake::setExternalShakeDuration()
{
    externalShake = true;
    restart(externalShakeRoutine, waitToEndShake());
}

void vehicleCameraShake::setVehicleActiveState(bool state)
{
    vehicleActive = state;
}

Routine vehicleCameraShake::shakeUpdate()
{
    while (true) {
        shakeCamera();
        co_await Wait::physicsStep();
    }
}

void vehicleCameraShake::shakeCamera()
{
    if (!mainCameraAssigned || !mainCamera || !headBobEnabled || !shakingActive) return;
    if (!playerBobState || !playerBobState->stateEnabled) return;

    currentTimeTime = Time::now();
    const bobStates& state = *playerBobState;
    // With an amount of 2 and a speed of 10, pitch peaks at 2 degrees when time times speed
    // reaches about 1.57. Yaw uses the cosine, so at equal speeds it runs a quarter cycle apart
    // from pitch.
    eulTargetX = state.eulAmount.x * Math::sin(currentTimeTime * state.eulSpeed.x);
    eulTargetY = state.eulAmount.y * Math::cos(currentTimeTime * state.eulSpeed.y);
    eulTargetZ = state.eulAmount.z * Math::sin(currentTimeTime * state.eulSpeed.z);
    eulTarget = {eulTargetX, eulTargetY, eulTargetZ};

    // A step of 0.02 s with a smoothing of 10 covers 0.2 of the remaining turn; the clamp stops a
    // large smoothing from overshooting the target.
    const float blend = Math::clamp01(Time::physicsStep() * state.eulSmooth);
    mainCamera->setLocalRotation(Quat::lerp(mainCamera->localRotation(), Quat::euler(eulTarget), blend));
}

Routine vehicleCameraShake::resetCameraTransform()
{
    if (!vehicleActive) {
        co_await Wait::nextFrame();
        co_return;
    }

    const Quat from = mainCamera ? mainCamera->localRotation() : Quat::identity;
    float progress = 0;
    // A reset speed of zero would never reach rest: it is then done at once.
    while (progress < 1) {
        // Progress runs from a fixed starting rotation, so a reset speed of 4 takes about a
        // quarter of a second.
        progress = ResetSpeed > 0 ? progress + Time::delta() * ResetSpeed : 1;
        if (mainCamera) mainCamera->setLocalRotation(Quat::lerp(from, Quat::identity, progress));
        co_await Wait::nextFrame();
    }
    co_await Wait::nextFrame();
}

Routine vehicleCameraShake::waitToEndShake()
{
    co_await Wait::seconds(externalShakeDuration);
    externalShake = false;
    stopShake();
}

}
