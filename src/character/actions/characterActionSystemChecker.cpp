/*
 * Plays the current action at once when its name is on the list and no action is running; the
 * action system must already hold that name when the check is called.
 */
#include "character/actions/characterActionSystemChecker.h"

#include "character/actions/playerActionSystem.h"

namespace Torvane {

void characterActionSystemChecker::checkToPlayActionAutomatically()
{
    if (!actionSystemCheckerEnabled) return;

    const bool actionActive = mainPlayerActionSystem->isActionActive();
    if (showDebugPrint) Log::info("Is action active {}", toText(actionActive));
    // Stopping here keeps an automatic action from cutting into one that is running.
    if (actionActive) return;

    const std::string& actionName = mainPlayerActionSystem->getCurrentActionName();
    if (showDebugPrint) Log::info("checking action detected {}", actionName);
    if (actionName.empty() || !actionsToPlayAutomaticallyList.contains(actionName)) return;

    if (showDebugPrint) Log::info("action detected, calling to play animation for {}", actionName);
    mainPlayerActionSystem->playCurrentAnimation();
}

}
