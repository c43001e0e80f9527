#include "play/campaign/routes.h"
#include "play/campaign/steps.h"
#include "support/testing.h"

namespace Torvane::campaign {

// Put on the bike at the west end of the avenue: east through the first two gates, right past the bank's corner
// and then left in a wide arc to the foot of the car park's ramp, up it, and across the roof to the finish. The bike
// leans into its turns and cannot take them tightly.
bool playLevel10(TestWorld& world, TestUser& user)
{
    Steps steps(world, user);
    world.run(6s);  // The objective closes by itself.
    if (!steps.vehicle()) {
        ADD_FAILURE() << "the player did not start on the bike";
        return false;
    }
    const bool rode = steps.driveTo({-36, 0, -28}, 3, 12, false, 20s) &&  //
                      steps.driveTo({-21, 0, -27.5f}, 3, 8, false, 20s) &&  //
                      steps.driveTo({-13, 0, -33}, 3, 6, false, 15s) &&  //
                      steps.driveTo({-12, 0, -40}, 3, 6, false, 15s) &&  //
                      steps.driveTo({-8, 0, -46.5f}, 2.5f, 3, false, 15s) &&  //
                      steps.driveTo({-1, 0, -49}, 2.5f, 3, false, 15s) &&  //
                      steps.driveTo({5, 0, -49}, 2, 6, false, 15s) &&  //
                      steps.driveTo({28, 4, -49}, 3, 9, false, 20s) &&  //
                      steps.driveTo({40, 4, -49}, 2, 8, false, 15s);
    return rode && steps.awaitWin();
}

}
