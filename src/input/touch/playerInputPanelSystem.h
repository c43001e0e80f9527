#pragma once
#include "input/touch/screenActionInfo.h"
#include "input/touch/touchPanelsInfo.h"

namespace Torvane {

class inputPanelUISystem;
class menuPause;
class playerInputManager;

/// Decides which of a player's touch panels and action screens are visible. Action screens are for the keyboard and
/// the gamepad: with touch controls, requests for them are ignored.
class playerInputPanelSystem : public Component {
public:
    // Settings
    bool screenActionPanelsEnabled = true;
    List<Shared<touchPanelsInfo>> touchPanelsInfoList;
    List<Shared<touchPanelsSchemesInfo>> touchPanelsSchemesInfoList;
    Ref<playerInputManager> playerInput;
    Ref<menuPause> pauseManager;

    // Settings: the canvas of the action screens, which is found or made at the first request
    Ref<inputPanelUISystem> mainInputPanelUISystem;
    Ref<SceneObject> inputPanelPrefab;
    bool instantiateInputPanelUIIfNotFound = true;

    // State
    bool screenActionPanelsActive = true;  ///< Menus clear it.
    List<Shared<screenActionInfo>> screenActionInfoList;  ///< The canvas's own records, once it is found.
    Ref<SceneObject> screenActionParent;
    Shared<touchPanelsSchemesInfo> currentTouchPanelsSchemesInfo;
    Shared<touchPanelsSchemesInfo> previousTouchPanelsSchemesInfo;
    Shared<screenActionInfo> currentScreenActionInfo;
    Shared<screenActionInfo> previousScreenActionInfo;
    bool mainInputPanelUISystemFound = false;
    bool panelParentActivePreviously = false;

    // Touch panels and schemes
    void enableOrDisableTouchPanelByName(std::string_view panelName, bool state);
    void enableTouchPanelByName(std::string_view panelName) { enableOrDisableTouchPanelByName(panelName, true); }
    void disableTouchPanelByName(std::string_view panelName) { enableOrDisableTouchPanelByName(panelName, false); }
    const List<Shared<touchPanelsInfo>>& getTouchPanelsList() const { return touchPanelsInfoList; }
    void enableTouchPanelSchemeByName(std::string_view panelName);
    void enablePreviousTouchPanelScheme();
    void enableCurrentMainTouchPanelScheme();

    // Action screens

    /// Toggles it.
    void enableOrDisableActionScreen(std::string_view actionScreenName);
    /// Shows it in place of the main game screen, or brings that back.
    void enableOrDisableActionScreen(std::string_view actionScreenName, bool state);
    void enableActionScreen(std::string_view actionScreenName);
    void disableActionScreen(std::string_view actionScreenName);
    /// Shows it and hides all the others.
    void enableSingleActionScreen(std::string_view actionScreenName);
    void enablePreviousActionScreen();
    /// Toggles it without making it the current screen.
    void enableOrDisableActionScreenTemporally(std::string_view actionScreenName);
    void enableSecondaryActionPanel(std::string_view name) { enableOrDisableSecondaryActionPanel(name, true); }
    void disableSecondaryActionPanel(std::string_view name) { enableOrDisableSecondaryActionPanel(name, false); }
    void enableOrDisableSecondaryActionPanel(std::string_view actionScreenName, bool state);
    void checkEnableMainGameScreenActionPanel();
    void checkDisableMainGameScreenActionPanel();
    /// Turns the visible screens to their keyboard variants (true) or their gamepad ones.
    void checkPanelsActiveOnGamepadOrKeyboard(bool checkKeyboard);

    // For menus
    void enableOrDisableScreenActionParent(bool state);
    /// Allowing the screens again shows them only if they were visible when they were disallowed.
    void setScreenActionPanelsActiveState(bool state);
    void setScreenActionPanelsEnabledState(bool state) { screenActionPanelsEnabled = state; }
    void setInputPanelGameObjectActiveState(bool state);
    bool canUseActionPanel() const;

    // The canvas
    void setInputPanelUISystem(Ref<inputPanelUISystem> newInputPanelUISystem);
    Ref<inputPanelUISystem> getInputPanelUISystem() const { return mainInputPanelUISystem; }
    void checkInputPanelUISystem();
    void instantiateInputPanel();

private:
    Shared<screenActionInfo> findScreen(std::string_view name);
    Shared<screenActionInfo> findMainGameScreen();
    Shared<screenActionInfo> requestScreen(std::string_view name);
    void select(const Shared<screenActionInfo>& screen);
    void showScreen(const screenActionInfo& screen, bool state);
    void toggleScreen(const screenActionInfo& screen);
};

}
