/*
 * Decides which rigid body a push should reach, sends pushes to ragdolls, and parents objects to
 * the surfaces they touch. A collider can be a part of a larger character or vehicle, so its
 * damage receiver leads to the owner, whose state settles whether the part's body, the owner's
 * body or none is moved. The pushing functions accept a null object and then do nothing, while the
 * attaching functions need real transforms.
 */
#include "damage/applying/applyDamage.h"

#include "character/ragdoll/ragdollActivator.h"
#include "damage/applying/internal/askHealth.h"
#include "damage/health/characterDamageReceiver.h"
#include "grab_gravity/gravity/parentAssignedSystem.h"
#include "vehicles/manager/vehicleDamageReceiver.h"
#include "vehicles/manager/vehicleHUDManager.h"

namespace Torvane {

namespace {

using Target = applyDamage::Target;

Ref<Rigidbody> freeBodyOf(Target target)
{
    // Forces do not move a kinematic body, so it counts as no body at all.
    const auto body = componentOn<Rigidbody>(target);
    return body && !body->isKinematic() ? body : nullptr;
}

bool isComputerControlled(Target character)
{
    return character && (character->hasTag("enemy") || character->hasTag("friend"));
}

bool isPlayer(Target character)
{
    return character && character->hasTag("Player");
}

Ref<Rigidbody> bodyToPush(const characterDamageReceiver& part, Ref<Rigidbody> ownBody)
{
    // The order matters: a dead character gives the body of the part, whatever its tag. A living
    // player is not pushed this way, and a living enemy or friend only in its ragdoll state. A
    // character with none of these tags is moved as a whole through its own body.
    if (part.isCharacterDead()) return ownBody;
    if (isPlayer(part.character)) return nullptr;
    if (isComputerControlled(part.character)) return part.characterIsOnRagdollState() ? ownBody : nullptr;
    return componentOn<Rigidbody>(part.character);
}

Ref<ragdollActivator> ragdollOf(Target character)
{
    // Goes through the health component, which hands out the ragdoll only as usableRagdoll.
    // pushRagdoll below takes the component straight from the object instead.
    const auto owner = componentOn<health>(character);
    return owner ? owner->usableRagdoll() : nullptr;
}

Ref<Transform> nearestLimb(const ragdollActivator& ragdoll, Vec3 point)
{
    // Stays null when the ragdoll lists no body parts.
    Ref<Transform> nearest;
    float leastDistance = Math::infinity;
    for (const auto& limb : ragdoll.getBodyPartsList()) {
        const float distance = Vec3::distance(limb->transform->position(), point);
        if (distance < leastDistance) std::tie(nearest, leastDistance) = std::pair(limb->transform, distance);
    }
    return nearest;
}

void ignoreCollisions(const Transform& first, const Transform& second)
{
    const auto firstCollider = first.getComponent<Collider>();
    const auto secondCollider = second.getComponent<Collider>();
    if (firstCollider && secondCollider) Physics::ignoreCollision(firstCollider, secondCollider);
}

void stickToBody(Transform& object, Transform& surface, bool attachToLimbs, bool ignoreCollisionsOnObjects)
{
    // The object hangs on one limb, but collisions are ignored with all of them, as the other
    // limbs can touch it too. With attachToLimbs off, a ragdoll is treated like the surfaces in
    // the branches below.
    if (const auto ragdoll = surface.getComponent<ragdollActivator>(); ragdoll && attachToLimbs) {
        if (const Ref<Transform> limb = nearestLimb(*ragdoll, object.position())) object.setParent(limb);
        if (ignoreCollisionsOnObjects)
            for (const auto& limb : ragdoll->getBodyPartsList()) ignoreCollisions(object, *limb->transform);
    } else if (const auto part = surface.getComponent<characterDamageReceiver>()) {
        object.setParent(part->character->transform());
        if (ignoreCollisionsOnObjects) ignoreCollisions(object, *part->character->transform());
    } else {
        object.setParent(&surface);
    }
}

}

// Stricter than applyForce: a part of a player, enemy or friend is refused even when the character
// is dead, where applyForce gives the part's body.
bool applyDamage::canApplyForce(Target target)
{
    if (!freeBodyOf(target)) return false;
    const auto part = target->getComponent<characterDamageReceiver>();
    return !part || !(isPlayer(part->character) || isComputerControlled(part->character));
}

Ref<Rigidbody> applyDamage::applyForce(Target target)
{
    const auto body = componentOn<Rigidbody>(target);
    if (body && body->isKinematic()) return nullptr;

    if (const auto part = componentOn<characterDamageReceiver>(target); part && body) return bodyToPush(*part, body);
    // A vehicle part may have no body of its own, so a missing body has not ended the search
    // before this point.
    if (const auto part = componentOn<vehicleDamageReceiver>(target)) return freeBodyOf(part->vehicle);
    return body;
}

void applyDamage::pushCharacter(Target character, Vec3 direction)
{
    if (const auto ragdoll = ragdollOf(character)) ragdoll->pushCharacter(direction);
}

void applyDamage::pushCharacterWithoutForce(Target character)
{
    if (const auto ragdoll = ragdollOf(character)) ragdoll->pushCharacterWithoutForce();
}

void applyDamage::pushCharacterWithoutForceAndPauseGetUp(Target character)
{
    const auto ragdoll = ragdollOf(character);
    if (!ragdoll) return;

    // Set before the push, so that it already holds when the push runs.
    ragdoll->forceRegularLayerState = true;
    ragdoll->pushCharacterWithoutForce();
    ragdoll->setCheckGetUpPausedState(true);
}

bool applyDamage::checkIfCharacterCanBePushedOnExplosions(Target character)
{
    const auto owner = componentOn<health>(character);
    return owner && owner->advancedSettings.haveRagdoll && owner->advancedSettings.allowPushCharacterOnExplosions;
}

void applyDamage::pushRagdoll(Target character, Vec3 direction)
{
    if (const auto ragdoll = componentOn<ragdollActivator>(character)) ragdoll->pushCharacter(direction);
}

void applyDamage::pushAnyCharacter(Target target, float pushCharacterForce, float pushCharacterRagdollForce,
                                   Vec3 direction)
{
    Ref<Rigidbody> body = componentOn<Rigidbody>(target);
    if (body && body->isKinematic()) return;

    // A living character is pushed through its ragdoll and gets no direct force. A dead one falls
    // through and is pushed as a plain body.
    if (const auto part = componentOn<characterDamageReceiver>(target); part && !part->isCharacterDead()) {
        if (body) pushCharacter(part->character, direction * pushCharacterRagdollForce);
        return;
    }

    if (const auto part = componentOn<vehicleDamageReceiver>(target)) body = freeBodyOf(part->vehicle);
    // An impulse changes speed by impulse divided by mass, so the mass cancels out. With a unit
    // direction and a force of 5, a body of mass 80 gets an impulse of 400 and gains a speed of 5.
    if (body) body->addForce(direction * body->mass() * pushCharacterForce, ForceMode::impulse);
}

// The layers follow the order of the ragdoll's collider list, so setBodyColliderLayerList can put
// them back by index. Without a ragdoll the list is empty.
List<int> applyDamage::getBodyColliderLayerList(Target character)
{
    List<int> layers;
    if (const auto ragdoll = componentOn<ragdollActivator>(character))
        for (const auto collider : ragdoll->getBodyColliderList()) layers.add(collider->object()->layer());
    return layers;
}

void applyDamage::setBodyColliderLayerList(Target character, const List<int>& layers)
{
    const auto ragdoll = componentOn<ragdollActivator>(character);
    if (!ragdoll) return;

    const List<Ref<Collider>>& colliders = ragdoll->getBodyColliderList();
    // The shorter list sets the end: with 12 colliders and 10 layers, the last two colliders keep
    // theirs.
    for (int index = 0; index < std::min(colliders.size(), layers.size()); ++index)
        colliders[index]->object()->setLayer(layers[index]);
}

void applyDamage::setBodyColliderLayerList(Target character, int newLayer)
{
    if (const auto ragdoll = componentOn<ragdollActivator>(character))
        for (const auto collider : ragdoll->getBodyColliderList()) collider->object()->setLayer(newLayer);
}

// True only when the object ends up on a limb. False covers the other parents, and also a surface
// without a body that is no part of a character or vehicle, where the parent stays as it was.
bool applyDamage::attachObjectToSurfaceFound(Ref<Transform> surfaceFound, Ref<Transform> objectToAttach,
                                             Vec3 positionToCheck, bool checkRagdoll)
{
    const auto part = surfaceFound->getComponent<characterDamageReceiver>();
    if (!surfaceFound->getComponent<Rigidbody>()) {
        if (part)
            checkParentToAssign(objectToAttach, surfaceFound);
        else if (const auto vehiclePart = surfaceFound->getComponent<vehicleDamageReceiver>())
            objectToAttach->setParent(vehiclePart->vehicle->transform());
        return false;
    }
    if (!part) {
        objectToAttach->setParent(surfaceFound);
        return false;
    }

    Ref<Transform> limb;
    // Without checkRagdoll the part chooses by positionToCheck; with it, the object's own position
    // is measured against the limbs. If neither gives a limb, the object goes to the character's
    // transform.
    if (!checkRagdoll)
        limb = part->getTransformToAttachWeaponsByClosestPosition(positionToCheck);
    else if (const auto ragdoll = surfaceFound->getComponent<ragdollActivator>())
        limb = nearestLimb(*ragdoll, objectToAttach->position());

    objectToAttach->setParent(limb ? limb : part->character->transform());
    return limb != nullptr;
}

bool applyDamage::setObjectParentOnDetectedSurface(Ref<Transform> objectToSet, bool attachToLimbs,
                                                   Ref<Transform> surfaceDetected, bool ignoreCollisionsOnObjects)
{
    // A surface with a body of its own is handled here even if it is also a vehicle part or has an
    // assigned parent. Only when none of the three cases matches is false returned, with the
    // parent left alone.
    if (surfaceDetected->getComponent<Rigidbody>()) {
        stickToBody(*objectToSet, *surfaceDetected, attachToLimbs, ignoreCollisionsOnObjects);
        return true;
    }
    if (const auto part = surfaceDetected->getComponent<vehicleDamageReceiver>()) {
        objectToSet->setParent(part->getPlaceToShootWithHealthManagement());
        if (ignoreCollisionsOnObjects)
            part->ignoreCollisionWithSolidVehicleColliderList(objectToSet->getComponent<Collider>(), true);
        return true;
    }
    if (const auto assigned = surfaceDetected->getComponent<parentAssignedSystem>()) {
        objectToSet->setParent(assigned->getAssignedParentTransform());
        if (ignoreCollisionsOnObjects) ignoreCollisions(*objectToSet, *assigned->getAssignedParentTransform());
        return true;
    }
    return false;
}

void applyDamage::checkParentToAssign(Ref<Transform> objectToCheck, Ref<Transform> newParent)
{
    // A surface can name another transform to serve as the parent in its place.
    const auto assigned = newParent->getComponent<parentAssignedSystem>();
    objectToCheck->setParent(assigned ? assigned->getAssignedParentTransform() : newParent);
}

}
