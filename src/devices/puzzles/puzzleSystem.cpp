/*
 * Lets a player pick up, drag and turn the listed pieces with a pointer, and solves the puzzle
 * when enough of them are placed. startOrStopPuzzle switches the use on and fetches the player's
 * camera and input, without which nothing can be picked; onUpdate then hands each pointer to
 * handlePointer, which grabs, drags and drops. The held piece and its flags are shared by the
 * input methods, the respawn and the reset, and dropObject is the one place that clears them
 * together. The poses stored in onStart are those that resets return to.
 */
#include "devices/puzzles/puzzleSystem.h"

#include "camera/rig/playerCamera.h"
#include "character/playerComponentsManager.h"
#include "core/audio/AudioPlayer.h"
#include "core/utilities/TVN_Utils.h"
#include "devices/interaction/deviceStringAction.h"
#include "devices/interaction/electronicDevice.h"
#include "devices/interaction/usingDevicesSystem.h"
#include "devices/puzzles/puzzleSystemPlayerManagement.h"
#include "input/player/playerInputManager.h"
#include "input/touch/touchJoystick.h"

namespace Torvane {

void puzzleSystem::onStart()
{
    if (!electronicDeviceManager) electronicDeviceManager = getComponent<electronicDevice>();
    if (!deviceStringActionManager) deviceStringActionManager = getComponent<deviceStringAction>();
    if (!mainAudioSource) mainAudioSource = getComponent<AudioSource>();
    touchPlatform = touchJoystick::checkTouchPlatform();

    // Poses are recorded only with this setting on. Without it the list stays empty: resetObjects
    // moves nothing, and infoOf finds no original pose for a respawn or a turn back.
    if (resetObjectsWhenStopUse)
        for (const Ref<SceneObject>& piece : dragableElements) {
            if (!piece) {
                Log::warning("puzzleSystem {}: a piece of the list is missing", object()->name());
                continue;
            }
            const auto info = makeShared<grabableObjectsInfo>();
            info->grabableObject = piece;
            info->grabableTransform = piece->transform();
            info->originalPosition = piece->transform()->position();
            info->originalRotation = piece->transform()->rotation();
            grabableObjectsInfoList.add(info);
        }

    if (rotationPointPivot) originalRotationPointPivotRotation = rotationPointPivot->localRotation();
    if (rotationPointCamera) oriinalRotationPointCameraRotation = rotationPointCamera->localRotation();
    puzzleSolvedAudioElement.adopt(puzzleSolvedSound, mainAudioSource);
}

// ---- Using the puzzle ----

void puzzleSystem::startOrStopPuzzle()
{
    usingPuzzle = !usingPuzzle;
    if (usingPuzzle) {
        // The player is read again at each start, so the camera and input belong to whoever is
        // using the device now.
        if (electronicDeviceManager) setCurrentPlayer(electronicDeviceManager->getCurrentPlayer());
    } else {
        // The pieces of a solved puzzle stay where they were placed.
        if (resetObjectsWhenStopUse && !puzzleSolved) resetObjects();
        if (rotationPointPivot) rotationPointPivot->setLocalRotation(originalRotationPointPivotRotation);
        if (rotationPointCamera) rotationPointCamera->setLocalRotation(oriinalRotationPointCameraRotation);
        // turnView sets the pivots from this running angle, so it must return to zero with them;
        // otherwise the next use would jump to the old view.
        lookAngle = Vec2();
    }

    if (puzzleSystemPlayerManager) {
        puzzleSystemPlayerManager->usingPuzzle = usingPuzzle;
        puzzleSystemPlayerManager->checkEventsOnStateChange(usingPuzzle);
    }
    if (activateActionScreen && playerInput) playerInput->enableOrDisableActionScreen(actionScreenName, usingPuzzle);
    if (useMeshTextForClues && meshTextObject) meshTextObject->setActive(usingPuzzle);
}

void puzzleSystem::setCurrentPlayer(Ref<SceneObject> player)
{
    currentPlayer = player;
    if (!currentPlayer) return;
    const auto components = currentPlayer->getComponent<playerComponentsManager>();
    if (!components) return;
    puzzleSystemPlayerManager = components->getPuzzleSystemPlayerManagement();
    if (const Ref<playerCamera> camera = components->getPlayerCamera()) {
        mainCamera = camera->getMainCamera();
        if (mainCamera) mainCameraTransform = mainCamera->transform();
    }
    playerInput = components->getPlayerInputManager();
    if (puzzleSystemPlayerManager) puzzleSystemPlayerManager->setcurrentPuzzleSystem(this);
}

// ---- Frame ----

void puzzleSystem::onUpdate()
{
    if (!usingPuzzle) return;

    const int pointers = touchJoystick::fingerCount();
    for (int index = 0; index < pointers; index++) {
        currentTouch = touchJoystick::finger(index);
        handlePointer(currentTouch);
    }

    // The same movement axis turns the held piece in handlePointer, so the view keeps still while
    // a piece is being rotated.
    if (rotateAroundPointEnabled && !rotatingObject) turnView();
}

void puzzleSystem::handlePointer(const Touch& pointer)
{
    // One piece is held at a time: while touching is set, a second finger that comes down cannot
    // pick another.
    if (pointer.phase == TouchPhase::Began && !touching) {
        if (!mainCamera) return;
        RaycastHit pick;
        if (!Physics::raycast(mainCamera->screenPointToRay(pointer.position), pick, maxRaycastDistance, layer)) return;
        const Ref<SceneObject> piece = pieceOf(pick.collider->object());
        if (!piece) return;

        touching = true;
        currentGrabbedObject = piece;
        currentDragableElement = piece;
        currentGrabbedObjectRigidbody = piece->getComponent<Rigidbody>();
        if (currentGrabbedObjectRigidbody) currentGrabbedObjectRigidbody->setVelocity(Vec3::zero);
        // This is the depth along the camera's forward axis, not the straight distance, because
        // screenToWorldPoint is given a depth below. A piece 3 ahead and 4 to the side is 5 away,
        // but its depth is 3.
        currentDistanceGrabbedObject =
            mainCameraTransform
                ->inverseTransformDirection(piece->transform()->position() - mainCameraTransform->position())
                .z;
        grabbedObjectCollider = piece->getComponent<Collider>();
        if (freezeRotationWhenGrabbed && currentGrabbedObjectRigidbody)
            currentGrabbedObjectRigidbody->setFreezeRotation(true);
        if (useColliderMaterialWhileGrabbed && grabbedObjectCollider) {
            // Kept so that dropObject can give the collider its own material back.
            originalGrabbedColliderMaterial = grabbedObjectCollider->material();
            grabbedObjectCollider->setMaterial(grabbedColliderMaterial);
        }
        return;
    }

    if ((pointer.phase == TouchPhase::Moved || pointer.phase == TouchPhase::Stationary) && currentGrabbedObject) {
        movingObject = true;
        const Ref<Transform> piece = currentGrabbedObject->transform();
        // The pointer gives x and y and the stored depth gives z, so the piece follows the pointer
        // on a plane facing the camera.
        touchPosition = Vec3(pointer.position.x, pointer.position.y, currentDistanceGrabbedObject);
        nextPosition = mainCamera ? mainCamera->screenToWorldPoint(touchPosition) : piece->position();
        currentPosition = piece->position();
        // The piece is pulled by velocity, in proportion to the gap, instead of being set in
        // place: with a dragVelocity of 8, a gap of 0.5 gives 4 and the pull fades as the gap
        // closes. A piece without a Rigidbody is not moved.
        if (currentGrabbedObjectRigidbody)
            currentGrabbedObjectRigidbody->setVelocity(dragVelocity * (nextPosition - currentPosition));

        if (rotatingObject) {
            axisValues = playerInput ? playerInput->getPlayerMovementAxis() : Vec2();
            if (horizontalRotationEnabled) piece->rotate(Vec3::up, -rotateSpeed * axisValues.x, Space::self);
            if (verticalRotationEnabled) piece->rotate(Vec3::right, rotateSpeed * axisValues.y, Space::self);
        } else if (rotateToCameraInFixedPosition && mainCameraTransform) {
            piece->setRotation(Quat::slerp(piece->rotation(),
                                           Quat::lookRotation(mainCameraTransform->forward(), Vec3::up),
                                           Time::delta() * rotationSpeed));
        }

        // The wheel sends no release, so a notch counts as held until 0.1 seconds after the last
        // one. At a changeHoldDistanceSpeed of 2, a single notch shifts the piece by about 0.2.
        if (mouseWheelUsedPreviously && Time::now() > lastTimeMouseWheelUsed + 0.1f) {
            increaseHoldObjectDistance = false;
            decreaseHoldObjectDistance = false;
            mouseWheelUsedPreviously = false;
        } else {
            if (increaseHoldObjectDistance) currentDistanceGrabbedObject += Time::delta() * changeHoldDistanceSpeed;
            if (decreaseHoldObjectDistance) currentDistanceGrabbedObject -= Time::delta() * changeHoldDistanceSpeed;
        }
        return;
    }

    if ((pointer.phase == TouchPhase::Ended || pointer.phase == TouchPhase::Canceled) && touching) dropObject();
}

void puzzleSystem::turnView()
{
    axisValues = playerInput ? playerInput->getPlayerMovementAxis() : Vec2();
    // The x of lookAngle is the turn about the vertical axis, put on rotationPointPivot, and y is
    // the tilt, put on rotationPointCamera. Keeping them on two transforms stops them from adding
    // up to a roll.
    lookAngle.x -= axisValues.x * rotateAroundPointSpeed;
    lookAngle.y += axisValues.y * rotateAroundPointSpeed;

    // With a limit, x is the lowest angle and y the highest. Without one, an angle past a full
    // turn either way starts again from 0, so it cannot grow without end.
    if (useVerticalRotationLimit)
        lookAngle.y = Math::clamp(lookAngle.y, verticalRotationLimit.x, verticalRotationLimit.y);
    else if (lookAngle.y > 360 || lookAngle.y < -360)
        lookAngle.y = 0;
    if (useHorizontalRotationLimit)
        lookAngle.x = Math::clamp(lookAngle.x, horizontalRotationLimit.x, horizontalRotationLimit.y);
    else if (lookAngle.x > 360 || lookAngle.x < -360)
        lookAngle.x = 0;

    if (rotationPointPivot) rotationPointPivot->setLocalRotation(Quat::euler(0, lookAngle.x, 0));
    if (rotationPointCamera) rotationPointCamera->setLocalRotation(Quat::euler(lookAngle.y, 0, 0));
}

Ref<SceneObject> puzzleSystem::pieceOf(Ref<SceneObject> hitObject) const
{
    if (!hitObject) return nullptr;
    // Only listed pieces can be grabbed or respawned. A hit on a child collider gives the piece
    // above it, and if pieces are nested the first in the list wins.
    for (const Ref<SceneObject>& piece : dragableElements)
        if (piece && (piece == hitObject || hitObject->transform()->isChildOf(piece->transform()))) return piece;
    return nullptr;
}

Shared<puzzleSystem::grabableObjectsInfo> puzzleSystem::infoOf(Ref<SceneObject> piece) const
{
    for (const Shared<grabableObjectsInfo>& info : grabableObjectsInfoList)
        if (info->grabableObject == piece) return info;
    // Null means no pose was recorded for the piece, so callers must test for it.
    return nullptr;
}

// ---- The held piece ----

void puzzleSystem::dropObject()
{
    // The turn back to the original rotation holds its own reference to the piece and would go on
    // turning it after the drop, even while a place glides it in.
    stopRoutine(resetRotationRoutine);
    if (currentGrabbedObjectRigidbody) currentGrabbedObjectRigidbody->setFreezeRotation(false);
    if (useColliderMaterialWhileGrabbed && grabbedObjectCollider)
        grabbedObjectCollider->setMaterial(originalGrabbedColliderMaterial);
    touching = false;
    movingObject = false;
    rotatingObject = false;
    increaseHoldObjectDistance = false;
    decreaseHoldObjectDistance = false;
    currentGrabbedObject = nullptr;
    currentGrabbedObjectRigidbody = nullptr;
}

void puzzleSystem::checkIfObjectGrabbed(Ref<SceneObject> objectToCheck)
{
    // placeObjectSystem calls this as it takes its piece. Comparing first keeps a different piece
    // in the player's hand.
    if (currentGrabbedObject && currentGrabbedObject == objectToCheck) dropObject();
}

void puzzleSystem::inputSetRotateObjectState(bool state)
{
    if (!usingPuzzle || !objectCanBeRotated || !currentGrabbedObject) return;
    rotatingObject = state;
    // While the player turns the piece by the axis, its body must not be turned by physics as
    // well.
    if (currentGrabbedObjectRigidbody) currentGrabbedObjectRigidbody->setFreezeRotation(state);
}

void puzzleSystem::inputIncreaseObjectHolDistanceByButton(bool state)
{
    // A release that arrives after the drop is ignored here, and needs no handling since
    // dropObject has cleared both distance flags.
    if (usingPuzzle && movingObject) increaseHoldObjectDistance = state;
}

void puzzleSystem::inputDecreaseObjectHolDistanceByButton(bool state)
{
    if (usingPuzzle && movingObject) decreaseHoldObjectDistance = state;
}

void puzzleSystem::inputSetObjectHolDistanceByMouseWheel(bool state)
{
    if (!usingPuzzle || !movingObject) return;
    // Each notch renews the time, so steady scrolling keeps the distance changing without a break.
    lastTimeMouseWheelUsed = Time::now();
    if (state)
        increaseHoldObjectDistance = true;
    else
        decreaseHoldObjectDistance = true;
    mouseWheelUsedPreviously = true;
}

void puzzleSystem::inputResetPuzzle()
{
    if (!usingPuzzle || !canResetObjectsWhileUsing || puzzleSolved) return;
    // With a piece in hand the reset only turns that piece back; with empty hands it returns all
    // the recorded pieces and the count.
    if (currentGrabbedObject)
        resetCurrentObjectRotation();
    else
        resetObjects();
}

void puzzleSystem::resetCurrentObjectRotation()
{
    if (!currentGrabbedObject) return;
    restart(resetRotationRoutine, rotateObjectToOriginalPosition());
}

Routine puzzleSystem::rotateObjectToOriginalPosition()
{
    const Ref<Transform> piece = currentGrabbedObject->transform();
    const Shared<grabableObjectsInfo> info = infoOf(currentGrabbedObject);
    // A piece with no recorded pose turns to the world's zero rotation instead.
    const Quat target = info ? info->originalRotation : Quat::identity;
    const float start = Time::now();
    while (true) {
        // No rate: the piece turns at once rather than never.
        piece->setRotation(rotateSpeed > 0 ? Quat::slerp(piece->rotation(), target, Time::delta() * rotateSpeed)
                                           : target);
        // Both conditions must hold. A piece aligned after one second is kept so until three have
        // passed, and one still turning at three seconds goes on until it is aligned. Dropping the
        // piece ends the routine sooner.
        if (piece->rotation() == target && Time::now() >= start + 3) break;
        co_await Wait::nextFrame();
    }
}

// ---- Resetting and respawning ----

void puzzleSystem::resetObjects()
{
    for (const Shared<grabableObjectsInfo>& info : grabableObjectsInfoList) {
        if (!info->grabableTransform) continue;
        info->grabableTransform->setPose(info->originalPosition, info->originalRotation);
        // Placing made the body kinematic; it has to be freed before the drag can move it by
        // velocity again.
        if (const auto body = info->grabableObject->getComponent<Rigidbody>()) body->setKinematic(false);
    }
    // The count goes back with the pieces, or earlier placements would add to the next try. The
    // flags and counts of each placeObjectSystem are not touched here, so a place that was filled
    // needs its own resetNumberObjectsPlaced.
    currentNumberObjectsPlaced = 0;
    if (useEventOnResetPuzzle && resetPuzzleEvent.hasListeners()) resetPuzzleEvent();
}

void puzzleSystem::onTriggerExit(Ref<Collider> other)
{
    // respawnPosition must be set even when pieces go back to their original poses, since without
    // it nothing is respawned.
    if (!respawnDragableElements || !respawnPosition) return;
    const Ref<SceneObject> piece = pieceOf(other->object());
    if (!piece) return;

    // A piece still held would be pulled back toward the pointer on the next frame.
    if (currentGrabbedObject == piece) dropObject();
    const auto body = piece->getComponent<Rigidbody>();
    if (body) body->setKinematic(true);
    if (respawnDragableElementsInOriginalPosition) {
        // With no recorded pose the piece stays where it left the trigger.
        if (const Shared<grabableObjectsInfo> info = infoOf(piece))
            piece->transform()->setPose(info->originalPosition, info->originalRotation);
    } else {
        piece->transform()->setPose(respawnPosition->position(), respawnPosition->rotation());
    }
    if (body) body->setKinematic(false);
}

// ---- Solving ----

void puzzleSystem::increaseNumberObjectsPlaced()
{
    currentNumberObjectsPlaced++;
    // Equality solves the puzzle as the count reaches the number and not beyond it: with 3 to
    // place, the third piece solves it and a fourth count does nothing.
    if (currentNumberObjectsPlaced == numberObjectsToPlace) solvePuzzle();
}

void puzzleSystem::solvePuzzle()
{
    if (puzzleSolvedEvent.hasListeners()) puzzleSolvedEvent();
    // Stopping the use and inputResetPuzzle both check this flag before resetting, which is what
    // keeps the solved pieces in place.
    puzzleSolved = true;
    if (disableObjectActionAfterResolve) {
        if (deviceStringActionManager) deviceStringActionManager->showIcon = false;
        if (currentPlayer)
            if (const auto components = currentPlayer->getComponent<playerComponentsManager>())
                if (const auto devices = components->getUsingDevicesSystem())
                    devices->removeDeviceFromListExternalCall(object());
        // The use ends in this routine, after the delay. Without disableObjectActionAfterResolve
        // it is not started, and the puzzle stays in use until something else stops it.
        startRoutine(waitToStopUsing());
    }
    if (usePuzzleSolvedSound) {
        TVN_Utils::checkAudioSourcePitch(mainAudioSource);
        AudioPlayer::PlayOneShot(puzzleSolvedAudioElement, object());
    }
}

Routine puzzleSystem::waitToStopUsing()
{
    if (waitDelayToStopUsePuzzleAfterResolve > 0) co_await Wait::seconds(waitDelayToStopUsePuzzleAfterResolve);
    if (useEventAfterResolveDelay) eventAfterResolveDelay();
    // The device is asked to stop, rather than startOrStopPuzzle being called: that method is a
    // toggle and would start the puzzle again if the player had already left.
    if (electronicDeviceManager) electronicDeviceManager->stopUsindDevice();
}

}
