#pragma once
#include "core/events/eventParameters.h"
#include "ui/menus/loadScreenUser.h"

namespace Torvane {

class editControlPosition;
class gameManager;
class ingameMenuPanel;
class inputManager;
class mouseCursorController;
class openMenuSystem;
class playerCamera;
class playerController;
class playerHUDManager;
class playerHealthBarManagementSystem;
class playerInputManager;
class playerPickupIconManager;
class playerScreenObjectivesSystem;
class playerWeaponsManager;
class timeBullet;

/// One player's hub for pausing and for everything that covers the view: the pause and death screens, the full-screen
/// player menus, the cursor, the fade, the blur behind menus, and the switches that hide the HUD meanwhile.
///
/// Whoever owns a full-screen menu opens and closes it with three calls, in this order and with the same state:
/// `openOrClosePlayerMenu`, `setIngameMenuOpenedState`, `enableOrDisablePlayerMenu`. See docs/menus.md.
class menuPause : public loadScreenUser {
public:
    /// One screen of the pause menu or of the home menu. Opening one closes the others.
    struct submenuInfo {
        std::string Name;
        Ref<SceneObject> menuGameObject;
        bool isSubMenu = false;  ///< The pause input goes back from here, instead of resuming.
        bool setSelectedUIGameObjectOnOpenMenu = false;  ///< A gamepad moves a selection here, not a cursor.
        Ref<SceneObject> UIGameObjectToSelectOnOpenMenu;
        bool menuOpened = false;
        bool useEventOnOpen = false;
        Event<> eventOnOpen;
        bool useEventOnClose = false;  ///< Also fire the list below when another screen takes this one's place.
        Event<> eventOnClose;
    };

    /// The cursor's visibility and the camera's usability, after and before their last change.
    struct cursorStateInfo {
        bool currentVisible = false;
        bool previousVisible = false;
        bool currentCameraEnabled = false;
        bool previousCameraEnabled = false;
    };

    /// One of the menus that the player cycles through.
    struct playerMenuInfo {
        std::string Name;
        bool menuCanBeUsed = true;
        Ref<ingameMenuPanel> mainIngameMenuPanel;
        bool mainIngameMenuPanelAssigned = false;
        Event<> currentMenuEvent;  ///< Toggles the menu.
    };

    /// What happens while the full-screen menu of this name is open.
    struct ingameMenuInfo {
        std::string Name;
        bool canUsePreviousNextMenuButtons = true;
        bool menuOpened = false;
        bool useMenuCanvasGroup = false;  ///< Fade the menu in and out.
        Ref<CanvasGroup> menuCanvasGroup;
        Ref<SceneObject> menuPanelGameObject;  ///< The canvas group's object.
        Ref<SceneObject> menuPanelPrefab;  ///< Made at the start, unless there is a panel already.
        Ref<ingameMenuPanel> mainIngameMenuPanel;
        bool mainIngameMenuPanelAssigned = false;
        bool setCustomTimeScale = false;
        float customTimeScale = 0;
        bool pauseAIWhenOpenMenu = false;
        int pauseCharacterPriority = 1;
        bool setNewMouseCursorControllerSpeed = false;
        float newMouseCursroControllerSpeed = 0;
        bool useEventOnOpenClose = false;
        Event<> eventOnOpen;
        Event<> eventOnClose;
        Event<> closeMenuEvent;  ///< Closes the menu when the game is paused over it.
        RoutineHandle canvasGroupCoroutine;
    };

    /// A canvas that belongs to this player, for split screen.
    struct canvasInfo {
        std::string Name;
        Ref<Canvas> mainCanvas;
        Ref<CanvasScaler> mainCanvasScaler;
    };

    // Settings: pausing
    bool menuPauseEnabled = false;
    bool closeOnlySubMenuIfOpenOnEscape = false;  ///< With a player menu open, the pause input only closes it.
    bool pauseAudioListenerOnGamePaused = true;
    float timeScaleOnGamePaused = 0;
    bool ignoreChangeFixedDeltaTime = false;  ///< Leave the physics step alone when the time scale changes.
    bool pauseAIWhenPauseMenuOpened = false;
    int pauseCharacterPriority = 1;
    bool useEventsOnPauseResume = false;
    Event<> eventOnPauseGame;
    Event<> eventOnResumeGame;
    bool showDebugPrint = false;

    // Settings: screens
    List<Shared<submenuInfo>> submeneInfoList;
    std::string mainPauseMenuName = "Pause Menu";
    std::string mainDeathMenuName = "Die Menu";
    bool activateDeathMenuWhenPlayeDies = true;
    bool ignoreSelectUIOnGamepadOnUINavigation = false;
    bool fadeScreenActive = true;  ///< Open the scene from black; also set while any fade runs.
    float fadeScreenSpeed = 2;  ///< Seconds for a whole fade.
    bool inputHelpMenuEnabled = false;  ///< F1 toggles the panel.
    Ref<SceneObject> inputHelpMenuGameObject;
    bool inputHelpMenuEnabledState = false;
    bool mechanicsHelpMenuEnabled = false;  ///< F2 toggles the panel.
    Ref<SceneObject> mechanicsHelpMenuGameObject;
    bool mechanicsHelpMenuEnabledState = false;

    // Settings: leaving the scene
    int sceneNumberForHomeMenu = 0;
    bool saveGameAutomaticallyOnReturnToHome = false;
    bool useCustomSceneIndexOnRestartGame = false;
    int customSceneIndexOnRestartGame = 0;

    // Settings: player menus
    List<Shared<playerMenuInfo>> playerMenuInfoList;
    List<Shared<ingameMenuInfo>> ingameMenuInfoList;
    bool useDefaultPlayerMenuNameToOpen = false;
    std::string defaultPlayerMenuNameToOpen;
    bool defaultPlayerMenuInputEnabled = true;
    bool changeBetweenMenusInputEnabled = true;
    bool useCanvasGroup = false;
    float fadeOnPanelSpeed = 0;  ///< Alpha a second while a menu closes.
    float fadeOffPanelSpeed = 0;  ///< Alpha a second while a menu opens.
    bool useEventOnOpenCloseIngameMenu = false;
    Event<> eventOnOpenIngameMenu;
    Event<> eventOnCloseIngameMenu;

    // Settings: the blur behind menus
    bool blurPanelEnabled = true;
    bool useBlurUIPanelOnPlayerMenu = false;
    bool useBlurUIPanelOnPause = false;
    Ref<SceneObject> blurUIPanel;
    Ref<Material> blurUIPanelMaterial;  ///< Its "_Size" is the radius. Missing: the image's own.
    Ref<Image> blurUIPanelImage;
    float blurUIPanelValue = 4.4f;  ///< The radius when shown.
    float blurUIPanelSpeed = 10;  ///< Radius a second.
    float blurUIPanelAlphaSpeed = 10;  ///< Tint a second.
    float blurUIPanelAlphaValue = 120;  ///< The tint when shown, from 0 to 255.
    Ref<Transform> blurUIPanelParent;  ///< Where the panel waits while hidden.

    // Settings: the HUD
    List<Ref<SceneObject>> touchZoneList;
    eventParameters::eventToCallWithBool eventToEnableOrDisableAllPlayerHUD;
    eventParameters::eventToCallWithBool eventToEnableOrDisableSecondaryPlayerHUD;
    eventParameters::eventToCallWithBool eventToEnableOrDisableAllVehicleHUD;
    List<Shared<canvasInfo>> canvasInfoList;

    // Widgets
    Ref<SceneObject> hudAndMenus;
    Ref<SceneObject> touchPanel;
    Ref<SceneObject> pauseMenu;
    Ref<Transform> pauseMenuParent;  ///< The blur goes in here while paused.
    Ref<SceneObject> dieMenu;
    Ref<Image> blackBottomImage;  ///< Covers the screen: the fade, and the shade behind the pause menu.
    Ref<SceneObject> dynamicUIElementsParent;  ///< Holds the widgets that follow things in the world.
    Ref<Canvas> mainCanvas;
    Ref<RectTransform> mainCanvasRectTransform;
    Ref<CanvasScaler> mainCanvasScaler;
    Ref<Camera> mainCanvasCamera;

    // Neighbours. The game manager, the input manager and the cursor controller are found when not set.
    Ref<gameManager> mainGameManager;
    Ref<playerInputManager> playerInput;
    Ref<playerHUDManager> mainPlayerHUDManager;
    Ref<inputManager> input;
    Ref<timeBullet> timeManager;
    Ref<playerWeaponsManager> mainWeaponsManager;
    Ref<playerHealthBarManagementSystem> mainPlayerHealthBarManager;
    Ref<playerScreenObjectivesSystem> playerScreenObjectivesManager;
    Ref<playerPickupIconManager> mainPlayerPickupIconManager;
    Ref<mouseCursorController> mouseCursorControllerManager;
    Ref<playerController> playerControllerManager;
    Ref<playerCamera> playerCameraManager;
    Ref<editControlPosition> editControlPositionManager;
    Ref<openMenuSystem> currentOpenMenuSystem;  ///< The pause input closes this one instead of pausing.

    // State
    cursorStateInfo cursorState;
    int currentPlayerMenuInfoIndex = 0;
    bool gamePaused = false;
    bool subMenuActive = false;  ///< A nested screen of the pause menu is open.
    bool usingSubMenu = false;  ///< A player menu has taken the controls.
    bool playerMenuActive = false;
    bool useTouchControls = false;
    bool usingTouchControlsPreviously = false;
    bool usingDevice = false;
    bool usingPointAndClick = false;
    bool dead = false;
    bool regularTimeScaleActive = true;
    bool pauseCalledFromGameManager = false;  ///< Another player paused, and only that one may resume.
    bool openMenuSystemAssigned = false;
    bool previousMenuUsingUINavigationActive = false;
    bool ignoreSetSelectedGameObjectOnUIByGamepad = false;  ///< The open screen has chosen its own first widget.
    bool checkLockCursorBetweenMenus = false;
    float timeToResetCursorAfterDisable = 0.1f;
    float lastTimeCursorDisabled = 10;
    bool blurUIPanelActive = false;
    int blurSizeID = -1;  ///< The blur material's "_Size", once looked up.
    Color alpha{0, 0, 0, 0};  ///< The colour of `blackBottomImage`.
    float fadeScreenDirection = -1;
    float fadeScreenTarget = 0;

    // State: what others have suspended
    bool ignoreChangeHUDElements = false;
    bool ignoreDisableTouchZoneList = false;
    bool ignoreBlurPanelActive = false;
    bool ignoreHideCursorOnClickActive = false;
    bool mouseButtonPressPaused = false;
    bool pauseGameInputPaused = false;
    bool changeBetweenIngameMenuPaused = false;
    bool openOrClosePlayerOpenMenuByNamePaused = false;
    bool openOrClosePauseMenuExternallyPaused = false;

    // Pausing
    void inputPauseGame();
    /// The gamepad's back button: as the pause input, but it never pauses.
    void inputReturnPauseGameFromGamepad();
    /// Goes back from a nested screen, or else toggles the pause.
    void pauseGame();
    /// Toggles the pause.
    void pause();
    /// Follows another local player's pause.
    void setMenuPausedState(bool state);
    void checkEventOnPauseResumeGame(bool state);
    /// Runs the start-up again, after the kind of controls has been settled.
    void reloadStart();
    bool isMenuPaused() const { return gamePaused; }
    /// The flag that all players share.
    bool isGamePaused() const;
    bool isLoadGameEnabled() const;
    void setPauseGameInputPausedState(bool state) { pauseGameInputPaused = state; }
    void setCurrentOpenMenuSystem(Ref<openMenuSystem> newOpenMenuSystem);
    void setGameVolume(float volume);

    // Time. Menus use these clocks, which are the unscaled ones whenever the scale is not 1.
    void setTimeScale(float newValue);
    float getDeltaTime() const;
    float getTimeTime() const;
    bool isRegularTimeScaleActive() const { return regularTimeScaleActive; }

    // Screens of the pause menu
    void openOrClosePauseMenuByName(std::string menuName, bool state);
    void openPauseMenuByName(std::string menuName);
    void closePauseMenuByName(std::string menuName);
    void disableMenuList();
    void enterSubMenu() { subMenuActive = true; }
    void exitSubMenu() { subMenuActive = false; }
    /// Dims the screen and frees the cursor as a pause does, while the world goes on.
    void setPauseScreenWithoutPausingGameState(bool state);
    void setOpenOrClosePauseMenuExternallyPausedState(bool state) { openOrClosePauseMenuExternallyPaused = state; }
    /// From black to clear.
    void activateFadePanelBackgroundIn();
    /// From clear to black.
    void activateFadePanelBackgroundOut();

    // Dying and leaving
    void death();
    void getUp();
    using Component::restart;
    void restart();
    void confirmGoToHomeMenu();
    void confirmExit();
    void stopEditorOrGame();
    /// The scene's name.
    static std::string getCurrentActiveScene();
    static int getCurrentActiveSceneIndex();

    // The cursor and the camera
    void showOrHideCursor(bool value);
    static void setCursorVisibleState(bool state);
    static void setCursorLockState(bool state);
    static bool isCursorVisible();
    /// Lets the camera turn, or stops it.
    void changeCameraState(bool state);
    /// Only records the camera as stopped (true) or free (false), for those who stop it themselves.
    void changeCursorState(bool state);
    /// True when **no** device, menu or point-and-click cursor covers the view.
    bool inGameWindowOpened() const;
    void setCurrentCursorState(bool state) { cursorState.currentVisible = state; }
    void setPreviousCursorState(bool state) { cursorState.previousVisible = state; }
    void setCurrentCameraState(bool state) { cursorState.currentCameraEnabled = state; }
    void setPreviousCameraState(bool state) { cursorState.previousCameraEnabled = state; }
    void setMouseButtonPressPausedState(bool state) { mouseButtonPressPaused = state; }
    void setIgnoreHideCursorOnClickActiveState(bool state) { ignoreHideCursorOnClickActive = state; }
    void usingDeviceState(bool state) { usingDevice = state; }
    void usingPointAndClickState(bool state) { usingPointAndClick = state; }

    // Gamepads
    void showOrHideMouseCursorController(Ref<playerInputManager> newInput, bool state, bool pausingGame);
    void showOrHideMouseCursorController(bool state);
    void setMouseCursorControllerSpeedOnGameValue(float newValue);
    void setOriginalMouseCursorControllerSpeedOnGameValue();
    /// Clears the selection and, if a gamepad is in use, selects the widget a frame later.
    void setSelectedUIGameObject(Ref<SceneObject> widget);
    bool isUsingGamepad() const;

    // The three calls of a full-screen menu
    void openOrClosePlayerMenu(bool state, Ref<Transform> blurUIParent, bool useBlurUIPanel);
    void setIngameMenuOpenedState(std::string ingameMenuName, bool state, bool activateEvents);
    void enableOrDisablePlayerMenu(bool state, bool pausePlayerMovement, bool ignoreActionActiveCheck);

    // Opening and cycling player menus
    void inputOpenOrClosePlayerMenu();
    void inputOpenNextPlayerOpenMenu();
    void inputOpenPreviousPlayerOpenMenu();
    /// Closes the open player menu, or opens the default one.
    void openOrClosePlayerMenu();
    void openNextPlayerOpenMenu();
    void openPreviousPlayerOpenMenu();
    /// Asking for the menu that is open closes it.
    void openPlayerOpenMenuByName(std::string menuName);
    void closePlayerMenuByName(std::string menuName);
    void activatePlayerMenuInfoEvent(int menuInfoIndex);
    void checkCloseIngameMenusIfOpened();
    void checkEventOnOpenCloseInGameMenu(bool state);
    void setMenuCanBeUsedState(std::string menuNameToSearch, bool state);
    void setEnabledMenuCanBeUsedState(std::string menuName) { setMenuCanBeUsedState(menuName, true); }
    void setDisabledMenuCanBeUsedState(std::string menuName) { setMenuCanBeUsedState(menuName, false); }
    void enableOrDisableCanUsePreviousNextMenuButtonsState(bool state, std::string menuName);
    // These two ignore their first argument.
    void enableCanUsePreviousNextMenuButtonsState(bool state, std::string menuName);
    void disableCanUsePreviousNextMenuButtonsState(bool state, std::string menuName);
    void setOpenOrClosePlayerOpenMenuByNamePausedState(bool state) { openOrClosePlayerOpenMenuByNamePaused = state; }
    bool isOpenOrClosePlayerOpenMenuByNamePaused() const { return openOrClosePlayerOpenMenuByNamePaused; }
    void setChangeBetweenIngameMenuPausedState(bool state) { changeBetweenIngameMenuPaused = state; }

    // Menus made from templates
    void createIngameMenuPanel(int menuInfoIndex);
    void checkcreateIngameMenuPanel(std::string menuName);
    Ref<ingameMenuPanel> getIngameMenuPanelByName(std::string menueName) const;
    void setIngameMenuPanelOnPlayerMenuInfoList(Ref<ingameMenuPanel> panel);
    void fadeInGameMenuPanel(Shared<ingameMenuInfo> menu, bool fadingPanel);

    // The character and its camera, for menus that know only this hub
    void usingSubMenuState(bool state);
    void setHeadBobPausedState(bool state);
    void setAnimatorUnscaledTimeState(bool state);
    int getCurrentIdleID() const;
    void setCurrentIdleIDValue(int animatorIdle);
    void updateIdleIDOnAnimator();
    void setUsingDeviceState(bool state);
    void checkUpdateReticleActiveState(bool state);
    Ref<SceneObject> getPlayerControllerGameObject() const;
    Ref<Transform> getMainCameraTransform() const;

    // The HUD
    void enableOrDisablePlayerHUD(bool state) { eventToEnableOrDisableAllPlayerHUD(state); }
    void enableOrDisableSecondaryPlayerHUD(bool state) { eventToEnableOrDisableSecondaryPlayerHUD(state); }
    void enableOrDisableVehicleHUD(bool state) { eventToEnableOrDisableAllVehicleHUD(state); }
    /// Health bars, objective markers and pickup icons.
    void enableOrDisableDynamicElementsOnScreen(bool state);
    void enableOrDisableDynamicUIElementsParent(bool state);
    void pauseOrResumeShowHealthSliders(bool state);
    void pauseOrResumeShowObjectives(bool state);
    void pauseOrResumeShowIcons(bool state);
    void setIgnoreChangeHUDElementsState(bool state) { ignoreChangeHUDElements = state; }

    // Touch controls
    /// Switches every player between touch and the keyboard or gamepad.
    void enableOrDisableTouchControls(bool state);
    /// Changes the kind of controls and toggles the pause: for a button of the pause menu.
    void switchControls();
    /// False puts touch controls away for a menu, for all players; true brings them back if they were in use.
    void checkTouchControls(bool state);
    /// The same, but only hides this player's widgets.
    void checkTouchControlsWithoutDisableThem(bool state);
    void enableOrDisableTouchControlsExternally(bool state);
    void checkEnableOrDisableTouchZoneList(bool state);
    void updateTouchButtonsComponents();
    void setIgnoreDisableTouchZoneListState(bool state) { ignoreDisableTouchZoneList = state; }
    void setUseTouchControlsState(bool state) { useTouchControls = state; }
    bool isUsingTouchControls() const { return useTouchControls; }

    // The blur
    /// Fades the blur in behind the children of `blurUIParent`, or out.
    void changeBlurUIPanelValue(bool state, Ref<Transform> blurUIParent, bool useBlurUIPanel);
    void openPlayerMenuWithBlurPanel(Ref<Transform> blurUIParent);
    void resetPauseMenuBlurPanel();
    void setBlurPanelEnabledState(bool state) { blurPanelEnabled = state; }
    void setIgnoreBlurPanelActiveState(bool state) { ignoreBlurPanelActive = state; }
    void checkBlurSizeID();

    // Canvases
    Ref<Canvas> getMainCanvas() const { return mainCanvas; }
    Ref<CanvasScaler> getMainCanvasScaler() const { return mainCanvasScaler; }
    Ref<Camera> getMainCanvasCamera() const { return mainCanvasCamera; }
    Vec2 getMainCanvasSizeDelta() const;
    const List<Shared<canvasInfo>>& getCanvasInfoList() const { return canvasInfoList; }
    void addNewCanvasToList(Ref<Canvas> canvas);
    bool isCanvasAlreadyOnInfoList(Ref<Canvas> canvas) const;
    Shared<canvasInfo> getCanvasInfoListByCanvasObject(Ref<Canvas> canvas) const;
    bool isUsingScreenSpaceCamera() const;
    /// Tells the camera the size and kind of the canvas on which it places markers.
    void setCanvasInfo(bool creatingCharactersOnEditor);

    // Design time
    void setUseTouchControlsStateFromEditor(bool state) { useTouchControls = state; }
    void setBlurPanelEnabledStateFromEditor(bool state) { blurPanelEnabled = state; }
    void saveGameInfoFromEditor(std::string saveName);

protected:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onDisable() override;

private:
    bool interceptPauseInput();
    void applyPauseToTime();
    void applyPauseToCharacter();
    void applyPauseToGamepadCursor();
    void closeOpenIngameMenus();

    void prepareGamepadForScreen(const submenuInfo& screen);
    void handSelectionToOpenScreen();
    void hideAndLockCursor();
    void showCursorControllerForPause(bool state);
    bool clickShouldHideCursor() const;
    Routine selectWidget(bool usingGamepad, Ref<SceneObject> widget);

    void startFade(float from, float to);
    void updateFade();
    void showShade(bool state);
    void setShade(float opacity, bool visible);

    void applyIngameMenuState(Shared<ingameMenuInfo> menu, bool state, bool activateEvents);
    void holdCharacterForMenu(bool state, bool ignoreActionActiveCheck);
    void cyclePlayerMenus(int step);
    int findUsablePlayerMenu(std::string_view menuName) const;
    Routine fadeMenuPanel(Shared<ingameMenuInfo> menu, bool fadingPanel);

    void hideOrRestoreTouchControls(bool state, void (menuPause::*switchTouch)(bool));
    void changeOwnControlsType(bool state);
    void setBlurRadius(float radius);
    Routine fadeBlur(bool state);
    void showBlur(float radius, float tint);

    RoutineHandle blurUIPanelCoroutine;
    RoutineHandle mainSetSelectedGameObjectOnUICoroutine;
};

}
