/*
 * Turns a thrown object's contacts into damage and settles when the thrower's collider counts
 * again. A contact with something that can be hurt deals damage, pushes a vehicle, gives the
 * thrower's contacts back through activateCollision and may then send remote events. A contact
 * with anything else only starts a countdown, which onUpdate runs down to the same
 * activateCollision.
 */
#include "abilities/powers/launchedObjects.h"
#include "core/events/remoteEventSystem.h"
#include "core/utilities/TVN_Utils.h"
#include "damage/applying/applyDamage.h"

namespace Torvane {

namespace {

/// Seconds that an object which hit something that cannot be hurt goes on ignoring its thrower.
constexpr float harmlessHitDelay = 1;

}

void launchedObjects::onUpdate()
{
    // A timer at zero or below is idle: the thrower's contacts don't come back by time until
    // something sets it.
    if (!checkCollisionsEnabled || timer <= 0) return;

    timer -= Time::delta();
    if (timer < 0) activateCollision();
}

void launchedObjects::activateCollision()
{
    if (currentPlayerCollider) {
        if (const auto ownCollider = getComponent<Collider>())
            Physics::ignoreCollision(ownCollider, currentPlayerCollider, false);
    }
    if (removeComponentOnCollisionEnabled) destroy(Ref<launchedObjects>(this));
}

void launchedObjects::onCollisionEnter(const Collision& collision)
{
    if (!checkCollisionsEnabled || !collision.collider || collision.collider->isTrigger()) return;

    float damage = customDamageAmount;
    if (!useCustomDamageAmount) {
        const auto body = getComponent<Rigidbody>();
        damage = body ? body->velocity().length() : 0;
        // An object at rest, or one without a body, is measured by the relative speed instead, so
        // what runs into it can still be hurt.
        if (damage == 0) damage = collision.relativeVelocity.length();
    }

    const Ref<SceneObject> other = collision.object();
    if (!applyDamage::objectCanBeDamaged(other)) {
        // Each harmless contact starts the second afresh and leaves the component in place, so
        // after bouncing off a wall the object can still hurt someone.
        timer = harmlessHitDelay;
        return;
    }

    if (searchPlayerAsDamageAttacker && !currentPlayer) currentPlayer = TVN_Utils::findMainPlayerOnScene();

    const Vec3 position = transform()->position();
    if (damage > 0) {
        applyDamage::checkHealth({
            .projectile = object(),
            .objectToDamage = other,
            .damageAmount = damage,
            .direction = -transform()->forward(),
            .position = position,
            .projectileOwner = currentPlayer,
            .damageConstant = false,
            .searchClosestWeakSpot = true,
            .ignoreShield = ignoreShield,
            .ignoreDamageInScreen = false,
            .damageCanBeBlocked = damageCanBeBlocked,
            .canActivateReactionSystemTemporally = canActivateReactionSystemTemporally,
            .damageReactionID = damageReactionID,
            .damageTypeID = damageTypeID,
        });
    }

    if (applyDamage::isVehicle(other)) {
        if (const auto vehicleBody = applyDamage::applyForce(other)) {
            const Vec3 contact = collision.contacts.empty() ? position : collision.contacts[0].point;
            const Vec3 offset = contact - position;
            const Vec3 direction = offset.length() < 1e-5f ? Vec3::zero : offset.normalized();
            // An impulse of damage times mass changes the speed by the damage itself: 12 on a body
            // of mass 1000 is 12000, or 12 metres a second.
            vehicleBody->addForce(direction * (damage * vehicleBody->mass()), ForceMode::impulse);
        }
    }

    activateCollision();

    if (!useRemoteEventOnObjectsFound) return;
    if (const auto events = other ? other->getComponent<remoteEventSystem>() : nullptr) {
        for (const auto& name : remoteEventNameList) events->callRemoteEvent(name);
    }
}

}
