/*
 * Adds each reported kill to the running level and acts once the total is reached.
 */
#include "game/level/KillCounter.h"
#include "game/GamePlayManager.h"
#include "game/LevelHandler.h"

namespace Torvane {

void KillCounter::EnemyKillCounter()
{
    Log::info("Enemy Killed");
    const Ref<GamePlayManager> game = GamePlayManager::Instance;
    if (!game || !game->lh) return;
    LevelHandler& level = *game->lh;
    level.enemy_count++;
    // With a total of 5, kills 1 to 4 stop here and the fifth goes on.
    if (level.enemy_count < level.total_enemy) return;
    // In a level not won by kills alone, reaching the total only switches on the completion
    // trigger.
    if (!level.enemieskill) {
        if (level.missioncomplete_trigger) level.missioncomplete_trigger->setActive(true);
        return;
    }
    if (level.rescued_person) level.rescued_person->setTrigger("rescue");
    game->LevelComplete();
}

}
