/*
 * Applies each request to the component's own object, granting it only while touch controls are
 * off. The update can hide the object but never shows it, so after a switch to touch it takes
 * another `setShown(true)` to bring it back.
 */
#include "game/scene/ShownWithoutTouchControls.h"

#include "character/playerComponentsManager.h"
#include "core/utilities/TVN_Utils.h"
#include "ui/menus/menuPause.h"

namespace Torvane {

void ShownWithoutTouchControls::setShown(bool state)
{
    object()->setActive(state && !usingTouchControls());
}

void ShownWithoutTouchControls::onUpdate()
{
    if (usingTouchControls()) object()->setActive(false);
}

bool ShownWithoutTouchControls::usingTouchControls()
{
    if (!pauseManager)
        if (const Ref<SceneObject> player = TVN_Utils::findMainPlayerOnScene())
            if (const Ref<playerComponentsManager> parts = player->getComponent<playerComponentsManager>())
                pauseManager = parts->mainPauseManager;
    // The pause menu's flag is the one that its switch of controls sets first.
    return pauseManager ? pauseManager->isUsingTouchControls() : Application::isPhone();
}

}
