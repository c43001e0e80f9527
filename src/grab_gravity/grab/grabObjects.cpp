/*
 * Runs the hold from frame to frame. Start prepares the throw bar, the cursor and the collider
 * that stands in for a carried object. Each update then turns and moves what is held, searches for
 * something new when the hands are empty, and charges a throw. The steps share objectHeld, grabbed
 * and carryingPhysicalObject, and a last check cleans up when the held object has gone. With
 * usedByAI set, neither the update nor the physics step does anything.
 */
#include "grab_gravity/grab/grabObjects.h"
#include "camera/rig/playerCamera.h"
#include "character/controller/playerController.h"
#include "grab_gravity/grab/internal/shown.h"
#include "input/player/playerInputManager.h"
#include "save/stats/playerStatsSystem.h"

namespace Torvane {

void grabObjects::onStart()
{
    orignalHoldDistance = holdDistance;

    if (powerSlider) {
        // The maximum goes first, since a slider that limits its value to its range would cut the
        // new value to the old top.
        powerSlider->setMaxValue(maxThrowForce);
        powerSlider->setValue(maxThrowForce);
    }

    // With useCursor off, enableOrDisableGeneralCursorFromExternalComponent returns early, so it
    // cannot bring the cursor back.
    if (!useCursor && cursor && cursor->activeSelf()) cursor->setActive(false);

    if (playerCameraManager) {
        mainCanvasSizeDelta = playerCameraManager->getMainCanvasSizeDelta();
        halfMainCanvasSizeDelta = mainCanvasSizeDelta * 0.5f;
        usingScreenSpaceCamera = playerCameraManager->isUsingScreenSpaceCamera();
    }

    if (grabbedObjectClonnedCollider) {
        if (mainCollider) Physics::ignoreCollision(grabbedObjectClonnedCollider, mainCollider, true);
        if (playerControllerManager)
            playerControllerManager->setIgnoreCollisionOnExternalColliderOnlyWithExtraColliderList(
                grabbedObjectClonnedCollider, true);
        grabbedObjectClonnedCollider->setSize(Vec3::zero);
        grabbedObjectClonnedCollider->setEnabled(false);
    }

    grabbedObjectClonnedColliderTransformLocated = static_cast<bool>(grabbedObjectClonnedColliderTransform);
    grabObjectIconLocated = static_cast<bool>(grabObjectIcon);
    if (!mainCamera && playerCameraManager) mainCamera = playerCameraManager->getMainCamera();
}

void grabObjects::onDisable()
{
    stopRoutine(resetFixedRoutine);
    stopTranslatePhysicalObject();
    stopEnableClonnedColliderCoroutine();
}

void grabObjects::onPhysicsStep()
{
    if (usedByAI) return;
    placeGrabObjectIcon();
}

void grabObjects::onUpdate()
{
    if (usedByAI) return;

    if (rotatingObject && objectHeld && playerInput && mainCameraTransform) {
        const Vec2 look = playerInput->getPlayerMouseAxis();
        // The look input is scaled down as if it were radians, so that a rotate speed of about 100 feels right.
        constexpr float lookToDegrees = 0.017453292f;
        const Ref<Transform> held = objectHeld->transform();
        // Both turns use the camera's axes in world space, so the object follows the view however
        // it is already tilted. A look.x of 2 at rotateSpeed 100 turns it by about -3.49.
        held->rotate(mainCameraTransform->up(), -look.x * rotateSpeed * lookToDegrees, Space::world);
        held->rotate(mainCameraTransform->right(), look.y * rotateSpeed * lookToDegrees, Space::world);
    }

    if (objectHeld && !carryingPhysicalObject) updateFloatingHold();

    if (carryingPhysicalObject) updateCarrying();

    // An object offered by a carry trigger takes precedence: while there is one, the aim ray is
    // not used.
    if (aiming && !objectHeld && !currentPhysicalObjectToGrabFound && grabObjectsEnabled) searchAimedObject();

    upkeepAimWidgets();

    if (holdingLaunchInputActive) addForceToLaunchObject();

    // objectHeld is empty although the hold had settled. The drop clears up, and a charge in
    // progress is ended along with its bar.
    if (grabbed && !objectHeld) {
        dropObject();
        if (holdingLaunchInputActive) {
            setPowerSliderState(false);
            holdingLaunchInputActive = false;
        }
    }
}

bool grabObjects::isFirstPersonActive() const
{
    return playerCameraManager && playerCameraManager->isFirstPersonActive();
}

bool grabObjects::canUseInput() const
{
    if (!playerControllerManager) return true;
    return !playerControllerManager->iscloseCombatAttackInProcess() &&
           !playerControllerManager->isUsingGenericModelActive();
}

void grabObjects::increaseStrengthAmountAndUpdateStat(float newValue)
{
    strengthAmount += newValue;
    // The stat receives the new total, not the increase: 40 raised by 10 sends 50.
    if (playerStatsManager) playerStatsManager->updateStatValue(strengthAmountStatName, strengthAmount);
}

void grabObjects::enableOrDisableGeneralCursorFromExternalComponent(bool state)
{
    if (!useCursor || !cursor || cursor->activeSelf() == state) return;
    cursor->setActive(state);
}

}
