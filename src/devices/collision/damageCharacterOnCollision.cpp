/*
 * A contact goes through the speed gates, then raises remote events, throws the other body, and
 * last pushes or damages the object it hit. The early steps do not depend on the damage settings,
 * so events and the throw also happen when no damage follows. The damage goes out as one request,
 * built from the first contact point.
 */
#include "devices/collision/damageCharacterOnCollision.h"

#include "core/events/remoteEventSystem.h"
#include "damage/applying/applyDamage.h"
#include "devices/collision/internal/contactDamage.h"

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
        // Both minimums must be met when both are checked: with an own minimum of 3, an own speed
        // of 2 ends here even if the contact's speed is 10. Without a rigidbody the own speed is
        // not tested.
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
        if (pushCharacterOnCollision)
            contactDamage::push(object(), collisionObject, currentContact.point, extraForceOnCollision);
        // The push above has already been given, so leaving here gives a push without damage.
        if (!applyDamageWhenPushCharacter) return;
        amount = applyFixedDamageValue ? fixedDamageValue : speed * damageMultiplier;
    }

    applyDamage::checkHealth(
        contactDamage::request(object(), collisionObject, amount, currentContact.point,
                               {.ignoreShield = ignoreShield,
                                .damageCanBeBlocked = damageCanBeBlocked,
                                .canActivateReactionSystemTemporally = canActivateReactionSystemTemporally,
                                .damageReactionID = damageReactionID,
                                .damageTypeID = damageTypeID}));
}

}
