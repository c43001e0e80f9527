#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class vehicleHUDManager;
class inputActionManager;

/// A character's HUD switchboard: it shows and hides named groups of the HUD, holds the vehicle panel that the
/// hub of a driven vehicle binds, builds the vehicle's controls menu and offers commands on the vehicle in use.
class playerHUDManager : public Component {
public:
    /// A named group of the HUD.
    struct HUDElementInfo {
        std::string Name;
        bool HUDElementEnabled = true;  ///< The group may be shown at all.
        Ref<SceneObject> HUDElementGameObject;
    };

    /// The vehicle panel as one record, handed to the hub of the vehicle being driven.
    struct vehicleHUDElements {
        Ref<Slider> vehicleHealth;
        Ref<Slider> vehicleBoost;
        Ref<Slider> vehicleFuel;
        Ref<Slider> vehicleAmmo;
        Ref<Text> weaponName;
        Ref<Text> ammoInfo;
        Ref<SceneObject> healthContent;
        Ref<SceneObject> energyContent;
        Ref<SceneObject> ammoContent;
        Ref<SceneObject> fuelContent;
        Ref<SceneObject> vehicleCursor;
        Ref<Text> currentSpeed;
        Ref<SceneObject> speedContent;
        Ref<Texture> defaultVehicleCursor;
        Color defaultVehicleCursorColor;
        Vec2 defaultVehicleCursorSize;
    };

    // Settings
    std::string playerHUDName = "Player Info";  ///< Hidden while driving.
    std::string playerBarsName = "Player Bars";
    std::string playerModeName = "Player Mode";
    Ref<SceneObject> freeInteractionDeviceCursor;
    bool useBlurUIPanel = true;
    List<Shared<HUDElementInfo>> HUDElementInfoList;
    Ref<SceneObject> playerHUD;

    // The vehicle panel
    Ref<SceneObject> vehicleHUD;
    Ref<Slider> vehicleHealth;
    Ref<Slider> vehicleBoost;
    Ref<Slider> vehicleFuel;
    Ref<Slider> vehicleAmmo;
    Ref<Text> weaponName;
    Ref<Text> ammoInfo;
    Ref<SceneObject> healthContent;
    Ref<SceneObject> energyContent;
    Ref<SceneObject> ammoContent;
    Ref<SceneObject> fuelContent;
    Ref<SceneObject> vehicleCursor;
    Ref<Texture> defaultVehicleCursor;
    Color defaultVehicleCursorColor;
    Vec2 defaultVehicleCursorSize;
    Ref<SceneObject> speedContent;
    Ref<Text> currentSpeed;
    Ref<SceneObject> vehicleControlsMenu;
    Ref<SceneObject> vehicleControlsMenuElement;  ///< The row that the controls menu copies.
    vehicleHUDElements hudElements;

    // State
    Ref<SceneObject> currentVehicle;
    List<Ref<SceneObject>> actionList;
    Ref<vehicleHUDManager> currentVehicleHUDManager;
    bool fingerPressingTouchPanel = false;

    // Groups
    void enableOrDisableHUDElement(std::string_view elementName, bool state, bool usedFromEditor);
    void enableOrDisableHUD(bool state) { enableOrDisableHUDElement(playerHUDName, state, false); }
    void enableOrDisablePlayerBars(bool state) { enableOrDisableHUDElement(playerBarsName, state, false); }
    void enableOrDisablePlayerMode(bool state) { enableOrDisableHUDElement(playerModeName, state, false); }
    void enableHUDElement(std::string_view elementName) { enableOrDisableHUDElement(elementName, true, false); }
    void disableHUDElement(std::string_view elementName) { enableOrDisableHUDElement(elementName, false, false); }
    bool isHUDElementEnabled(std::string_view elementName) const;
    void enableOrDisableHUDFromEditor(bool state) { enableOrDisableHUDElement(playerHUDName, state, true); }
    void enableOrDisablePlayerBarsFromEditor(bool state) { enableOrDisableHUDElement(playerBarsName, state, true); }
    void enableOrDisablePlayerModeFromEditor(bool state) { enableOrDisableHUDElement(playerModeName, state, true); }
    void enableHUDElementFromEditor(std::string_view elementName)
    {
        enableOrDisableHUDElement(elementName, true, true);
    }
    void disableHUDElementFromEditor(std::string_view elementName)
    {
        enableOrDisableHUDElement(elementName, false, true);
    }

    // The vehicle panel and the controls menu
    void enableOrDisableVehicleHUD(bool state);
    void setControlList(Ref<inputActionManager> actionManager);
    void openOrCloseControlsMenu(bool state);
    void closeControlsMenu();
    void setCurrentVehicleHUD(Ref<SceneObject> vehicle);
    const vehicleHUDElements& getHudElements() const { return hudElements; }
    Ref<SceneObject> getVehicleCursor() const { return hudElements.vehicleCursor; }
    void setFreeInteractionDeviceCursorActiveState(bool state);
    void setTouchingMenuPanelState(bool state) { fingerPressingTouchPanel = state; }
    bool isFingerPressingTouchPanel() const { return fingerPressingTouchPanel; }

    // Commands on the vehicle being driven
    void destroyCurrentVehicle();
    void damageCurrentVehicle(float damageAmount);
    void takeEnergyCurrentVehicle(float amount);
    void takeFuelCurrentVehicle(float amount);
    void giveHealthCurrentVehicle(float amount);
    void giveEnergyCurrentVehicle(float amount);
    void giveFuelCurrentVehicle(float amount);
    void setInfiniteHealthCurrentVehicleState(bool state);
    void setInfiniteEnergyCurrentVehicleState(bool state);
    void setInfiniteFuelCurrentVehicleState(bool state);
    void setInfiniteStatCurrentVehicleState(bool state);

protected:
    void onStart() override;

private:
    Ref<vehicleHUDManager> drivenVehicle() const;
};

}
