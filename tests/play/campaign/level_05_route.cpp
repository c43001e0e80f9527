#include "damage/health/health.h"
#include "game/GamePlayManager.h"
#include "game/LevelHandler.h"
#include "play/campaign/routes.h"
#include "play/campaign/steering.h"
#include "support/testing.h"

namespace Torvane::campaign {

bool playLevel05(TestWorld& world, TestUser& user)
{
    const Ref<GamePlayManager> game = GamePlayManager::Instance;
    List<Ref<health>> captors;
    for (const char* name : {"Captor 1", "Captor 2", "Captor 3"})
        captors.add(game->lh->transform()
                        ->find(std::string("Captors/") + name + "/Character")
                        ->object()
                        ->getComponent<health>());

    // The opening cut-scene plays out; then the objective.
    if (!world.runUntil([&] { return game->objectivescreen->activeInHierarchy(); }, 10s)) {
        ADD_FAILURE() << "the objective did not follow the opening";
        return false;
    }
    world.run(0.5s);
    user.click("OK");
    world.run(0.5s);

    // Towards the shed, where the captors come out to meet the player: a fist fight with all three.
    if (!fistFight(world, user, captors)) return false;

    // The closing cut-scene, and then the panel.
    return world.runUntil([&] { return game->complete_panel->activeInHierarchy(); }, 15s);
}

}
