/*
 * Turns the freeze of computer-controlled characters on or off: a repeated state is ignored, the
 * matching event fires first, and then the pause or resume request goes out.
 */
#include "abilities/freeze/slowDownAllAIOnSceneSystem.h"

#include "core/utilities/TVN_Utils.h"

namespace Torvane {

void slowDownAllAIOnSceneSystem::setSlowDownState(bool state)
{
    if (!slowDownEnabled || state == slowDownActive) return;
    slowDownActive = state;
    if (state)
        eventOnStart();
    else
        eventOnEnd();

    if (slowDownOnlyEnemies)
        TVN_Utils::pauseOrResumeEnemyAIOnScene(state, playerFactionName, pauseCharacterPriority);
    else
        TVN_Utils::pauseOrResumeAIOnScene(state, pauseCharacterPriority);
}

}
