#include "play/campaign/routes.h"
#include "play/campaign/steps.h"
#include "support/testing.h"

namespace Torvane::campaign {

// The lookout under the portico and the one who comes out after him shot from the police line, with the police van for
// cover; the two who come out into the hall and the two who show behind the counter's gap shot from just inside the
// front door, with the wall beside it for cover; then round the counter and out of the back door for the getaway crew,
// and round the yard's corner to the bag.
bool playLevel07(TestWorld& world, TestUser& user)
{
    Steps steps(world, user);
    world.run(6s);  // The objective closes by itself.
    if (!steps.walkTo({-28, 0, -33})) return false;
    if (!steps.fightFromCover("Robbers", {{-31.5f, 0, -34.2f}}, 12)) return false;
    // Past the first-aid kit under the portico, which heals only one who is hurt, to the tin of rounds in the door.
    if (!steps.walkThrough({{-30.5f, 0, -41.6f}, {-28, 0, -42}, {-28, 0, -45.5f}})) return false;
    if (!steps.fightFromCover("Robbers", {{-28, 0, -42}, {-30.6f, 0, -42.2f}}, 10)) return false;
    // Back to the door first, from wherever the fight ended, then over the kit in the hall.
    if (!steps.walkThrough({{-28, 0, -42},
                            {-28, 0, -44},
                            {-25, 0, -44.4f},
                            {-28, 0, -48.5f},
                            {-28, 0, -52.6f},
                            {-22.5f, 0, -52.4f},
                            {-21.5f, 0, -53.8f},
                            {-21.5f, 0, -56.2f}}))
        return false;
    if (!steps.fightFromCover("Robbers", {{-21.5f, 0, -53.6f}})) return false;
    if (!steps.walkThrough({{-17, 0, -55}, {-13, 0, -52}, {-11.4f, 0, -50.5f}})) return false;
    return steps.awaitWin();
}

}
