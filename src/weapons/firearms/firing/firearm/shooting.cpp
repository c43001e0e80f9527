/*
 * Turns one trigger call into projectiles or ray hits. shootWeapon passes a row of gates, sets off
 * the recoil, noise and light, and decides whether the muzzle is through a surface;
 * fireFromEachMuzzle then calls fireProjectile, which spawns a projectile, aims it, fills its
 * settings record and lets it fly, launches it or resolves it by ray. The steps talk through
 * members such as currentProjectilePosition, currentProjectileSystem, weaponCrossingSurface and
 * objectiveFound, so their order matters. checkBurstContinuation feeds further shots back into
 * shootWeapon, and checkHommingLockOn fills the target list that fireProjectile reads by muzzle.
 */
#include "core/pooling/TVN_PoolingSystem.h"
#include "core/utilities/TVN_Utils.h"
#include "damage/applying/applyDamage.h"
#include "grab_gravity/gravity/artificialObjectGravity.h"
#include "missions/markers/playerScreenObjectivesSystem.h"
#include "missions/markers/screenObjectivesSystem.h"
#include "weapons/firearms/firing/firearm/playerWeaponSystem.h"
#include "weapons/firearms/firing/internal/shotEffects.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"
#include "weapons/firearms/presentation/IKWeaponSystem.h"
#include "weapons/projectiles/projectileSystem.h"

// One shot: the gates, bursts, homing, the aim rays, spread, ray shots, thrown projectiles and the settings that each
// projectile is given.

namespace Torvane {

namespace {

/// Rays that meet the shooter's own collider look on from this far past it.
constexpr float selfHitSkip = 0.2f;

}

float playerWeaponSystem::getFireRate()
{
    const float multiplier = weaponsManager ? weaponsManager->fireRateMultiplierStat : 1;
    return weaponSettings.fireRate * multiplier;
}

void playerWeaponSystem::checkWeaponAbility(bool keyDown)
{
    shotEffects::checkAbilityButtons(weaponSettings, keyDown);
}

// Runs the held-button action directly, without the clip, reload and fire-rate gates that
// shootWeapon has.
void playerWeaponSystem::checkWeaponAbilityHoldButton()
{
    if (weaponSettings.weaponWithAbility && weaponSettings.useHoldButton) weaponSettings.holdButtonAction();
}

// The early returns come before anything that marks a shot, so a refused call leaves lastShoot and
// the clip as they were. shootAtKeyDown tells a press from a release; a weapon may fire on either,
// which triggerFires settles.
void playerWeaponSystem::shootWeapon(bool isThirdPersonView, bool shootAtKeyDown, bool fullbodyAwarenessActive)
{
    auto& settings = weaponSettings;
    if (!IKWeaponManager || !weaponsManager) {
        Log::warning("WARNING: the weapon {} is not linked to a character's weapons; it cannot fire", settings.Name);
        return;
    }
    if (!IKWeaponManager->weaponCanFire()) return;
    if (IKWeaponManager->moving || reloading || reloadingWithAnimationActive) return;

    // Stands ahead of the clip and fire-rate gates, so the ability buttons respond even with an
    // empty clip or during the wait after a shot.
    checkWeaponAbility(shootAtKeyDown);

    // An empty clip ends the call in every case, even when refillEmptyClip has just found
    // ammunition. The refill is tried on a press alone, and when no reserve is left.
    if (settings.clipSize < 1 && settings.weaponUsesAmmo) {
        if (shootAtKeyDown && settings.remainAmmo == 0 && !settings.infiniteAmmo) refillEmptyClip();
        return;
    }

    // The wait must be exceeded, not just reached: with lastShoot at 10 and a rate of 0.5, a call
    // at 10.5 is still refused.
    if (Time::now() <= lastShoot + getFireRate()) return;

    if (settings.shootAProjectile || settings.launchProjectile) weaponsManager->setVisibleToAIState(true);

    if (!shotEffects::triggerFires(*this, settings.isHommingProjectile, shootAtKeyDown)) return;

    if (weaponHasAnimation && settings.useFireAnimation && (animationForwardPlayed || animationBackPlayed)) return;

    // Placed after the gates so that a refused trigger call starts no burst.
    shotEffects::startBurst(*this, settings);

    if (weaponsManager->useCameraShakeOnShootEnabled) checkWeaponCameraShake();

    IKWeaponManager->startRecoil(isThirdPersonView);
    IKWeaponManager->setLastTimeMoved();

    shakeUpperBodyForShot();
    IKWeaponManager->setShotCameraNoise();
    checkWeaponShootNoise();
    playWeaponSoundEffect(true);
    enableMuzzleFlashLight();

    // The camera is looked up once and kept. Everything from here on, down to fireProjectile and
    // pushShooterBack, uses mainCameraTransform without testing it again, so a shot cannot go on
    // without it.
    if (!mainCameraTransform) mainCameraTransform = weaponsManager->getMainCameraTransform();
    if (!mainCameraTransform) {
        Log::warning("WARNING: the weapon {} has no camera to aim with", settings.Name);
        return;
    }
    const Vec3 aimOrigin = mainCameraTransform->position();
    createMuzzleFlash();

    const Vec3 cameraDirection = mainCameraTransform->forward();
    // The probe reaches a little beyond the aiming distance: 100 becomes 102, or 103 with
    // full-body awareness.
    const float crossingLength = currentRaycastDistance + 2 + (fullbodyAwarenessActive ? 1 : 0);
    // Must be settled before the muzzles fire: when true, fireProjectile skips the aiming of the
    // projectile and takes the ray path even for a weapon that normally shoots flying projectiles.
    // In plain third person the probe is not made and the result is false.
    weaponCrossingSurface = (!isThirdPersonView || fullbodyAwarenessActive) &&
                            shotEffects::muzzleCrossesSurface(settings, aimOrigin, cameraDirection, crossingLength,
                                                              currentLayerToCheck, hitCamera, hitWeapon);

    if (weaponHasAnimation && settings.useFireAnimation && weaponAnimation)
        shotEffects::playFireAnimation(*this, settings);
    if (!settings.createShellsOnReload) shellCreated = false;

    fireFromEachMuzzle(cameraDirection, fullbodyAwarenessActive);

    // fireFromEachMuzzle sets these timers for each muzzle it fires. Setting them here too gives
    // an ability weapon its waiting time even when it has no muzzle to fire from.
    if (settings.weaponWithAbility) {
        lastShoot = Time::now();
        destroyShellsTimer = 0;
        if (settings.useEventOnFireWeapon) settings.eventOnFireWeapon();
    }

    if (settings.applyForceAtShoot) pushShooterBack();

    // Comes after the muzzles have fired, because fireProjectile still reads
    // aimingHommingProjectile and locatedEnemies to hand out targets.
    shotEffects::endHomingAim(*this, settings.isHommingProjectile, shootAtKeyDown);

    if (useObjectDurability) checkDurabilityOnAttack();
}

// Asks the manager to restore the reserve from the inventory first. If that brings anything, it
// returns silently; otherwise it plays the sound for a shot that did not fire and, unless
// reloading is paused, may switch to another weapon.
void playerWeaponSystem::refillEmptyClip()
{
    weaponsManager->setWeaponRemainAmmoFromInventory(this);
    if (weaponSettings.remainAmmo != 0) return;
    playWeaponSoundEffect(false);
    if (!weaponsManager->pauseWeaponReloadActive && weaponsManager->changeToNextWeaponIfAmmoEmpty)
        weaponsManager->changeToNextWeaponWithAmmo();
}

// Dual wielding takes precedence: a dual weapon whose own shake is off does not fall back to the
// single-weapon shake.
void playerWeaponSystem::shakeUpperBodyForShot()
{
    const auto& settings = weaponSettings;
    if (usingDualWeapon) {
        if (settings.shakeUpperBodyShootingDualWeapons)
            weaponsManager->checkDualWeaponShakeUpperBodyRotationRoutine(
                settings.dualWeaponShakeAmount, settings.dualWeaponShakeSpeed, usingRightHandDualWeapon);
    } else if (settings.shakeUpperBodyWhileShooting) {
        weaponsManager->checkShakeUpperBodyRotationRoutine(settings.shakeAmount, settings.shakeSpeed);
    }
}

void playerWeaponSystem::fireFromEachMuzzle(Vec3 cameraDirection, bool fullbodyAwarenessActive)
{
    const auto& settings = weaponSettings;
    const Vec3 shooterNormal = weaponsManager->getCurrentNormal();
    // Both limits apply, so the smaller one wins: a count of 4 with 2 entries in the list fires 2
    // muzzles, and the index never leaves the list.
    for (int muzzle = 0; muzzle < projectilePositionCount && muzzle < settings.projectilePosition.size(); ++muzzle) {
        currentProjectilePosition = settings.projectilePosition[muzzle];
        if (!currentProjectilePosition) {
            Log::warning("WARNING: muzzle {} of the weapon {} is missing; it is skipped", muzzle, settings.Name);
            // A missing muzzle costs no ammunition and starts no waiting time, since the lines
            // after the inner loop are passed over.
            continue;
        }
        for (int shot = 0; shot < settings.projectilesPerShoot; ++shot) {
            fireProjectile(muzzle, cameraDirection, shooterNormal, fullbodyAwarenessActive);
        }
        // Ammunition is used per muzzle, not per projectile: 2 muzzles with 8 projectiles each
        // send out 16 projectiles but call useAmmo twice.
        useAmmo();
        lastShoot = Time::now();
        destroyShellsTimer = 0;
    }
}

// The setting is read in the camera's axes, so the push turns with the view. Relies on shootWeapon
// having found the camera.
void playerWeaponSystem::pushShooterBack()
{
    const auto& settings = weaponSettings;
    forceDirection = mainCameraTransform->right() * settings.forceDirection.x +
                     mainCameraTransform->up() * settings.forceDirection.y +
                     mainCameraTransform->forward() * (settings.forceDirection.z * settings.forceAmount);
    weaponsManager->externalForce(forceDirection);
}

// Handles a single projectile from currentProjectilePosition, which the caller must have set. The
// settings record and any target are given before the projectile is initialized or its ray is
// cast.
void playerWeaponSystem::fireProjectile(int muzzle, Vec3 cameraDirection, Vec3 shooterNormal, bool fullbodyAwareness)
{
    auto& settings = weaponSettings;
    // Cleared for each projectile, so that a surface found for the previous one does not count for
    // this one when the aiming step is skipped or misses.
    surfaceFound = false;

    if (!weaponProjectile) {
        Log::warning("WARNING: the weapon {} has no projectile to fire", settings.Name);
        return;
    }
    const Vec3 muzzlePosition = currentProjectilePosition->position();
    const Quat cameraRotation = mainCameraTransform->rotation();
    // Both ways start the object at the muzzle with the camera's rotation. That rotation stays as
    // the flight direction whenever aimFlyingProjectile does not run or finds no surface.
    newProjectileObject = projectilesPoolEnabled
                              ? TVN_PoolingSystem::Spawn(weaponProjectile, muzzlePosition, cameraRotation,
                                                         maxAmountOfPoolElementsOnWeapon)
                              : instantiate(weaponProjectile, muzzlePosition, cameraRotation);
    if (!newProjectileObject) return;

    currentProjectileSystem = newProjectileObject->getComponent<projectileSystem>();
    if (!currentProjectileSystem) {
        Log::warning("WARNING: the projectile {} of the weapon {} has no projectile component",
                     newProjectileObject->name(), settings.Name);
        // The object goes back the way it came: a pooled one to the pool, an instantiated one to
        // destruction.
        if (projectilesPoolEnabled) {
            TVN_PoolingSystem::Despawn(newProjectileObject);
        } else {
            destroy(newProjectileObject);
        }
        return;
    }
    // A pooled object may have flown before, so the reset precedes everything that is set on it
    // for this shot.
    currentProjectileSystem->checkToResetProjectile();
    if (projectileSpecialActionActive) {
        currentProjectileSystem->setProjectileSpecialActionActiveState(projectileSpecialActionValue);
    }

    auto projectileTransform = newProjectileObject->transform();
    if (!settings.launchProjectile && !weaponCrossingSurface && !settings.fireWeaponForward) {
        aimFlyingProjectile(projectileTransform, cameraDirection);
    }

    currentProjectileRigidbody = currentProjectileSystem->mainRigidbody;
    if (!currentProjectileRigidbody) currentProjectileRigidbody = newProjectileObject->getComponent<Rigidbody>();

    if (settings.launchProjectile) {
        // A kinematic body is not moved by forces, so the object stays at the muzzle while gravity
        // and the landing point are worked out. A missing body is still passed on to the launch.
        if (currentProjectileRigidbody) currentProjectileRigidbody->setKinematic(true);
        applyShooterGravity(shooterNormal);
        // Has to precede the launch, since getParableSpeed passes on the objectiveFound that this
        // call sets.
        if (settings.useParableSpeed) findParableLandingPoint(cameraDirection);
        launchCurrentProjectile(newProjectileObject, currentProjectileRigidbody, cameraDirection);
    } else {
        applyShooterGravity(shooterNormal);
    }

    // Stays zero when spread is off, which rayCastShot takes to mean a straight ray. Otherwise the
    // same angles turn both the projectile and the ray, so the two agree on the scatter.
    Vec3 spread;
    if (settings.useProjectileSpread) {
        spread = setProjectileSpread();
        // A multiplier of 2 doubles the angles. Zero or less does not remove the spread but leaves
        // it unscaled.
        if (weaponsManager->spreadMultiplierStat > 0) spread = spread * weaponsManager->spreadMultiplierStat;
        projectileTransform->rotate(spread);
    }
    if (settings.setProjectileMeshRotationToFireRotation) {
        currentProjectileSystem->projectileLocalRotation = currentProjectilePosition->localEulerAngles();
    }
    currentProjectileSystem->setProjectileInfo(setProjectileInfo());

    shotEffects::giveSeekerTarget(*this, muzzlePosition);
    // Targets are paired with muzzles by index, so all projectiles of one muzzle chase the same
    // target. With 3 muzzles and 2 locked targets, the third muzzle gets none from this list.
    if (aimingHommingProjectile && locatedEnemies.size() > muzzle) {
        currentProjectileSystem->setEnemy(locatedEnemies[muzzle]);
    }

    if (settings.useRayCastShoot || weaponCrossingSurface) {
        rayCastShot(cameraDirection, spread, fullbodyAwareness);
    } else {
        currentProjectileSystem->initializeProjectile();
    }
}

// The ray starts at the camera, not at the muzzle, and the projectile is then turned from the
// muzzle towards the point hit. That makes it arrive where the view is centred although it starts
// off to the side.
void playerWeaponSystem::aimFlyingProjectile(Ref<Transform> projectileTransform, Vec3 cameraDirection)
{
    const Vec3 origin = mainCameraTransform->position();
    if (!Physics::raycast(origin, cameraDirection, hit, currentRaycastDistance, currentLayerToCheck)) return;
    // A trigger volume has no solid surface to aim at, so the projectile keeps the camera's
    // rotation.
    if (hit.collider->isTrigger()) return;
    if (playerCollider && hit.collider == playerCollider) {
        // Looks on past the shooter's own collider: a self-hit 1.5 along the ray restarts it at
        // 1.7. Without this, a camera behind the shooter would turn the projectile back at them.
        if (!Physics::raycast(hit.point + cameraDirection * selfHitSkip, cameraDirection, hit, currentRaycastDistance,
                              currentLayerToCheck)) {
            return;
        }
    }
    projectileTransform->lookAt(hit.point);
    surfaceFound = true;
    surfaceFoundHit = hit;
}

void playerWeaponSystem::applyShooterGravity(Vec3 shooterNormal)
{
    if (!weaponSettings.checkGravitySystemOnProjectile) return;
    // A shooter standing upright in the world needs no special gravity. Comparing the squared
    // length with 1e-10 tolerates a difference of about 0.00001 from rounding.
    if ((shooterNormal - Vec3::up).lengthSquared() < 1e-10f) return;

    // A reused object may already carry the component from an earlier shot, so an existing one is
    // taken before another is added.
    auto gravity = newProjectileObject->getOrAddComponent<artificialObjectGravity>();
    gravity->setCurrentGravity(-shooterNormal);
    // Zero gravity takes precedence, so the circumnavigation values are not applied on top of it.
    if (weaponsManager->isPlayerOnZeroGravityMode()) {
        gravity->setZeroGravityActiveState(true);
    } else if (weaponSettings.checkCircumnavigationValuesOnProjectile) {
        TVN_Utils::setGravityValueOnObjectFromPlayerValues(gravity, playerControllerObject,
                                                           weaponSettings.gravityForceForCircumnavigationOnProjectile);
    }
}

// Leaves its result in aimedZone and objectiveFound. When the first ray misses, aimedZone keeps
// its old value and must not be used as a hit; objectiveFound tells the two cases apart.
void playerWeaponSystem::findParableLandingPoint(Vec3 cameraDirection)
{
    if (surfaceFound) {
        aimedZone = surfaceFoundHit.point;
        objectiveFound = true;
        return;
    }
    const Vec3 origin = mainCameraTransform->position();
    RaycastHit landing;
    if (!Physics::raycast(origin, cameraDirection, landing, currentRaycastDistance, currentLayerToCheck)) {
        objectiveFound = false;
        return;
    }
    if (playerCollider && landing.collider == playerCollider) {
        // A miss of the second ray leaves the last landing point as it was.
        if (!Physics::raycast(landing.point + cameraDirection * selfHitSkip, cameraDirection, landing,
                              currentRaycastDistance, currentLayerToCheck)) {
            return;
        }
    }
    aimedZone = landing.point;
    objectiveFound = true;
}

// First picks where the ray starts and points, then applies the spread, then hands the projectile
// the hit or lets it expire. Expects currentProjectileSystem to be set and to have its settings
// already.
void playerWeaponSystem::rayCastShot(Vec3 cameraDirection, Vec3 spread, bool fullbodyAwareness)
{
    auto& settings = weaponSettings;
    Vec3 origin = mainCameraTransform->position();
    Vec3 direction = cameraDirection;
    // A weapon that fires along its own forward normally casts from the muzzle. If the muzzle is
    // through a surface, that start would lie behind it, so the ray stays at the camera.
    if (settings.fireWeaponForward && !weaponCrossingSurface) {
        origin = currentProjectilePosition->position();
        direction = transform()->forward();
    }

    // The weapon held in the third-person pose, full-body awareness's first-person view included.
    if (settings.checkIfSurfacesCloseToWeapon && carryingWeaponInThirdPerson && !weaponsManager->usedByAI) {
        const Vec3 muzzlePosition = currentProjectilePosition->position();
        const Vec3 muzzleForward = currentProjectilePosition->forward();
        // The probe starts behind the muzzle, by 1 with full-body awareness and by 0.4 otherwise,
        // so that a surface the barrel has already entered is still in front of the ray.
        const Vec3 start = fullbodyAwareness ? muzzlePosition - muzzleForward : muzzlePosition - muzzleForward * 0.4f;
        RaycastHit close;
        // With something this close, a ray from the camera could strike a different place from the
        // one the weapon faces, so the shot follows the weapon's forward instead. This overrides
        // the start and direction chosen above.
        if (Physics::raycast(start, cameraDirection, close, settings.minDistanceToCheck, currentLayerToCheck)) {
            direction = transform()->forward();
            origin = fullbodyAwareness ? start : muzzlePosition;
        }
    }

    // Applied after the direction is final, so the scatter holds for the camera, forward and
    // close-surface cases alike.
    if (spread != Vec3::zero) direction = Quat::euler(spread) * direction;

    bool found = Physics::raycast(origin, direction, hit, currentRaycastDistance, currentLayerToCheck);
    if (found && playerCollider && hit.collider == playerCollider) {
        // Past the shooter a miss lets the projectile fly by itself.
        if (!Physics::raycast(hit.point + direction * selfHitSkip, direction, hit, currentRaycastDistance,
                              currentLayerToCheck)) {
            currentProjectileSystem->initializeProjectile();
            return;
        }
    }
    if (found) {
        if (settings.useFakeProjectileTrails) currentProjectileSystem->creatFakeProjectileTrail(hit.point);
        currentProjectileSystem->rayCastShoot(hit.collider, hit.point, direction);
        return;
    }

    // Nothing was in range. The trail still needs an end, so it is drawn to a point 50 along the
    // ray, slowed to 0.3 and set to vanish with time, before the projectile itself is destroyed.
    currentProjectileSystem->initializeProjectile();
    if (settings.useFakeProjectileTrails) {
        currentProjectileSystem->creatFakeProjectileTrail(origin + direction * 50);
        currentProjectileSystem->setFakeProjectileTrailSpeedMultiplier(0.3f);
        currentProjectileSystem->setDestroyTrailAfterTimeState(true);
    }
    currentProjectileSystem->destroyProjectile();
}

void playerWeaponSystem::launchCurrentProjectile(Ref<SceneObject> currentProjectile, Ref<Rigidbody> projectileRigidbody,
                                                 Vec3 cameraDirection)
{
    shotEffects::launch(*this, currentProjectile, projectileRigidbody, cameraDirection);
}

// When objectiveFound is false the target is no measured point, which is why the maximum-distance
// settings and the view direction are passed along as well.
Vec3 playerWeaponSystem::getParableSpeed(Vec3 origin, Vec3 target, Vec3 cameraDirection)
{
    return shotEffects::parableSpeed(origin, target, objectiveFound, weaponSettings.useMaxDistanceWhenNoSurfaceFound,
                                     weaponSettings.maxDistanceWhenNoSurfaceFound, cameraDirection, playerCameraObject);
}

// Picks the limit for the random angles from the current pose. If both carrying flags are set, the
// third-person amount replaces the first-person one; if neither is, the limit is 0.
Vec3 playerWeaponSystem::setProjectileSpread()
{
    const auto& settings = weaponSettings;
    float largest = 0;
    if (carryingWeaponInFirstPerson) {
        largest =
            aimingInFirstPerson ? settings.firstPersonSpreadAmountAiming : settings.firstPersonSpreadAmountNoAiming;
    }
    if (carryingWeaponInThirdPerson) {
        // Free fire counts as not aiming. Without a manager it is false, so the aiming amount
        // applies.
        const bool freeFire = weaponsManager && weaponsManager->isUsingFreeFireMode();
        largest = freeFire ? settings.thirdPersonSpreadAmountNoAiming : settings.thirdPersonSpreadAmountAiming;
    }
    return shotEffects::randomSpread(largest);
}

Ref<SceneObject> playerWeaponSystem::setSeekerProjectileInfo(Vec3 shootPosition)
{
    // The search may run before a camera has been stored, so it is fetched on first need and kept.
    if (!mainCamera && weaponsManager) mainCamera = weaponsManager->getMainCamera();
    return shotEffects::findSeekerTarget(*this, weaponSettings, shootPosition,
                                         weaponsManager ? weaponsManager->targetToDamageLayer : LayerMask{});
}

// Builds the record that describes this shot to the projectile, joining the weapon's settings, the
// manager's stats and layers, and the firearm's own remote events. It works without a manager, in
// which case damage is unmodified.
Shared<projectileInfo> playerWeaponSystem::setProjectileInfo()
{
    const auto& s = weaponSettings;
    auto info = shotRecords.next();
    auto& p = *info;

    shotEffects::copyCoreProjectileSettings(s, p);
    p.canDamageProjectileOwner = s.canDamageProjectileOwner;
    p.setProjectileMeshRotationToFireRotation = s.setProjectileMeshRotationToFireRotation;
    p.damageTypeID = s.damageTypeID;
    p.damageCanBeBlocked = s.damageCanBeBlocked;
    p.allowDamageForProjectileOwner = s.allowDamageForProjectileOwner;
    p.projectileCanBeDeflected = s.projectileCanBeDeflected;

    if (weaponsManager) {
        // The extra damage is added before multiplying, so it is scaled too: 10 with 5 extra and a
        // multiplier of 2 gives 30, not 25.
        p.projectileDamage =
            (s.projectileDamage + weaponsManager->extraDamageStat) * weaponsManager->damageMultiplierStat;
        p.targetToDamageLayer = weaponsManager->targetToDamageLayer;
        p.targetForScorchLayer = weaponsManager->targetForScorchLayer;
        p.useCustomIgnoreTags = weaponsManager->useCustomIgnoreTags;
        p.customTagsToIgnoreList = weaponsManager->customTagsToIgnoreList;
    } else {
        p.projectileDamage = s.projectileDamage;
    }
    shotEffects::copyFirearmShotSettings(*this, p);

    shotEffects::copySwitchedProjectileSettings(s, p);
    if (s.breakThroughObjects) {
        p.stopBreakThroughObjectsOnLayer = s.stopBreakThroughObjectsOnLayer;
        p.layerToStopBreahtThroughObjects = s.layerToStopBreahtThroughObjects;
    }
    // The remote events are the firearm's own, not its settings'.
    if (useRemoteEventOnObjectsFound) {
        p.useRemoteEventOnObjectsFound = true;
        p.remoteEventNameList = remoteEventNameList;
    }
    if (useRemoteEventOnObjectsFoundOnExplosion) {
        p.useRemoteEventOnObjectsFoundOnExplosion = true;
        p.remoteEventNameOnExplosion = remoteEventNameOnExplosion;
    }

    // The member and the caller share one record, so a change made through either is seen by both.
    newProjectileInfo = info;
    return info;
}

// The markers go first because the list holds the objects they are removed by. The list is emptied
// even without a manager.
void playerWeaponSystem::removeLocatedEnemiesIcons()
{
    if (weaponsManager) {
        // A target that died meanwhile took its marker with it.
        for (auto& enemy : locatedEnemies) {
            if (enemy) weaponsManager->removeLocatedEnemiesIcons(enemy);
        }
    }
    locatedEnemies.clear();
}

// Adds at most one target per call and stops at one per muzzle. The order of locking matters,
// since fireProjectile gives entry 0 to muzzle 0, entry 1 to muzzle 1 and so on.
void playerWeaponSystem::checkHommingLockOn()
{
    if (!aimingHommingProjectile || locatedEnemies.size() >= projectilePositionCount) return;
    if (!mainCameraTransform || !weaponsManager) return;

    if (!Physics::raycast(mainCameraTransform->position(), mainCameraTransform->forward(), hit, currentRaycastDistance,
                          weaponsManager->targetToDamageLayer)) {
        return;
    }
    // The ray may strike just one part of a target, so the owning character or vehicle is looked
    // up before the tag is compared. The shooter is excluded here.
    auto target = applyDamage::getCharacterOrVehicle(hit.collider->object());
    if (!target || target == playerControllerObject) return;
    if (!weaponSettings.tagToLocate.contains(Tag(target->tag()))) return;

    // The list stores the spot to shoot at, or the target itself if it has none. The duplicate
    // test must use this same object, or one target could fill several places.
    auto aimObject = applyDamage::getPlaceToShootObject(target);
    if (!aimObject) aimObject = target;
    if (locatedEnemies.contains(aimObject)) return;

    locatedEnemies.add(aimObject);
    shotEffects::markLockedTarget(*weaponsManager, aimObject, weaponSettings.locatedEnemyIconName);
}

// Meant to be called repeatedly while a burst runs. It makes the fire-rate and animation tests of
// shootWeapon beforehand, so that the count is not lowered for a shot those would refuse.
void playerWeaponSystem::checkBurstContinuation()
{
    if (!shootingBurst) return;
    if (Time::now() <= lastShoot + getFireRate()) return;
    const bool animationPlaying =
        weaponHasAnimation && weaponSettings.useFireAnimation && (animationForwardPlayed || animationBackPlayed);
    if (animationPlaying) return;

    const bool thirdPerson = !(weaponsManager && weaponsManager->isFirstPersonActive());
    // Lowered before the shot: a count of 2 becomes 1 and fires as a press, while a count of 1
    // becomes 0, fires as a release and ends the burst.
    currentBurstAmount--;
    if (currentBurstAmount > 0) {
        shootWeapon(thirdPerson, true, fullBodyAwarenessActive);
    } else {
        shootWeapon(thirdPerson, false, fullBodyAwarenessActive);
        // Cleared after the call, so shootWeapon still sees the burst as active during its last
        // shot.
        shootingBurst = false;
    }
}

}
