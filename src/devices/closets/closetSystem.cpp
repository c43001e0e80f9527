/*
 * Moves the doors of a closet and shows or hides what is behind them. A request names a door by
 * its transform and restarts that door's routine, which picks the target pose, plays the sound,
 * shows the contents before an opening, moves the door and, after a closing, hides the contents
 * once the doors that share them are closed. The closed poses come from `onStart`, which has to
 * run before any door is moved. Adding and removing objects edits the same `objectsInDoor` lists
 * that showing and hiding go through.
 */
#include "devices/closets/closetSystem.h"

#include "character/playerComponentsManager.h"
#include "core/audio/AudioPlayer.h"
#include "core/events/simpleActionButton.h"
#include "devices/interaction/deviceStringAction.h"
#include "devices/interaction/usingDevicesSystem.h"

namespace Torvane {

void closetSystem::onStart()
{
    for (const Shared<closetDoorInfo>& door : closetDoorList) {
        if (!door->doorTransform) {
            Log::warning("closetSystem {}: door {} has no transform, skipped", object()->name(), door->Name);
            continue;
        }
        // The pose at the start is taken as the closed one, so doors have to be placed closed. It
        // is in world space and holds only while the closet stays where it is.
        door->originalPosition = door->doorTransform->position();
        door->originalRotation = door->doorTransform->rotation();
        door->deviceStringActionManager = door->doorTransform->getComponentInChildren<deviceStringAction>();
        if (useSounds) {
            const auto source = door->doorTransform->getComponent<AudioSource>();
            door->openAudioElement.adopt(door->openSound, source);
            door->closeAudioElement.adopt(door->closeSound, source);
        }
    }
    numberOfDoors = closetDoorList.size();
}

void closetSystem::addNewDoor()
{
    auto door = makeShared<closetDoorInfo>();
    door->Name = "New Door";
    closetDoorList.add(door);
}

// ---- Opening and closing ----

void closetSystem::changeDoorOpenCloseState(Ref<Transform> currentDoor)
{
    // A null `currentDoor` can match an entry that has no transform; `openOrCloseDoor` then
    // returns at once.
    Shared<closetDoorInfo> found;
    for (const Shared<closetDoorInfo>& door : closetDoorList)
        if (door->doorTransform == currentDoor) found = door;
    if (!found) return;
    // The handle belongs to the door, so several doors can move at the same time.
    restart(found->doorMovement, openOrCloseDoor(found));
}

Routine closetSystem::openOrCloseDoor(Shared<closetDoorInfo> door)
{
    const Ref<Transform> doorTransform = door->doorTransform;
    if (!doorTransform) co_return;

    // Both targets start as the closed pose, and opening replaces the one that `openType` uses.
    // When the transform for the open pose is missing, the door stays where it is but still counts
    // as opened afterwards.
    Vec3 targetPosition = door->originalPosition;
    Quat targetRotation = door->useCloseRotationTransform && door->closeRotationTransform
                              ? door->closeRotationTransform->rotation()
                              : door->originalRotation;
    bool opening = false;
    if (!door->opened) {
        opening = true;
        if (openType == doorOpenType::translate && door->openedPosition)
            targetPosition = door->openedPosition->position();
        else if (openType == doorOpenType::rotate && door->rotatedPosition)
            targetRotation = door->rotatedPosition->rotation();
    }

    if (useSounds) {
        // The pitch follows the time scale, so at half speed the sound plays at half pitch.
        if (const auto source = doorTransform->getComponent<AudioSource>()) source->setPitch(Time::scale());
        AudioElement& sound = opening ? door->openAudioElement : door->closeAudioElement;
        if (sound.clip) AudioPlayer::PlayOneShot(sound, doorTransform->object(), 1);
    }

    // The contents have to be there before the door moves, as the first gap already shows them.
    // The doors listed in `othersDoors` share the interior, so their contents appear too.
    if (opening) {
        showObjectsInDoor(door);
        if (!door->onlyOneDoor)
            for (const Shared<closetDoorInfo>& other : closetDoorList)
                if (other != door && door->othersDoors.contains(other->doorTransform)) showObjectsInDoor(other);
        // A door that cannot be opened has played its sound and shown its contents by now; it does
        // not move and its flags stay as they were.
        if (!door->canBeOpened) co_return;
    }

    // An open door that cannot be closed skips the movement and the flags, and goes straight on to
    // the hiding below.
    const bool moves = opening || door->canBeClosed;
    if (moves) {
        if (door->deviceStringActionManager) door->deviceStringActionManager->changeActionName(opening);

        if (openType == doorOpenType::translate) {
            const Vec3 start = doorTransform->position();
            const float distance = Vec3::distance(start, targetPosition);
            // A door with no speed, or already there, arrives at once instead of never.
            const float duration = door->openSpeed > 0 ? distance / door->openSpeed : 0;
            float progress = duration > 0 ? 0 : 1;
            if (progress >= 1) doorTransform->setPosition(targetPosition);
            while (progress < 1) {
                progress += Time::delta() / duration;
                doorTransform->setPosition(Vec3::slerp(start, targetPosition, progress));
                if (progress >= 1) break;
                co_await Wait::nextFrame();
            }
        } else {
            const Quat start = doorTransform->rotation();
            // For a rotating door the speed is the share of the turn made in a second, so 2 takes
            // half a second whatever the angle. With no speed the target is set here, and the loop
            // below finds the door already there.
            if (door->openSpeed <= 0) doorTransform->setRotation(targetRotation);
            float progress = 0;
            // A dot product of 0.999999 is a difference of about 0.16 degrees, close enough to
            // count as arrived.
            while (progress < 1 && Quat::dot(doorTransform->rotation(), targetRotation) <= 0.999999f) {
                progress += Time::delta() * door->openSpeed;
                doorTransform->setRotation(Quat::slerp(start, targetRotation, progress));
                if (progress >= 1) break;
                co_await Wait::nextFrame();
            }
        }

        // The flags change only on arrival. A request in the middle of a movement therefore picks
        // the same direction again and goes on from the present pose.
        door->opened = opening;
        door->closed = !opening;
        if (opening) co_return;
    }

    // Closed, or counting as closed: the interior hides once no door of it is open.
    if (door->onlyOneDoor) {
        hideObjectsInDoor(door);
        co_return;
    }
    // The count starts at 1 for this door. With three doors that each list the other two, closing
    // the last one gives 1 + 2 = 3 and everything is hidden; with another still open it gives 2
    // and the contents stay. Each door has to list all the others, or the total is never reached.
    int closedDoors = 1;
    for (const Shared<closetDoorInfo>& other : closetDoorList)
        if (other != door && door->othersDoors.contains(other->doorTransform) && other->closed) closedDoors++;
    if (closedDoors == numberOfDoors)
        for (const Shared<closetDoorInfo>& each : closetDoorList) hideObjectsInDoor(each);
}

void closetSystem::showObjectsInDoor(const Shared<closetDoorInfo>& door)
{
    // Spawning comes first, so that new objects are in the list when it is switched on.
    spawnObjectsOnPlace(door);
    for (int i = 0; i < door->objectsInDoor.size();) {
        if (!door->objectsInDoor[i]) {
            // The index stays put after a removal, because the next entry moves into this place.
            door->objectsInDoor.removeAt(i);
            continue;
        }
        door->objectsInDoor[i]->setActive(true);
        i++;
    }
}

void closetSystem::hideObjectsInDoor(const Shared<closetDoorInfo>& door)
{
    for (int i = 0; i < door->objectsInDoor.size();) {
        const Ref<SceneObject> stored = door->objectsInDoor[i];
        if (!stored) {
            door->objectsInDoor.removeAt(i);
            continue;
        }
        // Takes the object off the character's device list as it is hidden. This has an effect
        // only after `setCurrentPlayer` has found a device system.
        removeDeviceFromList(stored);
        stored->setActive(false);
        i++;
    }
}

void closetSystem::spawnObjectsOnPlace(Shared<closetDoorInfo> door)
{
    if (!door->spawnObjectsInsideAtStart || door->objectsInsideSpawned) return;
    for (const Shared<objectToSpawInfo>& info : door->objectToSpawInfoList) {
        if (!info->objectToSpawn || !info->positionToSpawn) {
            Log::warning("closetSystem: a spawn entry of door {} has no template or place, skipped", door->Name);
            continue;
        }
        const Ref<SceneObject> spawned = instantiate(info->objectToSpawn, info->positionToSpawn->position(),
                                                     info->positionToSpawn->rotation(), info->positionToSpawn);
        door->objectsInDoor.add(spawned);
    }
    // Set even when entries were skipped, so the contents are made once and skipped entries are
    // not tried again.
    door->objectsInsideSpawned = true;
}

// ---- The character and what it puts in ----

void closetSystem::setCurrentPlayer(Ref<SceneObject> player)
{
    currentPlayer = player;
    // Cleared first, so that a null player, or one without the components, does not leave the
    // previous character's system in use.
    currentUsingDevicesSystem = nullptr;
    if (!player) return;
    if (const auto components = player->getComponent<playerComponentsManager>())
        currentUsingDevicesSystem = components->getUsingDevicesSystem();
}

void closetSystem::removeDeviceFromList(Ref<SceneObject> objecToRemove)
{
    if (currentPlayer && currentUsingDevicesSystem && objecToRemove)
        currentUsingDevicesSystem->removeDeviceFromListUsingParent(objecToRemove);
}

void closetSystem::addObjectToCloset(Ref<Transform> doorToAdd)
{
    if (!objectToAddToCloset) return;
    // What goes into the closet is the object the button points to, not the button; without one
    // nothing is added.
    const auto button = objectToAddToCloset->getComponent<simpleActionButton>();
    if (!button || !button->objectToActive) return;
    const Ref<SceneObject> stored = button->objectToActive;

    // An object already listed behind any door is not added again, so it never belongs to two
    // doors.
    for (const Shared<closetDoorInfo>& door : closetDoorList)
        if (door->objectsInDoor.contains(stored)) return;

    for (const Shared<closetDoorInfo>& door : closetDoorList) {
        if (door->doorTransform != doorToAdd || !door->opened) continue;
        door->objectsInDoor.add(stored);
        // In a sliding closet the object moves along with the door, as in a drawer. Behind a
        // turning door it hangs on the closet instead, or it would swing out with the door.
        stored->transform()->setParent(openType == doorOpenType::translate ? door->doorTransform : transform());
        return;
    }
}

void closetSystem::removeObjectFromCloset(Ref<Transform> doorToAdd)
{
    if (!objectToRemoveFromCloset) return;
    // The button's object when it is a button, otherwise the object itself.
    Ref<SceneObject> stored = objectToRemoveFromCloset;
    if (const auto button = objectToRemoveFromCloset->getComponent<simpleActionButton>())
        if (button->objectToActive) stored = button->objectToActive;

    for (const Shared<closetDoorInfo>& door : closetDoorList) {
        if (door->doorTransform != doorToAdd || !door->objectsInDoor.contains(stored)) continue;
        // Only the listing ends here: the object keeps its parent, but closing the door no longer
        // hides it.
        door->objectsInDoor.remove(stored);
        return;
    }
}

}
