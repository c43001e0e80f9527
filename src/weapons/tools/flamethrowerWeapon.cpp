/*
 * Runs a flame jet that spends a firearm's ammunition. setWeaponState is the single switch for
 * particles, events, sound and the update routine, which on each physics step spends fuel and then
 * repeats the sound. When fuel runs out or the weapon reloads, updateSystem switches the jet off
 * and puts a waiting routine in the same handle, so one of the two runs at a time. The end of that
 * wait only clears reloading; the jet must be switched on anew.
 */
#include "weapons/tools/flamethrowerWeapon.h"

#include "character/controller/playerController.h"
#include "core/audio/AudioPlayer.h"
#include "core/objects/setObjectParentSystem.h"
#include "weapons/firearms/firing/firearm/playerWeaponSystem.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane {

void flamethrowerWeapon::onStart()
{
    if (!soundEffectAudioElement) soundEffectAudioElement = makeShared<AudioElement>();
    if (soundEffect) soundEffectAudioElement->clip = soundEffect;
    if (mainAudioSource) soundEffectAudioElement->audioSource = mainAudioSource;
}

void flamethrowerWeapon::initializeComponents()
{
    if (componentsInitialized) return;
    componentsInitialized = true;

    const auto parentSystem = getComponent<setObjectParentSystem>();
    // A parent already set is kept; the player's managers object is only a default.
    if (!parentSystem || parentSystem->parentTransform) return;
    if (!weaponManager || !weaponManager->weaponsManager) return;
    if (const auto controller = weaponManager->weaponsManager->getComponent<playerController>())
        if (const auto managers = controller->getPlayerManagersParentGameObject())
            parentSystem->parentTransform = managers->transform();
}

bool flamethrowerWeapon::weaponHasFuel() const
{
    return weaponManager && weaponManager->remainAmmoInClip();
}

void flamethrowerWeapon::setWeaponState(bool state)
{
    // While waiting for fuel, requests to switch on or off are both refused.
    if (reloading) {
        weaponEnabled = false;
        return;
    }
    initializeComponents();
    // Repeated calls with the same state do not replay the particles or fire the events again.
    if (state == weaponEnabled) return;

    weaponEnabled = state;
    if (mainParticleSystem) {
        if (state)
            mainParticleSystem->play();
        else
            mainParticleSystem->stop();
    }
    checkEventsOnStateChange(state);
    initialSoundWaitChecked = false;
    lastTimeSoundPlayed = 0;

    if (state) {
        restart(updateRoutine, updateCoroutine());
    } else {
        stopWeaponSoundEffect();
        stopUpdateCoroutine();
    }
}

void flamethrowerWeapon::checkEventsOnStateChange(bool state)
{
    if (!useEventsOnWeaponStateChange) return;
    if (state)
        eventOnWeaponEnabled();
    else
        eventOnWeaponDisabled();
}

void flamethrowerWeapon::stopUpdateCoroutine()
{
    stopRoutine(updateRoutine);
}

Routine flamethrowerWeapon::updateCoroutine()
{
    while (weaponEnabled) {
        co_await Wait::physicsStep();
        updateSystem();
        // updateSystem may have just put the jet out; without this test the sound could start
        // again after being stopped.
        if (weaponEnabled) checkSound();
    }
}

void flamethrowerWeapon::updateSystem()
{
    if (!configuredOnWeapon || !weaponManager) return;
    // A spend at 5.0 s with a rate of 0.25 allows the next on the first step after 5.25 s.
    if (Time::now() <= lastTimeUsed + useEnergyRate) return;

    if (weaponHasFuel() && !weaponManager->reloading) {
        weaponManager->useAmmo(amountEnergyUsed);
        weaponManager->checkToUpdateInventoryWeaponAmmoTextFromWeaponSystem();
        lastTimeUsed = Time::now();
    }
    // Checked again after the spend, so the one that empties the clip puts the flame out in the
    // same step.
    if (!weaponHasFuel() || weaponManager->reloading) {
        // Must come before reloading is set: setWeaponState returns early while that flag is on
        // and would leave the particles and sound running.
        setWeaponState(false);
        reloading = true;
        restart(updateRoutine, reloadingCoroutine());
    }
}

Routine flamethrowerWeapon::reloadingCoroutine()
{
    while (reloading) {
        co_await Wait::physicsStep();
        checkLeaveReloading();
    }
}

void flamethrowerWeapon::checkLeaveReloading()
{
    // The fuel test comes first because it is false without a weapon, which protects the calls
    // after it.
    if (weaponHasFuel() && weaponManager->carryingWeapon() && !weaponManager->reloading) reloading = false;
}

void flamethrowerWeapon::checkSound()
{
    const float now = Time::now();
    if (now <= lastTimeSoundPlayed + playSoundRate) return;
    if (!initialSoundWaitChecked && now <= lastTimeSoundPlayed + minDelayToPlaySound) return;
    playWeaponSoundEffect();
    lastTimeSoundPlayed = now;
    initialSoundWaitChecked = true;
}

void flamethrowerWeapon::playWeaponSoundEffect()
{
    if (soundEffectAudioElement && soundEffectAudioElement->clip)
        AudioPlayer::PlayOneShot(soundEffectAudioElement, object());
}

void flamethrowerWeapon::stopWeaponSoundEffect()
{
    if (soundEffectAudioElement) AudioPlayer::Stop(*soundEffectAudioElement, object());
}

}
