/*
 * Gives the loose objects and characters inside a room its gravity: regular, zero, or along a
 * direction of its own. The room is an outline of points seen from above, with a lowest and a
 * highest height. Start builds that outline and sets up the objects, while the characters listed
 * for the start follow from an early update. Later arrivals and departures go through the add and
 * remove checks, which keep one list of objects and one of characters. Two flags choose the
 * gravity, and when both are false `currentGravityDirection` applies; the room's state setters
 * change them and then go through both lists again.
 */
#include "grab_gravity/gravity/zeroGravityRoomSystem.h"

#include "character/controller/playerController.h"
#include "character/playerComponentsManager.h"
#include "core/audio/AudioPlayer.h"
#include "grab_gravity/grab/grabbedObjectState.h"
#include "grab_gravity/gravity/artificialObjectGravity.h"
#include "grab_gravity/gravity/gravitySystem.h"

namespace Torvane {

namespace {

constexpr float delayToAddCharactersAtStart = 0.05f;  ///< Seconds of game time since the world began.

// Either both fields are filled or neither is, so callers need to test only one of them.
struct characterParts {
    Ref<gravitySystem> gravity;
    Ref<playerController> controller;
};

/// Both are needed of whatever the room handles as a character.
characterParts partsOf(SceneObject& character)
{
    const auto registry = character.getComponent<playerComponentsManager>();
    if (!registry || !registry->mainGravitySystem || !registry->mainPlayerController) return {};
    return {registry->mainGravitySystem, registry->mainPlayerController};
}

bool hasTagOf(const SceneObject& candidate, const List<Tag>& tags)
{
    // An empty tag list matches nothing.
    for (const Tag& tag : tags)
        if (candidate.hasTag(tag)) return true;
    return false;
}

}

// ---- Start and each frame ----

void zeroGravityRoomSystem::onStart()
{
    regularGravityAudioElement.adopt(regularGravitySound, mainAudioSource);
    zeroGravityAudioElement.adopt(zeroGravitySound, mainAudioSource);
    customGravityAudioElement.adopt(customGravitySound, mainAudioSource);
    onEnteringAudioElement.adopt(soundOnEntering, mainAudioSource);
    onExitingAudioElement.adopt(soundOnExiting, mainAudioSource);

    // The outline is kept in world x and z, with z stored as the `y` of each 2D point. Neighbours
    // in the list form its edges, so the points must go round the room in order. It is read once
    // here, and points moved later don't change it.
    roomPoints2DList.clear();
    for (const Ref<Transform>& point : roomPointsList)
        if (point) roomPoints2DList.add({point->position().x, point->position().z});

    // Read before the loop below, which hands this direction to the objects.
    if (gravityDirectionTransform) currentGravityDirection = gravityDirectionTransform->up();
    // Done ahead of the loop, so that children found here are set up together with the objects
    // listed by hand.
    if (addObjectsInsideParent && objectsInsideParent) addChildsFromParent(objectsInsideParent, objectsInsideList);

    for (const Ref<SceneObject>& inside : objectsInsideList) {
        if (inside)
            setObjectInsideState(inside);
        else
            warnOfEmptyEntry();
    }
    if (addInitialForceToObjectsOnZeroGravityState && roomHasZeroGravity) addExplosionForceToObjectsOnZeroGravity();
}

void zeroGravityRoomSystem::onUpdate()
{
    // Only fills in the debug records; joining and leaving work out the position for themselves.
    if (debugModeActive) {
        for (const Shared<objectInfo>& info : objectInfoList) {
            if (!info->objectTransform) continue;
            const Vec3 position = info->objectTransform->position();
            info->isInside = ContainsPoint({position.x, position.z});
        }
    }

    // The delay counts from the start of the game's clock and not from the room's own, so a room
    // created later adds its characters in its first update.
    if (!charactersInsideAtStartAdded && Time::now() > delayToAddCharactersAtStart) {
        charactersInsideAtStartAdded = true;
        for (const Ref<SceneObject>& character : charactersInsideListAtStart)
            if (character) checkObjectToAdd(character);
    }
}

void zeroGravityRoomSystem::addChildsFromParent(Ref<Transform> parent, List<Ref<SceneObject>>& addTo) const
{
    // Inactive children are included. Kinematic bodies are passed over because gravity doesn't
    // move them.
    for (const Ref<Rigidbody>& body : parent->getComponentsInChildren<Rigidbody>(Inactive::include))
        if (!body->isKinematic() && body->getComponent<Collider>()) addTo.add(body->object());
}

void zeroGravityRoomSystem::warnOfEmptyEntry() const
{
    Log::warning("WARNING: some object in the object inside list has been removed or doesn't exists, make sure there "
                 "are no empty elements in the Gravity Room {}",
                 object()->name());
}

// ---- Joining ----

void zeroGravityRoomSystem::checkObjectToAdd(Ref<SceneObject> objectToAdd)
{
    if (!objectToAdd) return;

    // This branch doesn't end the method: a character also goes on to the object part below,
    // unless its own tag or a parent's is in `nonAffectedObjectsTagList`.
    if (hasTagOf(*objectToAdd, charactersTagList) && !charactersInsideList.contains(objectToAdd)) {
        const characterParts parts = partsOf(*objectToAdd);
        if (!parts.gravity) {
            Log::warning(
                "WARNING: {} has a character's tag but no gravity or controller in its registry, so the Gravity "
                "Room {} can't change its gravity",
                objectToAdd->name(), object()->name());
        } else {
            charactersInsideList.add(objectToAdd);
            // The character is on the list by now, so later changes of the room reach it even if
            // it is turning at this moment and gets no sound or gravity yet.
            if (!parts.gravity->rotating && parts.gravity->currentZeroGravityRoom != Ref<zeroGravityRoomSystem>(this)) {
                if (useSoundsOnCharacters) playSound(onEnteringAudioElement);
                if (objectToAdd->hasTag(playerTag)) parts.gravity->setCurrentZeroGravityRoom(this);
                if (charactersAffectedByGravity)
                    applyCharacterGravity(*objectToAdd, roomHasRegularGravity, roomHasZeroGravity,
                                          currentGravityDirection);
            }
        }
    }

    if (hasTagOf(*objectToAdd, nonAffectedObjectsTagList) || FindParentWithTag(objectToAdd, nonAffectedObjectsTagList))
        return;
    // An object already on the list is not set up a second time.
    if (objectsInsideList.addOnce(objectToAdd)) setObjectInsideState(objectToAdd);
}

void zeroGravityRoomSystem::addObjectsToRoom(Ref<Transform> parentToCheck)
{
    if (!parentToCheck) return;

    // Gathered first and then passed on one by one, so tags and duplicates are judged just as for
    // a single object.
    List<Ref<SceneObject>> found;
    addChildsFromParent(parentToCheck, found);
    for (const Ref<SceneObject>& candidate : found) checkObjectToAdd(candidate);
}

// Runs when an object joins and again on each change of the room's state, so it has to cope with
// whatever gravity the object had before. An object without a body is left alone.
void zeroGravityRoomSystem::setObjectInsideState(Ref<SceneObject> objectToCheck)
{
    if (!objectToCheck) return;
    const auto body = objectToCheck->getComponent<Rigidbody>();
    if (!body) return;

    const auto marker = objectToCheck->getOrAddComponent<grabbedObjectState>();
    // A room entered later overwrites this mark. `removeObjectFromRoom` compares it, so a room
    // that is left takes back its gravity only while the mark is still its own.
    marker->currentZeroGravityRoom = this;
    marker->insideZeroGravityRoom = true;

    Ref<artificialObjectGravity> gravity = objectToCheck->getComponent<artificialObjectGravity>();
    // With `objectsAffectedByGravity` off, objects are treated as in a room of regular gravity,
    // whatever the flags say.
    if (!roomHasRegularGravity && objectsAffectedByGravity) {
        if (roomHasZeroGravity) {
            if (gravity) gravity->removeGravity();
            gravity = nullptr;
            // Comes after the removal, so the body's own gravity ends up off whatever that call
            // did to it.
            body->setUseGravity(false);
        } else {
            // An existing component is reused and only given the new direction.
            if (!gravity) gravity = objectToCheck->addComponent<artificialObjectGravity>();
            gravity->setCurrentGravity(currentGravityDirection);
        }
    } else if (gravity) {
        gravity->removeGravity();
        gravity = nullptr;
    } else {
        body->setUseGravity(true);
    }

    if (debugModeListActive) {
        const auto info = makeShared<objectInfo>();
        info->objectTransform = objectToCheck->transform();
        objectInfoList.add(info);
    }
    // Only custom gravity still has a component at this point, as the other cases have set the
    // reference to null. A room value of -20 arrives as 20.
    if (changeGravityForceForObjects && gravity) gravity->setGravityForceValue(false, -newGravityForceForObjects);
}

// ---- Leaving ----

bool zeroGravityRoomSystem::isInsideVolume(Vec3 horizontalPoint, Vec3 heightPoint) const
{
    // Outline and height take separate points, so a character can be judged by its gravity center
    // from above and by its own position in height.
    return ContainsPoint({horizontalPoint.x, horizontalPoint.z}) && checkInsideFarthestPosition(heightPoint);
}

// A request rather than an order: whoever is still within the outline and the heights stays on the
// list. `removeObjectFromRoom` makes no such test and removes at once.
void zeroGravityRoomSystem::checkObjectToRemove(Ref<SceneObject> objectToRemove)
{
    if (!objectToRemove) return;

    if (hasTagOf(*objectToRemove, charactersTagList)) {
        if (!charactersInsideList.contains(objectToRemove)) return;

        const characterParts parts = partsOf(*objectToRemove);
        const Vec3 position = objectToRemove->transform()->position();
        const Ref<Transform> center = parts.gravity ? parts.gravity->getGravityCenter() : nullptr;
        if (isInsideVolume(center ? center->position() : position, position)) return;

        // A character whose gravity already names another room keeps what that room gave it and is
        // only struck off this list.
        if (parts.gravity && parts.gravity->currentZeroGravityRoom == Ref<zeroGravityRoomSystem>(this) &&
            !parts.gravity->rotating) {
            if (useSoundsOnCharacters) playSound(onExitingAudioElement);
            if (charactersAffectedByGravity) applyOutsideGravity(*objectToRemove);
            if (changeGravityForceForCharacters) parts.controller->setOriginalGravityForceValue();
            if (objectToRemove->hasTag(playerTag)) parts.gravity->setCurrentZeroGravityRoom(nullptr);
        }
        charactersInsideList.remove(objectToRemove);
        return;
    }

    if (!objectsInsideList.contains(objectToRemove)) return;
    const Vec3 position = objectToRemove->transform()->position();
    if (!isInsideVolume(position, position)) removeObjectFromRoom(objectToRemove);
}

void zeroGravityRoomSystem::removeObjectFromRoom(Ref<SceneObject> objectToRemove)
{
    if (!objectToRemove) return;

    objectsInsideList.remove(objectToRemove);
    removeDebugRecord(objectToRemove);

    const auto body = objectToRemove->getComponent<Rigidbody>();
    const auto marker = objectToRemove->getComponent<grabbedObjectState>();
    if (marker && marker->currentZeroGravityRoom == Ref<zeroGravityRoomSystem>(this)) {
        marker->currentZeroGravityRoom = nullptr;
        marker->insideZeroGravityRoom = false;
        if (const auto gravity = objectToRemove->getComponent<artificialObjectGravity>()) {
            // A grabbed object loses the component, but its body's own gravity is not switched on
            // here, since it is still being held.
            if (marker->grabbed)
                gravity->removeJustGravityComponent();
            else
                gravity->removeGravityComponent();
        }
        if (!marker->grabbed && body) body->setUseGravity(true);
    }

    // Comes last because it may overrule the lines above: zero gravity outside switches off the
    // body's gravity that was just restored.
    if (!useNewGravityOutside || !body) return;
    if (outsideHasZeroGravity) {
        body->setUseGravity(false);
    } else if (outsideGravityDirectionTransform) {
        // The old component goes between frames, so the outside gravity is a new one.
        objectToRemove->addComponent<artificialObjectGravity>()->setCurrentGravity(
            outsideGravityDirectionTransform->up());
    }
}

void zeroGravityRoomSystem::removeDebugRecord(Ref<SceneObject> removed)
{
    const Ref<Transform> removedTransform = removed->transform();
    objectInfoList.removeIf([&](const Shared<objectInfo>& info) { return info->objectTransform == removedTransform; });
}

// ---- Characters' gravity ----

void zeroGravityRoomSystem::applyCharacterGravity(SceneObject& character, bool regularGravity, bool zeroGravity,
                                                  Vec3 direction)
{
    const characterParts parts = partsOf(character);
    if (!parts.gravity) return;

    // Regular gravity is tested first, so it wins if both flags are given.
    if (regularGravity) {
        parts.gravity->setZeroGravityModeOnState(false);
    } else if (zeroGravity) {
        parts.gravity->setZeroGravityModeOnState(true);
    } else {
        // Zero gravity is ended without touching the gravity power, because the next line gives
        // the character its direction.
        parts.gravity->setZeroGravityModeOnStateWithOutRotation(false);
        parts.gravity->changeGravityDirectionDirectlyInvertedValue(direction, true);
    }
    // Applies in all three cases, and with the room's own sign, while objects get the value
    // negated.
    if (changeGravityForceForCharacters) parts.controller->setGravityForceValue(false, newGravityForceForCharacters);
}

// Doesn't test for missing parts itself: the caller must have found the character's gravity first,
// as `checkObjectToRemove` does.
void zeroGravityRoomSystem::applyOutsideGravity(SceneObject& character)
{
    const characterParts parts = partsOf(character);
    if (!useNewGravityOutside) {
        parts.gravity->setZeroGravityModeOnState(false);
    } else if (outsideHasZeroGravity) {
        parts.gravity->setZeroGravityModeOnState(true);
    } else if (outsideGravityDirectionTransform) {
        parts.gravity->setZeroGravityModeOnStateWithOutRotation(false);
        parts.gravity->changeGravityDirectionDirectlyInvertedValue(outsideGravityDirectionTransform->up(), true);
    }
}

// ---- The room's state ----

void zeroGravityRoomSystem::setRegularGravityStateOnRoom()
{
    // A repeated call ends here, so the sound isn't played again and nothing inside is touched.
    if (roomHasRegularGravity) return;

    playSound(regularGravityAudioElement);
    roomHasRegularGravity = true;
    roomHasZeroGravity = false;
    updateObjectsAndCharactersGravityInsideRoom();
}

void zeroGravityRoomSystem::setZeroGravityStateOnRoom()
{
    if (roomHasZeroGravity) return;

    playSound(zeroGravityAudioElement);
    roomHasRegularGravity = false;
    roomHasZeroGravity = true;
    updateObjectsAndCharactersGravityInsideRoom();
    // Because of the early return above, the push comes only with a change into zero gravity and
    // not with each call.
    if (addForceToObjectsOnZeroGravityState) addForceToObjectsOnZeroGravity();
}

void zeroGravityRoomSystem::setCustomGravityStateOnRoom()
{
    // There is no early return here as in the other two states, so a call in a room already on
    // custom gravity applies the direction again.
    playSound(customGravityAudioElement);
    roomHasRegularGravity = false;
    roomHasZeroGravity = false;
    updateObjectsAndCharactersGravityInsideRoom();
}

void zeroGravityRoomSystem::setCustomGravityStateOnRoom(Ref<Transform> newGravityDirection)
{
    // Without a transform the last direction stays in force. This overload plays no sound.
    if (newGravityDirection) currentGravityDirection = newGravityDirection->up();
    roomHasRegularGravity = false;
    roomHasZeroGravity = false;
    updateObjectsAndCharactersGravityInsideRoom();
}

void zeroGravityRoomSystem::setOriginalGravityDirectionStateOnRoom()
{
    // The up axis is read afresh, so a transform that has turned since the start gives its present
    // direction, not the one it had then.
    setCustomGravityStateOnRoom(gravityDirectionTransform);
}

void zeroGravityRoomSystem::setNewGravityForceValueForObjectsInsideRoom(float newValue)
{
    setGravityForceValueForObjectsInsideRoom(false, newValue);
}

void zeroGravityRoomSystem::setOriginalGravityForceValueForObjectsInsideRoom()
{
    setGravityForceValueForObjectsInsideRoom(true, 0);
}

// Objects without a gravity component, as in zero or regular gravity, are passed over, while
// characters get the value in any state. The value isn't stored in the room: those who join later,
// and everyone affected at the next change of state, get the room's own settings.
void zeroGravityRoomSystem::setGravityForceValueForObjectsInsideRoom(bool setOriginal, float newValue)
{
    if (changeGravityForceForObjects) {
        for (const Ref<SceneObject>& inside : objectsInsideList) {
            if (!inside) continue;
            // Negated as on joining: a room's values pull when negative, an object gravity's when positive.
            if (const auto gravity = inside->getComponent<artificialObjectGravity>())
                gravity->setGravityForceValue(setOriginal, -newValue);
        }
    }
    if (changeGravityForceForCharacters) {
        for (const Ref<SceneObject>& character : charactersInsideList) {
            if (!character) continue;
            if (const characterParts parts = partsOf(*character); parts.controller)
                parts.controller->setGravityForceValue(setOriginal, newValue);
        }
    }
}

void zeroGravityRoomSystem::updateObjectsAndCharactersGravityInsideRoom()
{
    // A copy: a room of regular gravity takes object gravities away, which may take markers with them.
    const List<Ref<SceneObject>> inside = objectsInsideList;
    for (const Ref<SceneObject>& entry : inside)
        if (entry) setObjectInsideState(entry);
    setCharactersGravityStateOnRoom(roomHasRegularGravity, roomHasZeroGravity);
}

void zeroGravityRoomSystem::setCharactersGravityStateOnRoom(bool regularGravity, bool zeroGravity)
{
    if (!charactersAffectedByGravity) return;

    for (const Ref<SceneObject>& character : charactersInsideList)
        if (character) applyCharacterGravity(*character, regularGravity, zeroGravity, currentGravityDirection);
}

void zeroGravityRoomSystem::addForceToObjectsOnZeroGravity()
{
    if (!forceDirectionToObjectsOnZeroGravity) return;

    // The direction is the transform's up axis, not its forward one, and the same force goes to
    // each body whatever its place in the room.
    const Vec3 force = forceDirectionToObjectsOnZeroGravity->up() * forceAmountToObjectOnZeroGravity;
    for (const Ref<SceneObject>& inside : objectsInsideList) {
        if (!inside) {
            // An empty entry is reported and skipped, so the others still get their push.
            warnOfEmptyEntry();
            continue;
        }
        if (const auto body = inside->getComponent<Rigidbody>()) body->addForce(force, forceModeToObjectsOnZeroGravity);
    }
}

// Used only at the start, in a room that begins with zero gravity, after the objects have been set
// up.
void zeroGravityRoomSystem::addExplosionForceToObjectsOnZeroGravity()
{
    if (!initialForcePositionToObjectsOnZeroGravity) return;

    const Vec3 center = initialForcePositionToObjectsOnZeroGravity->position();
    for (const Ref<SceneObject>& inside : objectsInsideList) {
        if (!inside) {
            warnOfEmptyEntry();
            continue;
        }
        if (const auto body = inside->getComponent<Rigidbody>())
            body->addExplosionForce(initialForceToObjectsOnZeroGravity, center,
                                    initialForceRadiusToObjectsOnZeroGravity);
    }
}

// ---- Geometry ----

bool zeroGravityRoomSystem::ContainsPoint(Vec2 point) const
{
    // Counts the edges to the right of the point; an odd number means inside, which also holds for
    // outlines with inward corners. In a square from (0, 0) to (4, 4), the point (1, 2) has only
    // the edge at x = 4 to its right and is inside, while (5, 2) has none and is outside. `j`
    // starts at the last point, which closes the outline, and an empty list gives false.
    bool inside = false;
    const int count = roomPoints2DList.size();
    for (int i = 0, j = count - 1; i < count; j = i++) {
        const Vec2 a = roomPoints2DList[i];
        const Vec2 b = roomPoints2DList[j];
        // The first test leaves out horizontal edges, so the division never meets a zero.
        if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

bool zeroGravityRoomSystem::checkInsideFarthestPosition(Vec3 point) const
{
    // Without both height markers nothing counts as inside, so a request to leave is then granted.
    // The limits themselves are outside too: with heights 0 and 3, a point at 0 fails and one at
    // 0.1 passes.
    if (!lowestPointPosition || !highestPointPoisition) return false;
    return point.y > lowestPointPosition->position().y && point.y < highestPointPoisition->position().y;
}

bool zeroGravityRoomSystem::FindParentWithTag(Ref<SceneObject> childObject, const List<Tag>& tagList)
{
    if (!childObject) return false;
    // The search begins at the parent, so the caller has to test the object's own tags, as
    // `checkObjectToAdd` does.
    for (Ref<Transform> parent = childObject->transform()->parent(); parent; parent = parent->parent())
        if (hasTagOf(*parent->object(), tagList)) return true;
    return false;
}

void zeroGravityRoomSystem::playSound(AudioElement& sound)
{
    if (useSounds && sound.clip) AudioPlayer::PlayOneShot(sound, object(), 1);
}

// ---- Room points ----

void zeroGravityRoomSystem::addRoomPoint()
{
    // An empty list gives -1, which the other overload takes as no point to follow and so places
    // the new one at the parent.
    addRoomPoint(roomPointsList.size() - 1);
}

void zeroGravityRoomSystem::addRoomPoint(int index)
{
    const Ref<Transform> parent = roomPointsParent ? roomPointsParent : transform();
    // False for an index out of range or an empty entry; the new point then goes to the end of the
    // list.
    const bool afterPoint = index >= 0 && index < roomPointsList.size() && roomPointsList[index];
    const Vec3 position =
        afterPoint ? roomPointsList[index]->position() + Vec3::right * offsetOnNewRoomPoint : parent->position();

    const Ref<SceneObject> point = createObject("Point", parent);
    point->transform()->setPosition(position);
    // Placed right behind its neighbour to keep the outline's order: after index 1 of four points,
    // the new one gets index 2 and the last two move up.
    roomPointsList.insert(afterPoint ? index + 1 : roomPointsList.size(), point->transform());
    renameRoomPoints();
}

void zeroGravityRoomSystem::removeRoomPoint(int index)
{
    if (index < 0 || index >= roomPointsList.size()) {
        Log::warning("WARNING: the Gravity Room {} has no room point {}", object()->name(), index);
        return;
    }
    // An entry whose object is already gone is still taken off the list.
    if (roomPointsList[index]) destroy(roomPointsList[index]->object());
    roomPointsList.removeAt(index);
    renameRoomPoints();
}

void zeroGravityRoomSystem::removeAllRoomPoints()
{
    // The objects go first, as clearing the list gives up the references needed to destroy them.
    for (const Ref<Transform>& point : roomPointsList)
        if (point) destroy(point->object());
    roomPointsList.clear();
}

void zeroGravityRoomSystem::renameRoomPoints()
{
    // Names follow the place in the list, counted from 1. An empty entry uses up its number: with
    // the second of three empty, the others are Point 1 and Point 3.
    for (int i = 0; i < roomPointsList.size(); ++i)
        if (roomPointsList[i]) roomPointsList[i]->object()->setName(fmt::format("Point {}", i + 1));
}

}
