#include "game/scene/ShownWhileInputListens.h"

#include "character/controller/playerController.h"
#include "character/playerComponentsManager.h"
#include "devices/puzzles/puzzleSystemPlayerManagement.h"
#include "input/player/playerInputManager.h"

namespace Torvane {

bool ShownWhileInputListens::listens()
{
    if (!input)
        if (const Ref<playerComponentsManager> parts = playerParts()) input = parts->getPlayerInputManager();
    if (!input || inputGroups.empty()) return true;
    for (const std::string& group : inputGroups)
        if (input->getPlayerInputMultiAxesState(group)) return true;
    return false;
}

bool ShownWhileInputListens::atADevice()
{
    if (!hiddenAtADevice) return false;
    const Ref<playerComponentsManager> parts = playerParts();
    const Ref<playerController> controller = parts ? parts->getPlayerController() : nullptr;
    if (!controller || !controller->isUsingDevice() || controller->driving) return false;
    if (!keptWhereTheDeviceTakesIt) return true;
    const Ref<puzzleSystemPlayerManagement> puzzles = parts->getPuzzleSystemPlayerManagement();
    return !(controller->overridingElement || controller->drivingRemotely || (puzzles && puzzles->usingPuzzle));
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
