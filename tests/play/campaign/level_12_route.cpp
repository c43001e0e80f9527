#include "play/campaign/routes.h"
#include "play/campaign/steps.h"
#include "support/testing.h"

namespace Torvane::campaign {

// The opening flight over the roof, OK on the objective, the two gunmen at the foot of the ramp shot from the square,
// then up the ramp beside the friends and the roof cleared: its four gunmen and the turret that woke after the flight.
bool playLevel12(TestWorld& world, TestUser& user)
{
    Steps steps(world, user);
    world.run(6s);  // The opening flight.
    steps.click("Objective/OK");
    world.run(0.5s);
    if (!steps.shootAll("Gang", 25s, 20)) return false;
    if (!steps.walkThrough({{2, 0, -49}, {12, 0, -49}})) return false;
    if (!steps.shootAll("Gang") || !steps.shootAll("Turret")) return false;
    if (!steps.walkTo({22, 4, -49})) return false;
    if (!steps.shootAll("Gang") || !steps.shootAll("Turret")) return false;
    return steps.awaitWin();
}

}
