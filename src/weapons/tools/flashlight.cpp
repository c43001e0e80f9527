/*
 * Switches a light object on and off and, while it is lit, turns it and pays for it with the
 * weapon's rounds. setFlashlightState() checks the battery, plays the sound and activates the
 * light object; onUpdate() then aims, spends and refreshes the slider. The charge left is the
 * weapon's own round count, so this class keeps just the time of the last spend. The `reloading`
 * flag joins the two halves of the cycle: spendBattery() sets it when the rounds run out or a
 * reload begins, and checkRelight() waits on it.
 */
#include "weapons/tools/flashlight.h"

#include "core/audio/AudioPlayer.h"
#include "core/utilities/TVN_Utils.h"
#include "weapons/firearms/firing/firearm/playerWeaponSystem.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane {

void flashlight::onStart()
{
    if (!mainAudioSource) mainAudioSource = getComponent<AudioSource>();
    turnOnAudioElement->adopt(turnOnSound, mainAudioSource);
    turnOffAudioElement->adopt(turnOffSound, mainAudioSource);
    if (!weaponManager) weaponManager = getComponent<playerWeaponSystem>();
    if (!mainFlashlight && mainLight) mainFlashlight = mainLight->getComponent<Light>();
    // Read before any change of intensity, since changeLightIntensity(false) goes back to this
    // value.
    if (mainFlashlight) originalIntensity = mainFlashlight->intensity;
    if (!flashlightEnabled) enableOrDisableFlashlightMeshes(false);
}

void flashlight::initializeComponents()
{
    // Runs once, on the first switch that passes the checks, so weaponManager must be linked by
    // then. A null weaponsManager makes aimLight() treat the weapon as not being edited.
    if (componentsInitialized) return;
    componentsInitialized = true;
    if (weaponManager) weaponsManager = weaponManager->weaponsManager;
}

bool flashlight::checkIfEnoughBattery() const
{
    if (infiniteEnergy || !usedThroughWeaponSystem) return true;
    return weaponManager && weaponManager->remainAmmoInClip();
}

// ---- Switching ----

void flashlight::changeFlashLightState()
{
    if (flashLightInputPausedState) return;
    setFlashlightState(!isActivated);
}

void flashlight::setFlashlightState(bool state)
{
    // Only switching on can be refused. Switching off has to work with an empty magazine, because
    // spendBattery() relies on it.
    if (state && (!flashlightEnabled || !checkIfEnoughBattery())) return;
    initializeComponents();
    isActivated = state;
    playSwitchSound(state);
    if (mainLight) mainLight->setActive(state);
}

void flashlight::turnOn()
{
    isActivated = true;
    playSwitchSound(true);
}

void flashlight::turnOff()
{
    isActivated = false;
    playSwitchSound(false);
}

void flashlight::playSwitchSound(bool state)
{
    if (!useSound) return;
    const auto& sound = state ? turnOnAudioElement : turnOffAudioElement;
    if (!sound->clip) return;
    if (mainAudioSource) TVN_Utils::checkAudioSourcePitch(mainAudioSource);
    AudioPlayer::PlayOneShot(sound, object());
}

void flashlight::changeLightIntensity(bool state)
{
    if (!useHighIntentity || !mainFlashlight) return;
    highIntensityActivated = state;
    mainFlashlight->intensity = state ? highIntensityAmount : originalIntensity;
}

void flashlight::enableOrDisableFlashlightIndicator(bool state)
{
    usingFlashlight = state;
    if (!useFlashlightIndicatorPanel) return;
    if (flahslightIndicatorPanel) flahslightIndicatorPanel->setActive(state);
    if (mainSlider && usedThroughWeaponSystem && weaponManager) {
        // The slider counts rounds: a magazine of 30 makes 30 its full end, and updateIndicator()
        // then writes the rounds left.
        mainSlider->setMaxValue(static_cast<float>(weaponManager->getMagazineSize()));
        UIElementsLocated = true;
    }
}

void flashlight::enableOrDisableFlashlightMeshes(bool state)
{
    if (state && !flashlightEnabled) return;
    if (flashlightMeshes) flashlightMeshes->setActive(state);
}

// ---- Each frame ----

void flashlight::onUpdate()
{
    if (!usedThroughWeaponSystem || !weaponManager) return;

    if (isActivated) {
        aimLight();
        if (!infiniteEnergy) spendBattery();
    } else if (reloading) {
        checkRelight();
    }
    updateIndicator();
}

void flashlight::aimLight()
{
    if (!mainLight) return;
    if (!mainCameraTransform) {
        // The light stays as it is in the frame the camera is first found.
        mainCameraTransform = weaponManager->mainCameraTransform;
        return;
    }
    const auto light = mainLight->transform();
    const float factor = Time::delta() * lightRotationSpeed;
    const bool editing = weaponsManager && weaponsManager->editingWeaponAttachments;
    const bool aimed = weaponManager->aimingInThirdPerson || weaponManager->carryingWeaponInFirstPerson;
    if (weaponManager->weaponIsMoving() || !aimed || editing) {
        // Eases the light back to its rest pose relative to its parent. The factor is a share of
        // the remaining turn: 0.02 s a frame at a speed of 10 gives 0.2, a fifth of the angle.
        light->setLocalRotation(Quat::slerp(light->localRotation(), Quat::identity, factor));
        return;
    }
    targetRotation = Quat::lookRotation(mainCameraTransform->forward());
    light->setRotation(Quat::slerp(light->rotation(), targetRotation, factor));
}

void flashlight::spendBattery()
{
    // With a rate of 2 and a last spend at 10 s, the next comes in the first frame after 12 s.
    if (Time::now() > lastTimeUsed + useEnergyRate) {
        weaponManager->useAmmo(amountEnergyUsed);
        weaponManager->checkToUpdateInventoryWeaponAmmoTextByWeaponNumberKey();
        lastTimeUsed = Time::now();
    }
    // Tested after the spend, so the frame that uses the last round also puts the light out.
    if (!weaponManager->remainAmmoInClip() || weaponManager->reloading) {
        setFlashlightState(false);
        reloading = true;
    }
}

void flashlight::checkRelight()
{
    if (!weaponManager->remainAmmoInClip() || !weaponManager->carryingWeapon() || weaponManager->reloading) return;
    setFlashlightState(true);
    reloading = false;
}

void flashlight::updateIndicator()
{
    if (usingFlashlight && useFlashlightIndicatorPanel && !infiniteEnergy && UIElementsLocated && mainSlider)
        mainSlider->setValue(static_cast<float>(weaponManager->getWeaponClipSize()));
}

}
