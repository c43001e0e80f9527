#include "game/GamePlayManager.h"
#include "game/LevelHandler.h"
#include "play/campaign/routes.h"
#include "play/campaign/steering.h"
#include "support/testing.h"
#include "vehicles/manager/vehicleHUDManager.h"

namespace Torvane::campaign {

bool playLevel03(TestWorld& world, TestUser& user)
{
    const Ref<GamePlayManager> game = GamePlayManager::Instance;
    const Ref<vehicleHUDManager> car = game->lh->vhm;
    closePopup(user, "OK");
    world.run(0.5s);

    // To the driver's door, and in.
    if (!getIn(world, user, car)) return false;

    // Two laps: up Harbour Street, east along the quay road, down the lane by the water and behind the shops, west
    // along the avenue, and at the end of the second up to the finish line.
    const auto lap = [&] {
        return driveThrough(world, user, car->transform(),
                            {{18.5f, 0, 8},
                             {18, 0, 26},
                             {19.5f, 0, 37},
                             {24, 0, 42},
                             {28, 0, 42},
                             {40, 0, 42},
                             {43.5f, 0, 40.5f},
                             {45, 0, 36},
                             {45, 0, 31},
                             {44.8f, 0, 24},
                             {45, 0, 14},
                             {45, 0, -4},
                             {45, 0, -17},
                             {42, 0, -26},
                             {34, 0, -28},
                             {26, 0, -28},
                             {19, 0, -24}},
                            {.within = 3, .speed = 11, .limit = 90s, .stopWhen = [&] { return game->levelWon(); }});
    };
    const auto snap = [](const char* name) {
        if (const char* folder = std::getenv("TORVANE_SCREENSHOTS"))
            TestUser::screenshot(std::string(folder) + "/" + name + ".png");
        return true;
    };
    const bool finished =
        lap() && snap("level_03_second_lap") && lap() &&
        driveThrough(world, user, car->transform(), {{18, 0, -5}, {18, 0, 4}},
                     {.within = 2, .speed = 8, .limit = 20s, .stopWhen = [&] { return game->levelWon(); }});
    if (!finished) return false;
    return world.runUntil([&] { return game->complete_panel->activeInHierarchy(); }, 10s);
}

}
