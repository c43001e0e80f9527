/*
 * Produces the sounds, flashes, ejected shells and noise of a shot from the weapon's settings.
 * Flashes and shells are spawned and removed through shotEffects, which uses the object pool or
 * plain creation according to projectilesPoolEnabled. Shells may be held back by a delay, by the
 * fire animation or until a reload, and the shellCreated flag tells the weapon's update whether
 * any are still owed. Shot sounds take their source from a pool that grows on demand, while other
 * sounds use the weapon's own source.
 */
#include "character/footsteps/noiseMeshSystem.h"
#include "core/audio/AudioPlayer.h"
#include "core/pooling/TVN_PoolingSystem.h"
#include "core/utilities/TVN_Utils.h"
#include "damage/applying/applyDamage.h"
#include "weapons/firearms/firing/firearm/playerWeaponSystem.h"
#include "weapons/firearms/firing/internal/shotEffects.h"
#include "weapons/firearms/firing/weaponShellSystem.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"
#include "weapons/firearms/presentation/IKWeaponSystem.h"

// What a shot makes seen and heard: the camera's kick, the noise the AI hears, the sound, the click of an empty
// weapon, the muzzle flash, and the shells with their timed removal.

namespace Torvane {

using shotEffects::muzzleParticlesLifetime;

void playerWeaponSystem::checkWeaponCameraShake()
{
    if (weaponsManager) weaponsManager->checkWeaponCameraShake(usingRightHandDualWeapon);
}

// The shake records are dereferenced on the strength of their use flags alone, so a weapon that
// sets a flag must also have the record.
void playerWeaponSystem::checkMeleeAttackShakeInfo()
{
    if (!weaponsManager || !IKWeaponManager) return;
    if (carryingWeaponInFirstPerson && IKWeaponManager->firstPersonWeaponInfo->useMeleeAttackShakeInfo) {
        weaponsManager->setHeadBobShotShakeState(*IKWeaponManager->firstPersonMeleeAttackShakeInfo);
    } else if (carryingWeaponInThirdPerson && IKWeaponManager->thirdPersonWeaponInfo->useMeleeAttackShakeInfo) {
        weaponsManager->setHeadBobShotShakeState(*IKWeaponManager->thirdPersonMeleeAttackShakeInfo);
    }
}

// The noise comes from the character's position, or from the weapon's when no character is set. A
// silenced weapon sends none.
void playerWeaponSystem::checkWeaponShootNoise()
{
    if (silencerActive) return;
    const Vec3 characterPosition =
        playerControllerObject ? playerControllerObject->transform()->position() : transform()->position();
    shotEffects::sendNoise(weaponSettings, characterPosition, noiseMeshManager, noiseMeshManagerFound,
                           mainNoiseMeshManagerName);
}

void playerWeaponSystem::playWeaponSoundEffect(bool hasAmmo)
{
    auto& settings = weaponSettings;
    if (settings.useSoundsPool) currentWeaponEffectsSource = getAudioSourceFromPool();

    if (!hasAmmo) {
        // The click shares lastShoot with real shots, so holding the trigger clicks at the fire
        // rate. With a rate of 0.2 s and a shot at 5.0 s, the first click comes after 5.2 s and
        // the next more than 0.2 s after that.
        if (Time::now() <= lastShoot + getFireRate()) return;
        if (outOfAmmoAudioElement) {
            if (currentWeaponEffectsSource) {
                currentWeaponEffectsSource->setPitch(weaponSpeed);
                outOfAmmoAudioElement->audioSource = currentWeaponEffectsSource;
            }
            AudioPlayer::PlayOneShot(outOfAmmoAudioElement, object());
        }
        lastShoot = Time::now();
        return;
    }

    if (!settings.shootAudioElement) return;
    auto& element = silencerActive ? settings.silencerShootAudioElement : settings.shootAudioElement;
    if (!element) return;
    // The source may be a different one for each shot when sounds are pooled, so clip, pitch and
    // the element's source are set again every time.
    if (currentWeaponEffectsSource) {
        currentWeaponEffectsSource->setClip(silencerActive ? settings.silencerShootEffect : settings.shootSoundEffect);
        currentWeaponEffectsSource->setPitch(weaponSpeed);
        element->audioSource = currentWeaponEffectsSource;
    }
    AudioPlayer::Play(element, object());
}

// Makes new sources until the limit is reached and from then on reuses an idle one. With a limit
// of 3 and all three playing, the limit becomes 4 and a fourth source is added, so a shot does not
// cut off an earlier sound. Without a usable template the weapon's own source serves.
Ref<AudioSource> playerWeaponSystem::getAudioSourceFromPool()
{
    auto& settings = weaponSettings;
    createNewWeaponEffectSource = false;

    if (weaponEffectsSourceList.size() >= settings.maxSoundsPoolAmount) {
        for (auto& source : weaponEffectsSourceList) {
            if (source && !source->isPlaying()) return source;
        }
        settings.maxSoundsPoolAmount++;
    }

    if (!settings.weaponEffectSourceTemplate) {
        Log::warning("WARNING: the weapon {} pools its shot sounds but has no audio source template", settings.Name);
        return weaponEffectsSource;
    }
    createNewWeaponEffectSource = true;
    auto sourceObject = instantiate(settings.weaponEffectSourceTemplate, transform()->position(), Quat::identity,
                                    settings.weaponEffectSourceParent);
    currentAudioSource = sourceObject ? sourceObject->getComponent<AudioSource>() : nullptr;
    if (!currentAudioSource) {
        Log::warning("WARNING: the audio source template of the weapon {} has no audio source", settings.Name);
        return weaponEffectsSource;
    }
    weaponEffectsSourceList.add(currentAudioSource);
    return currentAudioSource;
}

void playerWeaponSystem::playSound(const Shared<AudioElement>& clipSound)
{
    if (playSoundPaused || !clipSound) return;
    if (weaponEffectsSource) clipSound->audioSource = weaponEffectsSource;
    AudioPlayer::PlayOneShot(clipSound, object());
}

void playerWeaponSystem::enableMuzzleFlashLight()
{
    if (!weaponSettings.useMuzzleFlash) return;
    // A shot during the flash starts the time over: with a duration of 0.1 s and shots at 0 and
    // 0.06 s, the light goes out at about 0.16 s.
    restart(muzzleFlashRoutine, runMuzzleFlash());
}

Routine playerWeaponSystem::runMuzzleFlash()
{
    // Held in a local so that the light switched on is also the one switched off, even if the
    // setting changes during the wait. It is tested again afterwards because it may have been
    // destroyed by then.
    auto light = weaponSettings.muzzleFlahsLight;
    if (!light) co_return;
    light->setEnabled(true);
    co_await Wait::seconds(weaponSettings.muzzleFlahsDuration);
    if (light) light->setEnabled(false);
}

/// Takes an object from the pool, or makes one when the weapon does not pool.
Ref<SceneObject> playerWeaponSystem::spawnEffect(Ref<SceneObject> effectTemplate, Ref<Transform> place)
{
    return shotEffects::spawn(effectTemplate, place->position(), place->rotation(), projectilesPoolEnabled,
                              maxAmountOfPoolElementsOnWeapon);
}

void playerWeaponSystem::removeEffect(Ref<SceneObject> effect)
{
    // The pooling flag must be the same as when spawnEffect made the object, or the object would
    // be removed in the wrong way.
    shotEffects::remove(effect, projectilesPoolEnabled);
}

void playerWeaponSystem::createMuzzleFlash()
{
    const auto& settings = weaponSettings;
    if (!settings.shootParticles) return;
    for (auto& muzzle : settings.projectilePosition) {
        if (!muzzle) continue;
        newMuzzleParticlesClone = spawnEffect(settings.shootParticles, muzzle);
        if (!newMuzzleParticlesClone) continue;
        if (settings.setShootParticlesLayerOnFirstPerson && carryingWeaponInFirstPerson && weaponsManager) {
            weaponsManager->setWeaponPartLayer(newMuzzleParticlesClone);
        }
        // A timed destroy would take a pooled object away from the pool, so just the unpooled
        // flashes get one.
        if (!projectilesPoolEnabled) destroy(newMuzzleParticlesClone, muzzleParticlesLifetime);
        // As a child of the muzzle the flash follows the weapon; makeRoomForFire reserves a place
        // for this child.
        newMuzzleParticlesClone->transform()->setParent(muzzle);
    }
}

void playerWeaponSystem::createShells()
{
    // Set before any delay begins. checkShellsAfterShot runs at each update and would otherwise
    // ask for the same shells again while the delay is still running.
    shellCreated = true;
    if (weaponSettings.useShellDelay) {
        createShellsWithDelay();
    } else {
        createShellsAtOnce();
    }
}

void playerWeaponSystem::createShellsWithDelay()
{
    restart(shellRoutine, runShellDelay());
}

Routine playerWeaponSystem::runShellDelay()
{
    const bool firstPerson = weaponsManager && weaponsManager->isFirstPersonActive();
    co_await Wait::seconds(firstPerson ? weaponSettings.shellDelayFirsPerson : weaponSettings.shellDelayThirdPerson);
    createShellsAtOnce();
}

// Ejects one shell from each port in shellPosition. A missing port or a failed spawn skips that
// shell alone, and the others still come out.
void playerWeaponSystem::createShellsAtOnce()
{
    auto& settings = weaponSettings;
    if (settings.checkToCreateShellsIfNoRemainAmmo && !hasAnyAmmo()) return;
    if (!settings.shell || settings.shellPosition.empty()) return;

    for (int index = 0; index < settings.shellPosition.size(); ++index) {
        auto port = settings.shellPosition[index];
        if (!port) {
            Log::warning("WARNING: ejection port {} of the weapon {} is missing; it is skipped", index, settings.Name);
            continue;
        }
        newShellClone = spawnEffect(settings.shell, port);
        if (!newShellClone) continue;

        newWeaponShellSystem = newShellClone->getComponent<weaponShellSystem>();
        if (!settings.shellDropAudioElements.empty()) {
            newClipToShell = settings.shellDropAudioElements[Random::range(0, settings.shellDropAudioElements.size())];
        }
        if (newWeaponShellSystem) {
            // The shell leaves along the port's right axis. The force is scaled by the current
            // time scale, so a force of 100 becomes 50 at a scale of 0.5.
            const Vec3 force = port->right() * (settings.shellEjectionForce * TVN_Utils::getCurrentScaleTime());
            newWeaponShellSystem->setShellValues(force, playerCollider, newClipToShell);
            if (FBAWeaponColliderAssigned) newWeaponShellSystem->setExtraColliderToIgnore(FBAWeaponCollider);
        }

        if (settings.removeDroppedShellsAfterTime) {
            shells.add(newShellClone);
            // The list runs from oldest to newest. With a limit of 10, the eleventh shell makes
            // the size 11 and the one at index 0 is removed, which is why makeRoomForFire reserves
            // one place more than the limit.
            if (shells.size() > settings.maxAmountOfShellsBeforeRemoveThem) {
                currentShellToRemove = shells[0];
                shells.removeAt(0);
                removeEffect(currentShellToRemove);
            }
            shellsActive = true;
            shellsOnSceneToRemove = true;
        }
    }
}

// Called at each update while the weapon is ready, it ejects the shells still owed once the
// forward fire animation has stopped. Weapons that eject on reload are left to runReload.
void playerWeaponSystem::checkShellsAfterShot()
{
    if (shellCreated || weaponSettings.createShellsOnReload) return;
    // The same clip can also play backward, with animationForwardPlayed false; that does not hold
    // the shells back.
    const bool waitingForAnimation = weaponHasAnimation && weaponSettings.useFireAnimation && weaponAnimation &&
                                     animationForwardPlayed && weaponAnimation->isPlaying(weaponSettings.animation);
    if (!waitingForAnimation) createShells();
}

void playerWeaponSystem::checkDroppedShellsRemoval()
{
    shotEffects::removeShellsAfterDelay(*this, weaponSettings, projectilesPoolEnabled);
}

// The clip is stored twice because playWeaponSoundEffect reads both places: shootSoundEffect for
// the source's clip and shootAudioElement for the element it plays.
void playerWeaponSystem::setWeaponShootSoundEffect(Ref<AudioClip> clip)
{
    weaponSettings.shootSoundEffect = clip;
    if (!weaponSettings.shootAudioElement) weaponSettings.shootAudioElement = makeShared<AudioElement>();
    weaponSettings.shootAudioElement->clip = clip;
}

void playerWeaponSystem::setWeaponImpactSoundEffect(Ref<AudioClip> clip)
{
    weaponSettings.impactSoundEffect = clip;
    if (!weaponSettings.impactAudioElement) weaponSettings.impactAudioElement = makeShared<AudioElement>();
    weaponSettings.impactAudioElement->clip = clip;
}

}
