/*
 * Runs the examine view of the inventory, where one object is shown in front of a camera that the
 * player can turn and zoom. examineCurrentObject switches the view on or off, fills the texts and
 * starts two coroutines that slide and spin the mesh into place, while stopExamining undoes this.
 * World pickups enter through examineCurrentPickupObject, which opens the inventory around the
 * same view, and leave through the confirm methods or a plain close. The examiningObject flag and
 * currentPickupObject tie the paths together: the first blocks repeated switches, the second
 * decides whether closing the view also closes the inventory. updateExamineAndZoom turns input and
 * the zoom flags into rotation and field of view, one step per call.
 */
#include "core/utilities/TVN_Utils.h"
#include "devices/interaction/usingDevicesSystem.h"
#include "input/player/playerInputManager.h"
#include "inventory/items/inventoryObject.h"
#include "inventory/manager/inventoryManager.h"
#include "inventory/pickups/pickUpObject.h"
#include "ui/localization/gameLanguageSelector.h"
#include "ui/localization/inventoryLocalizationManager.h"
#include "ui/menus/menuPause.h"

namespace Torvane {

namespace {

/// The rotation input is in degrees already; the extra factor keeps the turn as slow as designers tuned it.
constexpr float degreesToRadians = 0.017453292f;

// The text itself serves as the lookup key, and it comes back unchanged while the language check
// is inactive.
std::string localized(std::string text)
{
    return gameLanguageSelector::isCheckLanguageActive() ? inventoryLocalizationManager::GetLocalizedValue(text) : text;
}

}

// Opening needs a current object, but closing does not, so the view can still be shut after the
// object is gone.
void inventoryManager::examineCurrentObject(bool state)
{
    // A repeated call with the same state stops here, so it neither restarts the placement
    // coroutines nor resets the zoom.
    if (examiningObject == state) return;
    // The text lines below dereference currentInventoryObject without a test of their own and rely
    // on this check.
    if (state && !isCurrentObjectNotNull()) return;

    // These constants only label the positional arguments of the next call.
    const bool ignoreCheckGamepad = true, isUsingGamepad = false, logSelection = false;
    TVN_Utils::setSelectedGameObjectOnUI(ignoreCheckGamepad, isUsingGamepad, nullptr, logSelection);
    // Set before the panels and stopExamining run, so a nested call with the same state would
    // return at the guard above.
    examiningObject = state;
    if (examineObjectPanel) examineObjectPanel->setActive(state);

    if (state) {
        if (examineObjectName) examineObjectName->setText(localized(currentInventoryObject->Name));
        if (examineObjectDescription) examineObjectDescription->setText(localized(currentInventoryObject->objectInfo));
        placeObjectInCameraPosition();
        placeObjectInCameraRotation();
        if (inventoryCamera) {
            // An object with useZoomRange supplies its own starting zoom, and others start from
            // originalFov. The extra is added in both cases: an initialZoom of 40 with an extra of
            // 10 gives a field of view of 50.
            const bool ownRange = currentInventoryObjectManager && currentInventoryObjectManager->useZoomRange;
            inventoryCamera->fieldOfView =
                (ownRange ? currentInventoryObjectManager->initialZoom : originalFov) + extraCameraFovOnExamineObjects;
        }
        if (pauseManager && examineObjectPanel)
            pauseManager->openOrClosePlayerMenu(inventoryOpened, examineObjectPanel->transform(), useBlurUIPanel);
    } else {
        stopExamining();
    }

    // Hidden on opening as well as on closing. examineCurrentPickupObject shows the button again
    // afterwards, so it appears only for pickups.
    if (takeObjectInExaminePanelButton) takeObjectInExaminePanelButton->setActive(false);
    checkInventoryOptionsOnSlot(false);
}

// Halts both placement coroutines first, so neither goes on moving the mesh, then hands the menu
// back to the inventory panel. Only a pickup also closes the inventory; an object examined from
// its slot stays current and the inventory stays open.
void inventoryManager::stopExamining()
{
    stopObjectInCameraPositionMovevement();
    stopObjectInCameraRotationMovevement();
    if (pauseManager && inventoryPanel)
        pauseManager->openOrClosePlayerMenu(inventoryOpened, inventoryPanel->transform(), useBlurUIPanel);
    if (currentPickupObject) {
        // The pickup and object references are cleared after this call, so they are still set
        // while the inventory closes.
        openOrCloseInventory(false);
        currentPickupObject = nullptr;
        currentInventoryObject = nullptr;
    }
}

// The order matters: the object info is set before examineCurrentObject reads the current object,
// and the button and title are set after it because it overwrites both. A null argument leaves
// everything untouched.
void inventoryManager::examineCurrentPickupObject(Shared<inventoryInfo> objectToExamine)
{
    if (!objectToExamine) return;

    openOrCloseInventory(true);
    // The view is given the result of copyOf, not the pickup's own info.
    setObjectInfo(inventoryInfo::copyOf(*objectToExamine));
    examineCurrentObject(true);
    // Has to follow examineCurrentObject, which hides this button each time it switches.
    if (takeObjectInExaminePanelButton) takeObjectInExaminePanelButton->setActive(true);
    adjustCameraFovToSeeInventoryObject();
    // Replaces the plain name written by examineCurrentObject. A localized name "Apple" with
    // amount 3 reads "Apple x 3".
    if (examineObjectName)
        examineObjectName->setText(fmt::format("{} x {}", localized(objectToExamine->Name), objectToExamine->amount));
}

void inventoryManager::confirmToPickCurrentObjectInExaminingPanel()
{
    // Read before the view closes, because for a pickup stopExamining asks the inventory to close
    // and the flag could have changed by the time it is tested.
    const bool menuWasOpen = inventoryOpened;
    // The pick has to come before examineCurrentObject(false), which drops currentPickupObject
    // through stopExamining.
    if (currentPickupObject) currentPickupObject->pickObjectByButton();
    examineCurrentObject(false);
    if (menuWasOpen && pauseManager) {
        const bool pausePlayerMovement = true, ignoreActionActiveCheck = true;
        pauseManager->enableOrDisablePlayerMenu(false, pausePlayerMovement, ignoreActionActiveCheck);
    }
}

// Input entry for the confirm action. Unlike the method it calls, it ignores the press unless a
// pickup is being examined, so examining an inventory slot is unaffected, and the use button is
// paused only after a pick was requested.
void inventoryManager::inputConfirmToPickCurrentObjectInExaminingPanel()
{
    if (!examiningObject || !currentPickupObject) return;
    confirmToPickCurrentObjectInExaminingPanel();
    if (usingDevicesManager) usingDevicesManager->setPauseUseDeviceButtonForDurationState(0.5f);
}

// The routine is tied to its own handle, separate from the rotation's, so slide and spin run side
// by side and can be stopped one by one.
void inventoryManager::placeObjectInCameraPosition()
{
    restart(objectInCameraPositionCoroutine, placeObjectInCameraPositionRoutine());
}

void inventoryManager::placeObjectInCameraRotation()
{
    restart(objectInCameraRotationCoroutine, placeObjectInCameraRotationRoutine());
}

void inventoryManager::stopObjectInCameraPositionMovevement()
{
    stopRoutine(objectInCameraPositionCoroutine);
}

void inventoryManager::stopObjectInCameraRotationMovevement()
{
    stopRoutine(objectInCameraRotationCoroutine);
}

// Starts the mesh distanceToPlaceObjectInCamera away along the forward vector of
// lookObjectsPosition and moves it to the local origin, one step per frame. With distance 2, speed
// 4 and frames of 0.1, each step is 0.4 and the mesh arrives after five.
Routine inventoryManager::placeObjectInCameraPositionRoutine()
{
    if (!objectInCamera || !lookObjectsPosition) co_return;

    const Ref<Transform> mesh = objectInCamera->transform();
    mesh->setLocalPosition(lookObjectsPosition->forward() * distanceToPlaceObjectInCamera);
    // Without a speed the mesh is simply put in place.
    while (mesh && mesh->localPosition().lengthSquared() >= 1e-10f) {
        // moveTowards does not pass its target, so the last step lands on the origin. The loop
        // compares the squared length, so 1e-10 means a distance of 1e-5.
        mesh->setLocalPosition(
            placeObjectInCameraSpeed > 0
                ? Vec3::moveTowards(mesh->localPosition(), Vec3(), getDeltaTime() * placeObjectInCameraSpeed)
                : Vec3());
        // The loop tests mesh again after each wait, since it may have gone between frames.
        co_await Wait::nextFrame();
    }
}

// Spins the mesh around its Y axis and eases it to zero rotation. The progress is applied to the
// angle still left, not to the starting angle, so the spin is not linear: one rotation over a
// duration of 1 with frames of 0.25 goes 360, 270, 135, 33.75, 0.
Routine inventoryManager::placeObjectInCameraRotationRoutine()
{
    if (!objectInCamera || numberOfRotationsObjectInCamera < 1) co_return;

    const Ref<Transform> mesh = objectInCamera->transform();
    mesh->setLocalRotation(Quat::identity);
    Vec3 angles(0, numberOfRotationsObjectInCamera * 360.0f, 0);
    float elapsed = 0;
    while (mesh && angles != Vec3()) {
        // Capped at the duration, so progress reaches exactly 1. That step makes the angles
        // exactly zero, which the loop condition compares for.
        elapsed = std::min(elapsed + getDeltaTime(), placeObjectInCameraRotationSpeed);
        // A spin without a duration ends at once.
        const float progress = placeObjectInCameraRotationSpeed > 0
                                   ? std::clamp(elapsed / placeObjectInCameraRotationSpeed, 0.0f, 1.0f)
                                   : 1;
        angles = angles + (Vec3() - angles) * progress;
        mesh->setLocalEulerAngles(angles);
        co_await Wait::nextFrame();
    }
}

// Switches updateExamineAndZoom to the mouse axis. Without a mesh in the camera the request is
// ignored.
void inventoryManager::enableObjectRotation()
{
    if (objectInCamera) enableRotation = true;
}

// Only records the wish; updateExamineAndZoom does the zooming. Both true and false are ignored
// unless the inventory is enabled and open.
void inventoryManager::inputSetZoomInState(bool state)
{
    if (inventoryEnabled && inventoryOpened) zoomingIn = state;
}

void inventoryManager::inputSetZoomOutState(bool state)
{
    if (inventoryEnabled && inventoryOpened) zoomingOut = state;
}

// Applies one step of rotation and zoom. The zoom step is scaled by getDeltaTime, while the
// rotation step is applied per call without it.
void inventoryManager::updateExamineAndZoom()
{
    // The mouse axis takes precedence when both flags are set. Without a player input the axis is
    // zero and the object keeps its pose.
    if (enableRotation)
        axisValues = playerInput ? playerInput->getPlayerMouseAxis() : Vec2();
    else if (examiningObject)
        axisValues = playerInput ? playerInput->getPlayerMovementAxis() : Vec2();

    if ((enableRotation || examiningObject) && objectInCamera && inventoryCamera) {
        const Ref<Transform> view = inventoryCamera->transform();
        // Turning around the camera's up and right axes in world space keeps the motion aligned
        // with the screen, however the object is already turned.
        objectInCamera->transform()->rotate(view->up(), -axisValues.x * rotationSpeed * degreesToRadians, Space::world);
        objectInCamera->transform()->rotate(view->right(), axisValues.y * rotationSpeed * degreesToRadians,
                                            Space::world);
    }

    // Chosen anew on each call, so a change of object takes effect at once.
    const bool ownRange = currentInventoryObjectManager && currentInventoryObjectManager->useZoomRange;
    currentMaxZoomValue = ownRange ? currentInventoryObjectManager->maxZoom : maxZoomValue;
    currentMinZoomValue = ownRange ? currentInventoryObjectManager->minZoom : minZoomValue;
    if (!inventoryCamera) return;

    // A reference, so the steps below write straight into the camera.
    float& fieldOfView = inventoryCamera->fieldOfView;
    // Zooming in narrows the field of view, so the maximum zoom is the lower bound of the angle
    // and the minimum zoom the upper one. The bound is applied on the call after it is reached:
    // with a maximum of 20 and a step of 1, 20.5 becomes 19.5 and the next call sets 20.
    if (zoomingIn) {
        if (fieldOfView > currentMaxZoomValue)
            fieldOfView -= getDeltaTime() * zoomSpeed;
        else
            fieldOfView = currentMaxZoomValue;
    }
    // Runs after the zoom-in step, not instead of it, so with both flags set and the angle well
    // within the range the two steps cancel out.
    if (zoomingOut) {
        if (fieldOfView < currentMinZoomValue)
            fieldOfView += getDeltaTime() * zoomSpeed;
        else
            fieldOfView = currentMinZoomValue;
    }
}

}
