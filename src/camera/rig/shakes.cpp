// Shakes, which the head bob plays, and the recoil and noise that turn the rig itself.

#include "camera/rig/playerCamera.h"
#include "camera/shake/headBob.h"

namespace Torvane {

void playerCamera::setShakingCameraActiveState(bool state)
{
    if (state && currentState->ignoreCameraShakeOnRunState) return;
    settings.shakingCameraActive = state;
}

void playerCamera::setShakeCameraState(bool state, std::string_view stateName)
{
    setShakingCameraActiveState(state);
    currentCameraShakeStateName = stateName;
}

void playerCamera::startShakeCamera()
{
    setShakeCameraState(true, "Shaking");
}

void playerCamera::stopShakeCamera()
{
    settings.shakingCameraActive = false;
    settings.accelerateShaking = false;
    setDefaultHeadbobState();
}

/// In every frame, because the controller names its own bob in every physics step.
void playerCamera::keepHeadBobShaking()
{
    if (!cameraCanBeUsed || dead || !settings.enableShakeCamera || !settings.shakingCameraActive) return;
    setHeadbobState(settings.accelerateShaking ? std::string_view("High Shaking") : currentCameraShakeStateName);
}

// Recoil and noise

void playerCamera::setShotCameraNoise(Vec2 noiseAmount)
{
    shotCameraNoise = noiseAmount;
    addNoiseToCamera = true;
}

void playerCamera::applyShotKick()
{
    if (!addNoiseToCamera) return;

    addNoiseToCamera = false;
    setLookInput(shotCameraNoise);
    clampLookAngle(currentFixedUpdateDeltaTime);
}

void playerCamera::setCameraNoiseState(std::string_view cameraNoiseName)
{
    for (const Shared<cameraNoiseState>& noise : cameraNoiseStateList) {
        if (noise->Name != cameraNoiseName) continue;
        tick = static_cast<float>(Random::range(-100, 100));
        currentCameraNoiseState = noise;
        cameraNoiseActive = true;
    }
}

void playerCamera::applyNoise()
{
    if (!cameraNoiseActive) return;

    cameraNoiseState& noise = *currentCameraNoiseState;
    currentNoiseValues = {Math::noise(tick, 0) - 0.5f, Math::noise(0, tick) - 0.5f};
    tick += currentFixedUpdateDeltaTime * noise.roughness;
    noise.currentNoise = noise.noiseAmount * currentNoiseValues * noise.noiseSpeed * currentFixedUpdateDeltaTime;

    // Only the noise's own step is added here: the frame's look input has been taken once, in the late update, and
    // adding it again would turn the rig by it in every physics step of the frame.
    const Vec2 frameInput(horizontalInput, verticalInput);
    setLookInput(noise.currentNoise);
    clampLookAngle(currentFixedUpdateDeltaTime);
    setLookInput(frameInput + noise.currentNoise);
}

// Passed on to the head bob

void playerCamera::playOrPauseHeadBob(bool state)
{
    if (headBobManager) headBobManager->playOrPauseHeadBob(state);
}

void playerCamera::stopAllHeadbobMovements()
{
    if (headBobManager) headBobManager->stopAllHeadbobMovements();
}

void playerCamera::pauseHeadBodWithDelay(float delayAmount)
{
    if (headBobManager) headBobManager->pauseHeadBodWithDelay(delayAmount);
}

void playerCamera::setHeadbobState(std::string_view stateName)
{
    if (headBobManager) headBobManager->setState(stateName);
}

void playerCamera::setDefaultHeadbobState()
{
    if (headBobManager) headBobManager->setDefaultState();
}

void playerCamera::setFirstOrThirdHeadBobView(bool state)
{
    if (headBobManager) headBobManager->setFirstOrThirdHeadBobView(state);
}

}
