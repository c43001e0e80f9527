// Level 14, the rooftops: no roof is reached but by climbing. Its route, by keys and by thumbs, is played with the
// others' (levels_test.cpp).
#include "character/controller/playerController.h"
#include "play/campaign/routes.h"
#include "play/campaign/steps.h"
#include "support/testing.h"

namespace Torvane::campaign {
namespace {

constexpr int rooftops = 13;

// The first roof is 4 m up: a run and a jump at its wall beside the fire escape, with a second press in the air, leaves
// the player on the square, since the level takes the double jump away and the hands reach no edge that high.
TEST(Rooftops, NoJumpReachesTheFirstRoof)
{
    TestWorld world;
    TestUser user(world);
    ASSERT_TRUE(startLevel(world, rooftops));
    Steps steps(world, user);
    world.run(1s);
    steps.click("Objective/OK");
    EXPECT_FALSE(steps.player()->enabledDoubleJump);

    // Beside the ladder, before the roof's west face at x = -8.5.
    ASSERT_TRUE(steps.walkTo({-10.5f, 0, -47.4f}, 0.3f));
    ASSERT_TRUE(steps.lookAt({-8, 3, -47.4f}));
    steps.keyDown(KeyCode::W);
    world.run(0.3s);
    steps.press(KeyCode::Space);
    world.run(0.35s);
    steps.press(KeyCode::Space);
    world.run(1.5s);
    steps.keyUp(KeyCode::W);
    world.run(0.5s);
    EXPECT_LT(steps.position().y, 0.1f) << "still on the square";
    EXPECT_FALSE(Steps::won());
}

}
}
