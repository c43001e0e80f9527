// Level 13, the depot's fuse: the shed opens to nothing but the fuse carried to its box. Its route, by keys and by
// thumbs, is played with the others' (levels_test.cpp).
#include "devices/doors/doorSystem.h"
#include "play/campaign/routes.h"
#include "play/campaign/steps.h"
#include "support/testing.h"

namespace Torvane::campaign {
namespace {

constexpr int depotFuse = 12;

// Without the fuse the shed stays shut: a player who walks straight to the shutters meets them down, and the side
// doors boarded.
TEST(DepotFuse, WithoutTheFuseTheShedStaysShut)
{
    TestWorld world;
    TestUser user(world);
    ASSERT_TRUE(startLevel(world, depotFuse));
    Steps steps(world, user);
    world.run(1s);
    steps.click("Objective/OK");
    ASSERT_TRUE(steps.walkTo({5.5f, 0, 21}));
    ASSERT_TRUE(steps.lookAt({5.5f, 1.4f, 30}));
    steps.keyDown(KeyCode::W);
    world.run(3s);
    steps.keyUp(KeyCode::W);
    EXPECT_LT(steps.position().z, 24);
    EXPECT_TRUE(steps.find("Environment/East Shutter")->getComponent<doorSystem>()->isDoorClosed());
    EXPECT_FALSE(Steps::won());
}

}
}
