/*
 * Each contact that passes the gates in `onCollisionEnter` is stored in `currentContact` and
 * `collisionObject`, then handled in a fixed order: remote events, the local event, damage to the
 * other object, damage to its own object. Both damage steps read the stored contact, so they may
 * run only after it is set. The speed of the contact is measured once and handed to both.
 */
#include "devices/collision/checkCollisionToApplyDamage.h"

#include "core/events/remoteEventSystem.h"
#include "damage/applying/applyDamage.h"
#include "devices/collision/internal/contactDamage.h"

namespace Torvane {

void checkCollisionToApplyDamage::onCollisionEnter(const Collision& collision)
{
    if (!damageEnabled) return;
    // The speed is relative, so an object at rest that is struck at 6 m/s also counts as a contact
    // of 6.
    const float speed = collision.relativeVelocity.length();
    if (useMinimumCollisionSpeed && speed < minimumCollisionSpeed) return;
    // `contacts[0]` is read below, so a collision without contact points ends here, before any
    // event or damage.
    if (collision.contacts.empty()) return;

    currentContact = collision.contacts[0];
    collisionObject = collision.object();

    if (useRemoteEventOnCollision)
        if (const auto remote = collisionObject->getComponent<remoteEventSystem>())
            for (const auto& name : remoteEventNameList) remote->callRemoteEvent(name);
    if (useEventOnCollision) eventOnCollision();

    if (killDetectedObject || applyDamageOnDetectedObject) damageDetectedObject(speed);
    damageItself(speed);
}

void checkCollisionToApplyDamage::damageDetectedObject(float speed)
{
    float amount = 0;
    // A kill takes precedence over the other settings: the amount is the target's current health,
    // with no push and no use of the speed.
    if (killDetectedObject) {
        amount = applyDamage::getCurrentHealthAmount(collisionObject);
    } else {
        if (pushCharacterDetected)
            contactDamage::push(object(), collisionObject, currentContact.point, extraForceOnObjectDetected);
        // A fixed value ignores the speed. Otherwise a contact at 8 m/s with a multiplier of 2.5
        // asks for 20 damage.
        amount = applyFixedDamageValueOnObjectDetected ? fixedDamageValueOnObjectDetected
                                                       : speed * damageMultiplierOnObjectDetected;
    }
    applyDamage::checkHealth(contactDamage::request(
        object(), collisionObject, amount, currentContact.point,
        {.ignoreShield = ignoreShieldOnObjectDetected,
         .damageCanBeBlocked = damageCanBeBlocked,
         .canActivateReactionSystemTemporally = canActivateReactionSystemTemporallyOnObjectDetected,
         .damageReactionID = damageReactionIDOnObjectDetected,
         .damageTypeID = damageTypeIDOnObjectDetected}));
}

void checkCollisionToApplyDamage::damageItself(float speed)
{
    // The flag is raised only once a component is found, so while there is none the search is
    // repeated at each contact.
    if (!mainHealthManagementLocated) {
        if (!mainHealthManagement) mainHealthManagement = getComponent<healthManagement>();
        mainHealthManagementLocated = static_cast<bool>(mainHealthManagement);
    }
    if (!mainHealthManagement) return;

    float amount = 0;
    if (killObjectOnCollision) {
        amount = mainHealthManagement->getCurrentHealthAmount();
    } else if (applyDamageOnObject) {
        if (pushCharacterOnCollision)
            contactDamage::push(object(), collisionObject, currentContact.point, extraForceOnCollision);
        amount = applyFixedDamageValue ? fixedDamageValue : speed * damageMultiplier;
    } else {
        // With neither option on, no hit is sent at all, not even one of zero damage.
        return;
    }
    mainHealthManagement->setDamageWithHealthManagement(
        {.damageAmount = amount,
         .fromDirection = transform()->forward(),
         .damagePos = currentContact.point,
         .attacker = object(),
         .projectile = object(),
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
