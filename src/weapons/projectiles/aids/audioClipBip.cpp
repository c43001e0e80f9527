/*
 * Repeats a sound on the physics step, with a shrinking gap and rising pitch, until playTime has
 * passed. intializeBip, run at start, on enable or from increasePlayTime, stores the first gap and
 * resets the counters. onPhysicsStep then plays until it sets audioPlayed, which resetBip clears.
 */
#include "weapons/projectiles/aids/audioClipBip.h"

#include "core/audio/AudioPlayer.h"

namespace Torvane {

void audioClipBip::onStart()
{
    if (playBipAtStart) intializeBip();
}

void audioClipBip::onEnable()
{
    if (playBipOnEnable) intializeBip();
}

void audioClipBip::intializeBip()
{
    if (!mainAudioSource) mainAudioSource = getComponent<AudioSource>();
    soundClipAudioElement.adopt(soundClip, mainAudioSource);
    // Zero means not stored yet; later calls keep the first gap instead of one already shortened.
    if (originalPlayRate == 0) originalPlayRate = playRate;
    totalTimePlayed = Time::now();
    resetBip();
    if (showDebugPrint) Log::info("Initialize bip");
    initialized = true;
}

void audioClipBip::setPitch(float pitch)
{
    if (mainAudioSource) mainAudioSource->setPitch(pitch);
}

void audioClipBip::resetBip()
{
    lastTimePlayed = 0;
    playRate = originalPlayRate;
    totalTimePlayed = Time::now();
    audioPlayed = false;
    bipActivated = false;
    setPitch(1);
}

void audioClipBip::onPhysicsStep()
{
    if (audioPlayed || !(bipActivated || playBipAtStart || playBipOnEnable)) return;
    if (Time::now() <= lastTimePlayed + playRate) return;

    // The shortest gap, once the gaps would shrink to nothing.
    constexpr float shortestGap = 0.1f;
    if (mainAudioSource) setPitch(mainAudioSource->pitch() + increasePitchSpeed);
    AudioPlayer::PlayOneShot(soundClipAudioElement, object(), 1);
    lastTimePlayed = Time::now();
    playRate -= increasePlayRateSpeed;
    // With 0.4 taken off a gap of 1, the gaps run 1, 0.6, 0.2 and then stay at 0.1.
    if (playRate <= 0) playRate = shortestGap;
    if (Time::now() > totalTimePlayed + playTime) audioPlayed = true;
}

void audioClipBip::increasePlayTime(float extraTime)
{
    // This has to precede bipActivated below, because resetBip clears that flag.
    if (!initialized || !playBipOnEnable) intializeBip();
    totalTimePlayed = Time::now();
    playTime = extraTime;
    bipActivated = true;
    if (showDebugPrint) Log::info("Activate bip");
}

void audioClipBip::disableBip()
{
    bipActivated = false;
    setPitch(1);
    lastTimePlayed = 0;
    playRate = originalPlayRate;
}

}
