#include "play/campaign/routes.h"
#include "play/campaign/steps.h"
#include "support/testing.h"

namespace Torvane::campaign {

// Put in the car at the start, east along the avenue to the stop line, out there by the level, and the gang shot
// down from beside the car.
bool playLevel08(TestWorld& world, TestUser& user)
{
    Steps steps(world, user);
    world.run(6s);  // The objective closes by itself.
    if (!steps.vehicle()) {
        ADD_FAILURE() << "the player did not start at the wheel";
        return false;
    }
    if (!steps.driveTo({-4, 0, -25.5}, 2, 12, false, 40s)) return false;
    if (!world.runUntil([&] { return !steps.vehicle(); }, 4s)) {
        ADD_FAILURE() << "the player is still in the car at the stop";
        return false;
    }
    world.run(1s);
    if (!steps.shootAll("Gang")) return false;
    return steps.awaitWin();
}

}
