#include "devices/collision/damageCharacterOnCollision.h"

#include "core/events/remoteEventSystem.h"
#include "damage/hub/applyDamage.h"

namespace Torvane {

namespace {

/// Metres within which a thrown body is pushed.
constexpr float throwRadius = 100;

}

void damageCharacterOnCollision::onCollisionEnter(const Collision& collision)
{
    if (!damageEnabled) return;
    const float speed = collision.relativeVelocity.length();
    if (useMinimumCollisionSpeed) {
        if (checkMinimumSpeedOnMainRigidbody) {
            if (!mainRigidbody) mainRigidbody = getComponent<Rigidbody>();
            if (mainRigidbody && mainRigidbody->velocity().length() < minimumSpeedOnMainRigidbody) return;
        }
        if (speed < minimumCollisionSpeed) return;
    }
    if (collision.contacts.empty()) return;

    currentContact = collision.contacts[0];
    collisionObject = collision.object();
    if (useRemoteEventOnObjectsFound)
        if (const auto remote = collisionObject->getComponent<remoteEventSystem>())
            for (const auto& name : remoteEventNameList) remote->callRemoteEvent(name);

    if (addForceToRigidbodies && applyDamage::canApplyForce(collisionObject) && collision.rigidbody)
        collision.rigidbody->addExplosionForce(forceAmountToRigidbodies, collisionObject->transform()->position(),
                                               throwRadius, 0, ForceMode::force);

    float amount = 0;
    if (killCharacterOnCollision) {
        amount = applyDamage::getCurrentHealthAmount(collisionObject);
    } else {
        if (pushCharacterOnCollision) {
            Vec3 direction = (currentContact.point - transform()->position()).normalized();
            if (extraForceOnCollision > 0) direction *= extraForceOnCollision;
            applyDamage::pushCharacter(collisionObject, direction);
        }
        if (!applyDamageWhenPushCharacter) return;
        amount = applyFixedDamageValue ? fixedDamageValue : speed * damageMultiplier;
    }

    applyDamage::checkHealth({.projectile = object(),
                              .objectToDamage = collisionObject,
                              .damageAmount = amount,
                              .direction = transform()->forward(),
                              .position = currentContact.point,
                              .projectileOwner = object(),
                              .damageConstant = false,
                              .searchClosestWeakSpot = true,
                              .ignoreShield = ignoreShield,
                              .ignoreDamageInScreen = false,
                              .damageCanBeBlocked = damageCanBeBlocked,
                              .canActivateReactionSystemTemporally = canActivateReactionSystemTemporally,
                              .damageReactionID = damageReactionID,
                              .damageTypeID = damageTypeID});
}

}
