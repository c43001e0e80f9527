/*
 * Opens, closes and cancels the attachment editor for one weapon or a pair. A request passes the
 * checks in editWeaponAttachments, which flips editingWeaponAttachments, tells the pause menu and
 * hands the new state to the attachment systems of the held weapons.
 * openOrCloseWeaponAttachmentEditor switches the surroundings, meaning cursor, HUD, head track,
 * controller and player menu, between editing and play. The editing flag is shared by these paths,
 * so it must change together with the pause menu's entry.
 */
#include "camera/rig/playerCamera.h"
#include "character/controller/playerController.h"
#include "character/ik/headTrack.h"
#include "devices/interaction/usingDevicesSystem.h"
#include "grab_gravity/grab/grabObjects.h"
#include "ui/menus/menuPause.h"
#include "weapons/firearms/attachments/weaponAttachmentSystem.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"
#include "weapons/firearms/presentation/IKWeaponSystem.h"

namespace Torvane {

namespace {

// The pause menu's name for the editor, among the in-game menus.
const std::string attachmentEditorMenuName = "Player Weapons Manager";

}

// Stricter way in, which also wants the weapon carried, still and not aimed. An open editor passes
// the movement test, so being unable to move doesn't by itself block closing it.
void playerWeaponsManager::editWeaponAttachmentsByCheckingBusyState()
{
    if (!canMove && !editingWeaponAttachments) return;
    if (!weaponsModeActive || !anyWeaponAvailable || !isPlayerCarringWeapon() || isAimingWeapons() ||
        weaponsAreMoving() || currentWeaponIsMoving())
        return;
    if (usingDualWeapon || (currentIKWeapon && currentIKWeapon->currentWeapon)) editWeaponAttachments();
}

// Acts as a toggle. An open player menu or a device within reach blocks only the opening, while a
// paused game blocks closing too. Using a device also blocks both, unless device checks are
// switched off.
void playerWeaponsManager::editWeaponAttachments()
{
    const bool ignoreDevices = ignoreCheckUsingDevicesOnWeaponAttachmentsActive;
    if (playerManager && playerManager->playerMenuActive && !editingWeaponAttachments) return;
    if (playerManager && playerManager->usingDevice && !ignoreDevices) return;
    if (pauseManager && pauseManager->isGamePaused()) return;
    if (usingDevicesManager && usingDevicesManager->hasDeviceToUse() && !editingWeaponAttachments && !ignoreDevices)
        return;

    // Called only once an attachment system has agreed to open, so a refusal leaves the flag and
    // the pause menu unchanged.
    auto toggleEditor = [this]() {
        editingWeaponAttachments = !editingWeaponAttachments;
        if (pauseManager)
            pauseManager->setIngameMenuOpenedState(attachmentEditorMenuName, editingWeaponAttachments, true);
    };

    if (!usingDualWeapon) {
        if (!currentIKWeapon) return;
        const Ref<weaponAttachmentSystem> attachments = currentIKWeapon->mainWeaponAttachmentSystem;
        if (!attachments || !attachments->canBeOpened()) return;
        currentWeaponAttachmentSystem = attachments;
        toggleEditor();
        // Editing a pair takes the camera away from the left weapon's system; this gives it back
        // for later use of that weapon alone.
        if (currentLeftWeaponAttachmentSystem) currentLeftWeaponAttachmentSystem->adjustThirdPersonCameraActive = true;
        attachments->usingDualWeapon = false;
        attachments->openOrCloseWeaponAttachmentEditor(editingWeaponAttachments);
        return;
    }

    // Both are read afresh on each call. A hand without a weapon gets an empty reference, so a
    // system from an earlier pair can't be used by mistake.
    currentRightWeaponAttachmentSystem =
        currentRightIKWeapon ? currentRightIKWeapon->mainWeaponAttachmentSystem : Ref<weaponAttachmentSystem>();
    currentLeftWeaponAttachmentSystem =
        currentLeftIkWeapon ? currentLeftIkWeapon->mainWeaponAttachmentSystem : Ref<weaponAttachmentSystem>();
    const Ref<weaponAttachmentSystem> right = currentRightWeaponAttachmentSystem;
    const Ref<weaponAttachmentSystem> left = currentLeftWeaponAttachmentSystem;
    if (!right && !left) return;

    // One side that can open is enough, and the other is then left out. Both are asked before the
    // flag flips, so the two sides receive the same new state.
    const bool rightOpens = right && right->canBeOpened();
    const bool leftOpens = left && left->canBeOpened();
    if (!rightOpens && !leftOpens) return;
    toggleEditor();
    if (rightOpens) {
        // The right system is given the left one even when the left side can't open by itself.
        if (left) right->secondaryWeaponAttachmentSystem = left;
        right->usingDualWeapon = true;
        right->openOrCloseWeaponAttachmentEditor(editingWeaponAttachments);
    }
    if (leftOpens) {
        // Only the right weapon moves the camera.
        left->adjustThirdPersonCameraActive = false;
        left->usingDualWeapon = true;
        left->openOrCloseWeaponAttachmentEditor(editingWeaponAttachments);
    }
}

// Each call takes state or its opposite, so passing false reverses what true did. The HUD is
// touched only if disableHUDWhenEditingAttachments is true, so opening and closing need the same
// value: hidden with true and closed with false, it would stay hidden.
void playerWeaponsManager::openOrCloseWeaponAttachmentEditor(bool state, bool disableHUDWhenEditingAttachments)
{
    if (pauseManager) {
        pauseManager->showOrHideCursor(state);
        pauseManager->setHeadBobPausedState(state);
        if (disableHUDWhenEditingAttachments) pauseManager->enableOrDisablePlayerHUD(!state);
    }
    if (grabObjectsManager) grabObjectsManager->enableOrDisableGeneralCursorFromExternalComponent(!state);
    enableOrDisableGeneralWeaponCursor(!state);
    if (headTrackManager) headTrackManager->setSmoothHeadTrackDisableState(state);
    if (playerManager) {
        playerManager->setHeadTrackCanBeUsedState(!state);
        playerManager->changeScriptState(!state);
    }
    if (pauseManager) {
        pauseManager->openOrClosePlayerMenu(state, nullptr, false);
        pauseManager->enableOrDisableDynamicElementsOnScreen(!state);
        pauseManager->checkEnableOrDisableTouchZoneList(!state);
        pauseManager->showOrHideMouseCursorController(state);
    }
}

void playerWeaponsManager::cancelWeaponAttachmentEditor(bool disableHUDWhenEditingAttachments)
{
    // Makes a cancel without an open editor do nothing, so the cursor and the controller aren't
    // changed during normal play.
    if (!editingWeaponAttachments) return;
    // Set to false instead of flipped, and the attachment systems are not called from here.
    editingWeaponAttachments = false;
    if (pauseManager) pauseManager->setIngameMenuOpenedState(attachmentEditorMenuName, false, true);

    // Undo everything that opening did, the controller's pause and the player menu included: a cancelled editor
    // must not leave the character frozen.
    openOrCloseWeaponAttachmentEditor(false, disableHUDWhenEditingAttachments);
    if (pauseManager) pauseManager->changeCameraState(true);
}

// With a pair, the button is offered to both systems. With a single weapon, the system is fetched
// again first, so the press reaches the weapon now held and not the one last edited.
void playerWeaponsManager::checkPressedAttachmentButton(Ref<Button> pressedButton)
{
    if (usingDualWeapon) {
        if (currentRightWeaponAttachmentSystem)
            currentRightWeaponAttachmentSystem->checkPressedAttachmentButton(pressedButton);
        if (currentLeftWeaponAttachmentSystem)
            currentLeftWeaponAttachmentSystem->checkPressedAttachmentButton(pressedButton);
        return;
    }
    if (currentIKWeapon) currentWeaponAttachmentSystem = currentIKWeapon->mainWeaponAttachmentSystem;
    if (currentWeaponAttachmentSystem) currentWeaponAttachmentSystem->checkPressedAttachmentButton(pressedButton);
}

void playerWeaponsManager::setChangeTypeOfViewState()
{
    if (playerCameraManager) playerCameraManager->changeCameraToThirdOrFirstView();
}

}
