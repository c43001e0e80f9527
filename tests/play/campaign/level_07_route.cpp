#include "play/campaign/routes.h"
#include "play/campaign/steps.h"
#include "support/testing.h"

namespace Torvane::campaign {

// In at the front door, the four robbers shot down from the hall, then round the counter and out of the back door to
// the cash bag.
bool playLevel07(TestWorld& world, TestUser& user)
{
    Steps steps(world, user);
    world.run(6s);  // The objective closes by itself.
    if (!steps.walkTo({-28, 0, -45.5})) return false;
    if (!steps.shootAll("Robbers")) return false;
    if (!steps.walkThrough({{-28, 0, -48}, {-28, 0, -53.2}, {-21.5, 0, -53.6}, {-21.5, 0, -56.6}})) return false;
    return steps.awaitWin();
}

}
