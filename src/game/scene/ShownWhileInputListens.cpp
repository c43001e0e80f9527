/*
 * Fades a panel in two layers: the whole panel by its input groups and the device in use, then its
 * buttons one by one by what that device takes. Both layers read the player's state again at each
 * apply. The buttons are touched only when at least one of the two taken lists has entries.
 */
#include "game/scene/ShownWhileInputListens.h"

#include "character/controller/playerController.h"
#include "character/playerComponentsManager.h"
#include "devices/puzzles/puzzleSystemPlayerManagement.h"
#include "input/player/playerInputManager.h"

#include <algorithm>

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
    // Driving does not count as being at a device here, so the panel does not give way for it.
    if (!controller || !controller->isUsingDevice() || controller->driving) return false;
    if (!keptWhereTheDeviceTakesIt) return true;
    const Ref<puzzleSystemPlayerManagement> puzzles = parts->getPuzzleSystemPlayerManagement();
    return !(controller->overridingElement || controller->drivingRemotely || (puzzles && puzzles->usingPuzzle));
}

const List<Ref<SceneObject>>& ShownWhileInputListens::takenByTheDevice()
{
    // Static because the function returns a reference, which must outlive the call.
    static const List<Ref<SceneObject>> none;
    if (!hiddenAtADevice || !keptWhereTheDeviceTakesIt) return none;
    const Ref<playerComponentsManager> parts = playerParts();
    const Ref<playerController> controller = parts ? parts->getPlayerController() : nullptr;
    if (!controller || !controller->isUsingDevice()) return none;
    // A ridden roller counts as driven as well as steered.
    if (controller->overridingElement || controller->drivingRemotely) return takenFromAfar;
    // Has to follow the test above: with both flags set, returning here first would give the empty
    // list and keep every button.
    if (controller->driving) return none;
    const Ref<puzzleSystemPlayerManagement> puzzles = parts->getPuzzleSystemPlayerManagement();
    return puzzles && puzzles->usingPuzzle ? takenByAPuzzle : none;
}

void ShownWhileInputListens::showAs(bool shown)
{
    fade(button, shown);
    if (!button || (takenFromAfar.empty() && takenByAPuzzle.empty())) return;
    const List<Ref<SceneObject>>& taken = takenByTheDevice();
    for (const Ref<Transform>& child : button->transform()->children()) {
        const Ref<SceneObject> each = child->object();
        // An empty list keeps every child. With two of five buttons listed, those two stay and the
        // other three fade.
        fade(each, taken.empty() || std::ranges::find(taken, each) != taken.end());
    }
}

void ShownWhileInputListens::fade(const Ref<SceneObject>& object, bool shown)
{
    const Ref<CanvasGroup> group = object ? object->getComponent<CanvasGroup>() : nullptr;
    // A child without a canvas group is left alone and follows the panel's own fade.
    if (!group) return;
    group->setAlpha(shown ? 1 : 0);
    group->setBlocksRaycasts(shown);
    group->setInteractable(shown);
}

}
