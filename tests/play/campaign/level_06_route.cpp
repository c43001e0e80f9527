#include "damage/health/health.h"
#include "game/GamePlayManager.h"
#include "game/LevelHandler.h"
#include "play/campaign/routes.h"
#include "play/campaign/steering.h"
#include "support/testing.h"
#include "vehicles/hub/vehicleHUDManager.h"

namespace Torvane::campaign {

bool playLevel06(TestWorld& world, TestUser& user)
{
    const Ref<GamePlayManager> game = GamePlayManager::Instance;
    const Ref<vehicleHUDManager> car = game->lh->vhm;
    const Ref<health> own = playerBody()->object()->getComponent<health>();
    user.click("OK");
    world.run(0.5s);

    // Out of the yard, up Harbour Street to the corner, and crouched along the quay road to the car, behind the
    // backs of its guards.
    if (!walkThrough(world, user, {{12, 0, -2}, {17, 0, 20}, {17, 0, 37}}, {.within = 1, .limit = 60s})) return false;
    if (!walkThrough(world, user, {{23, 0, 40.4f}, {29, 0, 40.4f}}, {.within = 0.8f, .limit = 40s, .crouch = true}))
        return false;
    if (!getIn(world, user, car)) return false;

    // Away west, down Harbour Street, and across the yard into the lock-up bay.
    const bool arrived = driveThrough(
        world, user, car->transform(),
        {{20, 0, 42}, {18, 0, 34}, {18, 0, 10}, {17, 0, -4}, {10, 0, -6.5f}, {-1, 0, -7}, {-6, 0, -7}},
        {.within = 2.5f, .speed = 10, .limit = 60s, .stopWhen = [&] { return game->levelWon() || own->dead; }});
    if (own->dead) {
        ADD_FAILURE() << "the guards shot the thief";
        return false;
    }
    if (!arrived) return false;
    return world.runUntil([&] { return game->complete_panel->activeInHierarchy(); }, 10s);
}

}
