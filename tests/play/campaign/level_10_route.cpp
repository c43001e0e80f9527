#include "play/campaign/routes.h"
#include "play/campaign/steps.h"
#include "support/testing.h"
#include "vehicles/manager/vehicleHUDManager.h"

namespace Torvane::campaign {

// Put on the bike on the depot's forecourt: south through the training yard and left onto the avenue, east along its
// north carriageway to the end, round and back west along the south one past the car park and the bank, round the
// avenue's west end, and the lap again up to the bank's corner; then left down past it and in a wide arc to the foot
// of the car park's ramp, up it, and across the roof to the finish. The bike leans into its turns and cannot take
// them tightly, so it slows for the ends of the avenue.
bool playLevel10(TestWorld& world, TestUser& user)
{
    Steps steps(world, user);
    world.run(6s);  // The objective closes by itself.
    if (!steps.vehicle()) {
        ADD_FAILURE() << "the player did not start on the bike";
        return false;
    }
    const bool rode = steps.driveTo({-3, 0, 2}, 3, 9, false, 20s) &&  //
                      steps.driveTo({0, 0, -12}, 3, 7, false, 20s) &&  //
                      steps.driveTo({8, 0, -21}, 3, 7, false, 20s) &&  //
                      steps.driveTo({26, 0, -21}, 3, 12, false, 20s) &&  //
                      steps.driveTo({42, 0, -21}, 3, 9, false, 20s) &&  //
                      steps.driveTo({52, 0, -27}, 3, 5, false, 20s) &&  //
                      steps.driveTo({44, 0, -33}, 3, 5, false, 20s) &&  //
                      steps.driveTo({30, 0, -33}, 3, 10, false, 20s) &&  //
                      steps.driveTo({2, 0, -33}, 3, 12, false, 20s) &&  //
                      steps.driveTo({-30, 0, -33}, 3, 12, false, 20s) &&  //
                      steps.driveTo({-46, 0, -33}, 3, 9, false, 20s) &&  //
                      steps.driveTo({-54, 0, -27}, 3, 5, false, 20s) &&  //
                      steps.driveTo({-46, 0, -21.5f}, 3, 5, false, 20s) &&  //
                      steps.driveTo({-32, 0, -21.5f}, 3, 10, false, 20s) &&  //
                      steps.driveTo({-4, 0, -21.5f}, 3, 12, false, 20s) &&  //
                      steps.driveTo({32, 0, -21.5f}, 3, 12, false, 20s) &&  //
                      steps.driveTo({44, 0, -21.5f}, 3, 9, false, 20s) &&  //
                      steps.driveTo({53, 0, -27.5f}, 3, 5, false, 20s) &&  //
                      steps.driveTo({44, 0, -33}, 3, 5, false, 20s) &&  //
                      steps.driveTo({24, 0, -33}, 3, 10, false, 20s) &&  //
                      steps.driveTo({-6, 0, -33}, 3, 10, false, 20s) &&  //
                      steps.driveTo({-13, 0, -37}, 3, 5, false, 20s) &&  //
                      steps.driveTo({-13, 0, -42}, 3, 5, false, 20s) &&  //
                      steps.driveTo({-9, 0, -47}, 2.5f, 3, false, 20s) &&  //
                      steps.driveTo({-2, 0, -49.5f}, 2.5f, 3, false, 20s) &&  //
                      steps.driveTo({5, 0, -49}, 2, 6, false, 20s) &&  //
                      steps.driveTo({28, 4, -49}, 3, 9, false, 20s) &&  //
                      steps.driveTo({40, 4, -49}, 2, 8, false, 20s);
    return rode && steps.awaitWin();
}

}
