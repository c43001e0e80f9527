#include "game/scene/ShownWhileTouchControls.h"

#include "character/playerComponentsManager.h"
#include "ui/menus/menuPause.h"

namespace Torvane {

bool ShownWhileTouchControls::shownNow()
{
    if (!pauseManager)
        if (const Ref<playerComponentsManager> parts = playerParts()) pauseManager = parts->mainPauseManager;
    // The pause menu's flag is the one that its switch of controls sets first.
    return pauseManager ? pauseManager->isUsingTouchControls() : Application::isPhone();
}

}
