/*
 * Writes the objective when the object is enabled, then compares it with the last written text at
 * each update, so the line is rewritten only after a change.
 */
#include "game/level/CurrentObjective.h"

#include "game/GamePlayManager.h"
#include "ui/localization/languageCheckerUIElement.h"

namespace Torvane {

void CurrentObjective::onEnable()
{
    showObjective();
}

void CurrentObjective::onUpdate()
{
    const Ref<GamePlayManager> game = GamePlayManager::Instance;
    if (game && game->lh && game->lh->objective != shown) showObjective();
}

void CurrentObjective::showObjective()
{
    if (!line) line = getComponentInChildren<Text>();
    const Ref<GamePlayManager> game = GamePlayManager::Instance;
    // Returning before the stored text is updated lets onUpdate try again while the two differ.
    if (!line || !game || !game->lh) return;

    shown = game->lh->objective;
    showLevelObjective(line, shown);
}

}
