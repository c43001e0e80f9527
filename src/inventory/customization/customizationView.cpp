/*
 * Switches the customization view on and off and keeps it running in between.
 * openOrCloseCustomizationMenu is the one entry for both directions: it moves the camera, then
 * passes the new state to the events, head tracking, quick-access bar, animator idle and
 * first-person body. The camera parent, the idle and the hidden-body flag are saved on opening and
 * put back on closing, so the two calls have to alternate. While the view is open, a coroutine
 * turns the character and makes the closing call itself once the inventory is shut.
 */
#include "character/ik/headTrack.h"
#include "input/player/playerInputManager.h"
#include "inventory/customization/characterAspectCustomizationUISystem.h"
#include "inventory/customization/inventoryCharacterCustomizationSystem.h"
#include "inventory/manager/inventoryManager.h"
#include "inventory/quick_access/inventoryQuickAccessSlotsSystem.h"
#include "ui/menus/menuPause.h"

namespace Torvane {

// The view in which the camera looks at the character while the inventory is open, and the player turns it. It
// runs on real time, so it also runs while the inventory pauses the game, and closes with the inventory.

namespace {

/// Minus one degree in radians: the turn in degrees per unit of the horizontal axis and of speed.
constexpr float turnPerAxisUnit = -0.017453292f;
// Far shorter than a frame at usual frame rates, so the wait hardly limits how often the view's
// loop runs.
constexpr float viewStepSeconds = 0.0001f;

}

void inventoryCharacterCustomizationSystem::openOrCloseCustomizationMenu(bool state)
{
    // A repeated call does nothing, so the events fire once per change. Setting the flag before
    // the events also makes a handler that asks for the same state return here.
    if (state == menuOpened) return;
    menuOpened = state;
    // An earlier loop must not keep running beside the one that openView starts.
    stopRoutine(menuCoroutine);

    if (state)
        openView();
    else
        closeView();

    if (state)
        eventOnOpenMenu();
    else
        eventOnCloseMenu();
    if (mainHeadTrack) mainHeadTrack->externalHeadTrackPauseActive = state;
    if (mainInventoryQuickAccessSlotsSystem) {
        // The category list is written in both directions; only the flag tells the bar whether to
        // check it.
        mainInventoryQuickAccessSlotsSystem->setCustomizingCharacterActiveState(state);
        *mainInventoryQuickAccessSlotsSystem->currentCategoryListToUseActive = currentCategoryListToUseActive;
        mainInventoryQuickAccessSlotsSystem->checkObjectCategoriesToUseActive = state;
    }
    // A turn button still held at closing must not turn the character when the view opens again.
    rotationInputActive = false;
    axisValues = Vec2::zero;
    if (setUnscaledTimeOnAnimator && pauseManager) pauseManager->setAnimatorUnscaledTimeState(state);

    setViewIdle(state);
    setViewFirstPerson(state);
}

void inventoryCharacterCustomizationSystem::openView()
{
    // Stored only while empty, because the camera hangs from mainCameraParent after this method
    // and a second pass would save that as the original.
    if (mainCameraTransform && !originalCameraParent) originalCameraParent = mainCameraTransform->parent();
    if (!mainCharacterAspectCustomizationUISystemAssigned) checkAssignCharacterAspectCustomizationUISystem();
    if (mainCameraTransform) {
        // The offsets are set while the character is the parent, so they count from it. The camera
        // then goes to mainCameraParent, which carries it while the loop turns the character.
        mainCameraTransform->setParent(playerTransform ? playerTransform : transform());
        mainCameraTransform->setLocalEulerAngles(cameraEulerOffset);
        mainCameraTransform->setLocalPosition(cameraPositionOffset);
        mainCameraTransform->setParent(mainCameraParent);
    }
    menuCoroutine = startRoutine(menuCoroutineUpdate());
}

void inventoryCharacterCustomizationSystem::closeView()
{
    if (!mainCameraTransform) return;
    if (originalCameraParent) {
        if (mainCameraTransform->parent() != originalCameraParent) mainCameraTransform->setParent(originalCameraParent);
        originalCameraParent = nullptr;
    }
    // The local pose from before opening is not saved. The camera is taken to rest at its parent's
    // origin, so a resting offset has to come from the parent.
    mainCameraTransform->setLocalPosition(Vec3::zero);
    mainCameraTransform->setLocalEulerAngles(Vec3::zero);
}

void inventoryCharacterCustomizationSystem::setViewIdle(bool state)
{
    if (!pauseManager) return;
    if (state && setNewAnimatorIdle) {
        // With idle 2 playing and animatorIdle 7, opening saves 2 and sets 7; closing sets 2 and
        // returns the field to -1. Closing tests the saved ID and not the setting, so a change of
        // the setting in between does not block the restoring.
        if (previousIdleID == -1) previousIdleID = pauseManager->getCurrentIdleID();
        pauseManager->setCurrentIdleIDValue(animatorIdle);
        pauseManager->updateIdleIDOnAnimator();
    } else if (!state && previousIdleID != -1) {
        pauseManager->setCurrentIdleIDValue(previousIdleID);
        pauseManager->updateIdleIDOnAnimator();
        previousIdleID = -1;
    }
}

/// In first person the body is shown while the view is open, and hidden again as it closes.
void inventoryCharacterCustomizationSystem::setViewFirstPerson(bool state)
{
    if (!mainInventoryManager || !mainInventoryManager->isFirstPersonActive()) {
        // Cleared so that a value left from an earlier opening cannot hide the body at a later
        // closing.
        previousKeepAllCharacterMeshesDisabledActiveValue = false;
        return;
    }

    if (state) {
        // Remembers whether the body was hidden at all, since closing may hide only what opening
        // has shown.
        previousKeepAllCharacterMeshesDisabledActiveValue =
            mainCharacterAspectCustomizationUISystem &&
            mainCharacterAspectCustomizationUISystem->keepAllCharacterMeshesDisabledActive;
        if (previousKeepAllCharacterMeshesDisabledActiveValue) {
            checkCameraViewToFirstOrThirdPerson(false);
            mainInventoryManager->setPausePlayerRotateToCameraDirectionOnFirstPersonActiveState(true);
        }
    } else if (previousKeepAllCharacterMeshesDisabledActiveValue) {
        checkCameraViewToFirstOrThirdPerson(true);
        mainInventoryManager->setPausePlayerRotateToCameraDirectionOnFirstPersonActiveState(false);
        previousKeepAllCharacterMeshesDisabledActiveValue = false;
    }
    mainInventoryManager->setAnimatorState(state);
    // Drops the turn the player gave the character, and on opening starts it aligned with its
    // parent.
    if (playerTransform) playerTransform->setLocalRotation(Quat::identity);
}

Routine inventoryCharacterCustomizationSystem::menuCoroutineUpdate()
{
    while (true) {
        co_await Wait::realSeconds(viewStepSeconds);
        if (rotateCharacterEnabled && rotationInputActive && mainInventoryManager &&
            mainInventoryManager->playerInput) {
            axisValues = mainInventoryManager->playerInput->getPlayerMouseAxis();
            const Ref<Transform> character = playerTransform ? playerTransform : transform();
            // An axis value of 0.5 at speed 10 turns it by -5 degrees about its own up axis.
            // Elapsed time is not a factor.
            character->rotate(character->up(), turnPerAxisUnit * characterRotationSpeed * axisValues.x, Space::world);
        }
        // A missing inventory manager counts as a closed inventory.
        if (!mainInventoryManager || !mainInventoryManager->inventoryOpened) {
            openOrCloseCustomizationMenu(false);
            co_return;
        }
    }
}

void inventoryCharacterCustomizationSystem::inputSetRotationInputActive(bool state)
{
    // Input from before the opening is dropped.
    if (menuOpened) rotationInputActive = state;
}

void inventoryCharacterCustomizationSystem::stopMenuCoroutineUpdate()
{
    // Ends the loop only: menuOpened stays set and the camera stays where it is until
    // openOrCloseCustomizationMenu(false), which the loop no longer calls.
    stopRoutine(menuCoroutine);
}

void inventoryCharacterCustomizationSystem::checkCameraViewToFirstOrThirdPerson(bool state)
{
    if (characterCustomizationEnabled && mainCharacterAspectCustomizationUISystem)
        mainCharacterAspectCustomizationUISystem->checkCameraViewToFirstOrThirdPerson(state);
}

}
