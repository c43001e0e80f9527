/*
 * Decides whether a collider counts as a hit and carries out what follows: damage, force,
 * explosion, sticking, decals, sound and events. checkSurface drives the pass: canActivateEffect
 * filters the contact, countImpact says whether the shot is spent and whether effects apply, and
 * the later steps work from objectToDamage and currentProjectileInfo. An armor can cut the pass
 * short by taking the shot, which returnBullet later releases under a new owner.
 * explosionActivated and impactParticlesCreated keep the blast and its particles from coming
 * twice.
 */
#include "core/events/remoteEventSystem.h"
#include "core/objects/checkCollisionType.h"
#include "core/pooling/TVN_PoolingSystem.h"
#include "core/utilities/TVN_Utils.h"
#include "damage/applying/applyDamage.h"
#include "damage/decals/decalManager.h"
#include "damage/health/externalDamageProperties.h"
#include "melee/slicing/sliceSystemUtils.h"
#include "ui/map/mapObjectInformation.h"
#include "weapons/projectiles/aids/audioClipBip.h"
#include "weapons/projectiles/aids/projectileImpactSystem.h"
#include "weapons/projectiles/armor/armorSurfaceSystem.h"
#include "weapons/projectiles/projectileSystem.h"

namespace Torvane {

namespace {

/// A thrown shot ignores what it touches this soon after leaving the hand.
constexpr float thrownShotGrace = 0.05f;

/// Impact passes in one life after which something is surely wrong.
constexpr int impactPassLimit = 100;

}

// ---- The hit filter ----

bool projectileSystem::canActivateEffect(Ref<Collider> collider)
{
    // projectilePaused is set while an armor holds the shot, so a captive projectile hits nothing
    // until returnBullet clears the flag.
    if (!collider || projectileUsed || projectilePaused || !currentProjectileInfo) return false;
    const auto& info = *currentProjectileInfo;
    const auto target = collider->object();

    if (!info.targetToDamageLayer.contains(target->layer())) return false;
    if (info.useCustomIgnoreTags && info.customTagsToIgnoreList.contains(target->tag())) return false;
    // returnBullet leaves projectileCaptured set, so for a returned shot this test no longer
    // spares the owner, who by then is the new one.
    if (target == info.owner && !info.allowDamageForProjectileOwner && !projectileCaptured) return false;
    // With lastTimeFired at 10 s, a contact at 10.04 s is dropped and one at 10.06 s counts. Ray
    // shots are exempt, since a ray can hit in the very moment of firing.
    if (info.launchProjectile && !info.useRayCastShoot && Time::now() < lastTimeFired + thrownShotGrace) return false;
    return true;
}

// ---- The impact pass ----

void projectileSystem::checkSurface(Ref<Collider> collider)
{
    if (!currentProjectileInfo) return;
    // Held for the rest of the pass: a reset in a listener must not pull the record away mid-way.
    const auto record = currentProjectileInfo;
    auto& info = *record;

    // Such a shot has no effects of its own here: the collider goes to the function named in
    // abilityFunctionName, and the pass ends before the hit filter is asked.
    if (info.projectileWithAbility && !ignoreProjectileWithAbilityState) {
        if (!abilityFunctionName.empty()) callByName(abilityFunctionName, collider);
        return;
    }

    if (!canActivateEffect(collider)) return;
    // Set after the filter, so that a rejected contact does not replace the object of the last
    // accepted hit, which a delayed explosion still reads for its scorch.
    objectToDamage = collider->object();

    // Capture by an armor
    if (info.projectileCanBeDeflected && objectToDamage->layer() == Layers::indexOf(armorSurfaceLayer)) {
        // While projectileCaptured is set, the shot cannot be caught a second time; its contact
        // with the armor layer ends here without damage or impact.
        if (projectileCaptured) return;
        if (const auto armor = objectToDamage->getComponent<armorSurfaceSystem>()) {
            // A switched-off armor takes neither the shot nor any damage from it, and the
            // projectile keeps its state for what it meets next. An object on this layer without
            // an armorSurfaceSystem is treated as an ordinary hit instead.
            if (!armor->isArmorEnabled()) return;
            if (mainTrailRenderer) mainTrailRenderer->setEnabled(false);
            // The shot hangs beside the armor under the same parent, so it follows the parent and
            // not the armor's own movement.
            transform()->setParent(objectToDamage->transform()->parent());
            checkCollisionDetectionMode();
            if (const auto body = findRigidbody()) body->setKinematic(true);
            // Both flags have to be set before addProjectile. Its contact event may throw the
            // stored shots at once, and returnBullet then clears projectilePaused; setting it
            // afterwards would leave a shot in flight that can hit nothing.
            projectilePaused = true;
            projectileCaptured = true;
            armor->addProjectile(this);
            return;
        }
    }

    bool hitCounted = false;
    countImpact(collider, hitCounted);

    if (projectileUsed) {
        // A shot that falls or waits for its explosion has to go on moving, so its body is left
        // alone and it gets the secondary mesh and collider. Other spent shots freeze where they
        // hit, except on an object with a Rigidbody, which could move away from under them.
        const bool keepsFalling = info.useGravityOnLaunch || info.useGraivtyOnImpact || info.useExplosionDelay;
        if (!keepsFalling && !objectToDamage->getComponent<Rigidbody>()) {
            checkCollisionDetectionMode();
            if (const auto body = findRigidbody()) body->setKinematic(true);
        }
        if (keepsFalling) {
            findMeshes();
            if (secondaryBulletMesh) secondaryBulletMesh->setActive(true);
            enableOrDisableSecondaryMeshCollider(true);
        }
    }

    if (const auto collisions = objectToDamage->getComponent<checkCollisionType>())
        collisions->checkTriggerWithGameObject(object(), true);

    if (hitCounted) applyDirectEffects(hitCounted);

    if (info.isExplosive || info.isImplosive) checkExplodeProjectile();

    // A zero vector gives lookRotation no direction, so without a known velocity the rotation is
    // kept.
    if (info.launchProjectile && velocityDirection.lengthSquared() > 0)
        transform()->setRotation(Quat::lookRotation(velocityDirection));

    if (info.adhereToSurface)
        attachProjectileToSurface();
    else if (info.useGraivtyOnImpact)
        setUseGravityState(true);

    // Explosive shots are left out because explodeProjectileFunction takes these steps itself.
    // Done here, disableBullet would get its timer at the contact, before a delayed explosion has
    // come.
    if (hitCounted && !info.isExplosive && !info.isImplosive) {
        setProjectileScorch();
        disableBullet(info.impactDisableTimer);
        checkMapIcon();
    }

    // A ray shot has no flight that would bring it to the next object, so the way ahead is
    // searched instead. This relies on countImpact having put the current collider into
    // collidersHit; otherwise the search could find the same one again.
    if (hitCounted && info.breakThroughObjects && !projectileUsed && info.useRayCastShoot) chainRaycastShoot();

    loop++;
    // Counting from zero, pass 100 still runs to its end, while pass 101 logs the warning and
    // skips the impact events and the slicing. Damage and other effects from earlier in that pass
    // stand. Contacts that returned early are not counted.
    if (loop > impactPassLimit) {
        Log::warning("WARNING: loop in projectile system, stopping{}", loop);
        return;
    }

    projectimeImpactState(objectToDamage);
    if (info.sliceObjectsDetected) sliceObjectDetected(collider);
}

// Gives two separate answers: projectileUsed says that the shot is spent, hitCounted that this
// contact deserves effects. Without breakThroughObjects the first hit sets both. With it and
// numberOfImpacts at 3, a shot through A, A again, B and C counts 1, 1, 2, 3: the second contact
// with A has no direct effects unless canDamageSameObjectMultipleTimes is on, and C ends the shot.
void projectileSystem::countImpact(Ref<Collider> collider, bool& hitCounted)
{
    auto& info = *currentProjectileInfo;
    if (!info.breakThroughObjects) {
        projectileUsed = true;
        hitCounted = true;
        return;
    }

    // Parts of one character or vehicle share a key, so passing through an arm and then the chest
    // is one impact. Anything else is its own key.
    auto key = applyDamage::getCharacterOrVehicle(objectToDamage);
    if (!key) key = objectToDamage;
    if (!objectsHit.contains(key) || info.canDamageSameObjectMultipleTimes) {
        objectsHit.add(key);
        currentNumberOfImpacts++;
        hitCounted = true;
    }
    // Filling the counter makes the test below end the shot at this object: with numberOfImpacts
    // at 5 and one impact so far, the count jumps from 1 to 5. infiniteNumberOfImpacts switches
    // that test off.
    if (info.stopBreakThroughObjectsOnLayer && info.layerToStopBreahtThroughObjects.contains(objectToDamage->layer()))
        currentNumberOfImpacts = info.numberOfImpacts;
    if (!collidersHit.contains(collider)) collidersHit.add(collider);
    if (!info.infiniteNumberOfImpacts && currentNumberOfImpacts >= info.numberOfImpacts) projectileUsed = true;

    // The collision may have turned or slowed the body, so the heading and speed on record are put
    // back while the count stands at one. The rotation comes first because the velocity is taken
    // from the new forward axis.
    if (currentNumberOfImpacts == 1 && !info.useRayCastShoot) {
        if (!info.ignoreNewRotationOnProjectileImpact && info.forwardDirection.lengthSquared() > 0)
            transform()->setRotation(Quat::lookRotation(info.forwardDirection));
        if (const auto body = findRigidbody(); body && !body->isKinematic())
            body->setVelocity(transform()->forward() * info.projectileSpeed);
    }
}

void projectileSystem::applyDirectEffects(bool hitCounted)
{
    const auto& info = *currentProjectileInfo;
    const Vec3 forward = transform()->forward();
    const Vec3 position = transform()->position();

    // A kill replaces the damage, damage over time, sedation and push of the other branch, while
    // the remote events and the impact force below still apply.
    if (info.killInOneShot) {
        // Points from the target back to the shot: with the target at z = 5 and the shot at z = 4,
        // the result is -1 along z.
        const Vec3 back =
            info.launchProjectile ? -(objectToDamage->transform()->position() - position).normalized() : -forward;
        applyDamage::killCharacter(object(), objectToDamage, back, position, info.owner, false);
    } else {
        // A shot without damage still goes to checkHealth when it has a damage type, so zero
        // damage with type 0 is passed on and zero damage with type -1 is not.
        if (info.projectileDamage > 0 || info.damageTypeID >= 0) {
            applyDamage::checkHealth({
                .projectile = object(),
                .objectToDamage = objectToDamage,
                .damageAmount = info.projectileDamage,
                .direction = -forward,
                .position = position,
                .projectileOwner = info.owner,
                .damageConstant = info.breakThroughObjects && info.canDamageSameObjectMultipleTimes,
                .searchClosestWeakSpot = true,
                .ignoreShield = info.ignoreShield,
                .ignoreDamageInScreen = false,
                .damageCanBeBlocked = info.damageCanBeBlocked,
                .canActivateReactionSystemTemporally = info.canActivateReactionSystemTemporally,
                .damageReactionID = info.damageReactionID,
                .damageTypeID = info.damageTypeID,
            });
        }
        if (info.damageTargetOverTime) {
            applyDamage::setDamageTargetOverTimeState(objectToDamage,
                                                      {
                                                          .damageOverTimeDelay = info.damageOverTimeDelay,
                                                          .damageOverTimeDuration = info.damageOverTimeDuration,
                                                          .damageOverTimeAmount = info.damageOverTimeAmount,
                                                          .damageOverTimeRate = info.damageOverTimeRate,
                                                          .damageOverTimeToDeath = info.damageOverTimeToDeath,
                                                          .damageTypeID = info.damageTypeID,
                                                      });
        }
        if (info.removeDamageOverTimeState) applyDamage::removeDamagetTargetOverTimeState(objectToDamage);
        if (info.sedateCharacters) {
            applyDamage::sedateCharacter(objectToDamage, {
                                                             .position = position,
                                                             .sedateDelay = info.sedateDelay,
                                                             .useWeakSpotToReduceDelay = info.useWeakSpotToReduceDelay,
                                                             .sedateUntilReceiveDamage = info.sedateUntilReceiveDamage,
                                                             .sedateDuration = info.sedateDuration,
                                                         });
        }
        // The push goes along the flight, whereas checkHealth is given the reversed direction.
        if (info.pushCharacter)
            applyDamage::pushAnyCharacter(objectToDamage, info.pushCharacterForce, info.pushCharacterRagdollForce,
                                          forward);
    }

    if (info.useRemoteEventOnObjectsFound) checkRemoteEvents(objectToDamage);
    applyImpactForce();
    if (const auto external = objectToDamage->getComponent<externalDamageProperties>())
        external->setDamageOwner(info.owner);
}

void projectileSystem::applyImpactForce()
{
    const auto& info = *currentProjectileInfo;
    Ref<Rigidbody> body;
    Vec3 force = transform()->forward() * info.impactForceApplied;

    // With vehicles included, applyForce supplies the body, which need not be on the object hit.
    // Otherwise canApplyForce has to agree and the Rigidbody must sit on that very object. If
    // neither way gives a body, no force is applied.
    if (info.applyImpactForceToVehicles) {
        body = applyDamage::applyForce(objectToDamage);
        if (applyDamage::isVehicle(objectToDamage)) force *= info.impactForceToVehiclesMultiplier;
    } else if (applyDamage::canApplyForce(objectToDamage)) {
        body = objectToDamage->getComponent<Rigidbody>();
    }
    if (!body) return;

    // A force of 10 on a mass of 2 with a multiplier of 3 becomes 60. Zero means that the mass is
    // left out, not that the force is cancelled.
    if (info.forceMassMultiplier != 0) force *= body->mass() * info.forceMassMultiplier;
    body->addForce(force, info.forceMode);
}

void projectileSystem::chainRaycastShoot()
{
    const auto& info = *currentProjectileInfo;
    const Vec3 origin = transform()->position();
    const Vec3 forward = transform()->forward();
    const auto hits = Physics::raycastAll(origin, forward, Math::infinity, info.targetToDamageLayer);

    // The hits are not taken to be in order of distance, so the nearest is searched for: with hits
    // at 9, 2 and 5 where the one at 2 is already in collidersHit, the one at 5 is chosen. The
    // pointer refers into hits and is valid just as long as that list.
    const RaycastHit* next = nullptr;
    float nearest = Math::infinity;
    for (const auto& candidate : hits) {
        if (collidersHit.contains(candidate.collider)) continue;
        if (candidate.collider->getComponent<CharacterJoint>()) continue;  // Ragdoll limbs.
        const float distance = Vec3::distance(origin, candidate.point);
        if (distance < nearest) {
            nearest = distance;
            next = &candidate;
        }
    }
    if (next) rayCastShoot(next->collider, next->point, forward);
}

void projectileSystem::sliceObjectDetected(Ref<Collider> collider)
{
    const auto& info = *currentProjectileInfo;
    // With a probability of 30, a roll of 30 still cuts and a roll of 31 does not.
    if (info.useGeneralProbabilitySliceObjects && info.generalProbabilitySliceObjects < Random::range(0, 101)) return;

    Vec3 slicePosition = transform()->position();
    // On a character with weak spots, the cut has to be close enough to one of the listed body
    // parts, or nothing is sliced. The cut then moves to the closest of them; if the search
    // reports noWeakSpotPosition, the projectile's own position is kept.
    if (info.useBodyPartsSliceList && objectToDamage && applyDamage::characterHasWeakSpotList(objectToDamage)) {
        if (!applyDamage::checkIfDamagePositionIsCloseEnoughToWeakSpotByName(
                objectToDamage, slicePosition, info.bodyPartsSliceList, info.maxDistanceToBodyPart))
            return;
        const Vec3 closest = applyDamage::getClosestWeakSpotPositionToPosition(
            objectToDamage, slicePosition, info.bodyPartsSliceList, true, info.maxDistanceToBodyPart);
        if (closest != healthManagement::noWeakSpotPosition) slicePosition = closest;
    }

    constexpr float minDelayBetweenCuts = 0.1f;
    constexpr float forceOnCutParts = 10;
    sliceSystemUtils::processObjectToSlice({
        .objectToSlice = objectToDamage,
        .objectCollider = collider,
        .slicePosition = slicePosition,
        .sliceRotation = transform()->rotation(),
        .minDelayToSliceSameObject = minDelayBetweenCuts,
        .sliceUpDirection = transform()->up(),
        .sliceRightDirection = transform()->right(),
        .sliceForwardDirection = transform()->forward(),
        .forceToApplyToCutPart = forceOnCutParts,
        .targetToDamageLayer = info.layerToSlice,
        .randomSliceDirection = info.randomSliceDirection,
        .showSliceGizmo = info.showSliceGizmo,
        .activateRigidbodiesOnNewObjects = info.activateRigidbodiesOnNewObjects,
    });
}

// ---- Explosion ----

void projectileSystem::checkExplodeProjectile()
{
    if (!currentProjectileInfo) return;
    if (!currentProjectileInfo->useExplosionDelay) {
        explodeProjectileFunction();
        return;
    }
    // A further pass during the wait, as a shot that breaks through objects can have, starts the
    // delay over instead of adding a second explosion.
    restart(explosionCoroutine, explodeAfterDelay());
}

Routine projectileSystem::explodeAfterDelay()
{
    const float delay = currentProjectileInfo->explosionDelay;
    // So that the lifetime cannot run out before the explosion comes.
    currentProjectileInfo->noImpactDisableTimer = delay + 0.1f;
    if (!audioClipBipManager) audioClipBipManager = getComponentInChildren<audioClipBip>(Inactive::include);
    if (audioClipBipManager) audioClipBipManager->increasePlayTime(delay);

    co_await Wait::seconds(delay);
    explodeProjectileFunction();
}

void projectileSystem::explodeProjectileFunction()
{
    // Checked again because this also runs after the delay, during which the record may have been
    // dropped.
    if (!currentProjectileInfo) return;
    const auto& info = *currentProjectileInfo;
    if (!info.isExplosive && !info.isImplosive) return;

    explodeProjectile();
    // explodeProjectile has already created the particles, so the call to creatImpactParticles in
    // here adds no second set.
    setProjectileScorch();
    checkMapIcon();
    disableBullet(info.impactDisableTimer);
}

void projectileSystem::explodeProjectile()
{
    if (explosionActivated) return;
    const auto& info = *currentProjectileInfo;
    creatImpactParticles();

    // The blast searches the same layers that let a direct hit through, and killInOneShot extends
    // to what lies within the radius. Without an owner, the projectile's own transform takes the
    // place of the owner's.
    applyDamage::setExplosion({
        .explosionPosition = transform()->position(),
        .explosionRadius = info.explosionRadius,
        .userLayerMask = true,
        .layerToSearch = info.targetToDamageLayer,
        .explosionOwner = info.owner,
        .canDamageProjectileOwner = info.canDamageProjectileOwner,
        .projectile = object(),
        .killObjectsInRadius = info.killInOneShot,
        .isExplosive = info.isExplosive,
        .isImplosive = info.isImplosive,
        .explosionDamage = info.explosionDamage,
        .pushCharacters = info.pushCharacters,
        .applyExplosionForceToVehicles = info.applyExplosionForceToVehicles,
        .explosionForceToVehiclesMultiplier = info.explosionForceToVehiclesMultiplier,
        .explosionForce = info.explosionForce,
        .forceMode = info.forceMode,
        .checkObjectsInsideExplosionOwner = false,
        .explosionOwnerTransform = info.owner ? info.owner->transform() : transform(),
        .ignoreShield = info.ignoreShield,
        .checkForRemoteEventsOnObject = info.useRemoteEventOnObjectsFoundOnExplosion,
        .remoteEventNameToActivate = info.remoteEventNameOnExplosion,
        .damageTypeID = info.damageTypeID,
        .damageTargetOverTime = info.damageTargetOverTime,
        .damageOverTimeDelay = info.damageOverTimeDelay,
        .damageOverTimeDuration = info.damageOverTimeDuration,
        .damageOverTimeAmount = info.damageOverTimeAmount,
        .damageOverTimeRate = info.damageOverTimeRate,
        .damageOverTimeToDeath = info.damageOverTimeToDeath,
        .removeDamageOverTimeState = info.removeDamageOverTimeState,
        .damageCanBeBlocked = info.damageCanBeBlocked,
    });

    explosionActivated = true;
    if (useEventOnExplosion) evenOnExplosion();
}

// ---- Sticking ----

void projectileSystem::attachProjectileToSurface()
{
    const auto& info = *currentProjectileInfo;
    const Vec3 position = transform()->position();
    const Vec3 forward = transform()->forward();
    const Vec3 up = transform()->up();

    constexpr float rayStartBehind = 0.7f;
    constexpr float probeRadius = 0.3f;
    constexpr float probeLength = 0.35f;

    // At contact the tip may already be inside the surface, and a ray that starts inside a
    // collider does not report it. Flying along z at z = 10, the ray starts at 9.3; with a
    // scorchRayCastDistance of 1 it reaches 10.3, so the distance has to exceed 0.7 to get past
    // the projectile's position.
    bool found = Physics::raycast(position - forward * rayStartBehind, forward, hit, info.scorchRayCastDistance,
                                  info.targetToDamageLayer);
    if (found) {
        findMeshes();
        if (secondaryBulletMesh) secondaryBulletMesh->setActive(true);
    } else {
        // When the ray misses, as on a grazing contact, a sphere is swept a short way ahead, then
        // down, then up. The first hit wins and is what the placement below uses.
        for (const Vec3 direction : {forward, -up, up}) {
            found = Physics::sphereCast(position, probeRadius, direction, hit, probeLength, info.targetToDamageLayer);
            if (found) break;
        }
    }
    if (!found) return;

    // Once placed, the projectile loses its collider, so that it does not touch things while it is
    // carried along by what it sticks to. If the placement is refused, the collider is switched on
    // and the parent is left as it was.
    if (decalManager::placeProjectileInSurface(transform()->rotation(), transform(), hit, objectToDamage,
                                               info.adhereToLimbs, info.ignoreSetProjectilePositionOnImpact)) {
        checkProjectilesParent();
        enableOrDisableProjectileCollider(false);
        if (useEventOnAdhereToSurface) eventOnAdhereToSurface(objectToDamage);
    } else {
        enableOrDisableProjectileCollider(true);
    }
}

// ---- Decals, particles and sound ----

void projectileSystem::setProjectileScorch()
{
    auto& info = *currentProjectileInfo;
    bool surfaceTookOver = false;
    if (objectToDamage) {
        surfaceTookOver = decalManager::setImpactDecal(decalManager::checkIfHasDecalImpact(objectToDamage), transform(),
                                                       objectToDamage, info.scorchRayCastDistance,
                                                       info.targetForScorchLayer, true, info.projectilesPoolEnabled);
    }

    // When the surface brings its own impact effect, the projectile's scorch and particles are
    // skipped. Its sound is skipped too, except for an explosion, which is heard in either case.
    if (surfaceTookOver) {
        if ((info.isExplosive || info.isImplosive) && info.impactAudioElement)
            createImpactSound(*info.impactAudioElement);
        return;
    }

    if (info.impactAudioElement) createImpactSound(*info.impactAudioElement);
    if (objectToDamage && info.scorch) {
        // Starting behind the projectile serves the same purpose as in attachProjectileToSurface,
        // here with a shorter step back.
        constexpr float scorchRayStartBehind = 0.4f;
        RaycastHit scorchHit;
        const Vec3 forward = transform()->forward();
        if (Physics::raycast(transform()->position() - forward * scorchRayStartBehind, forward, scorchHit,
                             info.scorchRayCastDistance, info.targetForScorchLayer))
            decalManager::setScorch(transform()->rotation(), info.scorch, scorchHit, objectToDamage,
                                    info.projectilesPoolEnabled);
    }
    creatImpactParticles();
}

void projectileSystem::creatImpactParticles()
{
    // Without particles set, the method leaves before impactParticlesCreated is touched.
    if (!currentProjectileInfo || !currentProjectileInfo->impactParticles || impactParticlesCreated) return;
    const auto& info = *currentProjectileInfo;
    if (info.projectilesPoolEnabled)
        TVN_PoolingSystem::Spawn(info.impactParticles, transform()->position(), transform()->rotation(),
                                 info.maxAmountOfPoolElementsOnWeapon);
    else
        instantiate(info.impactParticles, transform()->position(), transform()->rotation());
    impactParticlesCreated = true;
}

void projectileSystem::createImpactSound(AudioElement& impactSoundEffect)
{
    // Looked up once and then kept. Inactive children are included because the impact object may
    // be switched off until it is needed.
    if (!mainProjectileImpactSystem)
        mainProjectileImpactSystem = getComponentInChildren<projectileImpactSystem>(Inactive::include);
    if (!mainProjectileImpactSystem) return;
    // Without a clip of its own or of the impact object's source, the engine's audio has nothing to play: no copy is
    // taken, as a power's spark without an impact sound would otherwise take at every hit, from a pool of its own.
    if (impactSoundEffect.audioPlayMethod == AudioPlayMethod::EngineAudio && !impactSoundEffect.clip) {
        const auto source = mainProjectileImpactSystem->getComponent<AudioSource>();
        if (!source || !source->clip()) return;
    }

    auto sound = mainProjectileImpactSystem;
    // A pooled projectile is used again, so its own impact object cannot be left behind at the
    // hit. A spawned copy plays the sound instead and is told to go back to the pool afterwards.
    if (currentProjectileInfo && currentProjectileInfo->projectilesPoolEnabled) {
        constexpr int impactSoundPoolSize = 30;
        const auto copy = TVN_PoolingSystem::Spawn(mainProjectileImpactSystem->object(), transform()->position(),
                                                   transform()->rotation(), impactSoundPoolSize);
        sound = copy->getComponent<projectileImpactSystem>();
        if (!sound) return;
        sound->setSendObjectToPoolSystemToDisableState(true);
    }
    sound->activateImpactElements(transform()->position(), impactSoundEffect);
}

// ---- Events ----

void projectileSystem::checkRemoteEvents(Ref<SceneObject> objectToCheck)
{
    // Called without an object, the check falls back on the one hit last.
    if (!objectToCheck) objectToCheck = objectToDamage;
    if (!objectToCheck || !currentProjectileInfo) return;
    if (const auto events = objectToCheck->getComponent<remoteEventSystem>())
        for (const auto& name : currentProjectileInfo->remoteEventNameList) events->callRemoteEvent(name);
}

void projectileSystem::projectimeImpactState(Ref<SceneObject> objectDetected)
{
    if (!useEventOnImpact) return;
    // With the layer filter on, a missing object counts as no match, so neither of the two events
    // fires.
    if (useLayerMaskImpact && (!objectDetected || !layerMaskImpact.contains(objectDetected->layer()))) return;
    if (sendObjectDetectedOnImpactEvent && objectDetected) objectDetectedOnImpactEvent(objectDetected);
    eventOnImpact();
}

void projectileSystem::callEventOnImpact()
{
    projectimeImpactState(objectToDamage);
}

// ---- Sending a caught shot back ----

void projectileSystem::returnBullet(Vec3 position, Ref<SceneObject> newOwner, bool ignoreProjectileOwner)
{
    auto& info = *currentProjectileInfo;
    // The aim has to be settled before info.owner is replaced below, or the shot would turn on
    // whoever sends it back. It flies to position when there is no shooter or the shooter is to be
    // ignored, and otherwise to the shooter's place to shoot. If the shooter has no such place,
    // the projectile keeps its present rotation.
    if (!info.owner || ignoreProjectileOwner) {
        transform()->lookAt(position);
    } else if (const auto placeToShoot = applyDamage::getPlaceToShoot(info.owner)) {
        info.target = placeToShoot->object();
        currentTargetTransform = placeToShoot;
        transform()->lookAt(placeToShoot->position());
    }

    constexpr float returnSpeed = 15;
    info.owner = newOwner;
    // Kept in the record as well as given to the body, because countImpact reads projectileSpeed
    // when it restores the velocity.
    info.projectileSpeed = returnSpeed;
    if (!mainTrailRenderer) mainTrailRenderer = getComponent<TrailRenderer>();
    if (mainTrailRenderer) mainTrailRenderer->setEnabled(true);
    // From here on the shot travels as a body with a collider. With the ray flag left on,
    // checkSurface could go on to chainRaycastShoot after a hit.
    info.useRayCastShoot = false;
    if (const auto collider = findCollider()) collider->setEnabled(true);
    projectilePaused = false;
    transform()->setParent(nullptr);
    checkCollisionDetectionMode();
    if (const auto body = findRigidbody()) {
        // The capture made the body kinematic. That has to be undone before the velocity is set,
        // since a kinematic body is not moved by one.
        body->setKinematic(false);
        body->setVelocity(transform()->forward() * returnSpeed);
    }
}

}
