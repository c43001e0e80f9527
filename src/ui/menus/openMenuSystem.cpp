/*
 * Opens or closes one menu of the current player through that player's menuPause, after a delay. A
 * request looks up the pause manager if need be, then restarts a single routine that records the
 * new state, waits, and either hands over to the custom action or shows the menu itself. When it
 * shows the menu itself, it also holds locks on the pause manager, taken before the opening delay
 * and released after the closing one.
 */
#include "ui/menus/openMenuSystem.h"

#include "character/playerComponentsManager.h"
#include "ui/menus/customActionOpenMenuSystem.h"
#include "ui/menus/menuPause.h"

namespace Torvane {

void openMenuSystem::setCurrentPlayer(Ref<SceneObject> newPlayer)
{
    if (newPlayer == currentPlayer) return;

    currentPlayer = newPlayer;
    findPauseManager();
}

/// A user that is not a player, or none, leaves no one's menus to open.
void openMenuSystem::findPauseManager()
{
    const auto registry = currentPlayer ? currentPlayer->getComponent<playerComponentsManager>() : nullptr;
    mainMenuPause = registry ? registry->getPauseManager() : nullptr;
}

void openMenuSystem::openOrCloseMenu(bool state)
{
    if (!openMenuEnabled) return;

    // currentPlayer is a public field, so it may have been set without the lookup in
    // setCurrentPlayer.
    if (!mainMenuPause) findPauseManager();
    if (!mainMenuPause) {
        Log::warning("WARNING: no player assigned in open menu system, make sure to assign it or send it through "
                     "events to the  function set current player");
        return;
    }
    restart(menuCoroutine, openOrCloseAfterDelay(state));
}

void openMenuSystem::closeMenuIfOpened()
{
    if (menuOpened) openOrCloseMenu(false);
}

Routine openMenuSystem::openOrCloseAfterDelay(bool state)
{
    // Set before the wait, so a toggle during the delay asks for the opposite state and replaces
    // this request.
    menuOpened = state;
    if (state && !useCustomActionOpenMenuSystem) reserveHub(true);

    co_await Wait::seconds(state ? openMenuDelay : closeMenuDelay);

    if (useCustomActionOpenMenuSystem) {
        mainCustomActionOpenMenuSystem->openOrCloseMenu(state, currentPlayer);
        co_return;
    }
    showMenu(state);
    if (!state) reserveHub(false);
}

/// Keeps the player from pausing or changing menus under this one.
void openMenuSystem::reserveHub(bool state)
{
    if (pauseEscapeMenuKey)
        mainMenuPause->setPauseGameInputPausedState(state);
    else
        mainMenuPause->setCurrentOpenMenuSystem(state ? this : nullptr);

    mainMenuPause->setChangeBetweenIngameMenuPausedState(state);
    if (ignoreBlurMenu) mainMenuPause->setIgnoreBlurPanelActiveState(state);
}

void openMenuSystem::showMenu(bool state)
{
    // openPlayerOpenMenuByName does nothing while this lock is on, so it comes off before the
    // closing call and goes on only after the opening one.
    if (!state) mainMenuPause->setOpenOrClosePlayerOpenMenuByNamePausedState(false);

    if (openPauseMenu) {
        mainMenuPause->openOrClosePauseMenuByName(menuToOpenName, state);
        mainMenuPause->setOpenOrClosePauseMenuExternallyPausedState(state);
        mainMenuPause->setPauseScreenWithoutPausingGameState(state);
    } else {
        mainMenuPause->openPlayerOpenMenuByName(menuToOpenName);
    }

    if (state) mainMenuPause->setOpenOrClosePlayerOpenMenuByNamePausedState(true);
}

}
