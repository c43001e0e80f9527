/*
 * Pushes what lies inside a sphere and can also damage it, send it a message by name and fire its
 * remote events. activatePower() gathers the colliders and hands their objects one by one to
 * checkObjectToApplyForce(), which filters, signals, damages and then pushes. Two lists limit
 * repeats: one holds the vehicles pushed in the current use, the other the objects met since the
 * last clearing. References to the player, the powers and the camera are filled in lazily from the
 * firearm that owns the push.
 */
#include "abilities/powers/modules/pushObjectsPower.h"

#include "abilities/powers/otherPowers.h"
#include "camera/rig/playerCamera.h"
#include "character/playerComponentsManager.h"
#include "character/ragdoll/ragdollActivator.h"
#include "core/events/remoteEventSystem.h"
#include "damage/applying/applyDamage.h"
#include "weapons/firearms/firing/firearm/playerWeaponSystem.h"

namespace Torvane {

void pushObjectsPower::onStart()
{
    // Without a custom radius, the sphere reaches from its centre back to the player: a centre 3
    // units ahead gives a radius of 3. If either reference is not set by now, the field keeps its
    // own value.
    if (!useCustomPushCenterDistance && playerGameObject && pushObjectsCenter)
        pushCenterDistance = Vec3::distance(playerGameObject->transform()->position(), pushObjectsCenter->position());
    if (pushObjectsFromCenterPosition && !centerPosition) centerPosition = transform();
}

void pushObjectsPower::onUpdate()
{
    if (searchForObjectsOnUpdate) activatePower();
}

void pushObjectsPower::initializeComponents()
{
    // The flag goes up before the lookups, so they are tried once. Without a weapon system the
    // references stay as they were set from outside.
    if (componentsInitialized) return;
    componentsInitialized = true;
    if (!mainPlayerWeaponSystem) return;
    playerGameObject = mainPlayerWeaponSystem->playerControllerObject;
    if (!playerGameObject) return;
    if (const auto components = playerGameObject->getComponent<playerComponentsManager>()) {
        powersManager = components->getOtherPowers();
        if (const auto camera = components->getPlayerCamera()) mainCameraTransform = camera->getCameraTransform();
    }
}

void pushObjectsPower::setPowerEnabledState(bool state)
{
    powerEnabled = state;
    initializeComponents();
    // Switching the power on forgets the objects already met, so the only-once mode can push them
    // again.
    if (state) gameObjectsFoundList.clear();
}

void pushObjectsPower::activatePower()
{
    if (useOfPowerPaused || !powerEnabled) return;
    initializeComponents();
    // Emptied at the start of a use, so a vehicle found through several colliders is pushed once
    // now and can be pushed again next time.
    vehiclesRigidbodyFoundList.clear();
    if (powersManager) powersManager->createShootParticles();
    if (!pushObjectsCenter) return;
    Physics::overlapSphere(pushObjectsCenter->position(), pushCenterDistance, colliders, layer);
    for (const auto& collider : colliders) {
        if (!collider || collider->isTrigger()) continue;
        objectToPush = collider->object();
        checkObjectToApplyForce(objectToPush);
    }
}

Vec3 pushObjectsPower::pushDirection(Vec3 targetPosition) const
{
    // The centre takes priority over the player's forward, and the camera comes last. A centre at
    // the origin and a target at (3, 0, 4) give (0.6, 0, 0.8). With no source left the result is
    // zero, which the length tests before addForce() turn into no push.
    if (pushObjectsFromCenterPosition && centerPosition)
        return (targetPosition - centerPosition->position()).normalized();
    if (pushObjectsFromPlayerForwardDirection && playerGameObject) return playerGameObject->transform()->forward();
    return mainCameraTransform ? mainCameraTransform->forward() : Vec3::zero;
}

void pushObjectsPower::checkObjectToApplyForce(Ref<SceneObject> objectToCheck)
{
    if (!objectToCheck) return;
    // The object is recorded before the tag and facing tests, so one turned down by them also
    // stays in the list until it is cleared.
    if (applyForceToFoundObjectsOnlyOnce) {
        if (gameObjectsFoundList.contains(objectToCheck)) return;
        gameObjectsFoundList.add(objectToCheck);
    }
    if (ignoreTagList.contains(objectToCheck->tag()) || objectToCheck == playerGameObject) return;
    // With no player known, the component's own object stands in as the origin of the facing test
    // and the owner of the damage.
    if (!playerGameObject) playerGameObject = object();
    const auto player = playerGameObject->transform();
    const Vec3 objectPosition = objectToCheck->transform()->position();
    // A negative dot product means behind the player. With forward (0, 0, 1), an offset of (2, 0,
    // -1) gives -1 and is skipped; an object exactly to the side gives 0 and is kept.
    if (checkIfObjectInFrontOfPlayer && Vec3::dot(player->forward(), objectPosition - player->position()) < 0) return;

    const Vec3 direction = pushDirection(objectPosition);
    if (useMessageToPushCharactersFound && !messageNameToSend.empty())
        objectToCheck->callByName(messageNameToSend, direction);

    if (applyDamageOnFoundObjects)
        applyDamage::checkHealth({
            .projectile = playerGameObject,
            .objectToDamage = objectToCheck,
            .damageAmount = damageToApply,
            .direction = player->forward(),
            .position = transform()->position(),
            .projectileOwner = playerGameObject,
            .damageConstant = false,
            .searchClosestWeakSpot = true,
            .ignoreShield = ignoreShield,
            .ignoreDamageInScreen = false,
            .damageCanBeBlocked = damageCanBeBlocked,
            .canActivateReactionSystemTemporally = canActivateReactionSystemTemporally,
            .damageReactionID = damageReactionID,
            .damageTypeID = damageTypeID,
        });

    objectToDamageMainRigidbody = applyDamage::applyForce(objectToCheck);
    const bool ragdolled = checkRagdollsDetected && [&] {
        const auto ragdoll = objectToCheck->getComponent<ragdollActivator>();
        return ragdoll && ragdoll->isRagdollActive();
    }();

    if (canApplyForceToVehicles) {
        const auto body = objectToDamageMainRigidbody;
        // Without a body, or for a vehicle already pushed in this use, the remote events still
        // fire but no force is added.
        if (!body || vehiclesRigidbodyFoundList.contains(body)) {
            checkRemoteEvent(objectToCheck);
            return;
        }
        if (callRemoteEventsBeforeApplyingForce) checkRemoteEvent(body->object());
        isVehicle = applyDamage::isVehicle(objectToCheck);
        // With the default values a vehicle gets 4000 * 0.2 = 800 for each kilogram, and other
        // bodies the full 4000.
        finalExplosionForce = isVehicle ? forceToApply * applyForceToVehiclesMultiplier : forceToApply;
        // The direction is measured again, to the body's position this time, which can differ from
        // that of the object found.
        currentForceToApply = pushDirection(body->position()) * finalExplosionForce;
        if (ragdolled) currentForceToApply = currentForceToApply * ragdollMultiplierForce;
        // Multiplying by the mass gives light and heavy bodies the same acceleration in the
        // default force mode. Forces shorter than about 0.00001 are dropped.
        if (currentForceToApply.lengthSquared() >= 1e-10f)
            body->addForce(currentForceToApply * body->mass(), forceMode);
        if (isVehicle) vehiclesRigidbodyFoundList.add(body);
        if (!callRemoteEventsBeforeApplyingForce) checkRemoteEvent(body->object());
        return;
    }

    // This path pushes the rigidbody on the object itself, with neither the vehicle nor the
    // ragdoll multiplier.
    if (!applyDamage::canApplyForce(objectToCheck)) {
        checkRemoteEvent(objectToCheck);
        return;
    }
    if (callRemoteEventsBeforeApplyingForce) checkRemoteEvent(objectToCheck);
    currentForceToApply = direction * forceToApply;
    // Looked up after the early events, so a body added by one of them is found.
    const auto ownBody = objectToCheck->getComponent<Rigidbody>();
    if (ownBody && currentForceToApply.lengthSquared() >= 1e-10f)
        ownBody->addForce(currentForceToApply * ownBody->mass(), forceMode);
    if (!callRemoteEventsBeforeApplyingForce) checkRemoteEvent(objectToCheck);
}

void pushObjectsPower::checkRemoteEvent(Ref<SceneObject> objectToCheck)
{
    if (!useRemoteEventOnObjectsFound || !objectToCheck) return;
    const auto events = objectToCheck->getComponent<remoteEventSystem>();
    if (!events) return;
    for (const auto& name : remoteEventNameList) events->callRemoteEvent(name);
}

}
