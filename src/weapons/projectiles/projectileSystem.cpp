/*
 * Runs a projectile's life around its impacts: launch, flight, timing out and return to the pool.
 * A launch hands over a record, then starts either a moving body or a hit-scan shot placed at its
 * hit point. Triggers, the sweep between physics steps and the ray shot all feed `checkSurface`,
 * while the frame update steers homing rounds and counts the lifetime down. The frame, physics and
 * trigger callbacks do nothing without `currentProjectileInfo`. Removal destroys the object or
 * resets and parks it; a reset drops the handed-over record, so at launch it has to come before
 * `setProjectileInfo`.
 */
#include "weapons/projectiles/projectileSystem.h"

#include "core/events/remoteEventSystem.h"
#include "core/pooling/TVN_PoolingSystem.h"
#include "damage/applying/applyDamage.h"
#include "ui/map/mapObjectInformation.h"
#include "weapons/projectiles/aids/audioClipBip.h"
#include "weapons/projectiles/aids/fakeProjectileTrailSystem.h"
#include "weapons/projectiles/aids/projectileImpactSystem.h"

namespace Torvane {

namespace {

// Compared with squared lengths, so it stands for a length of 1e-5.
constexpr float nearlyZero = 1e-10f;

/// The angle between two directions, 0 when either is too short to have one.
float angleBetween(Vec3 from, Vec3 to)
{
    // One root of the multiplied squares gives the product of both lengths.
    const float lengths = Math::sqrt(from.lengthSquared() * to.lengthSquared());
    if (lengths < 1e-15f) return 0;
    // Rounding can push the quotient of two parallel directions just past 1, where acos has no
    // result; the clamp prevents that. Perpendicular directions give a dot product of 0 and so 90
    // degrees.
    return Math::acos(Math::clamp(Vec3::dot(from, to) / lengths, -1, 1)) * Math::radToDeg;
}

}

// ---- Looking up the template's parts ----

Ref<Rigidbody> projectileSystem::findRigidbody()
{
    if (!mainRigidbody) mainRigidbody = getComponent<Rigidbody>();
    return mainRigidbody;
}

// Prefers a collider on the projectile itself and only then searches the children, inactive ones
// included. The result is kept, so the search runs again only while nothing has been found.
Ref<Collider> projectileSystem::findCollider()
{
    if (!mainCollider) mainCollider = getComponent<Collider>();
    if (!mainCollider) mainCollider = getComponentInChildren<Collider>(Inactive::include);
    return mainCollider;
}

// Relies on the child order: child 0 is the flying mesh, child 1 the secondary one. References
// that are already set stay as they are.
void projectileSystem::findMeshes()
{
    const auto children = transform()->childCount();
    if (!bulletMesh && children > 0) bulletMesh = transform()->child(0)->object();
    if (children > 1) {
        if (!secondaryBulletMesh) secondaryBulletMesh = transform()->child(1)->object();
        // Inactive objects are included because `resetProjectile` switches the secondary mesh off.
        if (!secondaryBulletMeshCollider)
            secondaryBulletMeshCollider = secondaryBulletMesh->getComponentInChildren<MeshCollider>(Inactive::include);
    }
}

void projectileSystem::getProjectileComponents(bool markChanged)
{
    findRigidbody();
    findCollider();
    if (!mainTrailRenderer) mainTrailRenderer = getComponent<TrailRenderer>();
    findMeshes();
    if (!mainMapObjectInformation) mainMapObjectInformation = getComponent<mapObjectInformation>();
    if (!audioClipBipManager) audioClipBipManager = getComponentInChildren<audioClipBip>(Inactive::include);
    if (!mainProjectileImpactSystem)
        mainProjectileImpactSystem = getComponentInChildren<projectileImpactSystem>(Inactive::include);
    // Marking the component changed is the editor's business; here the look-ups are all there is.
    (void)markChanged;
}

void projectileSystem::setMeshVisible(bool visible)
{
    findMeshes();
    if (bulletMesh && bulletMesh->activeSelf() != visible) bulletMesh->setActive(visible);
}

// ---- Launch ----

void projectileSystem::onCreate()
{
    // A projectile with a record of its own gets that record back, unspoilt by its last flight, each time it is reset.
    if (useCustomValues && currentProjectileInfo)
        templateProjectileInfo = makeShared<projectileInfo>(*currentProjectileInfo);
}

// Called before the new record is handed over. A projectile that has not been through the pool
// still has its starting state, so only the captured flag is cleared; one that was parked gets a
// full reset.
void projectileSystem::checkToResetProjectile()
{
    if (!projectileRemovedPreviously) {
        projectileCaptured = false;
        return;
    }
    resetProjectile();
    projectileRemovedPreviously = false;
    if (!mainMapObjectInformation) mainMapObjectInformation = getComponent<mapObjectInformation>();
    // `destroyProjectile` took the map icon away, so a reused projectile needs a new one.
    if (mainMapObjectInformation) mainMapObjectInformation->createMapIconInfo();
}

void projectileSystem::setProjectileInfo(Shared<projectileInfo> info)
{
    // Returning here also leaves `lastTimeFired` untouched.
    if (useCustomValues) return;
    currentProjectileInfo = std::move(info);
    lastTimeFired = Time::now();
}

void projectileSystem::setEnemy(Ref<SceneObject> enemy)
{
    startRoutine(missileWaiting(enemy));
}

// Reads the waiting time when the routine begins, so the record should be in place by then;
// without one the wait is 0. The target is written only after the wait, and until then
// `updateHoming` flies straight on.
Routine projectileSystem::missileWaiting(Ref<SceneObject> enemy)
{
    co_await Wait::seconds(currentProjectileInfo ? currentProjectileInfo->waitTimeToSearchTarget : 0);
    if (!currentProjectileInfo) co_return;  // Reset for another shot while it waited.
    if (!enemy) co_return;

    currentProjectileInfo->target = enemy;
    const auto placeToShoot = applyDamage::getPlaceToShoot(enemy);
    // Aims at the enemy's own transform when it offers no special place to shoot at.
    currentTargetTransform = placeToShoot ? placeToShoot : enemy->transform();
}

// Starts the flight once per life and needs a record, which it reads without a check. A second
// call does nothing until `destroyProjectile` or `resetProjectile` clears the flag.
void projectileSystem::initializeProjectile()
{
    if (projectileInitialized) return;
    projectileInitialized = true;
    const auto& info = *currentProjectileInfo;
    const auto body = findRigidbody();

    if (transform()->childCount() > 0) {
        findMeshes();
        if (bulletMesh && info.setProjectileMeshRotationToFireRotation)
            bulletMesh->transform()->setLocalEulerAngles(projectileLocalRotation);
    }

    if (!mainTrailRenderer) mainTrailRenderer = getComponent<TrailRenderer>();
    if (mainTrailRenderer) mainTrailRenderer->setEnabled(true);

    if (body) {
        // Three cases: a thrown projectile gets only gravity here, a hit-scan one gets no velocity
        // at all, and any other flies along its forward axis. With a speed of 300 that velocity is
        // 300 m/s.
        if (info.launchProjectile) {
            body->setUseGravity(true);  // The shooter gives the launch velocity.
        } else if (!info.useRayCastShoot) {
            if (info.useGravityOnLaunch) body->setUseGravity(true);
            body->setVelocity(transform()->forward() * info.projectileSpeed);
        }
    }

    if (info.projectileParticles) {
        const auto particles = instantiate(info.projectileParticles, transform()->position(), transform()->rotation());
        particles->transform()->setParent(transform());
    }

    if (info.projectileWithAbility && !abilityFunctionNameAtStart.empty()) callByName(abilityFunctionNameAtStart);

    if (info.useRaycastCheckingOnRigidbody) {
        // Zero means "no earlier position yet", so the first physics step only records where the
        // body is and sweeps nothing.
        previousPosition = Vec3::zero;
        if (const auto collider = findCollider()) {
            const auto extents = collider->bounds().extents;
            // The smallest extent sets how far a step may go before it is swept. Extents of 0.05,
            // 0.05 and 0.2 give 0.05, kept squared as 0.0025 so that the step's length can be
            // compared without a root.
            minimumExtent = std::min({extents.x, extents.y, extents.z});
            sqrMinimumExtent = minimumExtent * minimumExtent;
        }
    }
}

// Resolves a shot whose hit is already known: the projectile is put at `position` first, and the
// impact follows at once or after a delay.
void projectileSystem::rayCastShoot(Ref<Collider> surface, Vec3 position, Vec3 forwardDirection)
{
    // Saved before the move, since `delayedRaycastShoot` measures the shot's distance from here to
    // the hit point.
    originalProjectilePosition = transform()->position();
    transform()->setPosition(position);
    findCollider();
    // Has to be set before `initializeProjectile`, which would otherwise give the body a flying
    // velocity.
    currentProjectileInfo->useRayCastShoot = true;
    initializeProjectile();
    transform()->setRotation(Quat::lookRotation(forwardDirection));

    if (!currentProjectileInfo->useRaycastShootDelay) {
        checkSurface(surface);
        return;
    }

    if (disableProjectileMeshOnImpact) setMeshVisible(false);
    // The projectile already stands at the hit point, so a trigger contact there could apply the
    // impact before the delay has run out.
    pauseCheckTriggerActive = true;
    restart(raycastShootDelayCoroutine, delayedRaycastShoot(surface));
}

Routine projectileSystem::delayedRaycastShoot(Ref<Collider> surface)
{
    // This reference is used only before the wait; the record may be replaced or released while
    // the routine sleeps.
    const auto& info = *currentProjectileInfo;
    float wait = info.raycastShootDelay;
    // The distance replaces the fixed delay: 100 m at a speed of 200 gives 0.5 s, and a longest
    // delay of 0.3 cuts that to 0.3 s. With a speed of 0 the infinite wait becomes the longest
    // delay, if there is one.
    if (info.getDelayWithDistance) {
        const float distance = Vec3::distance(transform()->position(), originalProjectilePosition);
        if (info.delayWithDistanceSpeed > 0)
            wait = distance / info.delayWithDistanceSpeed;
        else
            wait = distance > 0 ? Math::infinity : 0;
        if (info.maxDelayWithDistance > 0) wait = Math::clamp(wait, 0.f, info.maxDelayWithDistance);
        // A speed of 0 with no longest delay would never arrive: the impact comes at once.
        if (!Math::isFinite(wait)) wait = 0;
    }
    if (info.useFakeProjectileTrails && fakeProjectileTrail) fakeProjectileTrail->setSpeedMultiplier(wait);

    co_await Wait::seconds(wait);
    pauseCheckTriggerActive = false;
    checkSurface(surface);
    // The record is looked up afresh, as the impact may have cleared it.
    if (currentProjectileInfo && currentProjectileInfo->useFakeProjectileTrails && fakeProjectileTrail)
        fakeProjectileTrail->stopTrailMovement();
}

// ---- Changing the record in flight ----

void projectileSystem::setProjectileOnwer(Ref<SceneObject> owner)
{
    // Like the other setters here, this does nothing without a record, so it has to follow
    // `setProjectileInfo`.
    if (currentProjectileInfo) currentProjectileInfo->owner = owner;
}

void projectileSystem::setTargetToDamageLayer(LayerMask layer)
{
    if (currentProjectileInfo) currentProjectileInfo->targetToDamageLayer = layer;
}

void projectileSystem::setUseCustomIgnoreTags(bool state, const List<Tag>& tags)
{
    if (!currentProjectileInfo) return;
    currentProjectileInfo->useCustomIgnoreTags = state;
    currentProjectileInfo->customTagsToIgnoreList = tags;
}

void projectileSystem::setNewProjectileDamage(float damage)
{
    if (currentProjectileInfo) currentProjectileInfo->projectileDamage = damage;
}

void projectileSystem::setProjectileDamageMultiplier(float multiplier)
{
    // Multipliers add up over calls: 20 times 1.5 and then times 2 makes 60. A later
    // `setNewProjectileDamage` overwrites the result.
    if (currentProjectileInfo) currentProjectileInfo->projectileDamage *= multiplier;
}

// ---- Flight ----

void projectileSystem::onUpdate()
{
    if (!currentProjectileInfo) return;
    const auto& info = *currentProjectileInfo;

    const auto body = findRigidbody();
    // A kinematic body, such as one stopped by `disableBullet`, is no longer steered.
    if ((info.isHommingProjectile || info.isSeeker) && body && !body->isKinematic()) updateHoming();

    // A pooled projectile may have lost its record in this call, so `info` must not be touched
    // once it returns true.
    if (updateLifetime()) return;

    if (info.launchProjectile && body) {
        const auto velocity = body->velocity();
        // Small velocities are skipped, so the last real flight direction remains after the body
        // stops.
        if (velocity.lengthSquared() >= nearlyZero) velocityDirection = velocity;
    }

    if (projectileUsed && projectileAttachedToSurface && mainHealthManagement &&
        mainHealthManagement->checkIfDeadWithHealthManagement())
        parentDestroyed();
}

// Flies at constant speed along the forward axis and turns that axis towards the target a little
// each frame. Without a target it keeps its course.
void projectileSystem::updateHoming()
{
    constexpr float orbitBandLow = 80;
    constexpr float orbitBandHigh = 100;
    constexpr float orbitTimeToTurnFaster = 0.8f;

    const auto& info = *currentProjectileInfo;
    currentProjectilePosition = transform()->position();
    mainRigidbody->setVelocity(transform()->forward() * info.projectileSpeed);

    if (currentTargetTransform) {
        targetPosition = currentTargetTransform->position();
        currentTargetPosition = targetPosition + currentTargetTransform->up() * targetPositionOffset;

        // Uses the direction stored by the previous frame, as the new one is worked out further
        // down. An angle near 90 degrees to the up axis counts as circling.
        currentAngleWithTarget = angleBetween(transform()->up(), currentTargetDirection);
        if (currentAngleWithTarget > orbitBandLow && currentAngleWithTarget < orbitBandHigh)
            orbitingTargetTime += Time::delta();
        // The time in the band is summed up, not required to be unbroken. Each 0.8 s doubles the
        // turning speed, 10 to 20 to 40, so that the round can close a circle it would otherwise
        // keep flying.
        if (orbitingTargetTime > orbitTimeToTurnFaster) {
            orbitingTargetTime = 0;
            rotationSpeed *= 2;
        }

        // The nearer the target, the harder the turn: at 5 m with a turning speed of 10 the rate
        // is 0.2 + 10 = 10.2, which over a frame of 0.02 s blends about a fifth of the way.
        currentDistanceToTarget = Vec3::distance(targetPosition, currentProjectilePosition);
        // Right on the target there is no distance to divide by; turn as fast as a turn can be.
        currentRotationSpeed =
            currentDistanceToTarget > 0 ? 1 / currentDistanceToTarget + rotationSpeed : Math::infinity;

        currentTargetDirection = currentTargetPosition - currentProjectilePosition;
        currentRotation = Quat::lookRotation(currentTargetDirection);
        transform()->setRotation(
            Quat::lerp(transform()->rotation(), currentRotation, Time::delta() * currentRotationSpeed));
    }

    if (projectileCaptured && !info.target) findNewTargetWhenCaptured();
}

// Takes the nearest collider on the damage layer within the explosion radius, measured between
// transform positions and not surfaces. Finding none leaves the target empty, so `updateHoming`
// searches again next frame.
void projectileSystem::findNewTargetWhenCaptured()
{
    auto& info = *currentProjectileInfo;
    const auto colliders =
        Physics::overlapSphere(currentProjectilePosition, info.explosionRadius, info.targetToDamageLayer);

    float nearest = Math::infinity;
    for (const auto& collider : colliders) {
        currentDistance = Vec3::distance(collider->transform()->position(), currentProjectilePosition);
        if (currentDistance < nearest) {
            nearest = currentDistance;
            info.target = collider->object();
            currentTargetTransform = collider->transform();
        }
    }
}

/// Counts the lifetime down; true when the projectile has gone for this frame.
bool projectileSystem::updateLifetime()
{
    auto& info = *currentProjectileInfo;
    if (!info.useDisableTimer || projectilePaused || info.noImpactDisableTimer <= 0) return false;

    // Counts down in the record itself, which is one reason why two projectiles cannot share one.
    info.noImpactDisableTimer -= Time::delta();
    if (info.noImpactDisableTimer >= 0) return false;

    // After an impact the timer only decides when to remove the projectile. An unused explosive
    // goes off when its time runs out; anything else just disappears.
    if (projectileUsed) {
        destroyProjectile();
    } else if (info.isExplosive || info.isImplosive) {
        // Set before the blast so that the sweep no longer looks for hits.
        projectileUsed = true;
        checkExplodeProjectile();
    } else {
        destroyProjectile();
    }
    return true;
}

void projectileSystem::onPhysicsStep()
{
    if (currentProjectileInfo && currentProjectileInfo->useRaycastCheckingOnRigidbody) checkRaycastOnRigidbody();
}

// Casts a ray along the last step to find surfaces that the body jumped over. It does so when the
// step was longer than the smallest extent, or when the custom rate says a sweep is due.
void projectileSystem::checkRaycastOnRigidbody()
{
    if (projectilePaused || projectileUsed) return;
    const auto body = findRigidbody();
    if (!body) return;
    const auto& info = *currentProjectileInfo;

    if (previousPosition.lengthSquared() >= nearlyZero) {
        movementThisStep = body->position() - previousPosition;
        movementSqrMagnitude = movementThisStep.lengthSquared();

        // Both sides are squared: with a smallest extent of 0.05, a step of 2 m compares 4 with
        // 0.0025 and is swept.
        const bool longStep = movementSqrMagnitude > sqrMinimumExtent;
        const bool sweepDue = info.customRaycastCheckingRate > 0 &&
                              Time::now() > lastTimeRaycastCheckingActive + info.customRaycastCheckingRate;
        if (longStep || sweepDue) {
            movementMagnitude = Math::sqrt(movementSqrMagnitude);
            // The ray reaches a little past the body: a 2 m step with the default extra of 0.1
            // checks 2.1 m.
            if (Physics::raycast(previousPosition, movementThisStep, hit,
                                 movementMagnitude + info.customRaycastCheckingDistance, info.targetToDamageLayer))
                checkSurface(hit.collider);
            // Also set after a long step, so the custom rate counts from the last sweep of either
            // kind.
            lastTimeRaycastCheckingActive = Time::now();
        }
    }

    // The impact may have parked or reset the projectile.
    if (mainRigidbody) previousPosition = mainRigidbody->position();
}

void projectileSystem::onTriggerEnter(Ref<Collider> other)
{
    if (!currentProjectileInfo || pauseCheckTriggerActive) return;
    checkSurface(other);
}

// ---- End of life ----

void projectileSystem::checkCollisionDetectionMode()
{
    if (!setContinuousSpeculativeIngame || collisionDetectionChecked) return;
    collisionDetectionChecked = true;
    if (const auto body = findRigidbody())
        body->setCollisionDetectionMode(CollisionDetectionMode::continuousSpeculative);
}

void projectileSystem::disableBullet(float time)
{
    // Needs a record. It reuses the flight timer for the time after the impact, which
    // `updateLifetime` then counts down.
    auto& info = *currentProjectileInfo;
    const auto clip = info.impactAudioElement ? info.impactAudioElement->clip : nullptr;
    // Waits for the longer of the two: a 1.5 s clip with a time of 0.5 keeps the projectile for
    // 1.5 s, with a time of 2 for 2 s.
    info.noImpactDisableTimer = clip && time < clip->length() ? clip->length() : time;
    // The lifetime counts only while above 0: a time of 0 must still let it go, on the next frame.
    info.noImpactDisableTimer = std::max(info.noImpactDisableTimer, Math::epsilon);
    // A projectile that passes through objects keeps moving and stays visible; only its remaining
    // time has changed.
    if (info.breakThroughObjects) return;

    checkCollisionDetectionMode();
    if (const auto body = findRigidbody()) body->setKinematic(true);
    if (disableProjectileMeshOnImpact) setMeshVisible(false);
}

void projectileSystem::checkMapIcon()
{
    if (!mainMapObjectInformation) mainMapObjectInformation = getComponent<mapObjectInformation>();
    if (mainMapObjectInformation) mainMapObjectInformation->removeMapObject();
}

void projectileSystem::destroyProjectile()
{
    checkMapIcon();
    projectileInitialized = false;

    // Tested before the reset, which drops the record holding this setting. Without a record the
    // object is destroyed.
    if (!currentProjectileInfo || !currentProjectileInfo->projectilesPoolEnabled) {
        destroy(object());
        return;
    }

    constexpr float parkedBelow = -1000;
    constexpr float parkedAbove = 3000;
    TVN_PoolingSystem::Despawn(object());
    transform()->setPosition(Vec3::up * parkedBelow);
    resetProjectile();
    // Undoes the stop made by `disableBullet`, so that the next launch can give the body a
    // velocity.
    if (const auto body = findRigidbody()) body->setKinematic(false);
    transform()->setPosition(Vec3::up * parkedAbove);
    // Must come after `resetProjectile`, which clears this flag; `checkToResetProjectile` relies
    // on it at the next launch.
    projectileRemovedPreviously = true;
}

void projectileSystem::resetProjectile()
{
    findMeshes();
    if (bulletMesh && !bulletMesh->activeSelf() && disableProjectileMeshOnImpact) bulletMesh->setActive(true);
    if (secondaryBulletMesh && secondaryBulletMesh->activeSelf()) secondaryBulletMesh->setActive(false);

    projectileInitialized = false;
    // A copy, so that the next flight cannot alter the template's record. Other projectiles end up
    // with none, and letting go of theirs allows `projectileRecords` to hand it out again once
    // nobody else holds it.
    currentProjectileInfo = templateProjectileInfo ? makeShared<projectileInfo>(*templateProjectileInfo) : nullptr;
    objectToDamage = nullptr;
    ignoreProjectileWithAbilityState = false;
    explosionActivated = false;
    projectileCaptured = false;
    impactParticlesCreated = false;
    hit = {};
    projectileUsed = false;
    projectilePaused = false;
    // Takes back the doublings made while circling a target.
    rotationSpeed = 10;
    mainHealthManagement = nullptr;
    projectileAttachedToSurface = false;
    currentNumberOfImpacts = 0;
    objectsHit.clear();
    collidersHit.clear();
    orbitingTargetTime = 0;
    // Otherwise a pending hit-scan impact from the last shot would land during the next one.
    stopRoutine(raycastShootDelayCoroutine);
    loop = 0;
    collisionDetectionChecked = false;
    pauseCheckTriggerActive = false;
    projectileRemovedPreviously = false;
    currentTargetTransform = nullptr;
    // Keeps the first sweep of the next flight from starting at the old position.
    previousPosition = Vec3::zero;
    if (transform()->parent()) transform()->setParent(nullptr);
    if (!mainTrailRenderer) mainTrailRenderer = getComponent<TrailRenderer>();
    if (mainTrailRenderer) mainTrailRenderer->clear();
}

// With a secondary mesh collider the projectile can drop and lie on the ground; without one it is
// removed.
void projectileSystem::parentDestroyed()
{
    if (!secondaryBulletMeshCollider) {
        destroyProjectile();
        return;
    }
    // Detached first, so that it falls freely instead of following the body it was stuck in.
    transform()->setParent(nullptr);
    enableOrDisableProjectileCollider(true);
}

// ---- Fake trails and events ----

void projectileSystem::creatFakeProjectileTrail(Vec3 targetPosition)
{
    if (!fakeProjectileTrail) return;
    fakeProjectileTrail->resetFakeProjectileTrail();
    fakeProjectileTrail->transform()->setPosition(transform()->position());
    fakeProjectileTrail->instantiateFakeProjectileTrail(targetPosition);
    if (currentProjectileInfo && currentProjectileInfo->projectilesPoolEnabled)
        fakeProjectileTrail->changeDestroyForSetActiveFunction(true);
}

void projectileSystem::setDestroyTrailAfterTimeState(bool state)
{
    if (fakeProjectileTrail) fakeProjectileTrail->setDestroyTrailAfterTimeState(state);
}

void projectileSystem::setFakeProjectileTrailSpeedMultiplier(float multiplier)
{
    if (fakeProjectileTrail) fakeProjectileTrail->setSpeedMultiplier(multiplier);
}

void projectileSystem::checkEventOnProjectileFiredExternally()
{
    if (useEventOnProjectileFiredExternally) eventOnProjectileFiredExternally();
}

// Looks for the event system on the projectile's own object, not on what it hit.
void projectileSystem::checkRemoteEventOnProjectile(std::string remoteEventName)
{
    if (const auto events = getComponent<remoteEventSystem>()) events->callRemoteEvent(remoteEventName);
}

void projectileSystem::checkRemoteEventsOnProjectile(const List<std::string>& remoteEventNames)
{
    const auto events = getComponent<remoteEventSystem>();
    if (!events) return;
    for (const auto& name : remoteEventNames) events->callRemoteEvent(name);
}

// ---- The body ----

void projectileSystem::checkProjectilesParent()
{
    projectileAttachedToSurface = true;
    if (const auto parent = transform()->parent()) mainHealthManagement = parent->getComponent<healthManagement>();
}

void projectileSystem::setProjectileParent(Ref<Transform> parent)
{
    transform()->setParent(parent);
}

void projectileSystem::setKinematicState(bool state)
{
    if (const auto body = findRigidbody()) body->setKinematic(state);
}

void projectileSystem::setUseGravityState(bool state)
{
    if (const auto body = findRigidbody()) body->setUseGravity(state);
}

void projectileSystem::enableOrDisableSecondaryMeshCollider(bool state)
{
    if (secondaryBulletMeshCollider) secondaryBulletMeshCollider->setEnabled(state);
}

// True lets the projectile fall as a physical body: not kinematic, with gravity and the secondary
// collider on. False freezes it and turns both off.
void projectileSystem::enableOrDisableProjectileCollider(bool state)
{
    checkCollisionDetectionMode();
    if (const auto body = findRigidbody()) {
        body->setKinematic(!state);
        body->setUseGravity(state);
    }
    // Fills in the secondary mesh and its collider before they are used below.
    findMeshes();
    if (secondaryBulletMesh) enableOrDisableSecondaryMeshCollider(state);
}

}
