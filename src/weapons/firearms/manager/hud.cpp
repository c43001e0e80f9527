/*
 * Drives the weapon HUD, the cursors and the on-screen messages of the weapons manager. The HUD
 * panel is shown only when three things agree: the state last requested, kept in weaponsHUDActive,
 * the permission in weaponsHUDCanBeActive, and weaponsHUDEnabled; a restartable timer can hide it
 * again after a delay. Text and slider updates read the firing component of the current weapon, or
 * of the right and left weapons while a pair is used. Cursor updates first choose between the
 * regular and the first-person aiming cursor by view, aim and sight, then tell the camera whether
 * a reticle is left on screen.
 */
#include "camera/rig/playerCamera.h"
#include "character/controller/playerController.h"
#include "devices/interaction/usingDevicesSystem.h"
#include "inventory/manager/inventoryManager.h"
#include "ui/localization/inventoryLocalizationManager.h"
#include "weapons/firearms/firing/firearm/playerWeaponSystem.h"
#include "weapons/firearms/firing/weaponInfo.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"
#include "weapons/firearms/presentation/IKWeaponSystem.h"

namespace Torvane {

namespace {

// Skips a null target and one already in the wanted state, so repeated HUD updates don't switch
// the same object on or off again.
void setShown(const Ref<SceneObject>& target, bool state)
{
    if (target && target->activeSelf() != state) target->setActive(state);
}

// Switches the whole object that carries the component, so hiding a text or slider hides its
// children with it.
void setShown(const Ref<Component>& target, bool state)
{
    if (target) setShown(target->object(), state);
}

}

void playerWeaponsManager::enableOrDisableWeaponsHUD(bool state)
{
    if (!weaponsHUD || !currentWeaponSystem || !currentWeaponSystem->weaponSettings.useCanvasHUD) return;

    // Exactly one of the single and dual layouts can be on: the one not in use is forced off
    // whatever the state asked for.
    if (usingDualWeapon) {
        setShown(dualWeaponHUD, state);
        setShown(singleWeaponHUD, false);
    } else {
        setShown(dualWeaponHUD, false);
        setShown(singleWeaponHUD, state);
    }
    if (weaponsHUDCanBeActive) {
        weaponsHUD->setActive(state && weaponsHUDEnabled);
        checkDisableWeaponsHUDAfterDelay(state);
    }
    // Recorded even when weaponsHUDCanBeActive kept the panel off, so that
    // enableOrDisableHUD(true) can show it later.
    weaponsHUDActive = state;
}

void playerWeaponsManager::updateWeaponHUDInfo()
{
    if (!currentWeaponNameText) return;

    // A pair still being changed to counts as a pair too. Its ammo goes to the right and left
    // texts, and the name, slider and icon steps below are skipped.
    if (usingDualWeapon || changingDualWeapon) {
        if (currentRightWeaponSystem && currentRightWeaponAmmoText)
            currentRightWeaponAmmoText->setText(currentRightWeaponSystem->getCurrentAmmoText());
        if (currentLeftWeaponSystem && currentLeftWeaponAmmoText)
            currentLeftWeaponAmmoText->setText(currentLeftWeaponSystem->getCurrentAmmoText());
        return;
    }
    if (!currentWeaponSystem) return;

    playerWeaponSystem& weapon = *currentWeaponSystem;
    // The gun's name as the inventory's slot names it, in the language chosen.
    currentWeaponNameText->setText(inventoryLocalizationManager::translate(weapon.getWeaponSystemName()));
    if (currentWeaponAmmoText) currentWeaponAmmoText->setText(weapon.getCurrentAmmoText());
    if (ammoSlider) {
        // The maximum goes in before the value, so the clip count is set against this weapon's
        // clip size and not the previous weapon's.
        ammoSlider->setMaxValue(weapon.weaponSettings.ammoPerClip);
        ammoSlider->setValue(weapon.getWeaponClipSize());
    }
    updateElementsEnabledOnHUD();
}

void playerWeaponsManager::updateAmmo()
{
    if (!currentWeaponAmmoText) return;

    // Builds the clip count with an optional reserve. With 12 in the clip and 48 in reserve it
    // gives "12/48", with infinite ammo "12/Inf", and with showRemainAmmoText off just "12".
    auto ammoText = [this](const playerWeaponSystem& weapon) {
        std::string text = toText(weapon.getWeaponClipSize());
        if (showRemainAmmoText)
            text += weapon.weaponSettings.infiniteAmmo ? std::string("/Inf")
                                                       : "/" + toText(weapon.weaponSettings.remainAmmo);
        return text;
    };

    if (usingDualWeapon) {
        if (currentRightWeaponSystem && currentRightWeaponAmmoText)
            currentRightWeaponAmmoText->setText(ammoText(*currentRightWeaponSystem));
        if (currentLeftWeaponSystem && currentLeftWeaponAmmoText)
            currentLeftWeaponAmmoText->setText(ammoText(*currentLeftWeaponSystem));
        return;
    }
    if (!currentWeaponSystem) return;
    currentWeaponAmmoText->setText(ammoText(*currentWeaponSystem));
    // Only the value moves here; the slider's maximum stays as updateWeaponHUDInfo last set it.
    if (ammoSlider) ammoSlider->setValue(currentWeaponSystem->getWeaponClipSize());
}

void playerWeaponsManager::updateElementsEnabledOnHUD()
{
    if (!currentWeaponSystem) return;
    const weaponInfo& settings = currentWeaponSystem->weaponSettings;
    setShown(currentWeaponNameText, settings.showWeaponNameInHUD);
    setShown(currentWeaponIcon, settings.showWeaponIconInHUD);
    if (settings.showWeaponIconInHUD && currentWeaponIcon) currentWeaponIcon->setTexture(settings.weaponIConHUD);
    setShown(ammoSlider, settings.showWeaponAmmoSliderInHUD);
    setShown(currentWeaponAmmoText, settings.showWeaponAmmoTextInHUD);
}

// Grants or withdraws permission for the panel without touching weaponsHUDActive, so a HUD that
// was wanted before being hidden returns when permission does.
void playerWeaponsManager::enableOrDisableHUD(bool state)
{
    if (weaponsHUDActive && weaponsHUD) {
        weaponsHUD->setActive(state && weaponsHUDEnabled);
        checkDisableWeaponsHUDAfterDelay(state);
    }
    weaponsHUDCanBeActive = state;
}

void playerWeaponsManager::checkDisableWeaponsHUDAfterDelay(bool state)
{
    if (!disableWeaponsHUDAfterDelayEnabled) return;
    // The pending hide is cancelled first in both directions. When showing, this restarts the full
    // delay; when hiding, it leaves no timer behind that could switch off a panel shown later.
    stopDisableWeaponsHUDAfterDelay();
    if (state) disableWeaponHUDRoutine = startRoutine(disableWeaponsHUDAfterDelayRoutine());
}

void playerWeaponsManager::stopDisableWeaponsHUDAfterDelay()
{
    stopRoutine(disableWeaponHUDRoutine);
}

Routine playerWeaponsManager::disableWeaponsHUDAfterDelayRoutine()
{
    co_await Wait::seconds(delayToDisableWeaponsHUD);
    // The panel is tested again because it may have gone or been hidden during the wait.
    // weaponsHUDActive is left alone, so the timed hide doesn't cancel the request for the HUD.
    if (weaponsHUD && weaponsHUD->activeSelf()) weaponsHUD->setActive(false);
}

void playerWeaponsManager::setAttachmentPanelState(bool state)
{
    setShown(attachmentPanel, state);
}
void playerWeaponsManager::setRightWeaponAttachmentPanelState(bool state)
{
    setShown(rightAttachmentPanel, state);
}
void playerWeaponsManager::setLeftWeaponAttachmentPanelState(bool state)
{
    setShown(leftAttachmentPanel, state);
}

// ---- Cursors ----

void playerWeaponsManager::enableOrDisableGeneralWeaponCursor(bool state)
{
    if (!weaponCursor) return;
    // With weapon cursors turned off, the general cursor is forced hidden even if the caller asks
    // for it to be shown.
    if (!weaponCursorActive) {
        if (weaponCursor->activeSelf()) weaponCursor->setActive(false);
        return;
    }
    setShown(weaponCursor, state);
}

// Picks the cursor for four cases: third person, no weapon carried, aiming in first person, and
// first person without aiming. The checkRegularCustomWeaponReticle call comes last in a case that
// shows a cursor, because it may swap that cursor for the weapon's custom reticle.
void playerWeaponsManager::enableOrDisableWeaponCursor(bool value)
{
    if (!weaponCursorActive) {
        checkUpdateReticleActiveState(false);
        return;
    }
    if (!weaponCursorRegular) return;

    const bool useReticleOnAiming = currentIKWeapon && currentIKWeapon->isUseReticleOnAimingEnabled();
    const bool useReticle = currentIKWeapon && currentIKWeapon->isUseReticleEnabled();

    if (carryingWeaponInThirdPerson) {
        enableOrDisableRegularWeaponCursor(value);
        setShown(weaponCursorAimingInFirstPerson, false);
        // While aiming, the weapon's aiming reticle option and the requested value must both hold.
        // Without aiming, the weapon's general reticle option alone decides.
        if (aimingInThirdPerson)
            checkRegularCustomWeaponReticle(weaponCursorRegular, useReticleOnAiming && value, useReticleOnAiming);
        else
            checkRegularCustomWeaponReticle(weaponCursorRegular, useReticle, useReticle);
    } else if (!carryingWeaponInFirstPerson) {
        enableOrDisableRegularWeaponCursor(value);
        setShown(weaponCursorAimingInFirstPerson, value);
        checkRegularCustomWeaponReticle(weaponCursorRegular, value, false);
    } else if (aimingInFirstPerson) {
        bool usingSight = currentWeaponSystem && currentWeaponSystem->usingSight;
        // For a pair, one gun with a sight in use is enough to hide both cursors.
        if (usingDualWeapon)
            usingSight = (currentRightWeaponSystem && currentRightWeaponSystem->usingSight) ||
                         (currentLeftWeaponSystem && currentLeftWeaponSystem->usingSight);
        if (usingSight) {
            setShown(weaponCursorAimingInFirstPerson, false);
            enableOrDisableRegularWeaponCursor(false);
        } else {
            if (useReticleOnAiming) {
                setShown(weaponCursorAimingInFirstPerson, value);
                checkRegularCustomWeaponReticle(weaponCursorAimingInFirstPerson, value, true);
            } else {
                checkRegularCustomWeaponReticle(weaponCursorAimingInFirstPerson, false, false);
            }
            enableOrDisableRegularWeaponCursor(false);
        }
    } else {
        setShown(weaponCursorAimingInFirstPerson, false);
        enableOrDisableRegularWeaponCursor(true);
        checkRegularCustomWeaponReticle(weaponCursorRegular, useReticle, useReticle);
    }

    const bool regularShown = weaponCursorRegular->activeSelf();
    const bool aimingShown = weaponCursorAimingInFirstPerson && weaponCursorAimingInFirstPerson->activeSelf();
    // The unable-to-shoot mark goes away when neither cursor is left on. This must run before
    // checkIfAnyReticleActive, which counts that mark as a visible reticle.
    if (!regularShown && !aimingShown) setShown(weaponCursorUnableToShoot, false);
    checkIfAnyReticleActive();
}

// ---- The inventory's quick-access count ----

void playerWeaponsManager::checkToUpdateInventoryWeaponAmmoText()
{
    if (currentWeaponSystem)
        checkToUpdateInventoryWeaponAmmoTextByWeaponNumberKey(currentWeaponSystem->getWeaponNumberKey());
}

void playerWeaponsManager::checkToUpdateInventoryWeaponAmmoTextByWeaponNumberKey(int currentWeaponNumberKey)
{
    if (!storePickedWeaponsOnInventory || !playerInventoryManager || !currentWeaponSystem) return;
    if (!currentWeaponSystem->weaponSettings.weaponUsesAmmo || !playerInventoryManager->isShowWeaponSlotsAlwaysActive())
        return;
    // Weapon keys start at 1 and quick-access slots at 0, so key 3 refreshes slot 2.
    playerInventoryManager->updateQuickAccesSlotAmount(currentWeaponNumberKey - 1);
}

void playerWeaponsManager::inputLockOrUnLockCursor()
{
    if (!generalWeaponsInputActive || !canMove || !weaponsModeActive || !anyWeaponAvailable) return;

    // For a pair, permission from either gun is enough. Each view has its own option on the
    // weapon.
    auto anyWeaponAllows = [this](bool firstPerson) {
        auto allows = [firstPerson](const Ref<IKWeaponSystem>& weapon) {
            return weapon && (firstPerson ? weapon->canUnlockCursor : weapon->canUnlockCursorOnThirdPerson);
        };
        return usingDualWeapon ? allows(currentRightIKWeapon) || allows(currentLeftIkWeapon) : allows(currentIKWeapon);
    };
    if (carryingWeaponInFirstPerson) {
        if (!anyWeaponAllows(true)) return;
    } else if (carryingWeaponInThirdPerson) {
        if (!anyWeaponAllows(false)) return;
    } else {
        return;
    }

    const bool weaponReady = usingDualWeapon || (currentIKWeapon && currentIKWeapon->currentWeapon);
    // Locking and unlocking are both refused while a device or submenu is in use, so this input
    // can't change the cursor under them.
    const bool controllerBusy = playerManager && (playerManager->usingDevice || playerManager->usingSubMenu);
    if (weaponReady && !controllerBusy && !editingWeaponAttachments) lockOrUnlockCursor(!cursorLocked);
}

// ---- Messages ----

Routine playerWeaponsManager::showObjectMessageRoutine(std::string info, float messageDuration,
                                                       Ref<SceneObject> messagePanel)
{
    if (usingDevicesManager) usingDevicesManager->checkDeviceName();
    if (!messagePanel) co_return;
    messagePanel->setActive(true);
    // The search includes inactive children, so a label that is switched off still receives the
    // text.
    if (const Ref<Text> label = messagePanel->getComponentInChildren<Text>(Inactive::include)) label->setText(info);
    co_await Wait::seconds(messageDuration);
    // The panel may have been destroyed while the message was on screen, so it is tested again.
    if (messagePanel) messagePanel->setActive(false);
}

}
