#include "play/campaign/routes.h"
#include "play/campaign/steps.h"
#include "support/testing.h"

namespace Torvane::campaign {

// Put at the wheel at the east end of the avenue, west past the lookouts, left into the showroom's forecourt and
// straight at its glass.
bool playLevel09(TestWorld& world, TestUser& user)
{
    Steps steps(world, user);
    world.run(6s);  // The objective closes by itself.
    if (!steps.vehicle()) {
        ADD_FAILURE() << "the player did not start at the wheel";
        return false;
    }
    if (!steps.driveTo({-47, 0, -27}, 3, 14, false, 40s)) return false;
    if (!steps.driveTo({-51, 0, -35}, 2, 8, false, 20s)) return false;
    if (!steps.driveTo({-51, 0, -47}, 1, 10, false, 20s)) return false;
    return steps.awaitWin();
}

}
