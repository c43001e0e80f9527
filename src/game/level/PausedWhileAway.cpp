/*
 * Raises the pause event when the app loses focus during play; regaining focus does nothing, so
 * resuming is left to others.
 */
#include "game/level/PausedWhileAway.h"

#include "character/playerComponentsManager.h"
#include "core/utilities/TVN_Utils.h"
#include "game/GamePlayManager.h"
#include "ui/menus/menuPause.h"

namespace Torvane {

void PausedWhileAway::onApplicationFocus(bool focused)
{
    if (!focused && levelInPlay()) eventOnPause();
}

bool PausedWhileAway::levelInPlay()
{
    if (!game) game = GamePlayManager::Instance;
    // The search is repeated on later calls while this is empty, so a player who appears late is
    // still found.
    if (!pauseManager)
        if (const Ref<SceneObject> player = TVN_Utils::findMainPlayerOnScene())
            if (const Ref<playerComponentsManager> parts = player->getComponent<playerComponentsManager>())
                pauseManager = parts->mainPauseManager;
    if (!game || game->levelWon() || Time::scale() == 0) return false;
    // Each panel's own switch is read, whatever the state of its parents.
    if ((game->pause_panel && game->pause_panel->activeSelf()) ||
        (game->loading_panel && game->loading_panel->activeSelf()))
        return false;
    // With no pause manager found, the player counts as alive and the level can still be paused.
    return !pauseManager || !pauseManager->dead;
}

}
