/*
 * Leads a triggered projectile through a timed sequence. activateProjectileAbility ends other
 * black holes and saves the settings it changes; onUpdate then takes this one through falling,
 * freezing, gathering, pulling, throwing out and ending, steps gated by flags and by the seconds
 * since lastTimeBlackHoleActive. elementsToAbsorve and rigidbodiesToAbsorve share one index and
 * must change together. captivesHeld tells whether gathered objects still wait for release, which
 * throwOutObjects and dropBlackHoleObjects perform by resuming their brains and giving gravity
 * back.
 */
#include "abilities/powers/projectiles/blackHoleProjectile.h"

#include "core/audio/AudioPlayer.h"
#include "core/objects/destroyGameObject.h"
#include "damage/applying/applyDamage.h"

namespace Torvane {

namespace {

constexpr float triggeredRadiusMultiplier = 5;
constexpr float throwOutUpwardModifier = 3;
constexpr float throwOutDamageMultiplier = 10;

// An empty list matches nothing, so a hole without tags to locate gathers nothing.
bool tagListed(const List<Tag>& tags, const std::string& tag)
{
    for (const auto& listed : tags)
        if (listed == tag) return true;
    return false;
}

/// Pauses or resumes a gathered character's brain and navigation; objects without them ignore it.
void pauseAI(Ref<SceneObject> captive, bool state)
{
    if (captive) captive->callByName("pauseAI", state);
}

}

void blackHoleProjectile::onCreate()
{
    projectileSystem::onCreate();
    // The public fields are later overwritten by the copies made at run time, so the templates are
    // kept apart for createParticles and for reuse.
    openingParticlesTemplate = openingBlackHoleParticles;
    closingParticlesTemplate = closingBlackHoleParticles;
}

// ---- Triggering ----

void blackHoleProjectile::activateProjectileAbility()
{
    abilityActivated = true;

    // One black hole at a time: the others let go of what they hold, and end.
    for (const auto& other : findAllInScene<blackHoleProjectile>()) {
        if (other == Ref<blackHoleProjectile>(this)) continue;
        // Releasing comes before destroying, since otherwise the other hole's captives would keep
        // their brains paused with nothing left to resume them.
        other->dropBlackHoleObjects();
        destroy(other->object());
    }

    const auto body = findRigidbody();
    // A negative originalColliderRadius means nothing is saved yet. Gravity is therefore read
    // before the radius is stored below and before the next line turns gravity on, or the changed
    // value would be kept as the original.
    if (body && originalColliderRadius < 0) originalUseGravity = body->useGravity();
    setUseGravityState(true);
    stopBullet = true;

    if (const auto sphere = getComponent<SphereCollider>()) {
        if (originalColliderRadius < 0) originalColliderRadius = sphere->radius();
        // A radius of 0.2 grows to 1.
        sphere->setRadius(sphere->radius() * triggeredRadiusMultiplier);
    }
    if (!mainTrailRenderer) mainTrailRenderer = getComponent<TrailRenderer>();
    if (mainTrailRenderer) {
        originalTrailStartWidth = mainTrailRenderer->startWidth;
        originalTrailTime = mainTrailRenderer->time;
        originalTrailEndWidth = mainTrailRenderer->endWidth;
        mainTrailRenderer->startWidth = 4;
        mainTrailRenderer->time = 2;
        mainTrailRenderer->endWidth = 3;
    }
}

void blackHoleProjectile::onTriggerEnter(Ref<Collider> other)
{
    if (!currentProjectileInfo || !canActivateEffect(other)) return;
    const auto& info = *currentProjectileInfo;
    if (info.impactSoundEffect && info.impactAudioElement) {
        // The settings are shared by the power's projectiles: the sound plays on this one's own source.
        info.impactAudioElement->audioSource = getComponent<AudioSource>();
        AudioPlayer::PlayOneShot(info.impactAudioElement, object());
    }
    projectileUsed = true;
    objectToDamage = other->object();

    // It sticks to what cannot move.
    if (!objectToDamage->getComponent<Rigidbody>() && stopBullet) setKinematicState(true);
}

// ---- Each frame ----

void blackHoleProjectile::onUpdate()
{
    // This test also covers pullObjects, throwOutObjects and hitOn, which dereference
    // currentProjectileInfo without a check of their own.
    if (!abilityActivated || !currentProjectileInfo) return;
    currentPosition = transform()->position();

    if (blackHoleActivated && Time::now() > lastTimeBlackHoleActive + timeToOpenBlackHoleAfterShoot) {
        if (!openingBlackHoleParticlesCreated) {
            openingBlackHoleParticles = createParticles(openingParticlesTemplate, timeToDestroyParticles);
            openingBlackHoleParticlesCreated = true;
        }
        // Gathering and pulling come before the throw-out in the same frame, so captives are
        // already listed even when both delays are equal, as the defaults of 0.5 s are.
        if (!objectsStored) gatherObjects();
        if (objectsStored && !blackHoleCloseActivated) pullObjects();
    }
    if (blackHoleActivated) updateParticlesAndThrowOut();
    // Comes last, so a hole that opens in this frame starts its timed steps in the next one.
    if (stopBullet) openWhenStopped();
}

void blackHoleProjectile::gatherObjects()
{
    const LayerMask layers = currentProjectileInfo ? currentProjectileInfo->targetToDamageLayer : LayerMask::all();

    // Ragdolls are thrown towards the hole first.
    Physics::overlapSphere(currentPosition, getObjectsRadius, colliders, layers);
    for (const auto& collider : colliders) {
        if (!collider) continue;
        const auto target = collider->object();
        if (!applyDamage::checkIfCharacterCanBePushedOnExplosions(target)) continue;
        applyDamage::pushRagdoll(target, (currentPosition - target->transform()->position()).normalized());
    }
    // Any collider found counts, even if none passes the tests below, and ends the gathering; an
    // empty answer leaves the flag unset and the next frame tries again.
    if (!colliders.empty()) objectsStored = true;

    elementsToAbsorve.clear();
    rigidbodiesToAbsorve.clear();
    // Asks again after the ragdoll pushes, so the candidates come from the colliders as they are
    // now. The list is reused and the first answer is lost.
    Physics::overlapSphere(currentPosition, getObjectsRadius, colliders, layers);
    for (const auto& collider : colliders) {
        if (!collider) continue;
        // Several colliders of one character lead to the same root, which the contains test below
        // admits once. The tag is checked on that root, not on the collider that was hit.
        auto candidate = applyDamage::getCharacterOrVehicle(collider->object());
        if (!candidate && applyDamage::canApplyForce(collider->object())) candidate = collider->object();
        if (!candidate || elementsToAbsorve.contains(candidate)) continue;
        if (!tagListed(tagToLocate, candidate->tag())) continue;

        const auto body = candidate->getComponent<Rigidbody>();
        // Forces do not move a kinematic body, so it has to be made dynamic before it can be
        // pulled.
        if (body) body->setKinematic(false);
        pauseAI(candidate, true);
        elementsToAbsorve.add(candidate);
        // Added even when there is no body, to keep both lists on the same index.
        rigidbodiesToAbsorve.add(body);
        captivesHeld = true;
    }
}

void blackHoleProjectile::pullObjects()
{
    const auto& info = *currentProjectileInfo;
    const Vec3 scale = transform()->localScale();
    for (int i = 0; i < rigidbodiesToAbsorve.size(); i++) {
        currentRigidbody = rigidbodiesToAbsorve[i];
        // A captive without a body is neither pulled nor hurt here; only the throw-out hits it.
        if (!currentRigidbody) continue;
        const Vec3 bodyPosition = currentRigidbody->position();

        if (Vec3::distance(currentPosition, bodyPosition) < minDistanceToStopAttraction) {
            currentRigidbody->setVelocity(Vec3::zero);
            // Without gravity the stopped body hovers instead of sinking away; throwOutObjects or
            // dropBlackHoleObjects turns gravity on again.
            currentRigidbody->setUseGravity(false);
        } else {
            blackHoleDirection = (currentPosition - bodyPosition).normalized();
            blackHoleScale =
                Vec3(blackHoleDirection.x * scale.x, blackHoleDirection.y * scale.y, blackHoleDirection.z * scale.z);
            // With a scale of 1 and a force of 150, a body of 80 kg gets 12000 towards the centre.
            // A larger local scale strengthens the pull along its axis.
            currentRigidbody->addForce(blackHoleScale * blackHoleAttractionForce * currentRigidbody->mass(),
                                       info.forceMode);
        }
        if (canDamage) applyDamage::checkHealth(hitOn(elementsToAbsorve[i], bodyPosition, info.projectileDamage, true));
    }

    // The next frame's pass hurts, once a rate has passed.
    canDamage = false;
    const float now = Time::now();
    // The flag lasts for one pass, so all bodies are hit together. With a rate of 0.5, a flag set
    // at 12.0 s hurts in the next pass, and the next flag comes after 12.5 s.
    if (now > lastTimeDamage + damageRate) {
        lastTimeDamage = now;
        canDamage = true;
    }
}

void blackHoleProjectile::updateParticlesAndThrowOut()
{
    const float sinceOpening = Time::now() - lastTimeBlackHoleActive;

    // With the default times the opening copy is shown again after 3.5 s, gives way to the closing
    // one after 4 s, and the projectile ends after 10 s.
    if (!closingBlackHoleParticlesCreated && sinceOpening > timeToActivateCloseParticles) {
        closingBlackHoleParticles = createParticles(closingParticlesTemplate, timeToDestroyParticles);
        closingBlackHoleParticlesCreated = true;
        if (openingBlackHoleParticles && openingBlackHoleParticles->activeSelf())
            openingBlackHoleParticles->setActive(false);
    }
    if (!openParticlesActivated && sinceOpening > timeToActivateOpenParticles && openingBlackHoleParticles) {
        openParticlesActivated = true;
        if (!openingBlackHoleParticles->activeSelf()) openingBlackHoleParticles->setActive(true);
    }
    if (!blackHoleCloseActivated && sinceOpening > timeToCloseBlackHole) throwOutObjects();

    if (sinceOpening > blackHoleDuration) {
        // Whatever is still held when the hole ends goes free.
        if (captivesHeld) dropBlackHoleObjects();
        destroy(object());
    }
}

void blackHoleProjectile::throwOutObjects()
{
    const auto& info = *currentProjectileInfo;
    for (int i = 0; i < elementsToAbsorve.size(); i++) {
        const auto captive = elementsToAbsorve[i];
        const auto body = rigidbodiesToAbsorve[i];
        Vec3 position = captive ? captive->transform()->position() : currentPosition;
        if (body) {
            body->setUseGravity(true);
            // Scaled by mass so that heavy and light bodies are thrown alike: an explosionForce of
            // 50 on 80 kg gives 4000.
            body->addExplosionForce(info.explosionForce * body->mass(), currentPosition, info.explosionRadius,
                                    throwOutUpwardModifier);
            position = body->position();
        }
        // Every captive is let go and hurt, with a body or without.
        pauseAI(captive, false);
        if (captive)
            applyDamage::checkHealth(hitOn(captive, position, info.projectileDamage * throwOutDamageMultiplier, false));
    }
    // Clearing this keeps the end of the hole from releasing and pushing the same captives a
    // second time, while the flag below stops the pulling.
    captivesHeld = false;
    blackHoleCloseActivated = true;
}

void blackHoleProjectile::openWhenStopped()
{
    const float now = Time::now();
    // Zero stands for a clock not yet started, so the wait begins at the first update after the
    // trigger. Started at 20.0 s with a timer of 1, the hole opens in the first frame past 21.0 s.
    if (lastTimeProjectileFired == 0) lastTimeProjectileFired = now;
    if (now <= lastTimeProjectileFired + stopBulletTimer) return;

    // Kinematic and without gravity, the projectile hangs where it is; clearing stopBullet then
    // keeps this step from running again and restarting the timeline.
    setKinematicState(true);
    setUseGravityState(false);
    stopBullet = false;
    lastTimeBlackHoleActive = now;
    blackHoleActivated = true;
}

// Builds the request for both kinds of hit: the repeated ones while pulling set overTime, the
// single one at the throw-out does not.
damageRequest blackHoleProjectile::hitOn(Ref<SceneObject> target, Vec3 position, float amount, bool overTime) const
{
    const auto& info = *currentProjectileInfo;
    return {
        .projectile = Ref<SceneObject>(object()),
        .objectToDamage = target,
        .damageAmount = amount,
        .direction = -transform()->forward(),
        .position = position,
        .projectileOwner = info.owner,
        .damageConstant = overTime,
        .searchClosestWeakSpot = false,
        .ignoreShield = info.ignoreShield,
        .ignoreDamageInScreen = false,
        .damageCanBeBlocked = info.damageCanBeBlocked,
        .canActivateReactionSystemTemporally = false,
        .damageReactionID = -1,
        .damageTypeID = info.damageTypeID,
    };
}

// ---- Letting go, particles and reuse ----

void blackHoleProjectile::dropBlackHoleObjects()
{
    // Reset or another hole may call this without projectile settings; the push is then zero, but
    // gravity and brains still come back.
    const float force = currentProjectileInfo ? currentProjectileInfo->explosionForce : 0;
    const float radius = currentProjectileInfo ? currentProjectileInfo->explosionRadius : 0;
    for (int i = 0; i < elementsToAbsorve.size(); i++) {
        if (const auto body = rigidbodiesToAbsorve[i]) {
            body->setUseGravity(true);
            body->addExplosionForce(force, transform()->position(), radius, throwOutUpwardModifier);
        }
        pauseAI(elementsToAbsorve[i], false);
    }
    // Let go, they are no longer pulled, even in the frame before this hole ends.
    elementsToAbsorve.clear();
    rigidbodiesToAbsorve.clear();
    captivesHeld = false;
    if (openingBlackHoleParticles) openingBlackHoleParticles->setActive(false);
}

Ref<SceneObject> blackHoleProjectile::createParticles(Ref<SceneObject> particlesTemplate, float timeToDestroy)
{
    if (!particlesTemplate) return {};
    const auto copy = instantiate(particlesTemplate, transform()->position(), transform()->rotation());
    // The copy carries its own timer, so nothing here has to destroy it.
    copy->addComponent<destroyGameObject>()->timer = timeToDestroy;
    return copy;
}

void blackHoleProjectile::resetProjectile()
{
    projectileSystem::resetProjectile();
    // Has to come before restoreOpeningSettings, which empties the lists needed to find and
    // release the captives.
    if (captivesHeld) dropBlackHoleObjects();
    restoreOpeningSettings();

    lastTimeDamage = 0;
    canDamage = false;
    abilityActivated = false;
    stopBullet = false;
    openingBlackHoleParticlesCreated = false;
    closingBlackHoleParticlesCreated = false;
    openParticlesActivated = false;
    objectsStored = false;
    blackHoleActivated = false;
    blackHoleCloseActivated = false;
    // Back to zero, which openWhenStopped reads as a clock to start afresh.
    lastTimeProjectileFired = 0;
    lastTimeBlackHoleActive = 0;
}

void blackHoleProjectile::restoreOpeningSettings()
{
    // The trigger grew the collider, widened the trail and turned gravity on: a reused projectile starts as it was.
    if (originalColliderRadius >= 0) {
        if (const auto sphere = getComponent<SphereCollider>()) sphere->setRadius(originalColliderRadius);
        if (mainTrailRenderer) {
            mainTrailRenderer->startWidth = originalTrailStartWidth;
            mainTrailRenderer->time = originalTrailTime;
            mainTrailRenderer->endWidth = originalTrailEndWidth;
        }
        setUseGravityState(originalUseGravity);
        // Marks the saved values as used, so the next trigger saves them anew and a second reset
        // does not apply them again.
        originalColliderRadius = -1;
    }
    elementsToAbsorve.clear();
    rigidbodiesToAbsorve.clear();
    colliders.clear();
    currentRigidbody = nullptr;
    // Drops the references to the last flight's copies and points the fields at the templates
    // again.
    openingBlackHoleParticles = openingParticlesTemplate;
    closingBlackHoleParticles = closingParticlesTemplate;
}

}
