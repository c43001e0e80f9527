/*
 * Moves rounds between the two counts of weaponSettings, clipSize in the magazine and remainAmmo
 * in reserve. Shots lower clipSize, pickups normally raise remainAmmo, and a reload carries rounds
 * from the one to the other. The timed reload is a coroutine that first runs through its delays,
 * events and sounds, and then moves the rounds in one step through finishReload and
 * checkRemainAmmo. Code that changes a count must also refresh the weapon's own panel through
 * updateAmmoInfo and, where the manager shows the count, tell weaponsManager. Functions that
 * change the reserve finish with auxRemainAmmo equal to it.
 */
#include "devices/collision/ignoreCollisionSystem.h"
#include "weapons/firearms/firing/firearm/playerWeaponSystem.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"
#include "weapons/firearms/presentation/IKWeaponSystem.h"

// Spending rounds, the magazine's set-up, reloads and their refill, single rounds and ammunition pickups.

namespace Torvane {

namespace {

/// A third-person weapon waits this long after the aim starts before it reloads by itself.
constexpr float aimSettleSeconds = 0.3f;

}

// The manager's bonus is added anew at each call, so the capacity can shrink under a loaded
// magazine. With ammoPerClip 30 and a bonus of 10 it is 40, and it falls to 30 when the bonus
// goes, while clipSize may still be 40.
int playerWeaponSystem::getMagazineCapacity() const
{
    const int extra = weaponsManager ? weaponsManager->magazineExtraSizeStat : 0;
    return weaponSettings.ammoPerClip + extra;
}

bool playerWeaponSystem::isUseRemainAmmoFromInventoryActive() const
{
    return weaponSettings.useRemainAmmoFromInventory ||
           (weaponsManager && weaponsManager->useAmmoFromInventoryInAllWeapons);
}

// Infinite ammunition, or a weapon that uses none, counts as having some even when both counts are
// zero.
bool playerWeaponSystem::hasAnyAmmo() const
{
    const auto& settings = weaponSettings;
    return settings.remainAmmo > 0 || settings.clipSize > 0 || settings.infiniteAmmo || !settings.weaponUsesAmmo;
}

// The limit applies to the reserve alone. Rounds in the magazine do not count towards it, and
// without useAmmoLimit the answer is false however large the reserve.
bool playerWeaponSystem::hasMaximumAmmoAmount() const
{
    return weaponSettings.useAmmoLimit && weaponSettings.remainAmmo >= weaponSettings.ammoLimit;
}

std::string playerWeaponSystem::getCurrentAmmoText() const
{
    const auto& settings = weaponSettings;
    return std::to_string(settings.clipSize) +
           (settings.infiniteAmmo ? std::string("/Inf") : "/" + std::to_string(settings.remainAmmo));
}

// Takes one round with no lower bound, so clipSize can fall below zero. Tests for an empty
// magazine must therefore cover negative counts and not just zero.
void playerWeaponSystem::useAmmo()
{
    weaponSettings.clipSize--;
    updateAmmoInfo();
    if (weaponsManager) weaponsManager->updateAmmo();
}

// Takes no more than the magazine holds: with 3 rounds loaded, an amount of 5 leaves 0 and not -2.
void playerWeaponSystem::useAmmo(int amount)
{
    weaponSettings.clipSize -= std::min(weaponSettings.clipSize, amount);
    updateAmmoInfo();
    if (weaponsManager) weaponsManager->updateAmmo();
}

// Keeps a second request from starting a running reload over, and a full magazine from being
// reloaded. reloadWeapon makes neither check, so its direct callers have to.
void playerWeaponSystem::manualReload()
{
    if (reloading) return;
    if (weaponSettings.weaponUsesAmmo && weaponSettings.clipSize < getMagazineCapacity()) reloadWeapon();
}

void playerWeaponSystem::reloadWeapon()
{
    if (weaponsManager && weaponsManager->pauseWeaponReloadActive) return;
    restart(reloadRoutine, runReload());
}

// Stops the coroutine but leaves the reloading flag as it stands; stopReloadAction is the call
// that clears it.
void playerWeaponSystem::stopReloadRoutine()
{
    stopRoutine(reloadRoutine);
}

// Ends a reload by completing the refill at once, not by giving it up. The coroutine itself is
// stopped by stopReloadRoutine, not here.
void playerWeaponSystem::stopReloadAction()
{
    checkRemainAmmo();
    reloading = false;
    if (weaponSettings.useReloadAnimation && weaponHasAnimation && canUseReloadAnimation() && weaponAnimation) {
        weaponAnimation->rewind(weaponSettings.reloadAnimationName);
    }
}

bool playerWeaponSystem::canUseReloadAnimation() const
{
    const bool firstPerson = weaponsManager && weaponsManager->isFirstPersonActive();
    return firstPerson ? weaponSettings.useReloadOnFirstPerson : weaponSettings.useReloadOnThirdPerson;
}

// The waits follow one another, so their lengths add up: a pre-reload delay of 0.5 s, a magazine
// drop delay of 0.3 s and a reload time of 2 s refill the magazine after about 2.8 s. Stopping the
// routine before finishReload leaves both counts unchanged.
Routine playerWeaponSystem::runReload()
{
    auto& settings = weaponSettings;
    // Cleared before the exit for an empty reserve, so that a reload with nothing to load ends the
    // burst too.
    shootingBurst = false;

    if (settings.remainAmmo <= 0 && !settings.infiniteAmmo) {
        playWeaponSoundEffect(false);
        co_return;
    }

    // Set before the first wait, because updateWeaponState looks for an automatic reload at each
    // step in which this flag is false and would otherwise start the routine over.
    reloading = true;
    if (settings.ignoreAnyWaitTimeOnReload) {
        finishReload();
        co_await Wait::nextFrame();
        co_return;
    }

    // Read once, so the delays and events below keep to the view in which the reload began, even
    // if the view changes meanwhile. canUseReloadAnimation and runShellDelay ask for the view
    // again.
    const bool firstPerson = weaponsManager && weaponsManager->isFirstPersonActive();

    if (firstPerson ? settings.usePreReloadDelayFirstPerson : settings.usePreReloadDelayThirdPerson) {
        co_await Wait::seconds(firstPerson ? settings.preReloadDelayFirstPerson : settings.preReloadDelayThirdPerson);
    }

    if (firstPerson && IKWeaponManager) IKWeaponManager->reloadWeaponFirstPerson();

    if (settings.useReloadEvent) {
        if (firstPerson) {
            if (settings.useReloadEventFirstPerson) {
                if (usingDualWeapon) {
                    settings.reloadDualWeaponFirstPersonEvent();
                } else {
                    settings.reloadSingleWeaponFirstPersonEvent();
                }
            }
        } else if (settings.useReloadEventThirdPerson) {
            if (usingDualWeapon) {
                settings.reloadDualWeaponThirdPersonEvent();
            } else {
                settings.reloadSingleWeaponThirdPersonEvent();
            }
        }
    }

    const bool dropInView =
        firstPerson ? settings.dropClipWhenReloadFirstPerson : settings.dropClipWhenReloadThirdPerson;
    if (settings.dropClipWhenReload && dropInView) {
        co_await Wait::seconds(firstPerson ? settings.delayDropClipWhenReloadFirstPerson
                                           : settings.delayDropClipWhenReloadThirdPerson);
        dropMagazine();
    }

    // With this setting checkShellsAfterShot holds the shells back during fire, and they come out
    // here instead.
    if (settings.createShellsOnReload) {
        co_await Wait::seconds(firstPerson ? settings.createShellsOnReloadDelayFirstPerson
                                           : settings.createShellsOnReloadDelayThirdPerson);
        createShells();
    }

    if (firstPerson ? settings.useReloadDelayFirstPerson : settings.useReloadDelayThirdPerson) {
        co_await Wait::seconds(firstPerson ? settings.reloadDelayFirstPerson : settings.reloadDelayThirdPerson);
    }

    if (settings.useReloadAnimation && canUseReloadAnimation() && weaponHasAnimation && weaponAnimation) {
        // Start-up sets the speed of the fire clip but not of this one, so it is set here before
        // the clip plays.
        weaponAnimation->state(settings.reloadAnimationName).speed = settings.reloadAnimationSpeed;
        weaponAnimation->play(settings.reloadAnimationName);
    }
    if (settings.reloadAudioElement) playSound(settings.reloadAudioElement);

    // The refill waits for this setting, not for the end of the clip, so the two have to be
    // matched in the weapon's settings.
    co_await Wait::seconds(firstPerson ? settings.reloadTimeFirstPerson : settings.reloadTimeThirdPerson);

    finishReload();
    co_await Wait::nextFrame();
}

void playerWeaponSystem::finishReload()
{
    checkRemainAmmo();
    reloading = false;
}

void playerWeaponSystem::dropMagazine()
{
    const auto& settings = weaponSettings;
    if (!settings.clipModel || !settings.positionToDropClip) {
        Log::warning("WARNING: the weapon {} drops a magazine on reload but has no magazine model or place to drop it",
                     settings.Name);
        return;
    }
    newClipToDrop = instantiate(settings.clipModel, settings.positionToDropClip->position(),
                                settings.positionToDropClip->rotation());
    if (!newClipToDrop) return;
    newClipIgnoreCollisionSystem = newClipToDrop->getComponent<ignoreCollisionSystem>();
    // The magazine appears close to the character, so it is told to ignore the character's
    // collider. Without that component, or without a known collider, it is dropped all the same.
    if (newClipIgnoreCollisionSystem && playerCollider) {
        newClipIgnoreCollisionSystem->activateIgnoreCollision(playerCollider);
    }
}

// Fills the magazine from the reserve. With capacity 30, 12 rounds loaded and 50 in reserve, need
// is 18, which leaves 30 loaded and 32 in reserve. With 7 in reserve all 7 go in, giving 19 and 0.
// A magazine at -1 is also filled by this branch: need is then 31, so the missing round is paid
// for from the reserve.
void playerWeaponSystem::checkRemainAmmo()
{
    auto& settings = weaponSettings;
    if (!settings.weaponUsesAmmo) return;
    const int capacity = getMagazineCapacity();

    if (settings.infiniteAmmo) {
        settings.clipSize = capacity;
    } else {
        int taken = 0;
        if (settings.clipSize != 0) {
            int need = capacity - settings.clipSize;
            // The rounds still loaded are thrown away with the old magazine: 12 loaded and 50 in
            // reserve become 30 and 20, not 30 and 32.
            if (settings.removePreviousAmmoOnClip) {
                settings.clipSize = 0;
                need = capacity;
            }
            // A magazine loaded past a capacity that has since shrunk gives its excess back to the reserve.
            taken = std::min(settings.remainAmmo, need);
            // taken may be negative here. With 40 loaded, a capacity of 30 and 5 in reserve it is
            // -10, which gives 30 loaded and 15 in reserve.
            settings.remainAmmo -= taken;
            settings.clipSize += taken;
        } else {
            taken = std::max(0, std::min(settings.remainAmmo, capacity));
            settings.clipSize = taken;
            if (settings.remainAmmo > 0) settings.remainAmmo -= taken;
        }

        // The inventory is charged just for rounds that left the reserve; zero or a negative count
        // does not reach it.
        if (weaponsManager && taken > 0) {
            if (isUseRemainAmmoFromInventoryActive()) weaponsManager->useAmmoFromInventory(settings.ammoName, taken);
            weaponsManager->checkToUpdateInventoryWeaponAmmoText();
        }
    }

    updateAmmoInfo();
    if (weaponsManager) weaponsManager->updateAmmo();
    settings.auxRemainAmmo = settings.remainAmmo;
}

void playerWeaponSystem::reloadSingleProjectile()
{
    auto& settings = weaponSettings;
    if (!settings.weaponUsesAmmo) return;

    if (settings.infiniteAmmo) {
        // std::clamp needs a lower bound no greater than the upper one, so a capacity below zero
        // is raised to zero first.
        settings.clipSize = std::clamp(settings.clipSize + 1, 0, std::max(0, getMagazineCapacity()));
    } else {
        // Without a round in reserve nothing is loaded, so the reserve never goes below zero.
        if (settings.remainAmmo <= 0) return;
        if (settings.clipSize != 0) {
            if (settings.removePreviousAmmoOnClip) settings.clipSize = 0;
            settings.clipSize++;
        } else {
            settings.clipSize = 1;
        }
        settings.remainAmmo--;

        if (weaponsManager) {
            if (isUseRemainAmmoFromInventoryActive()) weaponsManager->useAmmoFromInventory(settings.ammoName, 1);
            weaponsManager->checkToUpdateInventoryWeaponAmmoText();
        }
    }

    updateAmmoInfo();
    if (weaponsManager) weaponsManager->updateAmmo();
    settings.auxRemainAmmo = settings.remainAmmo;
}

// The magazine is made on the first call, whatever the state asked for, and is afterwards shown
// and hidden. It is created at the origin, and the IK system puts it in the hand when it is shown.
void playerWeaponSystem::placeMagazineInPlayerHand(bool state)
{
    const auto& settings = weaponSettings;
    if (!settings.clipModel) return;
    if (!currentMagazine) {
        if (!settings.magazineInHandObject) {
            Log::warning("WARNING: the weapon {} has no magazine to show in the hand", settings.Name);
            return;
        }
        currentMagazine = instantiate(settings.magazineInHandObject, Vec3::zero, Quat::identity);
        if (!currentMagazine) return;
    }
    currentMagazine->setActive(state);
    if (state && IKWeaponManager) {
        IKWeaponManager->placeMagazineInPlayerHand(currentMagazine->transform(), settings.magazineInHandTransform);
    }
}

// The order counts: an ammoPerClip of 0 takes its value from clipSize before stored rounds or the
// bonus change that. With ammoPerClip 0, clipSize 30 and a bonus of 10, the original size becomes
// 30 and the magazine starts with 40. A projectilesInMagazine of -1 means that no count was given,
// while 0 is a real count.
void playerWeaponSystem::setAmmoValues()
{
    auto& settings = weaponSettings;
    if (settings.ammoPerClip == 0) settings.ammoPerClip = settings.clipSize;
    originalClipSize = settings.ammoPerClip;
    if (projectilesInMagazine != -1) settings.clipSize = projectilesInMagazine;
    settings.clipSize = settings.startWithEmptyClip
                            ? 0
                            : settings.clipSize + (weaponsManager ? weaponsManager->magazineExtraSizeStat : 0);
    settings.auxRemainAmmo = settings.remainAmmo;
}

void playerWeaponSystem::setInitialProjectilesInMagazine(int amount)
{
    projectilesInMagazine = amount;

    // Before start-up the set-up takes the rounds in; after it, running the set-up again would add the extra
    // magazine size a second time, or empty the magazine, so the rounds are simply loaded.
    if (!componentsInitialized) return;
    weaponSettings.clipSize = std::max(0, amount);
    updateAmmoInfo();
    if (weaponsManager) weaponsManager->updateAmmo();
}

void playerWeaponSystem::setRemainAmmoAmount(int amount)
{
    auto& settings = weaponSettings;
    if (amount == settings.remainAmmo) return;
    settings.remainAmmo = amount;
    updateAmmoInfo();
    if (weaponsManager) weaponsManager->updateAmmo();
    settings.auxRemainAmmo = settings.remainAmmo;
}

void playerWeaponSystem::getAmmo(int amount)
{
    auto& settings = weaponSettings;
    // Read before the counts change, since afterwards a pickup would no longer look like one made
    // with an empty weapon.
    const bool wasEmpty = settings.remainAmmo == 0 && settings.clipSize == 0;

    if (isUseRemainAmmoFromInventoryActive()) {
        settings.remainAmmo -= amount;
        settings.clipSize += amount;
    } else {
        settings.remainAmmo += amount;
    }

    if (wasEmpty && (carryingWeaponInFirstPerson || aimingInThirdPerson) && settings.autoReloadWhenClipEmpty) {
        manualReload();
    }

    settings.remainAmmo = std::max(0, settings.remainAmmo);
    settings.auxRemainAmmo = settings.remainAmmo;
    updateAmmoInfo();
}

// getAmmo refreshes the weapon's own panel; this variant also tells the manager.
void playerWeaponSystem::getAndUpdateAmmo(int amount)
{
    getAmmo(amount);
    if (weaponsManager) weaponsManager->updateAmmo();
}

void playerWeaponSystem::useRemainAmmo(int amount)
{
    auto& settings = weaponSettings;
    settings.remainAmmo = std::max(0, settings.remainAmmo - amount);
    settings.auxRemainAmmo = settings.remainAmmo;
    updateAmmoInfo();
}

// Changes the capacity and leaves the loaded rounds alone; any excess returns to the reserve at
// the next refill.
void playerWeaponSystem::setMagazineSize(int amount)
{
    weaponSettings.ammoPerClip = amount;
    if (weaponsManager) weaponsManager->updateWeaponHUDInfo();
    updateAmmoInfo();
}

// Rounds above the original size go back to the reserve before the size is reset. With 45 loaded,
// an original size of 30 and 60 in reserve, the result is 30 and 75. setMagazineSize comes last so
// that the displays show the new counts.
void playerWeaponSystem::setOriginalMagazineSize()
{
    auto& settings = weaponSettings;
    if (settings.clipSize > originalClipSize) {
        settings.remainAmmo += settings.clipSize - originalClipSize;
        settings.clipSize = originalClipSize;
        settings.auxRemainAmmo = settings.remainAmmo;
    }
    setMagazineSize(originalClipSize);
}

void playerWeaponSystem::setCurrentProjectilesInMagazine(int amount)
{
    weaponSettings.clipSize = amount;
    if (weaponsManager) weaponsManager->updateWeaponHUDInfo();
    updateAmmoInfo();
}

void playerWeaponSystem::checkToUpdateInventoryWeaponAmmoTextFromWeaponSystem()
{
    if (weaponsManager) weaponsManager->checkToUpdateInventoryWeaponAmmoText();
}

void playerWeaponSystem::checkToUpdateInventoryWeaponAmmoTextByWeaponNumberKey()
{
    if (weaponsManager) weaponsManager->checkToUpdateInventoryWeaponAmmoTextByWeaponNumberKey(weaponSettings.numberKey);
}

void playerWeaponSystem::checkAutomaticReloadOnUpdate()
{
    const auto& settings = weaponSettings;
    // A two-barrelled shot on the last round leaves the magazine below zero; it is just as empty.
    if (settings.clipSize > 0 || !settings.weaponUsesAmmo || !settings.autoReloadWhenClipEmpty) return;
    // runReload answers an empty reserve with the click of an empty weapon. As this check runs at
    // each update, the click would otherwise repeat without the trigger being pulled.
    if (settings.remainAmmo <= 0 && !settings.infiniteAmmo) return;
    if (IKWeaponManager && (IKWeaponManager->moving || IKWeaponManager->aimingWeaponInProcess)) return;

    if (carryingWeaponInFirstPerson) {
        reloadWeapon();
    } else if (lastTimeAimWeapon > 0 && Time::now() > lastTimeAimWeapon + aimSettleSeconds) {
        reloadWeapon();
    }
}

// setWeaponAimState calls this before it records the new aim, so the time compared is that of the
// last one. After an aim at 10.0 s, aiming again at 10.2 s does nothing here, while at 10.5 s it
// reloads. manualReload is used because a reload may already be running.
void playerWeaponSystem::checkAutomaticReloadOnAim()
{
    const auto& settings = weaponSettings;
    if (settings.clipSize > 0 || !settings.weaponUsesAmmo || !settings.autoReloadWhenClipEmpty) return;
    if (lastTimeAimWeapon > 0 && Time::now() > lastTimeAimWeapon + aimSettleSeconds) manualReload();
}

}
