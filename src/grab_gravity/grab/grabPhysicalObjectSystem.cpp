/*
 * Makes an object something that characters can pick up and carry. Characters entering its trigger
 * are listed and offered the object through their grabObjects component. A grab then hands that
 * component a set of carry settings, withdraws the offer from the others and changes masses,
 * layers and colliders for the time of the hold, and a drop puts these back. objectGrabed decides
 * which of the two states applies, and the original body values must be stored before the grab
 * overwrites them.
 */
#include "grab_gravity/grab/grabPhysicalObjectSystem.h"

#include "character/ragdoll/ragdollActivator.h"
#include "core/events/remoteEventSystem.h"
#include "grab_gravity/grab/grabObjects.h"
#include "melee/armed/grabPhysicalObjectMeleeAttackSystem.h"

namespace Torvane {

void grabPhysicalObjectSystem::onStart()
{
    assignObjectToGrabParentIfNull();
}

void grabPhysicalObjectSystem::assignObjectToGrabParentIfNull()
{
    // Falls back to the component's own object. Other methods call this as well as onStart, so
    // they also work when they run before it.
    if (!objectToGrabParent) objectToGrabParent = object();
}

void grabPhysicalObjectSystem::checkTriggerInfo(Ref<Collider> col, bool isEnter)
{
    // During a hold neither entries nor exits are handled, so grabObjectsList stays as it was at
    // the grab.
    if (objectGrabed || !col) return;
    const Ref<SceneObject> user = col->object();
    if (!layerForUsers.contains(user->layer())) return;

    currentGrabObjectDetected = user->getComponent<grabObjects>();
    if (!currentGrabObjectDetected) return;
    assignObjectToGrabParentIfNull();

    if (!isEnter) {
        currentGrabObjectDetected->removeCurrentPhysicalObjectToGrabFound(objectToGrabParent);
        const int index = grabObjectsList.indexOf(currentGrabObjectDetected);
        if (index >= 0) grabObjectsList.removeAt(index);
        return;
    }

    // Checked only after the exit branch, so that a character whose physical grabbing was switched
    // off while inside is still taken off the list on leaving.
    if (!currentGrabObjectDetected->grabObjectsPhysicallyEnabled) return;
    // Set before the checks below, so even a character who is not offered the object becomes the
    // one that receives the remote events.
    currentUser = user;

    // A carriable character also enters its own trigger, and must not be offered itself.
    const bool enteringIsThisCharacter = objectIsCharacter && character == user;
    if (!grabObjectPhysically || enteringIsThisCharacter) return;

    grabObjectsList.add(currentGrabObjectDetected);
    currentGrabObjectDetected->addCurrentPhysicalObjectToGrabFound(objectToGrabParent);
}

void grabPhysicalObjectSystem::setCurrentPlayer(Ref<SceneObject> newPlayer)
{
    if (!newPlayer) return;
    // Acts as if the player had stepped into the trigger, so the layer and state checks apply here
    // too. A player without a collider is passed over.
    if (const auto firstCollider = newPlayer->getComponent<Collider>()) checkTriggerInfo(firstCollider, true);
}

void grabPhysicalObjectSystem::grabObject(Ref<SceneObject> currentPlayer)
{
    if (objectGrabed) return;
    assignObjectToGrabParentIfNull();

    // Set before the carrier is called, so that a second grab or a trigger message arriving
    // meanwhile returns at once.
    objectGrabed = true;
    grabObjectsManager = currentPlayer ? currentPlayer->getComponent<grabObjects>() : nullptr;
    setGrabObjectTriggerState(false);

    const Ref<Transform> carried = objectToGrabParent->transform();
    // The pose is read before the hand-over, because carrying moves the object.
    lastPositionBeforeGrabbed = carried->position();
    lastRotationBeforeGrabbed = carried->rotation();

    // Without a grabObjects component nobody carries the object, yet it still counts as grabbed,
    // and the body changes and events below still run.
    if (grabObjectsManager) {
        // The settings are copied into a new object for this grab, so later edits to these fields
        // do not alter it.
        auto info = makeShared<grabPhysicalObjectInfo>();
        info->objectToGrab = objectToGrabParent;
        info->IKSystemEnabled = IKSystemEnabled;
        info->changeAnimationSpeed = changeAnimationSpeed;
        info->animationSpeed = animationSpeed;
        info->setNewMovementTreeID = setNewMovementTreeID;
        info->newMovementTreeID = newMovementTreeID;
        info->applyAnimatorVelocityWithoutMoving = applyAnimatorVelocityWithoutMoving;
        info->disableJumpOnGrabbedObject = disableJumpOnGrabbedObject;
        info->disableRunOnGrabbedObject = disableRunOnGrabbedObject;
        info->disableCrouchOnGrabbedObjet = disableCrouchOnGrabbedObjet;
        info->rightHandPosition = rightHandPosition;
        info->lefHandPosition = lefHandPosition;
        info->useRightHand = useRightHand;
        info->useLeftHand = useLeftHand;
        info->useRightElbow = useRightElbow;
        info->useLeftElbow = useLeftElbow;
        info->rightElbowPosition = rightElbowPosition;
        info->lefElbowPosition = lefElbowPosition;
        info->useRightHandForObjectParent = useRightHandForObjectParent;
        info->useAnimationGrabbingHand = useAnimationGrabbingHand;
        info->rightGrabbingHandID = rightGrabbingHandID;
        info->leftGrabbingHandID = leftGrabbingHandID;
        grabObjectsManager->grabPhysicalObject(info);
    }

    // The others inside stay listed, so that they are offered the object again once it is dropped and they step in.
    for (const auto& user : grabObjectsList)
        if (user && user != grabObjectsManager) user->removeCurrentPhysicalObjectToGrabFound(objectToGrabParent);

    if (setRigidbodyMassValue) {
        // Must come before the loop, which overwrites the very masses and layers that this call
        // stores.
        setRigidbodyList();
        for (const auto& body : rigidbodyList) {
            if (!body) continue;
            body->setMass(rigidbodyMassValue);
            body->object()->setLayer(Layers::ignoreRaycast);
        }
    }

    if (setExtraListKinematic)
        for (const auto& body : extraListKinematic)
            if (body) body->setKinematic(true);

    // A carried ragdoll has its get-up check paused; dropObject resumes it.
    if (objectIsCharacter && character)
        if (const auto ragdoll = character->getComponent<ragdollActivator>()) ragdoll->setCheckGetUpPausedState(true);

    checkEventsOnGrabDrop(true);
    checkRemoteEvents(true);

    if (disableObjectColliderWhileGrabbed) setMainColliderEnabledState(false);
}

void grabPhysicalObjectSystem::setRigidbodyList()
{
    // Filled once and then kept, so every drop restores the values found at the first grab. The
    // three lists share one index: a body of mass 12 in slot 0 has its 12 in rigidbodyMassList[0]
    // and its layer in layerMaskList[0].
    if (!rigidbodyList.empty()) return;
    for (const auto& body : objectToGrabParent->getComponentsInChildren<Rigidbody>()) {
        rigidbodyList.add(body);
        rigidbodyMassList.add(body->mass());
        layerMaskList.add(body->object()->layer());
    }
}

void grabPhysicalObjectSystem::dropObject()
{
    assignObjectToGrabParentIfNull();
    // Cleared before the trigger is switched on again, since checkTriggerInfo ignores entries
    // while it is set.
    objectGrabed = false;

    const Ref<Transform> carried = objectToGrabParent->transform();
    lastPositionBeforeDropped = carried->position();
    lastRotationBeforeDropped = carried->rotation();

    // The carrier lets go first, and only then is the reference to it given up. The steps after
    // this work on an object that has left the hands.
    if (grabObjectsManager) grabObjectsManager->dropPhysicalObject();
    grabObjectsManager = nullptr;
    setGrabObjectTriggerState(true);

    if (setExtraListKinematic)
        for (const auto& body : extraListKinematic)
            if (body) body->setKinematic(false);

    if (setRigidbodyMassValue) {
        for (int i = 0; i < rigidbodyList.size(); i++) {
            const auto& body = rigidbodyList[i];
            // A destroyed body is skipped but keeps its slot, so the remaining indices still match
            // their stored mass and layer.
            if (!body) continue;
            body->setMass(rigidbodyMassList[i]);
            body->object()->setLayer(layerMaskList[i]);
        }
    }

    if (objectIsCharacter) {
        if (const auto ragdoll = character ? character->getComponent<ragdollActivator>() : nullptr) {
            ragdoll->setCheckGetUpPausedState(false);
            // A body that is already assigned wins; otherwise the ragdoll's is looked up at the
            // first drop and kept.
            if (!characterBody && ragdoll->characterBody) characterBody = ragdoll->characterBody->transform();
        }
        // The character's body is brought to the place of the drop before the carried part is
        // attached to it. With no body known, the part ends up without a parent.
        if (characterBody) characterBody->setPosition(carried->position());
        carried->setParent(characterBody);
    }

    checkEventsOnGrabDrop(false);
    checkRemoteEvents(false);

    if (disableObjectColliderWhileGrabbed) setMainColliderEnabledState(true);

    // Reset after the events, so their handlers can still read whether the object was being kept
    // or carried.
    keepGrabbedObjectState = false;
    currentObjectParent = nullptr;
}

void grabPhysicalObjectSystem::setGrabObjectTriggerState(bool state)
{
    if (grabObjectTrigger) grabObjectTrigger->setEnabled(state);
}

void grabPhysicalObjectSystem::setMainColliderEnabledState(bool state)
{
    if (mainCollider) mainCollider->setEnabled(state);
}

void grabPhysicalObjectSystem::removeAllGrabObjectsFound()
{
    assignObjectToGrabParentIfNull();
    // Runs from the end because entries are removed on the way: with three users it visits 2, 1
    // and 0, and no removal shifts one still to come.
    for (int i = grabObjectsList.size() - 1; i >= 0; i--) {
        const Ref<grabObjects> user = grabObjectsList[i];
        if (user) {
            // Only the character who has this very object in the hands drops it; the others just
            // lose the offer.
            if (user->carryingPhysicalObject && user->currentPhysicalObjectGrabbed == objectToGrabParent)
                user->dropObject();
            user->removeCurrentPhysicalObjectToGrabFound(objectToGrabParent);
        }
        grabObjectsList.removeAt(i);
    }
}

void grabPhysicalObjectSystem::disableGrabPhysicalObject()
{
    // Cleared first, so that later entries into the trigger no longer offer the object.
    grabObjectPhysically = false;
    if (!currentUser) return;
    assignObjectToGrabParentIfNull();
    if (const auto user = currentUser->getComponent<grabObjects>())
        user->removeCurrentPhysicalObjectToGrabFound(objectToGrabParent);
}

void grabPhysicalObjectSystem::disableGrabPhysicalObjectComponent()
{
    // Must precede the trigger switch: a drop made here can lead to dropObject, which turns the
    // trigger on again.
    removeAllGrabObjectsFound();
    setGrabObjectTriggerState(false);
    setActiveOrInactiveObjectState(false);
}

void grabPhysicalObjectSystem::setActiveOrInactiveObjectState(bool state)
{
    assignObjectToGrabParentIfNull();
    // Empty tags get their defaults here and keep them, so the object ends up with a usable tag in
    // either state.
    if (tagForObjectWhenActive.empty()) tagForObjectWhenActive = "box";
    if (tagForObjectWhenInactive.empty()) tagForObjectWhenInactive = "Untagged";
    objectToGrabParent->setTag(state ? tagForObjectWhenActive : tagForObjectWhenInactive);
}

void grabPhysicalObjectSystem::setKeepOrCarryGrabbebObjectState(bool state)
{
    if (!objectGrabed) return;
    keepGrabbedObjectState = state;
    // The melee component holds its own copy of the flag, and both must agree on whether the
    // object is kept or in the hands.
    if (useMeleeAttackSystem && mainGrabPhysicalObjectMeleeAttackSystem)
        mainGrabPhysicalObjectMeleeAttackSystem->keepGrabbedObjectState = state;
}

void grabPhysicalObjectSystem::activateReturnProjectilesOnContact()
{
    if (grabObjectsManager) grabObjectsManager->activateReturnProjectilesOnContact();
}

void grabPhysicalObjectSystem::checkEventsOnGrabDrop(bool state)
{
    if (!useEventsOnGrabDrop) return;
    if (state)
        eventOnGrab();
    else
        eventOnDrop();
}

void grabPhysicalObjectSystem::checkRemoteEvents(bool state)
{
    if (state)
        checkRemoteEventOnStart();
    else
        checkRemoteEventOnEnd();
}

void grabPhysicalObjectSystem::checkRemoteEventOnStart()
{
    // The events go to currentUser, the last character accepted by the trigger, and not to
    // grabObjectsManager.
    if (!useRemoteEventOnObjectsFound || !currentUser) return;
    if (const auto remote = currentUser->getComponent<remoteEventSystem>())
        for (const auto& name : remoteEventNameListOnStart) remote->callRemoteEvent(name);
}

void grabPhysicalObjectSystem::checkRemoteEventOnEnd()
{
    // A drop does not clear currentUser, so the character is still known here although
    // grabObjectsManager is already empty.
    if (!useRemoteEventOnObjectsFound || !currentUser) return;
    if (const auto remote = currentUser->getComponent<remoteEventSystem>())
        for (const auto& name : remoteEventNameListOnEnd) remote->callRemoteEvent(name);
}

}
