/*
 * Turns button input into shots of `currentPower`: the input methods go through `shootPower` to
 * `powerShoot`, which applies the rate, aim and energy gates and then calls `fireProjectile`, an
 * event or an ability action. Homing powers take another path, where a press raises
 * `homingProjectiles`, `searchHomingTargets` fills `locatedEnemies` and the release launches one
 * projectile per entry. The steps share member state: `lastShoot` paces presses, releases and
 * bursts alike, while `objectiveFound` and `aimedZone` must be set before a thrown projectile is
 * launched. A burst needs `continueBurst` called repeatedly until it clears `shootingBurst`.
 */
#include "abilities/powers/otherPowers.h"

#include "camera/rig/playerCamera.h"
#include "camera/shake/headBob.h"
#include "character/controller/playerController.h"
#include "character/ik/IKSystem.h"
#include "core/audio/AudioPlayer.h"
#include "core/pooling/TVN_PoolingSystem.h"
#include "core/utilities/TVN_Utils.h"
#include "damage/applying/applyDamage.h"
#include "grab_gravity/grab/grabObjects.h"
#include "grab_gravity/gravity/artificialObjectGravity.h"
#include "weapons/firearms/firing/internal/shotEffects.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"
#include "weapons/projectiles/projectileSystem.h"

// Firing the current power: the fire inputs, the fire step with its rate, cost and bursts, projectiles thrown, shot
// by ray or flying straight, the settings they carry, seekers, the homing lock-on and its volley, automatic fire at
// tagged targets, and the push, recoil, shake and flash of a shot.

namespace Torvane {

namespace {

/// Rays that meet the shooter's own collider look on from this far past it.
constexpr float selfHitSkip = 0.2f;

/// A thrown projectile with nothing to land on flies this fast along its forward.
constexpr float throwWithoutTargetSpeed = 100;

// The match is on the whole tag, and an empty list matches nothing.
bool tagListed(const List<Tag>& tags, const std::string& tag)
{
    for (const Tag& listed : tags) {
        if (listed == tag) return true;
    }
    return false;
}

}

// Without a camera this returns false and leaves `result` untouched, so callers must test the
// return value before reading the hit.
bool otherPowers::aimRay(RaycastHit& result) const
{
    if (!mainCameraTransform) return false;
    const Vec3 origin = mainCameraTransform->position();
    const Vec3 direction = mainCameraTransform->forward();
    if (!Physics::raycast(origin, direction, result, Math::infinity, layerToDamage)) return false;
    // The camera can sit behind the shooter, so the first hit may be the shooter. If that hit is
    // 1.5 units away, the second ray starts at 1.7 along the same line and overwrites `result`;
    // its success alone decides the return value.
    if (playerCollider && result.collider == playerCollider)
        return Physics::raycast(result.point + direction * selfHitSkip, direction, result, Math::infinity,
                                layerToDamage);
    return true;
}

// A missing controller manager does not block fire; only a present one can refuse because the
// player may not move.
bool otherPowers::canFireInput() const
{
    if (!canUsePowerInput() || playerIsDead) return false;
    return !playerControllerManager || playerControllerManager->canPlayerMove();
}

void otherPowers::inputHoldOrReleaseShootPower(bool holdingButton)
{
    if (!canFireInput()) return;
    if (holdingButton) {
        freeFireStart();
        // Single-shot and burst powers fire here, once per press. Plain automatic powers are left
        // to `inputHoldShootPower`, and the two conditions are exact opposites, so one power is
        // never fired by both paths.
        if (currentPower && (!currentPower->automatic || currentPower->useBurst)) shootPower(true);
        return;
    }
    shooting = false;
    // This has to run before the test of `homingProjectiles`, because `powerShoot(false)` clears
    // that flag when no target was locked.
    powerShoot(false);
    if (homingProjectiles) fireHomingProjectiles();
    freeFireRelease();
}

// Can be called for as long as the button is held: `powerShoot` drops the calls that come before
// the fire interval has passed.
void otherPowers::inputHoldShootPower()
{
    if (!canFireInput()) return;
    freeFireStart();
    if (currentPower && currentPower->automatic && !currentPower->useBurst) shootPower(true);
}

void otherPowers::shootPower(bool state)
{
    if (!state) {
        shooting = false;
        powerShoot(false);
        return;
    }
    // A running burst is driven by `continueBurst` alone, so a new press neither restarts nor
    // speeds it up.
    if (shootingBurst) return;
    // `shooting` only says that some energy is left. Whether it covers the cost of this power is
    // decided in `powerShoot`.
    shooting = shootsettings.powerAmount > 0;
    powerShoot(true);
    setLastTimeFired();
}

// `shootPower` calls this after each press it passes on, whether or not `powerShoot` let a shot
// out, so the time marks the last attempt rather than the last projectile.
void otherPowers::setLastTimeFired()
{
    lastTimeFired = Time::now();
    if (playerControllerManager) playerControllerManager->setLastTimeFiring();
}

// `shootAtKeyDown` is true for a press or a burst shot and false for a release. Both kinds pass
// the same gates, and the flag then decides which steps run.
void otherPowers::powerShoot(bool shootAtKeyDown)
{
    if (!currentPower) return;
    auto& power = *currentPower;
    const float now = Time::now();

    // 1. The fire rate.
    const float interval = power.useFireRate || power.automatic ? power.fireRate : minimumFireRate;
    // With a `fireRate` of 0.5 and `lastShoot` at 10.0, a call at 10.3 is dropped and one at 10.5
    // goes through.
    if (now < lastShoot + interval) return;
    // The clock restarts before the later gates are checked, so a call refused for not aiming or
    // for lack of energy also begins a new interval.
    lastShoot = now;

    // 2. Aimed, allowed and free to move.
    if (!(isAimingPower() || firstPersonActive) || !settings.shootEnabled || !canMove) return;

    // 3. Energy, a counted power, and hands free of a held object.
    const bool holdingObject =
        grabObjectsManager && grabObjectsManager->isGrabbedObject() && !grabObjectsManager->isCarryingMeleeWeapon();
    // The cost may use up the energy exactly: 10 left against a cost of 10 fires, 9 does not. A
    // carried melee weapon does not count as a held object.
    if (shootsettings.powerAmount >= power.amountPowerNeeded && amountPowersEnabled > 0 && !holdingObject) {
        // Comes before the returns below because ability powers may act on the release as well,
        // and a release of a power without homing gets no further than those returns.
        checkPowerAbility(shootAtKeyDown);

        // 5. The lock-on starts on the press and fires on the release.
        if (power.isHommingProjectile && shootAtKeyDown) {
            // Nothing is spent or launched yet. The flag tells `inputHoldOrReleaseShootPower` to
            // call `fireHomingProjectiles` when the button is let go.
            homingProjectiles = true;
            return;
        }
        // A release goes on only for a homing power with at least one locked target. With an empty
        // list the lock-on is cancelled too, so no volley follows.
        if (!shootAtKeyDown && (!power.isHommingProjectile || locatedEnemies.empty())) {
            homingProjectiles = false;
            return;
        }

        // The `shootingBurst` test keeps later shots of the same burst from refilling the counter,
        // which would make the burst endless. The shot being fired now is the first of
        // `burstAmount`.
        if (power.automatic && power.useBurst && !shootingBurst && power.burstAmount >= 1) {
            shootingBurst = true;
            currentBurstAmount = power.burstAmount;
        }

        AudioPlayer::PlayOneShot(power.shootAudioElement, object());
        usePowerBar(power.amountPowerNeeded);
        if (!usedByAI) checkPowerShake();

        // The event replaces the projectile and the hand recoil, but sound, energy cost and shake
        // have already been applied.
        if (power.useEventToCall) {
            power.eventToCall();
            return;
        }

        // Homing powers launch from `fireHomingProjectiles` and ability powers act through
        // `checkPowerAbility`, so neither gets a projectile here.
        if (!power.isHommingProjectile && !power.powerWithAbility) fireProjectile();
        activatePowerHandRecoil();
    }

    // 19. With an object in the hands the fire input uses it instead.
    if (holdingObject) grabObjectsManager->checkGrabbedObjectAction();
}

// The order matters: the instance is placed and aimed, launched if it is thrown, turned by the
// spread, reset and given its settings, and only then resolved by ray or started in flight.
// `powerShoot` has already checked that `currentPower` is set.
void otherPowers::fireProjectile()
{
    auto& power = *currentPower;
    createShootParticles();
    if (!power.projectile || !shootsettings.shootZone || !mainCameraTransform) {
        Log::warning("WARNING: the power {} of {} has no projectile, shoot zone or camera", power.Name,
                     object()->name());
        return;
    }

    const Vec3 zonePosition = shootsettings.shootZone->position();
    const Quat cameraRotation = mainCameraTransform->rotation();
    currentProjectile =
        projectilesPoolEnabled
            ? TVN_PoolingSystem::Spawn(power.projectile, zonePosition, cameraRotation, maxAmountOfPoolElementsOnWeapon)
            : instantiate(power.projectile, zonePosition, cameraRotation);
    if (!currentProjectile) return;
    const auto projectile = currentProjectile->getComponent<projectileSystem>();
    if (!projectile) {
        // An instance without the component cannot be given settings or started, so it goes back
        // the way it came: to the pool if pooled, destroyed otherwise.
        Log::warning("WARNING: the projectile {} of the power {} has no projectile component",
                     currentProjectile->name(), power.Name);
        if (projectilesPoolEnabled)
            TVN_PoolingSystem::Despawn(currentProjectile);
        else
            destroy(currentProjectile);
        return;
    }
    Vec3 direction = mainCameraTransform->forward();

    // 11. In first person a muzzle inside or behind something shoots by ray from the camera.
    bool obstructed = false;
    // Both rays must hit, and hit different colliders. If the camera sees a distant crate while
    // the muzzle ray meets a nearby wall, the shot counts as obstructed; if either ray hits
    // nothing, it does not.
    if (aimingInFirstPerson) {
        RaycastHit fromCamera;
        RaycastHit fromZone;
        if (Physics::raycast(mainCameraTransform->position(), direction, fromCamera, Math::infinity, layerToDamage) &&
            Physics::raycast(zonePosition, direction, fromZone, Math::infinity, layerToDamage) &&
            fromCamera.collider != fromZone.collider)
            obstructed = true;
    }

    RaycastHit aimed;
    const bool aimFound = aimRay(aimed);
    const auto projectileTransform = currentProjectile->transform();
    // The muzzle is offset from the camera, so the projectile is turned towards the point under
    // the aim. In the other cases it keeps the camera rotation it was spawned with.
    if (!power.launchProjectile && !obstructed && aimFound) projectileTransform->lookAt(aimed.point);

    if (power.launchProjectile) {
        auto body = projectile->mainRigidbody;
        if (!body) body = currentProjectile->getComponent<Rigidbody>();
        // Holds the body still while gravity and target are set up; `launchCurrentProjectile`
        // releases it again before it adds force.
        if (body) body->setKinematic(true);
        const Vec3 normal = playerControllerManager ? playerControllerManager->getCurrentNormal() : Vec3::up;
        // The squared length of 1e-10 is a tolerance of 0.00001 on the difference between the
        // normals. A shooter standing on a wall or ceiling gives the projectile gravity towards
        // that surface, and reusing an existing component avoids stacking a second one on a pooled
        // instance.
        if ((normal - Vec3::up).lengthSquared() >= 1e-10f)
            currentProjectile->getOrAddComponent<artificialObjectGravity>()->setCurrentGravity(-normal);
        if (power.useParableSpeed) {
            // `getParableSpeed` reads these members during the launch below. Without a hit
            // `aimedZone` keeps its older value, and `objectiveFound` being false is what marks it
            // as not found.
            objectiveFound = aimFound;
            if (aimFound) aimedZone = aimed.point;
        }
        if (body) launchCurrentProjectile(body, direction);
    }

    Vec3 spread = Vec3::zero;
    if (power.useProjectileSpread) {
        spread = setProjectileSpread();
        projectileTransform->rotate(spread);
    }
    // The reset comes before the new settings, so that a reused instance is not reset after it has
    // received them.
    projectile->checkToResetProjectile();
    projectile->setProjectileInfo(setPowerProjectileInfo(power));

    bool handledByRay = false;
    if (power.useRayCastShoot || obstructed) {
        // The ray starts at the camera and does not use the projectile's rotation, so the spread
        // has to be applied to its direction separately.
        if (spread != Vec3::zero) direction = Quat::euler(spread) * direction;
        RaycastHit shot;
        // The earlier aim result cannot be reused, since the spread may have changed the
        // direction. The shooter's own collider is skipped in the same way as in `aimRay`.
        bool found = Physics::raycast(mainCameraTransform->position(), direction, shot, Math::infinity, layerToDamage);
        if (found && playerCollider && shot.collider == playerCollider)
            found =
                Physics::raycast(shot.point + direction * selfHitSkip, direction, shot, Math::infinity, layerToDamage);
        if (found)
            projectile->rayCastShoot(shot.collider, shot.point, direction);
        else
            projectile->destroyProjectile();
        handledByRay = true;
    }

    if (power.isSeeker) {
        closestEnemy = setSeekerProjectileInfo();
        if (closestEnemy) projectile->setEnemy(closestEnemy);
    }

    // A ray shot has already been resolved by `rayCastShoot` or `destroyProjectile`, so starting
    // the flight as well would handle it twice.
    if (!handledByRay) projectile->initializeProjectile();
    if (power.applyForceAtShoot) {
        // The vector is read along the camera's axes, x right, y up and z forward. A
        // `forceDirection` of (0, 0, -1) with a `forceAmount` of 5 pushes the shooter back from
        // the view with 5.
        const Vec3 f = power.forceDirection;
        forceDirection = (mainCameraTransform->right() * f.x + mainCameraTransform->up() * f.y +
                          mainCameraTransform->forward() * f.z) *
                         power.forceAmount;
        if (playerControllerManager) playerControllerManager->externalForce(forceDirection);
    }
}

// With a `burstAmount` of 3, `powerShoot` fires the first shot and sets the counter to 3. The next
// calls bring it to 2 and 1 and fire each time, and at 0 the burst ends, giving three shots in
// all.
void otherPowers::continueBurst()
{
    // Waiting until strictly after the interval ensures that the rate check in `powerShoot` lets
    // the shot through. Otherwise the counter would drop without a shot.
    if (!currentPower || Time::now() <= lastShoot + currentPower->fireRate) return;
    currentBurstAmount--;
    if (currentBurstAmount <= 0) {
        powerShoot(false);
        shootingBurst = false;
    } else {
        powerShoot(true);
    }
}

void otherPowers::launchCurrentProjectile(Ref<Rigidbody> projectileRigidbody, Vec3 cameraDirection)
{
    if (!projectileRigidbody || !currentPower) return;
    // A kinematic body does not respond to forces, so this must come before every `addForce`
    // below.
    projectileRigidbody->setKinematic(false);
    if (currentPower->useParableSpeed) {
        const Vec3 velocity = getParableSpeed(currentProjectile->transform()->position(), aimedZone, cameraDirection);
        // `noParableTarget` is a marker and not a real velocity, so it is compared with a small
        // tolerance and replaced by a straight throw.
        if ((velocity - shotEffects::noParableTarget).lengthSquared() < 1e-10f)
            projectileRigidbody->addForce(currentProjectile->transform()->forward() * throwWithoutTargetSpeed,
                                          ForceMode::velocityChange);
        else
            projectileRigidbody->addForce(velocity, ForceMode::velocityChange);
        return;
    }
    const Ref<Transform> direction = currentPower->parableDirectionTransform;
    const Vec3 forward = direction ? direction->forward() : cameraDirection;
    // An impulse is divided by the body's mass, unlike the velocity changes above: a
    // `projectileSpeed` of 20 gives a body of mass 2 a speed of 10.
    projectileRigidbody->addForce(forward * currentPower->projectileSpeed, ForceMode::impulse);
}

Vec3 otherPowers::getParableSpeed(Vec3 origin, Vec3 target, Vec3 cameraDirection)
{
    if (!currentPower) return shotEffects::noParableTarget;
    return shotEffects::parableSpeed(origin, target, objectiveFound, currentPower->useMaxDistanceWhenNoSurfaceFound,
                                     currentPower->maxDistanceWhenNoSurfaceFound, cameraDirection, object());
}

Vec3 otherPowers::setProjectileSpread()
{
    return shotEffects::randomSpread(currentPower ? currentPower->spreadAmount : 0);
}

// Returns null when there is no current power or shoot zone, and the caller then leaves the
// projectile without an enemy. The camera is fetched on first need and kept in `mainCamera`.
Ref<SceneObject> otherPowers::setSeekerProjectileInfo()
{
    if (!mainCamera && playerCameraManager) mainCamera = playerCameraManager->getMainCamera();
    if (!currentPower || !shootsettings.shootZone) return nullptr;
    return applyDamage::setSeekerProjectileInfo({
        .shootPosition = shootsettings.shootZone->position(),
        .tagToLocate = currentPower->tagToLocate,
        .usingScreenSpaceCamera = usingScreenSpaceCamera,
        .targetOnScreenForSeeker = currentPower->targetOnScreenForSeeker,
        .mainCamera = mainCamera,
        .targetToDamageLayer = weaponsManager ? weaponsManager->targetToDamageLayer : LayerMask{},
        .attackerPosition = transform()->position(),
        .checkIfAttackerLocatedOnRaycast = true,
        .attackerCollider = playerCollider,
    });
}

// Fills a record from `shotRecords` with the power's own settings, then those of the shooter.
// Optional groups are copied only if the power switches them on, so a new optional setting needs
// its flag and its values copied together.
Shared<projectileInfo> otherPowers::setPowerProjectileInfo(const Powers& power)
{
    auto info = shotRecords.next();
    auto& p = *info;
    shotEffects::copyCoreProjectileSettings(power, p);
    p.projectileDamage = power.projectileDamage;
    p.canDamageProjectileOwner = power.canDamageProjectileOwner;
    p.impactDecalIndex = power.impactDecalIndex;
    p.damageTypeID = power.damageTypeID;
    p.damageCanBeBlocked = power.damageCanBeBlocked;
    p.projectileCanBeDeflected = power.projectileCanBeDeflected;

    p.owner = object();
    p.targetToDamageLayer = shootsettings.targetToDamageLayer;
    p.targetForScorchLayer = targetForScorchLayer;
    p.useCustomIgnoreTags = shootsettings.useCustomIgnoreTags;
    p.customTagsToIgnoreList = shootsettings.customTagsToIgnoreList;
    // This is the plain view direction; the random spread of a shot is not included.
    if (mainCameraTransform) p.forwardDirection = mainCameraTransform->forward();
    p.projectilesPoolEnabled = projectilesPoolEnabled;
    p.maxAmountOfPoolElementsOnWeapon = maxAmountOfPoolElementsOnWeapon;

    if (power.breakThroughObjects) shotEffects::copyBreakThroughSettings(power, p);
    if (power.damageTargetOverTime) shotEffects::copyDamageOverTimeSettings(power, p);
    if (power.sedateCharacters) shotEffects::copySedationSettings(power, p);
    if (power.pushCharacter) shotEffects::copyPushSettings(power, p);
    if (power.useRemoteEventOnObjectsFound) {
        p.useRemoteEventOnObjectsFound = true;
        p.remoteEventNameList = power.remoteEventNameList;
    }
    if (power.useRemoteEventOnObjectsFoundOnExplosion) {
        p.useRemoteEventOnObjectsFoundOnExplosion = true;
        p.remoteEventNameOnExplosion = power.remoteEventNameOnExplosion;
    }
    if (power.ignoreShield) shotEffects::copyShieldSettings(power, p);
    if (power.sliceObjectsDetected) {
        p.sliceObjectsDetected = true;
        p.layerToSlice = power.layerToSlice;
        p.useBodyPartsSliceList = power.useBodyPartsSliceList;
        p.bodyPartsSliceList = power.bodyPartsSliceList;
        p.maxDistanceToBodyPart = power.maxDistanceToBodyPart;
        p.randomSliceDirection = power.randomSliceDirection;
    }
    return info;
}

void otherPowers::createShootParticles()
{
    if (!currentPower || !currentPower->shootParticles || !shootsettings.shootZone) return;
    // The particles follow the view rather than the muzzle, whose own rotation serves only when
    // there is no camera.
    const Quat rotation =
        mainCameraTransform ? Quat::lookRotation(mainCameraTransform->forward()) : shootsettings.shootZone->rotation();
    const auto particles = shotEffects::spawn(currentPower->shootParticles, shootsettings.shootZone->position(),
                                              rotation, projectilesPoolEnabled, maxAmountOfPoolElementsOnWeapon);
    // Pooled particles must not be destroyed here, since the pool reuses them. Only freshly
    // created ones get a timed removal.
    if (particles && !projectilesPoolEnabled) destroy(particles, shotEffects::muzzleParticlesLifetime);
}

// A press runs the down action and a release the up action, each only if the power enables it, so
// a power may use either or both.
void otherPowers::checkPowerAbility(bool keyDown)
{
    if (!currentPower || !currentPower->powerWithAbility) return;
    if (keyDown) {
        if (currentPower->useDownButton) currentPower->downButtonAction();
    } else if (currentPower->useUpButton) {
        currentPower->upButtonAction();
    }
}

void otherPowers::checkPowerShake()
{
    if (!currentPower || !currentPower->useShake || !headBobManager) return;
    const auto& power = *currentPower;
    // With the same shake for both views, the third-person values serve first person too, so
    // `thirdPersonShakeInfo` must be set even for a power used only in first person.
    if (power.sameValueBothViews) {
        headBobManager->setShotShakeState(*power.thirdPersonShakeInfo);
    } else if (firstPersonActive) {
        if (power.useShakeInFirstPerson) headBobManager->setShotShakeState(*power.firstPersonShakeInfo);
    } else if (power.useShakeInThirdPerson) {
        headBobManager->setShotShakeState(*power.thirdPersonShakeInfo);
    }
}

void otherPowers::activatePowerHandRecoil()
{
    if (currentPower && currentPower->useRecoil && IKSystemManager)
        IKSystemManager->startRecoil(currentPower->recoilSpeed, currentPower->recoilAmount);
}

void otherPowers::enableMuzzleFlashLight()
{
    if (!currentPower || !currentPower->useMuzzleFlash) return;
    // An older flash still waiting would switch the light off too early. With a duration of 0.1
    // and shots at 0 and 0.06, the light would go out at 0.1 instead of 0.16.
    if (muzzleFlashCoroutine) stopRoutine(muzzleFlashCoroutine);
    muzzleFlashCoroutine = startRoutine(flashMuzzleLight());
}

Routine otherPowers::flashMuzzleLight()
{
    // Light and duration are copied before the wait, so a change of power in the meantime still
    // switches off the light that was switched on.
    const Ref<Light> light = currentPower->muzzleFlahsLight;
    const float duration = currentPower->muzzleFlahsDuration;
    if (light) light->object()->setActive(true);
    co_await Wait::seconds(duration);
    if (light) light->object()->setActive(false);
    co_await Wait::nextFrame();
}

// Performs a press and a release in one call without any button, holding `aimingInThirdPerson`
// true around both. It skips `canFireInput`, but the gates of `powerShoot` still apply.
void otherPowers::shootPowerExternally()
{
    aimingInThirdPerson = true;
    shootPower(true);
    shooting = false;
    powerShoot(false);
    aimingInThirdPerson = false;
}

// The selection is made first because the firing path reads only `currentPower`. The previous
// power is not restored here afterwards.
void otherPowers::shootPowerExternally(std::string_view powerName)
{
    setCurrentPowerByName(powerName);
    shootPowerExternally();
}

// The homing lock-on

void otherPowers::searchHomingTargets()
{
    // With a maximum of 3, the fourth search returns before casting a ray. The signed comparison
    // makes a maximum of zero or below lock nothing.
    if (!currentPower || static_cast<int>(locatedEnemies.size()) >= currentPower->homingProjectilesMaxAmount) return;
    RaycastHit aimed;
    if (!aimRay(aimed)) return;
    // The ray may hit any collider of a target, so the hit is traced to its character or vehicle
    // before the self and tag checks. Anything that is neither is ignored.
    const auto target = applyDamage::getCharacterOrVehicle(aimed.collider->object());
    if (!target || target == object()) return;
    if (!tagListed(currentPower->tagToLocate, target->tag())) return;
    const auto place = applyDamage::getPlaceToShootObject(target);
    // Entries are places to shoot at, not the characters themselves. Checking for duplicates by
    // place stops a target that stays under the aim from filling several slots.
    if (!place || locatedEnemies.contains(place)) return;
    locatedEnemies.add(place);
    TVN_Utils::addElementToPlayerScreenObjectivesManager(object(), place, currentPower->locatedEnemyIconName);
}

// Launches one projectile for each locked place. Sound, cost and recoil stand outside the loop, so
// four targets at a cost of 10 take 10 in this method, not 40.
void otherPowers::fireHomingProjectiles()
{
    if (currentPower && !locatedEnemies.empty() && shootsettings.shootZone && mainCameraTransform) {
        auto& power = *currentPower;
        createShootParticles();
        for (const auto& target : locatedEnemies) {
            if (!power.projectile) break;
            const auto instance =
                projectilesPoolEnabled
                    ? TVN_PoolingSystem::Spawn(power.projectile, shootsettings.shootZone->position(),
                                               mainCameraTransform->rotation(), maxAmountOfPoolElementsOnWeapon)
                    : instantiate(power.projectile, shootsettings.shootZone->position(),
                                  mainCameraTransform->rotation());
            if (!instance) continue;
            currentProjectile = instance;
            const auto projectile = instance->getComponent<projectileSystem>();
            if (!projectile) continue;
            projectile->checkToResetProjectile();
            projectile->setProjectileInfo(setPowerProjectileInfo(power));
            projectile->setEnemy(target);
            RaycastHit aimed;
            // A ray power with nothing under the aim falls back to a flying projectile, which
            // already has its enemy set.
            if (power.useRayCastShoot && aimRay(aimed))
                projectile->rayCastShoot(aimed.collider, aimed.point, mainCameraTransform->forward());
            else
                projectile->initializeProjectile();
        }
        // This also empties `locatedEnemies`, so it must wait until the loop over that list has
        // finished.
        removeLocatedEnemiesIcons();
        AudioPlayer::PlayOneShot(power.shootAudioElement, object());
        usePowerBar(power.amountPowerNeeded);
        activatePowerHandRecoil();
    }
    // Cleared even when nothing could be launched, so the next lock-on has to begin with a new
    // press.
    homingProjectiles = false;
}

void otherPowers::removeLocatedEnemiesIcons()
{
    for (const auto& target : locatedEnemies) {
        // An entry may have become null since it was locked, and it then has no object whose icon
        // could be removed.
        if (target) TVN_Utils::removeElementToPlayerScreenObjectivesManager(object(), target);
    }
    locatedEnemies.clear();
}

// Automatic fire at tagged targets

void otherPowers::checkAutoShootOnTag()
{
    if (!currentPower || !currentPower->autoShootOnTag || !mainCameraTransform) {
        resetAutoShootValues();
        return;
    }
    const auto& power = *currentPower;
    RaycastHit found;
    if (!Physics::raycast(mainCameraTransform->position(), mainCameraTransform->forward(), found,
                          power.maxDistanceToRaycast, power.layerToAutoShoot)) {
        resetAutoShootValues();
        return;
    }
    currentTargetDetectedOnAutoShootOnTag = found.collider->object();
    // The tag and layer checks run only when the object under the aim changes. While it stays the
    // same, the earlier decision stands.
    if (previousTargetDetectedOnAutoShootOnTag &&
        previousTargetDetectedOnAutoShootOnTag == currentTargetDetectedOnAutoShootOnTag)
        return;
    previousTargetDetectedOnAutoShootOnTag = currentTargetDetectedOnAutoShootOnTag;
    Ref<SceneObject> objectToCheck = applyDamage::getCharacterOrVehicle(currentTargetDetectedOnAutoShootOnTag);
    // Scenery and other objects that belong to no character or vehicle are judged by their own tag
    // and layer.
    if (!objectToCheck) objectToCheck = currentTargetDetectedOnAutoShootOnTag;
    const bool matches = tagListed(power.autoShootTagList, objectToCheck->tag()) ||
                         (power.shootAtLayerToo && power.layerToAutoShoot.contains(objectToCheck->layer()));
    if (matches)
        autoShootOnTagActive = true;
    else
        resetAutoShootValues();
}

void otherPowers::resetAutoShootValues()
{
    // Without this guard, each look at an unlisted object would send a release and interrupt fire
    // that the player started by hand.
    if (!autoShootOnTagActive) return;
    shooting = false;
    powerShoot(false);
    // Forgetting the last object lets the same target start automatic fire again when the aim
    // returns to it; otherwise it would count as unchanged and be skipped.
    previousTargetDetectedOnAutoShootOnTag = nullptr;
    currentTargetDetectedOnAutoShootOnTag = nullptr;
    autoShootOnTagActive = false;
}

}
