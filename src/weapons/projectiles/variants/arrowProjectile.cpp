/*
 * Steers an arrow in flight and settles what becomes of it when it hits. Each physics step can add
 * the drop and turn the nose, until a hit marks the projectile as used. The hit then freezes the
 * body, attaches the arrow to what it struck, and may let a matching surface entry bounce it or
 * swap it for a pickup. Enabling the component resets the flight state, so the same arrow can be
 * shot again.
 */
#include "weapons/projectiles/variants/arrowProjectile.h"

#include "character/playerComponentsManager.h"
#include "core/objects/spawnObject.h"
#include "damage/applying/applyDamage.h"
#include "melee/surfaces/meleeAttackSurfaceInfo.h"
#include "weapons/projectiles/aids/projectilesOnCharacterBodyManager.h"
#include "weapons/projectiles/projectileSystem.h"

namespace Torvane {

void arrowProjectile::onEnable()
{
    resetProjectile();
}

void arrowProjectile::resetProjectile()
{
    // Homing and seeking flights switch these forces off for good, so a reused arrow gets its drop
    // back only here. The surface list and its flag are left as they were.
    applyArrowForces = true;
    stopAdjustCoroutine();
    if (transform()->parent()) transform()->setParent(nullptr);
    currentArrowDownForce = 1;
}

void arrowProjectile::setArrowSurfaceTypeInfoList(const List<Shared<bowSystem::arrowSurfaceTypeInfo>>& list)
{
    // Handing over a list also turns the check on. Turning it off later keeps the entries.
    arrowSurfaceTypeInfoList = list;
    checkSurfaceTypeDetected = true;
}

void arrowProjectile::onPhysicsStep()
{
    // A hit may be reported before the first physics step, so both methods look the components up
    // for themselves.
    if (!mainProjectileSystem) mainProjectileSystem = getComponent<projectileSystem>();
    if (!mainProjectileSystem || mainProjectileSystem->projectileUsed) return;
    if (!mainRigidbody) mainRigidbody = getComponent<Rigidbody>();

    if (showDebugPrint) Log::info("searching");

    const auto& info = mainProjectileSystem->currentProjectileInfo;
    if (applyArrowForces && mainRigidbody) {
        if (info && (info->isHommingProjectile || info->isSeeker)) {
            applyArrowForces = false;
        } else {
            // The drop pulls toward the ground, and the nose turns toward it, however the arrow is pitched.
            const Vec3 up = Vec3::up;
            // Multiplying by the mass makes the drop the same for every arrow: at 5 m/s² and a
            // down force of 1, a body of 0.2 kg gets 1 N.
            if (!useGravityOnArrow && gravityForceDownAmount > 0)
                mainRigidbody->addForce(-up * currentArrowDownForce * gravityForceDownAmount * mainRigidbody->mass());

            if (rotateArrowWithGravity && gravityForceRotationSpeed > 0 && !mainRigidbody->isKinematic()) {
                // The extra amount lowers the nose below the true flight path: a level 20 m/s with
                // an extra 2 points about 6 degrees down.
                const Vec3 heading = mainRigidbody->velocity() - up * extraRotationAmount;
                // A zero vector has no direction to look along.
                if (heading.lengthSquared() > 0) {
                    targetRotation = Quat::lookRotation(heading);
                    transform()->setRotation(
                        Quat::lerp(transform()->rotation(), targetRotation,
                                   Time::delta() * gravityForceRotationSpeed * currentArrowDownForce));
                }
            }
        }
    }

    // An arrow stays in sight after it has hit.
    mainProjectileSystem->disableProjectileMeshOnImpact = false;
}

void arrowProjectile::checkObjectDetected(Ref<SceneObject> objectDetected)
{
    if (!objectDetected) return;
    if (!mainProjectileSystem) mainProjectileSystem = getComponent<projectileSystem>();
    if (!mainProjectileSystem) return;
    if (!mainRigidbody) mainRigidbody = getComponent<Rigidbody>();

    if (showDebugPrint) Log::info("detected {}", objectDetected->name());

    // Set first, since it ends the work of `onPhysicsStep`: no drop or turn may move an arrow that
    // has landed.
    mainProjectileSystem->projectileUsed = true;
    mainProjectileSystem->projectilePaused = true;
    if (mainRigidbody) mainRigidbody->setKinematic(true);

    bool attached = false;
    bool dead = false;
    if (applyDamage::objectCanBeDamaged(objectDetected)) {
        attached = applyDamage::attachObjectToSurfaceFound(objectDetected->transform(), transform(),
                                                           transform()->position(), true);
        dead = applyDamage::checkIfDead(objectDetected);
    }

    // This has to come before the surface check, because a bounce turns gravity and motion back
    // on.
    if (mainRigidbody) {
        mainRigidbody->setUseGravity(false);
        mainRigidbody->setKinematic(true);
    }

    // The fallback parent is for things that can move. On other surfaces, being kinematic is
    // enough to hold the arrow.
    if (!attached && !dead && (objectDetected->tag() == movingObjectsTag || objectDetected->getComponent<Rigidbody>()))
        applyDamage::checkParentToAssign(transform(), objectDetected->transform());

    mainProjectileSystem->checkProjectilesParent();
    if (useEventOnArrowImpact) eventOnArrowImpact();

    if (checkSurfaceTypeDetected)
        if (const auto surface = objectDetected->getComponent<meleeAttackSurfaceInfo>())
            for (const auto& entry : arrowSurfaceTypeInfoList)
                if (entry->Name == surface->surfaceName) {
                    // The first entry with the surface's name wins, and later duplicates are
                    // ignored.
                    bounceOnSurface(*entry);
                    break;
                }

    auto bodyManager = objectDetected->getComponent<projectilesOnCharacterBodyManager>();
    if (!bodyManager)
        if (const auto character = applyDamage::getCharacter(objectDetected))
            if (const auto components = character->getComponent<playerComponentsManager>())
                bodyManager = components->getProjectilesOnCharacterBodyManager();
    if (bodyManager) bodyManager->addProjectileToCharacterBody(object());

    // The routine works in local space. Without a parent that is world space, and the arrow would
    // slide off toward the world's origin.
    if (attached && transform()->parent()) {
        constexpr float sinkDepth = 0.15f;
        startAdjustCoroutine(transform()->parent()->forward() * -sinkDepth);
    }

    if (const auto& info = mainProjectileSystem->currentProjectileInfo) {
        info->isHommingProjectile = false;
        info->isSeeker = false;
    }
}

void arrowProjectile::bounceOnSurface(const bowSystem::arrowSurfaceTypeInfo& surface)
{
    if (!surface.isObstacle || !surface.arrowBounceOnSurface) return;

    if (surface.dropArrowPickupOnBounce) {
        object()->setActive(false);
        // The handlers run before the spawner is asked for its last object, so that a pickup they
        // make through it is the one pushed below.
        eventToDropArrowPickupOnBounce();
        if (!surface.addExtraForceOnBounce || !mainSpawnObject) return;
        const auto pickup = mainSpawnObject->getLastObjectSpawned();
        const auto body = pickup ? pickup->getComponent<Rigidbody>() : nullptr;
        if (!body) return;

        const float spin = Random::range(0, 2) == 0 ? -1.f : 1.f;
        body->addForce(-pickup->transform()->forward() * surface.extraForceOnBounce, ForceMode::impulse);
        body->addTorque(transform()->right() * spin * 10, ForceMode::impulse);
        body->addTorque(-transform()->up() * spin * 5, ForceMode::impulse);
        return;
    }

    if (mainRigidbody) {
        mainRigidbody->setUseGravity(true);
        mainRigidbody->setKinematic(false);
    }
    mainProjectileSystem->enableOrDisableSecondaryMeshCollider(true);
}

void arrowProjectile::startAdjustCoroutine(Vec3 targetPosition)
{
    // The kept handle lets `resetProjectile` stop a settling still under way, which would
    // otherwise go on moving a reused arrow.
    restart(adjustCoroutine, adjustToSurface(targetPosition));
}

Routine arrowProjectile::adjustToSurface(Vec3 targetPosition)
{
    constexpr float closeEnough = 0.01f;
    constexpr float longestAdjust = 3;
    float t = 0;
    float elapsed = 0;
    while (true) {
        // A speed of 0 jumps there; a negative one never moves, and gives up after the longest time.
        t = adjustToSurfaceSpeed != 0 ? t + Time::delta() / adjustToSurfaceSpeed : 1;
        elapsed += Time::delta();
        // The share grows while the start moves along, so the arrow speeds up and arrives early.
        // With a speed of 4 and frames of 0.1 s, it covers 0.025, 0.05, then 0.075 of what is
        // left.
        transform()->setLocalPosition(Vec3::lerp(transform()->localPosition(), targetPosition, Math::clamp01(t)));
        if (Vec3::distance(transform()->localPosition(), targetPosition) < closeEnough || elapsed > longestAdjust)
            break;
        co_await Wait::nextFrame();
    }
    if (showDebugPrint) Log::info("target reached {}", toText(targetPosition));
}

}
