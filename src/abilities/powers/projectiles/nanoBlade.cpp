/*
 * Resolves a blade's hit in one pass: it freezes the blade, parents it to what it struck, deals
 * the damage and then pushes the struck body. The hit is marked as used at the start and unmarked
 * again for a dead target, so the blade can go on with the speed it had on arrival. The settings
 * come from currentProjectileInfo, while damage, death checks and the choice of body to push go
 * through applyDamage.
 */
#include "abilities/powers/projectiles/nanoBlade.h"

#include "character/ragdoll/ragdollActivator.h"
#include "core/audio/AudioPlayer.h"
#include "damage/applying/applyDamage.h"

namespace Torvane {

void nanoBlade::checkObjectDetected(Ref<Collider> col)
{
    if (!canActivateEffect(col)) return;
    const auto& info = *currentProjectileInfo;
    if (info.impactSoundEffect && info.impactAudioElement) {
        // The settings are shared by the power's projectiles: the sound plays on this one's own source.
        info.impactAudioElement->audioSource = getComponent<AudioSource>();
        AudioPlayer::PlayOneShot(info.impactAudioElement, object());
    }
    projectileUsed = true;

    objectToDamage = col->object();
    // The velocity has to be read before the body turns kinematic, because the branch for dead
    // targets gives it back to let the blade fly on.
    const auto body = findRigidbody();
    const Vec3 velocity = body ? body->velocity() : Vec3::zero;
    setKinematicState(true);

    const auto targetBody = objectToDamage->getComponent<Rigidbody>();
    const auto root = applyDamage::getCharacterOrVehicle(objectToDamage);
    if (targetBody) {
        const auto ragdoll = objectToDamage->getComponent<ragdollActivator>();
        if (ragdoll) {
            // The bone nearest the blade holds it; the first one wins a tie.
            Ref<Transform> nearestPart;
            float nearest = Math::infinity;
            for (const auto& part : ragdoll->getBodyPartsList()) {
                if (!part->transform) continue;
                const float distance = Vec3::distance(part->transform->position(), transform()->position());
                if (distance < nearest) {
                    nearest = distance;
                    nearestPart = part->transform;
                }
            }
            if (nearestPart) transform()->setParent(nearestPart);
            // This check runs before the damage below, so a target killed by this very hit still
            // counts as alive here and keeps the blade.
            if (applyDamage::checkIfDead(objectToDamage)) {
                // Through the dead it flies on.
                setKinematicState(false);
                if (body) body->setVelocity(velocity);
                projectileUsed = false;
            }
        } else {
            transform()->setParent(root ? root->transform() : objectToDamage->transform());
        }
    } else if (root) {
        transform()->setParent(root->transform());
    }

    checkProjectilesParent();

    const Vec3 forward = transform()->forward();
    // A one-shot kill bypasses the damage amount, shield, blocking and reaction settings, which go
    // to checkHealth alone. Both calls get the direction opposite to the blade's flight.
    if (info.killInOneShot) {
        applyDamage::killCharacter(object(), objectToDamage, -forward, transform()->position(), info.owner, false);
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

    Ref<Rigidbody> pushed;
    if (info.applyImpactForceToVehicles)
        pushed = applyDamage::applyForce(objectToDamage);
    else if (targetBody && applyDamage::canApplyForce(objectToDamage))
        pushed = targetBody;
    // Multiplying by mass makes light and heavy bodies gain the same speed in a force mode that
    // divides by mass. With impactForceApplied at 5, a body of mass 2 gets 10 and one of mass 10
    // gets 50, which is 5 per unit of mass for both.
    if (pushed) pushed->addForce(forward * info.impactForceApplied * pushed->mass(), info.forceMode);
}

void nanoBlade::resetProjectile()
{
    projectileSystem::resetProjectile();
}

}
