#include "damage/health/health.h"
#include "game/GamePlayManager.h"
#include "game/LevelHandler.h"
#include "play/campaign/routes.h"
#include "play/campaign/steering.h"
#include "support/testing.h"

namespace Torvane::campaign {

bool playLevel02(TestWorld& world, TestUser& user)
{
    const Ref<GamePlayManager> game = GamePlayManager::Instance;
    List<Ref<health>> raiders;
    for (const char* name : {"Raider 1", "Raider 2", "Raider 3"})
        raiders.add(game->lh->transform()
                        ->find(std::string("Raiders/") + name + "/Character")
                        ->object()
                        ->getComponent<health>());
    user.click("OK");
    world.run(0.5s);

    // Up the path into the park, and a fist fight with all three.
    if (!fistFight(world, user, raiders)) return false;
    return world.runUntil([&] { return game->complete_panel->activeInHierarchy(); }, 10s);
}

}
