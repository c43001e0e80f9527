#pragma once
#include "core/audio/AudioElement.h"
#include "devices/lasers/laser.h"
#include "devices/lasers/laserDevice.h"

namespace Torvane {

class playerWeaponSystem;

/// Turns a firearm into a continuous beam. While it is on, the beam runs from the weapon to what the camera aims at,
/// damages what it touches, spends the weapon's loaded rounds as energy and, in its reflecting mode, bounces off
/// surfaces. A beam that reaches a receiver of its colour or a refraction cube hands itself over to that puzzle
/// piece. Designer-wired events switch it.
class weaponLaser : public laser {
public:
    // Settings
    bool weaponLaserEnabled = false;
    float laserDamage = 0.3f;  ///< Per damage tick.
    LayerMask layer;
    laserDevice::laserType lasertype = laserDevice::laserType::simple;
    int reflactionLimit = 10;  ///< Segments of a reflecting beam; one more is added at start-up.
    float useEnergyRate = 0;  ///< Seconds between energy uses.
    int amountEnergyUsed = 0;  ///< Rounds spent per energy use.
    bool useMinTimeToUseLaserDamageRate = false;
    float minTimeToUseLaserDamageRate = 0;  ///< After switching on, damage every frame for this long.
    float laserDamageRate = 0;  ///< Least seconds between damage ticks.
    Ref<AudioClip> laserEffect;
    Shared<AudioElement> laserEffectAudioElement;
    float playSoundRate = 0;  ///< Least seconds between two plays of the beam's sound.
    Ref<AudioSource> mainAudioSource;
    Ref<playerWeaponSystem> weaponManager;
    Ref<SceneObject> hitSmoke;
    Ref<SceneObject> hitSparks;
    Ref<SceneObject> laserLight;

    // State
    bool reloading = false;  ///< Off for lack of energy, until the weapon is refilled and carried.
    Ref<Transform> mainCameraTransform;
    Ref<SceneObject> player;
    Ref<SceneObject> currentLaser;  ///< A puzzle emitter whose beam this one carries on.
    Vec3 laserHitPosition;
    Ref<Renderer> currentLaserRenderer;
    float lastTimeLaserActive = 0;
    bool laserActivePreviously = false;
    float lastTimeLaserDamage = 0;
    bool canDamage = false;
    float lastTimeUsed = 0;
    float lastTimeSoundPlayed = 0;
    Vec3 inDirection;
    Ray ray;
    RaycastHit hit;
    int nPoints = 0;
    int propertyNameID = 0;
    bool componentsInitialized = false;

    void InitializeAudioElements();
    void enableWeaponLaser();
    void disableWeaponLaser();
    void setWeaponLaserState(bool state);
    void playWeaponSoundEffect();
    void damageTarget(Ref<SceneObject> objectToDamage, Vec3 laserDirection, Vec3 hitPoint);
    void connectLasers(Ref<SceneObject> hitObject);
    void setLaserInfo(laserDevice::laserType type, Ref<SceneObject> laser, Vec3 pos);
    void removeLaserInfo();
    void setColor();
    void initializeComponents();

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void updateReflectingBeam();
    void updateStraightBeam();
    void placeHitEffects(Vec3 point, Vec3 normal, Vec3 smokeOffset);
    void hideHitEffects();
};

}
