/*
 * Resolves a spear's hit: the spear sticks to what it struck and damages it, or kills it and
 * carries its ragdoll onward. checkObjectDetected makes the choice and, for a kill with a ragdoll,
 * hangs the body under the spear and starts carryRagdoll, which calls updateSystem once per
 * physics step. During the carry the spear moves by having its position set, at a speed taken from
 * previousVelocity. surfaceFound ends the carry, while carryingRagdoll stays set until
 * resetProjectile clears it.
 */
#include "weapons/projectiles/variants/spearProjectile.h"

#include "character/ragdoll/ragdollActivator.h"
#include "core/audio/AudioPlayer.h"
#include "damage/applying/applyDamage.h"

namespace Torvane {

void spearProjectile::checkObjectDetected(Ref<Collider> collider)
{
    if (!canActivateEffect(collider)) return;
    const auto& info = *currentProjectileInfo;
    if (info.impactAudioElement) {
        // The record is shared by the weapon's projectiles: the sound plays on this one's own source.
        info.impactAudioElement->audioSource = getComponent<AudioSource>();
        AudioPlayer::PlayOneShot(info.impactAudioElement, object(), 1);
    }

    projectileUsed = true;
    objectToDamage = collider->object();
    const auto body = findRigidbody();
    // Read before the body turns kinematic: updateSystem takes the carry speed from it, and a
    // spear that flies on with a dead body gets it back.
    if (body) previousVelocity = body->velocity();
    setKinematicState(true);
    // A hit during a carry ends here, so the newly struck object is neither damaged nor pushed.
    if (carryingRagdoll) return;

    // Attaching
    const auto owner = applyDamage::getCharacterOrVehicle(objectToDamage);
    if (objectToDamage->getComponent<Rigidbody>()) {
        currentRagdoll = owner ? owner->getComponentInChildren<ragdollActivator>(Inactive::include) : nullptr;
        if (currentRagdoll) {
            Ref<Transform> nearestPart;
            float nearest = Math::infinity;
            // Parts without a transform are skipped. If none has one, nearestPart stays null and a
            // dead body is not taken along here.
            for (const auto& part : currentRagdoll->getBodyPartsList()) {
                if (!part->transform) continue;
                const float distance = Vec3::distance(part->transform->position(), transform()->position());
                if (distance < nearest) {
                    nearest = distance;
                    nearestPart = part->transform;
                }
            }
            if (nearestPart && applyDamage::checkIfDead(owner)) {
                // Already a body: the spear flies on and takes it along.
                setKinematicState(false);
                if (body) body->setVelocity(previousVelocity);
                projectileUsed = false;
                currentRagdoll->setRagdollOnExternalParent(transform());
            }
        } else {
            transform()->setParent(owner ? owner->transform() : objectToDamage->transform());
        }
    } else if (owner) {
        transform()->setParent(owner->transform());
    }

    checkProjectilesParent();

    // Killing or damaging
    bool kills = info.killInOneShot;
    // The roll can only withhold a one-shot kill, never grant one; when it fails, the damage
    // branch runs instead.
    if (kills && useGeneralProbabilityToKillTargets) kills = Random::range(0, 101) <= generalProbabilityToKillTargets;

    const Vec3 forward = transform()->forward();
    if (kills) {
        applyDamage::killCharacter(object(), objectToDamage, -forward, transform()->position(), info.owner, false);
        if (currentRagdoll) {
            projectilePaused = true;
            // The spear leaves its own parent before the body's root becomes its child, so it
            // moves freely in the world and the body follows.
            transform()->setParent(nullptr);
            currentRagdollRootMotion = currentRagdoll->getRootMotion();
            if (currentRagdollRootMotion) {
                currentRagdollRootMotion->setParent(transform());
                if (const auto hips = currentRagdollRootMotion->getComponent<Rigidbody>()) hips->setKinematic(true);
            }
            currentRagdoll->setRagdollOnExternalParent(transform());
            projectileUsed = false;
            lastTimeSpearCarryingRagdoll = Time::now();
            // Set before the routine starts, because carryRagdoll tests it ahead of its first
            // wait.
            carryingRagdoll = true;
            startUpdateCoroutine();
        }
    } else {
        applyDamage::checkHealth({
            .projectile = object(),
            .objectToDamage = objectToDamage,
            .damageAmount = info.projectileDamage,
            .direction = -forward,
            .position = transform()->position(),
            .projectileOwner = info.owner,
            .damageConstant = false,
            .searchClosestWeakSpot = true,
            .ignoreShield = info.ignoreShield,
            .ignoreDamageInScreen = false,
            .damageCanBeBlocked = info.damageCanBeBlocked,
            .canActivateReactionSystemTemporally = info.canActivateReactionSystemTemporally,
            .damageReactionID = info.damageReactionID,
            .damageTypeID = info.damageTypeID,
        });
    }

    // Pushing
    Ref<Rigidbody> pushed;
    if (info.applyImpactForceToVehicles)
        pushed = applyDamage::applyForce(objectToDamage);
    else if (applyDamage::canApplyForce(objectToDamage))
        pushed = objectToDamage->getComponent<Rigidbody>();
    // Scaling by mass gives light and heavy bodies the same push under ForceMode::force: a
    // strength of 10 becomes 700 on a mass of 70 and 50 on a mass of 5, an acceleration of 10 for
    // both.
    if (pushed) pushed->addForce(forward * info.impactForceApplied * pushed->mass(), info.forceMode);
}

void spearProjectile::startUpdateCoroutine()
{
    restart(updateCoroutine, carryRagdoll());
}

void spearProjectile::stopUpdateCoroutine()
{
    stopRoutine(updateCoroutine);
}

Routine spearProjectile::carryRagdoll()
{
    while (carryingRagdoll && !surfaceFound) {
        co_await Wait::physicsStep();
        updateSystem();
    }
}

void spearProjectile::updateSystem()
{
    if (!carryingRagdoll || surfaceFound) return;
    const Vec3 forward = transform()->forward();
    const Vec3 root = currentRagdollRootMotion ? currentRagdollRootMotion->position() : transform()->position();
    RaycastHit wall;

    // Remembers the first far wall. The nearest hit counts, so a rigid body in front hides a wall
    // behind it for this step.
    if (!firstSurfaceDetected && Physics::linecast(root, root + forward * extraDistanceRaycast, wall, layer) &&
        !wall.rigidbody) {
        firstSurfaceDetected = true;
        surfacePoint = wall.point;
    }
    if (firstSurfaceDetected) {
        const float distance = Vec3::distance(root, surfacePoint);
        if (distance < rayDistance) surfaceFound = true;
        // With the default distances, a wall 4 units ahead lowers the multiplier from 3 to 1, and
        // the carry ends once the root is closer than 1 to the remembered point.
        if (distance < extraDistanceRaycast && carryingRagdollSpeedMultiplier > 1) carryingRagdollSpeedMultiplier = 1;
    }
    if (Physics::linecast(root, root + forward * rayDistance, wall, layer) && !wall.rigidbody) surfaceFound = true;

    // At a flight speed of 40, a multiplier of 3 and a step of 0.02 s, the spear moves 2.4 units.
    float step = previousVelocity.length() * carryingRagdollSpeedMultiplier * Time::delta();
    if (maxProjectileSpeedClamp != 0 && step > maxProjectileSpeedClamp) step = maxProjectileSpeedClamp;
    transform()->setPosition(transform()->position() + forward * step);

    // The delay counts from the moment the body was pinned: pinned at 20 s with a delay of 10, the
    // spear drops on the first step after 30 s.
    if (Time::now() > lastTimeSpearCarryingRagdoll + delayToDropSpearIfNotSurfaceFound) {
        surfaceFound = true;
        if (const auto body = findRigidbody()) {
            body->setKinematic(false);
            body->setUseGravity(true);
            body->addForce(forward * previousVelocity.length() * carryingRagdollSpeedMultiplier);
        }
    }
}

void spearProjectile::resetProjectile()
{
    projectileSystem::resetProjectile();
    stopUpdateCoroutine();
    surfaceFound = false;
    carryingRagdoll = false;
    firstSurfaceDetected = false;
    currentRagdoll = nullptr;
}

}
