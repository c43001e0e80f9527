/*
 * Turns contact with a melee trigger into damage, push and knock-back while the attack window is
 * open. Enter events and a one-off overlap scan both feed checkObjectDetected, which filters the
 * object and then runs the damage, push and force steps in that order. The damage step may close
 * the window, yet the object in hand still gets its push and force. The steps share member state,
 * including overrides that one hit uses up, so these must be set before the hit arrives.
 */
#include "melee/hits/hitCombat.h"

#include "damage/applying/applyDamage.h"

namespace Torvane {

namespace {

// Below this squared length a custom knock-back direction counts as unset.
constexpr float unsetDirectionSquaredLength = 1e-10f;

}

void hitCombat::getOwner(Ref<SceneObject> ownerObject)
{
    // Stored before the early return, so a null owner still replaces the old one; push and force
    // then take their direction from this component's own transform.
    currentPlayer = ownerObject;
    getMainCollider();
    if (!ownerObject || !mainCollider) return;
    if (const auto ownerCollider = ownerObject->getComponent<Collider>())
        Physics::ignoreCollision(ownerCollider, mainCollider);
}

Ref<Collider> hitCombat::getMainCollider()
{
    // Found on first use and kept; a lookup that finds nothing is tried again on the next call.
    if (!mainCollider) mainCollider = getComponent<Collider>();
    return mainCollider;
}

void hitCombat::setMainColliderEnabledState(bool state)
{
    // Works on the stored collider without looking it up, so it does nothing until getMainCollider
    // or getOwner has found one.
    if (mainCollider) mainCollider->setEnabled(state);
}

void hitCombat::setCurrentState(bool value)
{
    currentlyEnabled = value;
    if (value) {
        // The record of the last window lasts until the next one opens, so the owner can still
        // read it after closing.
        damageAppliedInLastAttack = false;
        if (storeDetectedObjectOnList) detectedObjectList.clear();
    } else {
        // Cleared on closing and not on opening, so either flag may be set ahead of the window it
        // is meant for.
        pushCharacterOnce = false;
        ignoreForcesToApplyOnAttackActive = false;
    }
}

void hitCombat::setCurrentExtraDamageValue(float extraDamageValue)
{
    // Zero and negative values fall back to 1. With hitDamage 5, a value of 1.5 deals 7.5 and a
    // value of 0 deals 5.
    damageMultiplier = extraDamageValue > 0 ? extraDamageValue : 1;
}

void hitCombat::setCustomTagsToIgnore(const List<std::string>& newTagList)
{
    useIgnoreTags = !newTagList.empty();
    if (useIgnoreTags) tagsToIgnoreList = newTagList;
}

void hitCombat::setNewSphereColliderTriggerRadius(float newValue)
{
    if (mainSphereCollider) mainSphereCollider->setRadius(newValue);
}

void hitCombat::setNewBoxColliderTriggerSize(Vec3 newValue)
{
    if (mainBoxCollider) mainBoxCollider->setSize(newValue);
}

void hitCombat::setCurrentAttackInfoIndex(int combatTypeIndex, int attackIndex)
{
    currentCombatTypeIndex = combatTypeIndex;
    currentAttackIndex = attackIndex;
}

void hitCombat::updateComponent()
{
    // Marks the component as changed for an editor; while the game runs there is nothing to mark.
    if (!isPlaying()) Log::info("Update Hit Combat");
}

void hitCombat::onTriggerEnter(Ref<Collider> other)
{
    // checkObjectDetected does not test the window itself, so a direct call to it processes the
    // object even while the window is closed.
    if (!currentlyEnabled) return;
    checkObjectDetected(other->object(), other->isTrigger());
}

void hitCombat::setUseCastAllDamageDetectionState(bool state)
{
    useCastAllDamageDetection = state;
    if (!state) return;

    const Ref<Transform> here = transform();
    // The sphere wins when both shapes are set; with neither, the list is empty and the scan finds
    // nothing.
    const List<Ref<Collider>> found =
        mainSphereCollider ? Physics::overlapSphere(here->position(), mainSphereCollider->radius(), layerMask)
        : mainBoxCollider  ? Physics::overlapBox(here->position(), mainBoxCollider->size(), here->rotation(), layerMask)
                           : List<Ref<Collider>>{};
    for (const auto& collider : found) {
        // The window is tested again for each collider because a damaging hit can close it midway,
        // after which the rest of the list is passed over.
        if (!collider || !currentlyEnabled) continue;
        if (!collider->isTrigger() || checkTriggerSurfaces)
            checkObjectDetected(collider->object(), collider->isTrigger());
    }
    useCastAllDamageDetection = false;
}

bool hitCombat::checkObjectDetection(Ref<SceneObject> objectDetected, bool isTrigger) const
{
    if (!objectDetected) return false;
    if (useIgnoreTags && tagsToIgnoreList.contains(objectDetected->tag())) return false;
    if (!layerMask.contains(objectDetected->layer())) return false;
    if (objectDetected == currentPlayer) return false;
    return !isTrigger || checkTriggerSurfaces;
}

void hitCombat::checkObjectDetected(Ref<SceneObject> objectDetected, bool isTrigger)
{
    if (!checkObjectDetection(objectDetected, isTrigger)) {
        if (showDebugPrint && objectDetected) Log::info("{} skips {}", object()->name(), objectDetected->name());
        return;
    }
    if (showDebugPrint) Log::info("{} detects {}", object()->name(), objectDetected->name());

    if (storeDetectedObjectOnList) {
        // Each character or vehicle takes one hit in a window, through whichever of its parts is struck first.
        const Ref<SceneObject> owner = applyDamage::getCharacterOrVehicle(objectDetected);
        // An object with no character or vehicle behind it is listed but not held back, so it is
        // processed at each detection.
        if (!owner) {
            detectedObjectList.add(objectDetected);
        } else if (!detectedObjectList.contains(owner)) {
            detectedObjectList.add(owner);
        } else if (!ignoreDetectedObjectsOnList) {
            // Leaves before lastSurfaceDetected changes: if an arm was struck first, a later touch
            // on the chest of the same character has no effect.
            return;
        }
    }

    lastSurfaceDetected = objectDetected;
    checkDamageToApplyOnObject(objectDetected);
    checkPushCharactersOnObject(objectDetected);
    checkForceToApplyOnObject(objectDetected);

    if (detectSurfaceStateActive) {
        // Cleared before the event fires, so a handler can arm it again for the next object.
        detectSurfaceStateActive = false;
        eventOnDetectSurfaceStateActive();
    }
}

bool hitCombat::activateDamage(Ref<SceneObject> objectToDamage)
{
    const Ref<Transform> here = transform();
    return applyDamage::checkCanBeDamaged({
        .projectile = object(),
        .objectToDamage = objectToDamage,
        .damageAmount = hitDamage * damageMultiplier,
        .direction = -here->forward(),
        .position = here->position(),
        .projectileOwner = currentPlayer,
        .damageConstant = configureDamageAsConstant,
        .searchClosestWeakSpot = true,
        .ignoreShield = ignoreShield,
        .ignoreDamageInScreen = false,
        .damageCanBeBlocked = damageCanBeBlocked,
        .canActivateReactionSystemTemporally = canActivateReactionSystemTemporally,
        .damageReactionID = damageReactionID,
        .damageTypeID = damageTypeID,
    });
}

Ref<SceneObject> hitCombat::chooseObjectToSendMessage()
{
    // With the custom receiver asked for but not set, the result is null rather than the owner,
    // and the callers send no report.
    currentObjectToSendMessage = useCustomObjectToSendMessage ? customObjectToSendMessage : currentPlayer;
    return currentObjectToSendMessage;
}

void hitCombat::checkDamageToApplyOnObject(Ref<SceneObject> objectToDamage)
{
    if (activateDamage(objectToDamage)) {
        if (showDebugPrint)
            Log::info("{} damages {} by {}", object()->name(), objectToDamage->name(), getLastDamageApplied());
        if (!storeDetectedObjectOnList) {
            // One swing damages one object, and nothing holds back its knock-back.
            currentlyEnabled = false;
            ignoreForcesToApplyOnAttackActive = false;
        }
        damageAppliedInLastAttack = true;
        if (sendMessageOnDamageDetected) {
            if (const auto receiver = chooseObjectToSendMessage())
                receiver->callByName(messageOnDamageDetectedName, triggerId);
        }
    } else if (sendMessageOnSurfaceWithNoDamageDetected) {
        // This report carries the object struck, where the damage report carries triggerId.
        if (const auto receiver = chooseObjectToSendMessage())
            receiver->callByName(messageOnSurfaceWithNoDamageDetectedName, objectToDamage);
    }
}

void hitCombat::checkPushCharactersOnObject(Ref<SceneObject> objectToDamage)
{
    if (!usePushCharacter && !pushCharacterOnce) return;
    const Ref<SceneObject> character = applyDamage::getCharacterOrVehicle(objectToDamage);
    // Hitting something that is no character or vehicle leaves pushCharacterOnce set for a later
    // hit.
    if (!character) return;
    const Vec3 direction = currentPlayer ? currentPlayer->transform()->forward() : transform()->forward();
    character->callByName(pushCharacterFunctionName, direction);
    pushCharacterOnce = false;
}

void hitCombat::checkForceToApplyOnObject(Ref<SceneObject> objectToDamage)
{
    // Returning here also leaves a custom direction unspent.
    if (ignoreForcesToApplyOnAttackActive) return;
    objectToDamageRigidbody = objectToDamage->getComponent<Rigidbody>();

    Vec3 direction;
    if (customForceDirection.lengthSquared() >= unsetDirectionSquaredLength) {
        direction = customForceDirection;
        // Spent before the amount and the body are known, so a hit that ends up applying no force
        // still uses it up.
        customForceDirection = Vec3{};
    } else {
        const Ref<Transform> owner = currentPlayer ? currentPlayer->transform() : transform();
        // The sum is not normalized: its length is about 1.41, and a custom direction likewise
        // scales the force by its own length.
        direction = owner->up() + owner->forward();
    }

    const float amount = customForceAmount != 0 ? customForceAmount : addForceMultiplier;
    if (amount == 0) return;
    Vec3 force = direction * amount;

    Ref<Rigidbody> body;
    if (applyImpactForceToVehicles) {
        body = applyDamage::applyForce(objectToDamage);
        if (!body) return;
        // With an amount of 10 and the default multiplier of 0.2, a vehicle gets 2 times the
        // direction.
        if (applyDamage::isVehicle(objectToDamage))
            force *= customForceToVehiclesMultiplier != 0 ? customForceToVehiclesMultiplier
                                                          : impactForceToVehiclesMultiplier;
    } else {
        if (!applyDamage::canApplyForce(objectToDamage)) return;
        body = objectToDamageRigidbody;
        if (!body) return;
    }
    // Multiplying by mass cancels the body's mass in impulse mode, so light and heavy bodies gain
    // the same speed.
    body->addForce(force * body->mass(), forceMode);
}

}
