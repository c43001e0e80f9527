/*
 * Lifts tagged rigid bodies, steers them toward carry points by velocity, then drops or throws
 * them. A grab press collects bodies through checkObjectToGrab, which records tag and layer in
 * grabbedObjectList before changing them; onPhysicsStep moves the listed objects, and dropObject
 * restores what was recorded. The charge built while the launch input is held decides between drop
 * and throw. The input methods rely on the busy and movement flags that onPhysicsStep refreshes
 * from mainOtherPowers.
 */
#include "grab_gravity/power/grabObjectsPowerSystem.h"

#include "abilities/powers/launchedObjects.h"
#include "abilities/powers/otherPowers.h"
#include "core/events/remoteEventSystem.h"
#include "devices/interaction/deviceStringAction.h"
#include "grab_gravity/grab/grabObjectProperties.h"
#include "grab_gravity/grab/grabObjects.h"
#include "grab_gravity/grab/grabbedObjectState.h"
#include "grab_gravity/gravity/artificialObjectGravity.h"
#include "grab_gravity/place/objectToPlaceSystem.h"
#include "inventory/pickups/pickUpObject.h"

namespace Torvane {

namespace {

/// Within this many metres of its carry point a lifted object stops steering and rests.
constexpr float carryPointReach = 0.8f;

// Returns null when the list holds no usable point. Empty entries are passed over, and on a tie
// the earlier point wins.
Ref<Transform> nearestPoint(const List<Ref<Transform>>& points, Vec3 position)
{
    Ref<Transform> nearest;
    float nearestDistance = Math::infinity;
    for (const auto& point : points) {
        if (!point) continue;
        const float distance = Vec3::distance(point->position(), position);
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = point;
        }
    }
    return nearest;
}

void sendRemoteEvents(Ref<SceneObject> target, const List<std::string>& names)
{
    if (const auto remote = target->getComponent<remoteEventSystem>())
        for (const auto& name : names) remote->callRemoteEvent(name);
}

}

bool grabObjectsPowerSystem::canUsePower() const
{
    return !playerCurrentlyBusy && carryingObjects && canMove;
}

// Each physics step

void grabObjectsPowerSystem::onPhysicsStep()
{
    // Refreshed before the early return below, because inputGrabObjects reads both flags while
    // nothing is carried yet.
    if (mainOtherPowers) {
        playerCurrentlyBusy = mainOtherPowers->playerIsBusy();
        canMove = mainOtherPowers->canMove;
    }
    if (!carryingObjects) return;

    // checkIfDropObject takes objects out without touching carryingObjects, so the flag is cleared
    // here once the last entry is gone.
    if (grabbedObjectList.empty()) {
        carryingObjects = false;
        return;
    }

    if (mainOtherPowers) firstPersonActive = mainOtherPowers->isFirstPersonActive();
    // The parent is switched along with the view because the rest test below reads localPosition,
    // which is measured from the parent carry point.
    if (firstPersonActive != firstPersonPreviouslyActive) {
        firstPersonPreviouslyActive = firstPersonActive;
        for (const auto& lifted : grabbedObjectList) {
            const Ref<Transform> point =
                firstPersonActive ? lifted->objectToFollowFirstPerson : lifted->objectToFollowThirdPerson;
            if (lifted->objectToMove) lifted->objectToMove->transform()->setParent(point);
        }
    }

    for (int i = 0; i < grabbedObjectList.size(); i++) {
        const auto& lifted = grabbedObjectList[i];
        // A removal skips the entry that takes its place until the next step.
        if (!lifted->objectToMove) {
            grabbedObjectList.removeAt(i);
            continue;
        }
        if (!lifted->mainRigidbody) continue;

        const Ref<Transform> objectTransform = lifted->objectToMove->transform();
        if (objectTransform->localPosition().length() <= carryPointReach) {
            // Ordinary gravity is off while carried, so a stopped body hovers here instead of
            // swinging back and forth across the point.
            lifted->mainRigidbody->setVelocity(Vec3::zero);
            continue;
        }

        const Ref<Transform> point =
            firstPersonActive ? lifted->objectToFollowFirstPerson : lifted->objectToFollowThirdPerson;
        if (!point) continue;
        Vec3 target = point->position();
        if (useCarryObjectsPositionOffset) {
            const Vec3 offset = firstPersonActive ? carryObjectsPositionOffset
                                                  : Vec3::scale(carryObjectsPositionOffset, point->localScale());
            target += point->rotation() * offset;
        }
        // Speed shrinks with distance: at a carryObjectsSpeed of 5, an object 4 m from its target
        // moves at 20 m/s and one 1 m away at 5 m/s.
        lifted->mainRigidbody->setVelocity((target - objectTransform->position()) * carryObjectsSpeed);
    }
}

// Lifting

void grabObjectsPowerSystem::inputGrabObjects()
{
    if (playerCurrentlyBusy || carryingObjects || !canMove || !grabObjectsEnabled) return;
    if (grabObjectsManager && grabObjectsManager->carryingPhysicalObject) return;

    if (useCarryObjectsAnimation && carryObjectsTransformAnimation)
        carryObjectsTransformAnimation->play(carryObjectsAnimationName);
    lastTimeObjectsGrabbed = 0;

    if (grabSingleObjectOnCameraView)
        grabSingleObject();
    else
        grabObjectsAround();

    if (!grabbedObjectList.empty()) {
        carryingObjects = true;
        lastTimeObjectsGrabbed = Time::now();
        eventOnGrabObject();
    }
    // dropObjects leaves the charge standing for its caller to compare, so what remains of the
    // last throw is cleared here.
    currentForceToLaunchObjects = 0;
}

void grabObjectsPowerSystem::grabObjectsAround()
{
    if (!grabbedObjectList.empty() || !carryObjectsTransform) return;
    const Vec3 centre = carryObjectsTransform->position() + transform()->up();
    const int ignoreRaycastLayerIndex = Layers::indexOf("Ignore Raycast");
    // An object with several colliders can turn up more than once. The first one retags it, so the
    // others fail the tag test unless "Untagged" is itself in ableToGrabTags.
    for (const auto& found : Physics::overlapSphere(centre, grabRadius, layerToDetectObjects))
        checkObjectToGrab(found, ignoreRaycastLayerIndex);
}

void grabObjectsPowerSystem::grabSingleObject()
{
    if (!grabbedObjectList.empty()) return;
    RaycastHit hit;
    if (aimedHit(hit)) checkObjectToGrab(hit.collider, Layers::indexOf("Ignore Raycast"));
}

// Lifts one object if its tag is listed and a Rigidbody sits on the collider's own object;
// otherwise nothing is changed.
void grabObjectsPowerSystem::checkObjectToGrab(Ref<Collider> currentCollider, int ignoreRaycastLayerIndex)
{
    if (!currentCollider) return;
    const Ref<SceneObject> objectToMove = currentCollider->object();
    if (!ableToGrabTags.contains(objectToMove->tag())) return;
    const auto body = objectToMove->getComponent<Rigidbody>();
    if (!body) return;

    // A kinematic body would not respond to the velocities that onPhysicsStep steers with.
    if (body->isKinematic()) body->setKinematic(false);
    auto lifted = makeShared<grabbedObject>();
    lifted->objectToMove = objectToMove;
    lifted->objectTag = objectToMove->tag();
    lifted->objectLayer = objectToMove->layer();
    lifted->mainRigidbody = body;
    lifted->objectCollider = currentCollider;

    if (useRemoteEventOnObjectsFound) sendRemoteEvents(objectToMove, remoteEventNameListOnGrabObject);

    // Must come after tag and layer were copied above, or dropObject would restore these temporary
    // values.
    objectToMove->setTag("Untagged");
    objectToMove->setLayer(ignoreRaycastLayerIndex);
    body->setUseGravity(false);
    if (mainPlayerCollider) Physics::ignoreCollision(currentCollider, mainPlayerCollider, true);

    const Ref<Transform> objectTransform = objectToMove->transform();
    if (const auto point = nearestPoint(carryObjectsTransformFirstPersonList, objectTransform->position())) {
        objectTransform->setParent(point);
        lifted->objectToFollowFirstPerson = point;
    }
    if (const auto point = nearestPoint(carryObjectsTransformThirdPersonList, objectTransform->position())) {
        objectTransform->setParent(point);
        lifted->objectToFollowThirdPerson = point;
    }

    if (const auto gravity = objectToMove->getComponent<artificialObjectGravity>()) gravity->setActiveState(false);
    if (const auto properties = objectToMove->getComponent<grabObjectProperties>())
        properties->checkEventsOnGrabObject();
    // dropObject removes this component outside a zero gravity room, so a second lift may have to
    // add it anew.
    auto state = objectToMove->getComponent<grabbedObjectState>();
    if (!state) state = objectToMove->addComponent<grabbedObjectState>();
    if (const auto marker = objectToMove->getComponent<objectToPlaceSystem>()) marker->setObjectInGrabbedState(true);
    if (const auto pickup = objectToMove->getComponent<pickUpObject>()) pickup->activateObjectTrigger();
    if (const auto prompt = objectToMove->getComponentInChildren<deviceStringAction>())
        prompt->setIconEnabledState(false);
    state->setCurrentHolder(object());
    state->setGrabbedState(true);

    grabbedObjectList.add(lifted);
}

// Charging and letting go

void grabObjectsPowerSystem::inputHoldToLaunchObjects()
{
    // The wait separates the lift from the charge: after a lift at 20 s with a wait of 1 s,
    // charging works from just past 21 s.
    if (!canUsePower() || Time::now() <= lastTimeObjectsGrabbed + waitTimeToDropObjects) return;
    if (currentForceToLaunchObjects >= maxForceToLaunchObjects) return;

    // At the default 1200 per second the minimum of 300 is passed after 0.25 s and the maximum of
    // 3500 is reached after about 2.9 s. The last addition may end slightly above the maximum.
    currentForceToLaunchObjects += Time::delta() * addForceToLaunchObjectsSpeed;
    // Bar and cursor stay hidden until the charge is enough for a throw, so a short tap that
    // merely drops the objects shows neither.
    if (currentForceToLaunchObjects <= minForceToLaunchObjects) return;
    if (slider) {
        if (!slider->object()->activeSelf()) slider->object()->setActive(true);
        slider->setValue(currentForceToLaunchObjects);
    }
    if (mainOtherPowers) mainOtherPowers->enableOrDisablePowerCursor(true);
}

void grabObjectsPowerSystem::inputReleaseToLaunchObjects()
{
    if (!canUsePower() || Time::now() <= lastTimeObjectsGrabbed + waitTimeToDropObjects) return;

    dropObjects();
    if (!useEventsOnThrowObjects) return;
    // The charge survives dropObjects, so it can still tell a throw from a drop here.
    if (currentForceToLaunchObjects > minForceToLaunchObjects)
        eventOnThrowObjects();
    else
        eventOnDropObjects();
}

bool grabObjectsPowerSystem::aimedHit(RaycastHit& hit) const
{
    if (!mainCameraTransform) return false;
    const Vec3 forward = mainCameraTransform->forward();
    if (!Physics::raycast(mainCameraTransform->position(), forward, hit, Math::infinity, layerToDamage)) return false;
    // The view may start behind the character: look on from a metre past him.
    if (mainPlayerCollider && hit.collider == mainPlayerCollider)
        return Physics::raycast(hit.point + forward, forward, hit, Math::infinity, layerToDamage);
    return true;
}

void grabObjectsPowerSystem::dropObjects()
{
    RaycastHit hit;
    // Cast once before the loop, so the objects share one target and are still on their carry
    // layer when the ray is sent. Vec3::zero stands for no aimed point.
    const Vec3 launchPoint = aimedHit(hit) ? hit.point : Vec3::zero;

    for (const auto& lifted : grabbedObjectList) dropObject(*lifted, launchPoint);
    carryingObjects = false;
    grabbedObjectList.clear();

    if (mainOtherPowers) mainOtherPowers->enableOrDisablePowerCursor(false);
    if (slider) {
        slider->object()->setActive(false);
        slider->setValue(0);
    }
}

// Reverses the changes of checkObjectToGrab and throws the object if the charge is above the
// minimum. Clearing the list entry is left to the caller.
void grabObjectsPowerSystem::dropObject(grabbedObject& currentGrabbedObject, Vec3 launchPoint)
{
    const Ref<SceneObject> objectToMove = currentGrabbedObject.objectToMove;
    if (!objectToMove) return;

    if (useRemoteEventOnObjectsFound) sendRemoteEvents(objectToMove, remoteEventNameListOnDropObject);

    const Ref<Transform> objectTransform = objectToMove->transform();
    objectTransform->setParent(nullptr);
    objectToMove->setTag(currentGrabbedObject.objectTag);
    objectToMove->setLayer(currentGrabbedObject.objectLayer);

    const Ref<Rigidbody> body = currentGrabbedObject.mainRigidbody;
    if (currentForceToLaunchObjects < minForceToLaunchObjects) {
        if (mainPlayerCollider && currentGrabbedObject.objectCollider)
            Physics::ignoreCollision(currentGrabbedObject.objectCollider, mainPlayerCollider, false);
    } else if (currentForceToLaunchObjects > minForceToLaunchObjects) {
        // Unlike a drop, a throw does not turn the collision with the character back on here;
        // launchedObjects is given his collider instead.
        objectToMove->addComponent<launchedObjects>()->setCurrentPlayerAndCollider(object(), mainPlayerCollider);
        Vec3 direction = mainCameraTransform ? mainCameraTransform->forward() : transform()->forward();
        // The objects float in different places, so each gets its own direction toward the shared
        // point.
        if (!(launchPoint == Vec3::zero)) direction = (launchPoint - objectTransform->position()).normalized();
        // Scaling by mass gives light and heavy objects the same acceleration: at a charge of
        // 1000, a 2 kg body gets a force of 2000 and a 5 kg body 5000.
        if (body) body->addForce(direction * currentForceToLaunchObjects * body->mass());
    }

    const auto gravity = objectToMove->getComponent<artificialObjectGravity>();
    if (gravity) gravity->setActiveState(true);
    if (const auto properties = objectToMove->getComponent<grabObjectProperties>())
        properties->checkEventsOnDropObject();
    if (const auto prompt = objectToMove->getComponentInChildren<deviceStringAction>())
        prompt->setIconEnabledState(true);
    if (const auto marker = objectToMove->getComponent<objectToPlaceSystem>()) marker->setObjectInGrabbedState(false);

    if (const auto state = objectToMove->getComponent<grabbedObjectState>()) {
        // Read first, because the calls below may change the state and the component may be
        // removed.
        const bool insideRoom = state->isInsideZeroGravityRoom();
        state->checkGravityRoomState();
        state->setGrabbedState(false);
        if (!insideRoom) {
            state->removeGrabbedObjectComponent();
            if (body) body->setUseGravity(true);
        }
    }
    // Comes last because the branch above may have switched ordinary gravity on, and an object
    // with artificialObjectGravity must not be pulled by both.
    if (gravity && body) body->setUseGravity(false);
}

void grabObjectsPowerSystem::checkIfDropObject(Ref<SceneObject> objectToCheck)
{
    for (const auto& lifted : grabbedObjectList) {
        if (lifted->objectToMove != objectToCheck) continue;
        dropObject(*lifted, Vec3::zero);
        // The entry is emptied rather than removed; onPhysicsStep takes it off the list, and
        // dropObject ignores it until then.
        lifted->objectToMove = nullptr;
        return;
    }
}

}
