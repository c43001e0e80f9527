/*
 * Runs each cut of a box-shaped volume. `activateCut` fixes the pose in the `current...` fields,
 * collects the colliders in that box and passes each one to `processObject`, which gives `Cutting`
 * the callbacks for slicing, damage and push. Slicing a dead character marks the cut at once,
 * while a living one goes to the `cutCharacter` routine, which drops it, waits, searches the box
 * again and sends the nearest new body part back through `processObject`. These steps share the
 * pose, `hits` and `currentSurfaceToSlice`, so the pose has to be set before the search and the
 * surface before the slice.
 */
#include "melee/slicing/sliceSystem.h"

#include "melee/slicing/internal/cutting.h"
#include "melee/slicing/simpleSliceSystem.h"

namespace Torvane {

namespace {

/// An outside cut that follows the last cut by more than this counts as a regular one.
constexpr float externalCutSpan = 0.7f;
/// Farther than any body part that the box can find.
constexpr float farthestBodyPart = 1000;

}

// Works from the points stored for the current cut, not from the live transforms, so the plane
// stays put while the blade moves on, until the next set-up overwrites the points.
Vec3 sliceSystem::positionInWorldSpace() const
{
    return Cutting::planeCentre(currentPlaneDefiner1, currentPlaneDefiner2, currentPlaneDefiner3);
}

Vec3 sliceSystem::normalInWorldSpace() const
{
    return Cutting::planeNormal(currentPlaneDefiner1, currentPlaneDefiner2, currentPlaneDefiner3);
}

void sliceSystem::setCustomCutTransformValues(Vec3 newCutOverlapBoxSize, Ref<Transform> newCutPositionTransform,
                                              Ref<Transform> newCutDirectionTransform, Ref<Transform> newPlaneDefiner1,
                                              Ref<Transform> newPlaneDefiner2, Ref<Transform> newPlaneDefiner3)
{
    // The check comes before the first write, so a set-up that lacks a transform leaves the
    // current values as they were, not half replaced.
    if (!newCutPositionTransform || !newCutDirectionTransform || !newPlaneDefiner1 || !newPlaneDefiner2 ||
        !newPlaneDefiner3) {
        Log::warning("WARNING: a cut set-up on {} lacks one of its transforms; the next cut uses the volume's own",
                     object()->name());
        return;
    }
    currentCutPosition = newCutPositionTransform->position();
    currentCutRotation = newCutPositionTransform->rotation();
    currentCutUp = newCutPositionTransform->up();
    currentCutForward = newCutPositionTransform->forward();
    currentCutDirection = newCutDirectionTransform->right();
    currentPlaneDefiner1 = newPlaneDefiner1->position();
    currentPlaneDefiner2 = newPlaneDefiner2->position();
    currentPlaneDefiner3 = newPlaneDefiner3->position();
    currentCutOverlapBoxSize = newCutOverlapBoxSize;
    // Tells the next `setCurrentCutTransformValues` to keep these values instead of overwriting
    // them from the component's own transforms.
    usingCustomCutValues = true;
}

void sliceSystem::setCurrentCutTransformValues()
{
    // One cut uses the flag up: this call leaves the custom values standing, and the call after it
    // reads the component's transforms again.
    if (usingCustomCutValues) {
        usingCustomCutValues = false;
        return;
    }
    // A transform that is not set leaves its field as the previous cut had it.
    if (cutPositionTransform) {
        currentCutPosition = cutPositionTransform->position();
        currentCutRotation = cutPositionTransform->rotation();
        currentCutUp = cutPositionTransform->up();
        currentCutForward = cutPositionTransform->forward();
    }
    if (cutDirectionTransform) currentCutDirection = cutDirectionTransform->right();
    if (planeDefiner1) currentPlaneDefiner1 = planeDefiner1->position();
    if (planeDefiner2) currentPlaneDefiner2 = planeDefiner2->position();
    if (planeDefiner3) currentPlaneDefiner3 = planeDefiner3->position();
    currentCutOverlapBoxSize = cutOverlapBoxSize;
}

void sliceSystem::activateCutExternally()
{
    // Has to be set before `activateCut`, because slices made during that call read it to decide
    // on slow motion. It is not reset afterwards; a later cut clears it once the gap is long
    // enough.
    currentSliceActivatedExternally = true;
    activateCut();
}

void sliceSystem::setCustomSliceTransformValues(std::string sliceInfoName)
{
    for (const auto& info : sliceTransformValuesInfoList) {
        // The first entry with the name ends the search, even when it is disabled, so a second
        // entry of the same name is not reached.
        if (!info || info->Name != sliceInfoName) continue;
        Log::info("{}", info->Name);
        if (info->sliceInfoEnabled) {
            setCustomCutTransformValues(info->cutOverlapBoxSize, info->cutPositionTransform,
                                        info->cutDirectionTransform, info->planeDefiner1, info->planeDefiner2,
                                        info->planeDefiner3);
            activateCut();
        }
        return;
    }
}

void sliceSystem::activateCut()
{
    const float now = Time::now();
    // With the last cut at 10.0 s, a cut at 10.8 s is past the limit of 10.7 and loses the
    // external mark, even one that `activateCutExternally` has just set. A cut at 10.5 s keeps the
    // mark as it stands. Before the first cut the stored time is 0 and the mark is left alone.
    if (lastTimeSliceActivated > 0 && now > lastTimeSliceActivated + externalCutSpan) {
        currentSliceActivatedExternally = false;
        lastTimeSliceActivated = 0;
    }

    objectsDetectedOnLastSlice = false;
    setCurrentCutTransformValues();

    // Kept in a member because `getLastCollidersListDetected` and `cutCharacter` read it after
    // this call.
    hits = Physics::overlapBox(currentCutPosition, currentCutOverlapBoxSize, currentCutRotation, targetToDamageLayer);
    // An object with several colliders in the box passes through here once for each of them.
    for (const auto& collider : hits)
        if (collider) processObject(collider->object(), collider, collider->closestPointOnBounds(currentCutPosition));

    collidersListSent = false;
    lastTimeSliceActivated = now;
}

const List<Ref<SceneObject>>& sliceSystem::getLastCollidersListDetected()
{
    // The caller gets a reference to this one list, so it has to read or copy the objects before
    // calling again, as the next call empties it. Colliders that have gone since the cut are left
    // out, and an object hit through two colliders appears twice.
    hitsGameObjectList.clear();
    if (!collidersListSent) {
        for (const auto& collider : hits)
            if (collider) hitsGameObjectList.add(collider->object());
        collidersListSent = true;
    }
    return hitsGameObjectList;
}

void sliceSystem::processCharacter(Ref<SceneObject> character)
{
    startRoutine(cutCharacter(character));
}

void sliceSystem::processObject(Ref<SceneObject> objectToProcess, Ref<Collider> objectCollider, Vec3 slicePosition)
{
    if (!objectToProcess) return;
    if (useObjectsToIgnoreList && objectsToIgnoreList.contains(objectToProcess)) return;

    // `sliceCurrentObject` takes the surface from this member, not from a parameter, so it must be
    // set before the callbacks can run.
    currentSurfaceToSlice = objectToProcess->getComponent<surfaceToSlice>();
    Cutting::carryOut(
        Cutting::decide(currentSurfaceToSlice, minDelayToSliceSameObject, showDebugPrint, *objectToProcess),
        currentSurfaceToSlice, defaultSliceMaterial,
        [&](Ref<Material> material) {
            sliceCurrentObject(objectToProcess, objectCollider, material, slicePosition);
            // Set whenever the slice callback runs, also when `sliceCurrentObject` returned early
            // because the surface is not a character's.
            objectsDetectedOnLastSlice = true;
        },
        [&] { damageObject(objectToProcess); }, [&] { pushObject(objectToProcess); });
}

void sliceSystem::damageObject(Ref<SceneObject> objectToDamage)
{
    Cutting::damage(*this, object(), objectToDamage, playerGameObject, currentCutForward * -1, currentCutPosition);
}

void sliceSystem::pushObject(Ref<SceneObject> objectToPush)
{
    Cutting::push(*this, objectToPush, currentCutDirection);
}

void sliceSystem::sliceCurrentObject(Ref<SceneObject> objectToSlice, Ref<Collider> objectCollider,
                                     Ref<Material> material, Vec3 slicePosition)
{
    const Ref<surfaceToSlice> surface = currentSurfaceToSlice;
    if (!surface || !surface->objectIsCharacter) return;

    const Ref<SceneObject> character = applyDamage::getCharacterOrVehicle(objectToSlice);
    const bool dead = applyDamage::checkIfDead(objectToSlice);
    // A living character sets off no particles, event or slow motion yet. Those follow when
    // `cutCharacter` sends a body part back here with the character dead.
    if (character && !applyDamage::checkIfDead(character)) {
        processCharacter(character);
        return;
    }

    if (showDebugPrint)
        Log::info("SLICING {} is character {} is dead {}", objectToSlice->name(), surface->objectIsCharacter, dead);
    if (surface->mainSimpleSliceSystem)
        surface->mainSimpleSliceSystem->activateSlice(objectCollider, positionInWorldSpace(), normalInWorldSpace(),
                                                      slicePosition, updateLastObjectSpeed,
                                                      Cutting::bodyVelocity(objectToSlice));
    surface->checkEventOnCut();
    // Slow motion is held back in one case only: a cut without the external mark while
    // `ignoreTimeBulletOnRegularSlice` is on.
    if (currentSliceActivatedExternally || !ignoreTimeBulletOnRegularSlice) surface->checkTimeBulletOnCut();
}

Routine sliceSystem::cutCharacter(Ref<SceneObject> character)
{
    applyDamage::pushCharacterWithoutForceAndPauseGetUp(character);
    // The hits and the pose are read after this wait, so they are those of the latest cut at that
    // moment.
    co_await Wait::endOfFrame();

    const List<Ref<Collider>> lastCut = hits;
    const List<Ref<Collider>> found =
        Physics::overlapBox(currentCutPosition, currentCutOverlapBoxSize, currentCutRotation, targetToDamageLayer);
    if (showDebugPrint) Log::info("activating ragdoll on {}\n", character ? character->name() : std::string());

    Ref<Collider> nearest;
    float nearestDistance = farthestBodyPart;
    for (const auto& collider : found) {
        if (!collider) continue;
        const std::string& name = collider->object()->name();
        if (showDebugPrint) Log::info("checking {}", name);
        // What the cut had already hit was in the box before the drop; skipping it leaves the
        // colliders that have appeared there since.
        if (lastCut.contains(collider)) {
            if (showDebugPrint) Log::info("{} already on temporal hist list", name);
            continue;
        }
        if (showDebugPrint) Log::info("{} body part when killing", name);
        if (!applyDamage::isCharacter(collider->object())) continue;
        const float distance = Vec3::distance(collider->transform()->position(), currentCutPosition);
        // Distance is measured to the collider's transform, not to its surface. On a tie the one
        // found first stays.
        if (distance < nearestDistance) {
            nearest = collider;
            nearestDistance = distance;
        }
    }

    // With no new body part to cut, the character is released without being killed.
    if (!nearest) {
        Cutting::releaseDroppedCharacter(character);
        co_return;
    }
    if (character) applyDamage::killCharacter(character);
    // Cut again only what died: a character that survives the kill would be dropped and cut again, without end.
    if (character && !applyDamage::checkIfDead(character)) {
        Cutting::releaseDroppedCharacter(character);
        co_return;
    }
    // The character now counts as dead, so this second pass can reach the cut effects without
    // starting another routine.
    processObject(nearest->object(), nearest, currentCutPosition);
}

}
