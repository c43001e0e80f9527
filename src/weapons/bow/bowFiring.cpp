// The bow's pull, its shots and the events of its actions' animations.
#include "character/actions/playerActionSystem.h"
#include "character/controller/playerController.h"
#include "melee/armed/combat/grabbedObjectMeleeAttackSystem.h"
#include "weapons/bow/arrowManager.h"
#include "weapons/bow/bowHolderSystem.h"
#include "weapons/bow/bowSystem.h"
#include "weapons/firearms/firing/simpleWeaponSystem.h"
#include "weapons/projectiles/projectileSystem.h"
#include "weapons/projectiles/variants/arrowProjectile.h"

namespace Torvane {

namespace {

/// The drop factor of an arrow whose string was held `held` seconds: it falls by one for each `rate` seconds from
/// `initial`, and is 1 once it would reach 0. A rate of 0 takes it to 1 as soon as the string is held at all.
float arrowDropFactor(float held, float initial, float rate)
{
    // With initial 2 and rate 0.5, a hold of 0.5 s gives 1 and 0.75 s gives 0.5; at 1 s the
    // difference reaches 0 and the result becomes 1.
    float factor = initial;
    if (rate > 0)
        factor = initial - held / rate;
    else if (held > 0)
        factor = 0;
    return factor <= 0 ? 1 : factor;
}

}

// ---- Pulling ----

void bowSystem::setPullBowState(bool state)
{
    // lastTimePullBow doubles as the sign that the string is held: inputFireArrow needs it above
    // 0, and keeping a loaded bow while it is 0 raises the cancel event. It is therefore
    // maintained with or without the multipliers.
    const auto& info = currentBowWeaponSystemInfo;
    if (!info || !info->usePullBowMultipliers) {
        lastTimePullBow = state ? Time::unscaledNow() : 0;
        return;
    }

    if (state) {
        lastTimePullBow = Time::unscaledNow();
        debugPrint("start to pull");
        debugPrint("set pull bow state true");
        return;
    }

    if (lastTimePullBow > 0 && currentSimpleWeaponSystem) {
        // Unscaled time, so bullet time does not distort the measured pull.
        const float held = Time::unscaledNow() - lastTimePullBow;
        const float dropFactor =
            arrowDropFactor(held, info->initialPullBowForceRateMultiplier, info->pullBowForceRateMultiplier);
        // With a damage rate of 0.5 and a maximum of 3, a hold of 2 s gives 2 * 0.5 + 1 = 2, and
        // one of 5 s gives 3.5, cut to 3.
        const float damageFactor =
            Math::clamp(held * info->pullBowDamageRateMultiplier + 1, 1.f, info->maxPullBowDamageRateMultiplier);

        // The factors go onto projectiles that have already been fired, so the shot must come
        // before the pull is ended, and the pull must end before setAimState resets
        // lastTimePullBow.
        for (const auto& projectile : currentSimpleWeaponSystem->getLastProjectilesSystemListFired()) {
            if (!projectile) continue;
            projectile->setProjectileDamageMultiplier(damageFactor);
            const auto arrow = projectile->getComponent<arrowProjectile>();
            if (!arrow) continue;
            arrow->setNewArrowDownForce(dropFactor);
            if (info->checkSurfaceTypeDetected) arrow->setArrowSurfaceTypeInfoList(info->arrowSurfaceTypeInfoList);
        }
    }
    lastTimePullBow = 0;
}

// ---- Firing ----

void bowSystem::inputFireArrow()
{
    if (!bowActive || !canUseWeaponsInput()) return;

    const float now = Time::unscaledNow();
    if (now > lastTimeShootArrow + minTimeToShootArrows && now > lastTimeAimBow + minTimeToAimBow &&
        lastTimePullBow > 0 && bowLoadedActive) {
        debugPrint("fire");
        if (showDebugPrint) Log::info("bowLoadedActive {}", bowLoadedActive ? "True" : "False");
        fireLoadedArrow();
        return;
    }

    if (canFireBowWithoutAimEnabled && !bowLoadedActive) {
        // Set before setAimState so that setAimBowState leaves the camera alone;
        // checkFireArrowWithoutAim then tries the shot once its delay has passed.
        fireArrowWithoutAimActive = true;
        lastTimeCheckFireArrowWithoutAim = Time::now();
        setAimState(true);
    }
}

// Plays the shot's action, raises its event and takes the arrow, but does not call the weapon
// system itself; fireCurrentBowWeapon does that separately.
void bowSystem::fireLoadedArrow()
{
    if (!bowActive || !bowLoadedActive) return;

    if (mainPlayerActionSystem) mainPlayerActionSystem->activateCustomAction(fireArrowActionName);
    arrowIsFired = true;
    lastTimeShootArrow = Time::unscaledNow();
    eventOnFireArrow();

    if (inventoryArrowsUsed()) {
        mainArrowManager->useArrowFromInventory(1);
        // The manager checked before taking the arrow; whether any is left shows only after it is gone.
        checkArrowsOnManager();
        // After the last arrow the bow stays raised for the delay; a change of the loaded state in
        // the meantime stops the routine.
        if (!arrowsAvailableToFire) restart(cancelRoutine, cancelBowStateAfterDelay());
    }
    if (mainGrabbedObjectMeleeAttackSystem)
        mainGrabbedObjectMeleeAttackSystem->checkDurabilityOnAttackOnCurrentWeapon(ignoreDurability,
                                                                                   generalAttackDurabilityMultiplier);
}

void bowSystem::fireCurrentBowWeapon()
{
    if (!currentSimpleWeaponSystem) return;
    // Press and release go out together, so the weapon system is not left with a held trigger.
    currentSimpleWeaponSystem->inputShootWeaponOnPressDown();
    currentSimpleWeaponSystem->inputShootWeaponOnPressUp();
}

void bowSystem::inputStopFireArrowWithoutAim()
{
    if (!bowActive || !fireArrowWithoutAimActive) return;
    // If the aim input took over in the meantime, the bow stays raised for it.
    if (!aimInputPressedOnFireArrowWithoutAim) setAimState(false);
    fireArrowWithoutAimActive = false;
    stopAimAfterFiringArrowWithoutAimActive = false;
    lastTimeCheckFireArrowWithoutAim = 0;
}

// ---- Events of the actions' animations ----

void bowSystem::activateLoadBowAction()
{
    const bool arrowsLeft = !inventoryArrowsUsed() || arrowsAvailableToFire;
    if (aimingBowActive && arrowsLeft) {
        if (mainPlayerActionSystem) mainPlayerActionSystem->activateCustomAction(loadArrowActionName);
        return;
    }
    debugPrint("no aiming active, cancelling load bow action");
}

void bowSystem::checkBowHolderLoadArrow()
{
    // keepBow clears the holder, so an animation event may have to look it up again.
    if (!currentBowHolderSystem) locateBowHolder();
    if (aimingBowActive) {
        if (currentBowHolderSystem) currentBowHolderSystem->checkEventOnLoadArrow();
        return;
    }
    debugPrint("trying to load arrow when the bow is not being aimed, cancelling");
    // An animation event that arrives after the aim has ended must not leave an arrow showing in
    // the hand.
    setArrowSocketVisible(false);
}

void bowSystem::checkBowHolderFireArrow()
{
    if (!currentBowHolderSystem) locateBowHolder();
    if (currentBowHolderSystem) currentBowHolderSystem->checkEventOnFireArrow();
}

void bowSystem::setPositionToPlaceArrowActiveState(bool state)
{
    setArrowSocketVisible(state);
}

}
