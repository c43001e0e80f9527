#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class customActionOpenMenuSystem;
class menuPause;

/// Lets something in the world, such as a terminal, open one of its user's menus after a delay.
class openMenuSystem : public Component {
public:
    // Settings
    bool openMenuEnabled = false;
    std::string menuToOpenName;
    bool openPauseMenu = false;  ///< The name is a screen of the pause menu, not a player menu.
    float openMenuDelay = 0;  ///< Seconds of game time.
    float closeMenuDelay = 0;
    bool pauseEscapeMenuKey = true;  ///< The pause input is blocked while open; otherwise it closes this menu.
    bool useCustomActionOpenMenuSystem = false;  ///< Hand the request to the action below instead.
    Ref<customActionOpenMenuSystem> mainCustomActionOpenMenuSystem;
    bool ignoreBlurMenu = false;

    // State
    bool menuOpened = false;
    Ref<menuPause> mainMenuPause;
    Ref<SceneObject> currentPlayer;

    void setCurrentPlayer(Ref<SceneObject> newPlayer);

    /// Replaces a request that is still waiting out its delay.
    void openOrCloseMenu(bool state);
    void openMenu() { openOrCloseMenu(true); }
    void closeMenu() { openOrCloseMenu(false); }
    void toggleOpenOrCloseMenu() { openOrCloseMenu(!menuOpened); }
    void closeMenuIfOpened();
    void stopOpenOrCloseMenuCoroutine() { stopRoutine(menuCoroutine); }

private:
    void findPauseManager();
    void reserveHub(bool state);
    void showMenu(bool state);
    Routine openOrCloseAfterDelay(bool state);

    RoutineHandle menuCoroutine;
};

}
