#pragma once
#include "core/audio/AudioElement.h"

namespace Torvane {

class playerWeaponSystem;
class playerWeaponsManager;

/// A weapon's light. It turns toward where the camera aims while the weapon is aimed, spends the weapon's loaded rounds
/// as battery unless its energy is infinite, goes out when they run dry and lights again by itself once the weapon is
/// loaded. The weapon's events switch it.
class flashlight : public Component {
public:
    // Settings
    bool flashlightEnabled = true;
    bool infiniteEnergy = false;
    float useEnergyRate = 0;  ///< Seconds between two spends.
    int amountEnergyUsed = 0;  ///< Rounds per spend.
    bool useHighIntentity = false;
    float highIntensityAmount = 0;  ///< The light's intensity with `useHighIntentity`; 1 is full sunlight.
    float lightRotationSpeed = 10;
    bool usedThroughWeaponSystem = true;
    bool useSound = false;
    Ref<AudioClip> turnOnSound;
    Shared<AudioElement> turnOnAudioElement = makeShared<AudioElement>();
    Ref<AudioClip> turnOffSound;
    Shared<AudioElement> turnOffAudioElement = makeShared<AudioElement>();
    bool useFlashlightIndicatorPanel = false;
    Ref<Slider> mainSlider;
    Ref<SceneObject> flahslightIndicatorPanel;

    // Links
    Ref<playerWeaponsManager> weaponsManager;
    Ref<playerWeaponSystem> weaponManager;  ///< The one on the same object by default.
    Ref<SceneObject> mainLight;
    Ref<Light> mainFlashlight;  ///< The one on `mainLight` by default.
    Ref<AudioSource> mainAudioSource;  ///< The own one by default.
    Ref<SceneObject> flashlightMeshes;

    // State
    bool isActivated = false;
    bool reloading = false;  ///< Out for lack of battery; lights again when the weapon is loaded.
    bool usingFlashlight = false;
    bool flashLightInputPausedState = false;
    bool highIntensityActivated = false;
    float lastTimeUsed = 0;
    Ref<Transform> mainCameraTransform;
    float originalIntensity = 0;
    Quat targetRotation;
    bool UIElementsLocated = false;
    bool componentsInitialized = false;

    void changeFlashLightState();
    void setFlashlightState(bool state);
    void turnOn();
    void turnOff();
    void setHighIntensity() { changeLightIntensity(true); }
    void setOriginalIntensity() { changeLightIntensity(false); }
    void changeLightIntensity(bool state);
    void setFlashLightInputPausedState(bool state) { flashLightInputPausedState = state; }
    void enableOrDisableFlashlightIndicator(bool state);
    void enableOrDisableFlashlightMeshes(bool state);
    bool checkIfEnoughBattery() const;

    bool isFlashlightOn() const { return isActivated; }

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void initializeComponents();
    void playSwitchSound(bool state);
    void aimLight();
    void spendBattery();
    void checkRelight();
    void updateIndicator();
};

}
