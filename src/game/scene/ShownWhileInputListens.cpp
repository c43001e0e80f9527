#include "game/scene/ShownWhileInputListens.h"

#include "character/playerComponentsManager.h"
#include "input/player/playerInputManager.h"

namespace Torvane {

bool ShownWhileInputListens::listens()
{
    if (!input)
        if (const Ref<playerComponentsManager> parts = playerParts()) input = parts->getPlayerInputManager();
    if (!input) return true;
    for (const std::string& group : inputGroups)
        if (input->getPlayerInputMultiAxesState(group)) return true;
    return false;
}

void ShownWhileInputListens::showAs(bool shown)
{
    const Ref<CanvasGroup> fade = button ? button->getComponent<CanvasGroup>() : nullptr;
    if (!fade) return;
    fade->setAlpha(shown ? 1 : 0);
    fade->setBlocksRaycasts(shown);
    fade->setInteractable(shown);
}

}
