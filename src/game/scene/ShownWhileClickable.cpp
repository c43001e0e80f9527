#include "game/scene/ShownWhileClickable.h"

#include "character/playerComponentsManager.h"
#include "ui/menus/menuPause.h"
#include "vehicles/hud/playerHUDManager.h"

namespace Torvane {

void ShownWhileClickable::setShown(bool state)
{
    wanted = state;
    apply();
}

bool ShownWhileClickable::clickable()
{
    if (usingTouchControls() || vehicleControlsOpen()) return false;
    // A cursor held for the view, hidden at the screen's centre, reaches no button.
    if (!Cursor::visible() || Cursor::lockMode() != CursorLockMode::None) return false;
    if (!pauseManager) return true;
    // A free cursor over the bare view is taken back by the next click, which then presses nothing; it stays free for
    // the buttons while a pause, a panel, a menu or a device has the view.
    const menuPause& menu = *pauseManager;
    return menu.gamePaused || menu.mouseButtonPressPaused || menu.ignoreHideCursorOnClickActive ||
           !menu.inGameWindowOpened();
}

bool ShownWhileClickable::vehicleControlsOpen()
{
    const Ref<playerComponentsManager> parts = playerParts();
    const Ref<playerHUDManager> hud = parts ? parts->getPlayerHUDManager() : nullptr;
    return hud && hud->vehicleControlsMenu && hud->vehicleControlsMenu->activeInHierarchy();
}

bool ShownWhileClickable::usingTouchControls()
{
    if (!pauseManager)
        if (const Ref<playerComponentsManager> parts = playerParts()) pauseManager = parts->mainPauseManager;
    // The pause menu's flag is the one that its switch of controls sets first.
    return pauseManager ? pauseManager->isUsingTouchControls() : Application::isPhone();
}

}
