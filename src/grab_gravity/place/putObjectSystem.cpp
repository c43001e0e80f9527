/*
 * Seats objects in a socket: a matching object that enters the trigger is taken from its holder,
 * parented to placeToPutObject and glided into position, and can later be let out again.
 * checkTriggerInfo picks the candidate, onUpdate tests its pose and its removal distance, and
 * checkIfCanBePlaced starts the glide as a routine, which reports a refusal through
 * placingCancelled. The current object and its marker are shared by all these steps until
 * removeObject or a refusal clears them.
 */
#include "grab_gravity/place/putObjectSystem.h"

#include "core/audio/AudioPlayer.h"
#include "core/utilities/TVN_Utils.h"
#include "grab_gravity/grab/grabPhysicalObjectSystem.h"
#include "grab_gravity/grab/grabbedObjectState.h"
#include "grab_gravity/place/objectToPlaceSystem.h"

namespace Torvane {

namespace {

constexpr float longestGlide = 3;  ///< Seconds after which a glide that has not converged ends anyway.
constexpr float pushOutImpulse = 10;

}

void putObjectSystem::onStart()
{
    onObjectPlacedAudioElement.adopt(soundEffectOnObjectPlaced, mainAudioSource);
    onObjectRemovedAudioElement.adopt(soundEffectOnObjectRemoved, mainAudioSource);
}

// Matching

Ref<objectToPlaceSystem> putObjectSystem::markerOf(Ref<SceneObject> objectToCheck) const
{
    if (!objectToCheck) return nullptr;
    if (!useCertainObjectToPlace) return objectToCheck->getComponent<objectToPlaceSystem>();
    // The certain object may be entered through one of its parts: its marker sits on it or on the object itself.
    if (const auto own = objectToCheck->getComponentInParent<objectToPlaceSystem>(Inactive::include)) return own;
    return certainObjectToPlace ? certainObjectToPlace->getComponent<objectToPlaceSystem>() : nullptr;
}

// Besides answering, it leaves the marker it finds in currentObjectToPlaceSystem, where placing
// and removing read it later.
bool putObjectSystem::canBeDragged(Ref<SceneObject> objectToCheck)
{
    if (!objectToCheck) return false;
    if (useCertainObjectToPlace) {
        if (!certainObjectToPlace) return false;
        const bool isCertainObject = objectToCheck == certainObjectToPlace ||
                                     objectToCheck->transform()->isChildOf(certainObjectToPlace->transform());
        if (!isCertainObject) return false;
        currentObjectToPlaceSystem = markerOf(objectToCheck);
        if (!currentObjectToPlaceSystem) {
            Log::warning("WARNING: {} takes only {}, which has no objectToPlaceSystem: add one to it", path(),
                         certainObjectToPlace->name());
            return false;
        }
        return true;
    }

    currentObjectToPlaceSystem = objectToCheck->getComponent<objectToPlaceSystem>();
    if (!currentObjectToPlaceSystem) return false;
    const std::string& name = currentObjectToPlaceSystem->getObjectName();
    return useObjectNameListToPlace ? objectNameListToPlace.contains(name) : name == objectNameToPlace;
}

// The trigger

void putObjectSystem::checkTriggerInfo(Ref<Collider> col, bool isEnter)
{
    if (!putObjectSystemEnabled || !col) return;
    const Ref<SceneObject> objectToCheck = col->object();

    if (!isEnter) {
        // objectPlaced is tested first because canBeDragged overwrites the stored marker; another
        // object passing the trigger could otherwise replace the seated one's.
        if (objectPlaced || !canBeDragged(objectToCheck)) return;
        currentObjectPlaced = nullptr;
        objectInsideTrigger = false;
        lastTimeObjectRemoved = Time::now();
        Log::info("updating last time");
        return;
    }

    if (objectPlaced || !canBeDragged(objectToCheck)) return;
    // A collider inside the object that the socket waits for, such as the reach trigger of a thing carried in the
    // hands, brings that object: taken by itself, the collider's part alone was pulled off and seated, and the object
    // left lying where it fell, with the socket counting it placed.
    const Ref<SceneObject> arriving = useCertainObjectToPlace ? certainObjectToPlace : objectToCheck;

    // The wait counts from the last exit: with a wait of 1 second and an exit at 10, an entry at
    // 10.4 is refused and one at 11 is taken. After the refusal at 10.4, pausePutObject renews the
    // trigger at 11.4, past the limit.
    if (arriving == lastObjectPlaced && Time::now() < lastTimeObjectRemoved + minWaitToPutSameObjectAgain) {
        if (updateTriggerStateAfterWait) pausePutObject();
        Log::info("same object to soon, pausing");
        return;
    }

    currentObjectPlaced = arriving;
    placingCancelled = false;
    // Without limits the object is placed on entry; with one, onUpdate waits for the pose to fit.
    if (!useRotationLimit && !usePositionLimit) checkIfCanBePlaced(false);

    if (placingCancelled) {
        objectInsideTrigger = false;
        // Forgetting the refused object lets it try again at once, without the wait above.
        lastObjectPlaced = nullptr;
        return;
    }
    objectInsideTrigger = true;
    lastObjectPlaced = currentObjectPlaced;
}

// Also the retry for an object that entered before its turn: with no limits set, withinLimits is
// true and checkIfCanBePlaced is tried each frame until it goes through.
void putObjectSystem::onUpdate()
{
    if (!objectInsideTrigger || !currentObjectPlaced) return;
    const Ref<Transform> objectTransform = currentObjectPlaced->transform();

    if (!objectPlaced) {
        const Ref<Transform> socket = transform();
        if (useRotationLimit) {
            // Both axes are needed: an object rolled 90 degrees about its forward axis has a
            // forward angle of 0 but an up angle of 90.
            const float forwardAngle = Vec3::angle(socket->forward(), objectTransform->forward());
            const float upAngle = Vec3::angle(socket->up(), objectTransform->up());
            objectInCorrectRotation = forwardAngle <= maxForwardRotationAngle && upAngle <= maxUpRotationAngle;
        }
        if (usePositionLimit)
            objectInCorrectPosition =
                Vec3::distance(objectTransform->position(), socket->position()) <= maxPositionDistance;

        const bool withinLimits =
            (!useRotationLimit || objectInCorrectRotation) && (!usePositionLimit || objectInCorrectPosition);
        if (withinLimits) checkIfCanBePlaced(false);
        return;
    }

    // Set when a seated object is grabbed under a distance limit. Carried beyond
    // minDistanceToRemoveObject it is let out; let go nearer than that, it glides back, and
    // passing true keeps the placed sound and event from repeating.
    if (checkingIfObjectIsRemoved) {
        const Vec3 place = placeToPutObject ? placeToPutObject->position() : transform()->position();
        if (Vec3::distance(objectTransform->position(), place) > minDistanceToRemoveObject)
            removeObject();
        else if (currentObjectToPlaceSystem && !currentObjectToPlaceSystem->isObjectInGrabbedState())
            checkIfCanBePlaced(true);
        return;
    }

    if (destroyObjectOncePlaced && objectAdjustedToPlacePosition) {
        const Ref<SceneObject> placed = currentObjectPlaced;
        removeObject();
        destroy(placed);
    }
}

// Placing

void putObjectSystem::checkIfCanBePlaced(bool objectPlacedPreviously)
{
    // The count must match exactly: with 2 required, an object that comes at 1 stays waiting, and
    // a later frame can seat it once the count is 2.
    if (needsOtherObjectPlacedBefore && currentNumberObjectsPlaced != numberOfObjectsToPlaceBefore) return;
    if (!currentObjectPlaced) return;

    if (const auto body = currentObjectPlaced->getComponent<Rigidbody>()) body->setKinematic(true);
    placingCancelled = false;
    moveObjectToPlace(objectPlacedPreviously);
    // Relies on startRoutine running the glide up to its first wait, so that a refusal is known
    // before objectPlaced goes up.
    if (placingCancelled) return;
    // True from the start of the glide, so other objects are turned away meanwhile;
    // objectAdjustedToPlacePosition marks its end.
    objectPlaced = true;
    checkingIfObjectIsRemoved = false;
}

void putObjectSystem::moveObjectToPlace(bool objectPlacedPreviously)
{
    // An older glide would pull on the same object, and a pending pause would switch the trigger
    // off and on under a seated one.
    stopRoutine(placingRoutine);
    stopRoutine(waitingRoutine);
    placingRoutine = startRoutine(placeObjectIntoPosition(objectPlacedPreviously));
}

Routine putObjectSystem::placeObjectIntoPosition(bool objectPlacedPreviously)
{
    objectAdjustedToPlacePosition = false;
    const Ref<SceneObject> placed = currentObjectPlaced;
    if (!currentObjectToPlaceSystem) currentObjectToPlaceSystem = markerOf(placed);
    if (!placed || !currentObjectToPlaceSystem || !placeToPutObject) {
        if (placed && !placeToPutObject) Log::warning("WARNING: {} has no placeToPutObject: add one", path());
        resetPlacedObjectValues();
        placingCancelled = true;
        co_return;
    }

    const auto holding = placed->getComponent<grabbedObjectState>();
    const Ref<SceneObject> holder = holding ? holding->getCurrentHolder() : nullptr;
    if (holding && !TVN_Utils::checkIfObjectCanBePlaced(holder, placed)) {
        resetPlacedObjectValues();
        placingCancelled = true;
        co_return;
    }

    const Ref<objectToPlaceSystem> marker = currentObjectToPlaceSystem;
    const bool announce = !objectPlacedPreviously && marker->canObjectCanCallPlacedEvent();
    if (announce && useSoundEffectOnObjectPlaced) playSound(onObjectPlacedAudioElement);

    if (holder) TVN_Utils::dropObject(holder, placed);

    if (const auto body = placed->getComponent<Rigidbody>()) body->setKinematic(true);
    marker->assignPutObjectSystem(this);
    marker->setObjectPlaceState(true);
    if (disableObjectOnceIsPlaced) {
        // With the marker off, setObjectInGrabbedState returns at once, so a later grab no longer
        // empties the socket.
        marker->setObjectToPlacedEnabledState(false);
        if (const auto carried = placed->getComponent<grabPhysicalObjectSystem>()) carried->disableGrabPhysicalObject();
    }

    if (announce && !waitToObjectPlacedToCallEvent) objectPlacedEvent();

    const Ref<Transform> objectTransform = placed->transform();
    // As a child of the place, the object has arrived when its local position is zero and its
    // local rotation is identity, even if the socket itself moves during the glide.
    objectTransform->setParent(placeToPutObject);
    const float distance = Vec3::distance(objectTransform->position(), placeToPutObject->position());
    // A socket without a speed, or an object already in place, lands at once instead of dividing by nothing.
    if (placeObjectPositionSpeed <= 0)
        Log::warning("WARNING: {} has no placeObjectPositionSpeed: the object is put in place at once", path());
    const float duration = placeObjectPositionSpeed > 0 ? distance / placeObjectPositionSpeed : 0;

    float t = 0;
    float timePassed = 0;
    bool ended = false;
    // The first move is made at once; an end that a move reaches is acted on at the next frame.
    while (!ended) {
        // t is both the largest step in local units and the share of the remaining turn, and it
        // grows with each frame, so the object speeds up. For 2 metres at speed 4 the duration is
        // 0.5, and frames of 0.02 seconds give steps of 0.04, 0.08 and 0.12.
        t = duration > 0 ? t + Time::delta() / duration : Math::infinity;
        objectTransform->setLocalPosition(Vec3::moveTowards(objectTransform->localPosition(), Vec3::zero, t));
        objectTransform->setLocalRotation(Quat::lerp(objectTransform->localRotation(), Quat::identity, t));
        timePassed += Time::delta();
        const bool converged = objectTransform->localPosition().length() < 0.01f &&
                               Quat::angle(objectTransform->localRotation(), Quat::identity) < 0.2f;
        ended = timePassed > longestGlide || converged;
        co_await Wait::nextFrame();
        // The object can be destroyed during the wait; the glide then ends without an event.
        if (!objectTransform) co_return;
    }

    if (announce && waitToObjectPlacedToCallEvent) objectPlacedEvent();
    objectAdjustedToPlacePosition = true;
}

// Taking the object out

void putObjectSystem::removePlacedObject()
{
    if (useLimitToCheckIfObjectRemoved)
        checkingIfObjectIsRemoved = true;
    else
        removeObject();
}

// Does nothing without a marker, so a second call after the first has cleared it raises no second
// event. The event comes before the clearing, while currentObjectPlaced still names the object
// that leaves.
void putObjectSystem::removeObject()
{
    if (!putObjectSystemEnabled || !currentObjectToPlaceSystem) return;

    const bool announce = currentObjectToPlaceSystem->canObjectCanCallRemovedEvent();
    if (announce && useSoundEffectOnObjectRemoved) playSound(onObjectRemovedAudioElement);
    stopRoutine(placingRoutine);
    objectPlaced = false;
    if (announce) objectRemovedEvent();

    currentObjectToPlaceSystem = nullptr;
    // Only out of the place: a holder that has taken the object meanwhile keeps it where it holds it.
    if (currentObjectPlaced && placeToPutObject && currentObjectPlaced->transform()->parent() == placeToPutObject)
        currentObjectPlaced->transform()->setParent(nullptr);
    currentObjectPlaced = nullptr;
    objectInsideTrigger = false;
    checkingIfObjectIsRemoved = false;
    objectAdjustedToPlacePosition = false;
}

void putObjectSystem::dropCurrentObjectPlaced(bool reactivateObjectToUseOnPlaceSystem)
{
    if (!putObjectSystemEnabled || !currentObjectToPlaceSystem) return;
    const Ref<SceneObject> placed = currentObjectPlaced;

    if (reactivateObjectToUseOnPlaceSystem) {
        // The marker is changed before removeObject, which clears the reference to it.
        currentObjectToPlaceSystem->setObjectToPlacedEnabledState(true);
        currentObjectToPlaceSystem->setObjectPlaceState(false);
        if (const auto carried = placed ? placed->getComponent<grabPhysicalObjectSystem>() : nullptr)
            carried->setGrabObjectPhysicallyEnabledState(true);
    }
    removeObject();

    const auto body = placed ? placed->getComponent<Rigidbody>() : nullptr;
    if (!body) return;
    // A kinematic body ignores forces, so it is freed before the push. An impulse of 10 adds 5
    // metres per second to a body of 2 kg, along the place's forward axis.
    body->setKinematic(false);
    body->addForce(placeToPutObject->forward() * pushOutImpulse, ForceMode::impulse);
}

void putObjectSystem::destroyCurrentObjectPlaced()
{
    if (!objectAdjustedToPlacePosition) return;
    const Ref<SceneObject> placed = currentObjectPlaced;
    removeObject();
    if (placed) destroy(placed);
}

void putObjectSystem::disableObjectPlacedFromGrab()
{
    if (currentObjectPlaced) currentObjectPlaced->setTag("Untagged");
}

// The counter and the wait

void putObjectSystem::resetNumberObjectsPlaced()
{
    currentNumberObjectsPlaced = 0;
    stopRoutine(placingRoutine);
    // With this false onUpdate leaves the object alone; it is neither moved nor taken out of its
    // parent here.
    objectInsideTrigger = false;
    objectPlaced = false;
    objectAdjustedToPlacePosition = false;
}

void putObjectSystem::pausePutObject()
{
    restart(waitingRoutine, pausePutObjectRoutine());
}

Routine putObjectSystem::pausePutObjectRoutine()
{
    co_await Wait::seconds(minWaitToPutSameObjectAgain);
    if (!mainTrigger) mainTrigger = getComponent<Collider>();
    if (!mainTrigger) co_return;
    // An object refused while inside makes no new entry by staying there; switching the trigger
    // off and on lets it be reported again.
    mainTrigger->setEnabled(false);
    mainTrigger->setEnabled(true);
}

// Serves a refusal: unlike removeObject it raises no event, plays no sound and leaves the object's
// parent as it is.
void putObjectSystem::resetPlacedObjectValues()
{
    objectPlaced = false;
    currentObjectToPlaceSystem = nullptr;
    currentObjectPlaced = nullptr;
    objectInsideTrigger = false;
    checkingIfObjectIsRemoved = false;
    objectAdjustedToPlacePosition = false;
}

void putObjectSystem::playSound(AudioElement& sound)
{
    if (sound.clip) AudioPlayer::PlayOneShot(sound, object(), 1);
}

}
