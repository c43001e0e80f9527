// The clip and reserve of each vehicle weapon, pickups, and the effects of a shot.
#include "core/audio/AudioPlayer.h"
#include "core/utilities/TVN_Utils.h"
#include "vehicles/manager/vehicleHUDManager.h"
#include "vehicles/weapons/vehicleWeaponSystem.h"
#include "weapons/firearms/firing/internal/shotEffects.h"
#include "weapons/firearms/firing/weaponShellSystem.h"

namespace Torvane {

namespace {

constexpr int maxShellsOnScene = 15;

}

// Ammunition

void vehicleWeaponSystem::useAmmo()
{
    if (!currentWeapon) return;
    currentWeapon->clipSize--;
    updateAmmo();
}

void vehicleWeaponSystem::updateAmmo()
{
    if (!hudManager || !currentWeapon) return;
    hudManager->useAmmo(currentWeapon->clipSize, currentWeapon->infiniteAmmo ? -1 : currentWeapon->remainAmmo);
}

void vehicleWeaponSystem::autoReload()
{
    changeWeaponLaserState(false);
    if (!reloading && currentWeapon) restart(reloadRoutine, reloadWeapon(currentWeapon->reloadTime));
}

Routine vehicleWeaponSystem::reloadWeapon(float waitTime)
{
    const Shared<vehicleWeapons> weapon = currentWeapon;
    if (weapon->remainAmmo <= 0 && !weapon->infiniteAmmo) {
        playWeaponSoundEffect(false);
        co_return;
    }

    reloading = true;
    if (weaponsEffectsSource) weapon->reloadAudioElement->audioSource = weaponsEffectsSource;
    AudioPlayer::PlayOneShot(weapon->reloadAudioElement, object());
    co_await Wait::seconds(waitTime);

    if (weapon->infiniteAmmo) {
        weapon->clipSize = weapon->ammoPerClip;
    } else if (weapon->clipSize > 0) {
        if (weapon->removePreviousAmmoOnClip) weapon->clipSize = 0;
        const int take = Math::min(weapon->remainAmmo, weapon->ammoPerClip - weapon->clipSize);
        weapon->remainAmmo -= take;
        weapon->clipSize += take;
    } else {
        const int take = Math::min(weapon->remainAmmo, weapon->ammoPerClip);
        weapon->clipSize = take;
        if (weapon->remainAmmo > 0) weapon->remainAmmo -= take;
    }
    weapon->auxRemainAmmo = weapon->remainAmmo;

    reloading = false;
    updateAmmo();
}

void vehicleWeaponSystem::playWeaponSoundEffect(bool hasAmmo)
{
    if (!currentWeapon) return;

    if (hasAmmo) {
        if (weaponsEffectsSource) currentWeapon->shootAudioElement->audioSource = weaponsEffectsSource;
        AudioPlayer::Play(currentWeapon->shootAudioElement, object());
        return;
    }

    if (Time::now() <= lastShoot + currentWeapon->fireRate) return;
    if (weaponsEffectsSource) outOfAmmoAudioElement->audioSource = weaponsEffectsSource;
    AudioPlayer::PlayOneShot(outOfAmmoAudioElement, object());
    lastShoot = Time::now();
    checkIfEnableWeaponCursor();
}

// Pickups

void vehicleWeaponSystem::getAmmo(std::string_view ammoName, int amount)
{
    const Shared<vehicleWeapons> weapon =
        weapons.find([&](const Shared<vehicleWeapons>& entry) { return entry->Name == ammoName; });
    if (!weapon) return;

    const bool wasEmpty = weapon->remainAmmo <= 0 && weapon->clipSize <= 0;
    weapon->remainAmmo += amount;
    weaponChanged();
    if (wasEmpty && weapon->autoReloadWhenClipEmpty) autoReload();
    weapon->auxRemainAmmo = weapon->remainAmmo;
}

bool vehicleWeaponSystem::checkIfWeaponIsAvailable(std::string_view weaponName) const
{
    return weapons.find([&](const auto& entry) { return entry->enabled && entry->Name == weaponName; }) != nullptr;
}

bool vehicleWeaponSystem::hasAmmoLimit(std::string_view weaponName) const
{
    return weapons.find([&](const auto& entry) {
        return entry->enabled && entry->Name == weaponName && entry->useAmmoLimit;
    }) != nullptr;
}

bool vehicleWeaponSystem::hasMaximumAmmoAmount(std::string_view weaponName) const
{
    const auto weapon = weapons.find([&](const auto& entry) { return entry->enabled && entry->Name == weaponName; });
    return weapon && hasMaximumAmmoAmount(weapon);
}

bool vehicleWeaponSystem::hasMaximumAmmoAmount(Shared<vehicleWeapons> weaponToCheck) const
{
    if (!weaponToCheck->useAmmoLimit) return false;
    Log::info("{} {} {}", weaponToCheck->Name, weaponToCheck->remainAmmo, weaponToCheck->ammoLimit);
    return weaponToCheck->remainAmmo >= weaponToCheck->ammoLimit;
}

bool vehicleWeaponSystem::canIncreaseRemainAmmo(Shared<vehicleWeapons> weaponToCheck) const
{
    return weaponToCheck->auxRemainAmmo < weaponToCheck->ammoLimit;
}

int vehicleWeaponSystem::ammoAmountToMaximumLimit(Shared<vehicleWeapons> weaponToCheck) const
{
    return weaponToCheck->ammoLimit - weaponToCheck->auxRemainAmmo;
}

void vehicleWeaponSystem::addAuxRemainAmmo(Shared<vehicleWeapons> weaponToCheck, int amount)
{
    weaponToCheck->auxRemainAmmo += amount;
}

// Shells, muzzle effects and shakes

void vehicleWeaponSystem::createShells()
{
    const Shared<vehicleWeapons> weapon = currentWeapon;
    if (!weapon || !weapon->ejectShellOnShot || !weapon->shell) return;

    for (const Ref<Transform>& point : weapon->shellPosition) {
        if (!point) continue;
        const Ref<SceneObject> shell = shotEffects::spawn(weapon->shell, point->position(), point->rotation(),
                                                          projectilesPoolEnabled, maxAmountOfPoolElementsOnWeapon);
        if (!shell) continue;

        const List<Shared<AudioElement>>& sounds = weapon->shellDropAudioElements;
        if (!sounds.empty()) newClipToShell = sounds[sounds.size() == 1 ? 0 : Random::range(0, sounds.size() - 1)];
        if (const Ref<weaponShellSystem> shellSystem = shell->getComponent<weaponShellSystem>()) {
            shellSystem->setShellValues(point->right() *
                                            (weapon->shellEjectionForce * TVN_Utils::getCurrentScaleTime()),
                                        nullptr, newClipToShell);
            // A case thrown onto the vehicle's own body must not count as a collision that wounds it.
            if (hudManager && shellSystem->mainCollider)
                hudManager->ignoreCollisionWithSolidVehicleColliderList(shellSystem->mainCollider, true);
        }

        shells.add(shell);
        if (shells.size() > maxShellsOnScene) {
            const Ref<SceneObject> oldest = shells[0];
            shells.removeAt(0);
            shotEffects::remove(oldest, projectilesPoolEnabled);
        }
        shellsOnSceneToRemove = true;
    }
    destroyShellsTimer = 0;
}

void vehicleWeaponSystem::cleanShells()
{
    if (!shellsOnSceneToRemove || shells.empty()) return;

    destroyShellsTimer += Time::delta();
    if (destroyShellsTimer <= shotEffects::shellsLingerSeconds) return;

    for (const Ref<SceneObject>& shell : shells) shotEffects::remove(shell, projectilesPoolEnabled);
    shells.clear();
    destroyShellsTimer = 0;
    shellsOnSceneToRemove = false;
}

void vehicleWeaponSystem::createMuzzleFlash()
{
    const Shared<vehicleWeapons> weapon = currentWeapon;
    if (!weapon || !weapon->muzzleParticles) return;

    for (const Ref<Transform>& muzzle : weapon->projectilePosition) {
        if (!muzzle) continue;
        const Ref<SceneObject> particles =
            shotEffects::spawn(weapon->muzzleParticles, muzzle->position(), muzzle->rotation(), projectilesPoolEnabled,
                               maxAmountOfPoolElementsOnWeapon);
        if (!particles) continue;
        if (!projectilesPoolEnabled) destroy(particles, shotEffects::muzzleParticlesLifetime);
        particles->transform()->setParent(muzzle);
    }
}

void vehicleWeaponSystem::enableMuzzleFlashLight()
{
    if (!currentWeapon || !currentWeapon->useMuzzleFlash) return;
    restart(muzzleFlashCoroutine, muzzleFlashRoutine());
}

Routine vehicleWeaponSystem::muzzleFlashRoutine()
{
    return shotEffects::flashMuzzleLight(currentWeapon->muzzleFlahsLight, currentWeapon->muzzleFlahsDuration);
}

void vehicleWeaponSystem::checkShotShake()
{
    if (currentWeapon) applyShotShake(*currentWeapon);
}

void vehicleWeaponSystem::testWeaponShake(int weaponIndex)
{
    if (!weapons.hasIndex(weaponIndex)) {
        Log::warning("The vehicle has no weapon at index {}", weaponIndex);
        return;
    }
    applyShotShake(*weapons[weaponIndex]);
}

void vehicleWeaponSystem::applyShotShake(const vehicleWeapons& weapon)
{
    const vehicleCameraController::shakeSettingsInfo& shake = weapon.shootShakeInfo;
    if (!shake.useDamageShake || !vehicleCameraManager) return;

    if (shake.sameValueBothViews) return vehicleCameraManager->setCameraExternalShake(shake.thirdPersonDamageShake);

    if (vehicleCameraManager->currentState->firstPersonCamera) {
        if (shake.useDamageShakeInFirstPerson)
            vehicleCameraManager->setCameraExternalShake(shake.firstPersonDamageShake);
    } else if (shake.useDamageShakeInThirdPerson) {
        vehicleCameraManager->setCameraExternalShake(shake.thirdPersonDamageShake);
    }
}

}
