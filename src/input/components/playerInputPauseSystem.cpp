/*
 * Switches off the action groups of a named category and notes in each entry whether its group was
 * on. Resuming reads those notes, so it has to follow a pause, and it leaves alone the groups that
 * were already off. Categories that share a name are handled together.
 */
#include "input/components/playerInputPauseSystem.h"

#include "input/player/playerInputManager.h"

namespace Torvane {

void playerInputPauseSystem::pauseInputByCategory(std::string_view categoryName)
{
    for (const auto& category : inputCategoryInfoList) {
        if (category->Name != categoryName) continue;
        for (const auto& group : category->inputInfoList)
            group->previousActiveState =
                mainPlayerInputManager->setPlayerInputMultiAxesStateAndGetPreviousState(false, group->inputName);
    }
}

void playerInputPauseSystem::resumeInputByCategory(std::string_view categoryName)
{
    for (const auto& category : inputCategoryInfoList) {
        if (category->Name != categoryName) continue;
        for (const auto& group : category->inputInfoList)
            if (group->previousActiveState)
                mainPlayerInputManager->setPlayerInputMultiAxesState(true, group->inputName);
    }
}

}
