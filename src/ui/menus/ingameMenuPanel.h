#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class menuPause;

/// The base of full-screen menus that the pause hub makes from a template. It speaks the hub's menu protocol, and can
/// let the player drag its panels about and switch them on and off.
class ingameMenuPanel : public Component {
public:
    struct menuPanelInfo {
        std::string Name;
        Ref<SceneObject> mainPanel;
        Ref<SceneObject> disabledPanel;  ///< Optional; shown while the main panel is not.
        Ref<SceneObject> mainPanelButton;  ///< Identifies the entry.
    };

    // Settings
    std::string menuPanelName;  ///< In the hub's lists.
    Ref<SceneObject> menuPanelObject;  ///< Shown while open.
    bool useBlurUIPanel = false;
    bool setSortOrderOnOpenCloseMenu = false;
    /// Canvas `sortingOrder` while the menu is open, with `setSortOrderOnOpenCloseMenu`; higher is in front.
    int sortOrderOnMenuOpened = 0;
    int sortOrderOnMenuClosed = 0;  ///< Canvas `sortingOrder` while it is closed.
    Ref<Canvas> mainCanvas;
    bool activateEventsOnOpenState = false;  ///< Also fire the hub's events for this menu.
    bool useEventsOnOpenClostMenu = false;
    Event<> eventOnOpenMenu;
    Event<> eventOnCloseMenu;

    // Settings: dragging. Margins are in pixels.
    bool movePanelsEnabled = false;
    Ref<RectTransform> mainPanelToMoveTransform;  ///< Follows the pointer, and carries the dragged panel.
    float screenLimitOffset = 20;
    bool useScreenLimitOffsets = false;  ///< Add the four below.
    float leftScreenLimitOffset = 0;
    float rightScreenLimitOffset = 0;
    float upScreenLimitOffset = 0;
    float downScreenLimitOffset = 0;

    // Settings: switching panels
    bool enableDisablePanelsEnabled = false;
    List<Shared<menuPanelInfo>> menuPanelInfoList;

    // State
    Ref<menuPause> pauseManager;
    bool pauseManagerLocated = false;
    bool menuPanelOpened = false;
    bool movingPanelActive = false;
    Vec2 newPosition;
    Vec2 screenLimit;
    Vec2 currentScreenLimitOffset;  ///< The margins of the last drag step without per-edge margins.
    Touch currentTouch;  ///< The last touch a drag step read.
    Ref<RectTransform> currentPanelToMove;
    Ref<Transform> previousParent;

    // For derived menus
    virtual void closeMenuPanelIfOpened();
    /// An override calls this first.
    virtual void openOrCloseMenuPanel(bool state);
    virtual void openMenuPanelState() {}
    virtual void closeMenuPanelState() {}
    /// Called once the panel has its hub.
    virtual void initializeMenuPanel() {}

    /// Toggles the menu.
    void openOrCloseMenuFromTouch();
    void setPauseManager(Ref<menuPause> newPauseManager);
    void checkEventsOnStateChange(bool state);

    // For the menu's own buttons
    void openNextPlayerOpenMenu();
    void openPreviousPlayerOpenMenu();
    void closePlayerMenuByName(std::string menuName);

    // Dragging
    void enableMovePanel(Ref<RectTransform> panelToMove);
    void disableMovePanel();
    void updateSystem() { updatePanelPosition(); }
    void updatePanelPosition();
    void stopUpdateCoroutine() { stopRoutine(updateCoroutine); }

    // Switching panels
    void toggleMenuPanelActiveState(Ref<SceneObject> buttonObject);
    void setMenuPanelActiveState(bool state, Ref<SceneObject> buttonObject);
    void setMenuPanelActive(Ref<SceneObject> buttonObject) { setMenuPanelActiveState(true, buttonObject); }
    void setMenuPanelDeactive(Ref<SceneObject> buttonObject) { setMenuPanelActiveState(false, buttonObject); }
    void openOrCloseAllMenuPanels(bool state);

private:
    bool locatePauseManager();
    void moveHolderTo(Vec2 pointer);
    Routine followPointer();
    Shared<menuPanelInfo> findPanel(Ref<SceneObject> buttonObject) const;

    bool touchPlatform = false;
    RoutineHandle updateCoroutine;
};

}
