/*
 * Chooses what a character may pick up next and shows it with an outline, an icon, a key prompt
 * and a weight panel. There are two ways to a candidate. Nearby objects go on a list, from which
 * placeGrabObjectIcon has getClosestPhysicalObjectToGrab take the nearest as
 * currentPhysicalObjectToGrabFound; the raycast in searchAimedObject sets currentObjectToGrabFound
 * instead. Both share currentOutlineObjectSystem and the weight panel, so the old outline is
 * switched off before a new one is set. Losing a candidate goes through giveUpPhysicalCandidate or
 * loseAimFocus, which see to the outline and the panel.
 */
#include "camera/rig/playerCamera.h"
#include "damage/applying/applyDamage.h"
#include "devices/interaction/usingDevicesSystem.h"
#include "grab_gravity/grab/grabObjectParent.h"
#include "grab_gravity/grab/grabObjectProperties.h"
#include "grab_gravity/grab/grabObjects.h"
#include "grab_gravity/grab/internal/shown.h"
#include "grab_gravity/outline/outlineObjectSystem.h"
#include "input/actions/keyNames.h"
#include "input/player/playerInputManager.h"
#include "ui/hud/HudProjection.h"

namespace Torvane {

using grabbing::setShown;

// ---- Carry candidates ----

void grabObjects::addCurrentPhysicalObjectToGrabFound(Ref<SceneObject> objectToGrab)
{
    // Null and repeated objects are turned away, so one removal is enough to take an object off
    // the list.
    if (!objectToGrab || physicalObjectToGrabFoundList.contains(objectToGrab)) return;
    physicalObjectToGrabFoundList.add(objectToGrab);
    elementsOnPhysicalObjectsFoundList = true;
}

void grabObjects::removeCurrentPhysicalObjectToGrabFound(Ref<SceneObject> objectToGrab)
{
    if (physicalObjectToGrabFoundList.remove(objectToGrab)) {
        if (physicalObjectToGrabFoundList.empty()) elementsOnPhysicalObjectsFoundList = false;
        if (currentObjectToGrabFound == objectToGrab) currentObjectToGrabFound = nullptr;
    }
    // With others left, a removed candidate stays current until the next search of the list; with
    // none left placeGrabObjectIcon does not search, so it is given up here.
    if (physicalObjectToGrabFoundList.empty()) giveUpPhysicalCandidate();
}

void grabObjects::clearPhysicalObjectToGrabFoundList()
{
    physicalObjectToGrabFoundList.clear();
    elementsOnPhysicalObjectsFoundList = false;
    giveUpPhysicalCandidate();
    currentObjectToGrabFound = nullptr;
}

void grabObjects::giveUpPhysicalCandidate()
{
    checkIfSetOriginalShaderToPreviousObjectToGrabFound();
    currentPhysicalObjectToGrabFound = nullptr;
    checkDisableWeightPanel();
}

bool grabObjects::objectInphysicalObjectToGrabFoundList(Ref<SceneObject> objectToCheck) const
{
    return physicalObjectToGrabFoundList.contains(objectToCheck);
}

bool grabObjects::isCurrentObjectToGrabFound(Ref<SceneObject> objectToCheck) const
{
    // Without the null check, a null object would match whenever either candidate is unset.
    return objectToCheck &&
           (currentObjectToGrabFound == objectToCheck || currentPhysicalObjectToGrabFound == objectToCheck);
}

// Returns the index of the nearest entry, or -1 while carrying or when nothing qualifies. In the
// free camera with getClosestDeviceToCameraCenter on, nearness is measured on the screen from
// screenSize, which placeGrabObjectIcon refreshes just before; otherwise it is the distance in the
// world.
int grabObjects::getClosestPhysicalObjectToGrab()
{
    if (carryingPhysicalObject) return -1;

    const bool byScreenCenter =
        getClosestDeviceToCameraCenter && mainCamera && playerCameraManager && playerCameraManager->isCameraTypeFree();
    const Vec3 screenCenter{screenSize.x / 2, screenSize.y / 2, 0};
    const Vec3 characterPosition = transform()->position();

    int closest = -1;
    float best = Math::infinity;
    for (int i = 0; i < physicalObjectToGrabFoundList.size(); i++) {
        const Ref<SceneObject> entry = physicalObjectToGrabFoundList[i];
        if (!entry) {
            // Removing a dead entry shifts the later indices, so closest may point at the wrong
            // one: the scan starts over, with i at -1 for the loop to raise to 0.
            physicalObjectToGrabFoundList.removeAt(i);
            if (physicalObjectToGrabFoundList.empty()) elementsOnPhysicalObjectsFoundList = false;
            closest = -1;
            best = Math::infinity;
            i = -1;
            continue;
        }

        const Vec3 position = entry->transform()->position();
        float distance = 0;
        if (byScreenCenter) {
            // The depth counts too: the middle of the screen lies at depth 0.
            distance = Vec3::distance(mainCamera->worldToScreenPoint(position), screenCenter);
            // An object dead centre at depth 3 scores 3, while one 1 pixel aside at depth 2 scores
            // the root of 5, about 2.24, and wins.
            if (useMaxDistanceToCameraCenter && distance >= maxDistanceToCameraCenter) continue;
        } else {
            distance = Vec3::distance(position, characterPosition);
        }
        if (distance < best) {
            best = distance;
            closest = i;
        }
    }

    currentPhysicalObjectIndex = closest;
    minDistanceToTarget = best;
    if (closest < 0) {
        if (byScreenCenter && useMaxDistanceToCameraCenter && currentPhysicalObjectToGrabFound)
            giveUpPhysicalCandidate();
        return -1;
    }

    const Ref<SceneObject> nearest = physicalObjectToGrabFoundList[closest];
    if (nearest != currentPhysicalObjectToGrabFound) {
        checkIfSetOriginalShaderToPreviousObjectToGrabFound();
        currentPhysicalObjectToGrabFound = nearest;
        setKeyText(true);
        checkIfSetNewShaderToObjectToGrabFound(nearest);
        checkObjectWeight(nearest);
    }
    return closest;
}

void grabObjects::placeGrabObjectIcon()
{
    // Starts false, so an empty list, an object off the screen or a carry in progress hides the
    // icon.
    bool wanted = false;
    if (!physicalObjectToGrabFoundList.empty()) {
        screenSize = Screen::size();
        const int index = getClosestPhysicalObjectToGrab();
        if (index >= 0) currentPhysicsObjectElement = physicalObjectToGrabFoundList[index];

        // The icon marks what the next press takes, so it shows only while there is such a thing.
        if (index >= 0 && showGrabObjectIconEnabled && currentPhysicsObjectElement && mainCamera) {
            const HudProjection projection(mainCamera, usingScreenSpaceCamera, mainCanvasSizeDelta);
            const HudProjection::Point point = projection.project(currentPhysicsObjectElement->transform()->position());
            targetOnScreen = point.onScreen;
            if (targetOnScreen && iconRectTransform) projection.place(*iconRectTransform, point);
            wanted = targetOnScreen;
        }
    }

    if (wanted != grabObjectIconActive) enableOrDisableIconButton(wanted);
}

// ---- Aim candidates ----

void grabObjects::setAimingState(bool state)
{
    aiming = state;
    if (!state) {
        enableOrDisableGrabObjectCursor(false);
        if (carryingPhysicalObject) setShown(grabbedObjectCursor, false);
        checkIfSetOriginalShaderToPreviousObjectToGrabFound();
    } else if (carryingPhysicalObject) {
        enableOrDisableGrabObjectCursor(false);
    }
}

/// What the aim shows as the candidate: the character or vehicle that owns the collider, or what a child marker names.
Ref<SceneObject> grabObjects::shownCandidate(Ref<SceneObject> hitObject) const
{
    // hitObject must not be null. An owning character or vehicle goes before a marker, and a
    // marker that names nothing falls back to the object hit.
    if (const auto owner = applyDamage::getCharacterOrVehicle(hitObject)) return owner;
    if (const auto parentMarker = hitObject->getComponent<grabObjectParent>()) {
        if (parentMarker->objectToGrab) return parentMarker->objectToGrab;
    }
    return hitObject;
}

void grabObjects::searchAimedObject()
{
    if (!mainCameraTransform) return;

    RaycastHit hit;
    if (!Physics::raycast(mainCameraTransform->position(), mainCameraTransform->forward(), hit, maxDistanceGrab,
                          layer)) {
        if (objectFocus) {
            loseAimFocus();
            currentObjectToGrabFound = nullptr;
        }
        return;
    }

    const Ref<SceneObject> hitObject = hit.collider->object();
    // currentObjectToGrabFound holds the collider's own object, not the shown candidate, so an aim
    // resting on one collider ends here and skips the type check and the outline work.
    if (hitObject == currentObjectToGrabFound) return;
    currentObjectToGrabFound = hitObject;

    if (!checkTypeObject(hitObject)) {
        // The rejected object stays in currentObjectToGrabFound, so it is not checked again while
        // the aim rests on it.
        if (objectFocus) loseAimFocus();
        return;
    }

    const Ref<SceneObject> candidate = shownCandidate(hitObject);
    // For an object on the nearby list the outline is left to getClosestPhysicalObjectToGrab,
    // which outlines the nearest entry.
    if (!physicalObjectToGrabFoundList.contains(candidate)) {
        checkIfSetOriginalShaderToPreviousObjectToGrabFound();
        checkIfSetNewShaderToObjectToGrabFound(candidate);
    }
    if (!useInfiniteStrength) checkObjectWeight(candidate);
    if (!objectFocus) {
        enableOrDisableFoundObjectToGrabCursor(true);
        objectFocus = true;
    }
}

void grabObjects::loseAimFocus()
{
    enableOrDisableFoundObjectToGrabCursor(false);
    objectFocus = false;
    checkIfSetOriginalShaderToPreviousObjectToGrabFound();
    checkDisableWeightPanel();
}

void grabObjects::upkeepAimWidgets()
{
    // The panel may be left over from an aim that has ended; a nearby candidate still has a use
    // for it.
    if (showCurrentObjectWeight && weigthPanelActive && !aiming && !currentPhysicalObjectToGrabFound)
        checkDisableWeightPanel();

    if (!aiming || !playerCameraManager || playerCameraManager->isCameraTypeFree()) return;
    const Ref<RectTransform> lockedCursor = playerCameraManager->currentLockedCameraCursor;
    if (lockedCursor && cursorRectTransform) cursorRectTransform->setPosition(lockedCursor->position());
}

// ---- Weight, outline, prompt and cursors ----

void grabObjects::checkObjectWeight(Ref<SceneObject> objectToCheck)
{
    if (!showCurrentObjectWeight) return;

    // An object without properties hides the panel, but leaves the weight last read as it was.
    const auto properties = objectToCheck ? objectToCheck->getComponent<grabObjectProperties>() : nullptr;
    if (properties) currentObjectWeight = properties->objectUsesWeight ? properties->objectWeight : 0;

    const bool shown = properties && currentObjectWeight > 0;
    if (shown && currentObjectWeightText) {
        currentObjectWeightText->setText(fmt::format("{}Kg", currentObjectWeight));
        // Strength equal to the weight counts as enough here: at strength 50, a weight of 50 gets
        // the regular colour and 51 the too-heavy one.
        currentObjectWeightText->setColor(strengthAmount < currentObjectWeight ? tooHeavyWeightTextColor
                                                                               : regularWeightTextColor);
    }
    setShown(weightPanel, shown);
    weigthPanelActive = shown;
}

void grabObjects::checkDisableWeightPanel()
{
    if (useInfiniteStrength || !showCurrentObjectWeight) return;
    setShown(weightPanel, false);
    weigthPanelActive = false;
}

void grabObjects::checkIfSetNewShaderToObjectToGrabFound(Ref<SceneObject> objectToCheck)
{
    if (!useObjectToGrabFoundShader || !objectToCheck) return;

    // This overwrites the reference to the last outline, so a caller has to run
    // checkIfSetOriginalShaderToPreviousObjectToGrabFound first, or the old outline stays on. An
    // object without an outlineObjectSystem leaves the reference null, and there is nothing to
    // undo later.
    currentOutlineObjectSystem = objectToCheck->getComponentInChildren<outlineObjectSystem>();
    if (currentOutlineObjectSystem)
        currentOutlineObjectSystem->setOutlineState(true, objectToGrabFoundShader, shaderOutlineWidth,
                                                    shaderOutlineColor, playerControllerManager);
}

void grabObjects::checkIfSetOriginalShaderToPreviousObjectToGrabFound()
{
    if (!useObjectToGrabFoundShader || !currentOutlineObjectSystem) return;

    // A device keeps its own highlight while the device user offers it.
    const bool keptByDevice = usingDevicesManager && usingDevicesManager->isCurrentDeviceToUseFound(
                                                         currentOutlineObjectSystem->getMeshParent());
    if (!keptByDevice)
        currentOutlineObjectSystem->setOutlineState(false, objectToGrabFoundShader, shaderOutlineWidth,
                                                    shaderOutlineColor, playerControllerManager);
    // Forgotten even when the device keeps its highlight, so a later call here does not switch it
    // off.
    currentOutlineObjectSystem = nullptr;
}

void grabObjects::setKeyText(bool state)
{
    if (!keyText) return;

    // Under touch controls state is ignored: the first call swaps the key text for the touch icon,
    // and later ones change nothing while the icon is active.
    if (playerInput && playerInput->isUsingTouchControls()) {
        if (touchButtonIcon && !touchButtonIcon->activeSelf()) {
            touchButtonIcon->setActive(true);
            setShown(keyText->object(), false);
        }
        return;
    }

    if (!state) {
        keyText->setText("");
        return;
    }
    const std::string key =
        playerInput ? keyNameOnScreen(playerInput->getButtonKey(grabObjectActionName)) : std::string();
    keyText->setText(extraTextStartActionKey + key + extraTextEndActionKey);
}

void grabObjects::enableOrDisableIconButton(bool state)
{
    if (grabObjectIconLocated && grabObjectIcon) grabObjectIcon->setActive(state);
    // Recorded even when there is no icon to switch, so that placeGrabObjectIcon does not call
    // this again until the wanted state changes.
    grabObjectIconActive = state;
}

void grabObjects::enableOrDisableFoundObjectToGrabCursor(bool state)
{
    if (foundObjectToGrabCursor && foundObjectToGrabCursor->activeSelf() != state)
        foundObjectToGrabCursor->setActive(state);
}

void grabObjects::enableOrDisableGrabObjectCursor(bool state)
{
    // Undoes the position that upkeepAimWidgets copies from the locked camera's cursor; a call
    // with true does nothing.
    if (!state && cursorRectTransform) cursorRectTransform->setLocalPosition(Vec3::zero);
}

}
