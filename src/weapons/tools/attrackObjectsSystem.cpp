/*
 * Runs the tool's cycle of grab, pull, charge and throw. The grab input starts a short wait, after
 * which grabCloseObjects fills grabbedObjectList and onPhysicsStep pulls the listed bodies on each
 * step. Holding the input raises currentForceToLaunchObjects, and releasing it passes every record
 * to dropObject, which reads that charge to choose between a drop and a throw. The records hold
 * the tag and layer that pullObject overwrites, so they must be filled before the pull and kept
 * until the drop.
 */
#include "weapons/tools/attrackObjectsSystem.h"

#include "abilities/powers/launchedObjects.h"
#include "camera/rig/playerCamera.h"
#include "character/controller/playerController.h"
#include "character/playerComponentsManager.h"
#include "core/events/remoteEventSystem.h"
#include "devices/interaction/deviceStringAction.h"
#include "grab_gravity/grab/grabObjectProperties.h"
#include "grab_gravity/grab/grabbedObjectState.h"
#include "grab_gravity/gravity/artificialObjectGravity.h"
#include "grab_gravity/place/objectToPlaceSystem.h"
#include "inventory/pickups/pickUpObject.h"
#include "weapons/firearms/firing/firearm/playerWeaponSystem.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane {

namespace {

/// Seconds between the grab input and the search.
constexpr float grabDelay = 0.05f;

/// Seconds after the pull before a charge or a throw is taken.
constexpr float minHoldTime = 0.5f;

/// A charge at or below this drops the objects where they are; above it, throws them.
constexpr float throwChargeThreshold = 300;

/// Closer than this to the attraction point, a body is not pulled.
constexpr float pullDeadZone = 0.00001f;

// A null target, or one without the remote component, is passed over silently.
void sendRemoteEvents(Ref<SceneObject> target, const List<std::string>& names)
{
    if (const auto remote = target ? target->getComponent<remoteEventSystem>() : nullptr)
        remote->callRemoteEvents(names);
}

void setInteractionIconEnabled(Ref<SceneObject> target, bool state)
{
    if (const auto prompt = target->getComponentInChildren<deviceStringAction>()) prompt->iconEnabled = state;
}

}

void attrackObjectsSystem::onCreate()
{
    if (!mainCameraTransform) mainCameraTransform = transform();
    if (!playerGameObject) playerGameObject = object();
}

void attrackObjectsSystem::initializeComponents()
{
    if (componentsInitialized) return;
    // Set before the checks, so the look-up is tried once and the warning is logged once; after a
    // failure the fallbacks from onCreate remain.
    componentsInitialized = true;
    if (!mainPlayerWeaponSystem || !mainPlayerWeaponSystem->weaponsManager) {
        Log::warning("WARNING: the attract tool on {} has no weapon with a weapons manager; link its "
                     "mainPlayerWeaponSystem.",
                     object()->name());
        return;
    }
    playerGameObject = mainPlayerWeaponSystem->weaponsManager->object();
    const auto components = playerGameObject->getComponent<playerComponentsManager>();
    if (!components) return;
    if (components->mainPlayerController) playerCollider = components->mainPlayerController->mainCollider;
    if (components->mainPlayerCamera) mainCameraTransform = components->mainPlayerCamera->mainCameraTransform;
}

// Keeps the press that grabs from also charging or throwing. With a pull at 10.0 s, a release at
// 10.3 s is ignored and the objects stay held; input counts only after 10.5 s.
bool attrackObjectsSystem::holdTimePassed() const
{
    return Time::now() > lastTimeActivateAttraction + minHoldTime;
}

// ---- Input ----

void attrackObjectsSystem::inputGrabObjects()
{
    checkGrabObject();
}

void attrackObjectsSystem::checkGrabObject()
{
    restart(grabRoutine, grabObjectsAfterDelay());
}

// Meant to be called once per frame while the input is held, since each call adds one frame's
// worth of charge.
void attrackObjectsSystem::inputHoldToLaunchObject()
{
    if (attractionEnabled && carryingObjects && holdTimePassed()) addForceToLaunchObjects();
}

void attrackObjectsSystem::inputReleaseToLaunchObject()
{
    if (!attractionEnabled || !carryingObjects || !holdTimePassed()) return;
    // The objects are released first, while the charge is still known; the event then finds the
    // list empty and the pull switched off.
    dropObjects();
    attractionActive = false;
    eventOnDeactivateAttraction();
}

Routine attrackObjectsSystem::grabObjectsAfterDelay()
{
    co_await Wait::seconds(grabDelay);
    // Tested after the wait rather than at the input, because the tool may have been switched off
    // or have gained a load in the meantime.
    if (!attractionEnabled || carryingObjects) co_return;

    lastTimeActivateAttraction = Time::now();
    initializeComponents();
    // Set before the search, because grabCloseObjects clears it again when it finds nothing. The
    // activation event fires only if something was caught.
    attractionActive = true;
    grabCloseObjects();
    if (carryingObjects) eventsOnActivateAttraction();
}

// ---- Pulling ----

void attrackObjectsSystem::grabCloseObjects()
{
    if (!grabbedObjectList.empty()) return;
    if (!attractionPosition) {
        Log::warning("WARNING: the attract tool on {} has no attraction point; set its attractionPosition.",
                     object()->name());
        attractionActive = false;
        return;
    }

    for (const auto& collider :
         Physics::overlapSphere(attractionPosition->position(), attractionRadius, layerToSearch)) {
        // pullObject retags the object, so a second collider on it later in the results no longer
        // matches and the object is recorded once, unless "Untagged" is itself in tagToLocate.
        if (!tagToLocate.contains(collider->object()->tag())) continue;
        const auto body = collider->object()->getComponent<Rigidbody>();
        if (!body) continue;

        auto record = makeShared<grabbedObject>();
        record->objectToMove = collider->object();
        record->objectTag = collider->object()->tag();
        record->objectLayer = collider->object()->layer();
        record->mainRigidbody = body;
        pullObject(record, collider);
        grabbedObjectList.add(record);
    }

    if (grabbedObjectList.empty())
        attractionActive = false;
    else
        carryingObjects = true;
    if (powerSlider) powerSlider->setMaxValue(maxThrowForce);
    // The charge is cleared here on a new grab; dropObjects resets only the slider.
    currentForceToLaunchObjects = 0;
}

void attrackObjectsSystem::pullObject(const Shared<grabbedObject>& record, Ref<Collider> collider)
{
    const auto target = record->objectToMove;
    // A kinematic body ignores forces, so this must be off for the pull to move it.
    record->mainRigidbody->setKinematic(false);
    if (useRemoteEventOnObjectsFound) sendRemoteEvents(target, remoteEventNameListOnGrabObject);
    target->setTag("Untagged");
    target->setLayer(Layers::ignoreRaycast);
    record->mainRigidbody->setUseGravity(false);
    // Lets the load come close without shoving the player. A drop with a low charge turns the
    // collision on again.
    if (playerCollider) Physics::ignoreCollision(collider, playerCollider, true);
    if (const auto gravity = target->getComponent<artificialObjectGravity>()) gravity->active = false;
    if (const auto properties = target->getComponent<grabObjectProperties>()) properties->checkEventsOnGrabObject();

    auto state = target->getComponent<grabbedObjectState>();
    if (!state) state = target->addComponent<grabbedObjectState>();
    if (const auto place = target->getComponent<objectToPlaceSystem>()) place->setObjectInGrabbedState(true);
    if (const auto pickup = target->getComponent<pickUpObject>()) pickup->activateObjectTrigger();
    setInteractionIconEnabled(target, false);
    state->currentHolder = object();
    state->setGrabbedState(true);
}

void attrackObjectsSystem::onPhysicsStep()
{
    if (!attractionActive || !carryingObjects || !attractionPosition) return;

    const Vec3 point = attractionPosition->position();
    for (const auto& record : grabbedObjectList) {
        // checkIfDropObject empties a record instead of removing it, so the list can hold entries
        // with no object.
        if (!record->objectToMove || !record->mainRigidbody) continue;
        currentRigidbody = record->mainRigidbody;
        currentPosition = currentRigidbody->position();
        if (attractionApplyForce) {
            const Vec3 offset = point - currentPosition;
            // A zero offset has no direction, so a body already at the point gets no pull.
            // Otherwise mass cancels out under ForceMode::force: with the default force of 1000
            // and a step of 0.02 s, a mass of 2 receives 40, an acceleration of 20.
            attractDirection = offset.length() < pullDeadZone ? Vec3::zero : offset.normalized();
            currentRigidbody->addForce(
                attractDirection * (attractionForce * currentRigidbody->mass() * Time::physicsStep()), forceMode);
        } else {
            // The body is held one unit ahead of the attraction point. Its speed shrinks with the
            // remaining distance: with the default gain, 2 units away gives 20 units per second
            // and 0.1 away gives 1.
            nextObjectHeldPosition = point + attractionPosition->forward();
            currentRigidbody->setVelocity((nextObjectHeldPosition - currentPosition) * attractionVelocity);
        }
    }
}

// ---- Throwing ----

void attrackObjectsSystem::addForceToLaunchObjects()
{
    // At the default rate the charge passes the throw threshold of 300 after about 0.2 s and
    // reaches 3500 after about 2.3 s.
    if (currentForceToLaunchObjects < maxThrowForce)
        currentForceToLaunchObjects += Time::delta() * increaseThrowForceSpeed;
    // The slider stays still while the charge would only drop the objects.
    if (currentForceToLaunchObjects > throwChargeThreshold && powerSlider)
        powerSlider->setValue(currentForceToLaunchObjects);
}

// Returns the zero vector for "nothing to aim at", which dropObject takes as a cue to throw along
// the camera's forward axis.
Vec3 attrackObjectsSystem::throwAimPoint()
{
    if (!mainCameraTransform) return Vec3::zero;
    const Vec3 forward = mainCameraTransform->forward();
    if (!Physics::raycast(mainCameraTransform->position(), forward, hit, Math::infinity, layerToDamage))
        return Vec3::zero;
    if (hit.collider != playerCollider) return hit.point;

    // The ray met the player's own collider, as it can when the camera is behind the player. A
    // second ray starts one unit past that hit to look beyond.
    RaycastHit beyond;
    if (Physics::raycast(hit.point + forward, forward, beyond, Math::infinity, layerToDamage)) return beyond.point;
    return Vec3::zero;
}

void attrackObjectsSystem::dropObjects()
{
    // Cast once before any object gets its old layer back, so all of them share one aim point and
    // an object just released cannot become the target.
    const Vec3 aimPoint = throwAimPoint();
    for (const auto& record : grabbedObjectList) dropObject(record, aimPoint);
    carryingObjects = false;
    grabbedObjectList.clear();
    if (powerSlider) powerSlider->setValue(0);
}

void attrackObjectsSystem::dropObject(const Shared<grabbedObject>& record, Vec3 aimPoint)
{
    const auto target = record->objectToMove;
    if (!target) return;

    if (useRemoteEventOnObjectsFound) sendRemoteEvents(target, remoteEventNameListOnDropObject);
    target->transform()->setParent(nullptr);
    target->setTag(record->objectTag);
    target->setLayer(record->objectLayer);

    const auto body = record->mainRigidbody;
    // The throw branch leaves the player's collision ignored and hands the player and collider to
    // launchedObjects.
    if (currentForceToLaunchObjects < throwChargeThreshold) {
        if (const auto collider = target->getComponent<Collider>(); collider && playerCollider)
            Physics::ignoreCollision(collider, playerCollider, false);
    } else if (currentForceToLaunchObjects > throwChargeThreshold && body) {
        auto launched = target->getComponent<launchedObjects>();
        if (!launched) launched = target->addComponent<launchedObjects>();
        launched->setCurrentPlayerAndCollider(playerGameObject, playerCollider);
        Vec3 direction = mainCameraTransform ? mainCameraTransform->forward() : Vec3::forward;
        if (aimPoint != Vec3::zero) {
            // Each object is aimed from its own position, so a spread-out load converges on the
            // aim point. A charge of 2000 on a mass of 3 gives a force of 6000; over one step of
            // 0.02 s that adds a speed of 40, whatever the mass.
            const Vec3 offset = aimPoint - target->transform()->position();
            if (offset.length() > pullDeadZone) direction = offset.normalized();
        }
        body->addForce(direction * (currentForceToLaunchObjects * body->mass()), ForceMode::force);
    }

    if (const auto gravity = target->getComponent<artificialObjectGravity>()) gravity->active = true;
    if (const auto properties = target->getComponent<grabObjectProperties>()) properties->checkEventsOnDropObject();
    setInteractionIconEnabled(target, true);
    if (const auto place = target->getComponent<objectToPlaceSystem>()) place->setObjectInGrabbedState(false);

    if (const auto state = target->getComponent<grabbedObjectState>()) {
        // Read before the calls below, which work on the same component. Inside such a room the
        // component stays and the body's gravity is not turned back on.
        const bool insideRoom = state->insideZeroGravityRoom;
        state->checkGravityRoomState();
        state->setGrabbedState(false);
        if (!insideRoom) {
            state->removeGrabbedObjectComponent();
            if (body) body->setUseGravity(true);
        }
    }
}

// Releases a single object early. The zero aim point sends it along the camera's forward axis if
// the charge is already above the threshold.
void attrackObjectsSystem::checkIfDropObject(Ref<SceneObject> objectToCheck)
{
    if (!objectToCheck) return;
    for (const auto& record : grabbedObjectList) {
        if (record->objectToMove != objectToCheck) continue;
        dropObject(record, Vec3::zero);
        // An emptied record is skipped by the pull and by dropObjects, so the object is not
        // released twice.
        record->objectToMove = nullptr;
        return;
    }
}

}
