/*
 * Runs placement mode: a preview follows the camera's ray, and input turns it into a real object,
 * takes a placed object back, or links and unlinks crafting stations. Turning the mode on starts
 * updateRoutine, which calls updateSystem to move the preview and the loose end of a pending
 * link's line. currentObjectAssigned tells the input methods whether a preview exists, while
 * objectTakenBack and placingObjectPreviouslyTaken let an object just taken back be placed again
 * by name. The crafting system supplies names, templates and layer masks, and gives or removes
 * inventory units.
 */
#include "inventory/crafting/placement/craftingPlacementSystem.h"

#include "character/controller/playerController.h"
#include "damage/applying/applyDamage.h"
#include "damage/health/healthManagement.h"
#include "input/player/playerInputManager.h"
#include "inventory/crafting/craftingStationSystem.h"
#include "inventory/crafting/craftingSystem.h"
#include "inventory/crafting/placement/craftedObjectPlacedHelper.h"
#include "inventory/crafting/placement/craftingSocket.h"

namespace Torvane {

namespace {

// A ray that meets the character goes on from this far beyond it.
constexpr float rayRestartOffset = 0.2f;
// Where a pending link's line ends, in front of the camera.
constexpr float pendingLinkDistance = 4;
// The preview routine's wait, in real time, so that it runs while the game is paused.
constexpr float previewWait = 0.0001f;
constexpr float quarterTurn = 90;

float normalAngle(Vec3 normal, Vec3 up)
{
    // A zero-length vector has no direction, so the angle counts as 0 and the surface is treated
    // as level.
    if (normal.lengthSquared() * up.lengthSquared() < 1e-15f) return 0;
    return Vec3::angle(normal, up);
}

// Steps the angle by 90 degrees up or down. A step below zero wraps round: 0 - 90 = -90 becomes
// 270.
float turned(float angle, bool state)
{
    angle += state ? quarterTurn : -quarterTurn;
    if (angle < 0) return 270;
    if (angle > 360) return 0;
    return angle;
}

// Accepts a null marker, so callers can pass the result of a component lookup unchecked.
Ref<craftingStationSystem> stationOf(const Ref<craftedObjectPlacedHelper>& marker)
{
    return marker && marker->mainGameObject ? marker->mainGameObject->getComponent<craftingStationSystem>() : nullptr;
}

}

void craftingPlacementSystem::onStart()
{
    originalPlacementActivePausedState = placementActivePaused;
}

// Casts along the camera's view and looks past the player's own collider once. The second ray gets
// the full distance again: with a limit of 10 and the character hit at 2, it starts at 2.2 and
// reaches 12.2. Read the result only when this returns true, since after a failed second ray it
// may still describe the character.
bool craftingPlacementSystem::placementRaycast(LayerMask mask, RaycastHit& result) const
{
    if (!mainCameraTransform) return false;
    const Vec3 direction = mainCameraTransform->forward();
    if (!Physics::raycast(mainCameraTransform->position(), direction, result, maxRaycastDistance, mask)) return false;
    if (!mainPlayerCollider || result.collider != mainPlayerCollider) return true;
    return Physics::raycast(result.point + direction * rayRestartOffset, direction, result, maxRaycastDistance, mask);
}

// The pointer and the flag are cleared together because updateSystem and the input methods rely on
// them to know whether there is a preview to move. Without a preview, only these two are reset.
void craftingPlacementSystem::destroyPreview()
{
    if (currentObjectToPlaceMesh) destroy(currentObjectToPlaceMesh);
    currentObjectToPlaceMesh = nullptr;
    currentObjectAssigned = false;
}

// Switching

void craftingPlacementSystem::setPlacementActiveState(bool state)
{
    // Repeating the current state must do nothing: a second switch-on would save the inputs'
    // already disabled state as their previous one, and they would stay off after placement ends.
    if (!placementEnabled || placementActivePaused || state == placementActive) return;

    placementActive = state;
    if (state)
        eventOnEnablePlacement();
    else
        eventOnDisablePlacement();
    currentObjectRighRotation = 0;
    currentObjectForwardRotation = 0;

    if (mainPlayerInputManager)
        for (const auto& input : customInputToPauseOnActionInfoList) {
            if (state) {
                // The earlier state is kept so that leaving the mode turns on only those inputs
                // that were on when it began.
                input->previousActiveState =
                    mainPlayerInputManager->setPlayerInputMultiAxesStateAndGetPreviousState(false, input->inputName);
            } else if (input->previousActiveState) {
                mainPlayerInputManager->setPlayerInputMultiAxesState(true, input->inputName);
            }
        }

    // Forgets an object taken back earlier, so the first confirm after a switch does not bring it
    // up again.
    objectTakenBack = false;
    placingObjectPreviouslyTaken = false;

    if (state) {
        restart(updateCoroutine, updateRoutine());
    } else {
        // The routine that moves the preview is stopped before the preview is destroyed.
        stopUpdateCoroutine();
        destroyPreview();
    }

    // Link lines are shown only during placement, so all sockets in the scene are refreshed on
    // entry and hidden on exit.
    for (const auto& socket : findAllInScene<craftingSocket>()) {
        if (state) {
            socket->checkIfSocketAssigned();
            socket->enableLineRendererIfSocketAssigned();
            socket->updateLinerenderPositions();
        } else {
            socket->enableOrDisableLineRenderer(false);
        }
    }

    // A link begun but not finished does not survive a switch of the mode.
    firstStationToConnectSelected = nullptr;
    secondStationToConnectSelected = nullptr;
    connectingStationsActive = false;
}

// Pausing switches an active mode off first, because setPlacementActiveState returns early once
// the paused flag is set. Resuming only lifts the block; it does not turn placement back on.
void craftingPlacementSystem::setPlacementActivePausedState(bool state)
{
    if (state == placementActivePaused) return;
    if (state && placementActive) setPlacementActiveState(false);
    placementActivePaused = state;
}

// The preview

Routine craftingPlacementSystem::updateRoutine()
{
    // The loop has no exit of its own and runs until the coroutine is stopped, as happens on
    // placing, cancelling a preview or leaving the mode.
    while (true) {
        updateSystem();
        co_await Wait::realSeconds(previewWait);
    }
}

void craftingPlacementSystem::updateSystem()
{
    if (currentObjectAssigned && currentObjectToPlaceMesh) {
        RaycastHit found;
        // The slope is measured against the character's current normal, then the character's own
        // up, then world up, whichever is available first. With up at (0, 1, 0), a vertical wall
        // gives 90 degrees and is refused under a limit of 45.
        const Vec3 up = playerControllerGameObject
                            ? (playerControllerGameObject->getComponent<playerController>()
                                   ? playerControllerGameObject->getComponent<playerController>()->getCurrentNormal()
                                   : playerControllerGameObject->transform()->up())
                            : Vec3::up;
        // The normal is read only if the ray hit something, thanks to the order of the two tests.
        const bool valid = placementRaycast(currentLayerMaskToPlaceObject, found) &&
                           normalAngle(found.normal, up) <= maxSurfaceAngleToPlaceObjects;
        if (valid) {
            // Written only for an accepted surface, so both this and the preview's position keep
            // their last valid values while the preview is hidden.
            hit = found;
            // The point is pushed out along the surface normal, then shifted by the object's own
            // offset. On level floor at height 2, with hitPointOffset 0.1 and an offset of 0.5 up,
            // the preview stands at 2.6.
            currentObjectToPlaceMesh->transform()->setPosition(found.point + found.normal * hitPointOffset +
                                                               objectToPlacePositionOffset);
        }
        if (currentObjectToPlaceMesh->activeSelf() != valid) currentObjectToPlaceMesh->setActive(valid);
    }

    // Until a second station is chosen, the line's free end stays 4 units ahead of the camera.
    if (connectingStationsActive && outputSocket && mainCameraTransform)
        outputSocket->setLineRendererTargetPosition(mainCameraTransform->position() +
                                                    mainCameraTransform->forward() * pendingLinkDistance);
}

// Builds the preview and loads the placement settings for the name selected in the crafting
// system, so that name must be right before the call. A null object changes nothing.
void craftingPlacementSystem::setCurrentObjectToPlaceMesh(Ref<SceneObject> newObject)
{
    if (!newObject) return;
    currentObjectToPlaceMesh = instantiate(newObject, transform()->position(), Quat::identity);
    currentObjectToPlaceMesh->setActive(true);
    // The preview is only a picture: it must not be hit by the rays that place it, nor push anything.
    for (const auto& collider : currentObjectToPlaceMesh->getComponentsInChildren<Collider>())
        collider->setEnabled(false);

    if (mainCraftingSystem) {
        const std::string name = mainCraftingSystem->getCurrentObjectSelectedName();
        objectToPlacePositionOffset = mainCraftingSystem->getCurrentObjectToPlacePositionOffsetByName(name);
        useCustomLayerMaskToPlaceObject = mainCraftingSystem->checkIfCurrentObjectToPlaceUseCustomLayerMaskByName(name);
        // The object's own mask replaces the general one only when its blueprint asks for that.
        currentLayerMaskToPlaceObject =
            useCustomLayerMaskToPlaceObject
                ? mainCraftingSystem->getCurrentObjectCustomLayerMaskToPlaceObjectByName(name)
                : layerToPlaceObjects;
        mainCraftingSystem->getCurrentObjectCanBeRotatedValuesByName(name, objectCanBeRotatedOnYAxis,
                                                                     objectCanBeRotatedOnXAxis);
    } else {
        currentLayerMaskToPlaceObject = layerToPlaceObjects;
    }
    // Set last, when mask, offset and turning flags already belong to the new preview, because
    // updateSystem and the input methods act on this flag.
    currentObjectAssigned = currentObjectToPlaceMesh != nullptr;
}

void craftingPlacementSystem::selectNextOrPreviousObjectForPlacement(bool state)
{
    // The old preview goes first because setCurrentObjectToPlaceMesh overwrites the pointer. If
    // nothing else can be selected, no preview is left.
    destroyPreview();
    if (!mainCraftingSystem || !mainCraftingSystem->selectNextOrPreviousObjectForPlacement(state)) return;
    if (const auto mesh =
            mainCraftingSystem->getInventoryMeshByName(mainCraftingSystem->getCurrentObjectSelectedName()))
        setCurrentObjectToPlaceMesh(mesh);
}

// Turning

void craftingPlacementSystem::inputRotateObjectToRightOrLeft(bool state)
{
    // Turning needs a preview, and the flag for this axis comes from the selected object's
    // settings.
    if (!inputAvailable() || !currentObjectAssigned || !objectCanBeRotatedOnYAxis) return;
    currentObjectRighRotation = turned(currentObjectRighRotation, state);
    currentObjectToPlaceMesh->transform()->setRotation(Quat::euler(0, currentObjectRighRotation, 0));
}

void craftingPlacementSystem::inputRotateObjectToUpOrDown(bool state)
{
    if (!inputAvailable() || !currentObjectAssigned || !objectCanBeRotatedOnXAxis) return;
    currentObjectForwardRotation = turned(currentObjectForwardRotation, state);
    currentObjectToPlaceMesh->transform()->setRotation(Quat::euler(currentObjectForwardRotation, 0, 0));
}

// Placing

void craftingPlacementSystem::inputConfirmToPlaceObject()
{
    if (!inputAvailable()) return;
    // After a take-back, the first confirm only brings the object up as a preview; the next one
    // places it.
    if (objectTakenBack) {
        if (mainCraftingSystem)
            if (const auto mesh = mainCraftingSystem->getInventoryMeshByName(lastObjectTakenBackName)) {
                // The preview reads its blueprint by the selected name.
                mainCraftingSystem->updateObjectSelectedName("", lastObjectTakenBackName);
                setCurrentObjectToPlaceMesh(mesh);
                // An earlier placement or cancel may have stopped the routine, and without it the
                // new preview would not follow the camera.
                restart(updateCoroutine, updateRoutine());
            }
        // Makes confirmToPlaceObject work with lastObjectTakenBackName instead of the current
        // selection.
        placingObjectPreviouslyTaken = true;
        objectTakenBack = false;
        return;
    }
    if (currentObjectAssigned) confirmToPlaceObject();
}

void craftingPlacementSystem::inputConfirmToAttachObjectToSurfaceDetected()
{
    // This press only brings up the preview, so there is nothing to attach yet.
    if (objectTakenBack) {
        inputConfirmToPlaceObject();
        return;
    }
    // The flag is raised just for this one call, so a plain confirm afterwards places without
    // attaching.
    attachObjectToSurfaceActive = true;
    inputConfirmToPlaceObject();
    attachObjectToSurfaceActive = false;
}

// Pays one unit from the inventory, builds the real object in the preview's pose, marks it and
// optionally attaches it to a surface, then clears the preview and may bring up the next one.
void craftingPlacementSystem::confirmToPlaceObject()
{
    if (!mainCraftingSystem || !currentObjectToPlaceMesh) return;
    const std::string name =
        placingObjectPreviouslyTaken ? lastObjectTakenBackName : mainCraftingSystem->getCurrentObjectSelectedName();

    // Nothing is placed unless a unit of it leaves the inventory.
    if (!mainCraftingSystem->removeObjectAmountFromInventoryByName(name, 1)) {
        if (showDebugPrint) Log::info("No {} in the inventory to place", name);
        return;
    }

    const Ref<SceneObject> objectTemplate = placingObjectPreviouslyTaken
                                                ? mainCraftingSystem->getCurrentObjectToPlaceByName(name)
                                                : mainCraftingSystem->getCurrentObjectToPlace();
    Ref<SceneObject> placed;
    if (objectTemplate) {
        // The pose comes from the preview, so the preview must not be destroyed before this point.
        const Ref<Transform> preview = currentObjectToPlaceMesh->transform();
        placed = instantiate(objectTemplate, preview->position(), preview->rotation());
        placed->setActive(true);
        Ref<craftedObjectPlacedHelper> marker = placed->getComponent<craftedObjectPlacedHelper>();
        // Only a marker added here is filled in; one already on the template keeps its own name
        // and object.
        if (!marker) {
            marker = placed->addComponent<craftedObjectPlacedHelper>();
            marker->mainGameObject = placed;
            marker->objectName = name;
        }
        marker->checkEventsOnStateChange(true);
        marker->checkEventsOnStateChangeWithPlayer(true, mainCraftingSystem->playerGameObject);
        // Set after the events, so their listeners still see the marker's earlier placed state.
        marker->setObjectPlacedState(true);

        RaycastHit surface;
        // Attaching casts a fresh ray with the object's own attach mask, so the surface found need
        // not be the one the preview rests on.
        if (attachObjectToSurfaceActive &&
            placementRaycast(mainCraftingSystem->getCurrentObjectLayerMaskToAttachObjectByName(name), surface)) {
            const Ref<Transform> surfaceTransform = surface.collider->transform();
            // If the damage helper does not do the parenting, the object is parented directly to
            // the surface, and collisions between its own collider and that surface are ignored.
            if (!applyDamage::setObjectParentOnDetectedSurface(placed->transform(), true, surfaceTransform, true)) {
                placed->transform()->setParent(surfaceTransform);
                const auto ownCollider = placed->getComponent<Collider>();
                if (ownCollider) Physics::ignoreCollision(ownCollider, surface.collider);
            }
            // A kinematic body is not moved by forces or gravity, so it stays with its new parent.
            if (const auto body = placed->getComponent<Rigidbody>()) body->setKinematic(true);
        }
    }

    stopUpdateCoroutine();
    destroyPreview();
    if (!placed) return;

    // Comes before the next check, so that leaving the mode also prevents a new preview.
    if (disablePlacementModeOnObjectPlaced) setPlacementActiveState(false);
    if (placementActive && mainCraftingSystem->placementActiveStatExternallyActive) {
        // The index steps back by one before the next object is selected, and is held at 0: 3
        // becomes 2, while 0 stays 0.
        mainCraftingSystem->setCurrentInventoryObjectSelectedIndex(
            std::max(mainCraftingSystem->currentInventoryObjectSelectedIndex - 1, 0));
        selectNextOrPreviousObjectForPlacement(true);
        if (currentObjectAssigned) restart(updateCoroutine, updateRoutine());
    }
}

void craftingPlacementSystem::inputConfirmToTakeObjectBackToInventory()
{
    if (!inputAvailable() || !mainCraftingSystem) return;
    // With a preview up, the ray uses that preview's mask; otherwise it uses the take-back layers.
    // The next preview sets the mask again.
    if (!currentObjectAssigned) currentLayerMaskToPlaceObject = layerToTakeObjectsBack;

    RaycastHit found;
    if (!placementRaycast(currentLayerMaskToPlaceObject, found)) return;
    Ref<craftedObjectPlacedHelper> marker = found.collider->getComponent<craftedObjectPlacedHelper>();
    // The collider hit may carry no marker itself, so its health component is used to reach the
    // owner, which may have one.
    if (!marker)
        if (const auto health = found.collider->getComponent<healthManagement>())
            if (const auto owner = health->getCharacterOrVehicleWithHealthManagement())
                marker = owner->getComponent<craftedObjectPlacedHelper>();
    if (!marker || !marker->objectCanBeTakenBackToInventoryEnabled || !marker->objectPlaced) return;

    // The unit is returned and the events and station are notified while the object still exists;
    // destroying it comes last.
    mainCraftingSystem->giveInventoryObjectToCharacter(marker->objectName, 1);
    marker->checkEventsOnStateChange(false);
    marker->checkEventsOnStateChangeWithPlayer(false, mainCraftingSystem->playerGameObject);
    marker->checkStateOnTakeObjectBack();
    // Copied now because the marker may be destroyed together with the object.
    const std::string name = marker->objectName;
    if (const Ref<SceneObject> placed = marker->mainGameObject) {
        // Links are cut before the object goes, or the neighbouring stations would still be
        // assigned to a destroyed one.
        checkToRemoveStation(placed);
        destroy(placed);
    }
    lastObjectTakenBackName = name;
    // Arms the next confirm to bring this object back as a preview.
    objectTakenBack = true;
}

void craftingPlacementSystem::inputCancelPlaceObject()
{
    if (!inputAvailable()) return;
    // With a preview up, cancelling drops only the preview and the mode stays on; it takes another
    // press to reach the mode itself.
    if (currentObjectAssigned) {
        stopUpdateCoroutine();
        destroyPreview();
        return;
    }
    if (!mainCraftingSystem) return;
    if (!ignoreDisablePlacementActiveOnCancelInputActionActive) {
        mainCraftingSystem->setPlacementActiveStateExternally(false);
    } else if (togglePlacementActiveOnCancelInputActionActive) {
        // Off and straight on again restarts the mode instead of leaving it.
        mainCraftingSystem->setPlacementActiveStateExternally(false);
        mainCraftingSystem->setPlacementActiveStateExternally(true);
    }
}

void craftingPlacementSystem::inputSelectNextObjectForPlacement()
{
    if (inputAvailable()) selectNextOrPreviousObjectForPlacement(true);
}

void craftingPlacementSystem::inputSelectPreviousObjectForPlacement()
{
    if (inputAvailable()) selectNextOrPreviousObjectForPlacement(false);
}

// Linking stations

void craftingPlacementSystem::inputCheckConnectStationInput()
{
    if (!inputAvailable()) return;
    RaycastHit found;
    if (!placementRaycast(layerToPlaceObjects, found)) return;
    const auto marker = found.collider->getComponent<craftedObjectPlacedHelper>();
    // A press on what was not placed as an object leaves a pending link as it is.
    if (!marker || !marker->mainGameObject) return;
    const auto station = stationOf(marker);
    if (showDebugPrint) Log::info("Station to link found: {}", station != nullptr);

    // The first press picks the station whose output is to be linked and shows its line; a placed
    // object without a station cannot start a link.
    if (!firstStationToConnectSelected) {
        if (!station) return;
        firstStationToConnectSelected = station;
        outputSocket = station->outputSocket;
        if (outputSocket) outputSocket->enableOrDisableLineRenderer(true);
        connectingStationsActive = true;
        return;
    }

    // A placed object without a station leaves the second one null, which ends the pending link
    // without joining anything.
    if (!secondStationToConnectSelected && station) secondStationToConnectSelected = station;
    const Ref<craftingStationSystem> first = firstStationToConnectSelected;
    const Ref<craftingStationSystem> second = secondStationToConnectSelected;
    // One side naming the other is enough: if the first lists the second, the second's list may be
    // empty. The direction still follows the presses, from the first station's output to the
    // second's input.
    const bool mayLink = second && second != first &&
                         (first->stationToConnectNameList.contains(second->stationName) ||
                          second->stationToConnectNameList.contains(first->stationName));

    if (mayLink && first->outputSocket && second->inputSocket) {
        outputSocket = first->outputSocket;
        inputSocket = second->inputSocket;
        first->linkOutputToStation(second, true);
    } else if (outputSocket && !outputSocket->currentCraftingStationSystemAssigned) {
        outputSocket->enableOrDisableLineRenderer(false);
    }

    // Linked or not, the attempt is over and the next press starts a new one.
    firstStationToConnectSelected = nullptr;
    secondStationToConnectSelected = nullptr;
    connectingStationsActive = false;
}

void craftingPlacementSystem::inputCheckRemoveStationInput()
{
    if (!inputAvailable()) return;
    // A pending link is cancelled first; only without one does the press unlink the station in
    // view.
    if (connectingStationsActive) {
        if (outputSocket) outputSocket->enableOrDisableLineRenderer(false);
        outputSocket = nullptr;
        firstStationToConnectSelected = nullptr;
        secondStationToConnectSelected = nullptr;
        connectingStationsActive = false;
        return;
    }
    RaycastHit found;
    if (placementRaycast(layerToPlaceObjects, found)) checkToRemoveStation(found.collider->object());
}

// Cuts a station out of its chain on both sides. For A feeding R feeding B, removing R ends A's
// link in the loop and B's in the block after it. Objects without a marker or station are ignored.
void craftingPlacementSystem::checkToRemoveStation(Ref<SceneObject> objectToCheck)
{
    if (!objectToCheck) return;
    const auto marker = objectToCheck->getComponent<craftedObjectPlacedHelper>();
    const Ref<craftingStationSystem> removed = stationOf(marker);
    if (!removed) return;

    // The loop walks a copy because the calls inside may change the connected list.
    for (const auto& station : List<Ref<craftingStationSystem>>(removed->craftingStationSystemConnectedList)) {
        if (!station || !station->craftingStationSystemConnectedList.contains(removed)) continue;
        const Ref<craftingSocket> socket = station->outputSocket;
        // Keeps only stations whose output feeds the removed one; a station fed by it is in the
        // list too, but its output points elsewhere.
        if (!socket || socket->currentCraftingStationSystemAssigned != removed) continue;
        if (showDebugPrint) Log::info("Unlinking {} from {}", station->stationName, removed->stationName);
        station->checkStateOnRemoveOuput();
        station->removeCraftingStationSystem(removed);
        socket->enableOrDisableLineRenderer(false);
        socket->removeCraftingStationSystem();
        removed->checkStateOnRemoveInput();
    }
    if (removed->outputSocket && removed->outputSocket->currentCraftingStationSystemAssigned) {
        // The fed station is held here because the calls below may clear the socket's assignment.
        const Ref<craftingStationSystem> fed = removed->outputSocket->currentCraftingStationSystemAssigned;
        if (showDebugPrint) Log::info("Unlinking {} from {}", removed->stationName, fed->stationName);
        removed->checkStateOnRemoveOuput();
        fed->checkStateOnRemoveInput();
        removed->outputSocket->enableOrDisableLineRenderer(false);
        removed->outputSocket->removeCraftingStationSystem();
    }
    // Emptied last, since the loop above finds the feeding stations through this list.
    removed->clearCraftingStationSystemList();
    firstStationToConnectSelected = nullptr;
    secondStationToConnectSelected = nullptr;
}

}
