/*
 * Turns a foot trigger's contact with the ground into a step. The contact is filtered by switch,
 * layer and time, then the manager is asked for a sound, and the sound is played from the foot at
 * a random volume.
 */
#include "character/footsteps/footStep.h"

#include "character/controller/playerController.h"
#include "character/footsteps/footStepManager.h"
#include "core/audio/AudioPlayer.h"

namespace Torvane {

void footStep::onTriggerEnter(Ref<Collider> other)
{
    if (!footStepEnabled) return;

    if (playerControllerManager) running = playerControllerManager->running;
    if (!mainFootStepManager->stepsEnabled || !layer.contains(other->object()->layer())) return;

    // A zone is not ground.
    if (other->isTrigger()) return;
    // The pause is counted for each foot by itself. With the defaults, a step at 2.0 s blocks this
    // foot until 2.4 s when walking, but only until 2.1 s when running.
    if (Time::now() <= lastTimeStep + (running ? waitTimeBetwennRunSteps : waitTimeBetweenWalkSteps)) return;

    lastTimeStep = Time::now();
    currentSurface = other->object();

    std::optional<AudioElement> soundEffect =
        mainFootStepManager->getSound(transform()->position(), currentSurface, footSide);
    // Sound is checked only after `getSound`, because that call also makes the print, dust and
    // noise, which are wanted from a muted character too.
    if (!soundEffect || !mainFootStepManager->soundsEnabled) return;

    soundEffect->adopt(nullptr, audioSource);
    AudioPlayer::PlayOneShot(*soundEffect, object(), Random::range(volumeRange.x, volumeRange.y));
}

void footStep::setOriginalStepVolume()
{
    // The manager's clamps double as the default range, so this does not bring back the range of
    // the current step state.
    volumeRange = mainFootStepManager->feetVolumeRangeClamps;
}

void footStep::setFooStepStateWithDelay(bool state, float delay)
{
    restart(stateRoutine, setStateAfterDelay(state, delay));
}

Routine footStep::setStateAfterDelay(bool state, float delay)
{
    co_await Wait::seconds(delay);
    footStepEnabled = state;
}

}
