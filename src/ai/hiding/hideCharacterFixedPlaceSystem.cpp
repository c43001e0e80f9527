/*
 * Hides the player in a fixed place and runs the view from there. While the player is visible,
 * checkIfDetected decides whether the place can be used; enableOrDisableHideState then switches
 * between hidden and visible, changing what the AI sees, the collider, the icon, the events and
 * the screen. While hidden, onPhysicsStep watches for discovery and turns input into look, shift
 * and zoom. Input changes bounded offsets, the offsets give target poses, and the transforms ease
 * toward those targets.
 */
#include "ai/hiding/hideCharacterFixedPlaceSystem.h"

#include "ai/factions/characterFactionManager.h"
#include "ai/hiding/hideCharacterFixedPlaceSystemPlayerManagement.h"
#include "camera/rig/playerCamera.h"
#include "character/body/characterStateIconSystem.h"
#include "character/controller/playerController.h"
#include "character/playerComponentsManager.h"
#include "character/states/playerStatesManager.h"
#include "devices/interaction/electronicDevice.h"
#include "devices/interaction/moveCameraToDevice.h"
#include "devices/interaction/usingDevicesSystem.h"
#include "input/player/playerInputManager.h"

namespace Torvane {

namespace {

/// A wheel step keeps zooming for this long.
constexpr float wheelStepDuration = 0.1f;

/// Degrees in -180..180, for limits that straddle zero.
float signedDegrees(float degrees)
{
    // Euler angles may come as 0 to 360, so 350 becomes -10, while 180 and below stay as they are.
    return degrees > 180 ? degrees - 360 : degrees;
}

}

void hideCharacterFixedPlaceSystem::onStart()
{
    if (!moveCameraManager) moveCameraManager = getComponent<moveCameraToDevice>();
    if (!electronicDeviceManager) electronicDeviceManager = getComponent<electronicDevice>();
    // The starting pose is the neutral one: look and shift offsets are added to it, and the spring
    // reset returns to it.
    if (cameraTransform) originalCameraRotationX = signedDegrees(cameraTransform->localRotation().eulerAngles().x);
    if (pivotTransform) {
        originalPivotRotationY = signedDegrees(pivotTransform->localRotation().eulerAngles().y);
        originalCameraLocalPosition = pivotTransform->localPosition();
    }
    currentCameraRotation = Quat::euler(originalCameraRotationX, 0, 0);
    currentPivotRotation = Quat::euler(0, originalPivotRotationY, 0);
    currentCameraMovementPosition = originalCameraLocalPosition;
}

void hideCharacterFixedPlaceSystem::setCurrentPlayer(Ref<SceneObject> player)
{
    currentPlayer = player;
    if (!player) return;
    const auto components = player->getComponent<playerComponentsManager>();
    if (!components) return;
    playerControllerManager = components->getPlayerController();
    if (playerControllerManager) currentPlayerCollider = playerControllerManager->getMainCollider();
    statesManager = components->getPlayerStatesManager();
    currentfactionManager = components->getCharacterFactionManager();
    devicesManager = components->getUsingDevicesSystem();
    playerCameraManager = components->getPlayerCamera();
    playerInput = components->getPlayerInputManager();
    mainHideCharacterFixedPlaceSystemPlayerManagement = components->getHideCharacterFixedPlaceSystemPlayerManagement();
    if (playerCameraManager) {
        mainCamera = playerCameraManager->getMainCamera();
        // Zooming starts from the camera's present field of view, so the first zoom step does not
        // jump.
        if (mainCamera) currentFovValue = mainCamera->fieldOfView;
    }
    if (mainHideCharacterFixedPlaceSystemPlayerManagement)
        mainHideCharacterFixedPlaceSystemPlayerManagement->setcurrentFixedHideSystem(this);
}

bool hideCharacterFixedPlaceSystem::playerDiscovered() const
{
    return currentfactionManager && currentfactionManager->isCharacterDetectedAsEnemyByOtherFaction(currentPlayer);
}

void hideCharacterFixedPlaceSystem::checkIfDetected()
{
    // While hidden, onPhysicsStep does the watching instead. The stored flag keeps the value it
    // had on hiding, which was false, so a discovery does not block the toggle that lets the
    // player out.
    if (hidingCharacter) return;
    if (!currentPlayer && electronicDeviceManager) setCurrentPlayer(electronicDeviceManager->currentPlayer);
    characterIsDetected = playerDiscovered();
    if (electronicDeviceManager) electronicDeviceManager->setDeviceCanBeUsedState(!characterIsDetected);
}

void hideCharacterFixedPlaceSystem::showUnableToHideMessage()
{
    if (useMessageWhenUnableToHide && currentPlayer && devicesManager)
        devicesManager->checkShowObjectMessage(unableToHideMessage, showMessageTime);
}

void hideCharacterFixedPlaceSystem::enableOrDisableHideState()
{
    if (characterIsDetected) return;

    hidingCharacter = !hidingCharacter;
    // The player is looked up on the way in but not on the way out, so leaving restores the same
    // player that was hidden.
    if (hidingCharacter && electronicDeviceManager) setCurrentPlayer(electronicDeviceManager->currentPlayer);
    if (!playerControllerManager) return;

    if (playerCameraManager && playerCameraManager->isCameraTypeFree()) {
        if (!hidingCharacter)
            playerCameraManager->setOriginalCameraFov();
        else if (setHiddenFov)
            playerCameraManager->setMainCameraFov(hiddenFov, zoomSpeed);
        // Remembered for onPhysicsStep, which leaves the view alone unless the player's camera was
        // of the free type at the toggle.
        currentPlayerCameraIsFree = true;
    } else {
        currentPlayerCameraIsFree = false;
    }

    playerControllerManager->setVisibleToAIState(!hidingCharacter);
    if (hidingCharacter && statesManager) statesManager->checkPlayerStates();

    // With detection while hidden enabled, the collider is left on; otherwise it is off for the
    // length of the stay.
    if (!checkIfDetectedWhileHidden && currentPlayerCollider) currentPlayerCollider->setEnabled(!hidingCharacter);

    setCharacterState();
    // All toggles share one routine, so hiding and leaving again within the delay leaves the
    // latest event pending.
    restart(eventRoutine, fireEventAfterDelay(hidingCharacter));
    resetViewInput();

    if (mainHideCharacterFixedPlaceSystemPlayerManagement)
        mainHideCharacterFixedPlaceSystemPlayerManagement->setPlayerHidingState(hidingCharacter);
    if (activateActionScreen && playerInput)
        playerInput->enableOrDisableActionScreen(actionScreenName, hidingCharacter);
}

// The state is passed by value, so a toggle during the wait cannot change which event this run
// raises.
Routine hideCharacterFixedPlaceSystem::fireEventAfterDelay(bool hidden)
{
    co_await Wait::seconds(hidden ? hideEventDelay : visibleEventDelay);
    auto& event = hidden ? hidenEvent : visbleEvent;
    if (event.storedListenerCount() > 0) event();
}

// Clears the offsets, targets and transforms together, so nothing from an earlier stay carries
// over. If the camera can rotate and move, the next controlled step builds the targets from the
// starting pose again and eases toward them.
void hideCharacterFixedPlaceSystem::resetViewInput()
{
    horizontalMouse = verticalMouse = horizontalInput = verticalInput = 0;
    axisValues = Vec2();
    currentLookAngle = Vec2();
    currentCameraRotation = Quat::identity;
    currentPivotRotation = Quat::identity;
    if (cameraTransform) cameraTransform->setLocalRotation(Quat::identity);
    if (pivotTransform) {
        pivotTransform->setLocalRotation(Quat::identity);
        pivotTransform->setLocalPosition(Vec3());
    }
    currentMoveCameraPosition = Vec2();
    currentCameraMovementPosition = Vec3();
}

void hideCharacterFixedPlaceSystem::setCharacterState()
{
    if (!useCharacterStateIcon || !playerControllerManager) return;
    if (const auto icons = playerControllerManager->characterStateIconManager)
        icons->setCharacterStateIcon(hidingCharacter ? notVisibleCharacterStateName : visibleCharacterStateName);
}

// Input waits while the camera is still travelling to or from the place; without a camera mover,
// being hidden is enough.
bool hideCharacterFixedPlaceSystem::viewCanBeControlled() const
{
    return hidingCharacter && !(moveCameraManager && moveCameraManager->movingCamera);
}

void hideCharacterFixedPlaceSystem::onPhysicsStep()
{
    if (!hidingCharacter) return;
    if (checkIfDetectedWhileHidden && playerDiscovered()) {
        // As if the player pressed use to leave.
        if (devicesManager) devicesManager->inputActivateDevice();
        return;
    }
    if (!currentPlayerCameraIsFree || !viewCanBeControlled() || !playerInput) return;

    const float step = Time::delta();
    const float now = Time::now();

    const Vec2 look = playerInput->getPlayerMouseAxis();
    horizontalMouse = look.x;
    verticalMouse = look.y;
    if (cameraCanRotate) {
        // Horizontal mouse movement turns the pivot and vertical movement tilts the camera. The
        // ranges hold a minimum in x and a maximum in y, measured from the starting pose: at
        // offset 40 with a limit of 45, a turn of 15 stops at 45.
        currentLookAngle.x =
            Math::clamp(currentLookAngle.x + horizontalMouse * rotationSpeed, rangeAngleY.x, rangeAngleY.y);
        currentLookAngle.y =
            Math::clamp(currentLookAngle.y - verticalMouse * rotationSpeed, rangeAngleX.x, rangeAngleX.y);
        currentCameraRotation = Quat::euler(originalCameraRotationX + currentLookAngle.y, 0, 0);
        currentPivotRotation = Quat::euler(0, originalPivotRotationY + currentLookAngle.x, 0);
    }
    if (useSpringRotation && canResetCameraRotation) {
        // Mouse movement restarts the wait: with a delay of 2 and the last movement at time 10,
        // the view recenters after 12. This has to follow the look step, whose targets it
        // replaces.
        if (look.x != 0 || look.y != 0) {
            lastTimeSpringRotation = now;
        } else if (now > lastTimeSpringRotation + springRotationDelay) {
            currentCameraRotation = Quat::euler(originalCameraRotationX, 0, 0);
            currentPivotRotation = Quat::euler(0, originalPivotRotationY, 0);
            // Without this, the next mouse movement would jump back to the old offset instead of
            // starting from the center.
            currentLookAngle = Vec2();
        }
    }
    // Covers a share of the remaining turn each step: a step of 0.02 at speed 10 closes 20 percent
    // of it, so the motion slows near the target.
    if (cameraTransform)
        cameraTransform->setLocalRotation(
            Quat::lerp(cameraTransform->localRotation(), currentCameraRotation, step * smoothCameraRotationSpeed));
    if (pivotTransform)
        pivotTransform->setLocalRotation(
            Quat::lerp(pivotTransform->localRotation(), currentPivotRotation, step * smoothCameraRotationSpeed));

    axisValues = playerInput->getPlayerMovementAxis();
    horizontalInput = axisValues.x;
    verticalInput = axisValues.y;
    if (cameraCanMove) {
        currentMoveCameraPosition.x = Math::clamp(currentMoveCameraPosition.x + horizontalInput * moveCameraSpeed,
                                                  moveCameraLimitsX.x, moveCameraLimitsX.y);
        currentMoveCameraPosition.y = Math::clamp(currentMoveCameraPosition.y + verticalInput * moveCameraSpeed,
                                                  moveCameraLimitsY.x, moveCameraLimitsY.y);
        // Shifts the pivot sideways and up from its starting position; the depth does not change.
        currentCameraMovementPosition = originalCameraLocalPosition + Vec3::right * currentMoveCameraPosition.x +
                                        Vec3::up * currentMoveCameraPosition.y;
    }
    if (useSpringMovement && canResetCameraPosition) {
        if (axisValues.x != 0 || axisValues.y != 0) {
            lastTimeSpringMovement = now;
        } else if (now > lastTimeSpringMovement + springMovementDelay) {
            // Works like the rotation spring but has its own timer, so moving the mouse does not
            // hold back the return of the position.
            currentCameraMovementPosition = originalCameraLocalPosition;
            currentMoveCameraPosition = Vec2();
        }
    }
    // Moves at a steady rate and stops at the target: a step of 0.02 at speed 5 covers at most 0.1
    // units.
    if (pivotTransform)
        pivotTransform->setLocalPosition(Vec3::moveTowards(
            pivotTransform->localPosition(), currentCameraMovementPosition, step * smoothMoveCameraSpeed));

    if (zoomEnabled) {
        // A wheel step has no release, so its zoom is ended by time. Zoom held by a button does
        // not set the wheel flag and lasts until the button handler clears it.
        if (mouseWheelUsedPreviously && now > lastTimeMouseWheelUsed + wheelStepDuration) {
            increaseZoom = decreaseZoom = false;
            mouseWheelUsedPreviously = false;
        }
        // Zooming in narrows the field of view: a step of 0.02 at speed 20 takes 60 to 59.6. That
        // is why maxZoom is the lower bound of the clamp and minZoom the upper.
        if (increaseZoom) currentFovValue -= step * zoomSpeed;
        if (decreaseZoom) currentFovValue += step * zoomSpeed;
        currentFovValue = Math::clamp(currentFovValue, maxZoom, minZoom);
        if (playerCameraManager && playerCameraManager->fieldOfViewChanging) {
            // While the camera manager is changing the field of view, its value is followed rather
            // than overwritten, so zooming continues from where that change ends.
            if (mainCamera) currentFovValue = mainCamera->fieldOfView;
        } else if (mainCamera) {
            mainCamera->fieldOfView = currentFovValue;
        }
    }
}

void hideCharacterFixedPlaceSystem::changeResetCameraTransfrom()
{
    // Zeroed times make the delays count as long past, so switching the reset on recenters an idle
    // view without the usual wait. A second call switches it off again.
    lastTimeSpringRotation = 0;
    lastTimeSpringMovement = 0;
    canResetCameraRotation = !canResetCameraRotation;
    canResetCameraPosition = !canResetCameraPosition;
}

void hideCharacterFixedPlaceSystem::inputResetCameraTransform()
{
    if (viewCanBeControlled()) changeResetCameraTransfrom();
}

void hideCharacterFixedPlaceSystem::inputSetIncreaseZoomStateByButton(bool state)
{
    if (viewCanBeControlled() && zoomEnabled) increaseZoom = state;
}

void hideCharacterFixedPlaceSystem::inputSetDecreaseZoomStateByButton(bool state)
{
    if (viewCanBeControlled() && zoomEnabled) decreaseZoom = state;
}

void hideCharacterFixedPlaceSystem::inputSetZoomValueByMouseWheel(bool state)
{
    if (!viewCanBeControlled() || !zoomEnabled) return;
    // True zooms in and false zooms out. Setting both flags as opposites lets a reversed wheel
    // take effect at once, and each wheel step restarts the timer.
    increaseZoom = state;
    decreaseZoom = !state;
    lastTimeMouseWheelUsed = Time::now();
    mouseWheelUsedPreviously = true;
}

}
