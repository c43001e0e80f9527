#include "damage/health/health.h"
#include "game/GamePlayManager.h"
#include "game/LevelHandler.h"
#include "play/campaign/routes.h"
#include "play/campaign/steering.h"
#include "play/campaign/steps.h"
#include "support/testing.h"
#include "vehicles/manager/vehicleHUDManager.h"

namespace Torvane::campaign {

bool playLevel06(TestWorld& world, TestUser& user)
{
    const Ref<GamePlayManager> game = GamePlayManager::Instance;
    const Ref<vehicleHUDManager> car = game->lh->vhm;
    const Ref<health> own = playerBody()->object()->getComponent<health>();
    Steps steps(world, user);
    user.click("OK");
    world.run(0.5s);

    // Across the yard and up Harbour Street, to the skip at its top: the gunman on the corner of the quay road is
    // shot down from beside it, and the kit by the skip taken.
    if (!walkThrough(world, user, {{-6, 0, -3}, {12, 0, -2}, {17, 0, 20}, {18, 0, 34.5f}}, {.within = 1, .limit = 60s}))
        return false;
    if (!steps.shootAll("Guards", 25s, 16)) return false;
    if (own->healthAmount < own->maxHealthAmount) {
        walkThrough(world, user, {{19.5f, 0, 37}}, {.within = 0.5f, .limit = 10s, .mustArrive = false});
        pressKey(user, KeyCode::E);
        world.run(0.5s);
    }

    // Round the corner onto the quay road, behind the crates, and the one halfway along it, the one among the
    // containers and the two by the car.
    if (!walkThrough(world, user, {{22, 0, 42.5f}, {29.5f, 0, 45}}, {.within = 1, .limit = 30s})) return false;
    if (const char* folder = std::getenv("TORVANE_SCREENSHOTS"))
        TestUser::screenshot(fmt::format("{}/level_06_quay_road.png", folder));
    if (!steps.shootAll("Guards")) return false;
    if (!getIn(world, user, car)) return false;

    // Back west along the quay road and down Harbour Street, past the rest of the gang, and across the yard to the
    // lock-up bay by the park gate.
    const bool arrived = driveThrough(
        world, user, car->transform(),
        {{34, 0, 42},
         {21, 0, 41},
         {18, 0, 32},
         {18, 0, 10},
         {17, 0, -4},
         {10, 0, -6},
         {-4, 0, -5.5f},
         {-12, 0, -4.2f},
         {-17, 0, -4}},
        {.within = 2.5f, .speed = 10, .limit = 60s, .stopWhen = [&] { return game->levelWon() || own->dead; }});
    if (own->dead) {
        ADD_FAILURE() << (car->vehicleIsDestroyed() ? "the gang wrecked the car" : "the gang shot the thief");
        return false;
    }
    if (!arrived) return false;
    return world.runUntil([&] { return game->complete_panel->activeInHierarchy(); }, 10s);
}

}
