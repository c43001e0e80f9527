#include "damage/health/health.h"
#include "game/GamePlayManager.h"
#include "game/LevelHandler.h"
#include "play/campaign/routes.h"
#include "play/campaign/steering.h"
#include "support/testing.h"

namespace Torvane::campaign {

bool playLevel04(TestWorld& world, TestUser& user)
{
    const Ref<GamePlayManager> game = GamePlayManager::Instance;
    const Ref<health> own = playerBody()->object()->getComponent<health>();
    user.click("OK");
    world.run(0.5s);

    // Crouched, up the west edge of the quay behind the first two lookouts, then along the north side behind the
    // other two, to the holdall by the water.
    const bool reached = walkThrough(
        world, user, {{25, 0, 14}, {25.2f, 0, 33.4f}, {43.5f, 0, 33.6f}, {44.6f, 0, 34.3f}},
        {.within = 0.6f, .limit = 90s, .crouch = true, .stopWhen = [&] { return game->levelWon() || own->dead; }});
    if (own->dead) {
        ADD_FAILURE() << "the lookouts shot the player";
        return false;
    }
    if (!reached) return false;
    return world.runUntil([&] { return game->complete_panel->activeInHierarchy(); }, 10s);
}

}
