/*
 * Splits a door's work into requests and a per-frame mover. openDoors and closeDoors choose
 * targets or start a clip and raise enter or exit; onUpdate then carries the move out, and
 * endMovement changes doorState once it is over. Until then doorState still names the last resting
 * pose, so it has to be read together with moving. Buttons, triggers, shots, the closing timer and
 * the lock routines lead to that same pair of calls, which a locked door refuses. The closed poses
 * are taken in onCreate, before anything moves.
 */
#include "devices/doors/doorSystem.h"

#include "core/audio/AudioPlayer.h"
#include "devices/doors/hologramDoor.h"
#include "devices/interaction/deviceStringAction.h"
#include "ui/map/mapObjectInformation.h"
#include "weapons/projectiles/projectileSystem.h"

namespace Torvane {

namespace {

// Compared with the dot product of two rotations, which is the cosine of half the angle between
// them: leaves within about 0.16 degrees of the target count as arrived.
constexpr float nearlyEqualRotation = 0.999999f;

}

// ---- Start-up ----

void doorSystem::onCreate()
{
    if (movementType == doorMovementType::animation) {
        if (!mainAnimation) mainAnimation = getComponent<ClipPlayer>();
    } else {
        for (const auto& door : doorsInfo) {
            if (!door->doorMesh) continue;
            // The pose in the scene is taken as the closed one, even for a door that starts
            // opened, so leaves must be placed closed.
            door->originalPosition = door->doorMesh->transform()->localPosition();
            door->originalRotation = door->doorMesh->transform()->localRotation();
            door->currentTargetPosition = door->originalPosition;
            door->currentTargetRotation = door->originalRotation;
            // Leaves without a marker keep their closed pose as target, so an opening leaves them
            // where they are.
            door->openedPositionFound = door->openedPosition != nullptr;
            door->rotatedPositionFound = door->rotatedPosition != nullptr;
        }
        doorsNumber = doorsInfo.size();
    }
    if (hologram && !hologramDoorManager) hologramDoorManager = hologram->getComponent<hologramDoor>();

    // Must come after the closed poses are recorded above; the other way round, the open pose
    // would be stored as the closed one.
    if (doorState == doorCurrentState::opened && movementType != doorMovementType::animation) {
        for (const auto& door : doorsInfo) {
            if (!door->doorMesh) continue;
            const auto leaf = door->doorMesh->transform();
            if (movementType == doorMovementType::translate && door->openedPositionFound)
                leaf->setLocalPosition(door->openedPosition->transform()->localPosition());
            if (movementType == doorMovementType::rotate && door->rotatedPositionFound)
                leaf->setLocalRotation(door->rotatedPosition->transform()->localRotation());
        }
    }

    if (!soundSource) soundSource = getComponent<AudioSource>();
    openSoundAudioElement.adopt(openSound, soundSource);
    closeSoundAudioElement.adopt(closeSound, soundSource);
    unlockSoundAudioElement.adopt(unlockSound, unlockAudioSource);

    if (!mapObjectInformationManager) mapObjectInformationManager = getComponent<mapObjectInformation>();
    if (!deviceStringActionManager) deviceStringActionManager = getComponent<deviceStringAction>();
    // Kept so that setNormalVelocity can undo setReducedVelocity.
    originalOpenSpeed = openSpeed;
}

// ---- Opening and closing ----

void doorSystem::changeDoorsStateByButton()
{
    // A press during a move is dropped, so a button cannot reverse the door halfway. openDoors and
    // closeDoors do not test moving, and the trigger relies on that to turn a door round.
    if (disableDoorOpenCloseAction || moving) return;
    if (doorState == doorCurrentState::opened)
        closeDoors();
    else
        openDoors();
}

void doorSystem::openDoorsIfClosed()
{
    if (isDoorClosed()) openDoors();
}

void doorSystem::closeDoorsIfOpened()
{
    if (isDoorOpened()) closeDoors();
}

void doorSystem::openDoors()
{
    // Refused requests return before the prompt, sound and event, so a locked door gives no sign
    // of opening here.
    if (disableDoorOpenCloseAction || locked) return;
    // The two flags exclude each other: raising one and clearing the other is what reverses a move
    // under way.
    enter = true;
    exit = false;
    setDeviceStringActionState(true);

    if (movementType == doorMovementType::animation) {
        playAnimation(true);
    } else {
        bool mirrored = false;
        // Picks the side to swing to from where the last character to enter stands. In front of
        // the door the dot product is positive and the marker's angles are negated: a marker
        // turned 90 degrees sends the leaf to -90, while someone behind gets the marker's own 90.
        if (rotateInBothDirections && currentPlayerTransform) {
            const Vec3 offset = currentPlayerTransform->position() - transform()->position();
            const Vec3 direction = offset.length() > 0.00001f ? offset.normalized() : Vec3::zero;
            mirrored = Vec3::dot(direction, transform()->forward()) > 0;
        }
        for (const auto& door : doorsInfo) {
            if (movementType == doorMovementType::rotate && door->rotatedPositionFound) {
                const auto marker = door->rotatedPosition->transform();
                door->currentTargetRotation =
                    mirrored ? Quat::euler(-marker->localEulerAngles()) : marker->localRotation();
            }
            if (movementType == doorMovementType::translate && door->openedPositionFound)
                door->currentTargetPosition = door->openedPosition->transform()->localPosition();
        }
    }

    playSound(openSoundAudioElement);
    if (useEventOnOpenAndClose && openEvent.hasListeners()) openEvent();
}

void doorSystem::closeDoors()
{
    if (disableDoorOpenCloseAction || locked) return;
    enter = false;
    exit = true;
    setDeviceStringActionState(false);

    if (movementType == doorMovementType::animation) {
        playAnimation(false);
    } else {
        for (const auto& door : doorsInfo) {
            // Both targets are reset whatever the movement type; updateLeaves reads just the one
            // it needs.
            door->currentTargetRotation = door->originalRotation;
            door->currentTargetPosition = door->originalPosition;
        }
    }

    playSound(closeSoundAudioElement);
    if (useEventOnOpenAndClose && closeEvent.hasListeners()) closeEvent();
}

void doorSystem::playAnimation(bool forward)
{
    if (!mainAnimation) return;
    // A speed of 0 would hold the clip still, so it is replaced by 1.
    if (animationSpeed == 0) animationSpeed = 1;
    auto& clip = mainAnimation->state(animationName);
    if (forward) {
        clip.speed = static_cast<float>(animationSpeed);
        mainAnimation->crossFade(animationName);
        return;
    }
    // Closing is the opening clip played backwards. If it is still running, it turns back from
    // where it is; otherwise it has to be put at its end first, since played backwards from the
    // start it would have nothing left to show.
    clip.speed = -static_cast<float>(animationSpeed);
    if (mainAnimation->isPlaying(animationName)) {
        mainAnimation->crossFade(animationName);
    } else {
        clip.time = clip.length();
        mainAnimation->play(animationName);
    }
}

void doorSystem::openOrCloseElevatorDoor()
{
    // With a panel, the request goes through it, so its own lock, fade and delay apply before the
    // door moves.
    if (hologramDoorManager)
        hologramDoorManager->openHologramDoorByExternalInput();
    else
        changeDoorsStateByButton();
}

// ---- Moving ----

void doorSystem::onUpdate()
{
    if (enter || exit) {
        moving = true;
        if (movementType == doorMovementType::animation) {
            // The clip running out is the end of the move. With no clip player the move ends on
            // the first update, so doorState still changes.
            if (!mainAnimation || !mainAnimation->isPlaying(animationName)) endMovement();
        } else {
            updateLeaves();
        }
    }

    // The time runs from the end of the opening: with timeToClose at 5, a door that came to rest
    // at 10 seconds closes on the first frame after 15.
    if (closeAfterTime && doorState == doorCurrentState::opened && !moving && !enter && !exit &&
        Time::now() > lastTimeOpened + timeToClose)
        changeDoorsStateByButton();
}

void doorSystem::updateLeaves()
{
    constexpr float rotationDegreesPerSpeed = 10;
    constexpr float nearlyThere = 1e-10f;

    // Counted afresh each frame, so the move ends only when the leaves are all in place in the
    // same frame.
    doorsInPosition = 0;
    for (const auto& door : doorsInfo) {
        if (!door->doorMesh) continue;
        const auto leaf = door->doorMesh->transform();
        if (movementType == doorMovementType::rotate) {
            if (Quat::dot(leaf->localRotation(), door->currentTargetRotation) > nearlyEqualRotation) {
                doorsInPosition++;
                // A leaf that has closed comes to rest unturned on its hinge.
                if (exit) leaf->setLocalRotation(Quat::identity);
            } else {
                // An openSpeed of 9 gives 90 degrees a second, so a quarter turn takes one second.
                leaf->setLocalRotation(Quat::rotateTowards(leaf->localRotation(), door->currentTargetRotation,
                                                           Time::delta() * openSpeed * rotationDegreesPerSpeed));
            }
        } else {
            // The limit is for the squared length, so it stands for a distance of 0.00001 units.
            const Vec3 offset = door->currentTargetPosition - leaf->localPosition();
            if (offset.lengthSquared() < nearlyThere) {
                leaf->setLocalPosition(door->currentTargetPosition);
                doorsInPosition++;
            } else {
                const float step = Time::delta() * openSpeed;
                const float distance = offset.length();
                // The last step lands on the target instead of passing it: at speed 2 and a frame
                // of 0.02 seconds the step is 0.04, so a leaf 0.03 away is put right on it and is
                // counted on the next frame.
                leaf->setLocalPosition(distance <= step ? door->currentTargetPosition
                                                        : leaf->localPosition() + offset / distance * step);
            }
        }
    }
    if (doorsInPosition == doorsNumber) endMovement();
}

void doorSystem::endMovement()
{
    // The flag raised last decides the state. An opening turned back halfway ends here with exit
    // set, and doorState stays closed throughout.
    if (enter) {
        doorState = doorCurrentState::opened;
        lastTimeOpened = Time::now();
    } else if (exit) {
        doorState = doorCurrentState::closed;
    }
    enter = false;
    exit = false;
    doorsInPosition = 0;
    moving = false;
}

// ---- The trigger ----

void doorSystem::trackCharacter(Ref<SceneObject> character, bool entering)
{
    if (entering && !characterList.contains(character)) characterList.add(character);
    if (!entering) characterList.remove(character);
    // Entries that have become null are dropped before the count; otherwise a character that
    // vanished inside would keep the door from closing when the others leave.
    characterList.removeIf([](const Ref<SceneObject>& entry) { return !entry; });
    charactersInside = !characterList.empty();
}

void doorSystem::onTriggerEnter(Ref<Collider> other)
{
    const auto character = other->object();
    if (!tagListToOpen.contains(character->tag())) return;

    // Set before openDoors is called, which reads it to choose the side to swing to.
    currentPlayerTransform = character->transform();
    if (!characterList.contains(character)) trackCharacter(character, true);

    // Testing moving as well lets someone who arrives while the door is shutting open it again.
    if (doorTypeInfo == doorType::trigger && (doorState == doorCurrentState::closed || moving)) openDoors();
    // Like a trigger door, one that is still opening starts its opening again.
    if (doorTypeInfo == doorType::hologram && doorState == doorCurrentState::closed && hologramDoorManager &&
        hologramDoorManager->openOnTrigger)
        openDoors();

    // Reported for the first arrival only; doorFound is not cleared in this class.
    if (useEventOnDoorFound && !doorFound) {
        if (locked)
            eventOnLockedDoorFound();
        else
            eventOnUnlockedDoorFound();
        doorFound = true;
    }
}

void doorSystem::onTriggerExit(Ref<Collider> other)
{
    const auto character = other->object();
    if (!tagListToOpen.contains(character->tag())) return;

    trackCharacter(character, false);
    // The door reacts when the last tracked character leaves, not before.
    if (charactersInside) return;

    // False during an opening that began from the closed pose, so shoot and hologram doors finish
    // that opening. A trigger door does not look at it and turns back at once.
    const bool open = doorState == doorCurrentState::opened;
    switch (doorTypeInfo) {
    case doorType::shoot:
        if (open) closeDoors();
        break;
    case doorType::hologram:
        if (open && closeDoorOnTriggerExit) closeDoors();
        break;
    case doorType::trigger:
        if (closeDoorOnTriggerExit) closeDoors();
        break;
    case doorType::button: break;
    }
}

void doorSystem::doorsShooted(Ref<SceneObject> projectile)
{
    if (!projectile || !projectile->getComponent<projectileSystem>() || doorTypeInfo != doorType::shoot) return;
    // A shot at an open door just restarts its closing time. During a closing that began from the
    // open pose doorState still reads opened, so isDoorOpening is true and the shot sends the door
    // back open.
    if (isDoorOpened())
        lastTimeOpened = Time::now();
    else if (isDoorOpening() || isDoorClosed())
        openDoors();
}

// ---- Locking ----

void doorSystem::lockDoor()
{
    // Shares its handle with unlockDoor, so a later request replaces one still waiting.
    restart(lockCoroutine, lockAfterDelay());
}

void doorSystem::unlockDoor()
{
    restart(lockCoroutine, unlockAfterDelay());
}

Routine doorSystem::lockAfterDelay()
{
    co_await Wait::seconds(0.01f);
    // Any move is turned into a closing. onUpdate does not test locked, so the leaves still finish
    // their travel after the lock is set below.
    if (doorState == doorCurrentState::opened || moving) closeDoors();
    if ((doorTypeInfo == doorType::button || doorTypeInfo == doorType::hologram) && hologramDoorManager)
        hologramDoorManager->lockHologram();
    if (useEventOnLockDoor) eventOnLockDoor();
    if (setMapIconsOnDoor && mapObjectInformationManager) mapObjectInformationManager->addMapObject("Locked Door");
    locked = true;  // Last, so that the close above is not refused.
}

Routine doorSystem::unlockAfterDelay()
{
    co_await Wait::seconds(0.01f);
    // Cleared first, because openDoors refuses while it is set.
    locked = false;
    if (doorTypeInfo == doorType::hologram) {
        // Unlocking a hologram door frees its panel but does not open it; openDoorWhenUnlocked is
        // not consulted.
        if (hologramDoorManager) hologramDoorManager->unlockHologram();
    } else if (openDoorWhenUnlocked) {
        // Ignored while the door moves: one unlocked before it has finished closing is left
        // closed.
        changeDoorsStateByButton();
    }
    if (setMapIconsOnDoor && mapObjectInformationManager) mapObjectInformationManager->addMapObject("Unlocked Door");
    if (useSoundOnUnlock) AudioPlayer::PlayOneShot(unlockSoundAudioElement, object(), 1);
    if (useEventOnUnlockDoor) evenOnUnlockDoor();
}

// ---- Sounds and the prompt ----

void doorSystem::playSound(AudioElement& element)
{
    if (element.clip) AudioPlayer::PlayOneShot(element, object(), 1);
}

void doorSystem::setDeviceStringActionState(bool state)
{
    // Called as a move starts, so the prompt changes before the door arrives.
    if (deviceStringActionManager) deviceStringActionManager->changeActionName(state);
}

}
