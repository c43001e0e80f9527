#pragma once
#include "core/audio/AudioElement.h"

namespace Torvane {

class playerWeaponSystem;

/// Beside a firearm of the player: a flame jet that burns the weapon's loaded rounds as fuel while it is on. When the
/// clip runs dry it goes out and waits until the weapon is loaded and carried again. The weapon's events switch it.
class flamethrowerWeapon : public Component {
public:
    // Settings
    float useEnergyRate = 0;  ///< Seconds between two spends.
    int amountEnergyUsed = 0;  ///< Rounds per spend.
    Ref<AudioClip> soundEffect;
    Shared<AudioElement> soundEffectAudioElement = makeShared<AudioElement>();
    float playSoundRate = 0;  ///< Seconds between two plays of the sound.
    float minDelayToPlaySound = 0;  ///< Seconds before its first play after a switch.
    bool useEventsOnWeaponStateChange = false;
    Event<> eventOnWeaponEnabled;
    Event<> eventOnWeaponDisabled;
    bool configuredOnWeapon = true;  ///< Spends the weapon's rounds.
    Ref<playerWeaponSystem> weaponManager;
    Ref<ParticleSystem> mainParticleSystem;
    Ref<AudioSource> mainAudioSource;

    // State
    bool weaponEnabled = false;
    bool reloading = false;  ///< Out for lack of fuel, until the weapon is loaded and carried again.
    float lastTimeUsed = 0;
    float lastTimeSoundPlayed = 0;
    bool initialSoundWaitChecked = false;
    bool componentsInitialized = false;

    void enableWeapon() { setWeaponState(true); }
    void disableWeapon() { setWeaponState(false); }
    void setWeaponState(bool state);
    void updateSystem();
    void playWeaponSoundEffect();
    void stopWeaponSoundEffect();
    void checkEventsOnStateChange(bool state);
    void initializeComponents();
    void stopUpdateCoroutine();

    bool isWeaponEnabled() const { return weaponEnabled; }

protected:
    void onStart() override;

private:
    bool weaponHasFuel() const;
    void checkLeaveReloading();
    void checkSound();

    Routine updateCoroutine();
    Routine reloadingCoroutine();
    RoutineHandle updateRoutine;
};

}
