/*
 * Turns a trigger contact into a cut, a hit or nothing. `onTriggerEnter` passes the collider to
 * `checkObjectDetected`, which filters by layer and records the blade's pose, and `processObject`
 * then finds the surface and acts on what `Cutting::decide` returns. A living character is
 * dropped, killed at the end of the frame and sent through `processObject` again as a dead body;
 * other objects are split, and `takeOverPieces` readies the halves. The pose is held in shared
 * members, so `setCurrentCutTransformValues` has to run before `processObject`.
 */
#include "melee/slicing/sliceObject.h"

#include "melee/slicing/internal/cutting.h"
#include "melee/slicing/simpleSliceSystem.h"
#include "melee/slicing/sliceSystemUtils.h"

namespace Torvane {

namespace {

/// The blade stays on this long after what entered it, before its extra wait.
constexpr float switchOffDelay = 0.5f;

}

// The average of the recorded definers: (0,0,0), (3,0,0) and (0,3,0) give (1,1,0).
Vec3 sliceObject::positionInWorldSpace() const
{
    return Cutting::planeCentre(currentPlaneDefiner1, currentPlaneDefiner2, currentPlaneDefiner3);
}

// The same three points give (0,0,9): the length is twice the triangle's area, swapping two
// definers flips the sign, and points on one line give zero.
Vec3 sliceObject::normalInWorldSpace() const
{
    return Cutting::planeNormal(currentPlaneDefiner1, currentPlaneDefiner2, currentPlaneDefiner3);
}

void sliceObject::onTriggerEnter(Ref<Collider> other)
{
    if (!sliceActive || !other || collidersToIgnoreList.contains(other)) return;
    currentColliderFound = other;
    checkObjectDetected(other);
    // This runs for every contact that passes the first check, even one whose layer
    // `checkObjectDetected` turned down.
    if (disableSliceAfterFirstCutEnabled) disableSliceActiveWithDelay();
}

void sliceObject::checkObjectDetected(Ref<Collider> objectCollider)
{
    if (!objectCollider || !targetToDamageLayer.contains(objectCollider->object()->layer())) return;
    setCurrentCutTransformValues();
    const Ref<SceneObject> entered = objectCollider->object();
    Ref<Collider> firstCollider = entered->getComponent<Collider>();
    if (!firstCollider) firstCollider = objectCollider;
    processObject(entered, firstCollider, currentCutPosition);
}

void sliceObject::setCurrentCutTransformValues()
{
    // The direction transform stands in for a missing position transform. With neither set, the
    // values of the previous call stay, as they do for each unset definer.
    const Ref<Transform> placement = cutPositionTransform ? cutPositionTransform : cutDirectionTransform;
    if (placement) {
        currentCutPosition = placement->position();
        currentCutRotation = placement->rotation();
        currentCutUp = placement->up();
        currentCutForward = placement->forward();
    }
    if (cutDirectionTransform) currentCutDirection = cutDirectionTransform->right();
    if (planeDefiner1) currentPlaneDefiner1 = planeDefiner1->position();
    if (planeDefiner2) currentPlaneDefiner2 = planeDefiner2->position();
    if (planeDefiner3) currentPlaneDefiner3 = planeDefiner3->position();
    currentCutOverlapBoxSize = cutOverlapBoxSize;
}

void sliceObject::processObject(Ref<SceneObject> objectToProcess, Ref<Collider> objectCollider, Vec3 slicePosition)
{
    if (!objectToProcess) return;
    // `objectsDetected` holds the pieces this blade made since the list was last cleared, so a
    // fresh half is not cut again at once. Setting `ignoreObjectsAlreadySlice` turns this test
    // off.
    if (cutMultipleTimesActive && !ignoreObjectsAlreadySlice && objectsDetected.contains(objectToProcess)) return;
    // With a cut at 12.0 and a wait of 0.4, contacts before 12.4 do nothing, not even damage or
    // push. Only cuts set `lastTimeSlice`, so damage alone never starts the wait.
    if (minWaitTimeToActivateSlice > 0 && lastTimeSlice != 0 &&
        Time::now() < lastTimeSlice + minWaitTimeToActivateSlice)
        return;

    currentSurfaceToSlice = objectToProcess->getComponent<surfaceToSlice>();
    if (!currentSurfaceToSlice) currentSurfaceToSlice = sliceSystemUtils::getSurfaceToSlice(objectToProcess);
    Cutting::carryOut(
        Cutting::decide(currentSurfaceToSlice, minDelayToSliceSameObject, showDebugPrint, *objectToProcess),
        currentSurfaceToSlice, defaultSliceMaterial,
        [&](Ref<Material> material) { sliceCurrentObject(objectToProcess, objectCollider, material, slicePosition); },
        [&] { damageObject(objectToProcess); }, [&] { pushObject(objectToProcess); });
}

void sliceObject::damageObject(Ref<SceneObject> objectToDamage)
{
    Cutting::damage(*this, object(), objectToDamage, object(), currentCutForward * -1, currentCutPosition);
}

void sliceObject::pushObject(Ref<SceneObject> objectToPush)
{
    Cutting::push(*this, objectToPush, currentCutDirection);
}

void sliceObject::sliceCurrentObject(Ref<SceneObject> objectToSlice, Ref<Collider> objectCollider,
                                     Ref<Material> material, Vec3 slicePosition)
{
    const Ref<surfaceToSlice> surface = currentSurfaceToSlice;
    if (!surface) return;

    if (surface->objectIsCharacter) {
        const Ref<SceneObject> character = applyDamage::getCharacterOrVehicle(objectToSlice);
        // `lastTimeSlice` is left alone on this path, so the second pass from `cutCharacter` is
        // not held back by a wait that this first pass began.
        if (character && !applyDamage::checkIfDead(character)) {
            processCharacter(character);
            return;
        }
        if (showDebugPrint)
            Log::info("SLICING {} is character {} is dead{}", objectToSlice->name(), surface->objectIsCharacter,
                      applyDamage::checkIfDead(objectToSlice));
        if (surface->mainSimpleSliceSystem)
            surface->mainSimpleSliceSystem->activateSlice(objectCollider, positionInWorldSpace(), normalInWorldSpace(),
                                                          slicePosition, updateLastObjectSpeed,
                                                          Cutting::bodyVelocity(objectToSlice));
        surface->checkEventOnCut();
        if (!ignoreTimeBulletOnRegularSlice) surface->checkTimeBulletOnCut();
        lastTimeSlice = Time::now();
        return;
    }

    // The plane definers play no part here: the split takes the blade's own position and the
    // recorded up axis. Unless both pieces come back, the object stays and the blade's wait does
    // not begin.
    const sliceResult result =
        sliceSystemUtils::sliceObject(transform()->position(), objectToSlice, currentCutUp, material);
    if (result.objectSliced && result.firstPiece && result.secondPiece)
        takeOverPieces(objectToSlice, result.firstPiece, result.secondPiece);
}

void sliceObject::takeOverPieces(Ref<SceneObject> cutObject, Ref<SceneObject> firstPiece, Ref<SceneObject> secondPiece)
{
    const Ref<surfaceToSlice> surface = currentSurfaceToSlice;
    surface->checkEventOnCut();
    if (!ignoreTimeBulletOnRegularSlice) surface->checkTimeBulletOnCut();

    const Ref<Transform> cut = cutObject->transform();
    const Ref<Rigidbody> cutBody = cutObject->getComponent<Rigidbody>();
    const float force = surface->useCustomForceAmount ? surface->customForceAmount : forceToApplyToCutPart;
    // If the cut object had no rigid body and new ones are switched off, only the farther piece
    // gets one and can fall, while the other stays put. Equal distances choose the first piece.
    const bool bothGetBodies = cutBody || activateRigidbodiesOnNewObjects;
    // Distances are measured before the loop, which moves both pieces onto the cut object's
    // position and would make them equal.
    const float firstDistance = Vec3::distance(firstPiece->transform()->position(), cut->position());
    const float secondDistance = Vec3::distance(secondPiece->transform()->position(), cut->position());
    const Ref<SceneObject> fartherPiece = secondDistance > firstDistance ? secondPiece : firstPiece;

    for (const Ref<SceneObject>& piece : {firstPiece, secondPiece}) {
        const Ref<Transform> pose = piece->transform();
        pose->setParent(cut->parent());
        pose->setPosition(cut->position());
        pose->setRotation(cut->rotation());
        // The copied surface settings let a piece be cut again later, by the same rules as the
        // whole object.
        surface->copySurfaceInfo(piece->getOrAddComponent<surfaceToSlice>());

        if (bothGetBodies || piece == fartherPiece) {
            const Ref<Rigidbody> body = piece->getOrAddComponent<Rigidbody>();
            if (cutBody && updateLastObjectSpeed && cutBody->velocity() != Vec3::zero)
                body->setVelocity(cutBody->velocity());
            body->addExplosionForce(force, transform()->position(), forceRadius, forceUp, forceMode);
        }
        Ref<Collider> collider;
        if (surface->useBoxCollider) {
            collider = piece->getOrAddComponent<BoxCollider>();
        } else {
            const auto mesh = piece->getOrAddComponent<MeshCollider>();
            mesh->setConvex(true);
            collider = mesh;
        }
        // Keeps `onTriggerEnter` from reacting to the new halves, which appear where the blade
        // already is.
        collidersToIgnoreList.add(collider);
        if (surface->setNewLayerOnCut) piece->setLayer(Layers::indexOf(surface->newLayerOnCut));
        if (surface->setNewTagOnCut) piece->setTag(surface->newTagOnCut);
        if (cutMultipleTimesActive) objectsDetected.add(piece);
    }
    // Comes last because the loop still reads the cut object's parent, pose and velocity.
    destroy(cutObject);
    lastTimeSlice = Time::now();
}

void sliceObject::setSliceActiveState(bool state)
{
    sliceActive = state;
    // Cancels a pending switch-off, so the countdown from an earlier swing cannot end a new one
    // early.
    stopDisableSliceActiveWithDelay();
    if (state) {
        if (mainCollider) mainCollider->setEnabled(false);
        if (triggerCollider) triggerCollider->setEnabled(true);
    } else {
        disableIgnoreCollisionList();
    }
}

void sliceObject::disableSliceActiveWithDelay()
{
    restart(disableSliceRoutine, disableSliceAfterDelay());
}

void sliceObject::stopDisableSliceActiveWithDelay()
{
    stopRoutine(disableSliceRoutine);
}

void sliceObject::disableIgnoreCollisionList()
{
    // Emptying both lists lets the next swing cut the pieces of this one.
    collidersToIgnoreList.clear();
    objectsDetected.clear();
    if (triggerCollider) triggerCollider->setEnabled(false);
}

Routine sliceObject::disableSliceAfterDelay()
{
    co_await Wait::seconds(switchOffDelay);
    // An extra time of 0.2 makes 0.7 seconds in all, during which the blade goes on cutting.
    co_await Wait::seconds(disableTimeAfterCollision);
    if (mainCollider) mainCollider->setEnabled(true);
    sliceActive = false;
    disableIgnoreCollisionList();
}

void sliceObject::processCharacter(Ref<SceneObject> character)
{
    startRoutine(cutCharacter(character));
}

Routine sliceObject::cutCharacter(Ref<SceneObject> character)
{
    // Getting up is paused from here on, so both early exits below must release the character; a
    // killed one stays down.
    applyDamage::pushCharacterWithoutForceAndPauseGetUp(character);
    co_await Wait::endOfFrame();

    // The box uses half-extents: the default (5, 0.1, 5) searches a slab 10 by 0.2 by 10, turned
    // with the recorded rotation.
    const List<Ref<Collider>> found =
        Physics::overlapBox(currentCutPosition, currentCutOverlapBoxSize, currentCutRotation, targetToDamageLayer);
    if (showDebugPrint) Log::info("activating ragdoll on {}\n", character ? character->name() : std::string());
    if (found.empty()) {
        Cutting::releaseDroppedCharacter(character);
        co_return;
    }

    // What lies before the first part of a character is cut as well.
    for (const auto& collider : found) {
        if (!collider) continue;
        if (showDebugPrint) {
            Log::info("checking {}", collider->object()->name());
            Log::info("{} body part when killing", collider->object()->name());
        }
        if (character) applyDamage::killCharacter(character);
        // Cut again only what died: a character that survives the kill would be dropped and cut again, without end.
        if (character && !applyDamage::checkIfDead(character)) {
            Cutting::releaseDroppedCharacter(character);
            co_return;
        }
        processObject(collider->object(), collider, currentCutPosition);
        // One body part settles the cut; going on would send the character's other parts through
        // `processObject` as well.
        if (applyDamage::isCharacter(collider->object())) break;
    }
}

}
